/*
 * Hands the settings over through this process's environment variables, which last as long as the
 * object.
 */
#include "ViewerSettings.h"

#include "DbugIntf.h"

#include <cstdlib>
#include <filesystem>

namespace bench {

TViewerSettings::TViewerSettings(const std::string& program, const std::string& output)
    : FSocket(FFolder.Path() + "/gdebug.sock") {
    ::setenv("GDEBUG_SOCKET", FSocket.c_str(), 1);
    ::setenv("GDEBUG_PATH", program.c_str(), 1);
    ::setenv("GDEBUG_OUT", output.c_str(), 1);
}

TViewerSettings::~TViewerSettings() {
    // Runs before FFolder is destroyed, so the socket's folder still exists here.
    dbugintf::StopViewer(FSocket);
    ::unsetenv("GDEBUG_SOCKET");
    ::unsetenv("GDEBUG_PATH");
    ::unsetenv("GDEBUG_OUT");
}

std::string ViewerBesideProgram() {
    // The link names the running program, so the working directory does not matter.
    return (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "GDebug").string();
}

} // namespace bench
