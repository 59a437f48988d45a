/*
 * Picks the path of the viewer's socket: the configured one as given, otherwise a file in a folder
 * that passes the owner and mode check.
 */
#include "SocketFolder.h"
#include "Settings.h"

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace dbugintf {

namespace {

bool IsPrivateFolder(const std::string& path) {
    struct stat info;
    // The mask keeps the set-id and sticky bits, so mode 01700 is refused just as 0750 is.
    return ::lstat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode) &&
           info.st_uid == ::geteuid() && (info.st_mode & 07777) == 0700;
}

} // namespace

bool EnsurePrivateFolder(const std::string& path) {
    // mkdir applies the umask, which can only take bits away; the check below catches that.
    if (::mkdir(path.c_str(), 0700) < 0 && errno != EEXIST) return false;
    // A folder that already existed is checked too, since EEXIST tells nothing of its owner or
    // mode.
    return IsPrivateFolder(path);
}

std::optional<std::string> PrivateRuntimeFolder() {
    if (auto runtime = Setting("XDG_RUNTIME_DIR"); runtime && IsPrivateFolder(*runtime))
        return runtime;
    std::string fallback = "/tmp/gdebug-" + std::to_string(::geteuid());
    if (EnsurePrivateFolder(fallback)) return fallback;
    return std::nullopt;
}

std::optional<std::string> ViewerSocketPath() {
    if (auto configured = Setting("GDEBUG_SOCKET")) return configured;
    if (auto folder = PrivateRuntimeFolder()) return *folder + "/gdebug.sock";
    return std::nullopt;
}

} // namespace dbugintf
