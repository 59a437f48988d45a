// TDesktopForm: a form that takes part in the IDE desktop: it can host docked windows, whose
// layout it saves and restores, and it answers the IDE's edit commands.
#pragma once

#include "Forms.h"

#include <optional>
#include <string>

namespace vcl {
class TCustomIniFile;
}

namespace toolsapi {

VCL_ENUM(TEditAction, eaUndo, eaCut, eaCopy, eaPaste, eaDelete, eaSelectAll)
VCL_ENUM(TEditStateFlag, esCanUndo, esCanCut, esCanCopy, esCanPaste, esCanDelete, esCanSelectAll)
using TEditState = vcl::TSet<TEditStateFlag>;

class TDesktopForm : public vcl::TForm {
    VCL_DECLARE_CLASS(TDesktopForm, vcl::TForm)
public:
    using vcl::TForm::TForm;

    // Lays the window out afresh: nothing is drawn on a screen, so the layout is what a
    // repaint renews.
    virtual void Repaint();

    // The forms docked into this one, kept under `section` of the desktop as their layout.
    virtual void LoadDockClients(vcl::TCustomIniFile* desktop, const std::string& section);
    // The layout: the names of the docked forms, in z-order, as comma text. Loading docks
    // each named form that exists; names of forms that do not are passed over.
    virtual void LoadDockStream(const std::string& layout);
    virtual void SaveDockClients(vcl::TCustomIniFile* desktop, const std::string& section) const;
    virtual std::string SaveDockStream() const;

    // Fills the screen; zooming again gives the window back its former place.
    virtual void ZoomWindow();

    // The IDE's edit commands: a window without an editor of its own takes none.
    virtual bool EditAction(TEditAction action);
    virtual TEditState GetEditState();

private:
    std::optional<vcl::TRect> FUnzoomedBounds;
};

} // namespace toolsapi
