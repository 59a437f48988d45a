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

void Type(TSession& session, const TArgs& args) {
    auto* edit = dynamic_cast<vcl::TEdit*>(&FindControl(session.Ide(), args[0]));
    if (!edit) throw EScriptError(args[0] + " is no edit");
    if (!Usable(*edit)) return;
    // One character after the other, the first replacing the old text; a UTF-8 sequence is
    // one character.
    const std::string& text = args[1];
    // The loop below does not run for an empty text, so clearing needs its own call.
    if (text.empty()) edit->SetText("");
    // A prefix is set when it ends on a character boundary: for the bytes 61 C3 A9 the edit gets
    // 61 at end 1, nothing at end 2, where A9 continues the sequence, and all three bytes at end
    // 3.
    for (size_t end = 1; end <= text.size(); ++end)
        if (end == text.size() || (static_cast<unsigned char>(text[end]) & 0xC0) != 0x80)
            edit->SetText(text.substr(0, end));
}

// The key name is checked before the control's state, so a wrong name is a script error even where
// the key would have no effect.
void Key(TSession& session, const TArgs& args) {
    auto* control = dynamic_cast<vcl::TWinControl*>(&FindControl(session.Ide(), args[0]));
    if (!control) throw EScriptError(args[0] + " takes no keys");
    vcl::TKey key = 0;
    if (args[1] == "Enter")
        key = vcl::VK_RETURN;
    else if (args[1] == "Escape")
        key = vcl::VK_ESCAPE;
    else
        throw EScriptError("a key is Enter or Escape, not " + args[1]);
    if (Usable(*control)) control->DoKeyDown(key, {});
}

void Select(TSession&, const TArgs& args) {
    auto& list = RequirePart<vcl::TListBox>(RequireDialog(), args[0]);
    if (!Usable(list)) return;
    const vcl::TStrings& items = *list.Items();
    list.UserSelect(FindItem(
        items.Count(), [&](int i) { return items[i]; }, args[1], "item"));
}

// With one word the row's list is dropped down and left open; with two a group is set in the row.
void Pick(TSession&, const TArgs& args) {
    auto& editor = RequirePart<vcl::TValueListEditor>(RequireDialog(), "ValueListEditor_Groups");
    if (!Usable(editor)) return;
    const int row = FindItem(
        editor.RowCount(), [&](int i) { return editor.Keys(i); }, args[0], "page row");
    if (args.size() == 1) {
        // Such a row shows no drop button to press.
        if (editor.ItemProps(row)->EditStyle() != vcl::esPickList)
            throw EScriptError("the row of page \"" + args[0] + "\" has no pick list");
        return editor.DropDownPickList(row);
    }
    const vcl::TStrings* choices = editor.PickList(row);
    if (!choices) return; // its handler freed the dialog
    const int choice = FindItem(
        choices->Count(), [&](int i) { return (*choices)[i]; }, args[1], "group");
    // The list's own text is set rather than the word from the script.
    editor.UserSetValue(row, (*choices)[choice]);
}

// The sheet is named, but the page control that holds it does the switching, by the sheet's index.
void Tab(TSession&, const TArgs& args) {
    auto& sheet = RequirePart<vcl::TTabSheet>(RequireDialog(), args[0]);
    vcl::TPageControl* pages = sheet.PageControl();
    if (!pages) throw EScriptError(args[0] + " is on no page control");
    if (Usable(*pages)) pages->UserSelect(sheet.PageIndex());
}

// A form without a border or without the system menu icon offers nothing to click, so the command
// is a script error there.
void CloseBox(TSession&, const TArgs&) {
    vcl::TCustomForm& dialog = RequireDialog();
    if (dialog.BorderStyle() == vcl::bsNone || !dialog.BorderIcons().Contains(vcl::biSystemMenu))
        throw EScriptError(dialog.Name() + " has no close box");
    dialog.Close();
}

} // namespace vornide
