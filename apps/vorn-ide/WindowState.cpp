// The "window" key: the palette window's parts, read by component name.
#include "StateJson.h"

#include "Buttons.h"
#include "ComCtrls.h"
#include "ExtCtrls.h"
#include "Hints.h"
#include "Input.h"
#include "Menus.h"
#include "StdCtrls.h"

namespace vornide {

namespace {

using nlohmann::json;

// Lists what GridButtons returns, so hidden buttons are missing and an entry's position here is
// its place among the visible ones.
json ButtonList(const vcl::TPanel& panel) {
    json buttons = json::array();
    for (const vcl::TSpeedButton* button : GridButtons(panel)) {
        // "pressed" also needs the mouse inside: a button held down while the pointer has been
        // dragged off it reads false, as a release there would not click it.
        json entry = {{"tag", button->Tag()},
                      {"hint", button->Hint()},
                      {"left", button->Left()},
                      {"top", button->Top()},
                      {"width", button->Width()},
                      {"height", button->Height()},
                      {"flat", button->Flat()},
                      {"showsHint", button->ShowHint()},
                      {"hovered", button->MouseInControl()},
                      {"pressed", button->MousePressed() && button->MouseInControl()},
                      {"glyph", Glyph(*button->Glyph())}};
        const std::string page = ResultPage(*button);
        // The key is left out for a page's own button, so its presence marks a search result.
        if (!page.empty()) entry["page"] = page;
        buttons.push_back(std::move(entry));
    }
    return buttons;
}

// null while the box is hidden (the setting is off); else its text and the results shown.
json Search(const vcl::TCustomForm& window) {
    // A missing box, a hidden box and a missing panel all read null, which keeps "no search" apart
    // from a search that found nothing.
    const auto* box = FindPart<vcl::TEdit>(&window, "Edit_Search");
    const auto* panel = FindPart<vcl::TPanel>(&window, "Panel_Buttons");
    if (!box || !box->Visible() || !panel) return nullptr;
    // Made as an array at once, so that a search without hits reads [] and not null.
    json results = json::array();
    for (const vcl::TSpeedButton* button : GridButtons(*panel)) {
        const std::string page = ResultPage(*button);
        // A visible button without a page belongs to the page being shown and is no result, so it
        // is skipped even while the search box is visible.
        if (!page.empty()) results.push_back({{"tool", button->Hint()}, {"page", page}});
    }
    return {{"text", box->Text()}, {"results", std::move(results)}};
}

// Serves both menu levels; PageMenu adds "items" to the group entries only.
json MenuEntry(const vcl::TMenuItem& item) {
    return {{"caption", item.Caption()}, {"tag", item.Tag()}};
}

// The group entries, each with the page entries under it.
json PageMenu(const vcl::TPopupMenu& menu) {
    json groups = json::array();
    // The root item is the menu's invisible top. It gets no entry of its own, only its children
    // do.
    const vcl::TMenuItem& root = *menu.Items();
    for (int i = 0; i < root.Count(); ++i) {
        const vcl::TMenuItem& group = *root.Items(i);
        json pages = json::array();
        // The menu is read two levels deep, so items below a page entry would not appear.
        for (int k = 0; k < group.Count(); ++k)
            pages.push_back(MenuEntry(*group.Items(k)));
        json entry = MenuEntry(group);
        // Set for an empty group too, which then reads "items": [].
        entry["items"] = std::move(pages);
        groups.push_back(std::move(entry));
    }
    return groups;
}

// The hint window while it shows, wherever the mouse is.
json HintState() {
    const vcl::THintWindow* hint = vcl::Input().HintWindow();
    // A hint window that exists but is hidden reads null, just as none at all.
    if (!hint || !hint->Visible()) return nullptr;
    return {{"text", hint->Caption()}, {"left", hint->Left()}, {"top", hint->Top()}};
}

} // namespace

json Glyph(const vcl::TBitmap& glyph) {
    // Starts true, so a glyph without pixels counts as blank. One differing pixel makes it false
    // for good.
    bool blank = true;
    const uint32_t transparent = vcl::PixelOf(glyph.TransparentColor());
    // The mask takes the top byte out of the comparison: 0xFF112233 and 0x00112233 both compare as
    // 0x112233.
    for (uint32_t pixel : glyph.Pixels().Data)
        blank = blank && (pixel & 0xFFFFFF) == transparent;
    return {{"width", glyph.Width()},
            {"height", glyph.Height()},
            {"blank", blank},
            {"hash", glyph.PixelHash()}};
}

json WindowState(const vcl::TCustomForm* window, const std::string& part) {
    // Must come first, as the code below dereferences the window.
    if (!window) return nullptr;
    // These keys are built whatever `part` names; it decides only about the controls further down.
    // A component the window lacks gives null under its key instead of an error, so the set of
    // keys stays the same.
    json state = {
        {"visible", window->Visible()},
        {"floating", window->Parent() == nullptr},
        {"caption", window->Caption()},
        {"clientWidth", window->ClientWidth()},
        {"clientHeight", window->ClientHeight()},
        {"panelTopHeight",
         ReadPart<vcl::TPanel>(window, "Panel_Top", [](auto& p) { return p.Height(); })},
        {"pageList",
         ReadPart<vcl::TComboBox>(
             window, "ComboBox_Tabs",
             [](auto& list) {
                 // Each inner pair starts with a string, which makes the JSON library build an
                 // object here and not an array. The same form is used in the lambdas below.
                 return json{{"items", Lines(*list.Items())}, {"itemIndex", list.ItemIndex()}};
             })},
        {"pageMenu", ReadPart<vcl::TPopupMenu>(window, "PopupMenu_Pages", PageMenu)},
        {"buttonPanel", ReadPart<vcl::TPanel>(window, "Panel_Buttons",
                                              [](auto& panel) {
                                                  // The panel's own values, read even while it is
                                                  // hidden. Each button's hint setting is in "buttons"
                                                  // as "showsHint".
                                                  return json{{"visible", panel.Visible()},
                                                              {"width", panel.Width()},
                                                              {"height", panel.Height()},
                                                              {"showHint", panel.ShowHint()}};
                                              })},
        {"scrollRange",
         ReadPart<vcl::TScrollBox>(window, "ScrollBox",
                                   [](auto& box) { return box.VertScrollBar()->Range(); })},
        {"buttons", ReadPart<vcl::TPanel>(window, "Panel_Buttons", ButtonList)},
        {"selectorDown", ReadPart<vcl::TSpeedButton>(window, "SpeedButton_Selector",
                                                     [](auto& b) { return b.Down(); })},
        {"lastComponent", ReadPart<vcl::TSpeedButton>(window, "SpeedButton_LastComponent",
                                                      [](auto& button) {
                                                          // Tells only whether a glyph is there; its size and
                                                          // hash are not reported under this key.
                                                          return json{{"down", button.Down()},
                                                                      {"tag", button.Tag()},
                                                                      {"hasGlyph",
                                                                       !button.Glyph()->Empty()}};
                                                      })},
        {"lockVisible",
         ReadPart<vcl::TImage>(window, "Image_Lock", [](auto& image) { return image.Visible(); })},
        {"statusBar", ReadPart<vcl::TStatusBar>(
                          window, "StatusBar_Vorn",
                          [](auto& bar) {
                              return json{{"visible", bar.Visible()}, {"text", bar.SimpleText()}};
                          })},
        {"logToggle", ReadPart<vcl::TSpeedButton>(
                          window, "SpeedButton_ToggleLog",
                          [](auto& button) {
                              return json{{"visible", button.Visible()}, {"down", button.Down()}};
                          })},
        {"memo", ReadPart<vcl::TMemo>(
                     window, "Memo_Log",
                     [](auto& memo) {
                         // All lines of the memo, not just those scrolled into view.
                         return json{{"height", memo.Height()}, {"lines", Lines(*memo.Lines())}};
                     })},
        {"timerEnabled", ReadPart<vcl::TTimer>(window, "Timer_Refresh",
                                               [](auto& timer) { return timer.Enabled(); })},
        {"hint", HintState()},
        {"search", Search(*window)},
        {"popup", PopupState(*window)},
    };
    // For the path "window.memo.lines" StateFor passes "memo", and the walk over all controls is
    // skipped. For plain "window" it passes an empty part, and they are included.
    if (part.empty() || part == "controls") {
        // What `click` reaches by name: the open dialog's controls too, before the window's.
        state["controls"] = Controls(*window);
        // update overwrites equal keys, so when both forms have a control of the same name the
        // dialog's entry stays, matching the order in which FindControl searches.
        if (const vcl::TCustomForm* dialog = ModalDialog())
            state["controls"].update(Controls(*dialog));
    }
    return state;
}

} // namespace vornide
