// The "dialog" key: the open modal form, told apart by its class name.
#include "StateJson.h"

#include "ComCtrls.h"
#include "StdCtrls.h"
#include "ValEdit.h"

namespace vornide {

namespace {

using nlohmann::json;

json Checked(const vcl::TCustomForm& dialog, const char* name) {
    return ReadPart<vcl::TCheckBox>(&dialog, name, [](auto& box) { return box.Checked(); });
}

json Rows(const vcl::TValueListEditor& editor) {
    json rows = json::array();
    for (int i = 0; i < editor.RowCount(); ++i)
        rows.push_back({{"page", editor.Keys(i)}, {"group", editor.Values(i)}});
    return rows;
}

json ActiveTab(const vcl::TCustomForm& dialog) {
    for (int i = 0; i < dialog.ComponentCount(); ++i)
        if (auto* pages = dynamic_cast<const vcl::TPageControl*>(dialog.Components(i)))
            return pages->ActivePage() ? json(pages->ActivePage()->Caption()) : json("");
    return nullptr;
}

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
    };
}

json AboutState(const vcl::TCustomForm& dialog) {
    return {{"kind", "about"},
            {"caption", dialog.Caption()},
            {"title", ReadPart<vcl::TLabel>(&dialog, "Label_TitleAbout",
                                            [](auto& label) { return label.Caption(); })}};
}

} // namespace

json DialogState(const vcl::TCustomForm* dialog) {
    if (!dialog) return nullptr;
    if (dialog->ClassName() == "TForm_VornConfig") return ConfigState(*dialog);
    if (dialog->ClassName() == "TForm_Vorn_About") return AboutState(*dialog);
    return {{"kind", dialog->ClassName()}, {"caption", dialog->Caption()}};
}

} // namespace vornide
