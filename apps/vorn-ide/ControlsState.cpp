// The "controls" of the palette window and of the dialog: the form itself and every named
// control, popup menu and timer of it, by component name, as a person sees them.
#include "StateJson.h"

#include "Buttons.h"
#include "Menus.h"
#include "StdCtrls.h"
#include "Timer.h"
#include "TypInfo.h"

namespace vornide {

namespace {

using nlohmann::json;

json MenuItems(const vcl::TMenuItem& parent) {
    json items = json::array();
    for (int i = 0; i < parent.Count(); ++i) {
        const vcl::TMenuItem& item = *parent.Items(i);
        items.push_back({{"caption", item.Caption()},
                         {"tag", item.Tag()},
                         {"enabled", item.Enabled()},
                         {"items", MenuItems(item)}});
    }
    return items;
}

json ControlState(const vcl::TControl& control) {
    json state = {
        {"class", control.ClassName()},
        {"bounds", {control.Left(), control.Top(), control.Width(), control.Height()}},
        {"visible", control.Visible()},
        {"enabled", control.Enabled()},
        {"hint", control.Hint()},
        {"showHint", control.ShowHint()},
    };
    // Caption and Text are one value; the class publishes it under one of the two names.
    if (vcl::IsPublishedProp(&control, "Caption"))
        state["caption"] = control.Caption();
    else if (vcl::IsPublishedProp(&control, "Text"))
        state["text"] = control.Text();
    if (const auto* button = dynamic_cast<const vcl::TSpeedButton*>(&control)) {
        state["down"] = button->Down();
        state["glyph"] = Glyph(*button->Glyph());
    }
    if (const auto* box = dynamic_cast<const vcl::TCheckBox*>(&control))
        state["checked"] = box->Checked();
    return state;
}

} // namespace

json Controls(const vcl::TCustomForm& form) {
    json controls = json::object();
    if (!form.Name().empty()) controls[form.Name()] = ControlState(form);
    for (int i = 0; i < form.ComponentCount(); ++i) {
        const vcl::TComponent* part = form.Components(i);
        if (part->Name().empty()) continue;
        if (const auto* control = dynamic_cast<const vcl::TControl*>(part))
            controls[part->Name()] = ControlState(*control);
        else if (const auto* menu = dynamic_cast<const vcl::TPopupMenu*>(part))
            controls[part->Name()] = {{"class", menu->ClassName()},
                                      {"items", MenuItems(*menu->Items())}};
        else if (const auto* timer = dynamic_cast<const vcl::TTimer*>(part))
            controls[part->Name()] = {{"class", timer->ClassName()},
                                      {"enabled", timer->Enabled()},
                                      {"interval", timer->Interval()}};
    }
    return controls;
}

json PopupState(const vcl::TCustomForm& form) {
    for (int i = 0; i < form.ComponentCount(); ++i)
        if (const auto* menu = dynamic_cast<const vcl::TPopupMenu*>(form.Components(i)))
            if (menu->PoppedUp())
                return {{"menu", menu->Name()},
                        {"x", menu->PopupPoint().X},
                        {"y", menu->PopupPoint().Y}};
    return nullptr;
}

} // namespace vornide
