// Must not compile: a batch's plain move would skip the control's own SetBounds.
#include "MoveBatch.h"

namespace {

class TSelfPlacing : public vcl::TGraphicControl {
public:
    using vcl::TGraphicControl::TGraphicControl;
    void SetBounds(int left, int top, int width, int height) override {
        vcl::TGraphicControl::SetBounds(left, top, width, height);
    }
};

} // namespace

void MoveSelfPlacing(vcl::TWinControl& parent, TSelfPlacing& control) {
    vcl::TMoveBatch(&parent).Move(control, 1, 2);
}
