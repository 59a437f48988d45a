// Every fault switch crossed with the main user actions: each run of the real program ends in
// the documented fallback (it succeeds) or a clear error ("vorn-ide: LINE: ..."), never in a
// signal, a sanitizer report or a hang.
#include "ide/Faults.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

struct FaultRun {
    std::string fault;
    std::string action; // a script's name in the actions folder, without ".vide"
};

// Found by the test framework through its name, so a failing parameter prints as "fault x action"
// instead of raw bytes.
void PrintTo(const FaultRun& run, std::ostream* out) { *out << run.fault << " x " << run.action; }

// Directory order is unspecified, so the actions are sorted to keep the order of tests the same
// from one start to the next. Three faults and two scripts would give six runs, grouped by fault.
std::vector<FaultRun> Matrix() {
    std::vector<std::string> actions;
    for (const auto& entry : fs::directory_iterator(FAULT_ACTIONS))
        if (entry.path().extension() == ".vide") actions.push_back(entry.path().stem().string());
    std::sort(actions.begin(), actions.end());
    std::vector<FaultRun> runs;
    for (const std::string& fault : ide::FaultNames())
        for (const std::string& action : actions)
            runs.push_back({fault, action});
    return runs;
}

// How a run of the program ended.
struct Ending {
    bool signalled = false;
    // Stays -1 unless the program exited by itself, so a killed run cannot be taken for success.
    int status = -1;
    std::string output; // standard output and error together
};

// Runs the program on `args`, standard input empty, killed when it outlasts `limit`.
Ending RunProgram(const std::vector<std::string>& args, const fs::path& outputFile,
                  std::chrono::seconds limit) {
    // The pointers lead into the strings of `args`, which must stay unchanged until the exec. The
    // list is built before the fork, leaving the child little to do, and ends in the null that
    // execv requires.
    std::vector<char*> argv;
    for (const std::string& arg : args)
        argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    const pid_t pid = ::fork();
    if (pid == 0) {
        // Output and errors go through one open file and so keep their order. If the exec fails
        // the child leaves with 127, which the test accepts neither as success nor as a clear
        // error.
        const int out = ::open(outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int in = ::open("/dev/null", O_RDONLY);
        ::dup2(in, 0);
        ::dup2(out, 1);
        ::dup2(out, 2);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    Ending ending;
    int status = 0;
    const auto deadline = std::chrono::steady_clock::now() + limit;
    // WNOHANG returns 0 while the child still runs, which lets the loop look at the deadline about
    // every 5 ms.
    while (::waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &status, 0);
            // The note comes first and the file's text is appended to it later. A run killed here
            // also counts as signalled, so a hang fails the test.
            ending.output = "(killed after " + std::to_string(limit.count()) + " s)\n";
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ending.signalled = WIFSIGNALED(status);
    ending.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ostringstream text;
    text << std::ifstream(outputFile).rdbuf();
    ending.output += text.str();
    return ending;
}

// The search starts at 10, the length of "vorn-ide: ", so a second ": " is needed: "vorn-ide: 12:
// bad name" passes, "vorn-ide: bad name" does not. What stands between the two is not checked to
// be a number.
bool ClearError(const std::string& output) {
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);)
        if (line.starts_with("vorn-ide: ") && line.find(": ", 10) != std::string::npos) return true;
    return false;
}

class FaultMatrix : public ::testing::TestWithParam<FaultRun> {
protected:
    void SetUp() override {
        // mkdtemp writes the final name into this array, so it has to be writable. Every run gets
        // its own root and shares no state with the others.
        char pattern[] = "/tmp/vorn-faults-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        FRoot = pattern;
    }
    void TearDown() override { fs::remove_all(FRoot); }
    fs::path FRoot;
};

TEST_P(FaultMatrix, EndsInTheFallbackOrAClearError) {
    const FaultRun& run = GetParam();
    const Ending ending =
        RunProgram({VORN_IDE_PROGRAM, "--root", (FRoot / "ide").string(), "--viewer", "off",
                    "--desktop", (FRoot / "desktop.ini").string(), "--fault", run.fault,
                    std::string(FAULT_ACTIONS) + "/" + run.action + ".vide"},
                   FRoot / "output", std::chrono::seconds(120));
    SCOPED_TRACE(ending.output);
    EXPECT_FALSE(ending.signalled);
    EXPECT_TRUE(ending.status == 0 || (ending.status == 1 && ClearError(ending.output)))
        << "exit status " << ending.status;
    // A sanitizer may report and let the program go on to an accepted exit status, so its messages
    // are looked for in the output as well.
    EXPECT_EQ(ending.output.find("Sanitizer"), std::string::npos);
    EXPECT_EQ(ending.output.find("runtime error:"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(, FaultMatrix, ::testing::ValuesIn(Matrix()),
                         [](const ::testing::TestParamInfo<FaultRun>& info) {
                             std::string name = info.param.fault + "_" + info.param.action;
                             // Test names may not contain a hyphen. Two names that differ only in
                             // hyphen and underscore would become the same and be rejected as
                             // duplicates.
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

} // namespace
