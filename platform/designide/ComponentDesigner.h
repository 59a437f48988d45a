// The road from the active designer to the palette's picture of a component class:
// ActiveDesigner() -> Environment() -> GetPaletteItem(class) -> IPalettePaint.
//
// Each step hands its caller a reference (a TServiceRef), given back when the holder goes.
#pragma once

#include "DeclareInterface.h"
#include "ServiceRef.h"
#include "System.h"
#include "TypInfo.h"

#include <cstdint>

namespace vcl {
class TCanvas;
}

namespace toolsapi {

// A tool of the component palette.
class IPaletteItem : public vcl::IInterface {
    TOOLSAPI_INTERFACE(IPaletteItem, vcl::IInterface)
};

// Offered by palette items that can draw their picture.
class IPalettePaint : public vcl::IInterface {
    TOOLSAPI_INTERFACE(IPalettePaint, vcl::IInterface)
    // Draws the item's palette picture with its top-left corner at (X, Y).
    virtual void Paint(vcl::TCanvas* canvas, int X, int Y, uint8_t options) = 0;
};

// What the designers share: the palette and its items.
class IDesignEnvironment : public vcl::IInterface {
    TOOLSAPI_INTERFACE(IDesignEnvironment, vcl::IInterface)
    // The palette item of that class; empty for a class the palette does not hold (or nil).
    virtual TServiceRef<IPaletteItem> GetPaletteItem(vcl::TComponentClass componentClass) = 0;
};

class IComponentDesigner : public vcl::IInterface {
    TOOLSAPI_INTERFACE(IComponentDesigner, vcl::IInterface)
    virtual TServiceRef<IDesignEnvironment> Environment() = 0;
};

// The IDE's active component designer; empty when no IDE is running (see DesignHost.h).
TServiceRef<IComponentDesigner> ActiveDesigner();

} // namespace toolsapi
