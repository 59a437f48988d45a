/*
 * Checks drawing pixel by pixel, from the canvas up to whole forms. The text tests mostly draw one
 * thing by two routes and compare the bitmaps, so no stored pictures are needed. The Painting
 * tests change a small form, call Update, and look at how often Paint ran, which rectangles
 * TakePaintedRects returns and what BackBuffer holds. Several then invalidate the whole form and
 * expect identical pixels, which shows that the partial repaint left nothing stale.
 * TakePaintedRects also empties its list, so tests call it to drop earlier areas before the step
 * they measure.
 */
#include "ApplicationFixture.h"
#include "Ink.h"

#include "Buttons.h"
#include "ComCtrls.h"
#include "ExtCtrls.h"
#include "Forms.h"
#include "Input.h"
#include "MoveBatch.h"

#include <gtest/gtest.h>

using namespace vcl;

namespace {

// The canvas keeps the white brush after the fill, so a caller that needs another ground or none
// must set the brush itself.
std::unique_ptr<TBitmap> White(int w, int h) {
    auto b = std::make_unique<TBitmap>();
    b->SetSize(w, h);
    b->Canvas()->Brush()->SetColor(clWhite);
    b->Canvas()->FillRect(Rect(0, 0, w, h));
    return b;
}

TEST(CanvasText, InkStaysInsideTheTextsCellAndGrowsWithTheText) {
    auto b = White(120, 40);
    TCanvas& c = *b->Canvas();
    const TPoint size = c.TextExtent("Refresh");
    EXPECT_GT(size.X, 20);
    EXPECT_GT(size.Y, 8);
    EXPECT_LT(size.Y, 20);
    EXPECT_GT(c.TextWidth("Refresh all"), size.X);
    c.Brush()->SetStyle(bsClear);
    c.TextOut(10, 10, "Refresh");
    const TRect cell = Bounds(10, 10, size.X, size.Y);
    EXPECT_GT(Ink(*b, cell, clWhite), 0);
    auto outside = White(120, 40);
    // If a pixel had been inked outside the cell, it would be missing from this copy and the two
    // bitmaps would differ.
    outside->Canvas()->CopyRect(cell, *b->Canvas(), cell); // the cell, and nothing else
    EXPECT_EQ(outside->Pixels(), b->Pixels());
}

TEST(CanvasText, FontsMissingHereResolveToTheInstalledSansFace) {
    TBitmap b;
    TCanvas& c = *b.Canvas();
    // The width in this face is the yardstick: a missing face counts as resolved to it when the
    // same word comes out equally wide.
    c.Font()->SetName("Liberation Sans");
    const int installed = c.TextWidth("Configuration");
    for (const char* name : {"MS Sans Serif", "Small Fonts"}) {
        c.Font()->SetName(name);
        EXPECT_EQ(c.TextWidth("Configuration"), installed) << name;
    }
    // The name is still the last one from the loop, so this also shows that a substituted face has
    // a bold form.
    c.Font()->SetStyle({fsBold});
    EXPECT_GT(c.TextWidth("Configuration"), installed);
}

TEST(CanvasText, FontsBeyondTheLargestSizeAreMeasuredAndDrawnAtIt) {
    auto b = White(200, 200);
    TCanvas& c = *b->Canvas();
    // Far beyond the limit, so the extent measured here is that of the largest size, which the
    // other heights must then equal.
    c.Font()->SetHeight(-1000000);
    const TPoint largest = c.TextExtent("I");
    EXPECT_GT(largest.Y, 1000);
    // Both signs are tried, with the ends of the range. INT32_MIN has no positive counterpart in
    // 32 bits, so simply negating it would overflow.
    for (int height : {-100000, 2000000, INT32_MIN, INT32_MAX}) {
        c.Font()->SetHeight(height);
        EXPECT_EQ(c.TextExtent("I"), largest) << height;
    }
    // The middle of the letter's cell lies on its stem.
    c.Brush()->SetStyle(bsClear);
    // The letter is over 1000 pixels high, so its cell starts far above the bitmap; this offset
    // brings the middle of the cell to (100, 100).
    c.TextOut(100 - largest.X / 2, 100 - largest.Y / 2, "I");
    EXPECT_GT(Ink(*b, Rect(90, 90, 110, 110), clWhite), 0);
}

TEST(CanvasText, BytesThatAreNoUtf8AndNulShowAsTheReplacementCharacter) {
    // The UTF-8 encoding of U+FFFD.
    const std::string replacement = "\xEF\xBF\xBD";
    // Each bad byte gives one replacement: FF and FE never occur in UTF-8, and E9 opens a longer
    // sequence that does not follow. The string with the NUL needs its length given, as it would
    // otherwise end after "a". In the last case the ampersand must mark the replacement as the
    // accelerator.
    const struct {
        std::string Bytes, Shown;
    } cases[] = {
        {"Caf\xE9", "Caf" + replacement},
        {"Bad\xFF\xFEPage", "Bad" + replacement + replacement + "Page"},
        {std::string("a\0b", 3), "a" + replacement + "b"},
        {"&\xE9t\xE9", "&" + replacement + "t" + replacement},
    };
    // The bitmaps are not cleared between cases, but both receive the same series of drawings, so
    // what an earlier case left cannot make them differ.
    auto shown = White(120, 20), bytes = White(120, 20);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Shown);
        EXPECT_EQ(bytes->Canvas()->TextExtent(c.Bytes), shown->Canvas()->TextExtent(c.Shown));
        TRect r = Rect(0, 0, 120, 20);
        bytes->Canvas()->TextRect(r, c.Bytes, {});
        shown->Canvas()->TextRect(r, c.Shown, {});
        EXPECT_EQ(bytes->Pixels(), shown->Pixels());
    }
}

TEST(CanvasText, AcceleratorIsUnderlinedAndDoubleAmpersandIsOne) {
    auto marked = White(80, 20), plain = White(80, 20);
    TRect r = Rect(0, 0, 80, 20);
    marked->Canvas()->TextRect(r, "&Add", {});
    plain->Canvas()->TextRect(r, "Add", {});
    EXPECT_NE(marked->Pixels(), plain->Pixels()); // the underline
    // With tfCalcRect the call writes the measured size into its rectangle, so each measurement
    // gets its own copy.
    TRect one = r, two = r;
    // tfNoPrefix takes the single ampersand literally; without the flag it takes two to show one,
    // so both texts measure the same.
    marked->Canvas()->TextRect(one, "a&b", {tfCalcRect, tfNoPrefix});
    marked->Canvas()->TextRect(two, "a&&b", {tfCalcRect});
    EXPECT_EQ(one, two);
}

TEST(CanvasText, AlignmentPlacesTheLineInItsRectangle) {
    // The text is much narrower than the 200-pixel rectangle, so 40-pixel strips at the ends are
    // enough: centred text, near 100, touches neither.
    const struct {
        TTextFormat format;
        bool left, right;
    } cases[] = {{{}, true, false}, {{tfRight}, false, true}, {{tfCenter}, false, false}};
    for (const auto& c : cases) {
        auto b = White(200, 20);
        TRect r = Rect(0, 0, 200, 20);
        b->Canvas()->TextRect(r, "Mm", c.format);
        EXPECT_EQ(Ink(*b, Rect(0, 0, 40, 20), clWhite) > 0, c.left);
        EXPECT_EQ(Ink(*b, Rect(160, 0, 200, 20), clWhite) > 0, c.right);
    }
}

// Kept layouts must not outlive the look they were made for: the same text drawn again on
// the same canvas after a change shows the new look, as a fresh canvas draws it.
TEST(CanvasText, TextDrawnAgainAfterAChangeOfFontOrScaleShowsTheNewLook) {
    // Each change is applied to a canvas that has already drawn the text and to one that has not.
    // The viewport cases also move the origin, the last one together with a scale of 2, where a
    // clip of 60 by 20 covers the 120 by 40 bitmap.
    const struct {
        const char* change;
        void (*apply)(TCanvas&);
    } cases[] = {
        {"height", [](TCanvas& c) { c.Font()->SetHeight(-16); }},
        {"colour", [](TCanvas& c) { c.Font()->SetColor(clRed); }},
        {"bold", [](TCanvas& c) { c.Font()->SetStyle({fsBold}); }},
        {"italic", [](TCanvas& c) { c.Font()->SetStyle({fsItalic}); }},
        {"underline", [](TCanvas& c) { c.Font()->SetStyle({fsUnderline}); }},
        {"strike-out", [](TCanvas& c) { c.Font()->SetStyle({fsStrikeOut}); }},
        {"scale", [](TCanvas& c) { c.SetScale(2); }},
        {"place",
         [](TCanvas& c) {
             c.SetViewport({7, 3}, Rect(0, 0, 120, 40));
         }},
        {"place at scale",
         [](TCanvas& c) {
             c.SetScale(2);
             c.SetViewport({5, 1}, Rect(0, 0, 60, 20));
         }},
    };
    // Draws the word through both TextRect and TextOut, so a stale look in either one shows up.
    auto draw = [](TBitmap& b) {
        TCanvas& c = *b.Canvas();
        c.Brush()->SetColor(clWhite);
        c.FillRect(Rect(-20, -20, 200, 200)); // all of the bitmap, wherever the origin lies
        TRect r = Rect(0, 0, 60, 20);
        c.TextRect(r, "Standard", {tfSingleLine});
        c.TextOut(0, 0, "Standard");
    };
    for (const auto& c : cases) {
        auto again = White(120, 40), fresh = White(120, 40);
        // This first drawing, in the old look, is what gives the canvas a layout to keep; the
        // fresh one skips it.
        draw(*again);
        c.apply(*again->Canvas());
        c.apply(*fresh->Canvas());
        draw(*again);
        draw(*fresh);
        EXPECT_EQ(again->Pixels(), fresh->Pixels()) << c.change;
    }
}

// A text shown again elsewhere, moved by its rectangle or by the canvas's origin, lands
// there as the same text shown at the top-left corner and copied over.
TEST(CanvasText, TextShownAgainElsewhereLandsThere) {
    for (int scale : {1, 2}) {
        auto corner = White(80 * scale, 30 * scale), moved = White(80 * scale, 30 * scale);
        corner->Canvas()->SetScale(scale);
        moved->Canvas()->SetScale(scale);
        TRect r = Rect(0, 0, 60, 20);
        corner->Canvas()->TextRect(r, "Standard", {tfSingleLine});
        TRect there = Rect(9, 0, 69, 20);
        // Shown at the corner first and then wiped, so that the next drawing is a repeat of a text
        // already known to this canvas.
        moved->Canvas()->TextRect(r, "Standard", {tfSingleLine});
        moved->Canvas()->Brush()->SetColor(clWhite);
        moved->Canvas()->FillRect(Rect(0, 0, 80, 30));
        // The shift is split: 5 down comes from the origin and 9 across from the rectangle, so
        // both ways of moving are covered at once.
        moved->Canvas()->SetViewport({0, 5}, Rect(0, 0, 80, 30));
        moved->Canvas()->TextRect(there, "Standard", {tfSingleLine});
        auto expected = White(80 * scale, 30 * scale);
        // This canvas keeps scale 1, so its coordinates are bitmap pixels and the logical shift is
        // multiplied by hand: at scale 2 the copy lands at (18, 10).
        expected->Canvas()->CopyRect(Bounds(9 * scale, 5 * scale, 60 * scale, 20 * scale),
                                     *corner->Canvas(), Rect(0, 0, 60 * scale, 20 * scale));
        // Guards the comparison below, which two blank bitmaps would also pass.
        EXPECT_GT(Ink(*moved, Rect(0, 0, 80 * scale, 30 * scale), clWhite), 0) << scale;
        EXPECT_EQ(moved->Pixels(), expected->Pixels()) << scale;
    }
}

// A kept text is blended into the bitmap by the canvas itself: its antialiased edges come out
// as Pango and Cairo draw them (TextOut shows its glyphs through them), in any colour, on any
// ground, at any scale, shown once or again over the same ground (copied as blended then) or
// over another colour or its own ink.
TEST(CanvasText, AKeptTextBlendsAsCairoDrawsIt) {
    for (int scale : {1, 2}) {
        auto kept = std::make_unique<TBitmap>();
        kept->SetSize(70 * scale, 20 * scale);
        TCanvas& k = *kept->Canvas();
        k.SetScale(scale);
        // The brush is solid only for the fill and clear afterwards, so the text is blended over
        // this ground and not over one of its own.
        auto fill = [](TCanvas& canvas, TColor ground) {
            canvas.Brush()->SetStyle(bsSolid);
            canvas.Brush()->SetColor(ground);
            canvas.FillRect(Rect(0, 0, 70, 20));
            canvas.Brush()->SetStyle(bsClear);
        };
        TRect r = Rect(3, 2, 70, 20);
        // One canvas goes through every pair of ink and ground. White comes first and last, so the
        // canvas returns to a ground it has met before, with other grounds in between.
        for (TColor ink : {clBlack, clRed, TColor(0x40C080)})
            for (TColor ground : {clWhite, clBtnFace, clNavy, clWhite}) {
                // The reference is drawn once by TextOut on a new bitmap, so nothing kept from
                // earlier rounds can reach it.
                auto shown = std::make_unique<TBitmap>();
                shown->SetSize(70 * scale, 20 * scale);
                shown->Canvas()->SetScale(scale);
                fill(*shown->Canvas(), ground);
                shown->Canvas()->Font()->SetColor(ink);
                shown->Canvas()->TextOut(3, 2, "Standard");
                k.Font()->SetColor(ink);
                // The first pass meets a new ground and the later ones a known ground, so both
                // blending and copying an earlier blend are compared.
                for (int time = 0; time < 3; ++time) {
                    fill(k, ground);
                    k.TextRect(r, "Standard", {});
                    EXPECT_EQ(kept->Pixels(), shown->Pixels())
                        << ink << " " << ground << " " << scale << " " << time;
                    // Blending twice makes the soft edges stronger. The next pass, on a clean
                    // ground again, must not reuse this result.
                    k.TextRect(r, "Standard", {}); // over its own ink
                }
            }
    }
}

TEST(Canvas, ViewportMovesTheOriginAndClipsAndScaleMultiplies) {
    auto b = White(8, 8);
    TCanvas& c = *b->Canvas();
    // The origin and the clip are both given in bitmap pixels, while ClipRect answers from the new
    // origin: (2, 2) to (5, 5) becomes (0, 0) to (3, 3).
    c.SetViewport({2, 2}, Rect(2, 2, 5, 5));
    EXPECT_EQ(c.ClipRect(), Rect(0, 0, 3, 3));
    c.Brush()->SetColor(clRed);
    // Far larger than the bitmap, so only the clip can keep the red within pixels 2 to 4.
    c.FillRect(Rect(-10, -10, 10, 10));
    c.ResetViewport();
    EXPECT_EQ(b->Pixel(1, 1), clWhite);
    EXPECT_EQ(b->Pixel(2, 2), clRed);
    EXPECT_EQ(b->Pixel(4, 4), clRed);
    EXPECT_EQ(b->Pixel(5, 5), clWhite);
    // One logical pixel is now two by two: the fill at (3, 3) covers bitmap pixels 6 and 7, and
    // the single pixel at (0, 0) reaches (1, 1). What was drawn earlier stays as it is.
    c.SetScale(2);
    c.Brush()->SetColor(clBlue);
    c.FillRect(Rect(3, 3, 4, 4));
    c.SetPixels(0, 0, clGreen);
    EXPECT_EQ(b->Pixel(6, 7), clBlue);
    EXPECT_EQ(b->Pixel(1, 1), clGreen);
    EXPECT_EQ(b->Pixel(4, 4), clRed);
}

// A graphic control that counts its paints and fills itself with its colour; `IsOpaque` says
// whether it claims so.
class TProbe : public TGraphicControl {
public:
    using TGraphicControl::TGraphicControl;
    // Mutable because Paint is const.
    mutable int Paints = 0;
    bool IsOpaque = false;

protected:
    void Paint(TCanvas& canvas) const override {
        ++Paints;
        canvas.Brush()->SetColor(Color());
        canvas.FillRect(Rect(0, 0, Width(), Height()));
    }
    // Only the claim varies. Paint fills the whole control either way, so a test can compare
    // pictures that differ in nothing but who was painted.
    bool Opaque() const override { return IsOpaque; }
};

// Sets up a white 100 by 60 form with a silver panel from (10, 10) to (60, 50). On the panel a red
// probe starts at form position (10, 10) and a blue one at (30, 10), each 10 pixels square. The
// form is left hidden, so each test decides when painting starts.
class Painting : public ApplicationFixture {
protected:
    void SetUp() override {
        ApplicationFixture::SetUp();
        Form = new TForm(nullptr);
        Form->SetBorderStyle(bsNone);
        Form->SetBounds(0, 0, 100, 60);
        Form->SetColor(clWhite);
        Panel = new TPanel(Form);
        Panel->SetParent(Form);
        Panel->SetBounds(10, 10, 50, 40);
        // Without a bevel the panel's client area starts at its own corner, which keeps the
        // probes' form positions simple.
        Panel->SetBevelOuter(bvNone);
        Panel->SetColor(clSilver);
        for (int i = 0; i < 2; ++i) {
            Probes[i] = new TProbe(Form);
            Probes[i]->SetParent(Panel);
            Probes[i]->SetBounds(i * 20, 0, 10, 10);
            Probes[i]->SetColor(i == 0 ? clRed : clBlue);
        }
    }
    void TearDown() override {
        // The form owns the panel and the probes, so this frees them too; it comes first because
        // the form was created on top of the base fixture's set-up.
        Form->Free();
        ApplicationFixture::TearDown();
    }
    TForm* Form = nullptr;
    TPanel* Panel = nullptr;
    TProbe* Probes[2] = {};
};

TEST_F(Painting, AnUpdatePaintsTheShownFormOnceThenOnlyWhatWasInvalidated) {
    Form->Update();
    EXPECT_EQ(Probes[0]->Paints, 0); // hidden: nothing painted
    Form->Show();
    App().ProcessMessages();
    EXPECT_EQ(Probes[0]->Paints, 0); // a pump paints nothing: pictures are painted when taken
    Form->Update();
    EXPECT_EQ(Probes[0]->Paints, 1);
    EXPECT_EQ(Probes[1]->Paints, 1);
    // Held across the updates below, so the test relies on the form painting into the same bitmap
    // each time.
    const TBitmap& picture = Form->BackBuffer();
    EXPECT_EQ(picture.Pixel(0, 0), clWhite);
    EXPECT_EQ(picture.Pixel(10, 10), clRed);
    EXPECT_EQ(picture.Pixel(30, 10), clBlue);
    EXPECT_EQ(picture.Pixel(15, 25), clSilver);
    EXPECT_EQ(Form->TakePaintedRects(), (std::vector<TRect>{Rect(0, 0, 100, 60)}));

    Probes[1]->Invalidate();
    Form->Update();
    // A second update with nothing invalidated must do nothing, so the count below rises by one
    // and not two.
    Form->Update();
    EXPECT_EQ(Probes[0]->Paints, 1);
    EXPECT_EQ(Probes[1]->Paints, 2);
    EXPECT_EQ(Form->TakePaintedRects(), (std::vector<TRect>{Rect(30, 10, 40, 20)}));

    Probes[1]->Hide();
    Form->Update();
    EXPECT_EQ(Probes[1]->Paints, 2);
    EXPECT_EQ(picture.Pixel(30, 10), clSilver); // the parent's ground where it was
}

TEST_F(Painting, WhatIsHiddenMarksNothingUntilItShowsAndHidingMarksWhereItWas) {
    Form->Show();
    Form->Update();
    // Drops the rectangle of the first full paint, so the next list holds only the hidden probe's
    // area.
    Form->TakePaintedRects();
    Probes[0]->Hide();
    Form->Update();
    EXPECT_EQ(Form->TakePaintedRects(), (std::vector<TRect>{Rect(10, 10, 20, 20)}));
    // A hidden control, and one on a hidden parent, change without a repaint.
    Probes[0]->SetColor(clGreen);
    // Neither the old place nor the new one may be marked, since the probe shows at neither.
    Probes[0]->SetBounds(0, 20, 10, 10);
    Form->Update();
    EXPECT_TRUE(Form->TakePaintedRects().empty());
    Panel->Hide();
    Form->Update();
    Form->TakePaintedRects();
    Probes[1]->SetColor(clGreen);
    Form->Update();
    EXPECT_TRUE(Form->TakePaintedRects().empty());
    // The changes made while hidden appear now: the first probe at its new place, (10, 30) on the
    // form, and both in green, with the panel's ground where the first one used to be.
    Panel->Show();
    Probes[0]->Show();
    Form->Update();
    const TBitmap& picture = Form->BackBuffer();
    EXPECT_EQ(picture.Pixel(10, 30), clGreen);
    EXPECT_EQ(picture.Pixel(30, 10), clGreen);
    EXPECT_EQ(picture.Pixel(10, 10), clSilver);
}

TEST_F(Painting, NeighboursRepaintAsOneAreaAndControlsApartAsTwo) {
    Form->Show();
    Form->Update();
    Form->TakePaintedRects();
    // The probes now span 10 to 20 and 20 to 30, so one rectangle joins them without taking in a
    // pixel of anything else.
    Probes[1]->SetLeft(10); // beside the first
    Form->Update();
    Form->TakePaintedRects();
    Probes[0]->Invalidate();
    Probes[1]->Invalidate();
    Form->Update();
    EXPECT_EQ(Form->TakePaintedRects(), (std::vector<TRect>{Rect(10, 10, 30, 20)}));
    // Now 20 pixels lie between the probes. A single rectangle around both would repaint that gap
    // for nothing.
    Probes[1]->SetLeft(30);
    Form->Update();
    Form->TakePaintedRects();
    Probes[0]->Invalidate();
    Probes[1]->Invalidate();
    Form->Update();
    EXPECT_EQ(Form->TakePaintedRects(),
              (std::vector<TRect>{Rect(10, 10, 20, 20), Rect(40, 10, 50, 20)}));
    EXPECT_EQ(Form->BackBuffer().Pixel(40, 10), clBlue);
    EXPECT_EQ(Form->BackBuffer().Pixel(30, 10), clSilver);
}

// A panel that counts its paints; `opaque` false says its paint leaves pixels as they were.
class TCountingPanel : public TPanel {
public:
    // The claim is fixed at construction and reported through Opaque, whatever the panel really
    // paints.
    TCountingPanel(TComponent* owner, bool opaque) : TPanel(owner), FOpaque(opaque) {}
    mutable int Paints = 0;

protected:
    void Paint(TCanvas& canvas) const override {
        ++Paints;
        TPanel::Paint(canvas);
    }
    bool Opaque() const override { return FOpaque; }

private:
    bool FOpaque;
};

TEST_F(Painting, WhatAnOpaqueWindowedChildCoversOfARepaintIsNotPaintedUnderIt) {
    // The inner panel spans (65, 15) to (95, 45) on the form and the probe (70, 20) to (80, 30),
    // so the inner panel covers the probe's whole repaint.
    for (const bool opaque : {true, false}) {
        auto* outer = new TCountingPanel(Form, true);
        outer->SetParent(Form);
        outer->SetBounds(60, 10, 40, 40);
        outer->SetColor(clYellow);
        auto* inner = new TCountingPanel(Form, opaque);
        inner->SetParent(outer);
        inner->SetBounds(5, 5, 30, 30);
        auto* probe = new TProbe(Form);
        probe->SetParent(inner);
        probe->SetBounds(5, 5, 10, 10);
        probe->SetColor(clGreen);
        Form->Show();
        Form->Update();
        probe->Invalidate();
        Form->Update();
        // The inner panel paints in both rounds, because the probe on it does not claim to be
        // opaque.
        EXPECT_EQ(inner->Paints, 2);
        // Counted before the full repaint below, which would raise it: 1 is the first showing
        // alone, 2 means it was painted under the inner panel as well.
        EXPECT_EQ(outer->Paints, opaque ? 1 : 2);
        EXPECT_EQ(probe->Paints, 2);
        const TPixelBuffer partial = Form->BackBuffer().Pixels();
        Form->Invalidate();
        Form->Update();
        EXPECT_EQ(Form->BackBuffer().Pixels(), partial) << opaque;
        EXPECT_EQ(Form->BackBuffer().Pixel(75, 25), clGreen);
        // Removes the whole group, so the next round starts from the bare form.
        outer->Free();
    }
}

// Opaque graphic children that cover a repaint together hide their parent's own paint there;
// a pixel of it left to the parent (past them, under one that is not opaque or is hidden)
// has the parent paint.
TEST_F(Painting, OpaqueGraphicChildrenThatCoverARepaintTogetherHideTheirParentsPaint) {
    struct TCase {
        const char* Name;
        TRect Area;     // on the form; the first child covers (20, 15) to (30, 25)
        int SecondLeft; // the second child's, in the form
        bool SecondOpaque, SecondVisible, ParentPaints;
    };
    // The first child covers columns 20 to 29. A second one at 30 completes an area up to 40, but
    // at 29 it ends after column 38 and leaves column 39 to the parent. Where the area ends at 30,
    // the second child is not touched, so its claim does not matter.
    const TCase cases[] = {
        {"two side by side", Rect(20, 15, 40, 25), 30, true, true, false},
        {"one of them", Rect(20, 15, 30, 25), 30, false, true, false},
        {"and a pixel more", Rect(20, 15, 41, 25), 30, true, true, true},
        {"overlapping, a pixel short", Rect(20, 15, 40, 25), 29, true, true, true},
        {"one not opaque", Rect(20, 15, 40, 25), 30, false, true, true},
        {"one hidden", Rect(20, 15, 40, 25), 30, true, false, true},
    };
    for (const TCase& c : cases) {
        auto* panel = new TCountingPanel(Form, true);
        panel->SetParent(Form);
        panel->SetBounds(15, 10, 40, 30);
        panel->SetBevelOuter(bvNone);
        panel->SetColor(clYellow);
        TProbe* probes[2];
        for (int i = 0; i < 2; ++i) {
            probes[i] = new TProbe(Form);
            probes[i]->SetParent(panel);
            // The table gives form positions and the panel starts at 15, so a second child at 30
            // is placed at 15 within the panel.
            probes[i]->SetBounds(i == 0 ? 5 : c.SecondLeft - 15, 5, 10, 10);
            probes[i]->SetColor(i == 0 ? clRed : clBlue);
        }
        probes[0]->IsOpaque = true;
        probes[1]->IsOpaque = c.SecondOpaque;
        probes[1]->SetVisible(c.SecondVisible);
        Form->Show();
        Form->Update();
        Form->InvalidateRect(c.Area);
        Form->Update();
        // The first showing accounts for one paint; a second means the parent was painted for the
        // invalidated area.
        EXPECT_EQ(panel->Paints, c.ParentPaints ? 2 : 1) << c.Name;
        const TPixelBuffer partial = Form->BackBuffer().Pixels();
        Form->Invalidate();
        Form->Update();
        EXPECT_EQ(Form->BackBuffer().Pixels(), partial) << c.Name;
        panel->Free();
    }
}

// A tool window as the palette's: a scroll box (bevel, scroll bar over its panel) holding a
// row of buttons with glyphs (flat, but for the third), a status bar whose text follows the
// mouse. The buttons hide the panel under them.
TEST_F(Painting, RepaintsAfterTheMouseMovesOverButtonsLeaveTheFullPaintsPicture) {
    Form->SetBorderStyle(bsToolWindow);
    Form->SetBounds(0, 0, 160, 120);
    auto* box = new TScrollBox(Form);
    box->SetParent(Form);
    box->SetBounds(0, 0, 152, 70);
    box->SetBevelKind(bkSoft);
    box->SetBevelInner(bvLowered);
    // A range of 500 is far more than the 70-pixel box can show, so the vertical scroll bar has
    // something to scroll.
    box->VertScrollBar()->SetRange(500);
    auto* grid = new TPanel(Form);
    grid->SetParent(box);
    grid->SetBounds(0, 0, 148, 40);
    grid->SetBevelOuter(bvNone);
    auto* status = new TStatusBar(Form);
    status->SetParent(Form);
    status->SetBounds(0, 80, 152, 19);
    status->SetSimplePanel(true);
    TSpeedButton* buttons[4];
    for (int i = 0; i < 4; ++i) {
        buttons[i] = new TSpeedButton(Form);
        buttons[i]->SetParent(grid);
        buttons[i]->SetBounds(i * 35, 0, 35, 35);
        buttons[i]->SetFlat(i != 2);
        TBitmap& glyph = *buttons[i]->Glyph();
        glyph.SetSize(24, 24);
        glyph.Canvas()->Brush()->SetColor(clFuchsia);
        glyph.Canvas()->FillRect(Rect(0, 0, 24, 24));
        glyph.Canvas()->Brush()->SetColor(i % 2 ? clNavy : clMaroon);
        glyph.Canvas()->FillRect(Rect(4, 4, 20, 20));
        // The index is captured by value, because the handler runs after the loop variable is
        // gone.
        buttons[i]->OnMouseMove = [status, i](TObject*, TShiftState, int, int) {
            status->SetSimpleText(" TTool" + std::to_string(i));
        };
    }
    Form->Show();
    Form->Update();
    // The order enters and leaves the raised button, returns to one visited before and then skips
    // over a button, so different pairs of old and new hover states are repainted.
    for (int i : {0, 1, 2, 1, 3}) {
        Input().MoveOver(*buttons[i], {}, {10, 10});
        // Repaints only what the move changed, the button look and the status text; the picture is
        // then compared with that of a full repaint.
        Form->Update();
        const TPixelBuffer partial = Form->BackBuffer().Pixels();
        Form->Invalidate();
        Form->Update();
        ASSERT_EQ(Form->BackBuffer().Pixels(), partial) << "over button " << i;
    }
}

TEST_F(Painting, AMoveBatchRepaintsItsParentsClientAreaOnceWhereChildrenWereAndAre) {
    Panel->SetBorderWidth(2); // the client area starts at the panel's (2, 2)
    Form->Show();
    Form->Update();
    Form->TakePaintedRects();
    {
        // The batch lives only within this block, so it has ended before the update that is
        // measured.
        TMoveBatch moves(Panel);
        moves.Move(*Probes[0], 30, 25);
        moves.Move(*Probes[1], 0, 0);
    }
    Form->Update();
    // One rectangle for two moves: the client area, 2 pixels inside the panel's edges, from (12,
    // 12) to (58, 48) on the form.
    EXPECT_EQ(Form->TakePaintedRects(), (std::vector<TRect>{Rect(12, 12, 58, 48)}));
    const TBitmap& picture = Form->BackBuffer();
    EXPECT_EQ(picture.Pixel(12, 12), clBlue);   // where red was
    EXPECT_EQ(picture.Pixel(32, 12), clSilver); // where blue was: the panel's ground
    // Moved to (30, 25) in the client area, which is (42, 37) on the form, so the red probe
    // reaches to (51, 46).
    EXPECT_EQ(picture.Pixel(42, 37), clRed);
    EXPECT_EQ(picture.Pixel(51, 46), clRed);
    const TPixelBuffer partial = picture.Pixels();
    Form->Invalidate();
    Form->Update();
    EXPECT_EQ(picture.Pixels(), partial);
    Form->TakePaintedRects();

    { TMoveBatch nothingMoved(Panel); }
    Form->Update();
    EXPECT_TRUE(Form->TakePaintedRects().empty());

    TShownChildren shown;
    // With one child to a row and steps of 30 by 25, the probes land at (0, 0) and (0, 25), on the
    // form (12, 12) and (12, 37). The unnamed batch ends with this statement, before the update.
    TMoveBatch(Panel).MoveInRows(shown.Find(Panel, std::vector<TProbe*>(Probes, Probes + 2)), 1, 30,
                                 25);
    Form->Update();
    EXPECT_EQ(Form->TakePaintedRects(), (std::vector<TRect>{Rect(12, 12, 58, 48)}));
    EXPECT_EQ(picture.Pixel(12, 12), clRed);
    EXPECT_EQ(picture.Pixel(12, 37), clBlue);
}

TEST_F(Painting, ChildrenAreClippedToTheParentsClientArea) {
    Probes[0]->SetBounds(40, 30, 30, 30); // reaches past the panel's right and bottom edges
    Form->Show();
    Form->Update();
    const TBitmap& picture = Form->BackBuffer();
    // The probe would reach from (50, 40) to (80, 70) on the form, but the panel ends at (60, 50).
    // The pixels just past each edge must keep the form's white.
    EXPECT_EQ(picture.Pixel(59, 49), clRed);
    EXPECT_EQ(picture.Pixel(60, 49), clWhite);
    EXPECT_EQ(picture.Pixel(59, 50), clWhite);
}

TEST_F(Painting, ScaleDrawsEveryLogicalPixelLarger) {
    Screen->SetScale(3);
    Form->Show();
    Form->Update();
    const TBitmap& picture = Form->BackBuffer();
    EXPECT_EQ(picture.Width(), 300);
    // The red probe's logical corner (10, 10) falls on pixel 30, with the form's ground still at
    // 29. Pixel (75, 45) is logical (25, 15), between the two probes.
    EXPECT_EQ(picture.Pixel(30, 30), clRed);
    EXPECT_EQ(picture.Pixel(29, 30), clWhite);
    EXPECT_EQ(picture.Pixel(75, 45), clSilver);
    // The scale belongs to Screen and not to the form, so it is put back before the form is torn
    // down.
    Screen->SetScale(1);
}

TEST_F(Painting, AFormNearTheLibrarysRangeKeepsAPictureOfItsTopLeftPartOnly) {
    // A picture of the whole form would need ten thousand million pixels, which is why each side
    // is capped.
    Form->SetBounds(0, 0, 100000, 100000);
    Panel->SetBounds(2000, 2000, 100, 100); // across the picture's right and bottom edges
    Form->Show();
    Form->Update();
    const TBitmap& picture = Form->BackBuffer();
    EXPECT_EQ(picture.Width(), TCustomForm::MaxBackBufferSide);
    EXPECT_EQ(picture.Height(), TCustomForm::MaxBackBufferSide);
    // The part of the panel inside the cap is still painted, and the ground just before its corner
    // too, so the picture is cut off and not shrunk.
    EXPECT_EQ(picture.Pixel(2047, 2047), clSilver);
    EXPECT_EQ(picture.Pixel(1999, 1999), clWhite);
}

} // namespace
