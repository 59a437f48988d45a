// The package's and the IDE's lifetime, and the IDE as a person works in it.
#include "Arguments.h"
#include "CommandHandlers.h"
#include "ScriptError.h"
#include "Session.h"
#include "WindowAccess.h"

#include "SysUtils.h"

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

// The state is returned by value, a snapshot that later IDE calls do not update; the root must
// match exactly.
ide::TDesignerState FindDesigner(const ide::TIde& ide, const std::string& root) {
    for (const ide::TDesignerState& designer : ide.Designers())
        if (designer.Root == root) return designer;
    throw EScriptError("no designer " + root + " is open");
}

// Passes the name through once it is known to exist, so that the check can stand inside a call's
// argument list. The reference is to the caller's string.
const std::string& Component(const ide::TDesignerState& designer, const std::string& name) {
    if (std::ranges::find(designer.Components, name) == designer.Components.end())
        throw EScriptError(designer.Root + " has no component " + name);
    return name;
}

// The new name is compared with the designer's whole component list, the one being renamed
// included, so renaming Button1 to Button1 is refused.
const std::string& NewName(const ide::TDesignerState& designer, const std::string& name) {
    if (!vcl::IsValidIdent(name))
        throw EScriptError("'" + name + "' is not a valid component name");
    if (std::ranges::find(designer.Components, name) != designer.Components.end())
        throw EScriptError(designer.Root + " has a component " + name + " already");
    return name;
}

// The flags after the first argument; each must be `allowed`.
bool Flag(const TArgs& args, const std::string& command, const std::string& allowed) {
    for (auto flag = args.begin() + 1; flag != args.end(); ++flag)
        if (*flag != allowed) throw EScriptError(command + " takes " + allowed + ", not " + *flag);
    // The loop has refused other words, so an extra word can only be the flag; giving it twice
    // counts as once.
    return args.size() > 1;
}

} // namespace

void Load(TSession& session, const TArgs&) {
    if (session.Ide().PackageLoaded()) throw EScriptError("the package is loaded already");
    session.Ide().LoadPackage(session.RunOptions().Package);
}

void Unload(TSession& session, const TArgs&) { session.Ide().UnloadPackage(); }

void Terminate(TSession& session, const TArgs&) { session.Ide().Terminate(); }

// Only asks for the end: the driver's loop stops after this command and then shuts the IDE down,
// whereas Terminate calls the IDE at once.
void Quit(TSession& session, const TArgs&) { session.RequestQuit(); }

void IdePage(TSession& session, const TArgs& args) {
    session.Ide().ClickPaletteTab(PageNamed(session.Ide(), args[0]));
}

void IdeTool(TSession& session, const TArgs& args) {
    // The palette answers a tool it does not have with an error: the script named no tool.
    try {
        // #3 selects the tool with index 3; a lone # has no digits after it and is taken as a
        // name.
        if (args[0].size() > 1 && args[0][0] == '#')
            session.Ide().SelectPaletteTool(IntArgument(args[0].substr(1), "the tool index"));
        else
            session.Ide().SelectPaletteTool(args[0]);
    } catch (const vcl::Exception& error) {
        throw EScriptError(error.Message());
    }
}

void IdeSelector(TSession& session, const TArgs&) { session.Ide().ClickSelector(); }

void IdeMenu(TSession& session, const TArgs& args) {
    // A hidden or disabled main form takes no clicks.
    const vcl::TForm* main = session.Ide().MainForm();
    if (!main || !Usable(*main)) return;
    // Just the list error becomes a script error; other kinds of error pass through unchanged.
    try {
        session.Ide().ClickMainMenu(args[0]);
    } catch (const vcl::EListError& error) {
        throw EScriptError(error.Message());
    }
}

void Fault(TSession& session, const TArgs& args) {
    // The position in FaultNames is cast to the enum below, so the names must stand in the enum's
    // order.
    const int fault = OneOf(ide::FaultNames(), args[0], "fault");
    const bool on = OneOf({"off", "on"}, args[1], "fault NAME") == 1;
    session.Ide().SetFault(static_cast<ide::TFault>(fault), on);
}

// Checks run from the general to the particular: the action, the number of words, then whether the
// designer exists. The open action comes before the lookup because it needs a root that is not
// there yet, while the other actions need one that is. The first two words are read before the
// count is checked, so the caller must supply both.
void Designer(TSession& session, const TArgs& args) {
    ide::TIde& ide = session.Ide();
    const std::string& action = args[0];
    const std::string& root = args[1];
    // The action first: an unknown one is named as such, whatever designers are open.
    static const std::vector<std::string> actions = {"open",     "activate", "select", "close",
                                                     "delete",   "modify",   "rename", "save",
                                                     "modified", "destroy"};
    OneOf(actions, action, "designer");
    // The count includes the action and the root but not the command's own name: delete TForm1
    // Button1 has 3 words, rename TForm1 Button1 Button2 has 4.
    const auto arity = [&](size_t words, const char* usage) {
        if (args.size() != words) throw EScriptError(std::string("usage: designer ") + usage);
    };
    if (action == "delete")
        arity(3, "delete ROOT NAME");
    else if (action == "rename")
        arity(4, "rename ROOT OLD NEW");
    else
        arity(2, "ACTION ROOT");
    if (action == "open") {
        // The root names a class: a word that is no identifier cannot be one.
        if (!vcl::IsValidIdent(root))
            throw EScriptError("'" + root + "' is not a valid class name");
        const auto designers = ide.Designers();
        if (std::ranges::any_of(designers, [&](const auto& d) { return d.Root == root; }))
            throw EScriptError("a designer " + root + " is open already");
        return ide.OpenDesigner(root);
    }
    const auto designer = FindDesigner(ide, root);
    if (action == "activate")
        ide.ActivateDesigner(root);
    else if (action == "select")
        ide.SelectInDesigner(root);
    else if (action == "close")
        ide.CloseDesigner(root);
    else if (action == "delete")
        ide.DeleteFromDesigner(root, Component(designer, args[2]));
    else if (action == "modify")
        ide.ModifyDesigner(root);
    else if (action == "rename")
        ide.RenameInDesigner(root, Component(designer, args[2]), NewName(designer, args[3]));
    else if (action == "save")
        ide.SaveModule(root);
    else if (action == "modified")
        ide.ModifyModule(root);
    else if (action == "destroy")
        ide.DestroyModule(root);
}

void Drop(TSession& session, const TArgs& args) {
    // Checked before the arguments, because the limits for X and Y come from this form.
    const vcl::TForm* form = session.Ide().ActiveDesignerForm();
    if (!form) throw EScriptError("no designer is open to drop on");
    if (args.empty()) return session.Ide().Drop();
    if (args.size() != 2) throw EScriptError("usage: drop [X Y]");
    // Client coordinates start at 0, so a form 400 wide takes an x from 0 to 399.
    const vcl::TPoint at{IntArgument(args[0], "the x", 0, form->ClientWidth() - 1),
                         IntArgument(args[1], "the y", 0, form->ClientHeight() - 1)};
    session.Ide().Drop(at);
}

// Whether the IDE lists the package FILE holds; the IDE's own refusals would otherwise come as
// its errors, and the run would go on as if the command had done its work.
bool Listed(const TSession& session, const std::string& file) {
    // The file is reduced to a package name by the IDE's own function, and SameText ignores case,
    // so VORN and vorn are the same package.
    const std::string name = ide::PackageName(file);
    const std::vector<std::string> packages = session.Ide().Packages();
    return std::ranges::any_of(packages,
                               [&](const std::string& p) { return vcl::SameText(p, name); });
}

void Install(TSession& session, const TArgs& args) {
    if (Listed(session, args[0]))
        throw EScriptError("the package " + ide::PackageName(args[0]) + " is installed already");
    session.Ide().InstallPackage(args[0]);
}

void Uninstall(TSession& session, const TArgs& args) {
    if (!Listed(session, args[0]))
        throw EScriptError("the package " + ide::PackageName(args[0]) + " is not installed");
    session.Ide().UninstallPackage(args[0]);
}

void Compile(TSession& session, const TArgs& args) {
    bool codeInsight = false;
    bool fail = false;
    // The loop starts after the first word; the flags may come in either order, and both may be
    // given.
    for (auto flag = args.begin() + 1; flag != args.end(); ++flag) {
        if (*flag == "code-insight")
            codeInsight = true;
        else if (*flag == "fail")
            fail = true;
        else
            throw EScriptError("compile takes code-insight or fail, not " + *flag);
    }
    session.Ide().Compile(args[0], codeInsight, fail);
}

void CompileBegin(TSession& session, const TArgs& args) {
    session.Ide().BeginCompile(args[0], Flag(args, "compile-begin", "code-insight"));
}

void CompileEnd(TSession& session, const TArgs& args) {
    // The flag is checked first, so a misspelt one is reported even when no such compile runs. A
    // compile must have been begun under the same name before it can be ended.
    const bool fail = Flag(args, "compile-end", "fail");
    if (!session.Ide().Compiling(args[0])) throw EScriptError("no compile of " + args[0] + " runs");
    session.Ide().EndCompile(args[0], fail);
}

void FileNotify(TSession& session, const TArgs& args) {
    // The default value passed to EnumInfo only tells it which enum is meant. The position of the
    // matching name is cast back, so Names must follow the enum's values from 0.
    const int kind =
        OneOf(EnumInfo(toolsapi::TOTAFileNotification{}).Names, args[0], "file-notify");
    session.Ide().NotifyFile(static_cast<toolsapi::TOTAFileNotification>(kind), args[1]);
}

void NotifyRaw(TSession& session, const TArgs& args) {
    // at-register is an optional first word: it is stripped here and sent on as a flag, so that
    // the parser sees the same words with or without it.
    const bool atRegistration = args[0] == "at-register";
    const TArgs words(args.begin() + (atRegistration ? 1 : 0), args.end());
    ide::TRawNotification notification;
    // Only the parsing is inside the try: text that cannot be parsed is the script's error, while
    // an error raised by SendRaw passes on as the IDE's.
    try {
        notification = ide::ParseRawNotification(words, session.Ide().OpenDesigners());
    } catch (const vcl::Exception& error) {
        throw EScriptError("notify-raw: " + error.Message());
    }
    session.Ide().SendRaw(std::move(notification), atRegistration);
}

} // namespace vornide
