#include "Classes.h"

#include "Published.h"
#include "SysUtils.h"

#include <algorithm>
#include <exception>
#include <string_view>
#include <unordered_map>
#include <utility>

namespace vcl {

const TClassInfo& TObject::StaticClass() {
    static const TClassInfo info("TObject", nullptr);
    return info;
}

const TClassInfo& TPersistent::StaticClass() {
    static const TClassInfo info = TClassBuilder<TPersistent>("TPersistent").Build();
    return info;
}

void TPersistent::Assign(const TPersistent* source) {
    if (source) {
        source->AssignTo(this);
        return;
    }
    throw EConvertError("Cannot assign a nil to a " + ClassName());
}

void TPersistent::ReadFromResource(const std::string& resourceName) {
    throw EReadError("A " + ClassName() + " cannot be read from resource " + resourceName);
}

void TPersistent::AssignTo(TPersistent* dest) const {
    throw EConvertError("Cannot assign a " + ClassName() + " to a " + dest->ClassName());
}

const TClassInfo& TComponent::StaticClass() {
    static const TClassInfo info = TClassBuilder<TComponent>("TComponent")
                                       .Prop("Name", &TComponent::Name, &TComponent::SetName)
                                       .Prop("Tag", &TComponent::Tag, &TComponent::SetTag)
                                       .Build();
    return info;
}

TComponent::TComponent(TComponent* AOwner) {
    if (AOwner) AOwner->InsertComponent(this);
}

namespace {
// The watches alive now, the newest first.
thread_local TFreeWatch* tFreeWatches = nullptr;
} // namespace

TFreeWatch::TFreeWatch(const TComponent* component)
    : FComponent(component), FOuter(std::exchange(tFreeWatches, this)) {}

TFreeWatch::~TFreeWatch() {
    TFreeWatch** link = &tFreeWatches;
    while (*link != this)
        link = &(*link)->FOuter;
    *link = FOuter;
}

TComponent::~TComponent() {
    for (TFreeWatch* watch = tFreeWatches; watch; watch = watch->FOuter)
        if (watch->FComponent == this) watch->FComponent = nullptr;
    FComponentState.Include(csDestroying);
    DestroyComponents();
    if (FOwner) FOwner->RemoveComponent(this);
}

void TComponent::SetName(const std::string& name) {
    if (name == FName) return;
    if (!name.empty() && !IsValidIdent(name))
        throw EComponentError("'" + name + "' is not a valid component name");
    if (!name.empty() && FOwner) {
        TComponent* other = FOwner->FindComponent(name);
        if (other && other != this)
            throw EComponentError("A component named " + name + " already exists");
    }
    FName = name;
}

TComponent* TComponent::Components(int index) const {
    if (index < 0 || index >= ComponentCount())
        throw EListError("List index out of bounds (" + std::to_string(index) + ")");
    return FComponents[static_cast<size_t>(index)];
}

TComponent* TComponent::FindComponent(const std::string& name) const {
    if (name.empty()) return nullptr;
    for (TComponent* c : FComponents)
        if (c && SameText(c->FName, name)) return c;
    return nullptr;
}

void TComponent::InsertComponent(TComponent* component) {
    if (component->FOwner) component->FOwner->RemoveComponent(component);
    FComponents.push_back(component);
    component->FOwner = this;
    Notification(component, opInsert);
}

void TComponent::RemoveComponent(TComponent* component) {
    // Components mostly go newest first, so the search starts from the end.
    auto it = std::find(FComponents.rbegin(), FComponents.rend(), component);
    if (it == FComponents.rend()) return;
    FComponents.erase(std::next(it).base());
    component->FOwner = nullptr;
    Notification(component, opRemove);
}

namespace {
// The first error raised while the component that Free is deleting frees what it owns. The
// destructors that free owned components cannot let an error out, so they leave it here and
// Free passes it on once the whole tree is gone. Without a Free around (a component deleted
// directly) there is nobody to tell, and the error is dropped.
thread_local std::exception_ptr* tFreeError = nullptr;
} // namespace

void TComponent::DestroyComponents() {
    while (!FComponents.empty()) {
        TComponent* last = FComponents.back();
        FComponents.pop_back();
        last->FOwner = nullptr;
        Notification(last, opRemove);
        try {
            last->Free();
        } catch (...) {
            if (tFreeError && !*tFreeError) *tFreeError = std::current_exception();
        }
    }
}

void TComponent::MarkDestroying() {
    if (Destroying()) return;
    FComponentState.Include(csDestroying);
    for (TComponent* c : FComponents)
        c->MarkDestroying();
}

void TComponent::Free() {
    MarkDestroying();
    // An error of BeforeDestruction (a form's OnDestroy), or the first of the components it
    // owns, goes on to the caller, but the component and all it owns are freed all the same.
    std::exception_ptr error;
    try {
        BeforeDestruction();
    } catch (...) {
        error = std::current_exception();
    }
    std::exception_ptr* const outer = std::exchange(tFreeError, &error);
    delete this;
    tFreeError = outer;
    if (error) std::rethrow_exception(error);
}

void TComponent::Loaded() { FComponentState.Exclude(csLoading); }

void TComponent::SetLoading(bool loading) {
    if (loading)
        FComponentState.Include(csLoading);
    else
        FComponentState.Exclude(csLoading);
}

void TComponent::SetDesigning(bool designing) {
    if (designing)
        FComponentState.Include(csDesigning);
    else
        FComponentState.Exclude(csDesigning);
    for (TComponent* component : FComponents)
        component->SetDesigning(designing);
}

HResult TComponent::QueryInterface(const TGUID& iid, void** obj) {
    if (iid == IInterface::IID) {
        *obj = static_cast<IInterface*>(this);
        return S_OK;
    }
    *obj = nullptr;
    return E_NOINTERFACE;
}

namespace {
// Class names hashed and compared without regard to case, as SameText compares them.
struct TCaseFoldHash {
    size_t operator()(std::string_view name) const {
        size_t hash = 0xcbf29ce484222325ull;
        for (char c : name) {
            const char folded = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
            hash = (hash ^ static_cast<unsigned char>(folded)) * 0x100000001b3ull;
        }
        return hash;
    }
};
struct TCaseFoldEqual {
    bool operator()(std::string_view a, std::string_view b) const { return SameText(a, b); }
};

using TClassRegistry = std::unordered_map<std::string, TClass, TCaseFoldHash, TCaseFoldEqual>;

TClassRegistry& Registry() {
    static TClassRegistry classes;
    return classes;
}
} // namespace

void RegisterClass(TClass cls) {
    if (cls) Registry().insert_or_assign(cls->ClassName(), cls);
}

void UnRegisterClass(TClass cls) {
    if (!cls) return;
    const auto found = Registry().find(cls->ClassName());
    if (found != Registry().end() && found->second == cls) Registry().erase(found);
}

TClass GetClass(const std::string& name) {
    const auto found = Registry().find(name);
    return found == Registry().end() ? nullptr : found->second;
}

TClass FindClass(const std::string& name) {
    TClass c = GetClass(name);
    if (!c) throw EClassNotFound("Class " + name + " not found");
    return c;
}

} // namespace vcl
