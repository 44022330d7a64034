/*
 * Runs the page that turns a return loss into a VSWR, or a VSWR into a return loss. build lays out
 * a reflectometer frame between a transceiver picture and a load frame, plus two solve-for options
 * and two arrows that show which way the calculation runs. A click on an option shows one arrow
 * and passes the two input/result pairs to solveFor with the index of the sought quantity.
 * Command1 then reads both boxes, checks them, and writes the sought value and the reflection
 * coefficient ρ into the result labels. RL, VSWR and rho stay in members between presses.
 */
#include "pages/measurements/Form704.h"

#include "app/input_check.h"
#include "app/line_drawing.h"
#include "platform/numbers.h"

#include <cmath>

void Form704::build(rf::Form &form)
{
    using rf::px;
    using meter_pages::captionFrame;
    using meter_pages::resultLabel;
    meter_pages::pageWindow(*this, form,
                            QStringLiteral("10.9  Ευρεση των στασιμων VSWR, οταν γνωριζουμε τις απωλειες "
                                           "αποπροσαρμογης RL(db)  (Return Loss σε db) και αντιστροφα"),
                            1000, 690);
    Ui &u = ui_;
    const QColor black = rf::bgr(0x000000), blue = rf::bgr(0xFF0000);

    u.Image1 = form.image(QStringLiteral("Image1"), px(16), px(120), px(150), px(90),
                          QStringLiteral("Transceiver.svg"));
    u.Label4 = form.label(QStringLiteral("Label4"), px(200), px(172), px(50), px(19), QStringLiteral("Ροδ"));
    u.Label5 = form.label(QStringLiteral("Label5"), px(200), px(122), px(50), px(19), QStringLiteral("Ραν"));
    for (rf::Label *l : {u.Label4, u.Label5}) {
        l->setFontBold(true);
        l->setTransparent(true);
    }
    u.Label5->setForeColor(rf::bgr(0x0000FF));

    u.Frame1 = captionFrame(form, QStringLiteral("Frame1"), 300, 10, 420, 360,
                            QStringLiteral("Στασιμομετρο ή ανακλασομετρο"));
    // fx, fw and boxW keep the three value frames in one column inside Frame1, and every box and
    // result label sits at the same offset (90, 22) within its own frame.
    const double fx = 20, fw = 380, boxW = 200;
    u.Frame2 = captionFrame(form, QStringLiteral("Frame2"), fx, 24, fw, 56,
                            QStringLiteral("Απωλειες αποπροσαρμογης Return Loss RL(db) ="), u.Frame1);
    u.Text1 = form.textBox(QStringLiteral("Text1"), px(90), px(22), px(boxW), px(22), QString(), u.Frame2);
    // The box and its result label take the same rectangle in Frame2.
    u.Label1 = resultLabel(form, QStringLiteral("Label1"), 90, 22, boxW, u.Frame2);

    // The two arrows between RL and VSWR, one shown at a time.
    u.Frame7 = form.frame(QStringLiteral("Frame7"), px(170), px(84), px(40), px(64), QString(), u.Frame1);
    // Frame8 lies almost exactly over Frame7, so the two arrows share one place and Option_Click
    // keeps only one of them visible.
    u.Frame8 = form.frame(QStringLiteral("Frame8"), px(172), px(84), px(40), px(64), QString(), u.Frame1);
    for (rf::Frame *fr : {u.Frame7, u.Frame8})
        fr->setBorderless(true);
    {
        // The down arrow has its shaft from y 6 to 58 and its barbs rising from the tip at y 58 to
        // y 44; the up arrow uses the same shaft with its tip at y 6.
        rf::LineDrawing down(form, 1, u.Frame7);
        down(px(20), px(6), px(20), px(58), blue, 3);
        down(px(20), px(58), px(10), px(44), blue, 3);
        down(px(20), px(58), px(30), px(44), blue, 3);
        rf::LineDrawing up(form, 4, u.Frame8);
        up(px(20), px(6), px(20), px(58), blue, 3);
        up(px(20), px(6), px(10), px(20), blue, 3);
        up(px(20), px(6), px(30), px(20), blue, 3);
    }

    u.Frame3 = captionFrame(form, QStringLiteral("Frame3"), fx, 152, fw, 56, QStringLiteral("Στασιμα VSWR ="),
                            u.Frame1);
    u.Text2 = form.textBox(QStringLiteral("Text2"), px(90), px(22), px(boxW), px(22), QString(), u.Frame3);
    u.Label2 = resultLabel(form, QStringLiteral("Label2"), 90, 22, boxW, u.Frame3);
    u.Frame4 = captionFrame(form, QStringLiteral("Frame4"), fx, 270, fw, 56,
                            QStringLiteral("Συντελεστης ανακλασης ρ = (Ραν/Ροδ)^1/2"), u.Frame1);
    u.Label3 = resultLabel(form, QStringLiteral("Label3"), 90, 22, boxW, u.Frame4);
    {
        // The two rules at y 236 and 244 set the ρ frame (Frame4, at y 270) apart from the RL and
        // VSWR frames above.
        rf::LineDrawing rule(form, 7, u.Frame1);
        rule(px(20), px(236), px(400), px(236), black, 1);
        rule(px(20), px(244), px(400), px(244), black, 1);
    }

    u.Frame5 = captionFrame(form, QStringLiteral("Frame5"), 790, 130, 190, 70,
                            QStringLiteral("Φιλτρο - Γραμμη μεταφορας -Κεραια"));

    // choices gives back the options frame, its two option buttons in the order of the captions,
    // and the results and clear buttons; the first caption, which seeks VSWR, becomes Option1.
    const Choices pick = choices(form, QStringLiteral("Frame6"), 300, 420, 420,
                              {QStringLiteral("Αγνωστα : VSWR   @  Γνωστα : RL(db)"),
                               QStringLiteral("Αγνωστα : RL(db)  @  Γνωστα : VSWR")},
                              580);
    u.Frame6 = pick.frame;
    u.Option1 = pick.options[0];
    u.Option2 = pick.options[1];
    u.Command1 = pick.results;
    u.Command2 = pick.clear;
    u.Command1->Click = [this] { Command1_Click(); };
    u.Command2->Click = [this] { Command2_Click(); };
    // Option1 seeks VSWR, which is index 1 of the pairs solveFor receives (Text2/Label2); Option2
    // seeks RL, index 0 (Text1/Label1).
    u.Option1->Click = [this] { Option_Click(1); };
    u.Option2->Click = [this] { Option_Click(0); };

    // The line from the transceiver through the meter to the load, the
    // forward arrowhead, the reflected arrow and the line to the buttons.
    rf::LineDrawing d(form, 9);
    d(px(166), px(165), px(300), px(165), black, 2);
    d.arrowHead(px(260), px(165), px(200), px(165), black, 2);
    d.arrow(px(270), px(148), px(190), px(148), rf::bgr(0x0000FF), 2);
    d(px(720), px(165), px(790), px(165), black, 2);
    // The vertical lines run from the bottom of the meter frame (y 370) toward the options frame
    // at y 420, and on down to y 580, the last value passed to choices.
    d(px(510), px(370), px(510), px(436), black, 1);
    d(px(510), px(520), px(510), px(580), black, 1);
}

void Form704::Form_Load()
{
    // With these defaults and Option1, a press gives ρ = 10^(−40/20) = 0.01 and VSWR = 1.01/0.99 ≈
    // 1.020.
    RL = -40;
    VSWR = 2;
    ui_.Text1->setText(rf::numText(RL));
    ui_.Text2->setText(rf::numText(VSWR));
    ui_.Option1->setValue(true);
}

std::vector<rf::TextBox *> Form704::inputBoxes()
{
    return {ui_.Text1, ui_.Text2};
}

void Form704::Option_Click(size_t sought)
{
    // The arrow points from the given quantity to the one sought.
    ui_.Frame7->setVisibleFlag(sought == 1);
    ui_.Frame8->setVisibleFlag(sought == 0);
    // The pairs are indexed 0 for RL and 1 for VSWR, the same numbering the option handlers pass
    // as sought.
    solveFor({{ui_.Text1, ui_.Label1}, {ui_.Text2, ui_.Label2}}, sought);
}

void Form704::Command1_Click()
{
    Ui &u = ui_;
    RL = rf::val(u.Text1->text());
    VSWR = rf::val(u.Text2->text());
    // Both boxes are checked whichever option is set. Because of ||, a failing RL check skips the
    // VSWR check. When inputOk returns false, the press ends before any label changes.
    if (!rf::inputOk(RL < 0, QStringLiteral(" Δωστε Τις απωλειες αποπροσαρμογης Return Loss σε db < 0 ,δηλαδη με "
                                            "αρνητικο προσημο")) ||
        !rf::inputOk(VSWR >= 1, QStringLiteral(" Δωστε Τα στασιμα SWR >=1 ")))
        return;
    if (u.Option1->value()) {
        // ρ = 10^(RL/20). For example, RL −20 dB gives ρ 0.1 and VSWR 1.1/0.9 ≈ 1.222. RL < 0
        // keeps ρ below 1, so the denominator stays positive.
        rho = std::pow(10.0, RL / 20);
        VSWR = (rho + 1) / (1 - rho);
        u.Label2->setCaption(rf::fmt(VSWR, QStringLiteral("#####0.000 /1")));
    } else if (u.Option2->value()) {
        // VSWR ≥ 1 gives 0 ≤ ρ < 1. For example, VSWR 2 gives ρ 1/3 and RL = 20·log10(1/3) ≈
        // −9.542 dB.
        rho = (VSWR - 1) / (VSWR + 1);
        // VSWR exactly 1 gives ρ 0, whose logarithm is −∞, so the label shows text instead of a
        // number.
        if (rho == 0) {
            u.Label1->setCaption(QStringLiteral("- απειρα db"));
        } else {
            // The ratio of natural logarithms is log10(ρ).
            RL = 20 * std::log(rho) / std::log(10.0);
            u.Label1->setCaption(rf::fmt(RL, QStringLiteral("#####0.000 db")));
        }
    }
    // ρ comes from whichever branch ran on this press.
    u.Label3->setCaption(rf::fmt(rho, QStringLiteral("#####0.000")));
}

void Form704::Command2_Click()
{
    // Only the three result labels are blanked; the input boxes and the RL, VSWR and rho members
    // keep their values.
    for (rf::Label *l : {ui_.Label1, ui_.Label2, ui_.Label3})
        l->setCaption(QString());
}

RF_REGISTER_PAGE(Form704);
