/*
 * Fills a native window's SDL surface with the library's pictures, converting logical to device
 * pixels by the library's scale. A form already has a back buffer, so CopyForm can copy just the
 * rectangles that were repainted and tell its caller which they were. Popups and hints are painted
 * afresh into a temporary bitmap on every call and copied whole. Both ways end in Blit.
 */
#include "screen/WindowPicture.h"

#include "Graphics.h"
#include "Menus.h"

#include <functional>

namespace screen {

namespace {

// Copies `part` of `pixels` (the library's 0x00RRGGBB words) to `at` in the surface.
void Blit(const vcl::TPixelBuffer& pixels, SDL_Rect part, SDL_Surface& surface, SDL_Point at) {
    // Wraps the buffer without copying it, so `pixels` must outlive `source`. The const_cast is
    // needed for SDL's signature only; the blit just reads, and SDL_FreeSurface leaves the wrapped
    // memory alone.
    SDL_Surface* source = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<uint32_t*>(pixels.Data.data()), pixels.Width, pixels.Height, 32,
        pixels.Width * 4, SDL_PIXELFORMAT_RGB888);
    if (!source) return;
    SDL_Rect to{at.x, at.y, part.w, part.h};
    SDL_BlitSurface(source, &part, &surface, &to);
    SDL_FreeSurface(source);
}

// A picture of `width` x `height` logical pixels painted at the library's scale, copied whole.
void DrawPicture(SDL_Surface& surface, int width, int height,
                 const std::function<void(vcl::TCanvas&)>& paint) {
    const int scale = DeviceScale();
    vcl::TBitmap picture;
    picture.SetPixelFormat(vcl::pf24bit);
    picture.SetSize(width * scale, height * scale);
    picture.Canvas()->SetScale(scale);
    paint(*picture.Canvas());
    Blit(picture.Pixels(), {0, 0, surface.w, surface.h}, surface, {0, 0});
}

} // namespace

int DeviceScale() { return vcl::Screen->Scale(); }

vcl::TRect WindowArea(const vcl::TCustomForm& form) {
    const vcl::TPoint origin = form.ClientOrigin();
    // The top moves up by the bar's height and the height grows by as much, so the bottom edge
    // stays that of the client area.
    const int menu = form.Menu() ? vcl::MenuBarHeight : 0;
    return vcl::Bounds(origin.X, origin.Y - menu, form.ClientWidth(), form.ClientHeight() + menu);
}

std::vector<SDL_Rect> CopyForm(vcl::TCustomForm& form, SDL_Surface& surface, bool all) {
    // Comes before the rectangles are taken and the back buffer is read, so that both include the
    // repainting still due.
    form.Update();
    const int scale = DeviceScale();
    // The back buffer holds the form with its frame; the window shows its area of it.
    const vcl::TRect area = WindowArea(form);
    // With scale 2, a form at 100 and its area at 104, offset.x is 8. A rectangle painted at 10 in
    // the back buffer then lands at 2 in the window, and the copy adds the 8 back to find its
    // source.
    const SDL_Point offset{(area.Left - form.Left()) * scale, (area.Top - form.Top()) * scale};
    // Taken even when `all` is set, so that the next partial copy does not repeat what the full
    // one covered.
    const std::vector<vcl::TRect> painted = form.TakePaintedRects();
    const SDL_Rect whole{0, 0, surface.w, surface.h};
    std::vector<SDL_Rect> parts;
    if (all)
        parts.push_back(whole);
    else
        for (const vcl::TRect& r : painted) {
            const SDL_Rect part{r.Left - offset.x, r.Top - offset.y, r.Width(), r.Height()};
            SDL_Rect shown;
            // Drops rectangles that lie wholly in the frame and trims those that reach over the
            // window's edge.
            if (SDL_IntersectRect(&part, &whole, &shown)) parts.push_back(shown);
        }
    const vcl::TPixelBuffer& pixels = form.BackBuffer().Pixels();
    for (const SDL_Rect& part : parts)
        Blit(pixels, {part.x + offset.x, part.y + offset.y, part.w, part.h}, surface,
             {part.x, part.y});
    return parts;
}

void DrawPopup(const vcl::TPopup& popup, SDL_Surface& surface) {
    const vcl::TRect bounds = popup.PopupBounds();
    // Only the size of the bounds matters here; the popup's position on the screen is not part of
    // its picture.
    DrawPicture(surface, bounds.Width(), bounds.Height(),
                [&](vcl::TCanvas& canvas) { popup.PaintPopup(canvas); });
}

void DrawHint(const vcl::THintWindow& hint, SDL_Surface& surface) {
    DrawPicture(surface, hint.Width(), hint.Height(),
                [&](vcl::TCanvas& canvas) { hint.PaintHint(canvas); });
}

} // namespace screen
