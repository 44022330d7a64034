/*
 * Builds the page spec once: one 868-wide picture at x 16, leaving 16 pixels on each side of the
 * 900-wide page.
 */
#include "pages/vhf_pictures/Form159x.h"

using namespace rf::pictures;

const PictureSpec &Form159x::data()
{
    static const PictureSpec spec = [] {
        PictureSpec s{"1.2.39 Κεραία  2x5/8 στα VHF και 4χ5/8 στα UHF(η κεραία Χ200)", 900, 660, FileMenu::Plain, false};
    s.pictures = {{"Image1", 16, 16, 868, 628, "Form159x_Image1.svg"}};
        return s;
    }();
    return spec;
}

RF_REGISTER_PAGE(Form159x);
