/*
 * Builds and runs the square-loop page, driven by four scroll bars. Every bar change, the
 * Calculate button, a range choice and Initialize all lead to ACalculate. ACalculate reads the
 * bars and scales the frequency bar by the divisor D_ that the range option sets. It then computes
 * inductance and capacitance and rewrites the four display boxes and the six-line summary.
 * Form_Load sets the picture state and runs Initialize; Reset turns the picture once and then
 * restores the design values.
 */
#include "pages/loops/Form1602b.h"

#include "lib/module1.h"
#include "pages/loops/simple_loop_page.h"
#include "platform/numbers.h"
#include "platform/picture_files.h"

#include <QStringList>

RF_REGISTER_PAGE(Form1602b);

using rf::px;

namespace form1602b {

// A scroll bar under its caption with its display box beside it.
rf::ScrollBar *barRow(rf::Form &f, const QString &captionName, const QString &caption, const QString &bar,
                      const QString &box, rf::TextBox *&display, double top, rf::Frame *in)
{
    // The caption sits on top, the 300 px bar 20 px below it and its locked display box to the
    // right, so a value changes only through its bar.
    f.label(captionName, px(10), px(top), px(440), px(17), caption, in);
    rf::ScrollBar *s = f.hScroll(bar, px(10), px(top + 20), px(300), px(18), in);
    display = f.textBox(box, px(320), px(top + 18), px(138), px(21), QString(), in);
    display->setLocked(true);
    display->setAlignment(2);
    return s;
}

// The small step is always 1; the value is set after the bounds.
void range(rf::ScrollBar *s, int min, int max, int large, int value)
{
    s->setMin(min);
    s->setMax(max);
    s->setSmallChange(1);
    s->setLargeChange(large);
    s->setValue(value);
}

// A value rounded as the mask "####0.##" rounds it.
double rounded(double v) { return rf::val(rf::fmt(v, QStringLiteral("####0.##"))); }

} // namespace form1602b

void Form1602b::build(rf::Form &f)
{
    using namespace form1602b;
    Ui &u = ui_;
    f.setCaption(QStringLiteral("1.7.4   Bροχοκεραια λήψεως χαμηλου θορυβου"));
    f.setClientSize(px(948), px(488));
    f.setBackColor(rf::bgr(0xFFFFFF));
    addFileMenu(QStringLiteral("Αρχείο"), QStringLiteral("mnuFileItem"), QStringLiteral("knuTipotaItem"));

    u.Frame1 = f.frame(QStringLiteral("Frame1"), px(8), px(6), px(470), px(176),
                       QStringLiteral("Επιλέξτε τις διαστάσεις της βροχοκεραίας :"));
    u.hsbA = barRow(f, QStringLiteral("Label1"), QStringLiteral("Μήκος κάθε πλευράς A(cm) ="), QStringLiteral("hsbA"),
                    QStringLiteral("txtA"), u.txtA, 20, u.Frame1);
    u.hsbB = barRow(f, QStringLiteral("Label2"), QStringLiteral("Πάχος τυλίγματος Β(cm) ="), QStringLiteral("hsbB"),
                    QStringLiteral("txtB"), u.txtB, 70, u.Frame1);
    u.hsbN = barRow(f, QStringLiteral("Label3"), QStringLiteral("Αριθμός σπειρών Ν ="), QStringLiteral("hsbN"),
                    QStringLiteral("txtN"), u.txtN, 120, u.Frame1);

    u.Frame2 = f.frame(QStringLiteral("Frame2"), px(8), px(190), px(470), px(112),
                       QStringLiteral("Επιλέξτε συχνότητα λειτουργίας   f (KHz) ="));
    f.label(QStringLiteral("Label4"), px(10), px(20), px(440), px(17), QStringLiteral("Επιλέξτε ζωνη  (KHz)"),
            u.Frame2);
    const char *ranges[3] = {"10 - 100", "100 - 1000", "1000 - 10000"};
    for (int i = 0; i < 3; ++i) {
        // All three buttons share the name Option1 and differ by index i, forming one indexed
        // group.
        u.Option1[i] = f.option(QStringLiteral("Option1"), px(10 + 150 * i), px(40), px(140), px(20),
                                QString::fromUtf8(ranges[i]), false, u.Frame2, i);
        u.Option1[i]->Click = [this, i] { Option1_Click(i); };
    }
    u.hsbF = f.hScroll(QStringLiteral("hsbF"), px(10), px(76), px(300), px(18), u.Frame2);
    u.txtF = f.textBox(QStringLiteral("txtF"), px(320), px(74), px(138), px(21), QString(), u.Frame2);
    u.txtF->setLocked(true);
    u.txtF->setAlignment(2);

    u.Text1 = f.multiLineText(QStringLiteral("Text1"), px(8), px(312), px(300), px(118));
    u.Command1 = f.button(QStringLiteral("Command1"), px(318), px(312), px(160), px(34), QStringLiteral("Υπολογισμός"));
    u.Command3 = f.button(QStringLiteral("Command3"), px(318), px(354), px(160), px(34), QStringLiteral("Επαναφορά"));
    u.Command2 = f.button(QStringLiteral("Command2"), px(8), px(442), px(470), px(34),
                          QStringLiteral("Διάγραμμα ληψεως/Βροχοκεραία"));
    u.Command2->setToolTip(QStringLiteral("Πατείστε για να δείτε το δάγραμμα της κεραίας ,Ξαναπαρείστε για να δείτε "
                                          "την βροχοκεραία"));

    u.Picture1 = f.pictureBox(QStringLiteral("Picture1"), px(490), px(8), px(450), px(390),
                              QStringLiteral("Form1602b_Picture1.svg"));
    // A loaded file replaces the whole picture: its image covers the box.
    u.Picture1File = f.image(QStringLiteral("Picture1File"), px(1), px(1), px(448), px(388), QString(), u.Picture1);
    u.Picture1File->setStretch(false);
    u.Picture1File->setBackColor(rf::bgr(0xFFFFFF));
    u.Picture1File->setVisibleFlag(false);

    // Design values; the handlers come after them.
    range(u.hsbA, 10, 160, 10, 61);
    range(u.hsbB, 1, 20, 5, 4);
    range(u.hsbN, 1, 150, 10, 10);
    // The frequency bar runs 1000 to 10000 in every range. Dividing by D_ = 100, 10 or 1 maps it
    // to 10–100, 100–1000 or 1000–10000 kHz.
    range(u.hsbF, 1000, 10000, 100, 1840);
    for (rf::ScrollBar *s : {u.hsbA, u.hsbB, u.hsbN, u.hsbF})
        s->Change = [this] { ACalculate(); };
    u.Command1->Click = [this] { ACalculate(); };
    u.Command2->Click = [this] { Command2_Click(); };
    u.Command3->Click = [this] { Command3_Click(); };
}

void Form1602b::Form_Load()
{
    pictureState_ = 1;
    Initialize();
}

void Form1602b::Initialize()
{
    Ui &u = ui_;
    // These square constants agree with the square row of Form1602a's table to that table's
    // digits.
    k_ = {0.008, 1.4142, 0.37942, 0.3333};
    D_ = 1;
    // Selecting the top range agrees with D_ = 1 set just above.
    u.Option1[2]->setValue(true);
    u.hsbA->setMin(10);
    u.hsbA->setMax(160);
    u.hsbA->setValue(61);
    u.hsbB->setMin(1);
    u.hsbB->setMax(20);
    u.hsbB->setValue(4);
    u.hsbN->setMin(1);
    u.hsbN->setMax(150);
    u.hsbN->setValue(10);
    // Only hsbF's value is reset; its bounds stay as build set them, and they are the same in
    // every range.
    u.hsbF->setValue(1840);
    ACalculate();
}

void Form1602b::ACalculate()
{
    using form1602b::rounded;
    Ui &u = ui_;
    A_ = u.hsbA->value();
    B_ = u.hsbB->value();
    N_ = u.hsbN->value();
    // For example, bar 1840 with D_ = 100 gives F_ = 18.4 kHz and FHz_ = 18400.
    F_ = u.hsbF->value() / D_;
    // FHz_ is taken before rounding, so the capacitance uses the exact frequency and only the
    // displayed F_ is rounded.
    FHz_ = 1000 * F_;
    F_ = rounded(F_);
    u.txtA->setText(rf::numText(A_) + QStringLiteral(" cm."));
    u.txtB->setText(rf::numText(B_) + QStringLiteral(" cm."));
    u.txtN->setText(rf::numText(N_) + QStringLiteral(" σπείρες"));
    u.txtF->setText(rf::numText(F_) + QStringLiteral(" KHz"));

    L_ = receiving_loop::inductance(k_, N_, A_, B_);
    // LH_ keeps the unrounded inductance in henries (μH / 1e6) for the capacitance; L_ is rounded
    // only for display.
    LH_ = L_ / 1e6;
    L_ = rounded(L_);
    // The 1e12 factor turns farads into picofarads, and the result is rounded to two decimals like
    // the other shown values.
    C_ = rounded(1e12 * (1 / (FHz_ * FHz_ * LH_ * 39.476)));

    const QStringList lines = {
        QStringLiteral("F = ") + rf::numText(F_) + QStringLiteral(" KHz"),
        QStringLiteral("A = ") + rf::numText(A_) + QStringLiteral(" cm."),
        QStringLiteral("B = ") + rf::numText(B_) + QStringLiteral(" cm."),
        QStringLiteral("N = ") + rf::numText(N_) + QStringLiteral(" σπείρες"),
        QStringLiteral("L = ") + rf::numText(L_) + QStringLiteral(" μH"),
        QStringLiteral("C = ") + rf::numText(C_) + QStringLiteral(" pF"),
    };
    // The six lines, one per value, are joined with CrLf into the multi-line box.
    u.Text1->setText(lines.join(CrLf()));
}

void Form1602b::Option1_Click(int index)
{
    // Indexes 0, 1 and 2 are the 10–100, 100–1000 and 1000–10000 kHz options.
    const double divisors[3] = {100, 10, 1};
    D_ = divisors[index];
    ACalculate();
}

void Form1602b::Command2_Click()
{
    // The state follows the picture: it turns only when the file loads.
    Ui &u = ui_;
    // State 1 means the loop is showing, so the next file is the diagram Loop1.bmp; state 0 loads
    // Loop.bmp instead.
    const bool loopShown = pictureState_ == 1;
    const QString file = loopShown ? QStringLiteral(".\\Pictures\\Loop1.bmp") : QStringLiteral(".\\Pictures\\Loop.bmp");
    if (!rf::loadPictureFile(*u.Picture1File, file))
        return;
    // Once shown, the loaded image stays over the drawn picture; later presses only swap its file.
    u.Picture1File->setVisibleFlag(true);
    pictureState_ = loopShown ? 0 : 1;
}

void Form1602b::Command3_Click()
{
    // Pressing Command2 first turns the picture once, whichever way it stands. The design values
    // are then restored and the results written.
    ui_.Command2->click();
    Initialize();
    ACalculate();
}
