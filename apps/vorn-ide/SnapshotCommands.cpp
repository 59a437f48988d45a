// snapshot FILE [palette|dialog|ide|screen]: a PNG of a window as it is painted.
#include "CommandHandlers.h"
#include "ScriptError.h"
#include "Session.h"
#include "Snapshot.h"
#include "WindowAccess.h"

#include "ide/Ide.h"

namespace vornide {

namespace {

vcl::TCustomForm& ShownForm(vcl::TCustomForm* form, const std::string& what) {
    if (!form || !form->Showing()) throw EScriptError(what + " is not shown");
    return *form;
}

} // namespace

void Snapshot(TSession& session, const TArgs& args) {
    const std::string kind = args.size() > 1 ? args[1] : "palette";
    std::unique_ptr<vcl::TBitmap> picture;
    if (kind == "palette")
        picture = FormPicture(ShownForm(PaletteWindow(session.Ide()), "the palette window"));
    else if (kind == "dialog")
        picture = FormPicture(ShownForm(ModalDialog(), "no dialog is open; the dialog"));
    else if (kind == "ide")
        picture = FormPicture(ShownForm(session.Ide().MainForm(), "the IDE's main form"));
    else if (kind == "screen")
        picture = ScreenPicture();
    else
        throw EScriptError("snapshot takes palette, dialog, ide or screen, not " + kind);
    try {
        picture->SaveToFile(args[0]);
    } catch (const vcl::EInvalidGraphic& e) {
        throw EScriptError(e.Message());
    }
}

} // namespace vornide
