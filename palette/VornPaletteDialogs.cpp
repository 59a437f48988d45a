// The toolbar's configuration and about buttons: each opens its dialog modally and frees it.
#include "Application.h"
#include "dialogs/Unit_Vorn_About.h"
#include "dialogs/Unit_Vorn_Config.h"
#include "palette/Form_VornPalette.h"

namespace vorn {

namespace {
// Frees a dialog and empties its unit variable on every way out of the step that shows it.
template <class TDialog> class TDialogScope {
public:
    explicit TDialogScope(TDialog*& variable) : FVariable(variable) {
        FVariable = new TDialog(vcl::Application);
    }
    ~TDialogScope() { vcl::FreeAndNil(FVariable); }
    TDialogScope(const TDialogScope&) = delete;
    TDialogScope& operator=(const TDialogScope&) = delete;
    TDialog* operator->() const { return FVariable; }

private:
    TDialog*& FVariable;
};
} // namespace

void TVornPalette::SpeedButton_ConfigClick(vcl::TObject* Sender) {
    {
        TDialogScope<TForm_VornConfig> dialog(Form_VornConfig);
        dialog->CheckBox_HideCombo->SetChecked(FSettings->HideCombo);
        dialog->CheckBox_HideHints->SetChecked(FSettings->HideHints);
        if (dialog->ShowModal() == vcl::mrOk) {
            FSettings->HideCombo = dialog->CheckBox_HideCombo->Checked();
            FSettings->HideHints = dialog->CheckBox_HideHints->Checked();
        }
    }
    UpdateSelfGUI();
    SpeedButton_RefreshClick(Sender);
}

void TVornPalette::SpeedButton_AboutClick(vcl::TObject*) {
    TDialogScope<TForm_Vorn_About> box(Form_Vorn_About);
    box->ShowModal();
}

} // namespace vorn
