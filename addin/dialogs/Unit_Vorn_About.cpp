/*
 * Publishes the about box's controls and its click handler by name, so that
 * InitInheritedComponent, run by the constructor, can tie the form's description to this object. A
 * click on the logo sets a modal result, which ends the ShowModal call that displays the box.
 */
#include "dialogs/Unit_Vorn_About.h"

#include "FormReader.h"
#include "Published.h"

namespace vorn {

TForm_Vorn_About* Form_Vorn_About = nullptr;

const vcl::TClassInfo& TForm_Vorn_About::StaticClass() {
    using T = TForm_Vorn_About;
    // Built on the first call and shared afterwards; each string must match the name used in the
    // form's description.
    static const vcl::TClassInfo info = vcl::TClassBuilder<T>("TForm_Vorn_About")
                                            .Field("Bevel_About", &T::Bevel_About)
                                            .Field("Label_TitleAbout", &T::Label_TitleAbout)
                                            .Field("Label_AboutBody", &T::Label_AboutBody)
                                            .Field("Bevel_Edge", &T::Bevel_Edge)
                                            .Field("Image_Logo", &T::Image_Logo)
                                            .Field("Label_Instructions", &T::Label_Instructions)
                                            .Method("Image_LogoClick", &T::Image_LogoClick)
                                            .Build();
    return info;
}

TForm_Vorn_About::TForm_Vorn_About(vcl::TComponent* AOwner) : vcl::TForm(AOwner) {
    vcl::InitInheritedComponent(this, &StaticClass());
}

void TForm_Vorn_About::Image_LogoClick(vcl::TObject*) { SetModalResult(vcl::mrOk); }

} // namespace vorn
