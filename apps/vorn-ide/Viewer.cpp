/*
 * Gives the run a folder of its own, points the viewer's environment variables into it and reads
 * the received text back from there. Read the text before Stop, which deletes the file with the
 * folder.
 */
#include "Viewer.h"

#include "DbugIntf.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace vornide {

namespace {

std::string MakePrivateFolder() {
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/vorn-ide-XXXXXX";
    // mkdtemp fills in the X's in place, so the pattern then holds the folder's real name.
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make a folder for the debug viewer: " +
                                 std::string(std::strerror(errno)));
    return pattern;
}

} // namespace

TRunViewer::TRunViewer(TViewerMode mode)
    : FMode(mode), FFolder(MakePrivateFolder()), FSocket(FFolder + "/gdebug.sock"),
      FOut(FFolder + "/received.txt") {
    setenv("GDEBUG_SOCKET", FSocket.c_str(), 1);
    setenv("GDEBUG_OUT", FOut.c_str(), 1);
    if (mode == TViewerMode::Off) setenv("GDEBUG_PATH", (FFolder + "/no-viewer").c_str(), 1);
}

TRunViewer::~TRunViewer() { Stop(); }

std::string TRunViewer::Received() const {
    std::ifstream file(FOut);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

void TRunViewer::Stop() {
    // An empty name marks a finished stop, so the destructor does nothing after an explicit Stop.
    if (FFolder.empty()) return;
    if (FMode == TViewerMode::Auto) dbugintf::StopViewer(FSocket);
    std::error_code ignored;
    std::filesystem::remove_all(FFolder, ignored);
    FFolder.clear();
}

} // namespace vornide
