// The Cairo state behind a canvas, shared by its shape and text drawing (not a public header).
#pragma once

#include "Graphics.h"
#include "TextLayouts.h"

#include <cairo.h>
#include <pango/pangocairo.h>

namespace vcl {

struct TCanvas::TContext {
    cairo_surface_t* Surface = nullptr;
    cairo_t* Cairo = nullptr;
    PangoContext* Pango = nullptr;
    int PangoScale = 0;         // the scale Pango was set up for
    TTextLayouts Layouts;       // made on Pango
    const void* Data = nullptr; // the pixels the surface was made over
    int Width = 0;
    int Height = 0;

    TContext() = default;
    TContext(const TContext&) = delete;
    TContext& operator=(const TContext&) = delete;
    ~TContext() { Release(); }
    void Release();
    // Pango set up for drawing at `scale` (CanvasText.cpp).
    PangoContext* TextContext(int scale);
};

struct TBitmap::TMasked {
    TColor Transparent;
    cairo_surface_t* Surface; // ARGB, the transparent colour's pixels clear
    TMasked(TColor transparent, cairo_surface_t* surface)
        : Transparent(transparent), Surface(surface) {}
    TMasked(const TMasked&) = delete;
    TMasked& operator=(const TMasked&) = delete;
    ~TMasked() { cairo_surface_destroy(Surface); }
};

// Sets Cairo's source to a colour (system colours resolved).
void SetSourceColor(cairo_t* cr, TColor color);

} // namespace vcl
