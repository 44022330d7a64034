/*
 * Builds the page spec once: the drawing on the left and two buttons stacked to its right. One
 * opens the construction details (Form152) with its own mouse-icon picture, and one opens the
 * second build (Form151b).
 */
#include "pages/vhf_pictures/Form151.h"

using namespace rf::pictures;

const PictureSpec &Form151::data()
{
    static const PictureSpec spec = [] {
        PictureSpec s{"1.2.8  Κατακορυφη κεραια λ/2 για τα VHF  με κερδος 0dbd + 2x 5/8 για τα UHF με κερδος  5 dbd", 900, 660, FileMenu::Plain, true};
    s.pictures = {{"Image1", 16, 16, 660, 628, "Form151_Image1.svg"}};
    s.buttons = {{"Command1", 696, 220, 190, 44, "ΛΕΠΤΟΜΕΡΕΙΕΣ ΚΑΤΑΣΚΕΥΗΣ", "Form152", "Form151_Command1_MouseIcon.svg"},
                 {"Command2", 696, 284, 190, 44, "Μια 2- η παρομοια κατασκευη", "Form151b"}};
        return s;
    }();
    return spec;
}

RF_REGISTER_PAGE(Form151);
