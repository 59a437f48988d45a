// The simulated IDE started on a palette description of the benchmark's own, in a private
// installation folder, with the palette window created by the package's own entry, as the
// IDE's package loader would, and finalized the same way.
#pragma once

#include "TempFolder.h"
#include "ide/Ide.h"
#include "palette/Form_VornPalette.h"

#include <string>

namespace bench {

// Every member has an initializer, so that a setup names only what it needs.
struct TSessionSetup {
    // The palette description file's text.
    std::string Palette{};
    // The text of ROOT/bin/vorn.ini, written before the window is created; empty: no file.
    std::string Settings{};
    // A designer opened (and so active) before the window is created; empty: none.
    std::string Designer{};
};

class TPaletteSession {
public:
    explicit TPaletteSession(const TSessionSetup& setup);
    ~TPaletteSession();
    TPaletteSession(const TPaletteSession&) = delete;
    TPaletteSession& operator=(const TPaletteSession&) = delete;

    ide::TIde& Ide() { return FIde; }
    vorn::TVornPalette& Window() { return *vorn::VornPalette; }

private:
    TTempFolder FRoot;
    ide::TIde FIde;
};

// "[HEADER]" with "Debugging=1", for a window that logs.
inline constexpr const char* DebuggingSettings = "[HEADER]\nDebugging=1\n";

} // namespace bench
