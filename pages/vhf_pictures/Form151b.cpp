/*
 * Builds the page spec once with the same drawing area as Form151, 660 by 628 at 16, 16, and a
 * single button to the shared construction page Form152.
 */
#include "pages/vhf_pictures/Form151b.h"

using namespace rf::pictures;

const PictureSpec &Form151b::data()
{
    static const PictureSpec spec = [] {
        PictureSpec s{"1.2.6.b  Κατακορυφη κεραια λ/2 για τα VHF  με κερδος 0dbd + 2x 5/8 για τα UHF με κερδος  5 dbd", 900, 660, FileMenu::Plain, false};
    s.pictures = {{"Image1", 16, 16, 660, 628, "Form151b_Image1.svg"}};
    s.buttons = {{"Command1", 696, 250, 190, 44, "Κατασκευαστικες λεπτομερειες", "Form152"}};
        return s;
    }();
    return spec;
}

RF_REGISTER_PAGE(Form151b);
