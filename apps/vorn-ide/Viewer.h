// The run's own debug viewer: a private folder for its socket and output, named to the
// package's viewer client through the environment before the package loads.
#pragma once

#include "Options.h"

#include <string>

namespace vornide {

class TRunViewer {
public:
    // Makes the folder (mode 0700) and sets GDEBUG_SOCKET and GDEBUG_OUT there. Off: also
    // GDEBUG_PATH to a program that does not exist, so no viewer can start.
    explicit TRunViewer(TViewerMode mode);
    ~TRunViewer();
    TRunViewer(const TRunViewer&) = delete;
    TRunViewer& operator=(const TRunViewer&) = delete;

    // What the viewer received, one message a line; empty when it received nothing.
    std::string Received() const;
    // Asks the viewer to quit and removes the folder; call it after the package is unloaded.
    void Stop();

private:
    TViewerMode FMode;
    std::string FFolder;
    std::string FSocket;
    std::string FOut;
};

} // namespace vornide
