/*
 * A table page of one picture with three red rules drawn in front of it and no companion button.
 */
#include "pages/reference_tables/Form803.h"

#include "pages/reference_tables/reference_table.h"

using namespace rf::pictures;
using namespace reference_tables;

const PictureSpec &Form803::data()
{
    static const PictureSpec spec = [] {
        PictureSpec s = tableSpec("12.3a  Στοιχεια δακτυλιοειδων πυρηνων Φεριττου", 715, 570);
        s.pictures = {{"Image1", 8, 32, 1024, 768, "Form803_Image1.svg"}};
        // All three rules start at x 80, and they are listed out of vertical order.
        s.lines = {rule("Line1", 80, 440, 488), rule("Line2", 80, 352, 248), rule("Line3", 80, 664, 104)};
        return s;
    }();
    return spec;
}

RF_REGISTER_PAGE(Form803);
