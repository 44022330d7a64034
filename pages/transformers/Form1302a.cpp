#include "pages/transformers/Form1302a.h"

using namespace rf::pictures;

// The values are DIN 41302 M-core sizes with the usual 50 Hz ratings; they
// live only in the picture.
const PictureSpec &Form1302a::data()
{
    static const PictureSpec spec = [] {
        PictureSpec s{"Πινακας Π5.ΧΙ:    Μεγιστη επιτρεπομενη ισχυς και διαστασεις ελασματων τυπου Μ",
                      940, 452, FileMenu::PrintOnly, false};
        s.pictures = {{"Image1", 20, 16, 900, 420, "Form1302a_Image1.svg"}};
        return s;
    }();
    return spec;
}

RF_REGISTER_PAGE(Form1302a);
