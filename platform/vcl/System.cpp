/*
 * Converts interface identities between braced text and fields; the root interface's own identity
 * goes through the same parser during static initialization.
 */
#include "System.h"

#include "SysUtils.h"

#include <cstdio>

namespace vcl {

const TGUID IInterface::IID = TGUID::FromString("{00000000-0000-0000-C000-000000000046}");

TGUID TGUID::FromString(const std::string& text) {
    TGUID g;
    unsigned d1 = 0, d2 = 0, d3 = 0, b[8] = {};
    int used = 0;
    const int n = std::sscanf(text.c_str(), "{%8x-%4x-%4x-%2x%2x-%2x%2x%2x%2x%2x%2x}%n", &d1, &d2,
                              &d3, &b[0], &b[1], &b[2], &b[3], &b[4], &b[5], &b[6], &b[7], &used);
    // The widths are only maxima, so the lengths refuse short fields. %n is not counted in n and
    // leaves used at 0 unless the closing brace matched.
    if (n != 11 || used != 38 || text.size() != 38)
        throw EConvertError("'" + text + "' is not a valid GUID value");
    g.D1 = d1;
    g.D2 = static_cast<uint16_t>(d2);
    g.D3 = static_cast<uint16_t>(d3);
    for (int i = 0; i < 8; ++i)
        g.D4[i] = static_cast<uint8_t>(b[i]);
    return g;
}

std::string TGUID::ToString() const {
    // 38 characters and the terminating zero.
    char buf[39];
    std::snprintf(buf, sizeof buf, "{%08X-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X}", D1, D2, D3,
                  D4[0], D4[1], D4[2], D4[3], D4[4], D4[5], D4[6], D4[7]);
    return buf;
}

} // namespace vcl
