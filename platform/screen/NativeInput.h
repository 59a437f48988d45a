// The native windows' mouse and key events as the window library's input: what a report holds,
// read from an SDL event, and delivered to the input layer (Input.h) in the message loop.
#pragma once

#include "Input.h"

#include <SDL.h>

#include <cstdint>
#include <optional>
#include <string>

namespace screen {

struct TInputReport {
    enum class TKind { Move, Down, Up, Wheel, Key, KeyUp, Text } Kind = TKind::Move;
    int X = 0; // device pixels in the window
    int Y = 0;
    vcl::TMouseButton Button = vcl::mbLeft;
    vcl::TShiftState Shift;
    bool DoubleClick = false;
    int Notches = 0;
    vcl::TKey Key = 0;
    std::string Text;
};

// The window an event belongs to; 0 for none.
uint32_t NativeWindowId(const SDL_Event& event);
// The input an event reports, or nothing (a key the library has no code for, another event).
// `modifiers` holds the modifier keys down as the key events read so far tell: a mouse event
// takes the keys held when it happened, not those held when the queue is read.
std::optional<TInputReport> ReadInput(const SDL_Event& event, Uint16& modifiers);
// Hands the report to the input layer: `form` is the form of the window (nothing for a popup's),
// `screen` the report's point on the screen in logical pixels.
void Deliver(const TInputReport& report, vcl::TCustomForm* form, vcl::TPoint screen);

} // namespace screen
