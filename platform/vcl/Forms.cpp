#include "Forms.h"

#include "Menus.h"
#include "Published.h"

#include <algorithm>

namespace vcl {

TScreen* Screen = new TScreen; // reachable for the process's life; forms may outlive statics

const TClassInfo& TControlScrollBar::StaticClass() {
    static const TClassInfo info =
        TClassBuilder<TControlScrollBar>("TControlScrollBar")
            .Prop("Range", &TControlScrollBar::Range, &TControlScrollBar::SetRange)
            .Prop("Position", &TControlScrollBar::Position, &TControlScrollBar::SetPosition)
            .Prop("Visible", &TControlScrollBar::Visible, &TControlScrollBar::SetVisible)
            .Build();
    return info;
}

TControlScrollBar::TControlScrollBar(TScrollingWinControl& control, TScrollBarKind kind)
    : FControl(control), FKind(kind) {}

int TControlScrollBar::MaxPosition() const {
    const int page = FKind == sbVertical ? FControl.ClientHeight() : FControl.ClientWidth();
    return std::max(FRange - page, 0);
}

void TControlScrollBar::SetRange(int range) {
    range = std::max(range, 0);
    if (range == FRange) return;
    FRange = range;
    SetPosition(FPosition);
}

void TControlScrollBar::SetPosition(int position) {
    position = std::clamp(position, 0, MaxPosition());
    if (position == FPosition) return;
    const int delta = FPosition - position;
    FPosition = position;
    if (FKind == sbVertical)
        FControl.ScrollBy(0, delta);
    else
        FControl.ScrollBy(delta, 0);
}

void TControlScrollBar::Assign(const TPersistent* source) {
    auto* bar = dynamic_cast<const TControlScrollBar*>(source);
    if (!bar) return TPersistent::Assign(source);
    SetRange(bar->FRange);
    SetPosition(bar->FPosition);
    SetVisible(bar->FVisible);
}

const TClassInfo& TScrollingWinControl::StaticClass() {
    static const TClassInfo info = TClassBuilder<TScrollingWinControl>("TScrollingWinControl")
                                       .Prop("AutoScroll", &TScrollingWinControl::AutoScroll,
                                             &TScrollingWinControl::SetAutoScroll)
                                       .Prop("HorzScrollBar", &TScrollingWinControl::HorzScrollBar,
                                             &TScrollingWinControl::SetHorzScrollBar)
                                       .Prop("VertScrollBar", &TScrollingWinControl::VertScrollBar,
                                             &TScrollingWinControl::SetVertScrollBar)
                                       .Build();
    return info;
}

TScrollingWinControl::TScrollingWinControl(TComponent* AOwner)
    : TWinControl(AOwner), FHorzScrollBar(std::make_unique<TControlScrollBar>(*this, sbHorizontal)),
      FVertScrollBar(std::make_unique<TControlScrollBar>(*this, sbVertical)) {}

void TScrollingWinControl::SetAutoScroll(bool autoScroll) {
    if (autoScroll == FAutoScroll) return;
    FAutoScroll = autoScroll;
    Realign();
}

TRect TScrollingWinControl::AlignRect() const {
    return Bounds(-FHorzScrollBar->Position(), -FVertScrollBar->Position(),
                  std::max(FHorzScrollBar->Range(), ClientWidth()),
                  std::max(FVertScrollBar->Range(), ClientHeight()));
}

void TScrollingWinControl::AlignControls() {
    TWinControl::AlignControls();
    if (!FAutoScroll) return;
    // Controls held to the far edge (by alignment or anchor) follow the client area instead.
    int right = 0, bottom = 0;
    for (int i = 0; i < ControlCount(); ++i) {
        const TControl* c = Controls(i);
        if (!c->Visible()) continue;
        const bool none = c->Align() == alNone;
        if (c->Align() == alLeft || (none && !c->Anchors().Contains(akRight)))
            right = std::max(right, c->Left() + c->Width() + FHorzScrollBar->Position());
        if (c->Align() == alTop || (none && !c->Anchors().Contains(akBottom)))
            bottom = std::max(bottom, c->Top() + c->Height() + FVertScrollBar->Position());
    }
    FHorzScrollBar->SetRange(right);
    FVertScrollBar->SetRange(bottom);
}

const TClassInfo& TScrollBox::StaticClass() {
    static const TClassInfo info =
        TClassBuilder<TScrollBox>("TScrollBox")
            .Prop("BorderStyle", &TScrollBox::BorderStyle, &TScrollBox::SetBorderStyle)
            .Build();
    return info;
}

void TScrollBox::SetBorderStyle(TBorderStyle style) {
    if (style == FBorderStyle) return;
    FBorderStyle = style;
    FrameChanged();
}

const TClassInfo& TCustomForm::StaticClass() {
    static const TClassInfo info =
        TClassBuilder<TCustomForm>("TCustomForm")
            .Prop("Caption", &TCustomForm::Caption, &TCustomForm::SetCaption)
            .Prop("BorderStyle", &TCustomForm::BorderStyle, &TCustomForm::SetBorderStyle)
            .Prop("BorderIcons", &TCustomForm::BorderIcons, &TCustomForm::SetBorderIcons)
            .Prop("Position", &TCustomForm::Position, &TCustomForm::SetPosition)
            .Prop("ActiveControl", &TCustomForm::ActiveControl, &TCustomForm::SetActiveControl)
            .Prop("Menu", &TCustomForm::Menu, &TCustomForm::SetMenu)
            .Prop("PixelsPerInch", &TCustomForm::PixelsPerInch, &TCustomForm::SetPixelsPerInch)
            .Prop("TextHeight", &TCustomForm::TextHeight, &TCustomForm::SetTextHeight)
            .Prop("OldCreateOrder", &TCustomForm::OldCreateOrder, &TCustomForm::SetOldCreateOrder)
            .Event("OnCreate", &TCustomForm::OnCreate)
            .Event("OnShow", &TCustomForm::OnShow)
            .Event("OnHide", &TCustomForm::OnHide)
            .Event("OnDestroy", &TCustomForm::OnDestroy)
            .Build();
    return info;
}

TCustomForm::TCustomForm(TComponent* AOwner) : TScrollingWinControl(AOwner) {
    TControl::SetVisible(false);
    SetParentFont(false);
    SetParentColor(false);
    Screen->AddForm(this);
}

TCustomForm::~TCustomForm() { Screen->RemoveForm(this); }

TRect TCustomForm::Frame() const {
    switch (FBorderStyle) {
    case bsNone:
        return {};
    case bsToolWindow:
    case bsSizeToolWin:
        return {4, 15, 4, 4};
    default:
        return {4, 23, 4, 4};
    }
}

void TCustomForm::SetBorderStyle(TFormBorderStyle style) {
    if (style == FBorderStyle) return;
    const int width = ClientWidth(), height = ClientHeight();
    FBorderStyle = style;
    const TRect f = Frame();
    SetBounds(Left(), Top(), width + f.Left + f.Right, height + f.Top + f.Bottom);
}

void TCustomForm::SetVisible(bool visible) {
    if (Loading() || visible == Visible()) return TControl::SetVisible(visible);
    TControl::SetVisible(visible);
    if (visible) return BecameVisible();
    std::erase(Screen->FShown, this);
    DoEvent(*this, OnHide, this);
}

void TCustomForm::BecameVisible() {
    switch (FPosition) {
    case poScreenCenter:
    case poDesktopCenter:
        CenterOn(Rect(0, 0, Screen->Width(), Screen->Height()));
        break;
    case poMainFormCenter:
    case poOwnerFormCenter:
        if (auto* owner = dynamic_cast<TCustomForm*>(Owner()))
            CenterOn(owner->BoundsRect());
        else
            CenterOn(Rect(0, 0, Screen->Width(), Screen->Height()));
        break;
    default:
        break;
    }
    Screen->FormShown(this);
    DoEvent(*this, OnShow, this);
}

void TCustomForm::CenterOn(const TRect& area) {
    SetBounds(area.Left + (area.Width() - Width()) / 2, area.Top + (area.Height() - Height()) / 2,
              Width(), Height());
}

void TCustomForm::Close() {
    if (FModal)
        SetModalResult(mrCancel);
    else
        Hide();
}

TModalResult TCustomForm::ShowModal() {
    if (Visible()) throw EInvalidOperation("Cannot make a visible window modal");
    SetModalResult(mrNone);
    struct TModalState {
        TCustomForm& Form;
        explicit TModalState(TCustomForm& form) : Form(form) {
            Form.FModal = true;
            Screen->FModalForms.push_back(&Form);
        }
        ~TModalState() {
            std::erase(Screen->FModalForms, &Form);
            Form.FModal = false;
            Form.Hide();
        }
    } modal(*this);
    Show();
    Application->RunModalLoop([this] { return ModalResult() != mrNone; }, Name());
    return ModalResult();
}

void TCustomForm::SetActiveControl(TWinControl* control) {
    if (control == FActiveControl) return;
    if (control && GetParentForm(control) != this)
        throw EInvalidOperation("Cannot focus " + control->Name() + ": it is not on " + Name());
    FActiveControl = control;
}

void TCustomForm::ControlRemoved(TControl* control) {
    auto* window = dynamic_cast<TWinControl*>(control);
    if (FActiveControl && window && window->ContainsControl(FActiveControl))
        FActiveControl = nullptr;
}

void TCustomForm::AfterConstruction() {
    DoEvent(*this, OnCreate, this);
    if (Visible()) BecameVisible();
}

void TCustomForm::BeforeDestruction() {
    // The one event that still runs once destruction began.
    if (OnDestroy) OnDestroy(this);
}

const TClassInfo& TForm::StaticClass() {
    static const TClassInfo info = TClassBuilder<TForm>("TForm").Build();
    return info;
}

void TScreen::SetSize(int width, int height) {
    FWidth = std::max(width, 0);
    FHeight = std::max(height, 0);
}

TCustomForm* TScreen::Forms(int index) const {
    if (index < 0 || index >= FormCount())
        throw EListError("List index out of bounds (" + std::to_string(index) + ")");
    return FForms[static_cast<size_t>(index)];
}

TCustomForm* TScreen::ActiveForm() const {
    if (!FModalForms.empty()) return FModalForms.back();
    return FShown.empty() ? nullptr : FShown.back();
}

void TScreen::RemoveForm(TCustomForm* form) {
    std::erase(FForms, form);
    std::erase(FShown, form);
    std::erase(FModalForms, form);
}

void TScreen::FormShown(TCustomForm* form) {
    std::erase(FShown, form);
    FShown.push_back(form);
}

namespace {
[[maybe_unused]] const bool Registered = [] {
    for (TClass cls : {&TScrollBox::StaticClass(), &TForm::StaticClass()})
        RegisterClass(cls);
    return true;
}();
} // namespace

} // namespace vcl
