/*
 * Builds the page spec once: a tall drawing on the left with a column of labels beside it, and a
 * second picture with its notes on the right. It also adds a menu link to Form7. Dotted lines join
 * each label to its part.
 */
#include "pages/vhf_pictures/Form159vum.h"

using namespace rf::pictures;

const PictureSpec &Form159vum::data()
{
    static const PictureSpec spec = [] {
        PictureSpec s{"1.2.40   Κεραία  VHF και  UHF μαστίγιο", 1000, 660, FileMenu::Plain, false};
    s.menuLinks = {{"mnuAllesItem", "Αλλες Ιδέες", "Form7"}};
    s.pictures = {{"Image1", 16, 16, 300, 628, "Form159vum_Image1.svg"},
                  {"Image2", 640, 16, 344, 360, "Form159vum_Image2.svg"}};
    // Dotted leaders from the labels to the parts they name.
    s.lines = {{330, 46, 316, 46, 0, 1, 3},   {330, 150, 316, 150, 0, 1, 3}, {330, 330, 316, 330, 0, 1, 3},
               {330, 392, 316, 392, 0, 1, 3}, {330, 470, 316, 470, 0, 1, 3}, {330, 540, 316, 540, 0, 1, 3},
               {330, 600, 316, 600, 0, 1, 3},
               // the bracket before the three tuning lines
               {652, 470, 646, 470, 0, 1, 3}, {646, 470, 646, 540, 0, 1, 3}, {646, 540, 652, 540, 0, 1, 3}};
    // Each leader runs from x 330, just left of the labels at 334, to 316, Image1's right edge, at
    // a y inside its label. Label1 spans y 24 to 72 and its leader sits at 46; Label3 spans 308 to
    // 330 and its leader runs along its bottom at 330. The bracket's upright at x 646 runs from
    // 470 to 540, beside Label9, Label10 and Label11, which start at x 656.
    s.labels = {{"Label1", 334, 24, 290, 48, "Σωλήνας 6mm,  παχους 1mm", nullptr, 0x800000, true, 10},
                {"Label2", 334, 128, 290, 48, "Ρυθμιση των VHF", nullptr, 0x800000, true, 10},
                {"Label3", 334, 308, 290, 22, "Ραβδος ορειχαλκου διαμετρου 4 mm", nullptr, 0x800000, true, 10},
                {"Label4", 334, 370, 290, 44, "Ταπα Teflon ή αλλου πλαστικου", nullptr, 0x800000, true, 10},
                {"Label5", 334, 440, 290, 60, "Χαλκοσωληνας ή ορειχαλκος dεξ=8mm, παχους =0,5mm", nullptr,
                 0x800000, true, 10},
                {"Label6", 334, 510, 290, 60,
                 "Ρυθμιση των UHF αλλαζοντας το σημειο βραχυκυκλωματος της ραβδου και του σωληνα", nullptr,
                 0x800000, true, 10},
                {"Label7", 334, 590, 290, 24, "Συνδετηρας PL259", nullptr, 0x800000, true, 10},
                {"Label8", 640, 384, 344, 70,
                 "Δοκιμαστε μια απλη κατασκευη με τρια συρματα σε μορφη τριενας ,στο σημειο Κ τα τρια συρματα "
                 "ειναι κολλημενα",
                 nullptr, 0x000080, true, 10},
                {"Label9", 656, 462, 330, 20, "Ρυθμίζουμε πρώτα τους 144 ΜΗΖ και μετά τα 430 ΜΗΖ", nullptr,
                 0x000000, false, 10},
                {"Label10", 656, 486, 330, 40, "Αν χρησιμοποιηθεί σε βάση τότε βάζουμε 4 radial λ/4 για τα VHF",
                 nullptr, 0x000000, false, 10},
                {"Label11", 656, 530, 330, 20, "και 4 radial λ/4 για τα UHF", nullptr, 0x000000, false, 10}};
        return s;
    }();
    return spec;
}

RF_REGISTER_PAGE(Form159vum);
