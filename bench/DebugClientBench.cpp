// The cost of one log line handed to the debug viewer client: with no viewer reachable (after
// the first failed start the client stays quiet) and with a running viewer.
#include "DbugIntf.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

const std::string kLine = "[  QX  ]>>>>  ..........Add Button: TSpeedButton";

// Points the client at a socket in a private folder of its own for one benchmark.
class ViewerSettings {
public:
    explicit ViewerSettings(const char* program) {
        char pattern[] = "/tmp/gdebug-bench-XXXXXX";
        if (::mkdtemp(pattern) != nullptr) folder_ = pattern;
        socket_ = folder_ + "/gdebug.sock";
        ::setenv("GDEBUG_SOCKET", socket_.c_str(), 1);
        ::setenv("GDEBUG_OUT", "/dev/null", 1);
        if (program != nullptr)
            ::setenv("GDEBUG_PATH", program, 1);
        else
            ::unsetenv("GDEBUG_PATH");
    }
    ~ViewerSettings() {
        dbugintf::StopViewer(socket_);
        ::unsetenv("GDEBUG_SOCKET");
        ::unsetenv("GDEBUG_OUT");
        ::unsetenv("GDEBUG_PATH");
        std::filesystem::remove_all(folder_);
    }

private:
    std::string folder_;
    std::string socket_;
};

void SendDebugEx_NoViewer(benchmark::State& state) {
    ViewerSettings settings("/nonexistent/GDebug");
    for (auto _ : state)
        dbugintf::SendDebugEx(kLine, dbugintf::mtInformation);
}
BENCHMARK(SendDebugEx_NoViewer);

void SendDebugEx_WithViewer(benchmark::State& state) {
    ViewerSettings settings(nullptr);
    dbugintf::SendDebugEx(kLine, dbugintf::mtInformation); // starts the viewer
    for (auto _ : state)
        dbugintf::SendDebugEx(kLine, dbugintf::mtInformation);
}
BENCHMARK(SendDebugEx_WithViewer);

} // namespace
