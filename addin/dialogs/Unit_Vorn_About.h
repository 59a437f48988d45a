// The about box: the product title, a credit text and the maker's logo, which closes it.
#pragma once

#include "ExtCtrls.h"
#include "Forms.h"
#include "StdCtrls.h"

namespace vorn {

class TForm_Vorn_About : public vcl::TForm {
    VCL_DECLARE_CLASS(TForm_Vorn_About, vcl::TForm)
public:
    explicit TForm_Vorn_About(vcl::TComponent* AOwner);

    void Image_LogoClick(vcl::TObject* Sender);

    vcl::TBevel* Bevel_About = nullptr;
    vcl::TLabel* Label_TitleAbout = nullptr;
    vcl::TLabel* Label_AboutBody = nullptr;
    vcl::TBevel* Bevel_Edge = nullptr;
    vcl::TImage* Image_Logo = nullptr;
    vcl::TLabel* Label_Instructions = nullptr;
};

// The box while it is shown, or nothing.
extern TForm_Vorn_About* Form_Vorn_About;

} // namespace vorn
