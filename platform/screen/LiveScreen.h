// The live windows: one native window (through SDL2) for each shown form without a parent, at
// the form's client area's place and size and titled with its caption, and one borderless popup
// window for each open popup and the shown hint window. Their pictures are the window library's
// own; the native windows' mouse and key events are posted into the library's message loop as
// input (Input.h), so they reach the same controls and handlers as a script's.
//
// A window system move or resize of a window moves or resizes its form; its close box is the
// form's Close, unless OnCloseBox says otherwise, and does nothing while a modal form other than
// it is up.
#pragma once

#include "Forms.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace screen {

// A native window as the window system reports it.
struct TNativeWindow {
    std::string Title;
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
    bool Popup = false;
};

class TLiveScreen {
public:
    // Opens the display. std::runtime_error with the window system's reason when it cannot.
    TLiveScreen();
    ~TLiveScreen();
    TLiveScreen(const TLiveScreen&) = delete;
    TLiveScreen& operator=(const TLiveScreen&) = delete;

    // Brings the native windows in line with the forms and popups and presents what changed.
    void Update();
    // Posts the native events that are waiting, waiting up to `timeoutMs` for the first.
    void TakeEvents(int timeoutMs);
    // Lets `ms` of real time pass with the windows live: native events, the message loop (timers
    // and input) and the windows, in slices of a few milliseconds; sooner once `stop` says so.
    void RunFor(int64_t ms, const std::function<bool()>& stop = nullptr);

    // The native windows, bottom first.
    std::vector<TNativeWindow> Windows() const;
    // The size of the display's first screen in the library's logical pixels (its pixels over
    // the library's scale). std::runtime_error with the window system's reason when unknown.
    vcl::TPoint DisplaySize() const;

    // The close box of a form's window was clicked (in the message loop). Default: Close.
    std::function<void(vcl::TCustomForm&)> OnCloseBox;
    // The window system asks the program to end (the last window closed, an interrupt).
    std::function<void()> OnQuit;

private:
    struct TWindow;
    TWindow* Find(uint32_t windowId) const;
    // Posts one native event (an SDL_Event) as a message of the library's loop.
    void Post(const void* event);
    // Draws the whole window anew, or only what changed since it was last presented.
    void PresentAll(TWindow& window);
    void PresentChanged(TWindow& window);

    std::vector<std::unique_ptr<TWindow>> FWindows;
    uint16_t FModifiers = 0; // the modifier keys down, as of the last key event posted
    // The window that gained the keyboard focus with the last event posted, and when (SDL's
    // milliseconds); 0 after any other event.
    uint32_t FFocusWindow = 0;
    uint32_t FFocusTime = 0;
};

} // namespace screen
