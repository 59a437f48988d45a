// Declares what every design-time interface has, in its class body:
//
//   class IOTAServices : public vcl::IInterface {
//       TOOLSAPI_INTERFACE(IOTAServices, vcl::IInterface)
//       virtual int32_t AddNotifier(IOTAIDENotifier* notifier) = 0;
//   };
//
// its identity IID (defined in the source beside it), its parent interface as `Parent`
// (queries walk the chain, CountedService.h), and a protected destructor: an interface is
// never freed through itself. The operations that follow are public.
#pragma once

#include "System.h"

#define TOOLSAPI_INTERFACE(Self, Base)                                                             \
public:                                                                                            \
    using Parent = Base;                                                                           \
    static const ::vcl::TGUID IID;                                                                 \
                                                                                                   \
protected:                                                                                         \
    ~Self() = default;                                                                             \
                                                                                                   \
public:
