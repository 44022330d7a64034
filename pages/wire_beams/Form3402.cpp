/*
 * Builds and runs the two-element X-beam page. build lays out the frequency and arm-diameter
 * inputs, the small/large choice, the result frames and a fixed plan view of arms, tails,
 * insulators, rope, balun and line, then wires the buttons. Form_Load puts 29.3 MHz and 10 mm into
 * the boxes and selects the large version. Command1_Click reads both boxes into f_ and d_, checks
 * them and fills the length labels from closed formulas, while Command2_Click blanks the lengths.
 * The balun menu item and a click on the balun frame both pass f_, so they see whatever
 * Command1_Click last read.
 */
#include "pages/wire_beams/Form3402.h"

#include "app/input_check.h"
#include "app/line_drawing.h"
#include "lib/module1.h"
#include "pages/wire_beams/wire_beam_page.h"
#include "platform/numbers.h"

namespace form3402 {
// The square spanned by the arm tips, in the plan view.
constexpr double kCx = 9720, kCy = 4620, kHalf = 2520;
// kCx ± kHalf puts the square at 7200 to 12240 across and 2100 to 7140 down in form units, and the
// arm tips sit on its corners.
constexpr double kLeft = kCx - kHalf, kRight = kCx + kHalf, kTop = kCy - kHalf, kBottom = kCy + kHalf;
// kDirector also colours the gain, front-to-back and SWR captions, not only the drawn director.
const QColor kArm(0x60, 0x60, 0x60), kDriven(0xC0, 0x00, 0x00), kDirector(0x00, 0x00, 0xC0);

// A tail frame: "Μηκος=" with its value, "Αγωγος=" with the conductor.
rf::Frame *tailFrame(rf::Form &form, const char *frameName, const char *caption, double l, double t,
                     const char *valueName, rf::Label *&value, const char *wireName, rf::Label *&wire)
{
    // The frame is 2520 wide, so a frame placed at kLeft − 2640 ends 120 short of the square's
    // left side, matching the 120 gap of the frames placed at kRight + 120.
    rf::Frame *fr = form.frame(QString::fromLatin1(frameName), l, t, 2520, 960, QString::fromUtf8(caption));
    fr->setFontBold(true);
    wire_beams::caption(form, QString(), 120, 300, 960, 285, QStringLiteral("Μηκος="), fr);
    value = wire_beams::resultLabel(form, QString::fromLatin1(valueName), 1080, 270, 1320, 315, fr);
    wire_beams::caption(form, QString(), 120, 630, 960, 285, QStringLiteral("Αγωγος="), fr);
    // Both labels go back through the reference parameters so the caller can keep them in Ui, and
    // the conductor label starts out showing "1.5 mm2".
    wire = wire_beams::caption(form, QString::fromLatin1(wireName), 1080, 630, 1320, 285, QStringLiteral("1.5 mm2"),
                               fr);
    return fr;
}

// A result alone in its frame.
rf::Frame *resultFrame(rf::Form &form, const char *frameName, const char *caption, double t, const char *labelName,
                       rf::Label *&value)
{
    // Result frames share the left edge and width of the input frames (120, 3960), so they stack
    // in one column at the top given.
    rf::Frame *fr = form.frame(QString::fromLatin1(frameName), 120, t, 3960, 840, QString::fromUtf8(caption));
    fr->setFontBold(true);
    value = wire_beams::resultLabel(form, QString::fromLatin1(labelName), 840, 330, 2280, 345, fr);
    return fr;
}
} // namespace form3402

void Form3402::build(rf::Form &form)
{
    using namespace form3402;
    using wire_beams::caption;
    wire_beams::pageWindow(*this, form,
                           QStringLiteral("1.4.3   Η Κατευθυνομενη κεραια σχηματος Χ δυο στοιχειων "), 15120, 9480,
                           rf::bgr(0xFFFFFF));
    // The balun menu routes to mnuCurrentBalUnItem_Click, the same handler that a click on Frame1
    // reaches at the end of build.
    wire_beams::balunMenu(form, [this] { mnuCurrentBalUnItem_Click(); });
    addHelpMenu();

    Ui &u = ui_;
    u.Text1 = wire_beams::inputBox(form, QStringLiteral("Frame10"), QStringLiteral("Συχνοτητα λειτουργιας (ΜΗΖ)"),
                                   QStringLiteral("Text1"), 120, 120, 3960, nullptr, &u.Frame10);

    u.Frame3 = form.frame(QStringLiteral("Frame3"), 120, 960, 3960, 1200, QStringLiteral("4 Ομοιοι Βραχιονες "));
    u.Frame3->setFontBold(true);
    u.Frame3->setToolTip(QStringLiteral(
        "ΠΡΟΣΟΧΗ:Μην χρησιμοποιειται μακρυτερους βραχιονες απο την τιμη αυτη.Αν οι βραχιονες γινουν μακριτεροι "
        "και οι ουρες κοντιτερες , το διαγραμμα ακτινοβολιας αλλαζει βαθμιαια σε 4 λοβους"));
    u.Label13 = caption(form, QStringLiteral("Label13"), 120, 330, 1680, 285, QStringLiteral("Διαμετρος (mm)"),
                        u.Frame3);
    u.Text2 = form.textBox(QStringLiteral("Text2"), 1920, 285, 1440, 345, QString(), u.Frame3);
    u.Text2->setFontBold(true);
    caption(form, QString(), 120, 780, 1800, 285, QStringLiteral("Μηκος εκαστου="), u.Frame3);
    u.Label6 = wire_beams::resultLabel(form, QStringLiteral("Label6"), 1920, 735, 1440, 345, u.Frame3);

    u.Frame9 = form.frame(QStringLiteral("Frame9"), 120, 2280, 3960, 960, QStringLiteral("Mεγεθος Κεραιας"));
    u.Frame9->setFontBold(true);
    // Both options start unset, and Form_Load selects Option2.
    u.Option1 = form.option(QStringLiteral("Option1"), 240, 300, 3000, 285, QStringLiteral("Μικρο μεγεθος"), false, u.Frame9);
    u.Option2 =
        form.option(QStringLiteral("Option2"), 240, 600, 3000, 285, QStringLiteral("Μεγαλο μεγεθος"), false, u.Frame9);

    const wire_beams::Buttons b = wire_beams::buttons(form, 120, 3360, 1920, QStringLiteral("ΥΠΟΛΟΓΙΣΜΟΣ"),
                                                      QStringLiteral("ΚΑΘΑΡΙΣΜΟΣ"));
    u.Command1 = b.Command1;
    u.Command2 = b.Command2;

    u.Frame11 = resultFrame(form, "Frame11", "Ολικο μηκος διπολου", 4020, "Label18", u.Label18);
    u.Frame4 = resultFrame(form, "Frame4", "Ολικο μηκος κατευθυντηρα", 4980, "Label7", u.Label7);
    u.Frame12 = resultFrame(form, "Frame12", "Μηκος καθε πλευρας=", 5940, "Label29", u.Label29);
    // The gain text is the same for both versions; only the front-to-back (Label25) and SWR
    // (Label26) captions change with the version in Command1_Click.
    u.Label24 = caption(form, QStringLiteral("Label24"), 240, 7020, 3720, 285, QStringLiteral("Aπολαβη=4,72 dbi"),
                        nullptr, kDirector);
    u.Label25 = caption(form, QStringLiteral("Label25"), 240, 7380, 3720, 285, QString(), nullptr, kDirector);
    u.Label19 = caption(form, QStringLiteral("Label19"), 240, 7740, 720, 285, QStringLiteral("SWR="), nullptr,
                        kDirector);
    u.Label26 = caption(form, QStringLiteral("Label26"), 960, 7740, 1800, 285, QString(), nullptr, kDirector);

    // ---- the plan view ----------------------------------------------------------------
    u.Label27 = caption(form, QStringLiteral("Label27"), 8520, 120, 2400, 285, QStringLiteral("Κατοψη κεραιας"));
    u.Label27->setAlignment(rf::Label::Center);
    u.Label28 = caption(form, QStringLiteral("Label28"), 6600, 9000, 6240, 285,
                        QStringLiteral("Οι 4 βραχιονες  ειναι καθετοι μεταξυ τους"));
    u.Label28->setAlignment(rf::Label::Center);

    rf::LineDrawing s(form);
    // The arms: the director towards the upper corners, the driven element
    // towards the lower ones, from a common centre.
    s.line(kCx, kCy, kLeft, kTop, kDirector, 4);
    s.line(kCx, kCy, kRight, kTop, kDirector, 4);
    // The driven arms start 60 below the centre and 60 to each side of it, which leaves room for
    // the two feed conductors drawn at kCx ± 45 to pass between them.
    s.line(kCx - 60, kCy + 60, kLeft, kBottom, kDriven, 4);
    s.line(kCx + 60, kCy + 60, kRight, kBottom, kDriven, 4);
    // The tails along the sides, the insulators at their ends and the rope
    // between them.
    const double dirEnd = kTop + 0.33 * 2 * kHalf, drvEnd = kBottom - 0.38 * 2 * kHalf;
    // The tails are drawn at fixed fractions of the side, not at computed lengths: dirEnd = 2100 +
    // 0.33·5040 = 3763.2 and drvEnd = 7140 − 0.38·5040 = 5224.8, so the director tails run down,
    // the driven tails run up, and a gap is left between them.
    for (double x : {kLeft, kRight}) {
        s.line(x, kTop, x, dirEnd, kDirector, 2);
        s.line(x, kBottom, x, drvEnd, kDriven, 2);
        // Each 150-unit thick black stub marks an insulator, and the rope spans only the space
        // between the two stubs, from 3913.2 to 5074.8.
        s.line(x, dirEnd, x, dirEnd + 150, Qt::black, 6);
        s.line(x, drvEnd, x, drvEnd - 150, Qt::black, 6);
        rf::Line *rope = s.line(x, dirEnd + 150, x, drvEnd - 150, QColor(0x80, 0x50, 0x20), 2);
        rope->setBorderStyle(3);
    }
    u.Label30 = caption(form, QStringLiteral("Label30"), kLeft + 180, dirEnd - 60, 1440, 285,
                        QStringLiteral("μονωτηρες"));
    u.Label31 = caption(form, QStringLiteral("Label31"), kLeft + 180, (dirEnd + drvEnd) / 2 - 140, 2040, 285,
                        QStringLiteral("μονωτικο σκοινι"));
    // The feed: balun at the centre, the line below it.
    s.line(kCx - 45, kCy + 60, kCx - 45, kBottom + 480, QColor(0x40, 0x40, 0x40), 2);
    // The feed conductors end at kBottom + 480 = 7620, the top of the line frame Frame2, and run
    // behind the balun frame Frame1 placed at kCy + 780.
    s.line(kCx + 45, kCy + 60, kCx + 45, kBottom + 480, QColor(0x40, 0x40, 0x40), 2);
    u.Frame1 = form.frame(QStringLiteral("Frame1"), kCx - 600, kCy + 780, 1200, 600, QStringLiteral("Balun"));
    u.Frame1->setFontBold(true);
    u.Frame1->setBackColor(rf::bgr(0xC0FFC0));
    u.Frame1->setToolTip(QStringLiteral("Balun ρευματος (12 σπειρες απο το coaxial σε διαμετρο 15cm για τα 20 και "
                                        "15 m , ή 6 σπειρες για τα 10 m)"));
    u.Frame2 = form.frame(QStringLiteral("Frame2"), kCx - 840, kBottom + 480, 1680, 720, QStringLiteral("Γραμμη"));
    u.Frame2->setFontBold(true);
    u.Label1 = caption(form, QStringLiteral("Label1"), 120, 300, 1440, 285, QStringLiteral("Ζο=50Ω"), u.Frame2);
    u.Label1->setAlignment(rf::Label::Center);

    // The tail frames at the corners: the director's at the top.
    u.Frame7 = tailFrame(form, "Frame7", "Ουρα κατευθυντηρα", kLeft - 2640, kTop - 480, "Label2", u.Label2, "Label3",
                         u.Label3);
    // The upper pair, Frame7 and Frame8, hold Label2 and Label8, which Command1_Click fills with
    // the director tail; the lower pair, Frame5 and Frame6, hold Label10 and Label4 for the driven
    // tail.
    u.Frame8 = tailFrame(form, "Frame8", "Ουρα κατευθυντηρα", kRight + 120, kTop - 480, "Label8", u.Label8, "Label9",
                         u.Label9);
    u.Frame5 = tailFrame(form, "Frame5", "Ουρα οδηγου στοιχειου", kLeft - 2640, kBottom - 480, "Label10", u.Label10,
                         "Label11", u.Label11);
    u.Frame6 = tailFrame(form, "Frame6", "Ουρα ενεργου στοιχειου", kRight + 120, kBottom - 480, "Label4", u.Label4,
                         "Label5", u.Label5);

    u.Command1->Click = [this] { Command1_Click(); };
    u.Command2->Click = [this] { Command2_Click(); };
    // Either version computes at once.
    u.Option1->Click = [this] { ui_.Command1->click(); };
    u.Option2->Click = [this] { ui_.Command1->click(); };
    u.Frame1->Click = [this] { mnuCurrentBalUnItem_Click(); };
}

void Form3402::Form_Load()
{
    // These defaults only fill the text boxes, because Command1_Click reads the boxes again. f_
    // therefore matters here only to a balun hand-off made before any calculation.
    f_ = 29.3;
    d_ = 10;
    ui_.Text1->setText(rf::numText(f_));
    ui_.Text2->setText(rf::numText(d_));
    ui_.Option2->setValue(true);
}

void Form3402::Command1_Click()
{
    Ui &u = ui_;
    // f_ and d_ are stored before the checks, so a rejected entry is still what the balun hand-off
    // receives. On rejection the return leaves every result label as it was.
    f_ = rf::val(u.Text1->text());
    d_ = rf::val(u.Text2->text());
    if (!wire_beams::frequencyOk(f_) || !rf::inputOk(d_ > 0, QStringLiteral(" Δωστε διαμετρο βραχιονων  d > 0 ")))
        return;
    // The arms carry the diameter correction against 25.4 mm; the totals do not.
    const double k = DipoleShorteningFactor(f_, d_) / DipoleShorteningFactor(f_, 25.4);
    const bool small = u.Option1->value();
    // Example: at 29.3 MHz with d = 25.4 mm, k is exactly 1 because both factors are the same
    // call. The large version then gives x = 59.436/29.3 ≈ 2.029 m, a = 183.7944/29.3 ≈ 6.273 m
    // and b = 174.9552/29.3 ≈ 5.971 m.
    const double x = k * (small ? 53.95 : 59.436) / f_;
    const double a = 183.7944 / f_;
    const double b = (small ? 175.26 : 174.9552) / f_;
    u.Label25->setCaption(small ? QStringLiteral("Ε/Ο=15 db") : QStringLiteral("Ε/Ο=18 db"));
    u.Label26->setCaption(small ? QStringLiteral("1.4/1") : QStringLiteral("1/1"));
    // Each element total is split into two arms and two tails, so a tail is half the total less
    // one arm. With the figures above the driven tail is 3.136 − 2.029 ≈ 1.108 m and the director
    // tail is 2.986 − 2.029 ≈ 0.957 m.
    const double driven = a / 2 - x, director = b / 2 - x;
    const QString m = QStringLiteral("####0.00 m");
    u.Label6->setCaption(rf::fmt(x, m));
    u.Label10->setCaption(rf::fmt(driven, m));
    u.Label4->setCaption(rf::fmt(driven, m));
    u.Label2->setCaption(rf::fmt(director, m));
    u.Label8->setCaption(rf::fmt(director, m));
    u.Label7->setCaption(rf::fmt(b, m));
    u.Label18->setCaption(rf::fmt(a, m));
    // The side of the square is derived from the arm alone: for x ≈ 2.029 m it shows 2.92 m.
    u.Label29->setCaption(rf::fmt(1.441 * x, m));
}

void Form3402::Command2_Click()
{
    Ui &u = ui_;
    // Blanks the arm, the four tails and both element totals.
    for (rf::Label *l : {u.Label6, u.Label4, u.Label10, u.Label2, u.Label8, u.Label7, u.Label18})
        l->setCaption(QString());
}

// Before any calculation this hands on the 29.3 MHz default from Form_Load.
void Form3402::mnuCurrentBalUnItem_Click() { wire_beams::handToBalun(f_); }

RF_REGISTER_PAGE(Form3402);
