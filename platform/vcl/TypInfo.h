// Run-time type information: class references with their published properties, fields and
// methods, declared once per class in one static table, and access to properties by name.
#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

namespace vcl {

class TObject;
class TComponent;
class TClassInfo;
using TClass = const TClassInfo*;
using TComponentClass = const TClassInfo*;

// The identifiers of an enumeration, in value order; declared once by VCL_ENUM.
struct TEnumInfo {
    std::string TypeName;
    std::vector<std::string> Names;
    // The value of an identifier (without regard to case), or -1.
    int ValueOf(const std::string& ident) const;
    std::string NameOf(int value) const;
    // Splits "a, b, c" (the stringified list of VCL_ENUM) into identifiers.
    static TEnumInfo FromList(std::string typeName, const char* list);
};

// A set of enumeration values, held as bits.
template <class E> class TSet {
public:
    constexpr TSet() = default;
    constexpr TSet(std::initializer_list<E> values) {
        for (E v : values)
            FBits |= Bit(v);
    }
    constexpr bool Contains(E v) const { return (FBits & Bit(v)) != 0; }
    constexpr TSet& Include(E v) { return FBits |= Bit(v), *this; }
    constexpr TSet& Exclude(E v) { return FBits &= ~Bit(v), *this; }
    constexpr bool Empty() const { return FBits == 0; }
    constexpr uint64_t Bits() const { return FBits; }
    static constexpr TSet FromBits(uint64_t bits) {
        TSet s;
        s.FBits = bits;
        return s;
    }
    friend constexpr bool operator==(TSet, TSet) = default;
    friend constexpr TSet operator+(TSet a, TSet b) { return FromBits(a.FBits | b.FBits); }
    friend constexpr TSet operator-(TSet a, TSet b) { return FromBits(a.FBits & ~b.FBits); }
    friend constexpr TSet operator*(TSet a, TSet b) { return FromBits(a.FBits & b.FBits); }

private:
    static constexpr uint64_t Bit(E v) { return uint64_t{1} << static_cast<unsigned>(v); }
    uint64_t FBits = 0;
};

template <class T> struct IsTSet : std::false_type {};
template <class E> struct IsTSet<TSet<E>> : std::true_type { using Element = E; };

// Declares an enumeration of one byte and its identifier table:
//   VCL_ENUM(TAlign, alNone, alTop, alBottom)
#define VCL_ENUM(Name, ...)                                                                        \
    enum Name : uint8_t { __VA_ARGS__ };                                                           \
    inline const ::vcl::TEnumInfo& EnumInfo(Name) {                                                \
        static const ::vcl::TEnumInfo info = ::vcl::TEnumInfo::FromList(#Name, #__VA_ARGS__);      \
        return info;                                                                               \
    }

enum class TTypeKind { tkInteger, tkEnumeration, tkSet, tkString, tkClass, tkMethod };

const TEnumInfo& BooleanIdents();

// Maps the identifiers of a kind of integer value (colours, cursors) to numbers and back.
struct TIdentMap {
    std::function<bool(const std::string&, int64_t&)> ToInt;
    std::function<bool(int64_t, std::string&)> ToIdent;
};

struct TPropInfo {
    std::string Name;
    TTypeKind Kind = TTypeKind::tkInteger;
    const TEnumInfo* Enum = nullptr;   // enumeration or set element identifiers, Boolean
    const TIdentMap* Idents = nullptr; // integer identifiers (colours)
    TClass PropClass = nullptr;        // object properties: the class of the value
    bool Writable = true;
    std::function<int64_t(const TObject&)> GetOrd;
    std::function<void(TObject&, int64_t)> SetOrd;
    std::function<std::string(const TObject&)> GetStr;
    std::function<void(TObject&, const std::string&)> SetStr;
    std::function<TObject*(const TObject&)> GetObj;
    std::function<void(TObject&, TObject*)> SetObj;
    // Events: the std::function type of the event and a setter taking one in a std::any.
    std::type_index EventType = typeid(void);
    std::function<void(TObject&, const std::any&)> SetEvent;
};

// A published method (an event handler): binds to an instance as a std::function.
struct TMethodInfo {
    std::string Name;
    std::type_index Type = typeid(void);
    std::function<std::any(TObject&)> Bind;
};

// A published field (a form part): receives the component of that name.
struct TFieldInfo {
    std::string Name;
    std::function<bool(TObject&, TComponent*)> Assign; // false: the component has the wrong class
};

class TClassInfo {
public:
    TClassInfo(std::string name, TClass parent) : FName(std::move(name)), FParent(parent) {}
    const std::string& ClassName() const { return FName; }
    TClass ClassParent() const { return FParent; }
    bool InheritsFrom(TClass other) const;
    // The virtual constructor; EInvalidOperation for a class that cannot be created.
    TComponent* Create(TComponent* owner) const;
    bool CanCreate() const { return static_cast<bool>(FFactory); }

    // Looked up in this class, then its parents; names without regard to case.
    const TPropInfo* FindProp(const std::string& name) const;
    const TMethodInfo* FindMethod(const std::string& name) const;
    const TFieldInfo* FindField(const std::string& name) const;
    // Own properties only, in declaration order (for listing).
    const std::vector<TPropInfo>& OwnProps() const { return FProps; }

private:
    template <class T> friend class TClassBuilder;
    std::string FName;
    TClass FParent;
    std::function<TComponent*(TComponent*)> FFactory;
    std::vector<TPropInfo> FProps;
    std::vector<TMethodInfo> FMethods;
    std::vector<TFieldInfo> FFields;
};

// Access by name; an unknown name raises EPropertyError naming the class and the property.
const TPropInfo* GetPropInfo(const TObject* obj, const std::string& name);
bool IsPublishedProp(const TObject* obj, const std::string& name);
int64_t GetOrdProp(const TObject* obj, const std::string& name);
void SetOrdProp(TObject* obj, const std::string& name, int64_t value);
std::string GetStrProp(const TObject* obj, const std::string& name);
void SetStrProp(TObject* obj, const std::string& name, const std::string& value);
std::string GetEnumProp(const TObject* obj, const std::string& name);
void SetEnumProp(TObject* obj, const std::string& name, const std::string& value);
TObject* GetObjectProp(const TObject* obj, const std::string& name);
void SetObjectProp(TObject* obj, const std::string& name, TObject* value);

} // namespace vcl
