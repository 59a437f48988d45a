// TClassBuilder: the one static table per class that publishes its properties, events, fields
// and methods in declaration order. A class's source defines its StaticClass() with it:
//
//   const TClassInfo& TSpeedButton::StaticClass() {
//       static const TClassInfo info = TClassBuilder<TSpeedButton>("TSpeedButton")
//           .Prop("Flat", &TSpeedButton::Flat, &TSpeedButton::SetFlat)
//           .Event("OnClick", &TSpeedButton::OnClick)
//           .Build();
//       return info;
//   }
#pragma once

#include "Classes.h"

#include <concepts>

namespace vcl {

// The fixed underlying type makes the enum complete here, so Prop can compare and convert it
// without Graphics.h.
enum TColor : int32_t; // Graphics.h
const TIdentMap& ColorIdents();

namespace detail {
template <class T> using Plain = std::remove_cvref_t<T>;
// True for an enum with an EnumInfo overload describing its values. Prop rejects other enums at
// its static_assert, except TColor, which it handles earlier.
template <class T>
concept HasEnumInfo = std::is_enum_v<T> && requires(T v) {
    { EnumInfo(v) } -> std::same_as<const TEnumInfo&>;
};
// Left undefined, so Method compiles only for non-const member functions returning void, the case
// specialised below.
template <class M> struct MethodTraits;
template <class C, class... A> struct MethodTraits<void (C::*)(A...)> {
    using Class = C;
    using Event = std::function<void(A...)>;
};
} // namespace detail

// Each call appends one entry to FInfo and returns the builder, so the chain's order is the
// table's order. The accessors are stored as lambdas that take a plain TObject, which lets code
// that does not know T read and write its properties.
template <class T> class TClassBuilder {
public:
    // The default argument calls the parent's StaticClass(), so a parent's table exists before its
    // child's.
    explicit TClassBuilder(std::string name, TClass parent = &T::inherited::StaticClass())
        : FInfo(std::move(name), parent) {
        // Abstract classes, and those without a public constructor taking an owner, get no factory
        // here.
        if constexpr (std::is_base_of_v<TComponent, T> && !std::is_abstract_v<T> &&
                      std::is_constructible_v<T, TComponent*>) {
            FInfo.FFactory = [](TComponent* owner) -> TComponent* {
                T* obj = new T(owner);
                // Runs once the object is complete, so virtual calls in it reach T's overrides.
                obj->AfterConstruction();
                return obj;
            };
        }
    }

    // A property read by `get` and written by `set` (set may be omitted: read-only).
    template <class G, class S = std::nullptr_t>
    TClassBuilder& Prop(const std::string& name, G get, S set = nullptr) {
        using V = detail::Plain<std::invoke_result_t<G, const T&>>;
        TPropInfo p;
        p.Name = name;
        p.Writable = !std::is_same_v<S, std::nullptr_t>;
        if constexpr (std::is_pointer_v<V>) {
            using Obj = std::remove_pointer_t<V>;
            p.Kind = TTypeKind::tkClass;
            p.PropClass = &Obj::StaticClass();
            p.GetObj = [get](const TObject& o) -> TObject* { return (Self(o).*get)(); };
            if constexpr (p_writable<S>) {
                // An object of another class reaches the setter as null because the cast fails,
                // just as a null value does.
                p.SetObj = [set](TObject& o, TObject* v) { (Self(o).*set)(dynamic_cast<Obj*>(v)); };
            }
        } else if constexpr (std::is_same_v<V, std::string>) {
            p.Kind = TTypeKind::tkString;
            p.GetStr = [get](const TObject& o) { return std::string((Self(o).*get)()); };
            if constexpr (p_writable<S>)
                p.SetStr = [set](TObject& o, const std::string& v) { (Self(o).*set)(v); };
        } else {
            // The order matters: bool is integral and would otherwise end as tkInteger, and TColor
            // is an enum and would fail the static_assert unless it had an EnumInfo.
            if constexpr (std::is_same_v<V, bool>) {
                p.Kind = TTypeKind::tkEnumeration;
                p.Enum = &BooleanIdents();
            } else if constexpr (std::is_same_v<V, TColor>) {
                p.Kind = TTypeKind::tkInteger;
                p.Idents = &ColorIdents();
            } else if constexpr (detail::HasEnumInfo<V>) {
                p.Kind = TTypeKind::tkEnumeration;
                p.Enum = &EnumInfo(V{});
            } else if constexpr (IsTSet<V>::value) {
                p.Kind = TTypeKind::tkSet;
                p.Enum = &EnumInfo(typename IsTSet<V>::Element{});
            } else {
                static_assert(std::is_integral_v<V>, "unsupported property type");
                p.Kind = TTypeKind::tkInteger;
            }
            // Every kind in this branch travels as int64_t: true as 1, an enum as its number, a
            // set as its bits.
            p.GetOrd = [get](const TObject& o) { return ToOrd((Self(o).*get)()); };
            if constexpr (p_writable<S>)
                p.SetOrd = [set](TObject& o, int64_t v) { (Self(o).*set)(FromOrd<V>(v)); };
        }
        FInfo.FProps.push_back(std::move(p));
        return *this;
    }

    // An integral property whose values also have identifiers (character sets, cursors).
    template <class G, class S>
    TClassBuilder& Prop(const std::string& name, G get, S set, const TIdentMap* idents) {
        static_assert(std::is_integral_v<detail::Plain<std::invoke_result_t<G, const T&>>>,
                      "identifiers name integral values");
        Prop(name, get, set);
        FInfo.FProps.back().Idents = idents;
        return *this;
    }

    // An event: a public std::function member named as the event.
    template <class F> TClassBuilder& Event(const std::string& name, std::function<F> T::*member) {
        TPropInfo p;
        p.Name = name;
        p.Kind = TTypeKind::tkMethod;
        // Method derives the same std::function type from a handler's parameters, so the two can
        // be compared. A value holding another type makes the any_cast below throw
        // std::bad_any_cast.
        p.EventType = typeid(std::function<F>);
        p.SetEvent = [member](TObject& o, const std::any& v) {
            Self(o).*member = std::any_cast<std::function<F>>(v);
        };
        FInfo.FProps.push_back(std::move(p));
        return *this;
    }

    // A form part: a pointer member filled with the component of the same name.
    template <class C> TClassBuilder& Field(const std::string& name, C* T::*member) {
        FInfo.FFields.push_back({name, [member](TObject& o, TComponent* c) {
                                     auto* typed = dynamic_cast<C*>(c);
                                     // A component of the wrong class, or none, leaves the member
                                     // as it was and reports false.
                                     if (!typed) return false;
                                     Self(o).*member = typed;
                                     return true;
                                 }});
        return *this;
    }

    // A handler that form descriptions bind to events by name.
    template <class M> TClassBuilder& Method(const std::string& name, M method) {
        using Ev = typename detail::MethodTraits<M>::Event;
        // The stored lambda binds the method to a given object: a handler taking a TObject* yields
        // a std::function with that parameter. It holds a raw pointer, so the object must outlive
        // every call of the handler.
        FInfo.FMethods.push_back({name, typeid(Ev), [method](TObject& o) -> std::any {
                                      T* self = &Self(o);
                                      return Ev([self, method](auto&&... a) {
                                          (self->*method)(std::forward<decltype(a)>(a)...);
                                      });
                                  }});
        return *this;
    }

    // Moves the table out, so it is called once, at the end of the chain.
    TClassInfo Build() { return std::move(FInfo); }

private:
    // A null setter cannot be called, so the setter lambdas sit under if constexpr and are not
    // instantiated for read-only properties.
    template <class S> static constexpr bool p_writable = !std::is_same_v<S, std::nullptr_t>;
    // The cast is unchecked: an entry may only be used on an object of T or of a class derived
    // from it.
    static T& Self(TObject& o) { return static_cast<T&>(o); }
    static const T& Self(const TObject& o) { return static_cast<const T&>(o); }
    template <class V> static int64_t ToOrd(V v) {
        if constexpr (IsTSet<V>::value)
            return static_cast<int64_t>(v.Bits());
        else
            return static_cast<int64_t>(v);
    }
    template <class V> static V FromOrd(int64_t v) {
        if constexpr (IsTSet<V>::value)
            return V::FromBits(static_cast<uint64_t>(v));
        else
            return static_cast<V>(v);
    }
    TClassInfo FInfo;
};

} // namespace vcl
