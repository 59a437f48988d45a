// The configuration dialog: the IDE's palette bar, the window's visual flags, and the
// groups the page menu folds the pages into.
#pragma once

#include "Buttons.h"
#include "ComCtrls.h"
#include "ExtCtrls.h"
#include "Forms.h"
#include "StdCtrls.h"
#include "StringList.h"
#include "ValEdit.h"

namespace vorn {

// StaticClass lists every control field and event handler here by its name as a string, so a
// rename must be made there and in the form's description as well. The pointers are null until the
// constructor has read that description.
class TForm_VornConfig : public vcl::TForm {
    VCL_DECLARE_CLASS(TForm_VornConfig, vcl::TForm)
public:
    explicit TForm_VornConfig(vcl::TComponent* AOwner);

    void SpeedButton_OKClick(vcl::TObject* Sender);
    void SpeedButton_CancelClick(vcl::TObject* Sender);
    void Edit_NewGroupChange(vcl::TObject* Sender);
    void SpeedButton_AddNewClick(vcl::TObject* Sender);
    void SpeedButton_DeleteSelectedClick(vcl::TObject* Sender);
    void ValueListEditor_GroupsGetPickList(vcl::TObject* Sender, const std::string& KeyName,
                                           vcl::TStrings* Values);
    void FormShow(vcl::TObject* Sender);
    // Saves the groups, provided the modal result is OK; it needs the list box and the rows still
    // alive.
    void FormDestroy(vcl::TObject* Sender);
    void CheckBox_HideDPaletteClick(vcl::TObject* Sender);
    // Rebuilds the rows from the IDE's page tabs, with empty groups.
    void ReadTabs();
    void SyncPaletteButton();

    vcl::TPageControl* PageControl = nullptr;
    vcl::TPanel* Panel_Bottom = nullptr;
    vcl::TTabSheet* TabSheet_Grouping = nullptr;
    vcl::TSpeedButton* SpeedButton_Cancel = nullptr;
    vcl::TSpeedButton* SpeedButton_OK = nullptr;
    // One row per palette page: the caption is the key, the group its value.
    vcl::TValueListEditor* ValueListEditor_Groups = nullptr;
    // Holds the group names that are saved and offered in the pick lists.
    vcl::TListBox* ListBox_Groups = nullptr;
    vcl::TLabel* Label_Groups = nullptr;
    vcl::TEdit* Edit_NewGroup = nullptr;
    vcl::TLabel* Label_NewGroup = nullptr;
    vcl::TSpeedButton* SpeedButton_AddNew = nullptr;
    vcl::TSpeedButton* SpeedButton_DeleteSelected = nullptr;
    vcl::TTabSheet* TabSheet_General = nullptr;
    vcl::TGroupBox* GroupBox_Visuals = nullptr;
    vcl::TCheckBox* CheckBox_HideDPalette = nullptr;
    // This box and the next two are set by the code that opens the dialog and read back by it
    // after OK.
    vcl::TCheckBox* CheckBox_HideCombo = nullptr;
    vcl::TCheckBox* CheckBox_HideHints = nullptr;
    vcl::TCheckBox* CheckBox_ShowSearch = nullptr;
};

// The dialog while it exists, or nothing.
extern TForm_VornConfig* Form_VornConfig;

} // namespace vorn
