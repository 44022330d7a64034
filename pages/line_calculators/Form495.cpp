/*
 * Builds and runs a page of two independent structures. build lays out a left column (flat strip,
 * boxes w, h1, εr1) and a right column (wire over a plane, boxes h2, d2, εr2), each with its own
 * compute and clear button. Form_Load writes defaults into the boxes, and each activation presses
 * both compute buttons, so results always come from the box texts rather than from the fields. A
 * compute handler reads its three boxes into fields, stops at the first failed check, and
 * otherwise writes Zo to its own result label.
 */
#include "pages/line_calculators/Form495.h"

#include "app/input_check.h"
#include "pages/line_calculators/board_lines.h"
#include "pages/line_calculators/line_impedance.h"
#include "platform/numbers.h"

using namespace line_impedance;
using rf::px;

void Form495::build(rf::Form &f)
{
    f.setCaption(QStringLiteral("2.14   Κυματικη αντισταση Ζο  γραμμης, σε πλακετα διπλης οψεως"));
    f.setClientSize(px(860), px(560));
    addFileMenu(QStringLiteral("Αρχειο"), QStringLiteral("mnuFileItem"), QStringLiteral("mnuTipotaItem"));

    Ui &u = ui_;
    // The picture spans the client width less an 8 px margin on each side: 8 + 844 + 8 = 860.
    u.Image1 = f.image(QStringLiteral("Image1"), px(8), px(8), px(844), px(230), QStringLiteral("Form495_Image1.svg"));

    // ---- 1) flat strip (left) ------------------------------------------------------------
    heading(f, QStringLiteral("Label3"), QStringLiteral("1) Γραμμη επιπεδης ταινιας  σε πλακετα διπλης οψεως"),
            px(8), px(248), px(412));
    rowCaption(f, QStringLiteral("Label5"), QStringLiteral("w(mm)="), px(8), px(282), px(120));
    u.Text5 = f.textBox(QStringLiteral("Text5"), px(132), px(282), px(150), px(21));
    rowCaption(f, QStringLiteral("Label4"), QStringLiteral("h1(mm)="), px(8), px(312), px(120));
    u.Text4 = f.textBox(QStringLiteral("Text4"), px(132), px(312), px(150), px(21));
    u.Text6 = framedBox(f, QStringLiteral("Frame1"), QStringLiteral("εr1="), QStringLiteral("Text6"), px(8), px(344),
                        px(412));
    u.Label1 = framedResult(f, QStringLiteral("Frame2"), QStringLiteral("Ζο(Ω)="), QStringLiteral("Label1"), px(8),
                            px(398), px(412));
    u.Command1 = f.button(QStringLiteral("Command1"), px(8), px(456), px(200), px(32), QStringLiteral("ΥΠΟΛΟΓΙΣΜΟΣ"));
    u.Command2 = f.button(QStringLiteral("Command2"), px(220), px(456), px(200), px(32), QStringLiteral("ΚΑΘΑΡΙΣΜΟΣ"));

    // ---- 2) wire over a plane (right) ----------------------------------------------------
    heading(f, QStringLiteral("Label6"), QStringLiteral("2) Συρμα παραλληλο σε αγωγιμο επιπεδο "), px(440), px(248),
            px(412));
    // The right column starts at 440 and is 412 wide like the left, ending at 852, which leaves
    // the same 8 px margin to the 860 px width.
    u.Text1 = framedBox(f, QStringLiteral("Frame3"), QStringLiteral("Υψος h2(mm)="), QStringLiteral("Text1"), px(440),
                        px(274), px(412));
    u.Text2 = framedBox(f, QStringLiteral("Frame4"), QStringLiteral("Διαμετρος d2(mm)="), QStringLiteral("Text2"),
                        px(440), px(326), px(412));
    u.Text3 = framedBox(f, QStringLiteral("Frame5"), QStringLiteral("Διηλεκτρικη σταθερα εr2="),
                        QStringLiteral("Text3"), px(440), px(378), px(412));
    u.Label2 = framedResult(f, QStringLiteral("Frame6"), QStringLiteral("Zo(Ω)="), QStringLiteral("Label2"), px(440),
                            px(430), px(412));
    u.Command3 = f.button(QStringLiteral("Command3"), px(440), px(488), px(200), px(32), QStringLiteral("ΥΠΟΛΟΓΙΣΜΟΣ"));
    u.Command4 = f.button(QStringLiteral("Command4"), px(652), px(488), px(200), px(32), QStringLiteral("ΚΑΘΑΡΙΣΜΟΣ"));

    tabOrder({u.Text5, u.Text4, u.Text1, u.Text2, u.Text3, u.Text6, u.Command3, u.Command4, u.Command2, u.Command1,
              u.Text5});

    u.Command1->Click = [this] { Command1_Click(); };
    u.Command2->Click = [this] { Command2_Click(); };
    u.Command3->Click = [this] { Command3_Click(); };
    u.Command4->Click = [this] { Command4_Click(); };
}

// The defaults go through the boxes because both compute handlers read the box texts; the fields
// are overwritten on the next press.
void Form495::Form_Load()
{
    h2_ = 40;
    d2_ = 2;
    er2_ = 2.55;
    h1_ = 1.59;
    w_ = 2.8;
    er1_ = 4.8;
    Ui &u = ui_;
    u.Text1->setText(rf::numText(h2_));
    u.Text2->setText(rf::numText(d2_));
    u.Text3->setText(rf::numText(er2_));
    u.Text4->setText(rf::numText(h1_));
    u.Text5->setText(rf::numText(w_));
    u.Text6->setText(rf::numText(er1_));
}

// Every activation recomputes both structures from their boxes.
void Form495::Form_Activate()
{
    ui_.Command1->click();
    ui_.Command3->click();
    ui_.Text1->setFocus();
}

void Form495::Command1_Click()
{
    Ui &u = ui_;
    h1_ = rf::val(u.Text4->text());
    w_ = rf::val(u.Text5->text());
    er1_ = rf::val(u.Text6->text());
    // The || chain stops at the first false check, so only that check's text reaches inputOk, and
    // Label1 keeps whatever it showed before.
    if (!rf::inputOk(h1_ > 0, QStringLiteral(" Δωστε h1 ")) || !rf::inputOk(w_ > 0, QStringLiteral(" Δωστε w1 ")) ||
        !rf::inputOk(er1_ > 0, QStringLiteral(" Δωστε er1 ")))
        return;
    zo1_ = board_lines::stripOnBoard(w_, h1_, er1_);
    // The pattern keeps two decimals, so a result of 50.123 is shown as 50.12 Ω.
    u.Label1->setCaption(rf::fmt(zo1_, QStringLiteral("####0.00 Ω")));
}

// Only the result is blanked; the boxes and zo1_ keep their values, and the next activation
// recomputes Label1 from the boxes.
void Form495::Command2_Click() { ui_.Label1->setCaption(QString()); }

void Form495::Command3_Click()
{
    Ui &u = ui_;
    h2_ = rf::val(u.Text1->text());
    d2_ = rf::val(u.Text2->text());
    er2_ = rf::val(u.Text3->text());
    // The formula holds for a wire well above the plane.
    if (!rf::inputOk(h2_ > 0, QStringLiteral(" Δωστε h2 ")) || !rf::inputOk(d2_ > 0, QStringLiteral(" Δωστε d2 ")) ||
        !rf::inputOk(er2_ > 0, QStringLiteral(" Δωστε er2 ")) ||
        !rf::inputOk(5 * d2_ < h2_, QStringLiteral(" Δωστε h2>5*d2 ")))
        return;
    // With the defaults h2 40 and d2 2, the last check is 10 < 40, so the defaults pass and Zo2
    // appears on the first activation.
    zo2_ = board_lines::wireOverPlane(h2_, d2_, er2_);
    u.Label2->setCaption(rf::fmt(zo2_, QStringLiteral("####0.00 Ω")));
}

void Form495::Command4_Click() { ui_.Label2->setCaption(QString()); }

RF_REGISTER_PAGE(Form495);
