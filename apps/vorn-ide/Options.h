// The program's command line: the options of the invocation and the usage text.
#pragma once

#include "ide/Faults.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace vornide {

enum class ViewerMode { Off, Auto };

struct Options {
    std::optional<std::string> script; // "-" for standard input
    std::string root;
    // A palette description file, or else the name of a shipped palette.
    std::optional<std::string> palette;
    std::string paletteName = "default";
    bool listPalettes = false;
    std::optional<std::string> desktop;
    bool noPackage = false;
    std::string package;
    ViewerMode viewer = ViewerMode::Auto;
    ide::TFaults faults;
    bool demo = false;
    bool gui = false;
    bool help = false;
    bool version = false;
};

// A command line the program cannot run with; the caller prints it with the usage.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads the options; the defaults of --root and --package are filled in from the
// environment and the program's own location. UsageError for anything else.
Options ParseOptions(const std::vector<std::string>& args);

const std::string& UsageText();

} // namespace vornide
