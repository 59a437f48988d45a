// The palette window, as a person works with it: clicks, mouse over the grid, the page list
// and the page menu, its size and place.
#include "Arguments.h"
#include "CommandHandlers.h"
#include "Session.h"
#include "StringList.h"
#include "WindowAccess.h"

#include "Input.h"
#include "Menus.h"
#include "StdCtrls.h"

#include "DockForm.h"

#include "ide/Ide.h"

namespace vornide {

namespace {

// Throws when there is no palette window, so the commands below use the reference without a check.
vcl::TCustomForm& Window(const TSession& session) { return RequirePaletteWindow(session.Ide()); }

// The modifiers and the button of a mouse release, from its words.
struct TMouseInput {
    // Empty until modifier words add to it.
    vcl::TShiftState Shift;
    vcl::TMouseButton Button = vcl::mbLeft;
};

// The words may come in any order. Modifiers add up, while the last button named wins: "shift left
// right" gives the right button with Shift held. No words at all give a plain left button.
TMouseInput ReadMouseInput(const TArgs& words) {
    TMouseInput input;
    for (const std::string& word : words) {
        if (word == "shift")
            input.Shift.Include(vcl::ssShift);
        else if (word == "ctrl")
            input.Shift.Include(vcl::ssCtrl);
        else if (word == "alt")
            input.Shift.Include(vcl::ssAlt);
        else if (word == "left")
            input.Button = vcl::mbLeft;
        else if (word == "right")
            input.Button = vcl::mbRight;
        else if (word == "middle")
            input.Button = vcl::mbMiddle;
        else
            throw EScriptError(
                "a mouse release takes shift, ctrl, alt, left, right or middle, not " + word);
    }
    return input;
}

toolsapi::TDockableForm& DockableWindow(const TSession& session) {
    if (auto* form = dynamic_cast<toolsapi::TDockableForm*>(&Window(session))) return *form;
    throw EScriptError("the palette window cannot dock");
}

// Searches the direct children of `parent` only, so the index is good for parent.Items and no
// other menu level.
int ItemNamed(const vcl::TMenuItem& parent, const std::string& word, const std::string& what) {
    return FindItem(
        parent.Count(), [&](int i) { return parent.Items(i)->Caption(); }, word, what,
        TMatch::Caption);
}

} // namespace

void View(TSession& session, const TArgs&) {
    const std::vector<std::string> items = session.Ide().ViewMenuCaptions();
    const int count = static_cast<int>(items.size());
    const int item = FindItem(
        count, [&](int i) { return items[i]; }, "Vorn Palette", "View menu item");
    // Passes the caption as the menu itself spells it, not the text searched for.
    session.Ide().ViewMenuItemClick(items[item]);
}

void Dock(TSession& session, const TArgs&) { session.Ide().DockWindow(&DockableWindow(session)); }

void Float(TSession& session, const TArgs&) { session.Ide().FloatWindow(&DockableWindow(session)); }

void Close(TSession& session, const TArgs&) { Window(session).Close(); }

void Resize(TSession& session, const TArgs& args) {
    vcl::TCustomForm& window = Window(session);
    // The size with the frame must stay in the window library's range.
    const int frameWidth = window.Width() - window.ClientWidth();
    // The frame comes off the limit before the argument is read: with a frame 8 wide, a width up
    // to MaxCoordinate - 8 is accepted, and the sum given to SetBounds ends at MaxCoordinate at
    // most.
    const int frameHeight = window.Height() - window.ClientHeight();
    const int width = IntArgument(args[0], "the width", 0, vcl::MaxCoordinate - frameWidth);
    const int height = IntArgument(args[1], "the height", 0, vcl::MaxCoordinate - frameHeight);
    window.SetBounds(window.Left(), window.Top(), width + frameWidth, height + frameHeight);
}

void Click(TSession& session, const TArgs& args) {
    // A palette control is refused with an error while a dialog is open, but a disabled or hidden
    // one is passed over silently.
    ClickControl(FindControl(session.Ide(), args[0]));
}

void Release(TSession& session, const TArgs& args) {
    // The words after the tool are read first, so a wrong word is reported before the tool is
    // looked up.
    const TMouseInput input = ReadMouseInput(TArgs(args.begin() + 1, args.end()));
    // The release goes straight to the button's MouseUp, with no press before it and without the
    // input layer that Click and Hover use.
    vcl::TSpeedButton& button = FindGridButton(Window(session), args[0]);
    if (Usable(button))
        button.MouseUp(input.Button, input.Shift, button.Width() / 2, button.Height() / 2);
}

void Hover(TSession& session, const TArgs& args) {
    vcl::TCustomForm& window = Window(session);
    // Set in both branches below, or the lookup throws, so it is not null when it is used.
    vcl::TControl* target = nullptr;
    // These two names mean the containers. Any other word is a tool's hint or "#N", so a button
    // whose hint were "ScrollBox" could be reached by its number only.
    if (args[0] == "Panel_Buttons" || args[0] == "ScrollBox")
        target = &RequirePart<vcl::TControl>(window, args[0]);
    else
        target = &FindGridButton(window, args[0]);
    // Through the input layer, so the control is entered (and the last one left) as a
    // person's mouse would.
    if (Usable(*target))
        vcl::Input().MoveOver(*target, {}, {target->Width() / 2, target->Height() / 2});
}

void SelectPage(TSession& session, const TArgs& args) {
    auto& list = RequirePart<vcl::TComboBox>(Window(session), "ComboBox_Tabs");
    const vcl::TStrings& items = *list.Items();
    // The page is looked up before the list is tested, so an unknown name is an error even while
    // the list is disabled.
    const int index = FindItem(
        items.Count(), [&](int i) { return items[i]; }, args[0], "page");
    if (Usable(list)) list.UserSelect(index);
}

void Dropdown(TSession& session, const TArgs&) {
    auto& list = RequirePart<vcl::TComboBox>(Window(session), "ComboBox_Tabs");
    if (Usable(list)) list.DropDown();
}

void Menu(TSession& session, const TArgs& args) {
    const auto& menu = RequirePart<vcl::TPopupMenu>(Window(session), "PopupMenu_Pages");
    // The items are clicked directly, without opening the menu. The first word picks a group among
    // the root's items.
    vcl::TMenuItem* item = menu.Items()->Items(ItemNamed(*menu.Items(), args[0], "group"));
    // A second word moves on to a page inside that group; with one word the group entry itself is
    // clicked.
    if (args.size() > 1) item = item->Items(ItemNamed(*item, args[1], "page"));
    item->Click();
}

} // namespace vornide
