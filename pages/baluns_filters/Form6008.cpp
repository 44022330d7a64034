/*
 * Builds the page for the 4:1 λ/4 cup balun and computes its dimensions. build lays out the
 * inputs, the buttons, the three result frames and two sketches made of lines, boxes and dots, and
 * it wires the buttons. Form_Load fills the frequency and diameter boxes. Command1_Click turns
 * them into the wavelength, the cup diameter and length, and the d and λ/4 figures of drawing b).
 * Command3_Click flips the panel member and the covering frame, Frame6, together, so the two
 * always agree on whether drawing b) is shown.
 */
#include "pages/baluns_filters/Form6008.h"

#include "app/input_check.h"
#include "pages/baluns_filters/balun_sketch.h"
#include "pages/baluns_filters/coax_balun_calc.h"
#include "platform/numbers.h"

RF_REGISTER_PAGE(Form6008);

namespace {
const QColor kBraid = rf::bgr(0xC0C0C0);   // cable and conductors, grey
const QColor kCup = rf::bgr(0x404040);

// Adds a transparent caption at a fixed height of 285 so that text laid over the sketches does not
// hide the lines beneath it.
rf::Label *note(rf::Form &f, const char *name, double l, double t, double w, const QString &text)
{
    rf::Label *label = f.label(QString::fromLatin1(name), l, t, w, 285, text);
    label->setTransparent(true);
    return label;
}

// A length of coaxial cable seen from the side: the braid as a grey band
// and the inner conductor along its middle.
void coax(Sketch &sk, double left, double top, double bottom, double width)
{
    // The band spans the whole width; the blue inner conductor runs down the middle of it, at left
    // + width/2. For example, a section drawn at 6840 with width 480 has its conductor at 7080.
    sk.box(left, top, width, bottom - top, kBraid);
    sk.line(left + width / 2, top, left + width / 2, bottom, 1, Qt::blue);
}
} // namespace

void Form6008::build(rf::Form &fm)
{
    fm.setCaption(QStringLiteral("6.8   ΒalUn 4/1 με κυπελο λ/4 "));
    fm.setClientSize(15120, 9840);
    fm.setBackColor(Qt::white);
    addFileMenu();

    Ui &u = ui_;
    // ---- inputs, buttons and results -------------------------------------------
    u.Frame1 = fm.frame(QStringLiteral("Frame1"), 120, 120, 4920, 720, QStringLiteral("Συχνοτητα f(MHZ)="));
    u.Text1 = fm.textBox(QStringLiteral("Text1"), 600, 270, 2400, 345, QString(), u.Frame1);
    u.Frame2 = fm.frame(QStringLiteral("Frame2"), 120, 960, 4920, 720, QStringLiteral("Διαμετρος RG...(mm)="));
    u.Label1 = fm.label(QStringLiteral("Label1"), 120, 300, 420, 285, QStringLiteral("d="), u.Frame2);
    u.Label1->setAlignment(rf::Label::RightJustify);
    u.Text2 = fm.textBox(QStringLiteral("Text2"), 600, 270, 2400, 345, QString(), u.Frame2);

    u.Command1 = fm.button(QStringLiteral("Command1"), 120, 1860, 2400, 495, QStringLiteral("ΥΠΟΛΟΓΙΣΜΟΣ"));
    u.Command2 = fm.button(QStringLiteral("Command2"), 2640, 1860, 2400, 495, QStringLiteral("Καθαρισμος"));

    // Creates a result frame holding one bold, bordered value label. It returns the label and
    // hands the frame back through the reference argument, so each call fills two Ui members.
    auto resultFrame = [&](const char *frameName, double top, const QString &caption, const char *labelName,
                           rf::Frame *&frame) {
        frame = fm.frame(QString::fromLatin1(frameName), 120, top, 4920, 720, caption);
        rf::Label *l = fm.label(QString::fromLatin1(labelName), 600, 270, 2400, 345, QString(), frame);
        l->setBorder(true);
        l->setBackColor(rf::bgr(0xC0FFFF));
        l->setFontBold(true);
        return l;
    };
    u.Label8 = resultFrame("Frame3", 2580, QStringLiteral("λ="), "Label8", u.Frame3);
    u.Label7 = resultFrame("Frame4", 3420, QStringLiteral("Εσωτερικη διαμετρος κυπελου λ/4=5*d"), "Label7", u.Frame4);
    u.Label9 = resultFrame("Frame5", 4260, QStringLiteral("Μηκος κυπελου="), "Label9", u.Frame5);

    u.Command3 = fm.button(QStringLiteral("Command3"), 120, 5220, 1200, 495, QStringLiteral("1/1"));

    Sketch sk(fm);
    // ---- drawing a): two coaxial sections inside the λ/4 cup --------------------
    u.Label2 = note(fm, "Label2", 5400, 120, 4680, QStringLiteral("a)  ΒalUn 4/1 με κυπελο λ/4 (Bazooka)"));
    u.Label2->setFontBold(true);
    u.Label6 = note(fm, "Label6", 6600, 480, 3000, QStringLiteral("Συμμετρικη εξοδος"));
    u.Label4 = note(fm, "Label4", 6600, 780, 3000, QStringLiteral("Z2=4*Zo=4*50=200Ω"));
    // The cup: open at the top, closed at the bottom.
    sk.line(6000, 2400, 6000, 7800, 4, kCup);
    sk.line(9480, 2400, 9480, 7800, 4, kCup);
    sk.line(6000, 7800, 9480, 7800, 4, kCup);
    // The two sections, their braids joined at the top and to the cup at the
    // bottom; the inner conductors form the balanced output.
    coax(sk, 6840, 1800, 7800, 480);
    coax(sk, 8160, 1800, 7800, 480);
    // Joins the inner edge of the left section's braid at 7320 to the inner edge of the right
    // section's braid at 8160, across the top.
    sk.line(7320, 1800, 8160, 1800, 2);
    // Each inner conductor, at 7080 and 8400, rises to an open terminal dot at 1200; the two
    // terminals form the balanced output.
    sk.line(7080, 1200, 7080, 1800, 1, Qt::blue);
    sk.line(8400, 1200, 8400, 1800, 1, Qt::blue);
    sk.dot(7080, 1200, 150, false);
    sk.dot(8400, 1200, 150, false);
    // The feed cable from below; its inner conductor feeds both sections.
    coax(sk, 7500, 7800, 9000, 480);
    // The feed's centre line, at 7500 + 480/2 = 7740, meets a horizontal bar at 7560 that reaches
    // both inner conductors. The filled dot marks where they join.
    sk.line(7080, 7560, 8400, 7560, 1, Qt::blue);
    sk.line(7740, 7560, 7740, 7800, 1, Qt::blue);
    sk.dot(7740, 7560, 90, true);
    u.Label3 = note(fm, "Label3", 8100, 8280, 1440, QStringLiteral("Zo=50Ω"));
    u.Label5 = note(fm, "Label5", 6600, 9240, 3000, QStringLiteral("Ασυμμετρη εισοδος"));
    // The cable diameter d across each section.
    sk.dimensionH(6840, 7320, 6600, Qt::red);
    sk.dimensionH(8160, 8640, 6600, Qt::red);
    u.Label10 = note(fm, "Label10", 6540, 6300, 240, QStringLiteral("d"));
    u.Label11 = note(fm, "Label11", 8700, 6300, 240, QStringLiteral("d"));
    for (rf::Label *l : {u.Label10, u.Label11})
        l->setForeColor(Qt::red);
    u.Label12 = fm.label(QStringLiteral("Label12"), 120, 6120, 5040, 1500,
                         QStringLiteral("Το αγωγιμο κυπελο λ/4 ειναι ενωμενο στο κατω μερος του με το μπλενταζ των δυο "
                                        "ομοαξονικων τμηματων και ειναι ανοιχτο στο πανω μερος."));
    u.Label12->setForeColor(rf::bgr(0x800000));

    // ---- drawing b): the open 1:1 balun ----------------------------------------
    u.Label13 = note(fm, "Label13", 10320, 120, 4680, QStringLiteral("β)    Ανοιχτο BalUn 1/1  "));
    u.Label13->setFontBold(true);
    u.Label19 = note(fm, "Label19", 10800, 480, 3000, QStringLiteral("Συμμετρικη εξοδος"));
    u.Label17 = note(fm, "Label17", 10800, 780, 3000, QStringLiteral("Z2=Zo=50Ω"));
    // Feed cable and the parallel section of the same thickness, λ/4 long,
    // shorted to the braid at its lower end.
    coax(sk, 11340, 1800, 8400, 480);
    sk.box(12420, 1800, 480, 3600, kBraid);
    // One output terminal hangs from the feed braid's outer edge. The feed's inner conductor, at
    // 11580, crosses at 1500 to the centre of the parallel section, at 12660, which carries the
    // other terminal.
    sk.line(11340, 1200, 11340, 1800, 2);
    sk.line(11580, 1800, 11580, 1500, 1, Qt::blue);
    sk.line(11580, 1500, 12660, 1500, 1, Qt::blue);
    sk.line(12660, 1200, 12660, 1800, 2);
    sk.dot(11340, 1200, 150, false);
    sk.dot(12660, 1200, 150, false);
    sk.dot(12660, 1500, 90, true);
    // The short spans from the feed's right edge at 11820 to the section's left edge at 12420.
    // That 600-wide gap is the spacing d that Label14 shows.
    sk.line(11820, 5400, 12420, 5400, 4);
    u.Label20 = note(fm, "Label20", 12960, 5280, 2040, QStringLiteral("Βραχυκυκλωτηρας"));
    // The gap d, below the short, and the length λ/4 beside the section.
    sk.line(12420, 5400, 12420, 6120);
    sk.dimensionH(11820, 12420, 6000, Qt::red);
    // Label14 and Label15 start with no text. Command1_Click writes d and λ/4 into them in
    // millimetres.
    u.Label14 = note(fm, "Label14", 12540, 5880, 1800, QString());
    sk.line(12960, 1800, 13320, 1800);
    sk.dimensionV(13200, 1800, 5400, Qt::red);
    u.Label15 = note(fm, "Label15", 13320, 3480, 1680, QString());
    for (rf::Label *l : {u.Label14, u.Label15}) {
        l->setForeColor(Qt::red);
        l->setFontBold(true);
    }
    u.Label16 = note(fm, "Label16", 11940, 7200, 1440, QStringLiteral("Zo=50Ω"));
    u.Label18 = note(fm, "Label18", 10800, 8580, 3000, QStringLiteral("Ασυμμετρη εισοδος"));

    // A blank white frame over drawing b) until "1/1" is pressed.
    u.Frame6 = fm.frame(QStringLiteral("Frame6"), 10200, 60, 4920, 9720);
    u.Frame6->setBackColor(Qt::white);

    u.Command1->Click = [this] { Command1_Click(); };
    u.Command2->Click = [this] { Command2_Click(); };
    u.Command3->Click = [this] { Command3_Click(); };
}

void Form6008::Form_Load()
{
    // panel 0 means drawing b) is covered, so the first press of "1/1" uncovers it. Form_Load does
    // not press ΥΠΟΛΟΓΙΣΜΟΣ, so the results stay empty until the user does.
    panel = 0;
    ui_.Text1->setText(rf::numText(144.725));
    ui_.Text2->setText(rf::numText(10.287));
}

void Form6008::Command1_Click()
{
    Ui &u = ui_;
    // f and d are stored before they are checked, so after a failed check they hold the rejected
    // inputs while every label keeps its previous value.
    f = rf::val(u.Text1->text());
    d = rf::val(u.Text2->text());
    if (!rf::inputOk(f > 0, QStringLiteral(" Δωστε συχνοτητα f > 0 ")))
        return;
    if (!rf::inputOk(d > 0, QStringLiteral(" Δωστε διαμετρο RG213=10.287 mm και RG58=4.953 mm  ")))
        return;
    // With f in MHz, 300 / f gives λ in metres. For example, 144.725 MHz gives about 2.0729 m,
    // shown as 2.073 m.
    lambda = 300 / f;
    u.Label8->setCaption(rf::fmt(lambda, QStringLiteral("####0.000 m")));
    // The cup length comes from both f and d. The λ/4 shown for drawing b) is computed directly as
    // λ·1000/4, with no dependence on d.
    cupD = coax_balun::cupInnerDiameter(d);
    cupLength = coax_balun::cupLength(f, d);
    const QString mm = QStringLiteral("####0.00 mm");
    u.Label7->setCaption(rf::fmt(cupD, mm));
    u.Label9->setCaption(rf::fmt(cupLength, mm));
    u.Label14->setCaption(rf::fmt(d, mm));
    // Converts metres to millimetres and takes a quarter of the result. At 144.725 MHz this is
    // about 2072.9 / 4 ≈ 518.22 mm.
    u.Label15->setCaption(rf::fmt(lambda * 1000 / 4, mm));
}

// Drawing b) keeps its values.
void Form6008::Command2_Click()
{
    for (rf::Label *l : {ui_.Label7, ui_.Label8, ui_.Label9})
        l->setCaption(QString());
}

void Form6008::Command3_Click()
{
    // Flips panel and Frame6's visibility in step, so each press alternates between showing and
    // covering drawing b).
    if (panel == 0) {
        panel = 1;
        ui_.Frame6->setVisible(false);
    } else {
        panel = 0;
        ui_.Frame6->setVisible(true);
    }
}
