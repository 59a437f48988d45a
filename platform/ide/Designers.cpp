/*
 * Keeps the open form designers, changes them on request and tells the registered listeners.
 * TDesigners finds a designer by its root's class name, has it change its components or selection,
 * and sends the notifications. The root owns what is dropped; a control also stands on the
 * designer's form, while a component that is no control gets an icon rectangle which the form
 * paints. Selections and icons are plain pointers that own nothing, so Delete must drop them
 * before it frees a component.
 */
#include "ide/Designers.h"

#include "ide/ToolClasses.h"
#include "ide/ToolIcons.h"

#include "Buttons.h"
#include "Edges.h"
#include "StdCtrls.h"
#include "SysUtils.h"

#include <algorithm>
#include <utility>

namespace ide {

namespace {
// A designer's form when it opens, and how far each one opened stands from the one before.
constexpr int DesignerFormWidth = 408;
constexpr int DesignerFormHeight = 327;
constexpr int DesignerCascade = 24;

// The first designer's place: right of a tool window up to this size centred on the screen (the
// palette window is 239 x 643), level with its top, as far as the screen has room.
constexpr vcl::TPoint CentredToolWindow{320, 644};

// Half of screen width plus window width is the right edge of a centred window. On a 1024 x 768
// screen x is (1024 + 320) / 2 = 672, held to 1024 - 408 = 616 so that the form fits, and y is
// (768 - 644) / 2 = 62. The inner max keeps the upper limit from falling below 0 on a narrow
// screen, as std::clamp requires.
vcl::TPoint FirstDesignerPlace() {
    const int width = vcl::Screen->Width(), height = vcl::Screen->Height();
    return {
        std::clamp((width + CentredToolWindow.X) / 2, 0, std::max(width - DesignerFormWidth, 0)),
        std::max((height - CentredToolWindow.Y) / 2, 0)};
}

// The size a dropped control takes when its class gives it none, as the IDE's classes have it.
vcl::TPoint DropSize(const std::string& className) {
    static const std::pair<const char*, vcl::TPoint> sizes[] = {
        {"TLabel", {32, 13}},       {"TMemo", {185, 89}},         {"TListBox", {121, 97}},
        {"TComboBox", {145, 21}},   {"TCheckBox", {97, 17}},      {"TGroupBox", {185, 105}},
        {"TPanel", {185, 41}},      {"TImage", {105, 105}},       {"TBevel", {50, 50}},
        {"TScrollBox", {185, 41}},  {"TButton", {75, 25}},        {"TRadioButton", {113, 17}},
        {"TSpeedButton", {23, 22}}, {"TPageControl", {289, 193}},
    };
    for (const auto& [name, size] : sizes)
        if (className == name) return size;
    // Taken by a class missing from the table, even one derived from a listed class, since only
    // exact names match.
    return {121, 21};
}

// The name a class's components take: the class name without its leading T.
std::string BaseName(const std::string& className) {
    // "TButton" gives "Button"; a bare "T" is kept, since dropping it would leave an empty name.
    return className.size() > 1 && className[0] == 'T' ? className.substr(1) : className;
}
} // namespace

vcl::TPersistent* TDesignerSelections::Get(int32_t index) {
    if (index < 0 || index >= Count())
        throw vcl::EListError("Selection index out of bounds (" + std::to_string(index) + ")");
    return FItems[index];
}

std::optional<vcl::TRect> TDesignerForm::IconOf(const vcl::TComponent& component) const {
    for (const auto& [shown, place] : FIcons)
        if (shown == &component) return place;
    return std::nullopt;
}

void TDesignerForm::PlaceIcon(const vcl::TComponent& component, vcl::TPoint at) {
    // Dropping the old entry first keeps one place per component, so placing it again moves it.
    ForgetIcon(component);
    FIcons.emplace_back(&component, vcl::Bounds(at.X, at.Y, ToolPictureSize, ToolPictureSize));
    Invalidate();
}

void TDesignerForm::ForgetIcon(const vcl::TComponent& component) {
    // The component is matched by address alone, and the form repaints only when an entry was
    // really removed.
    if (std::erase_if(FIcons, [&](const auto& icon) { return icon.first == &component; }))
        Invalidate();
}

void TDesignerForm::Paint(vcl::TCanvas& canvas) const {
    vcl::TForm::Paint(canvas);
    constexpr int Grid = 8;
    // Dots and icons are held in client coordinates; the frame's left and top shift them to where
    // the client area lies on the canvas.
    const vcl::TRect frame = Frame();
    for (int y = 0; y < ClientHeight(); y += Grid)
        for (int x = 0; x < ClientWidth(); x += Grid)
            canvas.SetPixels(frame.Left + x, frame.Top + y, vcl::clBlack);
    if (!FRoot) return;
    // The palette's picture of the component's class, its frame raised as a button's; the IDE
    // has no option that would caption it with the component's name.
    for (int i = 0; i < FRoot->ComponentCount(); ++i) {
        const vcl::TComponent& component = *FRoot->Components(i);
        const std::optional<vcl::TRect> icon = IconOf(component);
        // Controls have no entry among the icons, so they are passed over here.
        if (!icon) continue;
        vcl::TRect r = *icon;
        vcl::OffsetRect(r, frame.Left, frame.Top);
        PaintToolPicture(canvas, r.Left, r.Top, component.ClassName());
        vcl::DrawRaisedEdge(canvas, r);
    }
}

// The root is a plain component that owns what is dropped, and the separate form only displays it.
// For "TForm1" the root, the form and the caption all read "Form1", and the root starts out
// selected.
TFormDesigner::TFormDesigner(std::string rootClassName)
    : FRootClassName(std::move(rootClassName)), FForm(new TDesignerForm(nullptr)),
      FRoot(new vcl::TComponent(nullptr)) {
    FRoot->SetName(BaseName(FRootClassName));
    FSelection.Select(FRoot.get());
    FForm->SetName(FRoot->Name());
    FForm->SetCaption(FRoot->Name());
    FForm->SetRoot(FRoot.get());
}

vcl::TComponent* TFormDesigner::Insert(vcl::TComponentClass cls, const TToolClasses& classes,
                                       vcl::TPoint at) {
    const std::string base = BaseName(cls->ClassName());
    int n = 1;
    // Gaps are filled: with Button1 and Button3 present, the next button becomes Button2.
    while (FRoot->FindComponent(base + std::to_string(n)))
        ++n;
    // Held here until release() at the end, so that a step that throws does not leave a half-made
    // component behind.
    vcl::TOwned<vcl::TComponent> component(classes.Create(cls, FRoot.get()));
    component->SetName(base + std::to_string(n));
    component->SetDesigning(true);
    auto* control = dynamic_cast<vcl::TControl*>(component.get());
    // A component that is itself a form fails this test and, being a control, the later one as
    // well, so it gets neither a place on the designer's form nor an icon.
    if (control && !dynamic_cast<vcl::TCustomForm*>(control)) {
        // Both sides must be positive for the control's own size to count; if either is zero, the
        // whole size comes from DropSize.
        const vcl::TPoint size = control->Width() > 0 && control->Height() > 0
                                     ? vcl::TPoint{control->Width(), control->Height()}
                                     : DropSize(cls->ClassName());
        control->SetParent(FForm.get());
        control->SetBounds(at.X, at.Y, size.X, size.Y);
        // A new control shows its name, as the IDE gives it (a memo as its one line), but
        // for those whose text is no caption.
        if (auto* memo = dynamic_cast<vcl::TMemo*>(control))
            memo->Lines()->SetText(component->Name());
        else if (!dynamic_cast<vcl::TSpeedButton*>(control))
            control->SetText(component->Name());
    } else if (!control) {
        FForm->PlaceIcon(*component, at);
    }
    FSelection.Select(component.get());
    // Gives up only the local hold; the root passed to Create remains the owner.
    return component.release();
}

std::vector<TPlacedControl> TFormDesigner::PlacedControls() const {
    std::vector<TPlacedControl> controls;
    for (int i = 0; i < FRoot->ComponentCount(); ++i) {
        const vcl::TComponent& component = *FRoot->Components(i);
        // A control with some other parent falls through to the icon lookup, finds nothing there
        // and is left out of the list.
        if (auto* control = dynamic_cast<const vcl::TControl*>(&component);
            control && control->Parent() == FForm.get())
            controls.push_back({control->Name(), control->Left(), control->Top()});
        else if (const std::optional<vcl::TRect> icon = FForm->IconOf(component))
            controls.push_back({component.Name(), icon->Left, icon->Top});
    }
    return controls;
}

std::vector<std::string> TFormDesigner::ComponentNames() const {
    std::vector<std::string> names;
    for (int i = 0; i < FRoot->ComponentCount(); ++i)
        names.push_back(FRoot->Components(i)->Name());
    return names;
}

void TDesignNotifications::Register(toolsapi::IDesignNotification* listener) {
    // A null or repeated listener returns before the queued calls run, so they keep waiting for
    // the next one that is really added.
    if (!listener || std::ranges::find(FListeners, listener) != FListeners.end()) return;
    listener->_AddRef();
    FListeners.push_back(listener);
    // The queue is emptied before the first call, so a call that registers another listener cannot
    // run the same entries twice.
    for (const auto& tell : std::exchange(FTellNextRegistered, {}))
        tell(*listener);
}

void TDesignNotifications::Unregister(toolsapi::IDesignNotification* listener) {
    const auto found = std::ranges::find(FListeners, listener);
    if (found == FListeners.end()) return;
    // Taken off the list before its reference is given back, because the release may destroy the
    // listener; a Notify under way then also finds it gone and skips it.
    FListeners.erase(found);
    listener->_Release();
}

TDesignNotifications::~TDesignNotifications() {
    for (toolsapi::IDesignNotification* listener : FListeners)
        listener->_Release();
}

TFormDesigner* TDesigners::Named(const std::string& root) const {
    for (const auto& designer : FDesigners)
        if (designer->GetRootClassName() == root) return designer.get();
    return nullptr;
}

TFormDesigner& TDesigners::Find(const std::string& root) const {
    if (TFormDesigner* designer = Named(root)) return *designer;
    throw vcl::EListError("No designer of " + root + " is open");
}

vcl::TComponent& TDesigners::FindItem(TFormDesigner& designer, const std::string& name) const {
    if (vcl::TComponent* item = designer.Root()->FindComponent(name)) return *item;
    throw vcl::EListError(designer.GetRootClassName() + " has no component " + name);
}

void TDesigners::ItemsModified(TFormDesigner& designer) {
    FNotifications.Notify(
        [&](toolsapi::IDesignNotification& listener) { listener.ItemsModified(&designer); });
}

// Listeners receive the live selection object, so a caller that changes the selection must do so
// before calling this.
void TDesigners::SelectionChanged(TFormDesigner& designer) {
    FNotifications.Notify([&](toolsapi::IDesignNotification& listener) {
        listener.SelectionChanged(&designer, &designer.Selection());
    });
}

void TDesigners::Open(const std::string& root) {
    if (Named(root)) throw vcl::EInvalidOperation("A designer of " + root + " is open already");
    // Counts the designers already open, which sets the cascade: if the first stands at (616, 62),
    // a third has n = 2 and stands at (664, 110).
    const int n = static_cast<int>(FDesigners.size());
    FDesigners.push_back(std::make_unique<TFormDesigner>(root));
    FActive = FDesigners.back().get();
    vcl::TForm& form = FActive->Form();
    const vcl::TPoint first = FirstDesignerPlace();
    form.SetBounds(first.X + n * DesignerCascade, first.Y + n * DesignerCascade, DesignerFormWidth,
                   DesignerFormHeight);
    // The handler keeps its own copy of the root's name, since the parameter is a reference that
    // may not outlast this call. OnFormClick is read at each click, so it can be set after the
    // designer opens.
    form.OnMouseDown = [this, root](vcl::TObject*, vcl::TMouseButton button, vcl::TShiftState,
                                    int x, int y) {
        if (button == vcl::mbLeft && OnFormClick) OnFormClick(root, {x, y});
    };
    form.Show();
    // Told last, when the designer is already listed, active and shown, so a listener can look it
    // up.
    FNotifications.Notify(
        [&](toolsapi::IDesignNotification& listener) { listener.DesignerOpened(FActive, false); });
}

void TDesigners::Activate(const std::string& root) {
    TFormDesigner& designer = Find(root);
    FActive = &designer;
    // Sent even when this designer was active already.
    SelectionChanged(designer);
}

void TDesigners::SelectIn(const std::string& root) {
    TFormDesigner& designer = Find(root);
    // FActive is left alone, so this can change the selection of a designer that is not the active
    // one.
    designer.Selection().Select(designer.Root());
    SelectionChanged(designer);
}

void TDesigners::Delete(const std::string& root, const std::string& name) {
    TFormDesigner& designer = Find(root);
    vcl::TComponent& item = FindItem(designer, name);
    FNotifications.Notify(
        [&](toolsapi::IDesignNotification& listener) { listener.ItemDeleted(&designer, &item); });
    // The selection and the icon list both let go before Free, so neither can lead to a dead
    // component while it is being destroyed.
    designer.Selection().Remove(&item);
    designer.Form().ForgetIcon(item);
    item.Free();
    designer.Selection().Select(designer.Root());
    SelectionChanged(designer);
}

void TDesigners::Modify(const std::string& root) { ItemsModified(Find(root)); }

void TDesigners::Rename(const std::string& root, const std::string& oldName,
                        const std::string& newName) {
    TFormDesigner& designer = Find(root);
    // A refused name throws here, before the repaint and before any listener hears of a change.
    FindItem(designer, oldName).SetName(newName);
    designer.Form().Invalidate(); // a designed empty list box shows its name
    ItemsModified(designer);
}

void TDesigners::Close(const std::string& root) {
    TFormDesigner& designer = Find(root);
    FNotifications.Notify([&](toolsapi::IDesignNotification& listener) {
        listener.DesignerClosed(&designer, false);
    });
    // Worked out before the erase, which destroys the designer and leaves the reference unusable.
    const bool wasActive = FActive == &designer;
    std::erase_if(FDesigners, [&](const auto& d) { return d.get() == &designer; });
    // With TForm1, TForm2 and TForm3 opened in that order and TForm3 active, closing TForm3
    // activates TForm2, while closing TForm1 changes nothing here. The newly active designer gets
    // no SelectionChanged.
    if (wasActive) FActive = FDesigners.empty() ? nullptr : FDesigners.back().get();
}

void TDesigners::Drop(vcl::TComponentClass cls, vcl::TPoint at) {
    if (!FActive) throw vcl::EInvalidOperation("No designer is active");
    // Held for the whole drop, so a listener that activates another designer during ItemInserted
    // does not redirect the SelectionChanged that follows.
    TFormDesigner& designer = *FActive;
    if (cls) {
        // Insert has already selected the new component, so listeners hear ItemInserted first and
        // then the selection that contains it.
        vcl::TComponent* item = designer.Insert(cls, FClasses, at);
        FNotifications.Notify([&](toolsapi::IDesignNotification& listener) {
            listener.ItemInserted(&designer, item);
        });
    } else {
        designer.Selection().Select(designer.Root());
    }
    SelectionChanged(designer);
}

std::vector<TDesignerState> TDesigners::States() const {
    // The states hold copies of names and rectangles, so the result stays usable after the
    // designers change or close.
    std::vector<TDesignerState> states;
    for (const auto& designer : FDesigners)
        states.push_back({designer->GetRootClassName(), designer.get() == FActive,
                          designer->ComponentNames(), designer->Form().Caption(),
                          designer->Form().BoundsRect(), designer->PlacedControls()});
    return states;
}

void TDesigners::Clear() {
    // Cleared first, so that Active() does not point at a destroyed designer while the list
    // empties.
    FActive = nullptr;
    FDesigners.clear();
}

} // namespace ide
