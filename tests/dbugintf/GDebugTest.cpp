#include "ViewerFixture.h"
#include "ViewerLauncher.h"
#include "ViewerProtocol.h"

#include <chrono>
#include <csignal>
#include <poll.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using namespace dbugintf;

extern char** environ;

namespace {

// A viewer run by the test itself, so the test can signal it and read its exit status.
class ViewerProcess {
public:
    explicit ViewerProcess(std::vector<std::string> arguments) {
        arguments.insert(arguments.begin(), GDEBUG_PROGRAM);
        std::vector<char*> argv;
        for (auto& argument : arguments)
            argv.push_back(argument.data());
        argv.push_back(nullptr);
        if (::posix_spawn(&pid_, GDEBUG_PROGRAM, nullptr, nullptr, argv.data(), environ) != 0)
            pid_ = -1;
    }
    ~ViewerProcess() {
        if (pid_ > 0) {
            ::kill(pid_, SIGKILL);
            Wait();
        }
    }

    // The exit code, or -1 when the viewer did not exit normally.
    int Wait() {
        int status = 0;
        ::waitpid(pid_, &status, 0);
        pid_ = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    void Signal(int signal) { ::kill(pid_, signal); }

private:
    pid_t pid_ = -1;
};

int Connect(const std::string& socketPath) {
    return WaitForViewer(socketPath, std::chrono::steady_clock::now() + std::chrono::seconds(5));
}

} // namespace

using GDebugTest = ViewerFixture;

TEST_F(GDebugTest, RefusesALiveSocketAndExitsCleanlyOnSigterm) {
    ViewerProcess viewer({"--socket", socketPath, "--out", outPath});
    const int fd = Connect(socketPath);
    ASSERT_GE(fd, 0);
    ::close(fd);

    ViewerProcess second({"--socket", socketPath, "--out", folder + "/second.txt"});
    EXPECT_EQ(second.Wait(), 1);
    EXPECT_TRUE(Exists(socketPath));

    viewer.Signal(SIGTERM);
    EXPECT_EQ(viewer.Wait(), 0);
    EXPECT_FALSE(Exists(socketPath));
}

TEST_F(GDebugTest, ReplacesAStaleSocketAndTakesBytesAsTheyCome) {
    ::close(ListenUnix(socketPath)); // a socket file that nobody serves
    ViewerProcess viewer({"--socket", socketPath, "--out", outPath});
    const int fd = Connect(socketPath);
    ASSERT_GE(fd, 0);

    // Two messages split at awkward places: inside the length, and inside the text.
    const std::string bytes =
        EncodeFrame(mtInformation, "line one\nkept") + EncodeFrame(mtWarning, "two");
    unsigned char answer = 0;
    for (const std::size_t cut : {2, 9}) {
        ASSERT_TRUE(SendAll(fd, bytes.substr(0, cut)));
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        ASSERT_TRUE(SendAll(fd, bytes.substr(cut)));
        ASSERT_TRUE(ReceiveAll(fd, &answer, 1));
        EXPECT_EQ(answer, kAck);
        ASSERT_TRUE(ReceiveAll(fd, &answer, 1));
        EXPECT_EQ(answer, kAck);
    }
    const std::vector<std::string> pair = {"mtInformation\tline one", "kept", "mtWarning\ttwo"};
    std::vector<std::string> expected = pair;
    expected.insert(expected.end(), pair.begin(), pair.end());
    EXPECT_EQ(Lines(outPath), expected);
    ::close(fd);
}

TEST_F(GDebugTest, DropsAClientThatSendsNonsenseAndKeepsServingOthers) {
    ViewerProcess viewer({"--socket", socketPath, "--out", outPath});
    struct Case {
        const char* what;
        std::string bytes;
    };
    const std::vector<Case> cases = {
        {"unknown type", EncodeFrame(7, "x")},
        {"quit with a text", EncodeFrame(kQuitType, "x")},
        {"empty frame", std::string(4, '\0')},
        {"huge length", std::string("\xff\xff\xff\xff", 4)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const int fd = Connect(socketPath);
        ASSERT_GE(fd, 0);
        ASSERT_TRUE(SendAll(fd, c.bytes));
        char answer;
        EXPECT_EQ(::recv(fd, &answer, 1, 0), 0); // closed without an acknowledgement
        ::close(fd);
    }
    SendDebugEx("still here", mtInformation);
    EXPECT_EQ(Lines(outPath), std::vector<std::string>{"mtInformation\tstill here"});
}

TEST_F(GDebugTest, AStartedViewerHoldsNoneOfItsStartersStreams) {
    // The starter's standard output and error are a pipe, as in "vorn-ide ... | cat".
    int pipeFds[2];
    ASSERT_EQ(::pipe(pipeFds), 0);
    const pid_t starter = ::fork();
    if (starter == 0) {
        ::dup2(pipeFds[1], STDOUT_FILENO);
        ::dup2(pipeFds[1], STDERR_FILENO);
        ::_exit(StartViewer(socketPath) ? 0 : 1); // the pipe's own descriptors stay open too
    }
    ::close(pipeFds[1]);
    int status = 0;
    ::waitpid(starter, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    const int fd = Connect(socketPath);
    ASSERT_GE(fd, 0); // the viewer runs
    ::close(fd);
    // With the starter gone, the reader of the pipe sees its end.
    pollfd end{pipeFds[0], POLLIN, 0};
    ASSERT_EQ(::poll(&end, 1, 5000), 1);
    char byte;
    EXPECT_EQ(::read(pipeFds[0], &byte, 1), 0);
    ::close(pipeFds[0]);
}
