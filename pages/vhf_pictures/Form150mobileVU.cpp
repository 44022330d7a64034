/*
 * Builds the page spec once: the drawing frame on the left, x 8 to 432, and two text labels on the
 * right from x 448. The measured SWR table is on top and the note on base use is below it.
 */
#include "pages/vhf_pictures/Form150mobileVU.h"

using namespace rf::pictures;

const PictureSpec &Form150mobileVU::data()
{
    static const PictureSpec spec = [] {
        PictureSpec s{"1.2.22    Κεραία αυτοκινήτου λ/4 στα VHF και 5/8λ στα UHF", 900, 620, FileMenu::Accented, false};
    s.frames = {{"Frame1", 8, 4, 424, 608, " Κεραία αυτοκινήτου  VHF και  UHF"}};
    s.pictures = {{"Image1", 10, 22, 404, 576, "Form150mobileVU_Image1.svg", "Frame1"}};
    // The table is plain text: rows are split by \r\n and columns are padded only with spaces, so
    // their alignment depends on the font. SWR is 1 from 144 to 146 MHz and at 435.4 MHz, and it
    // rises to 4 at 446 MHz. The last row's dashes mark that there is no UHF reading.
    s.labels = {{"Label2", 448, 16, 440, 400,
                 "Στάσιμα (SWR) μετρημένα με την κεραία σε μαγνητική βάση διαμέτρου 13 cm, "
                 "με μονωτικό λάστιχο κάτω από τη βάση.\r\n\r\n"
                 "VHF  f (MHz)     SWR          UHF  f (MHz)     SWR\r\n"
                 "143,725            1.2             428,4                1,7\r\n"
                 "144                  1                430,4                1,4\r\n"
                 "144,725            1                431,4                1,3\r\n"
                 "145                  1                435,4                1\r\n"
                 "146                  1                439,4                2,6\r\n"
                 "146,725            1,2             446                   4\r\n"
                 "147,725            1,5             -                      -",
                 nullptr, 0x000000, false, 10},
                {"Label1", 448, 440, 440, 80,
                 "Η κεραία αυτή μπορεί να χρησιμοποιηθεί και σαν κεραία βάσεως αρκεί να  τοποθετηθούν στην βάση : "
                 "3 αντίβαρα μήκους 52 cm",
                 nullptr, 0x800000, true, 10}};
        return s;
    }();
    return spec;
}

RF_REGISTER_PAGE(Form150mobileVU);
