/*
 * Turns the words of the command line into a TOptions and builds the usage text. ParseOptions goes
 * through the words once, then refuses combinations that cannot go together, and last fills in the
 * folders that were not given. Whatever cannot be accepted leaves as an EUsageError. The usage
 * text takes its fault names from the same ide functions that know the faults.
 */
#include "Options.h"

#include "ide/ShippedPalettes.h"

#include <cstdlib>
#include <filesystem>

namespace vornide {

namespace {

std::string DefaultRoot() {
    // A variable that is set but empty counts as unset, here and for HOME below.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data)
        return std::string(data) + "/vorn-ide";
    const char* home = std::getenv("HOME");
    // Without HOME the folder is relative to the working folder; ParseOptions makes it absolute.
    return std::string(home && *home ? home : ".") + "/.local/share/vorn-ide";
}

// The package installed beside this program.
std::string DefaultPackage() {
    std::error_code error;
    // The link names the running program's own file, so the package is found whatever the working
    // folder is. If the link cannot be read, the working folder stands in.
    const auto self = std::filesystem::read_symlink("/proc/self/exe", error);
    return (error ? std::filesystem::path(".") : self.parent_path()) / "Vorn_Delphi7.bpl";
}

// EUsageError when it cannot be made absolute (the working folder is gone).
std::string Absolute(const std::string& path) {
    std::error_code error;
    // The path need not exist: only a relative one needs the working folder, which is put in front
    // of it.
    const std::filesystem::path absolute = std::filesystem::absolute(path, error);
    if (error) throw EUsageError("cannot find " + path + ": " + error.message());
    return absolute.string();
}

// The fault names, comma-separated, in lines of at most 80 columns under the option texts.
std::string FaultList() {
    // As wide as the column where the option texts start in UsageText.
    const std::string indent(22, ' ');
    std::string text, line = indent;
    for (const std::string& name : ide::FaultNames()) {
        // Compares addresses, not names, to leave the comma off the last item only; this relies on
        // FaultNames() returning the same list at each call.
        const std::string item = name + (&name == &ide::FaultNames().back() ? "" : ",");
        // The 1 is the space before the item: after 70 columns an item of 9 still fits (80), one
        // of 10 starts a new line. The first item of a line is taken at any length, so no line is
        // left blank.
        if (line.size() > indent.size() && line.size() + 1 + item.size() > 80) {
            text += line + "\n";
            line = indent;
        }
        line += (line.size() > indent.size() ? " " : "") + item;
    }
    // The last line is still pending when the loop ends.
    return text + line + "\n";
}

} // namespace

// Where an option is repeated the later value replaces the earlier, but each --fault adds to the
// set. The checks on combinations wait until after the loop, so the order of the options does not
// matter to them.
TOptions ParseOptions(const std::vector<std::string>& args) {
    TOptions options;
    for (size_t i = 0; i < args.size(); ++i) {
        // A lone "-" is too short to be taken for an option below, so it becomes the script.
        const std::string& arg = args[i];
        // Moves `i` onto the value, so a branch must call it once only. The next word is taken
        // whatever it looks like: after --root, even "--demo" is a folder name.
        auto value = [&]() -> const std::string& {
            // An empty value (an unset shell variable) would quietly mean the default.
            if (i + 1 >= args.size() || args[i + 1].empty())
                throw EUsageError("option " + arg + " needs a value");
            return args[++i];
        };
        if (arg == "--root")
            options.Root = value();
        else if (arg == "--palette") {
            // A shipped palette's name wins over a file of that name in the working folder;
            // such a file is still reached as ./NAME.
            const std::string& palette = value();
            // Tested before the shipped names and files, so "list" by itself never loads a
            // palette.
            if (palette == "list")
                options.ListPalettes = true;
            else if (ide::FindShippedPalette(palette))
                options.PaletteName = palette;
            else
                options.Palette = palette;
        } else if (arg == "--desktop")
            options.Desktop = value();
        else if (arg == "--package")
            options.Package = value();
        else if (arg == "--no-package")
            options.NoPackage = true;
        else if (arg == "--viewer") {
            const std::string& mode = value();
            if (mode == "off")
                options.Viewer = TViewerMode::Off;
            else if (mode == "auto")
                options.Viewer = TViewerMode::Auto;
            else
                throw EUsageError("--viewer takes off or auto, not " + mode);
        } else if (arg == "--fault") {
            const std::string& name = value();
            // Looked up at once, so a misspelt name stops the program instead of leaving the IDE
            // whole.
            const std::optional<ide::TFault> fault = ide::FindFault(name);
            if (!fault) throw EUsageError("unknown fault " + name);
            options.Faults.Include(*fault);
        } else if (arg == "--demo")
            options.Demo = true;
        else if (arg == "--snapshots")
            options.Snapshots = Absolute(value());
        else if (arg == "--scale") {
            const std::string& scale = value();
            // Exactly one character from 1 to 4: "02", "2.0" and "10" are all refused, and the
            // subtraction below turns '3' into 3.
            if (scale.size() != 1 || scale[0] < '1' || scale[0] > '4')
                throw EUsageError("--scale takes 1, 2, 3 or 4, not " + scale);
            options.Scale = scale[0] - '0';
        } else if (arg == "--gui")
            options.Gui = true;
        else if (arg == "--help")
            options.Help = true;
        else if (arg == "--version")
            options.Version = true;
        else if (arg.size() > 1 && arg[0] == '-')
            throw EUsageError("unknown option " + arg);
        else if (options.Script)
            throw EUsageError("more than one script: " + *options.Script + " and " + arg);
        else
            options.Script = arg;
    }
    if (options.Demo && options.Script) throw EUsageError("--demo takes no script");
    // Only the demonstration writes snapshots, so the folder would otherwise be ignored without a
    // word.
    if (options.Snapshots && !options.Demo) throw EUsageError("--snapshots goes with --demo");
    // The narration shows the default palette with the package at work: with another IDE it
    // would stop half-way on a step that cannot be carried out.
    if (options.Demo && (options.Palette || options.PaletteName != "default" || options.NoPackage ||
                         !options.Faults.Empty()))
        throw EUsageError("--demo runs the default palette with the package: it takes no "
                          "--palette, --no-package or --fault");
    // The demonstration writes a settings file of its own: never over the user's (one that
    // cannot be looked up cannot be written over either).
    std::error_code unknown;
    // Root is still as typed here; empty means that no --root was given, since value() refuses an
    // empty one.
    if (options.Demo && options.Root.empty()) {
        options.DemoFolder = true;
    } else if (options.Demo && std::filesystem::exists(SettingsFileOf(options.Root), unknown)) {
        // Reached only when the file is known to exist: a failed lookup sets `unknown` and counts
        // as no file.
        throw EUsageError("--demo writes its own settings file, and " +
                          SettingsFileOf(options.Root) +
                          " is there already: give --root a new folder, or no --root");
    }
    // For a demonstration in its own folder Root stays empty, and DemoFolder tells the caller so.
    if (!options.DemoFolder)
        options.Root = Absolute(options.Root.empty() ? DefaultRoot() : options.Root);
    // A given path is fixed against the working folder now, so a later change of folder cannot
    // redirect it.
    options.Package = options.Package.empty() ? DefaultPackage() : Absolute(options.Package);
    return options;
}

// A plain join that looks at nothing on disk; a relative `root` gives a relative path.
std::string SettingsFileOf(const std::string& root) { return root + "/bin/vorn.ini"; }

const std::string& UsageText() {
    // Built at the first call, since the fault names are known only at run time, and kept, so the
    // returned reference stays valid.
    static const std::string text =
        "usage: vorn-ide [OPTIONS] [SCRIPT]\n"
        "Runs the simulated IDE with the Vorn_Delphi7 package: a script of commands (SCRIPT,\n"
        "or - for standard input), an interactive prompt on a terminal, or the demonstration.\n"
        "\n"
        "  --root DIR          the IDE's installation folder (settings: DIR/bin/vorn.ini)\n"
        "  --palette FILE|NAME the IDE palette's pages and tools: a palette description file,\n"
        "                      or a palette shipped with the program (default, small, large;\n"
        "                      --palette list describes them)\n"
        "  --desktop FILE      the IDE desktop file, restored at start and saved at quit\n"
        "  --no-package        start without the package (the command load loads it)\n"
        "  --package FILE      load this module instead of the one beside the program\n"
        "  --viewer off|auto   off: no debug viewer is reachable; auto (default): it starts\n"
        "  --fault NAME        take a part of the IDE away (repeatable); NAME is one of\n" +
        FaultList() +
        "  --demo              run the narrated demonstration, in a fresh folder (or in a\n"
        "                      --root DIR that holds no settings file yet)\n"
        "  --snapshots DIR     with --demo: write a picture at each step into DIR\n"
        "  --scale N           draw every picture N times larger (1 to 4)\n"
        "  --gui               real windows on the display, on the system clock; without a\n"
        "                      SCRIPT the IDE runs until its main form is closed\n"
        "  --help              this text, then the commands\n"
        "  --version           the program's version\n";
    return text;
}

} // namespace vornide
