// Status bars, page controls with their tab sheets, and tab controls.
#pragma once

#include "Controls.h"
#include "StringList.h"

namespace vcl {

VCL_ENUM(TTabStyle, tsTabs, tsButtons, tsFlatButtons)

class TTabRow;

// Aligned to the bottom unless told otherwise. A simple panel shows its text in one sunken
// panel across the bar, beside the size grip when it has one.
class TStatusBar : public TWinControl {
    VCL_DECLARE_CLASS(TStatusBar, TWinControl)
public:
    explicit TStatusBar(TComponent* AOwner);

    bool SimplePanel() const { return FSimplePanel; }
    void SetSimplePanel(bool simple) { SetLooks(FSimplePanel, simple); }
    const std::string& SimpleText() const { return FSimpleText; }
    // Repaints the text's box only: a status line changes as the mouse moves.
    void SetSimpleText(const std::string& text);
    bool SizeGrip() const { return FSizeGrip; }
    void SetSizeGrip(bool sizeGrip) { SetLooks(FSizeGrip, sizeGrip); }
    // The sunken panel of the simple text, in the bar's coordinates.
    TRect SimplePanelRect() const;
    // Where the simple text is drawn, inside the panel's edge.
    TRect SimpleTextRect() const;

protected:
    void Paint(TCanvas& canvas) const override;
    bool Opaque() const override { return true; }

private:
    bool FSimplePanel = false;
    std::string FSimpleText;
    bool FSizeGrip = true;
};

class TPageControl;

// A page of a page control: its parent is the page control. PageControl is not published:
// the page control's ActivePage refers to sheets, and a description nests sheets in it.
class TTabSheet : public TWinControl {
    VCL_DECLARE_CLASS(TTabSheet, TWinControl)
public:
    using TWinControl::TWinControl;

    TPageControl* PageControl() const;
    // A page control places its new page in its display area.
    void SetParent(TWinControl* parent) override;
    // The place among the page control's pages; -1 without one.
    int PageIndex() const;
};

// The pages are the tab sheets among the children, in z-order. Each fills the display area
// (4 pixels in from the sides and the bottom, 27 from the top, below the tabs); only the active
// page is visible. Tabs (tsTabs) stand on a raised frame, the active one larger and joined to
// it; buttons (tsButtons, tsFlatButtons) sit in a row, the active one down. A press on a tab
// chooses it; a row wider than the control scrolls by its arrows (TabRow.h), and the active
// tab is scrolled into view.
class TPageControl : public TWinControl {
    VCL_DECLARE_CLASS(TPageControl, TWinControl)
public:
    using TWinControl::TWinControl;

    int PageCount() const;
    // EListError outside 0 .. PageCount() - 1.
    TTabSheet* Pages(int index) const;
    TTabSheet* ActivePage() const { return FActivePage; }
    // EInvalidOperation for a sheet of another page control.
    void SetActivePage(TTabSheet* page);
    int ActivePageIndex() const { return FActivePage ? FActivePage->PageIndex() : -1; }
    TTabStyle Style() const { return FStyle; }
    void SetStyle(TTabStyle style) { SetLooks(FStyle, style); }

    // The user picks a tab: the page becomes active and OnChange runs.
    void UserSelect(int index);
    // The page whose tab lies in view at `point` (in the control's coordinates), or -1.
    int IndexOfTabAt(TPoint point) const;

    TNotifyEvent OnChange;

protected:
    void AlignControls() override;
    void Paint(TCanvas& canvas) const override;
    void ChildRemoved(TControl* control) override;
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;

private:
    TTabRow Row() const;

    TTabSheet* FActivePage = nullptr;
    TTabStyle FStyle = tsTabs;
    int FFirstTab = 0; // the first tab in view
};

// A row of tabs without pages, which takes presses and scrolls as a page control's does.
// Setting TabIndex by program fires no event; the user's choice (UserSelect) fires OnChange.
class TTabControl : public TWinControl {
    VCL_DECLARE_CLASS(TTabControl, TWinControl)
public:
    explicit TTabControl(TComponent* AOwner);
    ~TTabControl() override;

    TStrings* Tabs() const { return FTabs.get(); }
    void SetTabs(TStrings* tabs) { FTabs->Assign(tabs); }
    int TabIndex() const { return FTabIndex; }
    // EListError outside -1 .. Count - 1.
    void SetTabIndex(int index);
    TTabStyle Style() const { return FStyle; }
    void SetStyle(TTabStyle style) { SetLooks(FStyle, style); }

    void UserSelect(int index);
    // The tab in view at `point` (in the control's coordinates), or -1.
    int IndexOfTabAt(TPoint point) const;

    TNotifyEvent OnChange;

protected:
    // Children fill the area below the tabs.
    TRect AlignRect() const override;
    void Paint(TCanvas& canvas) const override;
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;

private:
    TTabRow Row() const;

    std::unique_ptr<TStringList> FTabs;
    int FTabIndex = -1;
    TTabStyle FStyle = tsTabs;
    int FFirstTab = 0; // the first tab in view
};

} // namespace vcl
