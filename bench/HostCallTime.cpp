// The wrappers the linker puts in place of the IDE calls the add-in makes (--wrap=SYMBOL sends
// every reference to SYMBOL to __wrap_SYMBOL, and __real_SYMBOL to the original). The mangled
// names are those of the functions in the comments; a function whose signature changes makes
// its __real_ reference fail to link, so the list cannot silently fall out of date.
#include "HostCallTime.h"

#include "Application.h"
#include "ComCtrls.h"
#include "Graphics.h"

#include <chrono>
#include <string>

namespace {

using TClock = std::chrono::steady_clock;
double Seconds = 0;
int Depth = 0;

// Times the outermost of nested host calls.
class THostCall {
public:
    THostCall() {
        if (Depth++ == 0) FStart = TClock::now();
    }
    ~THostCall() {
        if (--Depth == 0) Seconds += std::chrono::duration<double>(TClock::now() - FStart).count();
    }
    THostCall(const THostCall&) = delete;
    THostCall& operator=(const THostCall&) = delete;

private:
    TClock::time_point FStart;
};

} // namespace

double bench::HostCallSeconds() { return Seconds; }

// The wrapped names are the linker's, not the program's own identifiers.
// NOLINTBEGIN(bugprone-reserved-identifier)
extern "C" {

// vorn::host::Palette()
vcl::TComponent* __real__ZN4vorn4host7PaletteEv();
vcl::TComponent* __wrap__ZN4vorn4host7PaletteEv() {
    const THostCall call;
    return __real__ZN4vorn4host7PaletteEv();
}

// vorn::host::PageTabs()
vcl::TTabControl* __real__ZN4vorn4host8PageTabsEv();
vcl::TTabControl* __wrap__ZN4vorn4host8PageTabsEv() {
    const THostCall call;
    return __real__ZN4vorn4host8PageTabsEv();
}

// vorn::host::PaletteToolCount(vcl::TComponent*)
int32_t __real__ZN4vorn4host16PaletteToolCountEPN3vcl10TComponentE(vcl::TComponent*);
int32_t __wrap__ZN4vorn4host16PaletteToolCountEPN3vcl10TComponentE(vcl::TComponent* palette) {
    const THostCall call;
    return __real__ZN4vorn4host16PaletteToolCountEPN3vcl10TComponentE(palette);
}

// vorn::host::SelectPaletteTool(vcl::TComponent*, int32_t)
void __real__ZN4vorn4host17SelectPaletteToolEPN3vcl10TComponentEi(vcl::TComponent*, int32_t);
void __wrap__ZN4vorn4host17SelectPaletteToolEPN3vcl10TComponentEi(vcl::TComponent* palette,
                                                                  int32_t index) {
    const THostCall call;
    __real__ZN4vorn4host17SelectPaletteToolEPN3vcl10TComponentEi(palette, index);
}

// vorn::host::SelectedToolName(vcl::TComponent*)
std::string __real__ZN4vorn4host16SelectedToolNameB5cxx11EPN3vcl10TComponentE(vcl::TComponent*);
std::string
__wrap__ZN4vorn4host16SelectedToolNameB5cxx11EPN3vcl10TComponentE(vcl::TComponent* palette) {
    const THostCall call;
    return __real__ZN4vorn4host16SelectedToolNameB5cxx11EPN3vcl10TComponentE(palette);
}

// vorn::host::PaintPaletteTool(const std::string&, vcl::TCanvas*, int, int)
void __real__ZN4vorn4host16PaintPaletteToolERKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEEPN3vcl7TCanvasEii(
    const std::string&, vcl::TCanvas*, int, int);
void __wrap__ZN4vorn4host16PaintPaletteToolERKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEEPN3vcl7TCanvasEii(
    const std::string& className, vcl::TCanvas* canvas, int x, int y) {
    const THostCall call;
    __real__ZN4vorn4host16PaintPaletteToolERKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEEPN3vcl7TCanvasEii(
        className, canvas, x, y);
}

// vorn::host::ClickPaletteSelector(vcl::TComponent*)
bool __real__ZN4vorn4host20ClickPaletteSelectorEPN3vcl10TComponentE(vcl::TComponent*);
bool __wrap__ZN4vorn4host20ClickPaletteSelectorEPN3vcl10TComponentE(vcl::TComponent* palette) {
    const THostCall call;
    return __real__ZN4vorn4host20ClickPaletteSelectorEPN3vcl10TComponentE(palette);
}

// vcl::TApplication::ProcessMessages()
void __real__ZN3vcl12TApplication15ProcessMessagesEv(vcl::TApplication*);
void __wrap__ZN3vcl12TApplication15ProcessMessagesEv(vcl::TApplication* application) {
    const THostCall call;
    __real__ZN3vcl12TApplication15ProcessMessagesEv(application);
}

} // extern "C"
// NOLINTEND(bugprone-reserved-identifier)
