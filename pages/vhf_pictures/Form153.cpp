/*
 * Builds the page spec once: a single 720 by 628 picture, with a 20-pixel margin on each side of
 * the 760-wide page.
 */
#include "pages/vhf_pictures/Form153.h"

using namespace rf::pictures;

const PictureSpec &Form153::data()
{
    static const PictureSpec spec = [] {
        PictureSpec s{"1.2.9  Κατακορυφη κεραια 2χλ/2 για τα Vhf απολαβης 3dbd", 760, 660, FileMenu::Plain, true};
    s.pictures = {{"Image1", 20, 16, 720, 628, "Form153_Image1.svg"}};
        return s;
    }();
    return spec;
}

RF_REGISTER_PAGE(Form153);
