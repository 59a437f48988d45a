#include "FormReader.h"

#include "FormParser.h"
#include "Resources.h"
#include "StringList.h"

#include <algorithm>

namespace vcl {

namespace {

bool ClassOrBaseNamed(TClass cls, const std::string& name) {
    for (; cls; cls = cls->ClassParent())
        if (SameText(cls->ClassName(), name)) return true;
    return false;
}

const char* KindName(TFormValueKind kind) {
    switch (kind) {
    case TFormValueKind::Integer:
        return "a number";
    case TFormValueKind::String:
        return "a string";
    case TFormValueKind::Ident:
        return "an identifier";
    case TFormValueKind::Set:
        return "a set";
    case TFormValueKind::List:
        return "a string list";
    }
    return "";
}

std::string PropertyOf(const TPropInfo& prop, const TObject& obj) {
    return prop.Name + " of " + obj.ClassName();
}

class TReader {
public:
    TReader(TComponent* root, const std::string& descriptionName)
        : FRoot(root), FDescription(descriptionName) {}

    void Read(const TFormObject& tree) {
        try {
            ReadRoot(tree);
            ResolveReferences();
        } catch (...) {
            for (TComponent* c : FRead)
                c->SetLoading(false);
            throw;
        }
        for (TComponent* c : FRead)
            if (c != FRoot) c->Loaded();
        FRoot->Loaded();
    }

private:
    // A component-valued property given by name, set once every component exists.
    struct TReference {
        TObject* Target;
        const TPropInfo* Prop;
        std::string Name;
        int Line;
    };

    [[noreturn]] void Fail(int line, const std::string& message) const {
        throw EReadError(FormErrorPrefix(FDescription, line) + message);
    }

    // Runs a step of the library (a setter, a constructor), reporting its error at `line`.
    template <class Step> void Guard(int line, Step step) const {
        try {
            step();
        } catch (const Exception& e) {
            Fail(line, e.Message());
        }
    }

    void Begin(TComponent* c) {
        if (std::find(FRead.begin(), FRead.end(), c) != FRead.end()) return;
        c->SetLoading(true);
        FRead.push_back(c);
    }

    void ReadRoot(const TFormObject& tree) {
        if (!ClassOrBaseNamed(FRoot->ClassType(), tree.ClassName))
            Fail(tree.Line, "Description of " + tree.ClassName + " cannot be read into a " +
                                FRoot->ClassName());
        Begin(FRoot);
        Guard(tree.Line, [&] { FRoot->SetName(tree.Name); });
        ReadBody(FRoot, tree);
    }

    void ReadBody(TComponent* c, const TFormObject& block) {
        for (const TFormProperty& p : block.Properties)
            ReadProperty(c, p);
        for (const TFormObject& child : block.Children)
            ReadChild(child, c);
    }

    void ReadChild(const TFormObject& block, TComponent* enclosing) {
        TComponent* c = block.Inherited ? Existing(block) : Created(block, enclosing);
        if (const TFieldInfo* field = FRoot->ClassType()->FindField(block.Name)) {
            if (!field->Assign(*FRoot, c))
                Fail(block.Line, "Field " + block.Name + " of " + FRoot->ClassName() +
                                     " cannot hold a " + c->ClassName());
        }
        ReadBody(c, block);
    }

    TComponent* Existing(const TFormObject& block) {
        TComponent* c = FRoot->FindComponent(block.Name);
        if (!c) Fail(block.Line, "Inherited component " + block.Name + " not found");
        if (!ClassOrBaseNamed(c->ClassType(), block.ClassName))
            Fail(block.Line, "Inherited component " + block.Name + " is a " + c->ClassName() +
                                 ", not a " + block.ClassName);
        Begin(c);
        return c;
    }

    TComponent* Created(const TFormObject& block, TComponent* enclosing) {
        TClass cls = GetClass(block.ClassName);
        if (!cls)
            throw EClassNotFound(FormErrorPrefix(FDescription, block.Line) + "Class " +
                                 block.ClassName + " not found");
        TComponent* c = nullptr;
        Guard(block.Line, [&] { c = cls->Create(FRoot); });
        Begin(c);
        Guard(block.Line, [&] {
            c->SetName(block.Name);
            c->SetParentComponent(enclosing);
        });
        return c;
    }

    // Each part of a dotted name but the last is an object property holding the next object.
    void ReadProperty(TObject* obj, const TFormProperty& p) {
        TObject* target = obj;
        size_t start = 0;
        for (size_t dot; (dot = p.Name.find('.', start)) != std::string::npos; start = dot + 1) {
            const TPropInfo& prop = Find(*target, p.Name.substr(start, dot - start), p.Line);
            if (prop.Kind != TTypeKind::tkClass)
                Fail(p.Line, "Property " + PropertyOf(prop, *target) + " is not an object");
            TObject* next = prop.GetObj(*target);
            if (!next) Fail(p.Line, "Property " + PropertyOf(prop, *target) + " holds nothing");
            target = next;
        }
        const std::string last = p.Name.substr(start);
        auto* strings = dynamic_cast<TStrings*>(target);
        if (strings && SameText(last, "Strings"))
            ReadItems(*strings, p);
        else
            SetValue(*target, Find(*target, last, p.Line), p);
    }

    // `Lines.Strings = ( 'a' 'b' )`, or `Lines = ( ... )`: the list's items are replaced.
    void ReadItems(TStrings& strings, const TFormProperty& p) {
        if (p.Value.Kind != TFormValueKind::List)
            Fail(p.Line, "The items of a " + strings.ClassName() + " take a string list, not " +
                             KindName(p.Value.Kind));
        TStringList items;
        for (const std::string& item : p.Value.Items)
            items.Add(item);
        Guard(p.Line, [&] { strings.Assign(&items); });
    }

    const TPropInfo& Find(const TObject& obj, const std::string& name, int line) const {
        const TPropInfo* prop = obj.ClassType()->FindProp(name);
        if (!prop) Fail(line, "Property '" + name + "' does not exist in " + obj.ClassName());
        return *prop;
    }

    [[noreturn]] void WrongKind(const TObject& obj, const TPropInfo& prop, const TFormProperty& p,
                                const char* wanted) const {
        Fail(p.Line, "Property " + PropertyOf(prop, obj) + " takes " + wanted + ", not " +
                         KindName(p.Value.Kind));
    }

    void NeedWritable(const TObject& obj, const TPropInfo& prop, int line) const {
        if (!prop.Writable) Fail(line, "Property " + PropertyOf(prop, obj) + " is read-only");
    }

    int64_t Element(const TObject& obj, const TPropInfo& prop, const std::string& ident,
                    int line) const {
        const int v = prop.Enum->ValueOf(ident);
        if (v < 0)
            Fail(line, "Invalid value '" + ident + "' for property " + PropertyOf(prop, obj));
        return v;
    }

    void SetValue(TObject& obj, const TPropInfo& prop, const TFormProperty& p) {
        const TFormValue& v = p.Value;
        switch (prop.Kind) {
        case TTypeKind::tkInteger: {
            int64_t n = v.Int;
            if (v.Kind == TFormValueKind::Ident) {
                if (!prop.Idents || !prop.Idents->ToInt(v.Text, n))
                    Fail(p.Line,
                         "Invalid value '" + v.Text + "' for property " + PropertyOf(prop, obj));
            } else if (v.Kind != TFormValueKind::Integer) {
                WrongKind(obj, prop, p, "a number");
            }
            SetOrd(obj, prop, n, p.Line);
            return;
        }
        case TTypeKind::tkEnumeration:
            if (v.Kind != TFormValueKind::Ident) WrongKind(obj, prop, p, "an identifier");
            SetOrd(obj, prop, Element(obj, prop, v.Text, p.Line), p.Line);
            return;
        case TTypeKind::tkSet: {
            if (v.Kind != TFormValueKind::Set) WrongKind(obj, prop, p, "a set");
            uint64_t bits = 0;
            for (const std::string& ident : v.Items)
                bits |= uint64_t{1} << Element(obj, prop, ident, p.Line);
            SetOrd(obj, prop, static_cast<int64_t>(bits), p.Line);
            return;
        }
        case TTypeKind::tkString:
            if (v.Kind != TFormValueKind::String) WrongKind(obj, prop, p, "a string");
            NeedWritable(obj, prop, p.Line);
            Guard(p.Line, [&] { prop.SetStr(obj, v.Text); });
            return;
        case TTypeKind::tkMethod:
            if (v.Kind != TFormValueKind::Ident) WrongKind(obj, prop, p, "a method name");
            BindEvent(obj, prop, v.Text, p.Line);
            return;
        case TTypeKind::tkClass:
            SetObject(obj, prop, p);
            return;
        }
    }

    void SetOrd(TObject& obj, const TPropInfo& prop, int64_t value, int line) {
        NeedWritable(obj, prop, line);
        Guard(line, [&] { prop.SetOrd(obj, value); });
    }

    void BindEvent(TObject& obj, const TPropInfo& prop, const std::string& name, int line) {
        const TMethodInfo* method = FRoot->ClassType()->FindMethod(name);
        if (!method) Fail(line, "Method '" + name + "' does not exist in " + FRoot->ClassName());
        if (method->Type != prop.EventType)
            Fail(line, "Method " + name + " of " + FRoot->ClassName() + " does not fit event " +
                           PropertyOf(prop, obj));
        Guard(line, [&] { prop.SetEvent(obj, method->Bind(*FRoot)); });
    }

    // A component by name (resolved later), an embedded file, or the items of a string list.
    void SetObject(TObject& obj, const TPropInfo& prop, const TFormProperty& p) {
        const TFormValue& v = p.Value;
        if (prop.PropClass->InheritsFrom(&TComponent::StaticClass())) {
            if (v.Kind != TFormValueKind::Ident) WrongKind(obj, prop, p, "a component name");
            NeedWritable(obj, prop, p.Line);
            FReferences.push_back({&obj, &prop, v.Text, p.Line});
            return;
        }
        auto* value = dynamic_cast<TPersistent*>(prop.GetObj(obj));
        if (!value) Fail(p.Line, "Property " + PropertyOf(prop, obj) + " holds nothing");
        if (auto* strings = dynamic_cast<TStrings*>(value)) {
            ReadItems(*strings, p);
        } else if (v.Kind == TFormValueKind::String || v.Kind == TFormValueKind::Ident) {
            Guard(p.Line, [&] { value->ReadFromResource(v.Text); });
        } else {
            WrongKind(obj, prop, p, "the name of an embedded file");
        }
    }

    void ResolveReferences() {
        for (const TReference& r : FReferences) {
            TComponent* c = SameText(r.Name, FRoot->Name()) ? FRoot : FRoot->FindComponent(r.Name);
            if (!c)
                Fail(r.Line, "Component '" + r.Name + "' for property " +
                                 PropertyOf(*r.Prop, *r.Target) + " not found");
            if (!c->InheritsFrom(r.Prop->PropClass))
                Fail(r.Line, "Property " + PropertyOf(*r.Prop, *r.Target) + " cannot hold " +
                                 r.Name + ", a " + c->ClassName());
            Guard(r.Line, [&] { r.Prop->SetObj(*r.Target, c); });
        }
    }

    TComponent* FRoot;
    const std::string& FDescription;
    std::vector<TComponent*> FRead; // in the order their blocks were read
    std::vector<TReference> FReferences;
};

} // namespace

void ReadComponentText(TComponent* root, std::string_view text,
                       const std::string& descriptionName) {
    TReader(root, descriptionName).Read(ParseFormText(text, descriptionName));
}

void InitInheritedComponent(TComponent* root, TClass cls) {
    std::string name;
    std::string_view text;
    if (FindFormResource(cls->ClassName(), name, text)) ReadComponentText(root, text, name);
}

} // namespace vcl
