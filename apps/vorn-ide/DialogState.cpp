// The "dialog" key: the open modal form, told apart by its class name.
#include "StateJson.h"

#include "ComCtrls.h"
#include "StdCtrls.h"
#include "ValEdit.h"

#include "ide/Ide.h"

#include <cstring>

namespace vornide {

namespace {

using nlohmann::json;

json Checked(const vcl::TCustomForm& dialog, const char* name) {
    return ReadPart<vcl::TCheckBox>(&dialog, name, [](auto& box) { return box.Checked(); });
}

// The array keeps the editor's row order, so rows.0 is its first row; after Standard is put into
// Favourites its entry reads page Standard, group Favourites.
json Rows(const vcl::TValueListEditor& editor) {
    json rows = json::array();
    for (int i = 0; i < editor.RowCount(); ++i)
        rows.push_back({{"page", editor.Keys(i)}, {"group", editor.Values(i)}});
    return rows;
}

// The open pick list of the page table: its row, its choices, the highlighted one and where
// it is on the screen.
json PickList(const vcl::TValueListEditor& editor) {
    const vcl::TDropDownList* list = editor.OpenPickList();
    // No open list gives a JSON null, which tells it apart from an open list with no items.
    if (!list) return nullptr;
    const int row = editor.PickListRow();
    const vcl::TRect place = list->PopupBounds();
    return {{"page", editor.Keys(row)},
            {"items", Lines(*editor.ItemProps(row)->PickList())},
            {"itemIndex", list->DropIndex()},
            {"left", place.Left},
            {"top", place.Top}};
}

// Takes the first page control among the dialog's components. The result is its active page's
// caption, an empty text when no page is active, and null when the dialog has no page control.
json ActiveTab(const vcl::TCustomForm& dialog) {
    for (int i = 0; i < dialog.ComponentCount(); ++i)
        if (auto* pages = dynamic_cast<const vcl::TPageControl*>(dialog.Components(i)))
            return pages->ActivePage() ? json(pages->ActivePage()->Caption()) : json("");
    return nullptr;
}

// Parts are found by component name and type at the time of the call, so the names here must stay
// in step with the form's own.
json ConfigState(const vcl::TCustomForm& dialog) {
    return {
        {"kind", "config"},
        {"caption", dialog.Caption()},
        {"tab", ActiveTab(dialog)},
        {"hidePalette", Checked(dialog, "CheckBox_HideDPalette")},
        {"hideCombo", Checked(dialog, "CheckBox_HideCombo")},
        {"hideHints", Checked(dialog, "CheckBox_HideHints")},
        {"showSearch", Checked(dialog, "CheckBox_ShowSearch")},
        {"groups", ReadPart<vcl::TListBox>(&dialog, "ListBox_Groups",
                                           [](auto& list) { return Lines(*list.Items()); })},
        {"groupIndex", ReadPart<vcl::TListBox>(&dialog, "ListBox_Groups",
                                               [](auto& list) { return list.ItemIndex(); })},
        {"newGroup",
         ReadPart<vcl::TEdit>(&dialog, "Edit_NewGroup", [](auto& edit) { return edit.Text(); })},
        {"addEnabled", ReadPart<vcl::TControl>(&dialog, "SpeedButton_AddNew",
                                               [](auto& button) { return button.Enabled(); })},
        {"rows", ReadPart<vcl::TValueListEditor>(&dialog, "ValueListEditor_Groups", Rows)},
        {"pickList", ReadPart<vcl::TValueListEditor>(&dialog, "ValueListEditor_Groups", PickList)},
    };
}

json AboutState(const vcl::TCustomForm& dialog) {
    return {{"kind", "about"},
            {"caption", dialog.Caption()},
            {"title", ReadPart<vcl::TLabel>(&dialog, "Label_TitleAbout",
                                            [](auto& label) { return label.Caption(); })}};
}

// null, or the name of the form a unit variable of the add-in holds; a variable that holds
// anything but a form that exists reads "(no form)".
json UnitVariable(const ide::TIde& ide, const std::string& name) {
    // This is the address of the variable, not its value. A lookup that finds nothing and a
    // variable that holds null both read as null.
    const void* variable = ide.PackageVariable("vorn::" + name);
    if (!variable) return nullptr;
    const void* value = nullptr;
    // The stored pointer is copied out as a plain address and not followed, since the form it
    // names may be gone already.
    std::memcpy(&value, variable, sizeof value);
    if (!value) return nullptr;
    // The cast to void gives the start of the complete object, which need not be the address of
    // its form base; that is the address to compare with the variable. Only a form found in the
    // screen's list is asked for its name.
    for (int i = 0; i < vcl::Screen->FormCount(); ++i)
        if (dynamic_cast<const void*>(vcl::Screen->Forms(i)) == value)
            return vcl::Screen->Forms(i)->Name();
    return "(no form)";
}

} // namespace

json DialogVariables(const ide::TIde& ide) {
    return {{"Form_VornConfig", UnitVariable(ide, "Form_VornConfig")},
            {"Form_Vorn_About", UnitVariable(ide, "Form_Vorn_About")}};
}

// Both known classes have a state of their own; another form gets its class name as kind, with its
// caption. The control list is built only for the whole state, asked for with an empty part, or
// for the part controls.
json DialogState(const vcl::TCustomForm* dialog, const std::string& part) {
    if (!dialog) return nullptr;
    json state = dialog->ClassName() == "TForm_VornConfig" ? ConfigState(*dialog)
                 : dialog->ClassName() == "TForm_Vorn_About"
                     ? AboutState(*dialog)
                     : json{{"kind", dialog->ClassName()}, {"caption", dialog->Caption()}};
    if (part.empty() || part == "controls") state["controls"] = Controls(*dialog);
    return state;
}

} // namespace vornide
