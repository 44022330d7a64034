/*
 * Turns one frequency into the build dimensions of the trumpet-type repeater antenna and shows
 * them in one multi-line label. build lays out the calculation frame, the drawing and a hidden
 * second drawing, and ties the frequency bar, the text box and Command1 to Calculate. Form_Load
 * sets 145 MHz in the bar and the box before Initialize and Calculate run, so the first view
 * already has results. Calculate reads Text1 again on each call and keeps f, λ and the lengths in
 * members. pictureFlag is shared with Command3, which shows or hides the second drawing.
 */
#include "pages/j_antennas/Form150PubAntA.h"

#include "app/frequency_bar.h"
#include "app/input_check.h"
#include "pages/j_antennas/j_antenna.h"
#include "pages/vhf_verticals/simple_vertical_page.h"
#include "platform/numbers.h"

#include <tuple>

void Form150PubAntA::build(rf::Form &form)
{
    using rf::px;
    Ui &u = ui_;
    simple_verticals::pageWindow(*this, form,
                                 QStringLiteral("1.2.34    Κεραίες αναμεταδοτών (κεραία τύπου τρόμπας)"), 1000, 600);

    u.Frame2 = form.frame(QStringLiteral("Frame2"), px(8), px(8), px(380), px(584), QStringLiteral("ΥΠΟΛΟΓΙΣΜΟΙ :"));
    static_cast<j_antennas::FrequencyRow &>(u) = j_antennas::frequencyRow(form, u.Frame2, "Label5", 10, 22, 360);
    std::tie(u.Command1, u.Command2) = j_antennas::buttons(form, u.Frame2, 10, 104, 174, 12);
    std::tie(u.Label3, u.Label1) = j_antennas::resultsLabel(form, u.Frame2, "Label3", "Label1", 10, 150, 360, 180);
    u.Command3 = form.button(QStringLiteral("Command3"), px(10), px(370), px(360), px(30),
                             QStringLiteral("Μία άλλη κατασκευή"), u.Frame2);

    u.Frame1 = form.frame(QStringLiteral("Frame1"), px(396), px(8), px(296), px(584),
                          QStringLiteral(" Κεραίες αναμεταδοτών (κεραία τύπου τρόμπας A)"));
    u.Image1 = form.image(QStringLiteral("Image1"), px(6), px(18), px(284), px(560),
                          QStringLiteral("Form150PubAntA_Image1.svg"), u.Frame1);
    u.Image1->setStretch(true);
    // Frame3 sits to the right of Frame1 within the 1000 px window and starts hidden, which
    // matches pictureFlag = 1.
    u.Frame3 = form.frame(QStringLiteral("Frame3"), px(700), px(8), px(292), px(584), QStringLiteral("Κεραία 2m"));
    u.Image2 = form.image(QStringLiteral("Image2"), px(6), px(18), px(280), px(560),
                          QStringLiteral("Form150PubAntA_Image2.svg"), u.Frame3);
    u.Image2->setStretch(true);
    u.Frame3->setVisible(false);

    rf::onFrequencyChange(u.hsbF, u.Text1, scrollF, [this] { Calculate(); });
    u.Command1->Click = [this] { Calculate(); };
    u.Command2->Click = [this] { Command2_Click(); };
    u.Command3->Click = [this] { Command3_Click(); };
}

void Form150PubAntA::Form_Load()
{
    f = 145;
    pictureFlag = 1;
    // The bar holds ten times the frequency: 1450 for 145 MHz.
    ui_.hsbF->setValue(1450);
    ui_.Text1->setText(rf::numText(f));
    // Initialize comes after setValue, so it reads the bar already set.
    Initialize();
    Calculate();
}

void Form150PubAntA::Initialize() { scrollF = rf::barFrequency(ui_.hsbF); }

void Form150PubAntA::Calculate()
{
    f = rf::val(ui_.Text1->text());
    // When f ≤ 0 the message shows and the label keeps its last results, while f already holds the
    // bad value.
    if (!rf::inputOk(f > 0, QStringLiteral(" Δωστε συχνοτητα f > 0 ")))
        return;
    // The lengths are in cm. At 145 MHz: λ = 206.9, A = 49.31, B = 98.62 (always 2A), C = 9.66 and
    // H = 147.93.
    lambda = 30000 / f;
    A = 7150 / f;
    B = 14300 / f;
    C = 1400 / f;
    H = A + B;
    // Texts, not numbers: a number mask leaves them as they are.
    d1 = QStringLiteral("32/30 mm");
    d2 = QStringLiteral("8/6 mm");
    using j_antennas::line;
    ui_.Label1->setCaption(j_antennas::joined({
        QStringLiteral("   f = ") + rf::numText(f) + QStringLiteral(" MHz."),
        line("   λ = ", lambda, "####0.## cm"),
        line("   Μήκος χαλκοσωλήνα  A  = ", A, "####0.## cm"),
        line("   Μήκος ακτινοβολητή Β = ", B, "####0.## cm"),
        line("   Υψος σημείου τροφοδοσίας C = ", C, "####0.## cm"),
        QStringLiteral("   Διάμετρος χαλκοσωλήνα d1 = ") + d1,
        QStringLiteral("   Διάμετρος ακτινοβολητή d2 = ") + d2,
        line("   Ολικό ύψος κεραίας Η = ", H, "####0.## cm"),
    }));
}

// Only the label is emptied; Text1 and the stored values stay.
void Form150PubAntA::Command2_Click() { ui_.Label1->setCaption(QString()); }

void Form150PubAntA::Command3_Click() { j_antennas::toggleFrame(pictureFlag, ui_.Frame3); }

RF_REGISTER_PAGE(Form150PubAntA);
