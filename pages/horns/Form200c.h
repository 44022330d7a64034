#pragma once
// 1.6.3b  The flat pattern of a conical horn: the annular sector of sheet
// metal that is cut out and rolled into the cone. No inputs: a conical-horn
// page hands in the cone through fill(), and every activation computes the
// inner and outer radius and the sector angle from the three stored values.

#include "app/page.h"

class Form200c final : public rf::UiPage<Form200c> {
public:
    Form200c() : UiPage(QStringLiteral("Form200c")) {}

    struct Ui {
        rf::Label *Label4, *Label6, *Label7;   // hidden: small diameter, large diameter, side length (mm)
        rf::Label *Label1, *Label2, *Label8;   // R1, R2, the sector angle
        rf::Label *Label3, *Label5;            // the note, the blank over the cut-out quarter
        rf::Image *Image1, *Image2;
    };

    // The callers' hand-off (the guide with a conical horn, the conical feed
    // horn, the conical feed for a paraboloid): writes the cone's small
    // diameter d1, large diameter d2 and side length L, all in mm and in
    // full precision, into the hidden labels (loading the page first if
    // needed), then shows the page, whose activation computes from them.
    void fill(double smallDiameter, double largeDiameter, double sideLength);

private:
    void build(rf::Form &form) override;
    void Form_Activate() override;

    friend UiPage;   // ui() reaches ui_
    Ui ui_{};
    double d1 = 0, d2 = 0, L = 0, R1 = 0, R2 = 0, angle = 0;   // mm, degrees
};
