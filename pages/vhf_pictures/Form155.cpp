/*
 * Builds the page spec once in the Form151b layout: the drawing on the left and one button, at y
 * 250, to the shared construction page Form152.
 */
#include "pages/vhf_pictures/Form155.h"

using namespace rf::pictures;

const PictureSpec &Form155::data()
{
    static const PictureSpec spec = [] {
        PictureSpec s{"1.2.11  Συμφασικη στοιχειοκεραια  λ/4 + 1χ5/8 για τα UHF ,απολαβης 4dbd", 900, 660, FileMenu::Plain, false};
    s.pictures = {{"Image1", 16, 16, 660, 628, "Form155_Image1.svg"}};
    s.buttons = {{"Command1", 696, 250, 190, 44, "Κατασκευαστικες λεπτομερειες", "Form152"}};
        return s;
    }();
    return spec;
}

RF_REGISTER_PAGE(Form155);
