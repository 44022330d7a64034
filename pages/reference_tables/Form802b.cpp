/*
 * A table page of one picture with two red rules over it and no companion button.
 */
#include "pages/reference_tables/Form802b.h"

#include "pages/reference_tables/reference_table.h"

using namespace rf::pictures;
using namespace reference_tables;

const PictureSpec &Form802b::data()
{
    static const PictureSpec spec = [] {
        PictureSpec s = tableSpec("12.2b   Διαστασεις  και Στοιχεια δακτυλιοειδων πυρηνων κοκκων σιδηρου", 718, 570);
        s.pictures = {{"Image1", 8, 16, 1024, 768, "Form802b_Image1.svg"}};
        // Both rules start at x 80 and end at 472 and 496, at heights 88 and 424.
        s.lines = {rule("Line1", 80, 472, 88), rule("Line2", 80, 496, 424)};
        return s;
    }();
    return spec;
}

RF_REGISTER_PAGE(Form802b);
