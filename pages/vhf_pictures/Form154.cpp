/*
 * Builds the page spec once in the same one-picture, 20-pixel-margin layout as Form153, but with
 * the LatinA file menu.
 */
#include "pages/vhf_pictures/Form154.h"

using namespace rf::pictures;

const PictureSpec &Form154::data()
{
    static const PictureSpec spec = [] {
        PictureSpec s{"1.2.10  Κατακορυφη κεραια 3 Χ 5/8 για τα UHF  (430 - 440 MHZ ) απολαβης 8.0 dbd", 760, 660, FileMenu::LatinA, false};
    s.pictures = {{"Image1", 20, 16, 720, 628, "Form154_Image1.svg"}};
        return s;
    }();
    return spec;
}

RF_REGISTER_PAGE(Form154);
