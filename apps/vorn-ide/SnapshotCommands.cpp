// snapshot FILE [palette|dialog|ide|screen]: a PNG of a window as it is painted;
// demo-picture NAME [KIND]: the same into the demonstration's picture folder, when it has one.
#include "CommandHandlers.h"
#include "ScriptError.h"
#include "Session.h"
#include "Snapshot.h"
#include "WindowAccess.h"

#include "ide/Ide.h"

#include <filesystem>

namespace vornide {

namespace {

// EScriptError `notShown` unless the form is shown.
vcl::TCustomForm& ShownForm(vcl::TCustomForm* form, const std::string& notShown) {
    if (!form || !form->Showing()) throw EScriptError(notShown);
    return *form;
}

void WritePicture(TSession& session, const std::string& file, const std::string& kind) {
    std::unique_ptr<vcl::TBitmap> picture;
    if (kind == "palette")
        picture =
            FormPicture(ShownForm(PaletteWindow(session.Ide()), "the palette window is not shown"));
    else if (kind == "dialog")
        picture = FormPicture(ShownForm(ModalDialog(), "no dialog is open"));
    else if (kind == "ide")
        picture =
            FormPicture(ShownForm(session.Ide().MainForm(), "the IDE's main form is not shown"));
    else if (kind == "screen")
        picture = ScreenPicture();
    else
        throw EScriptError("snapshot takes palette, dialog, ide or screen, not " + kind);
    // Only a docked window can lie wholly outside the picture it is cut from.
    if (!picture)
        throw EScriptError("the " + kind + " window is docked where its site does not show it");
    try {
        picture->SaveToFile(file);
    } catch (const vcl::EInvalidGraphic& e) {
        throw EScriptError(e.Message());
    }
}

} // namespace

void Snapshot(TSession& session, const TArgs& args) {
    WritePicture(session, args[0], args.size() > 1 ? args[1] : "palette");
}

void DemoPicture(TSession& session, const TArgs& args) {
    const std::optional<std::string>& folder = session.RunOptions().Snapshots;
    if (!folder) return;
    std::error_code error;
    std::filesystem::create_directories(*folder, error);
    if (error) throw EScriptError("cannot make the folder " + *folder + ": " + error.message());
    const std::string file = (std::filesystem::path(*folder) / (args[0] + ".png")).string();
    WritePicture(session, file, args.size() > 1 ? args[1] : "palette");
    session.Out() << "picture: " << file << "\n";
}

} // namespace vornide
