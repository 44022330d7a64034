/*
 * A table page of one picture with a single red rule over it, while tableSpec supplies the window
 * and the file menu.
 */
#include "pages/reference_tables/Form801.h"

#include "pages/reference_tables/reference_table.h"

using namespace rf::pictures;
using namespace reference_tables;

const PictureSpec &Form801::data()
{
    static const PictureSpec spec = [] {
        PictureSpec s = tableSpec("12.1 β  Αντιστοιχειες Αμερικανικων AWG  , Βρετανικων SWG , και Ευρωπαικων συρματων ", 717, 573);
        s.pictures = {{"Image1", 120, 40, 800, 600, "Form801_Image1.svg"}};
        // One rule under a heading, running from x 160 to 352 at y 96.
        s.lines = {rule("Line1", 160, 352, 96)};
        return s;
    }();
    return spec;
}

RF_REGISTER_PAGE(Form801);
