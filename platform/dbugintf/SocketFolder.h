#pragma once
// Where the viewer's socket lives: a folder only this user can enter.
#include <optional>
#include <string>

namespace dbugintf {

// Creates the folder with mode 0700 when it is missing. True when it is then a real
// directory (not a symbolic link) owned by this user with mode exactly 0700.
bool EnsurePrivateFolder(const std::string& path);

// $XDG_RUNTIME_DIR when it is a private folder, else /tmp/gdebug-<uid>; nothing when neither
// is safe to use.
std::optional<std::string> PrivateRuntimeFolder();

// GDEBUG_SOCKET when set, else gdebug.sock in the private runtime folder.
std::optional<std::string> ViewerSocketPath();

} // namespace dbugintf
