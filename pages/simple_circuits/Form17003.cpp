/*
 * Shows a preamplifier circuit and, on demand, its response curves. The spec puts the circuit
 * picture on the page and a second picture inside Frame1, which spans nearly the whole page.
 * Form_Load hides the frame and zeroes curvesShown_, and the menu command added in buildOwn flips
 * both together.
 */
#include "pages/simple_circuits/Form17003.h"

using namespace rf::pictures;

const PictureSpec &Form17003::data()
{
    static const PictureSpec spec = [] {
        PictureSpec s{"17.3  Κατασκευή προενισχυτή μικροφώνου με ρύθμιση των χαμηλών και υψηλων ακουστικών "
                      "συχνοτήτων",
                      1012, 700};
        s.separator = "mnuTipotaItem";
        s.pictures = {{"Image1", 8, 8, 996, 684, "Form17003_Image1.svg"}};
        // A frame lies over the pictures of the page: shown, it covers the circuit.
        s.frames = {{"Frame1", 4, 2, 1004, 696, ""}};
        s.pictures.push_back({"Image2", 8, 12, 988, 676, "Form17003_Image2.svg", "Frame1"});
        return s;
    }();
    return spec;
}

void Form17003::buildOwn(rf::Form &f)
{
    f.menuCommand(QStringLiteral("mnuApokrisiItem"), QStringLiteral("Καμπύλες απόκρισης"))->Click = [this] {
        mnuApokrisiItem_Click();
    };
}

void Form17003::Form_Load()
{
    curvesShown_ = 0;
    ctl<rf::Frame>(QStringLiteral("Frame1"))->setVisible(false);
}

// Each click flips curvesShown_ between 0 and 1 and the frame's visibility with it, so the counter
// and what is shown stay in step from the load on.
void Form17003::mnuApokrisiItem_Click()
{
    rf::Frame *curves = ctl<rf::Frame>(QStringLiteral("Frame1"));
    if (curvesShown_ == 0) {
        curvesShown_ = 1;
        curves->setVisible(true);
    } else {
        curvesShown_ = 0;
        curves->setVisible(false);
    }
}

RF_REGISTER_PAGE(Form17003);
