// The language runtime's basics that every unit sees: interface identities and IInterface.
#pragma once

#include <cstdint>
#include <string>

namespace vcl {

// An interface identity, written {XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}.
struct TGUID {
    uint32_t D1 = 0;
    uint16_t D2 = 0;
    uint16_t D3 = 0;
    uint8_t D4[8] = {};

    // Parses the braced text form; raises EConvertError for anything else.
    static TGUID FromString(const std::string& text);
    std::string ToString() const;
    friend bool operator==(const TGUID&, const TGUID&) = default;
};

using HResult = int32_t;
constexpr HResult S_OK = 0;
constexpr HResult E_NOINTERFACE = static_cast<HResult>(0x80004002u);

// The root of all interfaces: query by identity, add and release references.
class IInterface {
public:
    static const TGUID IID;
    virtual HResult QueryInterface(const TGUID& iid, void** obj) = 0;
    virtual int32_t _AddRef() = 0;
    virtual int32_t _Release() = 0;

protected:
    ~IInterface() = default;
};

// Asks `intf` for the interface I (by I::IID); true and a pointer in `out` when it answers.
template <class I, class Src> bool Supports(Src* intf, I*& out) {
    out = nullptr;
    void* p = nullptr;
    if (intf && intf->QueryInterface(I::IID, &p) == S_OK) out = static_cast<I*>(p);
    return out != nullptr;
}

} // namespace vcl
