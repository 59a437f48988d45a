// The "controls" of the palette window and of the dialog: the form itself and every named
// component of it (controls as a person sees them, popup menus with their items, timers),
// by component name, with every published property as the form description sets it.
#include "StateJson.h"

#include "Buttons.h"
#include "Menus.h"
#include "StdCtrls.h"
#include "StringList.h"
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

json Properties(const vcl::TObject& object);

// A published property's value as the form description would write it: a number or a
// colour's identifier, an enumeration identifier, true or false, a set's identifiers, a
// string, a string list's lines, or the published properties of an object that is not a
// component; null otherwise.
json PropertyValue(const vcl::TObject& object, const vcl::TPropInfo& prop) {
    using vcl::TTypeKind;
    if (prop.Kind == TTypeKind::tkString && prop.GetStr) return prop.GetStr(object);
    if (prop.Kind == TTypeKind::tkClass && prop.GetObj) {
        const vcl::TObject* value = prop.GetObj(object);
        if (const auto* strings = dynamic_cast<const vcl::TStrings*>(value)) return Lines(*strings);
        if (value && !dynamic_cast<const vcl::TComponent*>(value)) return Properties(*value);
        return nullptr;
    }
    if (!prop.GetOrd) return nullptr;
    const int64_t value = prop.GetOrd(object);
    std::string ident;
    switch (prop.Kind) {
    case TTypeKind::tkInteger:
        if (prop.Idents && prop.Idents->ToIdent(value, ident)) return ident;
        return value;
    case TTypeKind::tkEnumeration:
        if (prop.Enum == &vcl::BooleanIdents()) return value != 0;
        return prop.Enum->NameOf(static_cast<int>(value));
    case TTypeKind::tkSet: {
        json names = json::array();
        for (size_t i = 0; i < prop.Enum->Names.size(); ++i)
            if (value & (int64_t{1} << i)) names.push_back(prop.Enum->Names[i]);
        return names;
    }
    default:
        return nullptr;
    }
}

// Every published property of the object, its class's and its parents', by name; events
// are left out.
json Properties(const vcl::TObject& object) {
    json properties = json::object();
    for (vcl::TClass cls = object.ClassType(); cls; cls = cls->ClassParent())
        for (const vcl::TPropInfo& prop : cls->OwnProps())
            if (prop.Kind != vcl::TTypeKind::tkMethod && !properties.contains(prop.Name))
                properties[prop.Name] = PropertyValue(object, prop);
    return properties;
}

json ControlState(const vcl::TControl& control) {
    json state = {
        {"class", control.ClassName()},
        {"bounds", {control.Left(), control.Top(), control.Width(), control.Height()}},
        {"visible", control.Visible()},
        {"enabled", control.Enabled()},
        {"hint", control.Hint()},
        {"showHint", control.ShowHint()},
        {"properties", Properties(control)},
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
        if (const auto* control = dynamic_cast<const vcl::TControl*>(part)) {
            controls[part->Name()] = ControlState(*control);
        } else {
            json state = {{"class", part->ClassName()}, {"properties", Properties(*part)}};
            if (const auto* menu = dynamic_cast<const vcl::TPopupMenu*>(part))
                state["items"] = MenuItems(*menu->Items());
            controls[part->Name()] = std::move(state);
        }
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
