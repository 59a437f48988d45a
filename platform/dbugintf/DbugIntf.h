#pragma once
// Client of the debug viewer: hands one text with a message type to the viewer process,
// starting the viewer when none answers. Nothing here raises; an absent viewer only means
// the text goes nowhere.
//
// Settings (environment, read at each call):
//   GDEBUG_SOCKET  the viewer's socket (default: gdebug.sock in the private runtime folder)
//   GDEBUG_PATH    the viewer program to start (default: GDebug beside this module)
//   GDEBUG_OUT     the output file given to a viewer that this client starts
#include <cstdint>
#include <string>

namespace dbugintf {

enum TMsgDlgType { mtWarning, mtError, mtInformation, mtConfirmation, mtCustom };

// Hands the text to the viewer and returns once the viewer has written it, or at once when
// no viewer can be reached. After a failed start or connection it stays quiet for a while,
// so a host without a viewer is not slowed down.
void SendDebugEx(const std::string& text, TMsgDlgType type) noexcept;

// "mtWarning", "mtError", "mtInformation", "mtConfirmation", "mtCustom"; nullptr for a value
// outside the enumeration.
const char* MsgTypeName(TMsgDlgType type) noexcept;

// Asks the viewer on that socket to quit; true when it acknowledged.
bool StopViewer(const std::string& socketPath) noexcept;

// How many times this process tried to start a viewer.
std::uint64_t StartAttempts() noexcept;

} // namespace dbugintf
