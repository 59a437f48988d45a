// Points the debug viewer client, for one benchmark, at a socket in a private folder, at the
// viewer program it may start and at the file such a viewer writes; stops that viewer after.
#pragma once

#include "TempFolder.h"

#include <string>

namespace bench {

class TViewerSettings {
public:
    TViewerSettings(const std::string& program, const std::string& output);
    ~TViewerSettings();
    TViewerSettings(const TViewerSettings&) = delete;
    TViewerSettings& operator=(const TViewerSettings&) = delete;

private:
    TTempFolder FFolder;
    std::string FSocket;
};

// The viewer built beside this benchmark program.
std::string ViewerBesideProgram();
// A program that does not exist, so that no viewer can be started.
inline constexpr const char* MissingViewer = "/nonexistent/GDebug";

} // namespace bench
