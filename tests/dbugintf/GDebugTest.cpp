#include "ViewerFixture.h"
#include "ViewerLauncher.h"
#include "ViewerProtocol.h"

#include <chrono>
#include <csignal>
#include <cstring>
#include <fstream>
#include <poll.h>
#include <spawn.h>
#include <sys/resource.h>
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
        if (::posix_spawn(&FPid, GDEBUG_PROGRAM, nullptr, nullptr, argv.data(), environ) != 0)
            FPid = -1;
    }
    ~ViewerProcess() {
        if (FPid > 0) {
            ::kill(FPid, SIGKILL);
            Wait();
        }
    }

    // The exit code, or -1 when the viewer did not exit normally.
    int Wait() {
        int status = 0;
        ::waitpid(FPid, &status, 0);
        FPid = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    void Signal(int signal) { ::kill(FPid, signal); }

    // Processor time used so far, in clock ticks.
    long CpuTicks() const {
        std::ifstream stat("/proc/" + std::to_string(FPid) + "/stat");
        std::string field;
        std::getline(stat, field, ')'); // the name may hold blanks
        long utime = 0, stime = 0;
        for (int i = 3; i <= 15 && stat >> field; ++i) {
            if (i == 14) utime = std::stol(field);
            if (i == 15) stime = std::stol(field);
        }
        return utime + stime;
    }

private:
    pid_t FPid = -1;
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

    // Two messages split at awkward places: inside the length, and inside the text. A line
    // break or another control character in a text cannot make a line of its own.
    const std::string bytes = EncodeFrame(mtInformation, "line one\nkept\r\x01\\") +
                              EncodeFrame(mtWarning, "two\tand\x7f");
    unsigned char answer = 0;
    for (const std::size_t cut : {2, 9}) {
        ASSERT_TRUE(SendAll(fd, bytes.substr(0, cut)));
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        ASSERT_TRUE(SendAll(fd, bytes.substr(cut)));
        ASSERT_TRUE(ReceiveAll(fd, &answer, 1));
        EXPECT_EQ(answer, AckByte);
        ASSERT_TRUE(ReceiveAll(fd, &answer, 1));
        EXPECT_EQ(answer, AckByte);
    }
    const std::vector<std::string> pair = {"mtInformation\tline one\\nkept\\r\\x01\\\\",
                                           "mtWarning\ttwo\tand\\x7F"};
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
        {"quit with a text", EncodeFrame(QuitType, "x")},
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

TEST_F(GDebugTest, AClientThatNeverTakesItsAcknowledgementsHoldsUpNoOneAndIsDropped) {
    ViewerProcess viewer({"--socket", socketPath, "--out", outPath});
    const timeval timeout{5, 0};
    const int greedy = Connect(socketPath);
    ASSERT_GE(greedy, 0);
    ::setsockopt(greedy, SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof(timeout));
    const std::string frame = EncodeFrame(mtInformation, "x");
    std::string frames;
    for (int i = 0; i < 1000; ++i)
        frames += frame;
    ASSERT_TRUE(SendAll(greedy, frames));

    // Served at once, although the viewer cannot hand the greedy client its answers.
    const int polite = Connect(socketPath);
    ASSERT_GE(polite, 0);
    ::setsockopt(polite, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof(timeout));
    EXPECT_TRUE(Exchange(polite, EncodeFrame(mtWarning, "polite")));
    ::close(polite);

    // Whatever it sends, the greedy one is dropped long before the viewer's memory runs out
    // (a viewer that stopped reading would make a send time out instead).
    bool failed = false;
    for (int i = 0; i < 1000000 && !failed; ++i)
        failed = !SendAll(greedy, frame);
    EXPECT_TRUE(failed && errno != EAGAIN) << std::strerror(errno);
    ::close(greedy);
}

TEST_F(GDebugTest, OutOfDescriptorsTheViewerWaitsWithoutSpinningAndServesOnceOneIsFree) {
    // Few descriptors: the output, the listener and a handful of clients.
    rlimit saved{};
    ::getrlimit(RLIMIT_NOFILE, &saved);
    rlimit few = saved;
    few.rlim_cur = 12;
    ::setrlimit(RLIMIT_NOFILE, &few);
    ViewerProcess viewer({"--socket", socketPath, "--out", outPath});
    ::setrlimit(RLIMIT_NOFILE, &saved);

    std::vector<int> clients;
    for (int i = 0; i < 12; ++i) {
        const int fd = Connect(socketPath); // waits in the listener's queue when not taken
        ASSERT_GE(fd, 0);
        clients.push_back(fd);
    }
    const long before = viewer.CpuTicks();
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    // A spinning viewer takes all of the half second (about 50 ticks).
    EXPECT_LT(viewer.CpuTicks() - before, 15);

    // The first clients were taken; freeing them lets the last one in.
    for (std::size_t i = 0; i + 1 < clients.size(); ++i)
        ::close(clients[i]);
    const timeval timeout{5, 0};
    ::setsockopt(clients.back(), SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof(timeout));
    EXPECT_TRUE(Exchange(clients.back(), EncodeFrame(mtInformation, "last")));
    ::close(clients.back());
}
