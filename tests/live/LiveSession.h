// A live IDE for a test: its own X server (Xvfb on a free display), `vorn-ide --gui` on it
// reading its script from a pipe the test writes to, real mouse and key events through xdotool,
// and pictures of the X screen through xwd.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace live {

// A child process; ended (SIGTERM, then SIGKILL) if still running when it goes.
class Child {
public:
    // `input`: a pipe to the child's standard input is kept; `out`: its standard output and
    // error go to this file.
    Child(const std::vector<std::string>& argv, const std::vector<std::string>& env, bool input,
          const std::filesystem::path& out);
    ~Child();
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    void Write(const std::string& text);
    void CloseInput();
    // The exit status, or -1 when it has not ended within `seconds` (it is then killed).
    int Wait(double seconds);
    pid_t Pid() const { return FPid; }

private:
    pid_t FPid = -1;
    int FInput = -1;
};

// An RGB picture of the X screen read from xwd's output.
struct ScreenPicture {
    int Width = 0;
    int Height = 0;
    std::vector<uint32_t> Pixels; // 0x00RRGGBB
    uint32_t At(int x, int y) const { return Pixels[static_cast<size_t>(y * Width + x)]; }
};
// Reads an XWD file (ZPixmap, 24 or 32 bits a pixel, true colour); std::runtime_error otherwise.
ScreenPicture ReadXwd(const std::filesystem::path& file);

// A native window as xdotool reports it.
struct WindowGeometry {
    std::string Id;
    int X = 0;
    int Y = 0;
    int Width = 0;
    int Height = 0;
};

// The first of the programs a live session needs (Xvfb, xdotool, xwd) that is not on the PATH;
// empty when all are there.
std::string MissingProgram();

class LiveSession {
public:
    // Starts the X server with a screen of `screenSize` ("WIDTHxHEIGHT") and the IDE with
    // `options` added to its command line. std::runtime_error, saying why, when the X server
    // cannot start.
    explicit LiveSession(const std::vector<std::string>& options = {},
                         const std::string& screenSize = "1280x1024");
    ~LiveSession();

    const std::filesystem::path& Folder() const { return FFolder; }
    const std::string& Display() const { return FDisplay; }

    // Script lines for the IDE, carried out in order as it reads them.
    void Send(const std::string& lines);
    // Ends the script (the IDE quits) and returns the IDE's exit status; its output is in
    // Output().
    int Finish();
    std::string Output() const;
    // The value that `show PATH` prints, once the IDE has carried out everything sent before
    // (up to 60 s); std::runtime_error with the IDE's output when no answer comes.
    std::string Show(const std::string& path);

    // The value of `show PATH` once it is `expected`, the IDE taking its events between looks
    // (up to 20 s); the last value read when it never is.
    std::string Await(const std::string& path, const std::string& expected);

    // Moves the mouse to (x, y) on the screen and waits until a window other than `below` is
    // under it there (up to 30 s): a popup opening over `below`.
    void WaitForPopupAt(int x, int y, const std::string& below);

    // Runs xdotool with these words; its standard output. std::runtime_error when it fails.
    std::string Xdotool(const std::vector<std::string>& words) const;
    // The visible window titled exactly `title`, once it is there (up to 30 s); the IDE keeps
    // taking its events meanwhile.
    WindowGeometry WaitForWindow(const std::string& title);
    // Whether a window titled `title` is visible now.
    bool HasWindow(const std::string& title) const;
    // Waits until no window titled `title` is visible (up to 30 s): a window closed may still
    // be mapped for a moment, and a search for its successor could find it instead.
    void WaitForNoWindow(const std::string& title);
    WindowGeometry Geometry(const std::string& id) const;
    // What a window manager sends when the close box of the window is clicked: a
    // WM_DELETE_WINDOW request (the server has no window manager to draw the box).
    void CloseBox(const std::string& id) const;
    // Waits until the IDE's settings file holds `text` (up to 30 s).
    bool WaitForIni(const std::string& text) const;

    // xwd's picture of the whole screen.
    ScreenPicture TakeScreenPicture(const std::string& name) const;

private:
    std::filesystem::path FFolder;
    std::string FDisplay;
    std::unique_ptr<Child> FServer;
    std::unique_ptr<Child> FIde;
    size_t FRead = 0; // how much of the IDE's output Show has looked at
};

} // namespace live
