#include "pages/transformers/Form1301.h"

using namespace rf::pictures;

// Left, a frame with the mains filter at the input of a power supply: the
// X capacitor across the line and the two Y capacitors in series whose
// junction goes to earth. Right, the transformer types with the core
// cross-section A marked, the A the designer asks for.
const PictureSpec &Form1301::data()
{
    static const PictureSpec spec = [] {
        PictureSpec s{"13.1b Τυποι μετασχηματιστων ισχυος", 1000, 680, FileMenu::Plain, false};
        s.frames = {{"Frame1", 12, 16, 380, 400, "Αντιαρεφικη προστασια τροφοδοτικων"}};
        // The three capacitors are one symbol; the picture is drawn upright
        // with its leads at x 15, top 0 and bottom 36.
        s.pictures = {{"Image1", 408, 16, 580, 650, "Form1301_Image1.svg"},
                      {"Image2", 105, 190, 30, 36, "Form1301_Capacitor.svg", "Frame1"},
                      {"Image3", 235, 130, 30, 36, "Form1301_Capacitor.svg", "Frame1"},
                      {"Image4", 235, 274, 30, 36, "Form1301_Capacitor.svg", "Frame1"}};
        s.lines = {
            // The two conductors.
            {74, 100, 310, 100, 0, 2, 1, "Frame1"},
            {66, 340, 318, 340, 0, 2, 1, "Frame1"},
            // The X capacitor's branch.
            {120, 100, 120, 190, 0, 2, 1, "Frame1"},
            {120, 226, 120, 340, 0, 2, 1, "Frame1"},
            // The Y capacitors in series, their junction to earth.
            {250, 100, 250, 130, 0, 2, 1, "Frame1"},
            {250, 166, 250, 274, 0, 2, 1, "Frame1"},
            {250, 310, 250, 340, 0, 2, 1, "Frame1"},
            {250, 220, 320, 220, 0, 2, 1, "Frame1"},
            {320, 220, 320, 250, 0, 2, 1, "Frame1"},
            {304, 250, 336, 250, 0, 2, 1, "Frame1"},
            {309, 257, 331, 257, 0, 2, 1, "Frame1"},
            {315, 264, 325, 264, 0, 2, 1, "Frame1"},
            // The marks on the picture: two leaders from the label to the
            // cross-sections of the shell-type and core-type legs.
            {652, 398, 591, 348, 0x0000C0, 2, 1, nullptr, true},
            {758, 398, 783, 348, 0x0000C0, 2, 1, nullptr, true},
        };
        // The leaders' ends, on blank parts of the picture beside the sections.
        s.shapes = {{"Shape1", 587, 344, 9, 9, 3, 0x0000C0}, {"Shape2", 779, 344, 9, 9, 3, 0x0000C0}};
        s.labels = {
            {"Label1", 14, 92, 56, 18, "~230V", "Frame1"},
            {"Label2", 316, 92, 56, 18, "~230V", "Frame1"},
            {"Label3", 58, 334, 12, 18, "o", "Frame1"},
            {"Label4", 319, 334, 12, 18, "o", "Frame1"},
            {"Label5", 30, 200, 76, 18, "10nF /450V", "Frame1"},
            {"Label6", 156, 139, 80, 18, "470pF/450V", "Frame1"},
            {"Label7", 156, 283, 80, 18, "470pF/450V", "Frame1"},
            {"Label8", 296, 270, 60, 18, "Γειωση", "Frame1"},
            {"Label9", 618, 398, 180, 18, "Διατομη πυρηνα =A(cm^2)", nullptr, 0x0000C0, true},
        };
        return s;
    }();
    return spec;
}

RF_REGISTER_PAGE(Form1301);
