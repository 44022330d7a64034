#pragma once
// 1.2.20  Three simple verticals for one frequency, each drawn beside its
// results: a λ/4 ground plane over four sloping radials, a λ/2 radiator over
// a shorted λ/4 stub with the cable tapped onto the stub, and a collinear of
// λ/2 sections joined by folded λ/4 stubs. The λ/2 designs are scaled from
// an 8 mm reference conductor to the user's diameter. The two balun labels
// on the cables hand the frequency to the current-balun page Form6005.

#include "app/page.h"

namespace rf {
class LineDrawing;
}

class Form150a final : public rf::UiPage<Form150a> {
public:
    Form150a() : UiPage(QStringLiteral("Form150a")) {}

    struct Ui {
        rf::Frame *Frame1, *Frame2, *Frame3;
        rf::TextBox *Text1, *Text2, *Text3;
        rf::CommandButton *Command1, *Command2;
        rf::Label *Label6, *Label14, *Label18;   // the three titles
        // λ/4 ground plane: mast height, radial length, notes.
        rf::Frame *Frame5, *Frame4;
        rf::Label *Label2, *Label3;
        rf::Label *Label19, *Label13, *Label4, *Label11;
        // λ/2 over the stub: total, stub, spacing, tap; notes.
        rf::Label *Label1, *Label5, *Label15, *Label8;
        rf::Label *Label7, *Label9, *Label12;
        // The collinear.
        rf::Frame *Frame6, *Frame7, *Frame8;
        rf::Label *Label10, *Label16, *Label17;
        rf::Shape *Shape1, *Shape2, *Shape3, *Shape4, *Shape5;
    };

private:
    void build(rf::Form &form) override;
    void Form_Load() override;
    void Command1_Click();
    void Command2_Click();
    void Label11_Click();
    void drawGroundPlane(rf::LineDrawing &d);
    void drawStubFed(rf::LineDrawing &d);
    void drawCollinear(rf::LineDrawing &d);

    friend UiPage;   // ui() reaches ui_
    Ui ui_{};
    // Kept while the program runs, also while the page is closed; the balun
    // labels hand on f as the last run read it, refused or not.
    double f = 0, d2 = 0, d4 = 0;
    double W = 0, M = 0;   // design wavelengths, cm
};
