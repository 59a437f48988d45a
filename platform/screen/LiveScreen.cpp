#include "screen/LiveScreen.h"

#include "screen/NativeInput.h"
#include "screen/WindowPicture.h"

#include "Hints.h"
#include "Input.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <stdexcept>

namespace screen {

namespace {

bool FormAlive(const vcl::TCustomForm* form) {
    for (int i = 0; i < vcl::Screen->FormCount(); ++i)
        if (vcl::Screen->Forms(i) == form) return true;
    return false;
}

bool PopupOpen(const vcl::TPopup* popup) {
    const auto& popups = vcl::Input().Popups();
    return std::find(popups.begin(), popups.end(), popup) != popups.end();
}

bool Resizable(const vcl::TCustomForm& form) {
    return form.BorderStyle() == vcl::bsSizeable || form.BorderStyle() == vcl::bsSizeToolWin;
}

// The window system moved the window of `form` to `origin` (its area's corner).
void MoveForm(vcl::TCustomForm& form, vcl::TPoint origin) {
    const vcl::TRect now = WindowArea(form);
    if (origin.X == now.Left && origin.Y == now.Top) return;
    form.SetBounds(form.Left() + origin.X - now.Left, form.Top() + origin.Y - now.Top, form.Width(),
                   form.Height());
}

void SizeForm(vcl::TCustomForm& form, int width, int height) {
    const vcl::TRect now = WindowArea(form);
    if (width == now.Width() && height == now.Height()) return;
    form.SetBounds(form.Left(), form.Top(), form.Width() + width - now.Width(),
                   form.Height() + height - now.Height());
}

} // namespace

// One native window and what it shows: a form, a popup or the hint window.
struct TLiveScreen::TWindow {
    SDL_Window* Native = nullptr;
    uint32_t Id = 0;
    vcl::TCustomForm* Form = nullptr;
    vcl::TPopup* Popup = nullptr;
    vcl::THintWindow* Hint = nullptr;
    // A popup's: the window of the form it was opened from, which the keys typed on the
    // popup's window (the window system gives it the focus) are for.
    vcl::TCustomForm* Owner = nullptr;
    vcl::TRect Bounds; // logical screen pixels, as last given to the window system
    std::string Title;

    TWindow() = default;
    TWindow(const TWindow&) = delete;
    TWindow& operator=(const TWindow&) = delete;
    ~TWindow() { SDL_DestroyWindow(Native); }

    const void* Shows() const {
        return Form    ? static_cast<const void*>(Form)
               : Popup ? static_cast<const void*>(Popup)
                       : static_cast<const void*>(Hint);
    }
    // Whether what it shows is still there to be shown.
    bool Alive() const {
        if (Form) return FormAlive(Form);
        if (Popup) return PopupOpen(Popup);
        return Hint && vcl::Input().HintWindow() == Hint;
    }
    // The form that hears the window's input: its own, or a popup's owner.
    vcl::TCustomForm* InputForm() const {
        vcl::TCustomForm* form = Form ? Form : Owner;
        return form && FormAlive(form) ? form : nullptr;
    }
    // The window's top-left corner on the screen (logical pixels).
    vcl::TPoint Origin() const { return {Bounds.Left, Bounds.Top}; }
};

TLiveScreen::TLiveScreen() {
    // The window system's own surfaces take the pictures: no GL renderer (and its threads)
    // between the library's pixels and the screen.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // The program decides what closing a window means.
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
    // A click that brings a window the focus is a click all the same, as on the host.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw std::runtime_error(std::string("cannot open the display: ") + SDL_GetError());
    // Without a window system SDL falls back to drawing nowhere; only asked for, it is one.
    const std::string driver = SDL_GetCurrentVideoDriver();
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    if ((driver == "offscreen" || driver == "dummy") && !(asked && driver == asked)) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error(
            "cannot open the display: no window system (DISPLAY and WAYLAND_DISPLAY are unset)");
    }
    SDL_StartTextInput();
}

// The video subsystem stays up until the process ends: quitting it unloads the X libraries SDL
// opened, and what they keep would then show in a leak check as blocks of no known module.
TLiveScreen::~TLiveScreen() { FWindows.clear(); }

TLiveScreen::TWindow* TLiveScreen::Find(uint32_t windowId) const {
    for (const auto& window : FWindows)
        if (window->Id == windowId && window->Alive()) return window.get();
    return nullptr;
}

void TLiveScreen::Update() {
    // What is to be shown, bottom first: the forms, the popups, the hint.
    struct TWanted {
        vcl::TCustomForm* Form = nullptr;
        vcl::TPopup* Popup = nullptr;
        vcl::THintWindow* Hint = nullptr;
    };
    std::vector<TWanted> wanted;
    for (int i = 0; i < vcl::Screen->FormCount(); ++i) {
        vcl::TCustomForm* form = vcl::Screen->Forms(i);
        if (!form->Parent() && form->Visible() && !form->Destroying()) wanted.push_back({form});
    }
    // A popup with no place on the screen (a menu bar's selection) needs no window.
    for (vcl::TPopup* popup : vcl::Input().Popups())
        if (!popup->PopupBounds().IsEmpty()) wanted.push_back({nullptr, popup});
    if (vcl::THintWindow* hint = vcl::Input().HintWindow(); hint && hint->Visible())
        wanted.push_back({nullptr, nullptr, hint});

    // A popup's window that goes with the focus gives it back to its owner's, so that the keys
    // still reach the form after its menu or list closes.
    vcl::TCustomForm* refocus = nullptr;
    std::erase_if(FWindows, [&](const std::unique_ptr<TWindow>& window) {
        const bool gone =
            !window->Alive() || std::none_of(wanted.begin(), wanted.end(), [&](auto& w) {
                return w.Form == window->Form && w.Popup == window->Popup && w.Hint == window->Hint;
            });
        if (gone && window->Owner && SDL_GetKeyboardFocus() == window->Native)
            refocus = window->Owner;
        return gone;
    });
    for (const auto& window : FWindows)
        if (refocus && window->Form == refocus) SDL_SetWindowInputFocus(window->Native);

    const int scale = DeviceScale();
    for (const TWanted& w : wanted) {
        auto it = std::find_if(FWindows.begin(), FWindows.end(), [&](auto& window) {
            return window->Form == w.Form && window->Popup == w.Popup && window->Hint == w.Hint;
        });
        const vcl::TRect bounds = w.Form    ? WindowArea(*w.Form)
                                  : w.Popup ? w.Popup->PopupBounds()
                                            : w.Hint->BoundsRect();
        const std::string title = w.Form ? w.Form->Caption() : "";
        const vcl::TRect device = vcl::ScaleRect(bounds, scale);
        if (it == FWindows.end()) {
            auto window = std::make_unique<TWindow>();
            window->Form = w.Form;
            window->Popup = w.Popup;
            window->Hint = w.Hint;
            if (w.Popup) window->Owner = vcl::GetParentForm(w.Popup->PopupForm());
            Uint32 flags = SDL_WINDOW_HIDDEN;
            if (w.Form)
                flags |= Resizable(*w.Form) ? SDL_WINDOW_RESIZABLE : 0;
            else
                flags |= SDL_WINDOW_BORDERLESS | SDL_WINDOW_SKIP_TASKBAR |
                         SDL_WINDOW_ALWAYS_ON_TOP |
                         (w.Hint ? SDL_WINDOW_TOOLTIP : SDL_WINDOW_POPUP_MENU);
            window->Native =
                SDL_CreateWindow(title.c_str(), device.Left, device.Top,
                                 std::max(device.Width(), 1), std::max(device.Height(), 1), flags);
            if (!window->Native)
                throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
            window->Id = SDL_GetWindowID(window->Native);
            window->Bounds = bounds;
            window->Title = title;
            SDL_ShowWindow(window->Native);
            FWindows.push_back(std::move(window));
            it = std::prev(FWindows.end());
            PresentAll(**it);
            continue;
        }
        TWindow& window = **it;
        if (title != window.Title) {
            SDL_SetWindowTitle(window.Native, title.c_str());
            window.Title = title;
        }
        if (bounds != window.Bounds) {
            if (bounds.Left != window.Bounds.Left || bounds.Top != window.Bounds.Top)
                SDL_SetWindowPosition(window.Native, device.Left, device.Top);
            if (bounds.Width() != window.Bounds.Width() ||
                bounds.Height() != window.Bounds.Height())
                SDL_SetWindowSize(window.Native, std::max(device.Width(), 1),
                                  std::max(device.Height(), 1));
            window.Bounds = bounds;
            PresentAll(window);
        } else {
            PresentChanged(window);
        }
    }
}

void TLiveScreen::TakeEvents(int timeoutMs) {
    SDL_Event event;
    if (!SDL_WaitEventTimeout(&event, std::max(timeoutMs, 1))) return;
    do
        Post(&event);
    while (SDL_PollEvent(&event));
}

void TLiveScreen::RunFor(int64_t ms, const std::function<bool()>& stop) {
    using TClock = std::chrono::steady_clock;
    const TClock::time_point end = TClock::now() + std::chrono::milliseconds(ms);
    while (true) {
        Update();
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(end - TClock::now()).count();
        if (left <= 0 || (stop && stop())) break;
        TakeEvents(static_cast<int>(std::min<int64_t>(left, 10)));
        vcl::Application->ProcessMessages();
    }
    vcl::Application->ProcessMessages();
    Update();
}

void TLiveScreen::PresentAll(TWindow& window) {
    SDL_Surface* surface = SDL_GetWindowSurface(window.Native);
    if (!surface) return;
    if (window.Form)
        CopyForm(*window.Form, *surface, true);
    else if (window.Popup)
        DrawPopup(*window.Popup, *surface);
    else
        DrawHint(*window.Hint, *surface);
    SDL_UpdateWindowSurface(window.Native);
}

void TLiveScreen::PresentChanged(TWindow& window) {
    // Popups and hints are small: drawn whole each time.
    if (!window.Form) return PresentAll(window);
    SDL_Surface* surface = SDL_GetWindowSurface(window.Native);
    if (!surface) return;
    const std::vector<SDL_Rect> parts = CopyForm(*window.Form, *surface, false);
    if (!parts.empty())
        SDL_UpdateWindowSurfaceRects(window.Native, parts.data(), static_cast<int>(parts.size()));
}

std::vector<TNativeWindow> TLiveScreen::Windows() const {
    std::vector<TNativeWindow> windows;
    for (const auto& window : FWindows) {
        TNativeWindow w;
        w.Title = SDL_GetWindowTitle(window->Native);
        SDL_GetWindowPosition(window->Native, &w.Left, &w.Top);
        SDL_GetWindowSize(window->Native, &w.Width, &w.Height);
        w.Popup = window->Form == nullptr;
        windows.push_back(std::move(w));
    }
    return windows;
}

vcl::TPoint TLiveScreen::DisplaySize() const {
    SDL_Rect bounds;
    if (SDL_GetDisplayBounds(0, &bounds) != 0)
        throw std::runtime_error(std::string("cannot read the display's size: ") + SDL_GetError());
    const int scale = DeviceScale();
    return {bounds.w / scale, bounds.h / scale};
}

void TLiveScreen::Post(const void* native) {
    const SDL_Event& event = *static_cast<const SDL_Event*>(native);
    if (event.type == SDL_QUIT) {
        if (OnQuit) vcl::Application->PostMessage(OnQuit);
        return;
    }
    const uint32_t id = NativeWindowId(event);
    // Keys SDL reports down on a window right as it gains the focus were held across the change
    // (its state catching up), not pressed there: they would make Alt, held for Alt and a letter
    // that opened a menu, an Alt pressed alone.
    constexpr uint32_t CatchUpMs = 5;
    if (event.type == SDL_KEYDOWN && id != 0 && id == FFocusWindow &&
        event.key.timestamp - FFocusTime <= CatchUpMs)
        return;
    const bool focused =
        event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED;
    FFocusWindow = focused ? id : 0;
    FFocusTime = focused ? event.window.timestamp : 0;
    if (id == 0) return;
    if (event.type == SDL_WINDOWEVENT) {
        const SDL_WindowEvent& e = event.window;
        vcl::Application->PostMessage([this, id, e] {
            TWindow* window = Find(id);
            // A popup's window has no frame of its own to close, move or size.
            vcl::TCustomForm* form = window && window->Form ? window->InputForm() : nullptr;
            if (!window) return;
            const int scale = DeviceScale();
            switch (e.event) {
            case SDL_WINDOWEVENT_CLOSE:
                // A window under a modal form is disabled: its close box does nothing.
                if (vcl::BlockedByModal(form)) return;
                if (OnCloseBox)
                    OnCloseBox(*form);
                else
                    form->Close();
                break;
            case SDL_WINDOWEVENT_LEAVE:
                vcl::Input().MouseExit(form);
                break;
            case SDL_WINDOWEVENT_MOVED:
                if (!form) return;
                MoveForm(*form, {e.data1 / scale, e.data2 / scale});
                window->Bounds = WindowArea(*form);
                break;
            case SDL_WINDOWEVENT_SIZE_CHANGED:
                if (!form) return;
                SizeForm(*form, e.data1 / scale, e.data2 / scale);
                window->Bounds = WindowArea(*form);
                PresentAll(*window);
                break;
            case SDL_WINDOWEVENT_EXPOSED:
                PresentAll(*window);
                break;
            default:
                break;
            }
        });
        return;
    }
    std::optional<TInputReport> report = ReadInput(event, FModifiers);
    if (!report) return;
    vcl::Application->PostMessage([this, id, report = *report] {
        if (TWindow* window = Find(id)) {
            const int scale = DeviceScale();
            const vcl::TPoint origin = window->Origin();
            Deliver(report, window->InputForm(),
                    {origin.X + report.X / scale, origin.Y + report.Y / scale});
        }
    });
}

} // namespace screen
