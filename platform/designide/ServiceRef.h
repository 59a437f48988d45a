// TServiceRef: one counted reference to an IDE interface, given back when the holder goes.
//
// The IDE's interfaces count their references. Asking an object for an interface
// (QueryInterface, Supports) adds a reference, and an operation that returns an interface
// hands its caller a reference too; the caller gives it back with _Release. A TServiceRef
// holds such a reference and releases it in its destructor, so a step that asks for a
// service holds it exactly for the step:
//
//   toolsapi::TServiceRef<toolsapi::IOTAServices> services;
//   if (toolsapi::GetService(services)) services->RemoveNotifier(index);
#pragma once

#include "System.h"

#include <utility>

namespace toolsapi {

template <class I> class TServiceRef {
public:
    TServiceRef() = default;
    TServiceRef(const TServiceRef&) = delete;
    TServiceRef& operator=(const TServiceRef&) = delete;
    TServiceRef(TServiceRef&& other) noexcept : FIntf(std::exchange(other.FIntf, nullptr)) {}
    TServiceRef& operator=(TServiceRef&& other) noexcept {
        if (this != &other) Reset(std::exchange(other.FIntf, nullptr));
        return *this;
    }
    ~TServiceRef() { Reset(); }

    // Takes over a reference the caller already holds (a query's or a result's).
    static TServiceRef Adopt(I* intf) {
        TServiceRef ref;
        ref.FIntf = intf;
        return ref;
    }
    // Adds a reference of its own: what an implementation returns to its caller.
    static TServiceRef AddRef(I* intf) {
        if (intf) intf->_AddRef();
        return Adopt(intf);
    }

    I* Get() const { return FIntf; }
    I* operator->() const { return FIntf; }
    explicit operator bool() const { return FIntf != nullptr; }

    // Gives the reference back now and holds `intf` (already referenced) instead.
    void Reset(I* intf = nullptr) {
        I* old = std::exchange(FIntf, intf);
        if (old) old->_Release();
    }

private:
    I* FIntf = nullptr;
};

// Asks `intf` for I; on success `out` holds the reference the query added.
template <class I, class Src> bool Supports(Src* intf, TServiceRef<I>& out) {
    I* found = nullptr;
    vcl::Supports(intf, found);
    out.Reset(found);
    return found != nullptr;
}

} // namespace toolsapi
