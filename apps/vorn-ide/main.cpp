// vorn-ide: the simulated IDE with the Vorn_Delphi7 package, driven by a script, the prompt
// or the demonstration.
#include "CommandInput.h"
#include "Commands.h"
#include "DemoFolder.h"
#include "Driver.h"
#include "IdeErrorReport.h"
#include "Interrupt.h"
#include "Options.h"
#include "Session.h"
#include "Snapshot.h"
#include "Viewer.h"

#include "Application.h"

#include "ide/Ide.h"
#include "ide/ShippedPalettes.h"
#include "screen/LiveScreen.h"

#include <cerrno>
#include <cstring>
#include <iostream>
#include <memory>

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
    std::optional<TCommandInput> input = OpenCommandInput(options);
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

int RunWithArguments(int argc, char** argv) {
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

} // namespace

int main(int argc, char** argv) {
    const int status = RunWithArguments(argc, argv);
    // Output that could not be written (a full disk, a closed descriptor) is lost: a failure.
    if (!std::cout.flush()) {
        std::cerr << "vorn-ide: cannot write the output: " << std::strerror(errno) << "\n";
        return status == 0 ? 1 : status;
    }
    return status;
}
