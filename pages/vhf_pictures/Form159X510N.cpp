/*
 * Builds the page spec once: the diagram on the left, with photographs and a section strip on the
 * right. Plain lines tie labels and parts together across the pictures.
 */
#include "pages/vhf_pictures/Form159X510N.h"

using namespace rf::pictures;

const PictureSpec &Form159X510N::data()
{
    static const PictureSpec spec = [] {
        PictureSpec s{"1.2.41   H Κεραία X510N      (3x5/8λ για τα  VHF με 8,3dbi)  και   (8x5/8λ για τα  UHF με 11,7dbi) ", 1000, 684, FileMenu::SeparatorFirst, false};
    s.pictures = {{"Image1", 8, 8, 300, 668, "Form159X510N_Image1.svg"},
                  {"Image2", 360, 8, 220, 200, "Form159X510N_Image2.svg"},
                  {"Image3", 600, 8, 200, 270, "Form159X510N_Image3.svg"},
                  {"Image4", 360, 408, 210, 200, "Form159X510N_Image4.svg"},
                  {"Image5", 580, 408, 200, 200, "Form159X510N_Image5.svg"},
                  {"Image6", 360, 292, 420, 80, "Form159X510N_Image6.svg"},
                  {"Image7", 790, 408, 200, 200, "Form159X510N_Image7.svg"}};
    // The foam-spacer lines run from Label2's bottom edge at y 398 down to 407, just above
    // Image5's top at 408. The matching-network leader leaves the diagram at x 276, climbs at x
    // 330 to y 400 and ends at x 360, Image4's left edge. The last two lines rise from Label4's
    // top at y 622 to y 608, the bottom of Image5 and Image7.
    s.lines = {// foam spacers of the section photograph
               {805, 398, 612, 407, 0x00FFFF, 2}, {830, 398, 702, 407, 0x00FFFF, 2},
               // from the matching network of the diagram to the photograph of the base
               {276, 458, 330, 458}, {330, 458, 330, 400}, {330, 400, 360, 400},
               // to the capacitors of the section and matching-network photographs
               {680, 622, 680, 608}, {890, 622, 890, 608}};
    s.labels = {{"Label1", 810, 120, 180, 24, "50 cm αντιβαρα", nullptr, 0x000080, true, 10},
                {"Label2", 800, 376, 190, 22, "αφρωδες πλαστικο", nullptr, 0x000080, true, 10},
                {"Label3", 340, 376, 240, 22, "Δικτυωμα προσαρμογής", nullptr, 0x000080, true, 10},
                {"Label4", 360, 622, 630, 48,
                 "Για να αντεχει η κεραια πανω απο 200W αντικαθιστουμε τους πυκνωτες με ομοαξονικο καλωδιο "
                 "αντιστοιχου χωρητικοτητας",
                 nullptr, 0x0000C0, true, 10}};
        return s;
    }();
    return spec;
}

RF_REGISTER_PAGE(Form159X510N);
