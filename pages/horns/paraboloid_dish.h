#pragma once
// The dish step of the paraboloid-feed pages (the pyramidal `Form213c`, the
// conical `Form213d`): a paraboloid of diameter D completed from its depth
// (`DBF_D`) or from its F/D (`DF_DB`), the focal distance, and the −10 dB
// illumination angle `phi10`(F/D) written into both angle boxes. Each page
// passes its own boxes. A message ends the dish step only; the page's
// computation goes on with the angles the boxes already hold.

namespace rf {
class CommandButton;
class Form;
class Frame;
class Label;
class OptionButton;
class TextBox;
} // namespace rf

namespace paraboloid_dish {

struct DishBoxes {
    rf::TextBox *diameter;   // D (cm)
    rf::TextBox *depth;      // depth (cm)
    rf::TextBox *fOverD;     // F/D
    rf::Label *focus;        // F
    rf::TextBox *phiH, *phiE;
};

// D and depth given: F/D ("####0.000") and F ("####0.00 cm") are written
// before the 0.2 ≤ F/D ≤ 1.2 check, the angles after it.
void DBF_D(const DishBoxes &boxes);
// D and F/D given: the F/D check first, then depth ("####0.00"), F, angles.
void DF_DB(const DishBoxes &boxes);

// The dish mode: the computed box read-only on yellow, the other editable
// on the window colour.
void showDishMode(const DishBoxes &boxes, bool depthGiven);

// The controls' names of a page's dish frame: the D, depth and F/D boxes,
// the F label, and the captions of the four rows (numbered on from
// `firstCaption`).
struct DishNames {
    const char *diameter, *depth, *fOverD, *focus;
    int firstCaption;
};

struct DishFrame {
    DishBoxes boxes;
    rf::OptionButton *byDepth, *byFOverD;   // Option1, Option2
};

// Fills a page's dish frame: the picture on the left, the rows D, depth,
// F/D and F, and the two mode options, each of which shows its mode and
// presses `compute`. The angle boxes are the page's own; the dish step fills
// them, so they are locked and yellow.
DishFrame buildDishFrame(rf::Form &form, rf::Frame *in, const DishNames &names, rf::TextBox *phiH,
                         rf::TextBox *phiE, rf::CommandButton *compute);

// The dish step of the selected mode.
void runDishStep(const DishFrame &dish);
// Empties what the dish step wrote: F and both angle boxes.
void clearDish(const DishFrame &dish);

// The dish in profile in a frame of the page, opening to the left, with D,
// the depth B and F marked (lines from Line40, labels Label30 … Label32).
void drawDish(rf::Form &form, rf::Frame *in);

} // namespace paraboloid_dish
