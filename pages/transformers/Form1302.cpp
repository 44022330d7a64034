/*
 * Builds the page spec once for the M-type lamination drawing: one picture fills the page, and the
 * button below it names Form1302a, the page with their table.
 */
#include "pages/transformers/Form1302.h"

using namespace rf::pictures;

const PictureSpec &Form1302::data()
{
    static const PictureSpec spec = [] {
        PictureSpec s{"Σχημα 9.27:  Ελασματα  μετασχηματιστων τυπου Μ",
                      940, 520, FileMenu::PrintOnly, false};
        s.pictures = {{"Image1", 20, 16, 900, 420, "Form1302_Image1.svg"}};
        s.buttons = {{"Command1", 720, 456, 200, 40, "Εδω ΔΙΑΣΤΑΣΕΙΣ", "Form1302a"}};
        return s;
    }();
    return spec;
}

RF_REGISTER_PAGE(Form1302);
