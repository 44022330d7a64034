/*
 * Holds the spec of a picture page. It is built once, on the first call of data, and then returned
 * by reference; it gives the title, a 1000 by 616 window and five SVG pictures in a row.
 */
#include "pages/vhf_pictures/Form7.h"

using namespace rf::pictures;

const PictureSpec &Form7::data()
{
    static const PictureSpec spec = [] {
        PictureSpec s{"1.2.40   Κεραία  VHF και  UHF με κυπελλο λ/4", 1000, 616, FileMenu::Plain, false};
    s.pictures = {{"Image1", 8, 8, 250, 600, "Form7_Image1.svg"},
                  {"Image2", 266, 8, 150, 600, "Form7_Image2.svg"},
                  {"Image3", 424, 8, 250, 600, "Form7_Image3.svg"},
                  {"Image4", 682, 8, 150, 600, "Form7_Image4.svg"},
                  {"Image5", 840, 8, 152, 600, "Form7_Image5.svg"}};
        return s;
    }();
    return spec;
}

RF_REGISTER_PAGE(Form7);
