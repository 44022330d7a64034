/*
 * Builds the page spec once for the EI and UI lamination drawing. The button below the picture
 * names Form1303a, whose spec holds their table picture.
 */
#include "pages/transformers/Form1303.h"

using namespace rf::pictures;

const PictureSpec &Form1303::data()
{
    static const PictureSpec spec = [] {
        PictureSpec s{"Σχημα 9.28:   Τυποι ελασματων  ΕΙ και UI  ", 940, 636, FileMenu::PrintOnly, false};
        s.pictures = {{"Image1", 20, 16, 900, 540, "Form1303_Image1.svg"}};
        s.buttons = {{"Command1", 800, 572, 120, 40, "Εδω", "Form1303a"}};
        return s;
    }();
    return spec;
}

RF_REGISTER_PAGE(Form1303);
