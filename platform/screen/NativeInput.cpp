/*
 * Turns SDL's mouse, key and text events into input reports, and reports into calls on the window
 * library's input layer. ReadInput builds a report through the lookup functions above it and gives
 * nothing for an event that has no counterpart in the library. It must see the events in the order
 * they arrived, because key events update the modifier state that later mouse and text events use.
 * Deliver works from a finished report alone, so it can run after the SDL event is gone.
 */
#include "screen/NativeInput.h"

namespace screen {

namespace {

// SDL's combined masks cover the left and the right key, so either Shift sets ssShift, and the
// right Alt sets ssAlt just as the left one does.
vcl::TShiftState Modifiers(Uint16 mod) {
    vcl::TShiftState shift;
    if (mod & KMOD_SHIFT) shift.Include(vcl::ssShift);
    if (mod & KMOD_CTRL) shift.Include(vcl::ssCtrl);
    if (mod & KMOD_ALT) shift.Include(vcl::ssAlt);
    return shift;
}

// The extra side buttons give nothing, so ReadInput drops both their press and their release and
// no Up arrives without its Down.
std::optional<vcl::TMouseButton> Button(Uint8 button) {
    switch (button) {
    case SDL_BUTTON_LEFT:
        return vcl::mbLeft;
    case SDL_BUTTON_RIGHT:
        return vcl::mbRight;
    case SDL_BUTTON_MIDDLE:
        return vcl::mbMiddle;
    default:
        return std::nullopt;
    }
}

std::optional<vcl::TKey> KeyCode(SDL_Keycode key) {
    // SDL codes a letter key by its lower-case character whether or not Shift is down: SDLK_c is 2
    // past SDLK_a and gives 'A' + 2, which is 'C'.
    if (key >= SDLK_a && key <= SDLK_z) return static_cast<vcl::TKey>('A' + (key - SDLK_a));
    if (key >= SDLK_0 && key <= SDLK_9) return static_cast<vcl::TKey>('0' + (key - SDLK_0));
    switch (key) {
    case SDLK_BACKSPACE:
        return vcl::VK_BACK;
    case SDLK_TAB:
        return vcl::VK_TAB;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return vcl::VK_RETURN;
    case SDLK_ESCAPE:
        return vcl::VK_ESCAPE;
    case SDLK_SPACE:
        return vcl::VK_SPACE;
    case SDLK_PAGEUP:
        return vcl::VK_PRIOR;
    case SDLK_PAGEDOWN:
        return vcl::VK_NEXT;
    case SDLK_END:
        return vcl::VK_END;
    case SDLK_HOME:
        return vcl::VK_HOME;
    case SDLK_LEFT:
        return vcl::VK_LEFT;
    case SDLK_UP:
        return vcl::VK_UP;
    case SDLK_RIGHT:
        return vcl::VK_RIGHT;
    case SDLK_DOWN:
        return vcl::VK_DOWN;
    case SDLK_DELETE:
        return vcl::VK_DELETE;
    case SDLK_F10:
        return vcl::VK_F10;
    case SDLK_LALT: // the right Alt is AltGr, which types
        return vcl::VK_MENU;
    default:
        return std::nullopt;
    }
}

} // namespace

// The event's type decides which member of the SDL_Event union may be read, so a new event type
// needs its own case here. SDL numbers windows from 1, which leaves 0 free to mean none.
uint32_t NativeWindowId(const SDL_Event& event) {
    switch (event.type) {
    case SDL_WINDOWEVENT:
        return event.window.windowID;
    case SDL_MOUSEMOTION:
        return event.motion.windowID;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        return event.button.windowID;
    case SDL_MOUSEWHEEL:
        return event.wheel.windowID;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        return event.key.windowID;
    case SDL_TEXTINPUT:
        return event.text.windowID;
    default:
        return 0;
    }
}

std::optional<TInputReport> ReadInput(const SDL_Event& event, Uint16& modifiers) {
    // Done before the key is looked up, so a key without a code, such as Shift itself, still
    // changes the state kept for the mouse and text events that follow.
    if (event.type == SDL_KEYDOWN || event.type == SDL_KEYUP) modifiers = event.key.keysym.mod;
    TInputReport report;
    switch (event.type) {
    case SDL_MOUSEMOTION:
        report.Kind = TInputReport::TKind::Move;
        report.X = event.motion.x;
        report.Y = event.motion.y;
        report.Shift = Modifiers(modifiers);
        return report;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        const auto button = Button(event.button.button);
        if (!button) return std::nullopt;
        report.Kind =
            event.type == SDL_MOUSEBUTTONDOWN ? TInputReport::TKind::Down : TInputReport::TKind::Up;
        report.X = event.button.x;
        report.Y = event.button.y;
        report.Button = *button;
        report.Shift = Modifiers(modifiers);
        // Only the second press of a run is a double click. SDL counts on, so a third quick press
        // has clicks == 3 and is reported as a plain Down.
        report.DoubleClick = event.type == SDL_MOUSEBUTTONDOWN && event.button.clicks == 2;
        return report;
    }
    case SDL_MOUSEWHEEL:
        report.Kind = TInputReport::TKind::Wheel;
        report.X = event.wheel.mouseX;
        report.Y = event.wheel.mouseY;
        // A flipped wheel (natural scrolling) reports the opposite sign, so it is turned back: y =
        // -1 becomes 1 notch. A purely sideways turn has y = 0 and still yields a report, with 0
        // notches.
        report.Notches =
            event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.y : event.wheel.y;
        report.Shift = Modifiers(modifiers);
        return report;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        const auto key = KeyCode(event.key.keysym.sym);
        if (!key) return std::nullopt;
        report.Kind =
            event.type == SDL_KEYDOWN ? TInputReport::TKind::Key : TInputReport::TKind::KeyUp;
        report.Key = *key;
        report.Shift = Modifiers(event.key.keysym.mod);
        return report;
    }
    case SDL_TEXTINPUT:
        // Alt and a letter is an access key, not typing (AltGr, the right Alt, still types).
        if (modifiers & KMOD_LALT) return std::nullopt;
        report.Kind = TInputReport::TKind::Text;
        // Copies the characters out of the event's own buffer, so the report stays valid once the
        // event is reused. The text is UTF-8 and can hold more than one byte for a character.
        report.Text = event.text.text;
        return report;
    default:
        return std::nullopt;
    }
}

// The report's X and Y are not read here: they are device pixels within the window, while the
// input layer is given `screen`, which the caller has to work out from them beforehand.
void Deliver(const TInputReport& report, vcl::TCustomForm* form, vcl::TPoint screen) {
    vcl::TInput& input = vcl::Input();
    switch (report.Kind) {
    case TInputReport::TKind::Move:
        return input.MouseMove(form, screen, report.Shift);
    case TInputReport::TKind::Down:
        return input.MouseDown(form, screen, report.Button, report.Shift, report.DoubleClick);
    case TInputReport::TKind::Up:
        return input.MouseUp(form, screen, report.Button, report.Shift);
    case TInputReport::TKind::Wheel:
        return input.MouseWheel(form, screen, report.Notches, report.Shift);
    case TInputReport::TKind::Key:
        // A typing key comes as two reports, this one for the key and a Text one for the character
        // it makes, so neither case may stand in for the other.
        return input.KeyDown(form, report.Key, report.Shift);
    case TInputReport::TKind::KeyUp:
        return input.KeyUp(form, report.Key);
    case TInputReport::TKind::Text:
        return input.KeyPress(form, report.Text);
    }
}

} // namespace screen
