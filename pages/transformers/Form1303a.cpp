#include "pages/transformers/Form1303a.h"

using namespace rf::pictures;

// The values are the standard EI and UI lamination sizes with the usual
// 50 Hz ratings; they live only in the picture.
const PictureSpec &Form1303a::data()
{
    static const PictureSpec spec = [] {
        PictureSpec s{"Πινακας Π5.ΧIΙ:    Μεγιστη επιτρεπομενη ισχυς και διαστασεις ελασματων τυπου EI και UI",
                      1000, 662, FileMenu::PrintOnly, false};
        s.pictures = {{"Image1", 20, 16, 960, 630, "Form1303a_Image1.svg"}};
        return s;
    }();
    return spec;
}

RF_REGISTER_PAGE(Form1303a);
