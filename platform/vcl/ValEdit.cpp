#include "ValEdit.h"

#include "Published.h"

namespace vcl {

const TClassInfo& TItemProp::StaticClass() {
    static const TClassInfo info =
        TClassBuilder<TItemProp>("TItemProp")
            .Prop("EditStyle", &TItemProp::EditStyle, &TItemProp::SetEditStyle)
            .Prop("ReadOnly", &TItemProp::ReadOnly, &TItemProp::SetReadOnly)
            .Build();
    return info;
}

TItemProp::TItemProp() : FPickList(std::make_unique<TStringList>()) {}

TItemProp::~TItemProp() = default;

const TClassInfo& TValueListStrings::StaticClass() {
    static const TClassInfo info = TClassBuilder<TValueListStrings>("TValueListStrings").Build();
    return info;
}

TItemProp& TValueListStrings::ItemProp(int index) const {
    if (index < 0 || index >= Count())
        throw EListError("List index out of bounds (" + std::to_string(index) + ")");
    return *FProps[static_cast<size_t>(index)];
}

void TValueListStrings::InsertItem(int index, const std::string& s) {
    TStringList::InsertItem(index, s);
    FProps.insert(FProps.begin() + index, std::make_unique<TItemProp>());
}

void TValueListStrings::DeleteItem(int index) {
    TStringList::DeleteItem(index);
    FProps.erase(FProps.begin() + index);
}

void TValueListStrings::ClearItems() {
    TStringList::ClearItems();
    FProps.clear();
}

const TClassInfo& TValueListEditor::StaticClass() {
    static const TClassInfo info =
        TClassBuilder<TValueListEditor>("TValueListEditor")
            .Prop("ColWidths", &TValueListEditor::ColWidths, &TValueListEditor::SetColWidths)
            .Prop("KeyOptions", &TValueListEditor::KeyOptions, &TValueListEditor::SetKeyOptions)
            .Prop("Strings", &TValueListEditor::Strings, &TValueListEditor::SetStrings)
            .Prop("TitleCaptions", &TValueListEditor::TitleCaptions,
                  &TValueListEditor::SetTitleCaptions)
            .Event("OnGetPickList", &TValueListEditor::OnGetPickList)
            .Build();
    return info;
}

TValueListEditor::TValueListEditor(TComponent* AOwner)
    : TCustomControl(AOwner), FStrings(std::make_unique<TValueListStrings>()),
      FTitleCaptions(std::make_unique<TStringList>()), FColWidths(std::make_unique<TStringList>()) {
    FTitleCaptions->SetCommaText("Key,Value");
    SetParentColor(false);
    SetColor(clWindow);
    SetTabStop(true);
}

TValueListEditor::~TValueListEditor() = default;

TItemProp* TValueListEditor::ItemProps(int index) const { return &FStrings->ItemProp(index); }

TItemProp* TValueListEditor::ItemProps(const std::string& key) const {
    const int index = FStrings->IndexOfName(key);
    if (index < 0) throw EListError("Key not found: " + key);
    return ItemProps(index);
}

int TValueListEditor::InsertRow(const std::string& key, const std::string& value) {
    return FStrings->Add(key + "=" + value);
}

int TValueListEditor::ColWidth(int col) const {
    if (col < 0 || col >= FColWidths->Count()) return 64;
    try {
        return std::stoi(FColWidths->Strings(col));
    } catch (const std::exception&) {
        return 64;
    }
}

TStrings* TValueListEditor::PickList(int index) {
    TItemProp* prop = ItemProps(index);
    DoEvent(*this, OnGetPickList, this, Keys(index), prop->PickList());
    return prop->PickList();
}

void TValueListEditor::UserSetValue(int index, const std::string& value) {
    const TItemProp* prop = ItemProps(index);
    const std::string key = Keys(index);
    if (prop->EditStyle() == esPickList) {
        if (PickList(index)->IndexOf(value) < 0)
            throw EInvalidOperation("'" + value + "' is not a choice for " + key);
    } else if (prop->ReadOnly()) {
        throw EInvalidOperation("The value of " + key + " is read-only");
    }
    FStrings->SetStrings(index, key + "=" + value);
}

namespace {
[[maybe_unused]] const bool Registered = (RegisterClass(&TValueListEditor::StaticClass()), true);
} // namespace

} // namespace vcl
