/*
 * Builds the page spec once: one frame filling the 760 by 620 page, from x 8 to 752, with a single
 * picture at 10, 22 inside it.
 */
#include "pages/vhf_pictures/Form2000.h"

using namespace rf::pictures;

const PictureSpec &Form2000::data()
{
    static const PictureSpec spec = [] {
        PictureSpec s{"1.2.36   Κεραία αυτοκινήτου για τους 1296 ΜΗΖ", 760, 620, FileMenu::Accented, false};
    s.frames = {{"Frame1", 8, 4, 744, 608, "Κεραία αυτοκινήτου για τους 1296 ΜΗΖ"}};
    s.pictures = {{"Image1", 10, 22, 724, 576, "Form2000_Image1.svg", "Frame1"}};
        return s;
    }();
    return spec;
}

RF_REGISTER_PAGE(Form2000);
