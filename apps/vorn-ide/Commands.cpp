/*
 * Maps the first word of a script line to a handler through one static table, which also supplies
 * the argument limits and the help text. A line passes through RunCommand, which has FindCommand
 * look up the name and check the number of arguments, then applies the modal dialog rule, and only
 * then calls the handler. A line that fails a check therefore raises an error before its handler
 * has done anything. The help listing is built from the same table, so a new entry shows up there
 * without further work.
 */
#include "Commands.h"

#include "CommandHandlers.h"
#include "ScriptError.h"
#include "WindowAccess.h"

#include "ide/RawNotification.h"

#include <algorithm>
#include <iomanip>
#include <ostream>

namespace vornide {

// The table is built on the first call and lives until the program ends, so references to its
// entries can be kept. Its order is the order of the help listing, and the lookup takes the first
// entry with a matching name.
const std::vector<TCommand>& CommandTable() {
    // Each entry gives name, least and greatest number of arguments, argument text, help text and
    // handler. An entry that ends at the handler gets the default Allowed, so a command that must
    // not run under a modal dialog has to say Refused. The argument text is only shown, never
    // parsed: a change to it needs the two limits changed by hand as well.
    static const std::vector<TCommand> table = {
        {"wait", 1, 1, "MS", "let MS milliseconds pass, running due timers and input", Wait},
        {"pump", 0, 0, "", "run the message loop once, without letting time pass", Pump},
        {"queue", 1, -1, "COMMAND ...", "post a command; it runs at the loop's next pump", Queue},
        {"repeat", 2, -1, "COUNT COMMAND ...", "carry out a command COUNT times in a row", Repeat},
        {"load", 0, 0, "", "load the package", Load},
        {"unload", 0, 0, "", "unload the package", Unload},
        {"terminate", 0, 0, "", "the IDE begins to shut down; packages stay loaded", Terminate},
        {"quit", 0, 0, "", "shut the IDE down: desktop saved, packages unloaded", Quit},
        {"view", 0, 0, "", "choose \"Vorn Palette\" in the IDE's View menu", View, Refused},
        {"close", 0, 0, "", "close the palette window", Close, Refused},
        {"dock", 0, 0, "", "dock the palette window into the IDE's dock site", Dock, Refused},
        {"float", 0, 0, "", "make the palette window float", Float, Refused},
        {"resize", 2, 2, "WIDTH HEIGHT", "set the palette window's client size", Resize, Refused},
        {"click", 1, 1, "NAME", "click a control of the palette window or the open dialog", Click},
        {"release", 1, 5, "TOOL [shift] [ctrl] [alt] [left|right|middle]",
         "release a mouse button over a grid button", Release, Refused},
        {"hover", 1, 1, "TOOL|Panel_Buttons|ScrollBox",
         "move the mouse over a grid button or the grid's background", Hover, Refused},
        {"select-page", 1, 1, "PAGE", "choose a page in the page list", SelectPage, Refused},
        {"dropdown", 0, 0, "", "open the page list", Dropdown, Refused},
        {"menu", 1, 2, "GROUP [PAGE]", "click a group entry of the page menu, or a page under it",
         Menu, Refused},
        {"type", 2, 2, "NAME TEXT",
         "type TEXT into an edit of the dialog or the palette window, a character at a time", Type},
        {"key", 2, 2, "NAME Enter|Escape", "press a key in a control", Key},
        {"select", 2, 2, "NAME ITEM", "select ITEM in a list box of the dialog", Select},
        {"pick", 1, 2, "PAGE [GROUP]",
         "choose GROUP for PAGE in the dialog's page table; without GROUP, open PAGE's pick list",
         Pick},
        {"tab", 1, 1, "NAME", "show a tab sheet of the dialog", Tab},
        {"close-box", 0, 0, "", "close the dialog with its close box", CloseBox},
        {"ide-page", 1, 1, "PAGE", "click a tab of the IDE's palette", IdePage, Refused},
        {"ide-tool", 1, 1, "TOOL", "select a tool in the IDE's palette", IdeTool, Refused},
        {"ide-selector", 0, 0, "", "select the selector in the IDE's palette", IdeSelector,
         Refused},
        {"ide-menu", 1, 1, "MENU",
         "click a menu on the IDE's menu bar: its items drop down, or close if they are down",
         IdeMenu, Refused},
        {"fault", 2, 2, "NAME on|off",
         "take a part of the IDE away, or give it back, while it runs (see --help)", Fault},
        {"designer", 2, 4, "ACTION ROOT [NAME|OLD NEW]",
         "a form designer: open, activate, select, close; its items: delete ROOT NAME, modify, "
         "rename ROOT OLD NEW; its module: save, modified, destroy",
         Designer, Refused},
        {"drop", 0, 2, "[X Y]",
         "click on the active designer (at X, Y of its form's client area; else near its corner)",
         Drop, Refused},
        {"install", 1, 1, "FILE", "install a design package", Install, Refused},
        {"uninstall", 1, 1, "FILE", "uninstall a design package", Uninstall, Refused},
        {"compile", 1, 3, "FILE [code-insight] [fail]", "compile a project", Compile, Refused},
        {"compile-begin", 1, 2, "FILE [code-insight]",
         "start compiling a project: the before-compile notifications", CompileBegin, Refused},
        {"compile-end", 1, 2, "FILE [fail]",
         "finish the latest running compile of FILE: the after-compile notifications", CompileEnd},
        {"file-notify", 2, 2, "KIND FILE",
         "the IDE's file notification KIND (ofnFileOpening, ofnPackageInstalled, ...) about FILE",
         FileNotify},
        {"notify-raw", 1, -1, "[at-register] OPERATION ARG ...",
         "one notification exactly as its interface declares it, now or when the next listener "
         "registers (OPERATIONs below)",
         NotifyRaw},
        {"state", 0, 0, "", "print the state as one line of JSON", State},
        {"expect", 2, 2, "PATH VALUE", "fail unless the state's value at PATH is VALUE", Expect},
        {"show", 1, 1, "PATH", "print the state's value at PATH", Show},
        {"ini", 0, 0, "", "print the settings file", Ini},
        {"expect-ini", 1, -1, "LINE ...",
         "fail unless the settings file's lines are LINE ... (\"(no file)\" for none)", ExpectIni},
        {"edit-ini", 1, -1, "LINE ...", "write the settings file with these lines, by hand",
         EditIni},
        {"remove-ini", 0, 0, "", "delete the settings file", RemoveIni},
        {"ini-folder", 0, 0, "",
         "put a folder where the settings file goes, so that reading or writing it fails "
         "(remove-ini takes it away)",
         IniFolder},
        {"log", 0, 0, "", "print the lines of the palette window's log", Log},
        {"log-mark", 0, 0, "", "let expect-log look only at the log lines written from now on",
         LogMark},
        {"expect-log", 0, -1, "[LINE ...]",
         "fail unless the log lines written since the mark are LINE ...; moves the mark",
         ExpectLog},
        {"viewer", 0, 0, "", "print what the debug viewer received", ViewerLog},
        {"expect-viewer", 1, -1, "TYPE [TEXT ...]",
         "fail unless the viewer received exactly these texts, each of message type TYPE",
         ExpectViewer},
        {"snapshot", 1, 2, "FILE [palette|dialog|ide|screen]",
         "write a PNG picture of the palette window, the open dialog, the IDE or the screen",
         Snapshot},
        {"demo-picture", 1, 2, "NAME [palette|dialog|ide|screen]",
         "with --snapshots DIR: write DIR/NAME.png as snapshot does and print its path",
         DemoPicture},
        {"echo", 0, -1, "TEXT", "print TEXT", Echo},
        {"help", 0, 0, "", "list the commands", Help},
    };
    return table;
}

namespace {

std::string Usage(const TCommand& command) {
    // The space is added only when the argument text is not empty, so "pump" stays bare while
    // "wait" becomes "wait MS".
    return std::string(command.Name) + (*command.Arguments ? " " : "") + command.Arguments;
}

} // namespace

// The words must hold at least the command's name, since front() on an empty list is undefined;
// callers have to leave out blank lines. The result refers into the static table and not to the
// words, so it stays valid after they are gone.
const TCommand& FindCommand(const std::vector<std::string>& words) {
    const std::vector<TCommand>& table = CommandTable();
    const std::string& name = words.front();
    // Names are compared exactly, so "Wait" does not find "wait".
    const auto command =
        std::find_if(table.begin(), table.end(), [&](const TCommand& c) { return name == c.Name; });
    if (command == table.end())
        throw EScriptError("unknown command " + QuotedWord(name) + " (try help)");
    // The name itself is not an argument: "resize 640 480" has three words and a count of 2.
    const int count = static_cast<int>(words.size()) - 1;
    // A negative MaxArgs switches off the upper limit only. "repeat", with 2 and -1, still refuses
    // a single argument but takes 2 or 200. Only the number is checked here, not what the
    // arguments say.
    if (count < command->MinArgs || (command->MaxArgs >= 0 && count > command->MaxArgs))
        throw EScriptError("usage: " + Usage(*command));
    return *command;
}

void RunCommand(TSession& session, const TScriptLine& line) {
    const TCommand& command = FindCommand(line.Words);
    // This has to come before the handler is called, so that a refused command leaves the session
    // untouched. It follows the lookup, so a misspelt command or a wrong argument count is
    // reported first even while a dialog is open.
    if (command.UnderDialog == Refused) RequireNoDialog();
    // The handler gets a copy of the words without the name, so args[0] is the first argument.
    // Skipping one word is in range because FindCommand has already read it.
    command.Run(session, TArgs(line.Words.begin() + 1, line.Words.end()));
}

void PrintHelp(std::ostream& out) {
    // The first pass finds the longest usage text and the second pads every usage to that width,
    // so the help texts line up in one column.
    size_t width = 0;
    for (const TCommand& command : CommandTable())
        width = std::max(width, Usage(command).size());
    // setw applies to the next output only, so it is set again on each line, and Usage returns
    // name and arguments as one string so that the padding covers both. With a width of 10, "wait
    // MS" gets three spaces, then the two that separate the columns.
    for (const TCommand& command : CommandTable())
        out << std::left << std::setw(static_cast<int>(width)) << Usage(command) << "  "
            << command.Help << "\n";
    // The help text of notify-raw refers to "OPERATIONs below", so this list has to follow the
    // table.
    out << "\nnotify-raw OPERATIONs, with their arguments as the interfaces declare them:\n";
    for (const std::string& usage : ide::RawNotificationUsages())
        out << "  " << usage << "\n";
}

} // namespace vornide
