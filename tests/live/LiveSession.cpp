/*
 * Runs a GUI program on a private X display and lets a test drive it. Child starts a process with
 * its output sent to a file; a LiveSession keeps two of them, the X server first, because the
 * IDE's environment needs the display number the server reports. Script lines reach the IDE
 * through a pipe, and answers are found by rereading its output file, with FRead marking how far
 * Show has got. Window, mouse and picture requests run short-lived tools on the same display,
 * whose output files are read once they have ended.
 */
#include "LiveSession.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <poll.h>
#include <spawn.h>
#include <sstream>
#include <stdexcept>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include <X11/Xlib.h>

extern char** environ;

namespace live {

namespace {

using Clock = std::chrono::steady_clock;

// A file that cannot be opened gives an empty string rather than an exception, which lets
// WaitForIni poll for a file that does not exist yet.
std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// This process's environment with `overrides` ("NAME=VALUE") put in.
std::vector<std::string> Environment(const std::vector<std::string>& overrides) {
    // Each inherited entry is kept only if no override has the same whole name, so with DISPLAY=:5
    // given, an inherited DISPLAY=:0 is dropped.
    std::vector<std::string> env = overrides;
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        const std::string name = entry.substr(0, entry.find('='));
        bool overridden = false;
        for (const std::string& o : overrides)
            overridden = overridden || o.substr(0, o.find('=')) == name;
        if (!overridden) env.push_back(entry);
    }
    return env;
}

// The null-terminated array that posix_spawnp takes. The pointers lead into `words`, which must
// stay alive and unchanged while they are used.
std::vector<char*> Pointers(std::vector<std::string>& words) {
    std::vector<char*> pointers;
    for (std::string& w : words)
        pointers.push_back(w.data());
    pointers.push_back(nullptr);
    return pointers;
}

// xdotool takes a window name as a regular expression that may match anywhere in a title. Anchors
// and backslashes make it an exact match: "Find (1)" becomes "^Find \(1\)$".
std::string Escaped(const std::string& title) {
    std::string pattern = "^";
    for (char c : title) {
        if (std::strchr(".[]()*+?{}|^$\\", c)) pattern += '\\';
        pattern += c;
    }
    return pattern + "$";
}

// Reads four bytes, most significant first: 00 00 01 02 gives 258. The unsigned char casts keep
// bytes above 127 from being sign-extended into the higher bits.
uint32_t Card32(const std::string& data, size_t at) {
    if (at + 4 > data.size()) throw std::runtime_error("the XWD file is cut short");
    return static_cast<uint32_t>(static_cast<unsigned char>(data[at])) << 24 |
           static_cast<uint32_t>(static_cast<unsigned char>(data[at + 1])) << 16 |
           static_cast<uint32_t>(static_cast<unsigned char>(data[at + 2])) << 8 |
           static_cast<uint32_t>(static_cast<unsigned char>(data[at + 3]));
}

// The colour component under `mask` scaled to 8 bits.
uint32_t Component(uint32_t pixel, uint32_t mask) {
    // Without a set bit the search for the shift below would never end.
    if (mask == 0) return 0;
    int shift = 0;
    while (!((mask >> shift) & 1))
        ++shift;
    const uint32_t max = mask >> shift;
    // For mask 0xF800 the shift is 11 and max is 31, so a component of 16 gives 16 * 255 / 31 =
    // 131 and 31 gives 255.
    return ((pixel & mask) >> shift) * 255 / max;
}

} // namespace

Child::Child(const std::vector<std::string>& argv, const std::vector<std::string>& env, bool input,
             const std::filesystem::path& out) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    int pipeEnds[2] = {-1, -1};
    if (input) {
        // Close-on-exec keeps the original pipe ends out of started programs; the dup2 copy on
        // standard input stays open. A child that inherited the write end would never see the end
        // of its own input.
        if (::pipe2(pipeEnds, O_CLOEXEC) != 0) throw std::runtime_error("no pipe");
        posix_spawn_file_actions_adddup2(&actions, pipeEnds[0], STDIN_FILENO);
    } else {
        posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    }
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, out.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // Follows the open of standard output, as the actions run in the order added. Sharing one open
    // file gives both streams a common offset, so neither overwrites the other.
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    std::vector<std::string> args = argv;
    std::vector<std::string> envs = Environment(env);
    // The error number is returned, not left in errno. Both pointer arrays last until the end of
    // this statement, and the strings they lead into last longer.
    const int error = ::posix_spawnp(&FPid, args[0].c_str(), &actions, nullptr,
                                     Pointers(args).data(), Pointers(envs).data());
    posix_spawn_file_actions_destroy(&actions);
    // With the parent's read end closed, a write after the child has ended fails instead of
    // filling a pipe that nobody reads.
    if (input) ::close(pipeEnds[0]);
    if (error != 0) {
        if (input) ::close(pipeEnds[1]);
        FPid = -1;
        throw std::runtime_error("cannot start " + args[0] + ": " + std::strerror(error));
    }
    FInput = pipeEnds[1];
}

Child::~Child() {
    CloseInput();
    // Wait(0) reaps a child that has already ended, so signals go only to one still running.
    // SIGTERM gets five seconds before SIGKILL.
    if (FPid > 0 && Wait(0) < 0) {
        ::kill(FPid, SIGTERM);
        if (Wait(5) < 0) {
            ::kill(FPid, SIGKILL);
            Wait(5);
        }
    }
}

void Child::Write(const std::string& text) {
    if (FInput < 0) throw std::runtime_error("the child's input is closed");
    // A write may take only part of the text, so the loop goes on from what was done. A full pipe
    // blocks here until the child reads.
    for (size_t done = 0; done < text.size();) {
        const ssize_t n = ::write(FInput, text.data() + done, text.size() - done);
        if (n < 0) throw std::runtime_error(std::string("cannot write: ") + std::strerror(errno));
        done += static_cast<size_t>(n);
    }
}

// May be called again: -1 marks the input as closed, so the destructor does not close a descriptor
// number that has since been reused.
void Child::CloseInput() {
    if (FInput >= 0) ::close(FInput);
    FInput = -1;
}

int Child::Wait(double seconds) {
    // Also the answer once the child has been reaped, so its status can be had only once.
    if (FPid <= 0) return -1;
    const auto end = Clock::now() + std::chrono::duration<double>(seconds);
    while (true) {
        int status = 0;
        const pid_t done = ::waitpid(FPid, &status, WNOHANG);
        if (done == FPid) {
            // A reaped process id may be given to another process, so it is forgotten before
            // anything can signal it.
            FPid = -1;
            // An end by signal is reported as a shell does it: SIGKILL, 9, gives 137.
            return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        }
        // Checked after waitpid, so Wait(0) still looks once. A timeout leaves the child running;
        // the destructor is what signals it.
        if (Clock::now() >= end) return -1;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

// Takes the layout from the header's 32-bit fields, then turns each pixel into 0x00RRGGBB. A file
// that is absent or empty fails at the first Card32.
ScreenPicture ReadXwd(const std::filesystem::path& file) {
    const std::string data = ReadFile(file);
    const uint32_t headerSize = Card32(data, 0);
    const uint32_t format = Card32(data, 8);
    const uint32_t width = Card32(data, 16);
    const uint32_t height = Card32(data, 20);
    const uint32_t byteOrder = Card32(data, 28);
    const uint32_t bitsPerPixel = Card32(data, 44);
    const uint32_t bytesPerLine = Card32(data, 48);
    const uint32_t masks[3] = {Card32(data, 56), Card32(data, 60), Card32(data, 64)};
    const uint32_t colours = Card32(data, 76);
    if (format != 2 || (bitsPerPixel != 32 && bitsPerPixel != 24))
        throw std::runtime_error("an XWD picture that is not 24 or 32-bit ZPixmap");
    // The pixel rows follow the header and a colour table of 12 bytes an entry: a 100-byte header
    // and 256 colours put them at 3172.
    const size_t pixels = headerSize + colours * 12;
    if (pixels + static_cast<size_t>(bytesPerLine) * height > data.size())
        throw std::runtime_error("the XWD file is cut short");
    ScreenPicture picture;
    picture.Width = static_cast<int>(width);
    picture.Height = static_cast<int>(height);
    const uint32_t bytes = bitsPerPixel / 8;
    for (uint32_t y = 0; y < height; ++y)
        for (uint32_t x = 0; x < width; ++x) {
            // Rows are bytesPerLine apart, which may be more than width * bytes when they are
            // padded.
            const size_t at = pixels + y * bytesPerLine + x * bytes;
            uint32_t value = 0;
            for (uint32_t b = 0; b < bytes; ++b) {
                const auto byte = static_cast<uint32_t>(static_cast<unsigned char>(data[at + b]));
                // Byte order 0 puts the least significant byte first: 33 22 11 00 (hex) gives
                // 0x00112233. Otherwise the first byte gets the largest shift, 24 for four bytes
                // and 16 for three.
                value |= byteOrder == 0 ? byte << (8 * b) : byte << (8 * (bytes - 1 - b));
            }
            picture.Pixels.push_back(Component(value, masks[0]) << 16 |
                                     Component(value, masks[1]) << 8 | Component(value, masks[2]));
        }
    return picture;
}

std::string MissingProgram() {
    const char* path = std::getenv("PATH");
    for (const char* program : {"Xvfb", "xdotool", "xwd"}) {
        bool found = false;
        std::istringstream folders(path ? path : "");
        // An unset PATH has no folders to search, so the first program in the list is then
        // reported missing.
        for (std::string folder; !found && std::getline(folders, folder, ':');)
            found = !folder.empty() && ::access((folder + "/" + program).c_str(), X_OK) == 0;
        if (!found) return program;
    }
    return "";
}

// The order is fixed: the folder holds the log files, the server must name its display, and only
// then can the IDE start. If a later step throws, the FServer member still ends the server,
// although ~LiveSession does not run.
LiveSession::LiveSession(const std::vector<std::string>& options, const std::string& screenSize) {
    // An IDE that ended early is an error to report, not a signal that ends the test.
    std::signal(SIGPIPE, SIG_IGN);
    // mkdtemp writes the chosen name over the X's, so this has to be a writable array.
    char pattern[] = "/tmp/vorn-live-XXXXXX";
    if (!::mkdtemp(pattern)) throw std::runtime_error("no temporary folder");
    FFolder = pattern;

    // The server writes the number of the free display it took to the pipe.
    int ends[2];
    // The server must inherit the write end under the same number, so close-on-exec is set on the
    // read end alone.
    if (::pipe(ends) != 0) throw std::runtime_error("no pipe");
    ::fcntl(ends[0], F_SETFD, FD_CLOEXEC);
    const std::string fd = std::to_string(ends[1]);
    try {
        // -noreset keeps the server from resetting when its last client leaves.
        FServer = std::make_unique<Child>(
            std::vector<std::string>{"Xvfb", "-displayfd", fd, "-screen", "0", screenSize + "x24",
                                     "-nolisten", "tcp", "-noreset"},
            std::vector<std::string>{}, false, FFolder / "xvfb.log");
    } catch (const std::exception& error) {
        ::close(ends[0]);
        ::close(ends[1]);
        throw std::runtime_error(std::string("Xvfb could not start (is the xvfb package "
                                             "installed?): ") +
                                 error.what());
    }
    ::close(ends[1]);
    // The write end is closed here by now, so if the server dies, read returns 0 and the loop ends
    // early instead of using up its 30 seconds.
    std::string number;
    pollfd wait{ends[0], POLLIN, 0};
    const auto end = Clock::now() + std::chrono::seconds(30);
    // The number may arrive in pieces, such as "1" and then "2\n"; the newline tells that it is
    // complete.
    while (Clock::now() < end && number.find('\n') == std::string::npos) {
        if (::poll(&wait, 1, 100) <= 0) continue;
        char buffer[16];
        const ssize_t n = ::read(ends[0], buffer, sizeof buffer);
        if (n <= 0) break;
        number.append(buffer, static_cast<size_t>(n));
    }
    ::close(ends[0]);
    if (number.find('\n') == std::string::npos)
        throw std::runtime_error("Xvfb could not start a display: " +
                                 ReadFile(FFolder / "xvfb.log"));
    FDisplay = ":" + number.substr(0, number.find('\n'));

    std::vector<std::string> argv = {VORN_IDE_PROGRAM, "--gui",        "--viewer", "off",
                                     "--root",         FFolder / "ide"};
    argv.insert(argv.end(), options.begin(), options.end());
    argv.push_back("-");
    // The SDL_VIDEODRIVER override holds SDL to X11, whatever the test's own environment selects.
    // The `true` keeps the pipe that Send writes to.
    FIde = std::make_unique<Child>(
        argv, std::vector<std::string>{"DISPLAY=" + FDisplay, "SDL_VIDEODRIVER=x11"}, true,
        FFolder / "ide.out");
}

LiveSession::~LiveSession() {
    // The IDE goes before the server it is connected to, and both before the folder that holds
    // their output files. The error_code form keeps a failed removal from throwing out of the
    // destructor.
    FIde.reset();
    FServer.reset();
    std::error_code error;
    std::filesystem::remove_all(FFolder, error);
}

// Nothing is appended, so each script line must bring its own newline. Throws after Finish, which
// closes the input.
void LiveSession::Send(const std::string& lines) { FIde->Write(lines); }

// Gives -1 if the IDE is still running after 60 seconds.
int LiveSession::Finish() {
    FIde->CloseInput();
    return FIde->Wait(60);
}

std::string LiveSession::Output() const { return ReadFile(FFolder / "ide.out"); }

// Looks for a line "PATH: value" past FRead, so an earlier answer for the same path is not taken
// again. If the output gains "A.B: 7\n", Show("A.B") returns "7".
std::string LiveSession::Show(const std::string& path) {
    Send("show " + path + "\n");
    const std::string prefix = path + ": ";
    const auto end = Clock::now() + std::chrono::seconds(60);
    while (Clock::now() < end) {
        const std::string out = Output();
        for (size_t at = out.find(prefix, FRead); at != std::string::npos;
             at = out.find(prefix, at + 1)) {
            const size_t lineEnd = out.find('\n', at);
            // The match must start a line, or it could be the tail of a longer path, and the line
            // must be complete; a half-written one is looked at again in the next round.
            if ((at > 0 && out[at - 1] != '\n') || lineEnd == std::string::npos) continue;
            // Everything up to this answer counts as read, including output of other commands
            // before it.
            FRead = lineEnd + 1;
            return out.substr(at + prefix.size(), lineEnd - at - prefix.size());
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    throw std::runtime_error("no answer to show " + path + "; the IDE said: " + Output());
}

// Each look is a full Show, so a missing answer throws from there; the 20 seconds are checked only
// between looks.
std::string LiveSession::Await(const std::string& path, const std::string& expected) {
    const auto end = Clock::now() + std::chrono::seconds(20);
    std::string value = Show(path);
    while (value != expected && Clock::now() < end) {
        Send("wait 50\n");
        value = Show(path);
    }
    return value;
}

void LiveSession::WaitForPopupAt(int x, int y, const std::string& below) {
    const auto end = Clock::now() + std::chrono::seconds(30);
    while (Clock::now() < end) {
        FIde->Write("wait 20\n"); // the IDE opens it as it takes its events
        // The mouse is moved anew each round. With --shell the reply is NAME=value lines, and the
        // text after "WINDOW=" is compared with `below`, which must therefore be written as
        // xdotool writes ids.
        std::istringstream lines(Xdotool(
            {"mousemove", std::to_string(x), std::to_string(y), "getmouselocation", "--shell"}));
        for (std::string line; std::getline(lines, line);)
            if (line.rfind("WINDOW=", 0) == 0 && line.substr(7) != below) return;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    throw std::runtime_error("no popup opened at " + std::to_string(x) + "," + std::to_string(y));
}

std::string LiveSession::Xdotool(const std::vector<std::string>& words) const {
    std::vector<std::string> argv = {"xdotool"};
    argv.insert(argv.end(), words.begin(), words.end());
    const std::filesystem::path out = FFolder / "xdotool.out";
    // The temporary Child is destroyed at the end of this statement, so a tool that overran its 30
    // seconds is signalled before its output is read. Every call reuses the same output file.
    const int status = Child(argv, {"DISPLAY=" + FDisplay}, false, out).Wait(30);
    const std::string text = ReadFile(out);
    if (status != 0) {
        std::string command;
        for (const std::string& w : argv)
            command += w + " ";
        throw std::runtime_error(command + "failed (" + std::to_string(status) + "): " + text);
    }
    return text;
}

bool LiveSession::HasWindow(const std::string& title) const {
    try {
        return !Xdotool({"search", "--onlyvisible", "--name", Escaped(title)}).empty();
    } catch (const std::runtime_error&) {
        return false; // xdotool search fails when nothing matches
    }
}

WindowGeometry LiveSession::WaitForWindow(const std::string& title) {
    const auto end = Clock::now() + std::chrono::seconds(30);
    while (Clock::now() < end) {
        FIde->Write("wait 20\n"); // the IDE opens it as it takes its events
        try {
            const std::string ids = Xdotool({"search", "--onlyvisible", "--name", Escaped(title)});
            // Several matches come one to a line, and the first is taken. Geometry is inside the
            // try as well, so a window that vanishes after the search leads to another round.
            if (!ids.empty()) return Geometry(ids.substr(0, ids.find('\n')));
        } catch (const std::runtime_error&) {
            // none yet
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    throw std::runtime_error("no window \"" + title + "\" appeared; the IDE said: " + Output());
}

void LiveSession::WaitForNoWindow(const std::string& title) {
    const auto end = Clock::now() + std::chrono::seconds(30);
    // Looks before checking the time, so a window already gone returns at once and sends the IDE
    // nothing.
    while (HasWindow(title)) {
        if (Clock::now() >= end)
            throw std::runtime_error("the window \"" + title +
                                     "\" stayed; the IDE said: " + Output());
        FIde->Write("wait 20\n");
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
}

WindowGeometry LiveSession::Geometry(const std::string& id) const {
    WindowGeometry geometry;
    geometry.Id = id;
    std::istringstream lines(Xdotool({"getwindowgeometry", "--shell", id}));
    for (std::string line; std::getline(lines, line);) {
        // "WIDTH=640" gives the name WIDTH and the value 640. Other names are ignored, and a field
        // that is not reported stays 0.
        const std::string name = line.substr(0, line.find('='));
        const int value = std::atoi(line.substr(line.find('=') + 1).c_str());
        if (name == "X") geometry.X = value;
        if (name == "Y") geometry.Y = value;
        if (name == "WIDTH") geometry.Width = value;
        if (name == "HEIGHT") geometry.Height = value;
    }
    return geometry;
}

void LiveSession::CloseBox(const std::string& id) const {
    ::Display* display = XOpenDisplay(FDisplay.c_str());
    if (!display) throw std::runtime_error("cannot open the display " + FDisplay);
    XEvent event{};
    event.xclient.type = ClientMessage;
    // The id is read as a decimal number.
    event.xclient.window = std::stoul(id);
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    // Format 32 makes Xlib take the data as longs, which is why the atom and the time go into
    // data.l.
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    // Xlib's own handler ends the process on an error (a window already gone): it is counted.
    static int errors = 0;
    errors = 0;
    XErrorHandler previous = XSetErrorHandler([](::Display*, XErrorEvent*) { return ++errors; });
    // With an empty event mask the server delivers the event to the client that created the
    // window.
    const Status sent = XSendEvent(display, event.xclient.window, False, NoEventMask, &event);
    // XSendEvent only queues the request. XSync waits until the server has handled it, so an error
    // for a bad window is counted before the previous handler returns.
    XSync(display, False);
    XSetErrorHandler(previous);
    XCloseDisplay(display);
    if (!sent || errors)
        throw std::runtime_error("the close request for window " + id + " was not delivered");
}

bool LiveSession::WaitForIni(const std::string& text) const {
    const auto end = Clock::now() + std::chrono::seconds(30);
    while (Clock::now() < end) {
        // The file is read afresh each time, and one not yet written simply does not match.
        // Nothing is sent to the IDE here, so whatever makes it save must be sent beforehand.
        if (ReadFile(FFolder / "ide" / "bin" / "vorn.ini").find(text) != std::string::npos)
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
}

// `name` becomes the file name in the session's folder, so a second picture of the same name
// replaces the first file.
ScreenPicture LiveSession::TakeScreenPicture(const std::string& name) const {
    const std::filesystem::path file = FFolder / (name + ".xwd");
    const int status = Child({"xwd", "-root", "-silent", "-display", FDisplay, "-out", file}, {},
                             false, FFolder / "xwd.out")
                           .Wait(30);
    if (status != 0) throw std::runtime_error("xwd failed: " + ReadFile(FFolder / "xwd.out"));
    return ReadXwd(file);
}

} // namespace live
