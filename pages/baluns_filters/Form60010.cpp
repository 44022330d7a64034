/*
 * Lays out the coax-balun page and computes its line lengths. Form_Load fills f and vf and clicks
 * Command1, which checks them, derives the wavelength and the two lengths and writes six lines
 * into Label1. Command2 clears Label1, and clicking either Frame3 computes again.
 */
#include "pages/baluns_filters/Form60010.h"

#include "app/input_check.h"
#include "lib/module1.h"
#include "pages/baluns_filters/balun_sketch.h"
#include "platform/numbers.h"

RF_REGISTER_PAGE(Form60010);

void Form60010::build(rf::Form &fm)
{
    fm.setCaption(QStringLiteral("6.10   BalUn 1:1 απο ομοαξονική γραμμή ως και 1:4 και 1:1.8"));
    fm.setClientSize(15120, 9840);
    fm.setBackColor(Qt::white);
    addFileMenu();

    Ui &u = ui_;
    u.Frame1 = fm.frame(QStringLiteral("Frame1"), 120, 120, 5400, 2040, QStringLiteral("Διδονται:"));
    // Frame3 is a two-element array: both frames share the name and the last argument gives the
    // index.
    u.Frame3[0] = fm.frame(QStringLiteral("Frame3"), 120, 300, 5160, 720, QStringLiteral("Συχνότητα f(MHZ) ="), u.Frame1, 0);
    u.Text1 = fm.textBox(QStringLiteral("Text1"), 120, 270, 2400, 345, QString(), u.Frame3[0]);
    u.Frame2 = fm.frame(QStringLiteral("Frame2"), 120, 1140, 5160, 720,
                        QStringLiteral("Συντελεστής ταχύτητας καλωδιου vf="), u.Frame1);
    u.Text2 = fm.textBox(QStringLiteral("Text2"), 120, 270, 2400, 345, QString(), u.Frame2);

    // A small arrow from the data down to the results.
    u.Frame3[1] = fm.frame(QStringLiteral("Frame3"), 2460, 2220, 720, 660, QString(), nullptr, 1);
    // The arrow frame has no border and is drawn by Sketch: a shaft 2 wide from y 60 to 600 and a
    // head at (360, 600).
    u.Frame3[1]->setBorderless(true);
    Sketch arrow(fm, u.Frame3[1]);
    arrow.line(360, 60, 360, 600, 2);
    arrow.head(360, 600, 0, 1);

    u.Command1 = fm.button(QStringLiteral("Command1"), 120, 2940, 2640, 495, QStringLiteral("Υπολογισμος"));
    u.Command2 = fm.button(QStringLiteral("Command2"), 2880, 2940, 2640, 495, QStringLiteral("Καθαρισμος"));

    u.Frame4 = fm.frame(QStringLiteral("Frame4"), 120, 3600, 5400, 2160, QStringLiteral("Αποτελέσματα"));
    u.Label1 = fm.label(QStringLiteral("Label1"), 120, 300, 5160, 1740, QString(), u.Frame4);
    u.Label1->setBackColor(rf::bgr(0xC0FFFF));
    u.Label1->setFontBold(true);

    // The 1:1 balun of two branches, and the λ/4 section of two cables in
    // parallel feeding a Yagi's split dipole.
    u.Image1 = fm.image(QStringLiteral("Image1"), 5760, 120, 9240, 4680, QStringLiteral("Form60010_Image1.svg"));
    u.Image2 = fm.image(QStringLiteral("Image2"), 5760, 4920, 9240, 4800, QStringLiteral("Form60010_Image2.svg"));

    u.Command1->Click = [this] { Command1_Click(); };
    u.Command2->Click = [this] { Command2_Click(); };
    u.Frame3[0]->Click = [this] { Frame3_Click(0); };
    u.Frame3[1]->Click = [this] { Frame3_Click(1); };
}

void Form60010::Form_Load()
{
    ui_.Text1->setText(rf::numText(144));
    ui_.Text2->setText(rf::numText(0.66));
    ui_.Command1->click();
}

void Form60010::Command1_Click()
{
    Ui &u = ui_;
    // f and vf are stored before the checks, so they keep values that are then refused.
    f = rf::val(u.Text1->text());
    vf = rf::val(u.Text2->text());
    if (!rf::inputOk(f > 0, QStringLiteral(" Δωστε συχνότητα f(MHZ)>0 ")))
        return;
    // vf must lie in (0, 1]; the negated test also refuses NaN.
    if (!(vf > 0) || vf > 1)
        return rf::inputMessage(QStringLiteral(" Δωστε συντελεστη ταχύτητος καλωδίου πχ vf=0.66  "));
    // With the defaults f = 144 and vf = 0.66: λ = 300/144 ≈ 2.083 m, L1 ≈ 0.344 m and L3 = 3·L1 ≈
    // 1.031 m.
    lambda = 300 / f;
    L1 = lambda * vf / 4;
    L3 = vf * 3 * lambda / 4;
    const QStringList lines = {
        QStringLiteral("  Συχνοτητα    f = ") + rf::numText(f) + QStringLiteral(" MHz."),
        QStringLiteral("   Μηκος κύματος       λ = ") + rf::fmt(lambda, QStringLiteral("######0.### m")),
        QString(),
        QStringLiteral("   Μήκος γραμμής vf*λ/4 = ") + rf::fmt(L1, QStringLiteral("####0.### m")),
        QString(),
        QStringLiteral("   Μήκος γραμμής vf*3*λ/4 = ") + rf::fmt(L3, QStringLiteral("####0.### m")),
    };
    // The empty strings become blank lines between results once joined with CrLf.
    u.Label1->setCaption(lines.join(CrLf()));
}

void Form60010::Command2_Click() { ui_.Label1->setCaption(QString()); }

// Either frame of the array computes.
void Form60010::Frame3_Click(int) { ui_.Command1->click(); }
