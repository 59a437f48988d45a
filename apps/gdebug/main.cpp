// GDebug [--socket PATH] [--out FILE]: the debug viewer. Writes each message it receives as
// one line "<type name>\t<text>" to FILE (default: $GDEBUG_OUT, else standard output).
#include "Settings.h"
#include "SocketFolder.h"
#include "ViewerServer.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace {

// An empty optional means the option was not given, so main fills in a default only then; an empty
// argument still counts as given.
struct TOptions {
    std::optional<std::string> SocketPath;
    std::optional<std::string> OutPath;
};

int Usage() {
    std::fputs("usage: GDebug [--socket PATH] [--out FILE]\n", stderr);
    return 2;
}

int Fail(const std::string& message) {
    std::fprintf(stderr, "GDebug: %s\n", message.c_str());
    return 1;
}

} // namespace

int main(int argc, char** argv) {
    TOptions options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view option = argv[i];
        // Both options take a value, so a last word with nothing after it is a usage error
        // whatever it says; this also keeps argv[++i] inside the arguments. "GDebug --out" stops
        // here with i = 1 and argc = 2.
        if (i + 1 >= argc) return Usage();
        if (option == "--socket")
            options.SocketPath = argv[++i];
        else if (option == "--out")
            options.OutPath = argv[++i];
        else
            return Usage();
    }
    if (!options.SocketPath) options.SocketPath = dbugintf::ViewerSocketPath();
    if (!options.SocketPath) return Fail("no private folder for the socket");
    if (!options.OutPath) options.OutPath = dbugintf::Setting("GDEBUG_OUT");

    // Declared before the server, so it is destroyed after it and the stream outlives its user.
    // While it holds null nothing is closed, which leaves standard output alone.
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(nullptr, &std::fclose);
    if (options.OutPath) {
        file.reset(std::fopen(options.OutPath->c_str(), "a"));
        if (!file) return Fail("cannot open " + *options.OutPath + ": " + std::strerror(errno));
    }
    gdebug::TViewerServer server(*options.SocketPath, file ? file.get() : stdout);
    std::string error;
    if (!server.Listen(error)) return Fail(error);
    server.Run();
    return 0;
}
