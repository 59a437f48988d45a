// TCountedService: the IDE side of counted interfaces.
//
// An IDE object derives from TCountedService<I1, I2, ...> to answer queries for each of the
// listed interfaces and for their ancestors (an interface names its parent as `Parent`).
// Every reference added and released is counted on the object and in one process-wide
// total, so that a test can show that nobody holds a reference between uses. The count does
// not govern the object's life: the IDE owns its objects and frees them itself.
#pragma once

#include "System.h"

#include <cstdint>
#include <tuple>

namespace toolsapi {

// References currently held on all counted IDE objects.
int32_t OutstandingServiceRefs();

namespace detail {
void CountServiceRefs(int32_t delta);

template <class I>
concept HasParent = requires {
    typename I::Parent;
};

// The interface pointer of `self` for `iid` if I or one of its ancestors has that identity.
template <class I> void* FindInterface(I* self, const vcl::TGUID& iid) {
    if (iid == I::IID) return self;
    if constexpr (HasParent<I>) return FindInterface<typename I::Parent>(self, iid);
    return nullptr;
}
} // namespace detail

template <class... Interfaces> class TCountedService : public Interfaces... {
public:
    TCountedService() = default;
    TCountedService(const TCountedService&) = delete;
    TCountedService& operator=(const TCountedService&) = delete;

    vcl::HResult QueryInterface(const vcl::TGUID& iid, void** obj) override {
        void* found = nullptr;
        ((found = found ? found : detail::FindInterface<Interfaces>(this, iid)), ...);
        if (!found && iid == vcl::IInterface::IID)
            found = static_cast<vcl::IInterface*>(static_cast<First*>(this));
        *obj = found;
        if (!found) return vcl::E_NOINTERFACE;
        _AddRef();
        return vcl::S_OK;
    }
    int32_t _AddRef() override {
        detail::CountServiceRefs(1);
        return ++FRefCount;
    }
    int32_t _Release() override {
        detail::CountServiceRefs(-1);
        return --FRefCount;
    }
    // References held on this object now.
    int32_t RefCount() const { return FRefCount; }

protected:
    // An object freed while references remain takes them out of the total: their holders
    // are at fault, and the total stays a true count of live references.
    ~TCountedService() { detail::CountServiceRefs(-FRefCount); }

private:
    using First = std::tuple_element_t<0, std::tuple<Interfaces...>>;
    int32_t FRefCount = 0;
};

} // namespace toolsapi
