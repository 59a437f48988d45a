/*
 * Holds the single host, built with empty hooks on first use, so callers can test them before
 * installation.
 */
#include "DesignHost.h"

#include <utility>

namespace toolsapi {

namespace {
TDesignHost& Host() {
    static TDesignHost host;
    return host;
}
} // namespace

void SetDesignHost(TDesignHost host) { Host() = std::move(host); }
void ClearDesignHost() { Host() = TDesignHost{}; }
const TDesignHost& DesignHost() { return Host(); }

} // namespace toolsapi
