// The package's and the IDE's lifetime, and the IDE as a person works in it.
#include "Arguments.h"
#include "CommandHandlers.h"
#include "ScriptError.h"
#include "Session.h"

#include "ide/Ide.h"

#include <algorithm>

namespace vornide {

namespace {

std::string PageNamed(const ide::TIde& ide, const std::string& word) {
    const std::vector<std::string> pages = ide.Pages();
    const int count = static_cast<int>(pages.size());
    return pages[FindItem(
        count, [&](int i) { return pages[i]; }, word, "page")];
}

void RequireDesigner(const ide::TIde& ide, const std::string& root) {
    const auto designers = ide.Designers();
    if (std::none_of(designers.begin(), designers.end(),
                     [&](const ide::TDesignerState& d) { return d.Root == root; }))
        throw ScriptError("no designer " + root + " is open");
}

} // namespace

void Load(Session& session, const Args&) {
    if (session.Ide().PackageLoaded()) throw ScriptError("the package is loaded already");
    session.Ide().LoadPackage(session.RunOptions().package);
}

void Unload(Session& session, const Args&) { session.Ide().UnloadPackage(); }

void Terminate(Session& session, const Args&) { session.Ide().Terminate(); }

void Quit(Session& session, const Args&) { session.RequestQuit(); }

void IdePage(Session& session, const Args& args) {
    session.Ide().ClickPaletteTab(PageNamed(session.Ide(), args[0]));
}

void IdeTool(Session& session, const Args& args) {
    // The palette answers a tool it does not have with an error: the script named no tool.
    try {
        if (args[0].size() > 1 && args[0][0] == '#')
            session.Ide().SelectPaletteTool(IntArgument(args[0].substr(1), "the tool index"));
        else
            session.Ide().SelectPaletteTool(args[0]);
    } catch (const vcl::Exception& error) {
        throw ScriptError(error.Message());
    }
}

void IdeSelector(Session& session, const Args&) { session.Ide().ClickSelector(); }

void Designer(Session& session, const Args& args) {
    ide::TIde& ide = session.Ide();
    const std::string& action = args[0];
    const std::string& root = args[1];
    if (action == "open") return ide.OpenDesigner(root);
    if (action != "activate" && action != "select" && action != "close")
        throw ScriptError("designer takes open, activate, select or close, not " + action);
    RequireDesigner(ide, root);
    if (action == "activate")
        ide.ActivateDesigner(root);
    else if (action == "select")
        ide.SelectInDesigner(root);
    else
        ide.CloseDesigner(root);
}

void Drop(Session& session, const Args&) {
    const auto designers = session.Ide().Designers();
    if (std::none_of(designers.begin(), designers.end(),
                     [](const ide::TDesignerState& d) { return d.Active; }))
        throw ScriptError("no designer is open to drop on");
    session.Ide().Drop();
}

void Install(Session& session, const Args& args) { session.Ide().InstallPackage(args[0]); }

void Uninstall(Session& session, const Args& args) { session.Ide().UninstallPackage(args[0]); }

void Compile(Session& session, const Args& args) {
    bool codeInsight = false;
    bool fail = false;
    for (auto flag = args.begin() + 1; flag != args.end(); ++flag) {
        if (*flag == "code-insight")
            codeInsight = true;
        else if (*flag == "fail")
            fail = true;
        else
            throw ScriptError("compile takes code-insight or fail, not " + *flag);
    }
    session.Ide().Compile(args[0], codeInsight, fail);
}

} // namespace vornide
