#pragma once
// Starting a viewer process for the client.
#include <chrono>
#include <string>

namespace dbugintf {

// GDEBUG_PATH, else GDebug in the folder of the module that holds this client.
std::string ViewerProgram();

// Starts the viewer detached from this process (own session, its standard streams on
// /dev/null, none of this process's descriptors) serving the socket, with GDEBUG_OUT as its
// output when set.
// True when the program was executed.
bool StartViewer(const std::string& socketPath);

// Connects to the socket, retrying until the deadline; the connection or -1.
int WaitForViewer(const std::string& socketPath, std::chrono::steady_clock::time_point deadline);

} // namespace dbugintf
