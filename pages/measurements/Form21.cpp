/*
 * Computes a coil's inductance from the series capacitance of a Colpitts tank and the oscillation
 * frequency read on a meter. build lays out the description frame and the input frame and binds
 * the two buttons to Command1_Click and Command2_Click. Form_Load refills the four boxes with the
 * example values on every load but presses Command1 only on the first. Command1_Click reads and
 * checks the boxes into the member fields, then writes L to Label1. Command2_Click empties only
 * that result.
 */
#include "pages/measurements/Form21.h"

#include "app/input_check.h"
#include "pages/measurements/solve_for.h"
#include "platform/numbers.h"

#include <cmath>

void Form21::build(rf::Form &form)
{
    using rf::px;
    meter_pages::pageWindow(*this, form,
                            QStringLiteral("10.11    Μέτρηση της αυτεπαγωγής πηνίου L(μΗ) με την χρήση συχνομέτρου f(MHZ)"),
                            1000, 690, QStringLiteral("Αρχείο"));
    Ui &u = ui_;

    u.Frame1 = form.frame(QStringLiteral("Frame1"), px(8), px(6), px(984), px(400));
    u.Image1 = form.image(QStringLiteral("Image1"), px(10), px(14), px(470), px(376),
                          QStringLiteral("Form21_Image1.svg"), u.Frame1);
    u.Text5 = form.multiLineText(
        QStringLiteral("Text5"), px(490), px(24), px(484), px(366),
        QStringLiteral("Λειτουργία :\r\n"
                       "Το Τ1 είναι ένας ταλαντωτής Colpits όπου η συχνότητα συντονισμού \r\n"
                       "προκύπτει από τους τρεις εν σειρά πυκνωτές C1,C2,C και το πηνίο L.\r\n"
                       "Οι τιμές των πυκνωτών δεν είναι κρίσιμες και μπορούν να χρησιμοποιηθούν \r\n"
                       "τιμές από 100 pF έως 680pF.\r\n"
                       "To T2 είναι βαθμίδα  απομόνωσης.\r\n"
                       "Χρήση:\r\n"
                       "Κατασκευάζουμε ένα πηνίο L και το συνδέουμε στον ταλαντωτή και απλά \r\n"
                       "μετράμε την συχνότητα ταλάντωσης f με το συχνόμετρο αυτό είναι όλο, \r\n"
                       "την εύρεση της αυτεπαγωγής την κάνει το πρόγραμμα.\r\n"),
        u.Frame1);

    u.Frame2 = form.frame(QStringLiteral("Frame2"), px(8), px(414), px(984), px(268));
    QWidget *in = u.Frame2;
    // Labels run from 150 to 150 + 240 = 390, just left of the boxes at 400, and are
    // right-justified so that each '=' sits against its box.
    const double labelX = 150, boxX = 400;
    // Each caption is set 2 px below its box's top so that its text lines up with the text in the
    // box.
    auto row = [&](rf::Label *&label, const char *name, const char *caption, double y) {
        label = form.label(QString::fromUtf8(name), px(labelX), px(y + 2), px(240), px(19),
                           QString::fromUtf8(caption), in);
        label->setAlignment(rf::Label::RightJustify);
        label->setFontBold(true);
    };
    row(u.Label2, "Label2", "Χωρητκότητα C1(pF) =", 20);
    u.Text1 = form.textBox(QStringLiteral("Text1"), px(boxX), px(20), px(150), px(22), QString(), in);
    row(u.Label3, "Label3", "Χωρητκότητα C2(pF) =", 52);
    u.Text2 = form.textBox(QStringLiteral("Text2"), px(boxX), px(52), px(150), px(22), QString(), in);
    row(u.Label4, "Label4", "Χωρητκότητα C(pF) =", 84);
    u.Text3 = form.textBox(QStringLiteral("Text3"), px(boxX), px(84), px(150), px(22), QString(), in);
    row(u.Label5, "Label5", "Ένδειξη συχνομέτρου f(MHZ) =", 116);
    u.Text4 = form.textBox(QStringLiteral("Text4"), px(boxX), px(116), px(150), px(22), QString(), in);
    row(u.Label6, "Label6", "Αυτεπαγωγή πηνίου L(μΗ) =", 162);
    u.Label1 = meter_pages::resultLabel(form, QStringLiteral("Label1"), boxX, 160, 150, in);
    u.Command1 = form.button(QStringLiteral("Command1"), px(620), px(40), px(160), px(40),
                             QStringLiteral("Υπολογιαμός"), in);
    u.Command2 = form.button(QStringLiteral("Command2"), px(620), px(100), px(160), px(40),
                             QStringLiteral("Καθαρισμός"), in);
    u.Command1->Click = [this] { Command1_Click(); };
    u.Command2->Click = [this] { Command2_Click(); };
}

void Form21::Form_Load()
{
    // The example is C1 = C2 = 680 pF, C = 330 pF and f = 14.2 MHz, which gives L ≈ 0.750 μH.
    C1 = 680;
    C2 = 680;
    C = 330;
    f = 14.2;
    ui_.Text1->setText(rf::numText(C1));
    ui_.Text2->setText(rf::numText(C2));
    ui_.Text3->setText(rf::numText(C));
    ui_.Text4->setText(rf::numText(f));
    // The page object is created once in a run: only that first load shows
    // the example's result.
    if (!pressedAtFirstOpening_) {
        pressedAtFirstOpening_ = true;
        ui_.Command1->click();
    }
}

void Form21::Command1_Click()
{
    Ui &u = ui_;
    const double pi = 4 * std::atan(1.0);
    C1 = rf::val(u.Text1->text());
    // C2 is an int16_t, so its box is taken through rf::cint to a whole number, and it is checked
    // against 1 rather than 0.
    C2 = rf::cint(rf::val(u.Text2->text()));
    C = rf::val(u.Text3->text());
    f = rf::val(u.Text4->text());
    // The checks run in order, and the first that fails ends the click, so Label1 keeps whatever
    // it showed before.
    if (!rf::inputOk(C1 > 0, QStringLiteral(" Δωστε τιμή C1(pF) > 0 ")) ||
        !rf::inputOk(C2 >= 1, QStringLiteral(" Δωστε τιμή C2(pF) > 0 ")) ||
        !rf::inputOk(C > 0, QStringLiteral(" Δωστε τιμή C(pF) > 0 ")) ||
        !rf::inputOk(f > 0, QStringLiteral(" Δωστε συχνοτητα σε  ΜΗΖ f > 0 ")))
        return;
    // The three capacitors are in series. double(C2) stops 1/C2 from being an integer division,
    // which would give 0 for any C2 above 1. With the example, 1/680 + 1/680 + 1/330 ≈ 0.0059715,
    // so Cs ≈ 167.46 pF.
    Cs = 1 / (1 / double(C2) + 1 / C1 + 1 / C);
    omega = 2 * pi * f;
    // With f in MHz and Cs in pF, 1/((2πf)²·Cs) is already in henries, because the 10¹² of f²
    // cancels the 10⁻¹² of pF; the 1e6 turns it into μH. Example: ω ≈ 89.22, ω²·Cs ≈ 1 333 000, L
    // ≈ 0.750 μH.
    L = 1e6 / (omega * omega * Cs);
    u.Label1->setCaption(rf::fmt(L, QStringLiteral("####0.000 μΗ")));
}

void Form21::Command2_Click()
{
    // Only the result is cleared; the capacitor values stay, and focus goes to the frequency box,
    // ready for the next reading.
    ui_.Label1->setCaption(QString());
    ui_.Text4->setFocus(Qt::OtherFocusReason);
}

RF_REGISTER_PAGE(Form21);
