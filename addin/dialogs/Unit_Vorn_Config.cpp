/*
 * Runs the configuration dialog from reading the settings file to writing it back. FormShow first
 * makes one row per palette page, then fills the group list and each row's group from the file.
 * While the dialog is open, edits to groups live only in its controls, whereas the palette bar
 * check box acts on the IDE at once. The OK and Cancel buttons merely set the modal result;
 * FormDestroy looks at it and saves the groups only after OK, so the dialog must be freed for the
 * groups to reach the disk.
 */
#include "dialogs/Unit_Vorn_Config.h"

#include "Application.h"
#include "FormReader.h"
#include "IniFiles.h"
#include "Published.h"
#include "StringList.h"
#include "host/Vorn_IdeHost.h"
#include "settings/Vorn_SettingsFile.h"

namespace vorn {

TForm_VornConfig* Form_VornConfig = nullptr;

namespace {

// A page the file cannot hold as a key gets no pick list: a group given to it could not be saved.
bool CanHaveGroup(const vcl::TValueListEditor& editor, int row) {
    // The edit style set by ReadTabs doubles as the record of what CanKeyPage answered, so filling
    // the rows and saving them make the same choice.
    return editor.ItemProps(row)->EditStyle() == vcl::esPickList;
}

// Such a row keeps its empty value, so its text is the whole caption (which may hold an
// equals sign, and so is not the row's key) and "=".
std::string CaptionOf(const vcl::TStrings& rows, int row) {
    // For a page captioned "A=B" the row reads "A=B=", and dropping the last character gives
    // "A=B", where the row's key would be only "A".
    const std::string& text = rows.Strings(row);
    return text.substr(0, text.size() - 1);
}

std::string QuotedList(const std::vector<std::string>& names) {
    std::string list;
    // The list is empty only on the first pass, so the separator goes before each later name:
    // Alpha and Beta give "Alpha", "Beta", quotes included.
    for (const std::string& name : names)
        list.append(list.empty() ? "\"" : ", \"").append(name).append("\"");
    return list;
}

} // namespace

const vcl::TClassInfo& TForm_VornConfig::StaticClass() {
    using T = TForm_VornConfig;
    static const vcl::TClassInfo info =
        vcl::TClassBuilder<T>("TForm_VornConfig")
            .Field("PageControl", &T::PageControl)
            .Field("Panel_Bottom", &T::Panel_Bottom)
            .Field("TabSheet_Grouping", &T::TabSheet_Grouping)
            .Field("SpeedButton_Cancel", &T::SpeedButton_Cancel)
            .Field("SpeedButton_OK", &T::SpeedButton_OK)
            .Field("ValueListEditor_Groups", &T::ValueListEditor_Groups)
            .Field("ListBox_Groups", &T::ListBox_Groups)
            .Field("Label_Groups", &T::Label_Groups)
            .Field("Edit_NewGroup", &T::Edit_NewGroup)
            .Field("Label_NewGroup", &T::Label_NewGroup)
            .Field("SpeedButton_AddNew", &T::SpeedButton_AddNew)
            .Field("SpeedButton_DeleteSelected", &T::SpeedButton_DeleteSelected)
            .Field("TabSheet_General", &T::TabSheet_General)
            .Field("GroupBox_Visuals", &T::GroupBox_Visuals)
            .Field("CheckBox_HideDPalette", &T::CheckBox_HideDPalette)
            .Field("CheckBox_HideCombo", &T::CheckBox_HideCombo)
            .Field("CheckBox_HideHints", &T::CheckBox_HideHints)
            .Field("CheckBox_ShowSearch", &T::CheckBox_ShowSearch)
            .Method("SpeedButton_OKClick", &T::SpeedButton_OKClick)
            .Method("SpeedButton_CancelClick", &T::SpeedButton_CancelClick)
            .Method("Edit_NewGroupChange", &T::Edit_NewGroupChange)
            .Method("SpeedButton_AddNewClick", &T::SpeedButton_AddNewClick)
            .Method("SpeedButton_DeleteSelectedClick", &T::SpeedButton_DeleteSelectedClick)
            .Method("ValueListEditor_GroupsGetPickList", &T::ValueListEditor_GroupsGetPickList)
            .Method("FormShow", &T::FormShow)
            .Method("FormDestroy", &T::FormDestroy)
            .Method("CheckBox_HideDPaletteClick", &T::CheckBox_HideDPaletteClick)
            .Build();
    return info;
}

TForm_VornConfig::TForm_VornConfig(vcl::TComponent* AOwner) : vcl::TForm(AOwner) {
    vcl::InitInheritedComponent(this, &StaticClass());
}

void TForm_VornConfig::FormShow(vcl::TObject*) {
    // The rows have to exist before the file is read, because the loop below fills existing rows
    // and adds none.
    ReadTabs();
    const std::string path = settings::FilePath();
    if (!vcl::FileExists(path)) return;
    {
        // One read of the file for all the rows.
        const vcl::TMemIniFile ini(path);
        settings::ReadGroupNames(ini, *ListBox_Groups->Items());
        vcl::TStrings* rows = ValueListEditor_Groups->Strings();
        for (int row = 0; row < rows->Count(); ++row) {
            // Skipping the row keeps its value empty, which CaptionOf relies on when the dialog is
            // saved.
            if (!CanHaveGroup(*ValueListEditor_Groups, row)) continue;
            const std::string page = rows->Names(row);
            // Replaces the whole text of the row: page Standard with group Basic becomes
            // "Standard=Basic".
            rows->SetStrings(row, page + "=" + settings::ReadPageGroup(ini, page));
        }
    }
    SyncPaletteButton();
}

void TForm_VornConfig::ReadTabs() {
    // Cleared before the tabs are looked up, so rows from an earlier showing do not pile up, and a
    // missing tab control leaves the list empty.
    ValueListEditor_Groups->Strings()->Clear();
    vcl::TTabControl* tabs = host::PageTabs();
    if (!tabs) return;
    const vcl::TStrings* captions = tabs->Tabs();
    for (int i = 0; i < captions->Count(); ++i) {
        const int row = ValueListEditor_Groups->InsertRow(captions->Strings(i), "");
        vcl::TItemProp* props = ValueListEditor_Groups->ItemProps(row);
        // Other rows keep the default style, which is how CanHaveGroup recognises them later.
        if (settings::CanKeyPage(captions->Strings(i))) props->SetEditStyle(vcl::esPickList);
        // Keeps free text out of the value, so a group can be chosen only from the pick list.
        props->SetReadOnly(true);
    }
}

void TForm_VornConfig::SyncPaletteButton() {
    vcl::TControl* bar = host::PaletteBar();
    if (!bar) return;
    // The box says "hide", hence the negation. Should setting it run the click handler, that
    // handler writes back the visibility the bar already has.
    CheckBox_HideDPalette->SetChecked(!bar->Visible());
}

void TForm_VornConfig::CheckBox_HideDPaletteClick(vcl::TObject*) {
    vcl::TControl* bar = host::PaletteBar();
    if (!bar) return;
    // Takes effect immediately and is not undone by Cancel.
    bar->SetVisible(!CheckBox_HideDPalette->Checked());
}

void TForm_VornConfig::Edit_NewGroupChange(vcl::TObject*) {
    const std::string& text = Edit_NewGroup->Text();
    // The add handler does no checks of its own; this state of the button is what keeps empty and
    // duplicate names out of the list.
    SpeedButton_AddNew->SetEnabled(!text.empty() && ListBox_Groups->Items()->IndexOf(text) < 0);
}

void TForm_VornConfig::SpeedButton_AddNewClick(vcl::TObject*) {
    ListBox_Groups->Items()->Add(Edit_NewGroup->Text());
    // Once the change handler sees the empty text it disables the add button, so a second click
    // cannot add the same name again.
    Edit_NewGroup->SetText("");
    Edit_NewGroup->SetFocus();
}

void TForm_VornConfig::SpeedButton_DeleteSelectedClick(vcl::TObject*) {
    const int selected = ListBox_Groups->ItemIndex();
    // The index is -1 when nothing is selected, and then nothing is deleted.
    if (selected >= 0) ListBox_Groups->Items()->Delete(selected);
}

void TForm_VornConfig::ValueListEditor_GroupsGetPickList(vcl::TObject*, const std::string&,
                                                         vcl::TStrings* Values) {
    // Copied from the list box at each request, so a group just added or deleted shows up without
    // saving. All rows get the same choices, whatever their key.
    Values->Assign(ListBox_Groups->Items());
}

void TForm_VornConfig::SpeedButton_OKClick(vcl::TObject*) { SetModalResult(vcl::mrOk); }

void TForm_VornConfig::SpeedButton_CancelClick(vcl::TObject*) { SetModalResult(vcl::mrCancel); }

void TForm_VornConfig::FormDestroy(vcl::TObject*) {
    // Cancel, or closing the dialog in some other way, leaves the file untouched.
    if (ModalResult() != vcl::mrOk) return;
    // Everything goes to disk as one replacement of the file: a failure leaves the old file whole.
    vcl::TMemIniFile ini(settings::FilePath());
    settings::WriteGroupNames(ini, *ListBox_Groups->Items());
    // Collected rather than reported one by one, so that the other pages are saved first and a
    // single message names all the pages left out.
    std::vector<std::string> unkeyable;
    const vcl::TStrings* rows = ValueListEditor_Groups->Strings();
    for (int row = 0; row < rows->Count(); ++row) {
        if (CanHaveGroup(*ValueListEditor_Groups, row))
            settings::WritePageGroup(ini, rows->Names(row), rows->ValueFromIndex(row));
        else
            unkeyable.push_back(CaptionOf(*rows, row));
    }
    // The changes are held in memory until this call. If it throws, the report below is not
    // reached.
    ini.UpdateFile();
    // Reported as the IDE reports an error, without undoing what was written or skipping the
    // window's refresh after the dialog.
    if (!unkeyable.empty())
        vcl::Application->HandleException(
            vcl::EIniFileException("Unable to write to " + ini.FileName() +
                                   ": the file cannot hold these page names as keys, so they "
                                   "cannot have a group: " +
                                   QuotedList(unkeyable)));
}

} // namespace vorn
