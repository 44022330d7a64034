/*
 * A table page of two pictures with a yellow button that opens Form801. tableSpec gives the
 * caption, the restored client size, the white background and the file menu.
 */
#include "pages/reference_tables/Form800.h"

#include "pages/reference_tables/reference_table.h"

using namespace rf::pictures;
using namespace reference_tables;

const PictureSpec &Form800::data()
{
    static const PictureSpec spec = [] {
        PictureSpec s = tableSpec("12.1   Επιτρεπομενες εντασεις σε εμαγιε συρματα κατασκευης πηνιων και μετασχηματιστων", 716, 572);
        // A negative top places a picture partly above the client area's top edge.
        s.pictures = {{"Image1", 56, -8, 428, 689, "Form800_Image1.svg"}, {"Image2", 536, -16, 428, 689, "Form800_Image2.svg"}};
        s.buttons = {companionButton(568, 648, 377, 25, "Αντιστοιχιες με AWG και  SWG", "Form801")};
        return s;
    }();
    return spec;
}

RF_REGISTER_PAGE(Form800);
