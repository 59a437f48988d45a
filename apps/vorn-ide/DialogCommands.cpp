// The open dialog, as a person works in it: typing, choosing, tabs and the close box.
#include "Arguments.h"
#include "CommandHandlers.h"
#include "Session.h"
#include "StringList.h"
#include "WindowAccess.h"

#include "ComCtrls.h"
#include "StdCtrls.h"
#include "ValEdit.h"

namespace vornide {

void Type(Session&, const Args& args) {
    auto& edit = RequirePart<vcl::TEdit>(RequireDialog(), args[0]);
    if (Usable(edit)) edit.SetText(args[1]);
}

void Select(Session&, const Args& args) {
    auto& list = RequirePart<vcl::TListBox>(RequireDialog(), args[0]);
    if (!Usable(list)) return;
    const vcl::TStrings& items = *list.Items();
    list.UserSelect(FindItem(
        items.Count(), [&](int i) { return items[i]; }, args[1], "item"));
}

void Pick(Session&, const Args& args) {
    auto& editor = RequirePart<vcl::TValueListEditor>(RequireDialog(), "ValueListEditor_Groups");
    if (!Usable(editor)) return;
    const int row = FindItem(
        editor.RowCount(), [&](int i) { return editor.Keys(i); }, args[0], "page row");
    const vcl::TStrings& choices = *editor.PickList(row);
    const int choice = FindItem(
        choices.Count(), [&](int i) { return choices[i]; }, args[1], "group");
    editor.UserSetValue(row, choices[choice]);
}

void Tab(Session&, const Args& args) {
    auto& sheet = RequirePart<vcl::TTabSheet>(RequireDialog(), args[0]);
    vcl::TPageControl* pages = sheet.PageControl();
    if (!pages) throw ScriptError(args[0] + " is on no page control");
    if (Usable(*pages)) pages->UserSelect(sheet.PageIndex());
}

void CloseBox(Session&, const Args&) {
    vcl::TCustomForm& dialog = RequireDialog();
    if (dialog.BorderStyle() == vcl::bsNone || !dialog.BorderIcons().Contains(vcl::biSystemMenu))
        throw ScriptError(dialog.Name() + " has no close box");
    dialog.Close();
}

} // namespace vornide
