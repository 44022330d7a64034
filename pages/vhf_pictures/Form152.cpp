/*
 * Builds the page spec once: three pictures side by side at x 16, 332 and 708, 16 pixels apart and
 * each 608 high, filling the 980-wide page.
 */
#include "pages/vhf_pictures/Form152.h"

using namespace rf::pictures;

const PictureSpec &Form152::data()
{
    static const PictureSpec spec = [] {
        PictureSpec s{"Λεπτομερειες κατασκευης κεραιας V+U", 980, 640, FileMenu::PrintOnly, false};
    s.pictures = {{"Image1", 16, 16, 300, 608, "Form152_Image1.svg"},
                  {"Image2", 332, 16, 360, 608, "Form152_Image2.svg"},
                  {"Image3", 708, 16, 256, 608, "Form152_Image3.svg"}};
        return s;
    }();
    return spec;
}

RF_REGISTER_PAGE(Form152);
