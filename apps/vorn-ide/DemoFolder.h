// --demo without --root: the IDE is installed in a fresh folder of its own for the run, and the
// folder is removed at the end.
#pragma once

#include "Options.h"

#include <string>

namespace vornide {

class TDemoFolder {
public:
    // Sets the run's root to the new folder; std::runtime_error when none can be made.
    explicit TDemoFolder(TOptions& options);
    ~TDemoFolder();
    TDemoFolder(const TDemoFolder&) = delete;
    TDemoFolder& operator=(const TDemoFolder&) = delete;

private:
    std::string FPath;
};

} // namespace vornide
