// The toolbar's configuration and about buttons: each opens its dialog modally and frees it.
#include "palette/Form_VornPalette.h"
#include "Application.h"
#include "dialogs/Unit_Vorn_About.h"
#include "dialogs/Unit_Vorn_Config.h"

#include <exception>

namespace vorn {

namespace {
// Creates a dialog owned by the application into its unit variable, and frees it on every way
// out of the step that shows it. An error of its destruction (the configuration dialog writes
// the settings file then) goes on to the caller; Free() frees it at once, for a step that goes
// on after the dialog. When the step ends by an error instead, that first error goes on and one
// of the freeing is dropped.
template <class TDialog> class TDialogScope {
public:
    explicit TDialogScope(TDialog*& variable)
        : FVariable(variable), FUnwinding(std::uncaught_exceptions()) {
        FVariable = new TDialog(vcl::Application);
    }
    ~TDialogScope() noexcept(false) {
        if (std::uncaught_exceptions() == FUnwinding) {
            Free();
            return;
        }
        try {
            Free();
        } catch (...) {
        }
    }
    TDialogScope(const TDialogScope&) = delete;
    TDialogScope& operator=(const TDialogScope&) = delete;
    TDialog* operator->() const { return FVariable; }
    void Free() { vcl::FreeAndNil(FVariable); }

private:
    TDialog*& FVariable;
    // The errors already unwinding when the scope began.
    int FUnwinding;
};
} // namespace

void TVornPalette::SpeedButton_ConfigClick(vcl::TObject* Sender) {
    TDialogScope<TForm_VornConfig> dialog(Form_VornConfig);
    dialog->CheckBox_HideCombo->SetChecked(FSettings->HideCombo);
    dialog->CheckBox_HideHints->SetChecked(FSettings->HideHints);
    dialog->CheckBox_ShowSearch->SetChecked(FSettings->ShowSearch);
    if (dialog->ShowModal() == vcl::mrOk) {
        FSettings->HideCombo = dialog->CheckBox_HideCombo->Checked();
        FSettings->HideHints = dialog->CheckBox_HideHints->Checked();
        FSettings->ShowSearch = dialog->CheckBox_ShowSearch->Checked();
    }
    // Freeing writes the groups after OK; an error there skips the refresh.
    dialog.Free();
    UpdateSelfGUI();
    SpeedButton_RefreshClick(Sender);
}

void TVornPalette::SpeedButton_AboutClick(vcl::TObject*) {
    TDialogScope<TForm_Vorn_About> box(Form_Vorn_About);
    box->ShowModal();
}

} // namespace vorn
