// vorn-ide: the simulated IDE with the Vorn_Delphi7 package, driven by a script, the prompt
// or the demonstration.
#include "Commands.h"
#include "Demo.h"
#include "Driver.h"
#include "Interrupt.h"
#include "Options.h"
#include "ScriptError.h"
#include "Session.h"
#include "TerminalInput.h"
#include "Viewer.h"

#include "Application.h"

#include "Snapshot.h"
#include "ide/Ide.h"
#include "ide/ShippedPalettes.h"
#include "screen/LiveScreen.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <poll.h>
#include <sstream>
#include <unistd.h>

namespace {

// `--palette list`: each shipped palette with its size and what it is for.
void ListShippedPalettes(std::ostream& out) {
    for (const ide::TShippedPalette& palette : ide::ShippedPalettes()) {
        const auto& pages = palette.Pages();
        size_t tools = 0;
        for (const auto& page : pages)
            tools += page.Tools.size();
        out << palette.Name << ": " << pages.size() << " pages, " << tools << " tools; "
            << palette.Description << "\n";
    }
}

using namespace vornide;

// The script on standard input, read straight from the descriptor: a stream's buffer would hide
// bytes that poll cannot see, and a stream tells no read error from the end. With --gui the
// live windows take their events while no byte is there, so that they stay alive between the
// commands a person types.
class TStandardInput {
public:
    // `live`: the session whose live windows run while the input waits; nothing without --gui.
    explicit TStandardInput(const TSession* live) : FLive(live) {}

    // The next byte, or EOF at the end of the input or once the IDE quits. EInputError for an
    // input that cannot be read.
    int Get() {
        while (FAt == FEnd) {
            if ((FLive && FLive->QuitRequested()) || InterruptSignal()) return EOF;
            pollfd input{STDIN_FILENO, POLLIN, 0};
            const int ready = FLive ? poll(&input, 1, 0) : 1;
            if (ready == 0) {
                FLive->LiveScreen()->RunFor(20);
                continue;
            }
            const ssize_t n = ready > 0 ? read(STDIN_FILENO, FBuffer, sizeof FBuffer) : -1;
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) throw EInputError(std::strerror(errno));
            if (n == 0) return EOF;
            FAt = 0;
            FEnd = static_cast<size_t>(n);
        }
        return static_cast<unsigned char>(FBuffer[FAt++]);
    }

private:
    const TSession* FLive;
    char FBuffer[4096];
    size_t FAt = 0;
    size_t FEnd = 0;
};

// Where the commands come from, and whether a person types them.
struct TInput {
    std::unique_ptr<std::istream> Owned; // the script file or the demonstration
    std::unique_ptr<TTerminalInput> Terminal;
    bool Live = false;     // --gui without a script: the windows are the input
    bool Standard = false; // the script on standard input
    std::unique_ptr<TStandardInput> StandardBytes;

    // The next byte of a script, or EOF at its end. EInputError for one that cannot be read.
    int NextByte() {
        if (StandardBytes) return StandardBytes->Get();
        const int c = Owned->get();
        if (c == EOF && Owned->bad()) throw EInputError(std::strerror(errno));
        return c;
    }

    std::function<std::optional<std::string>()> Lines(const TSession& session, bool gui) {
        if (Terminal) return [this] { return Terminal->NextLine(); };
        // The run goes on a few milliseconds of live windows at a time until the IDE quits.
        if (Live)
            return [&session]() -> std::optional<std::string> {
                if (session.QuitRequested() || InterruptSignal()) return std::nullopt;
                return "wait 20";
            };
        if (Standard) StandardBytes = std::make_unique<TStandardInput>(gui ? &session : nullptr);
        return [this]() -> std::optional<std::string> {
            // A line without bound (a script on a device that gives bytes for ever) would take
            // all memory: a line longer than any command needs ends the script.
            constexpr size_t MaxLine = size_t{1} << 20;
            std::string line;
            int c = 0;
            while ((c = NextByte()) != EOF && c != '\n') {
                if (line.size() == MaxLine)
                    throw EScriptError("the script's next line is longer than " +
                                       std::to_string(MaxLine) + " bytes");
                line.push_back(static_cast<char>(c));
            }
            // The last line may lack its newline; a line cut off by an interrupt is no command.
            if (InterruptSignal() || (c == EOF && line.empty())) return std::nullopt;
            return line;
        };
    }
};

// Nothing when the script cannot be opened.
std::optional<TInput> OpenInput(const TOptions& options) {
    TInput input;
    if (options.Demo)
        input.Owned = std::make_unique<std::istringstream>(DemoScript());
    else if (options.Script && *options.Script != "-") {
        // A folder opens as a stream that reads nothing: it is no script. A name that cannot
        // be looked up (too long) cannot be opened either.
        std::error_code unknown;
        if (std::filesystem::is_directory(*options.Script, unknown)) return std::nullopt;
        input.Owned = std::make_unique<std::ifstream>(*options.Script);
    } else if (!options.Script && options.Gui)
        input.Live = true;
    else if (!options.Script && isatty(STDIN_FILENO))
        input.Terminal = std::make_unique<TTerminalInput>(std::cout);
    if (input.Owned && !*input.Owned) return std::nullopt;
    input.Standard = !input.Owned && !input.Live && !input.Terminal;
    return input;
}

// While it lives, errors that escape into the IDE are reported as the IDE reports them, with
// the script line that caused them.
class TIdeErrorReport {
public:
    explicit TIdeErrorReport(const TSession& session) {
        vcl::Application->OnException = [&session](const vcl::Exception& error) {
            std::cout.flush();
            std::cerr << "vorn-ide: " << session.ReportLine() << ": error: " << error.ClassName()
                      << ": " << error.Message() << std::endl;
        };
    }
    ~TIdeErrorReport() { vcl::Application->OnException = nullptr; }
    TIdeErrorReport(const TIdeErrorReport&) = delete;
    TIdeErrorReport& operator=(const TIdeErrorReport&) = delete;
};

// --gui: the IDE's main form on the screen; its close box, or the window system's request to
// end, is a quit; any other form's close box closes it.
void ShowLive(screen::TLiveScreen& live, TSession& session) {
    session.SetLiveScreen(&live);
    live.OnCloseBox = [&session](vcl::TCustomForm& form) {
        if (&form == session.Ide().MainForm())
            session.RequestQuit();
        else
            form.Close();
    };
    live.OnQuit = [&session] { session.RequestQuit(); };
    session.Ide().MainForm()->Show();
    live.Update();
}

int Run(const TOptions& options) {
    std::optional<TInput> input = OpenInput(options);
    if (!input) {
        std::cerr << "vorn-ide: cannot read the script " << *options.Script << "\n";
        return 2;
    }
    const bool interactive = input->Terminal || input->Live;
    if (interactive || options.Gui)
        vcl::Application->SetClock(std::make_unique<vcl::TSystemClock>());
    else
        vcl::Application->SetClock(std::make_unique<vcl::TVirtualClock>());
    // The desktop windows centre and stay reachable on, and the screen picture shows: the
    // display's in --gui, else one of a fixed size, so that pictures and runs do not depend on
    // the machine.
    vcl::Screen->SetSize(ScreenWidth, ScreenHeight);
    vcl::Screen->SetScale(options.Scale);

    std::unique_ptr<screen::TLiveScreen> live;
    if (options.Gui) {
        try {
            live = std::make_unique<screen::TLiveScreen>();
            const vcl::TPoint display = live->DisplaySize();
            vcl::Screen->SetSize(display.X, display.Y);
        } catch (const std::runtime_error& error) {
            std::cerr << "vorn-ide: " << error.what() << "\n";
            return 1;
        }
    }

    // The viewer's settings must be in place before the package's client first looks.
    TRunViewer viewer(options.Viewer);
    ide::TIde ide;
    TSession session(ide, options, viewer, std::cout, interactive);
    const TIdeErrorReport report(session);

    ide::TIdeOptions ideOptions;
    ideOptions.Root = options.Root;
    ideOptions.PaletteFile = options.Palette.value_or("");
    ideOptions.PaletteName = options.PaletteName;
    ideOptions.DesktopFile = options.Desktop.value_or("");
    ideOptions.Faults = options.Faults;
    try {
        ide.Start(ideOptions);
    } catch (const vcl::Exception& error) {
        // A --root, --palette or --desktop that the IDE cannot start with is a bad option.
        std::cerr << "vorn-ide: " << error.Message() << "\n";
        return 2;
    }
    if (live) ShowLive(*live, session);
    if (!options.NoPackage) session.RunAtLine(0, [&] { ide.LoadPackage(options.Package); });

    TScriptReader reader(input->Lines(session, options.Gui));
    CatchInterrupts();
    const int status = TDriver(session, reader).Run();
    if (const int signal = InterruptSignal()) {
        std::cerr << "vorn-ide: interrupted (signal " << signal << "); the IDE has shut down\n";
        return 128 + signal;
    }
    return status;
}

// --demo without --root: the IDE is installed in a fresh folder of its own for the run, and the
// folder is removed at the end.
class TDemoFolder {
public:
    explicit TDemoFolder(TOptions& options) {
        if (!options.DemoFolder) return;
        const auto fail = [](const std::string& reason) {
            return std::runtime_error("cannot make a folder for the demonstration: " + reason);
        };
        std::error_code error; // TMPDIR names no folder
        const std::filesystem::path temp = std::filesystem::temp_directory_path(error);
        if (error) throw fail(error.message());
        std::string path = (temp / "vorn-demo-XXXXXX").string();
        if (!mkdtemp(path.data())) throw fail(std::strerror(errno));
        FPath = options.Root = path;
    }
    ~TDemoFolder() {
        std::error_code ignored; // what cannot be removed stays in the temporary folder
        if (!FPath.empty()) std::filesystem::remove_all(FPath, ignored);
    }
    TDemoFolder(const TDemoFolder&) = delete;
    TDemoFolder& operator=(const TDemoFolder&) = delete;

private:
    std::string FPath;
};

} // namespace

int main(int argc, char** argv) {
    TOptions options;
    try {
        options = ParseOptions(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const EUsageError& error) {
        std::cerr << "vorn-ide: " << error.what() << "\n"
                  << UsageText() << "\nvorn-ide --help lists the commands as well.\n";
        return 2;
    }
    if (options.Help) {
        std::cout << UsageText() << "\nThe commands, one a line of a SCRIPT or at the prompt:\n\n";
        PrintHelp(std::cout);
        return 0;
    }
    if (options.ListPalettes) {
        ListShippedPalettes(std::cout);
        return 0;
    }
    if (options.Version) {
        std::cout << "vorn-ide " << VORN_VERSION << "\n";
        return 0;
    }
    try {
        const TDemoFolder demoFolder(options);
        return Run(options);
    } catch (const std::exception& error) {
        std::cerr << "vorn-ide: " << error.what() << "\n";
        return 1;
    }
}
