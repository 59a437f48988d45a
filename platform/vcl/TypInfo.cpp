/*
 * Finds published members by name in the class tables and reads or writes properties through the
 * accessors stored there. An access by name goes from the object's ClassType() through FindProp(),
 * which climbs the parent chain, then checks that the property has the accessor asked for, and
 * calls it. Failed checks end in EPropertyError before a getter or setter runs. Enumeration
 * properties are translated between identifier and number on the way.
 */
#include "TypInfo.h"

#include "Classes.h"
#include "SysUtils.h"

namespace vcl {

// The position in Names is the value, so this holds for enumerations numbered from 0 without gaps.
int TEnumInfo::ValueOf(const std::string& ident) const {
    for (size_t i = 0; i < Names.size(); ++i)
        if (SameText(Names[i], ident)) return static_cast<int>(i);
    return -1;
}

std::string TEnumInfo::NameOf(int value) const {
    // A value without an identifier comes back as digits, which ValueOf() does not read back: with
    // three names, 7 gives "7", and "7" gives -1.
    if (value < 0 || static_cast<size_t>(value) >= Names.size()) return std::to_string(value);
    return Names[static_cast<size_t>(value)];
}

TEnumInfo TEnumInfo::FromList(std::string typeName, const char* list) {
    TEnumInfo info{std::move(typeName), {}};
    std::string text(list);
    size_t start = 0;
    // For "alNone, alTop" the comma at 6 ends the first name, start becomes 7, and the rest, "
    // alTop", is trimmed and ends the loop. With `<=`, a list that is empty or ends in a comma
    // still adds one empty name.
    while (start <= text.size()) {
        const size_t comma = text.find(',', start);
        const size_t end = comma == std::string::npos ? text.size() : comma;
        info.Names.push_back(Trim(text.substr(start, end - start)));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return info;
}

const TEnumInfo& BooleanIdents() {
    static const TEnumInfo info{"Boolean", {"False", "True"}};
    return info;
}

bool TClassInfo::InheritsFrom(TClass other) const {
    // Classes are compared by address, so each must have a single table. A class inherits from
    // itself, and a null `other` gives false.
    for (TClass c = this; c; c = c->FParent)
        if (c == other) return true;
    return false;
}

TComponent* TClassInfo::Create(TComponent* owner) const {
    if (!FFactory) throw EInvalidOperation("Cannot create an instance of class " + FName);
    return FFactory(owner);
}

const TPropInfo* TClassInfo::FindProp(const std::string& name) const {
    // The object's own class comes first, so a property declared again there hides the parent's.
    // The result points into the class's own vector and is not the caller's to free.
    for (TClass c = this; c; c = c->FParent)
        for (const TPropInfo& p : c->FProps)
            if (SameText(p.Name, name)) return &p;
    return nullptr;
}

const TMethodInfo* TClassInfo::FindMethod(const std::string& name) const {
    for (TClass c = this; c; c = c->FParent)
        for (const TMethodInfo& m : c->FMethods)
            if (SameText(m.Name, name)) return &m;
    return nullptr;
}

const TFieldInfo* TClassInfo::FindField(const std::string& name) const {
    for (TClass c = this; c; c = c->FParent)
        for (const TFieldInfo& f : c->FFields)
            if (SameText(f.Name, name)) return &f;
    return nullptr;
}

namespace {
[[noreturn]] void Fail(const TObject* obj, const std::string& name, const char* what) {
    throw EPropertyError(std::string(what) + " '" + name + "' of class " +
                         (obj ? obj->ClassName() : std::string("(nil)")));
}
const TPropInfo& Need(const TObject* obj, const std::string& name) {
    // A null object fails like an unknown name, with "(nil)" as its class in the message.
    const TPropInfo* p = obj ? obj->ClassType()->FindProp(name) : nullptr;
    if (!p) Fail(obj, name, "Unknown property");
    return *p;
}
const TPropInfo& NeedWritable(const TObject* obj, const std::string& name) {
    const TPropInfo& p = Need(obj, name);
    if (!p.Writable) Fail(obj, name, "Read-only property");
    return p;
}
} // namespace

const TPropInfo* GetPropInfo(const TObject* obj, const std::string& name) {
    return obj ? obj->ClassType()->FindProp(name) : nullptr;
}

bool IsPublishedProp(const TObject* obj, const std::string& name) {
    return GetPropInfo(obj, name) != nullptr;
}

int64_t GetOrdProp(const TObject* obj, const std::string& name) {
    const TPropInfo& p = Need(obj, name);
    // An accessor left empty marks a property of another kind; calling it would throw
    // std::bad_function_call instead of an error naming the property.
    if (!p.GetOrd) Fail(obj, name, "Not an ordinal property:");
    return p.GetOrd(*obj);
}

void SetOrdProp(TObject* obj, const std::string& name, int64_t value) {
    const TPropInfo& p = NeedWritable(obj, name);
    if (!p.SetOrd) Fail(obj, name, "Not an ordinal property:");
    p.SetOrd(*obj, value);
}

std::string GetStrProp(const TObject* obj, const std::string& name) {
    const TPropInfo& p = Need(obj, name);
    if (!p.GetStr) Fail(obj, name, "Not a string property:");
    return p.GetStr(*obj);
}

void SetStrProp(TObject* obj, const std::string& name, const std::string& value) {
    const TPropInfo& p = NeedWritable(obj, name);
    if (!p.SetStr) Fail(obj, name, "Not a string property:");
    p.SetStr(*obj, value);
}

std::string GetEnumProp(const TObject* obj, const std::string& name) {
    const TPropInfo& p = Need(obj, name);
    // Enum alone is not enough: a set has element identifiers too, but its ordinal is a word of
    // bits, not an index into them.
    if (!p.Enum || p.Kind != TTypeKind::tkEnumeration) Fail(obj, name, "Not an enumeration:");
    return p.Enum->NameOf(static_cast<int>(p.GetOrd(*obj)));
}

void SetEnumProp(TObject* obj, const std::string& name, const std::string& value) {
    const TPropInfo& p = NeedWritable(obj, name);
    if (!p.Enum || p.Kind != TTypeKind::tkEnumeration) Fail(obj, name, "Not an enumeration:");
    const int v = p.Enum->ValueOf(value);
    // Checked before the setter runs, so an unknown identifier leaves the property as it was.
    if (v < 0) throw EPropertyError("Invalid property value '" + value + "' for " + name);
    p.SetOrd(*obj, v);
}

TObject* GetObjectProp(const TObject* obj, const std::string& name) {
    const TPropInfo& p = Need(obj, name);
    if (!p.GetObj) Fail(obj, name, "Not an object property:");
    return p.GetObj(*obj);
}

void SetObjectProp(TObject* obj, const std::string& name, TObject* value) {
    // Writability is tested before the kind, so a read-only property is reported as such whatever
    // its type.
    const TPropInfo& p = NeedWritable(obj, name);
    if (!p.SetObj) Fail(obj, name, "Not an object property:");
    p.SetObj(*obj, value);
}

} // namespace vcl
