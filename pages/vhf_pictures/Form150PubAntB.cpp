/*
 * Builds a page with two overlapping frames, a drawing frame and a larger photograph frame, and
 * uses a button to show or hide the photographs. buildOwn wires the button's Click to
 * Command1_Click. Form_Load hides Frame2 and sets photoToggle_ to 1, so the page opens on the
 * drawing. Each press then flips the flag and Frame2's visibility together.
 */
#include "pages/vhf_pictures/Form150PubAntB.h"

using namespace rf::pictures;

const PictureSpec &Form150PubAntB::data()
{
    static const PictureSpec spec = [] {
        PictureSpec s{"1.2.36    Κεραίες αναμεταδοτών (κεραία τύπου τρόμπας B)", 980, 664, FileMenu::Accented};
        // The photograph frame is built after the drawing frame and covers it.
        s.frames = {{"Frame1", 8, 4, 964, 652, " Κεραίες αναμεταδοτών (κεραία τύπου τρόμπας B)"},
                    {"Frame2", 4, 2, 972, 660, ""}};
        s.pictures = {{"Image1", 10, 22, 944, 570, "Form150PubAntB_Image1.svg", "Frame1"},
                      {"Image2", 10, 12, 210, 260, "Form150PubAntB_Image2.svg", "Frame2"},
                      {"Image3", 228, 12, 210, 260, "Form150PubAntB_Image3.svg", "Frame2"},
                      {"Image4", 446, 12, 210, 260, "Form150PubAntB_Image4.svg", "Frame2"},
                      {"Image5", 10, 280, 210, 260, "Form150PubAntB_Image5.svg", "Frame2"},
                      {"Image6", 228, 280, 210, 260, "Form150PubAntB_Image6.svg", "Frame2"},
                      {"Image7", 446, 280, 210, 260, "Form150PubAntB_Image7.svg", "Frame2"},
                      {"Image8", 672, 12, 290, 400, "Form150PubAntB_Image8.svg", "Frame2"}};
        s.labels = {{"Label1", 672, 420, 290, 170,
                     "ΣΧΟΛΙΟ:Η λειτουργία της κεραίας αυτής είναι ίδια με την κεραία J ,όπου εδώ η γραμμή "
                     "προσαρμογής λ/4 είναι ομοαξονική.\r\nΛόγω δε της στιβαρότατος της κατασκευής μπορεί να "
                     "χρησιμοποιηθεί σε δύσκολες καιρικές συνθήκες ,πάγου κλπ",
                     "Frame2", 0x000080, true, 10}};
        // No target page is given here; the press is handled by Command1_Click, which buildOwn
        // connects.
        s.buttons = {{"Command1", 740, 604, 226, 48, "Φωτογραφίες απο την κατασκευή"}};
        return s;
    }();
    return spec;
}

void Form150PubAntB::buildOwn(rf::Form &f)
{
    // The lambda captures this, so a press calls this page's own Command1_Click.
    f.find<rf::CommandButton>(QStringLiteral("Command1"))->Click = [this] { Command1_Click(); };
}

void Form150PubAntB::Form_Load()
{
    // Reset together with the hide below, so the flag matches Frame2 whenever the page loads.
    photoToggle_ = 1;
    ctl<rf::Frame>(QStringLiteral("Frame2"))->setVisible(false);
}

void Form150PubAntB::Command1_Click()
{
    rf::Frame *photos = ctl<rf::Frame>(QStringLiteral("Frame2"));
    // Only 1 shows the photographs; any other value hides them and sets the flag back to 1.
    if (photoToggle_ == 1) {
        photoToggle_ = 0;
        photos->setVisible(true);
    } else {
        photoToggle_ = 1;
        photos->setVisible(false);
    }
}

RF_REGISTER_PAGE(Form150PubAntB);
