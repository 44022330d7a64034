/*
 * Builds the page spec once: two frames stacked vertically, Frame1 from y 4 to 266 and Frame2 from
 * 272 to 600, each with one picture. A note and a button to Form150V_U sit below them.
 */
#include "pages/vhf_pictures/Form150VVU.h"

using namespace rf::pictures;

const PictureSpec &Form150VVU::data()
{
    static const PictureSpec spec = [] {
        PictureSpec s{"1.2.3      α)  Κεραία 3x5/8 λ για τους 145MHZ ως και  β) Κεραία  2x5/8 λ για τους 145MHZ και 5Χ5/8λ για τους 435 ΜΗΖ", 980, 660, FileMenu::Accented, false};
    s.frames = {{"Frame1", 8, 4, 964, 262, "  α)  Κεραία 3x5/8 λ για τους 145MHZ, με 8,3dbi απολαβή"},
                {"Frame2", 8, 272, 964, 328,
                 " β) Κεραία  2x5/8 λ για τους 145MHZ και 5Χ5/8λ για τους 435 ΜΗΖ, με 6,5 και 9dbi απολαβή αντίστοιχα"}};
    // Each picture sits at 10, 22 in its frame and is 20 narrower and 30 shorter: 944 by 232
    // inside 964 by 262.
    s.pictures = {{"Image1", 10, 22, 944, 232, "Form150VVU_Image1.svg", "Frame1"},
                  {"Image2", 10, 22, 944, 298, "Form150VVU_Image2.svg", "Frame2"}};
    s.labels = {{"Label1", 16, 616, 600, 24, "Η κάθε κεραία μπορει να στερεωθεί μέσα σε πλαστική σωλήνα ", nullptr,
                 0x800000, true, 10}};
    s.buttons = {{"Command1", 760, 608, 210, 44, "Μια άλλη κατασκευή", "Form150V_U"}};
        return s;
    }();
    return spec;
}

RF_REGISTER_PAGE(Form150VVU);
