/*
 * Builds and computes the hooked-cross dipole page. build adds a Command3 toggle, three drawings
 * and Frame2 with a fourth drawing to the shared report column. Form_Load hides Frame2 before
 * loading the start frequency. Calculate scales every dimension from λ = 30000/f. frameHidden
 * mirrors Frame2's visibility, and Command3_Click flips both together, so the two must change only
 * as a pair.
 */
#include "pages/slot_arrays/Form215.h"

#include "platform/form.h"
#include "platform/numbers.h"

using rf::px;

void Form215::build(rf::Form &form)
{
    Ui &u = ui_;
    buildWindow(form, "1.6.22  Κεραία 4 διπόλων σε σχήμα αγκυλωτου σταυρού ,πανκατευθυντική οριζόντιας πόλωσης",
                "Αρχείο");
    buildReportColumn(form, u, 8, 8, 470, 150);
    u.Command2->Click = [&u] { u.Label1->setCaption(QString()); };
    u.Command3 = form.button(QStringLiteral("Command3"), px(8), px(346), px(470), px(30),
                             QStringLiteral("Μία άλλη κατασκευή"));
    // The toggle captures the page itself, which owns Frame2 and frameHidden.
    u.Command3->Click = [this] { Command3_Click(); };

    // The dimensioned cross, a built one and its feed.
    u.Image1 = form.image(QStringLiteral("Image1"), px(490), px(8), px(518), px(420), QStringLiteral("Form215_Image1.svg"));
    u.Image2 = form.image(QStringLiteral("Image2"), px(8), px(386), px(230), px(300), QStringLiteral("Form215_Image2.svg"));
    u.Image3 = form.image(QStringLiteral("Image3"), px(248), px(386), px(230), px(300), QStringLiteral("Form215_Image3.svg"));
    u.Frame2 = form.frame(QStringLiteral("Frame2"), px(490), px(436), px(518), px(250), QStringLiteral("Μια άλλη κατασκευή"));
    u.Frame2->setFontBold(true);
    // Image4's position is relative to Frame2, its parent, so it hides and shows together with the
    // frame.
    u.Image4 = form.image(QStringLiteral("Image4"), px(10), px(22), px(498), px(218), QStringLiteral("Form215_Image4.svg"),
                          u.Frame2);
}

void Form215::Form_Load()
{
    CenterForm();
    // Both the flag and the frame are set here. The first Command3 press therefore takes the
    // branch that shows the frame.
    frameHidden = 1;
    ui_.Frame2->setVisible(false);
    loadAtStartFrequency(ui_);
}

void Form215::Calculate()
{
    Ui &u = ui_;
    if (!readFrequency(u, f_))
        return;
    Lamda = 30000 / f_;
    // At 1296.2 MHz (λ ≈ 23.14 cm) this gives A ≈ 6.02 cm, B ≈ 5.79 cm, S ≈ 1.20 cm and d ≈ 3.47
    // mm.
    A = 0.26 * Lamda;
    B = 0.25 * Lamda;
    S = 0.052 * Lamda;
    d = 0.15 * Lamda;   // the centimetres of λ times 0.15, read as millimetres
    E = 1.5 * Lamda;
    // H stacks S on top of the minimum height E. At λ ≈ 23.14 cm, E ≈ 34.72 cm and H ≈ 35.92 cm.
    H = E + S;
    const QString cm = QStringLiteral("####0.## cm");
    writeReport(u, {QStringLiteral("   f = ") + rf::numText(f_) + QStringLiteral(" MHz."),
                    QStringLiteral("   λ = ") + rf::fmt(Lamda, cm),
                    QStringLiteral("   Μήκος κάθε μονοπόλου A  = ") + rf::fmt(A, cm),
                    QStringLiteral("   Μήκος γραμμής τροφοδοσίας λ/4  B = ") + rf::fmt(B, cm),
                    QStringLiteral("   Απόσταση αγωγών γραμμής μεταξύ αξόνων S = ") + rf::fmt(S, cm),
                    QStringLiteral("   Διάμετρος αγωγών κεραίας και γραμμής d = ") + rf::fmt(d, QStringLiteral("####0.## mm")),
                    QStringLiteral("   Ελάχιστο ύψος κεραίας απο το έδαφος E => ") + rf::fmt(E, cm),
                    QStringLiteral("   Ύψος Η = ") + rf::fmt(H, cm)});
}

void Form215::Command3_Click()
{
    // The branch taken follows frameHidden, not the frame's own visibility, so the flag must stay
    // in step with setVisible.
    if (frameHidden == 1) {
        frameHidden = 0;
        ui_.Frame2->setVisible(true);
    } else {
        frameHidden = 1;
        ui_.Frame2->setVisible(false);
    }
}

RF_REGISTER_PAGE(Form215);
