/*
 * Builds the page spec once: two frames side by side, Frame1 from x 8 to 688 and Frame2 from 696
 * to 992. A note label at y 576 spans the full width below both.
 */
#include "pages/vhf_pictures/Form159VUJ.h"

using namespace rf::pictures;

const PictureSpec &Form159VUJ::data()
{
    static const PictureSpec spec = [] {
        PictureSpec s{"1.2.38   Διπλή κεραία J 144/430ΜΗΖ", 1000, 650, FileMenu::Accented, false};
    s.frames = {{"Frame1", 8, 4, 680, 564, "1)"}, {"Frame2", 696, 4, 296, 564, "2)"}};
    s.pictures = {{"Image1", 10, 22, 660, 532, "Form159VUJ_Image1.svg", "Frame1"},
                  {"Image2", 8, 120, 190, 436, "Form159VUJ_Image2.svg", "Frame2"}};
    // Inside Frame2, Label2 fills the space above Image2, from y 20 to 116, before the picture
    // starts at 120. Label3 sits to its right, starting at x 202, just past the picture's edge at
    // 198.
    s.labels = {{"Label2", 8, 20, 280, 96,
                 "Τα μαστίγια h1 και h3 είναι ενωμένα με την βάση στήριξης ,ενώ το οδηγό h2 είναι συνδεδεμένο "
                 "στο πιν του κονέκτορα N.",
                 "Frame2", 0x000080, true, 9},
                {"Label3", 202, 300, 90, 80, "Οι λοιπές διαστάσεις      σε cm", "Frame2", 0x000000, false, 9},
                {"Label1", 8, 576, 984, 64,
                 "ΣΗΜΕΙΩΣΗ: Για μικρομετρική ρύθμιση των στασίμων μπορείτε τα μαστίγια Α και h2 να τα κάνετε "
                 "ρυθμιζόμενα με προσθήκη ρυθμιζόμενου κοχλία ή τηλεσκοπικού άκρου.",
                 nullptr, 0x0000C0, true, 10}};
        return s;
    }();
    return spec;
}

RF_REGISTER_PAGE(Form159VUJ);
