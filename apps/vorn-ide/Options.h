// The program's command line: the options of the invocation and the usage text.
#pragma once

#include "ide/Faults.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace vornide {

enum class TViewerMode { Off, Auto };

struct TOptions {
    std::optional<std::string> Script; // "-" for standard input
    std::string Root;
    // A palette description file, or else the name of a shipped palette.
    std::optional<std::string> Palette;
    std::string PaletteName = "default";
    bool ListPalettes = false;
    std::optional<std::string> Desktop;
    bool NoPackage = false;
    std::string Package;
    TViewerMode Viewer = TViewerMode::Auto;
    ide::TFaults Faults;
    bool Demo = false;
    // --demo without --root: the IDE runs in a fresh folder of its own (TDemoFolder).
    bool DemoFolder = false;
    // --demo --snapshots DIR: the demonstration writes its pictures there.
    std::optional<std::string> Snapshots;
    // Device pixels to a logical pixel in every picture, 1 to 4.
    int Scale = 1;
    bool Gui = false;
    bool Help = false;
    bool Version = false;
};

// A command line the program cannot run with; the caller prints it with the usage.
class EUsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads the options; the defaults of --root and --package are filled in from the
// environment and the program's own location. EUsageError for anything else.
TOptions ParseOptions(const std::vector<std::string>& args);

// The settings file of the IDE installed in `root`.
std::string SettingsFileOf(const std::string& root);

const std::string& UsageText();

} // namespace vornide
