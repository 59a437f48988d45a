// Objects, persistent objects and components with owners; the registry of classes by name.
#pragma once

#include "SysUtils.h"
#include "System.h"
#include "TypInfo.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace vcl {

// Declares a class's run-time type: its parent (`inherited`) and its published table, which
// the class's source defines with TClassBuilder (Published.h).
#define VCL_DECLARE_CLASS(Self, Base)                                                              \
public:                                                                                            \
    using inherited = Base;                                                                        \
    static const ::vcl::TClassInfo& StaticClass();                                                 \
    ::vcl::TClass ClassType() const override { return &StaticClass(); }

class TObject {
public:
    virtual ~TObject() = default;
    static const TClassInfo& StaticClass();
    virtual TClass ClassType() const { return &StaticClass(); }
    const std::string& ClassName() const { return ClassType()->ClassName(); }
    bool InheritsFrom(TClass cls) const { return ClassType()->InheritsFrom(cls); }
    // Frees the object; components first mark themselves destroying (see TComponent::Free).
    virtual void Free() { delete this; }
};

// Frees `obj` and leaves the variable empty; the variable reads nothing while it is freed.
template <class T> void FreeAndNil(T*& obj) {
    T* p = obj;
    obj = nullptr;
    if (p) p->Free();
}

// unique_ptr that frees through Free(), for objects a step owns on every path.
struct TFreeDeleter {
    void operator()(TObject* obj) const {
        if (obj) obj->Free();
    }
};
template <class T> using TOwned = std::unique_ptr<T, TFreeDeleter>;

class TPersistent : public TObject {
    VCL_DECLARE_CLASS(TPersistent, TObject)
public:
    // Copies `source` into this object; EConvertError when the classes do not fit.
    virtual void Assign(const TPersistent* source);
    // A form description's value that names an embedded file (a picture) loads it here;
    // EReadError for a class that takes no such value.
    virtual void ReadFromResource(const std::string& resourceName);

protected:
    virtual void AssignTo(TPersistent* dest) const;
};

VCL_ENUM(TComponentStateFlag, csLoading, csReading, csDestroying, csDesigning)
using TComponentState = TSet<TComponentStateFlag>;
VCL_ENUM(TOperation, opInsert, opRemove)

class TComponent : public TPersistent, public IInterface {
    VCL_DECLARE_CLASS(TComponent, TPersistent)
public:
    explicit TComponent(TComponent* AOwner);
    ~TComponent() override;
    TComponent(const TComponent&) = delete;
    TComponent& operator=(const TComponent&) = delete;

    const std::string& Name() const { return FName; }
    // EComponentError for a name that is not an identifier or that the owner already has.
    void SetName(const std::string& name);
    TComponent* Owner() const { return FOwner; }
    int ComponentCount() const { return static_cast<int>(FComponents.size()); }
    TComponent* Components(int index) const;
    // The owned component of that name (without regard to case), or nothing.
    TComponent* FindComponent(const std::string& name) const;
    int32_t Tag() const { return FTag; }
    void SetTag(int32_t tag) { FTag = tag; }
    TComponentState ComponentState() const { return FComponentState; }
    bool Destroying() const { return FComponentState.Contains(csDestroying); }
    bool Loading() const { return FComponentState.Contains(csLoading); }
    // Whether a form designer shows it for editing (the IDE marks what it drops on one, and
    // what that owns): some controls then draw what only the designer shows.
    bool Designing() const { return FComponentState.Contains(csDesigning); }
    void SetDesigning(bool designing);

    void InsertComponent(TComponent* component);
    void RemoveComponent(TComponent* component);
    // Frees the owned components, newest first, each slot cleared before its free.
    void DestroyComponents();

    // Marks this component and all it owns as destroying, runs BeforeDestruction, deletes.
    void Free() override;
    // Sets csDestroying here and on everything owned, recursively.
    void MarkDestroying();

    // The one insertion hook of the form reader: a component read inside `parent`'s block
    // attaches itself there (a control takes it as its Parent, a menu item its parent item).
    virtual void SetParentComponent(TComponent* /*parent*/) {}
    virtual TComponent* GetParentComponent() const { return nullptr; }
    // Called after the whole tree of a form description is read.
    virtual void Loaded();
    void SetLoading(bool loading);
    // Called after the constructor chain by the creators of the library (class factories).
    virtual void AfterConstruction() {}
    virtual void BeforeDestruction() {}

    // IInterface: components do not count references; their life is their owner's business.
    HResult QueryInterface(const TGUID& iid, void** obj) override;
    int32_t _AddRef() override { return -1; }
    int32_t _Release() override { return -1; }

protected:
    // Told when a component is inserted into or removed from this owner.
    virtual void Notification(TComponent* /*component*/, TOperation /*operation*/) {}

private:
    std::string FName;
    TComponent* FOwner = nullptr;
    std::vector<TComponent*> FComponents;
    int32_t FTag = 0;
    TComponentState FComponentState;
};

// Watches a component across a call that may free it (a user's handler): afterwards Freed()
// tells whether it was freed or its freeing began, so that the caller touches it no more.
// Watches live on the stack of the call; a component's destructor clears those on it.
class TFreeWatch {
public:
    explicit TFreeWatch(const TComponent* component);
    ~TFreeWatch();
    TFreeWatch(const TFreeWatch&) = delete;
    TFreeWatch& operator=(const TFreeWatch&) = delete;
    bool Freed() const { return !FComponent || FComponent->Destroying(); }

private:
    friend class TComponent;
    const TComponent* FComponent;
    TFreeWatch* FOuter; // the watch made before this one
};

// Runs an event of `sender` unless the sender's destruction has begun. False when the sender
// is freed by then (the handler freed it, or what owns it): the caller must not touch it.
template <class Event, class... Args>
bool DoEvent(const TComponent& sender, const Event& event, Args&&... args) {
    if (sender.Destroying()) return false;
    if (!event) return true;
    const TFreeWatch watch(&sender);
    event(std::forward<Args>(args)...);
    return !watch.Freed();
}

// The registry of classes by name (names without regard to case).
void RegisterClass(TClass cls);
void UnRegisterClass(TClass cls);
TClass GetClass(const std::string& name);  // nothing when unknown
TClass FindClass(const std::string& name); // EClassNotFound when unknown

} // namespace vcl
