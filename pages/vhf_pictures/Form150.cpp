/*
 * Builds the page spec once: one picture spanning x 30 to 730 and y 20 to 660, with four border
 * lines at 26, 734, 16 and 664, 4 pixels out on each side.
 */
#include "pages/vhf_pictures/Form150.h"

using namespace rf::pictures;

const PictureSpec &Form150::data()
{
    static const PictureSpec spec = [] {
        PictureSpec s{"1.2.1  VHF 145 MHz 3X5/8 κατακορυφη κερδους 8.3dbd", 760, 684, FileMenu::Plain, true};
    s.pictures = {{"Image1", 30, 20, 700, 640, "Form150_Image1.svg"}};
    // The red border, a little outside the picture.
    s.lines = {{26, 16, 734, 16, 0x0000FF, 2}, {734, 16, 734, 664, 0x0000FF, 2},
               {734, 664, 26, 664, 0x0000FF, 2}, {26, 664, 26, 16, 0x0000FF, 2}};
        return s;
    }();
    return spec;
}

RF_REGISTER_PAGE(Form150);
