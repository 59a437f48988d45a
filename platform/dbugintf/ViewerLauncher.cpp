#include "ViewerLauncher.h"
#include "Settings.h"
#include "ViewerProtocol.h"

#include <cerrno>
#include <climits>
#include <dlfcn.h>
#include <fcntl.h>
#include <link.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace dbugintf {

namespace {

std::string ExecutablePath() {
    char buffer[PATH_MAX];
    const ssize_t length = ::readlink("/proc/self/exe", buffer, sizeof(buffer));
    return length > 0 ? std::string(buffer, static_cast<std::size_t>(length)) : std::string();
}

// The file of the module this code was linked into: the add-in's module, or the program.
std::string OwnModulePath() {
    Dl_info info;
    link_map* module = nullptr;
    if (::dladdr1(reinterpret_cast<void*>(&ViewerProgram), &info, reinterpret_cast<void**>(&module),
                  RTLD_DL_LINKMAP) == 0 ||
        module == nullptr || module->l_name == nullptr || *module->l_name == '\0')
        return ExecutablePath(); // the main program's link map has no name
    return module->l_name;
}

void WaitForChild(pid_t child) {
    while (::waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
    }
}

// Runs the program as a grandchild in its own session, so it outlives this process and
// never stays behind as its zombie. A close-on-exec pipe reports whether exec succeeded.
bool SpawnDetached(const std::vector<std::string>& arguments) {
    std::vector<char*> argv;
    for (const auto& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);

    int report[2];
    if (::pipe2(report, O_CLOEXEC) < 0) return false;
    const pid_t child = ::fork();
    if (child == 0) {
        // Only async-signal-safe calls from here on.
        ::setsid();
        if (::fork() != 0) ::_exit(0);
        // Its standard streams on /dev/null: a pipe this process writes to must end when
        // this process does, not when the viewer does.
        const int null = ::open("/dev/null", O_RDWR);
        if (null >= 0)
            for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO})
                ::dup2(null, stream);
        ::close_range(3, ~0U, CLOSE_RANGE_CLOEXEC);
        ::execv(argv[0], argv.data());
        const int error = errno;
        [[maybe_unused]] const ssize_t written = ::write(report[1], &error, sizeof(error));
        ::_exit(127);
    }
    ::close(report[1]);
    if (child < 0) {
        ::close(report[0]);
        return false;
    }
    WaitForChild(child);
    int error = 0;
    ssize_t got;
    do {
        got = ::read(report[0], &error, sizeof(error));
    } while (got < 0 && errno == EINTR);
    ::close(report[0]);
    return got == 0;
}

} // namespace

std::string ViewerProgram() {
    if (auto configured = Setting("GDEBUG_PATH")) return *configured;
    const std::string module = OwnModulePath();
    const auto slash = module.rfind('/');
    return (slash == std::string::npos ? std::string(".") : module.substr(0, slash)) + "/GDebug";
}

bool StartViewer(const std::string& socketPath) {
    std::vector<std::string> arguments{ViewerProgram(), "--socket", socketPath};
    if (auto out = Setting("GDEBUG_OUT")) {
        arguments.push_back("--out");
        arguments.push_back(*out);
    }
    return SpawnDetached(arguments);
}

int WaitForViewer(const std::string& socketPath, std::chrono::steady_clock::time_point deadline) {
    for (;;) {
        const int fd = ConnectUnix(socketPath);
        if (fd >= 0 || std::chrono::steady_clock::now() >= deadline) return fd;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

} // namespace dbugintf
