/*
 * A table page of one picture with two red rules over it and a yellow button to its companion
 * table, Form802b.
 */
#include "pages/reference_tables/Form802.h"

#include "pages/reference_tables/reference_table.h"

using namespace rf::pictures;
using namespace reference_tables;

const PictureSpec &Form802::data()
{
    static const PictureSpec spec = [] {
        PictureSpec s = tableSpec("12.2a  Στοιχεια δακτυλιοειδων πυρηνων κοκκων σιδηρου", 714, 570);
        s.pictures = {{"Image1", 8, -48, 1024, 768, "Form802_Image1.svg"}};
        // The first rule runs from x 80 to 552 at y 24, and the second from x 80 to 424 at y 392.
        s.lines = {rule("Line1", 80, 552, 24), rule("Line2", 80, 424, 392)};
        s.buttons = {companionButton(792, 208, 153, 73, "ΔΙΑΣΤΑΣΕΙΣ", "Form802b")};
        return s;
    }();
    return spec;
}

RF_REGISTER_PAGE(Form802);
