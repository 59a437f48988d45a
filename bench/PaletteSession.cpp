/*
 * Writes the setup's texts to files, starts the IDE on them, and only then runs the package's
 * entry, which must leave its window in a global.
 */
#include "PaletteSession.h"

#include <stdexcept>

// The package's entries (package/Vorn_Delphi7.cpp), linked into this program.
extern "C" {
void Initialize();
void Finalize();
}

namespace bench {

TPaletteSession::TPaletteSession(const TSessionSetup& setup) {
    ide::TIdeOptions options;
    options.Root = FRoot.Path();
    options.PaletteFile = FRoot.Write("palette.txt", setup.Palette);
    if (!setup.Settings.empty()) FRoot.Write("bin/vorn.ini", setup.Settings);
    FIde.Start(options);
    if (!setup.Designer.empty()) FIde.OpenDesigner(setup.Designer);
    Initialize();
    // Window() dereferences this global, so construction must not succeed while it is null.
    if (vorn::VornPalette == nullptr) throw std::runtime_error("the package made no window");
}

TPaletteSession::~TPaletteSession() {
    Finalize();
    // Members are destroyed in reverse order after this, FIde before FRoot, so the folder object
    // outlives the IDE.
    FIde.Quit();
}

} // namespace bench
