/*
 * Builds and runs the folded two-element beam page. build places frequency and element-diameter
 * inputs, the calculate and clear buttons, fixed SWR, gain and front-to-back texts, a top view
 * with dimension lines lettered A/2, A, B, C, D and E, two framed element totals and a picture.
 * Form_Load fills the boxes with 28.4 MHz and 19.05 mm, and Form_Activate presses Command4, so
 * figures appear whenever the page is activated. Command4_Click derives each dimension as a fixed
 * fraction of the wavelength, scaled for diameter except the gap C, and writes it next to the
 * letter that marks it in the drawing. Command2_Click blanks those values, and the balun item or
 * the balun frame passes on the frequency last read.
 */
#include "pages/wire_beams/Form3403.h"

#include "app/input_check.h"
#include "app/line_drawing.h"
#include "lib/module1.h"
#include "pages/wire_beams/moxon_page.h"
#include "pages/wire_beams/wire_beam_page.h"
#include "platform/numbers.h"

namespace form3403 {
// The top view: the driven element above, the reflector below, their tails
// folded toward each other with the insulated gap between; the feed point
// in the middle of the driven element.
constexpr double kLeft = 5760, kRight = 10080, kFeed = (kLeft + kRight) / 2;
// The drawing keeps fixed proportions whatever the results: B spans 1080 units, C spans 480 and D
// spans 1440.
constexpr double kDriven = 2520, kDrivenTail = 3600, kReflectorTail = 4080, kReflector = 5520;
const QColor kWire(0x00, 0x00, 0x00);
const QColor kDimension(0x00, 0x00, 0xC0);
const QColor kInsulator(0xA0, 0x60, 0x00);

// Value labels are transparent so they can sit over the drawing lines, and they are centred unless
// the caller asks otherwise.
rf::Label *value(rf::Form &form, const char *name, double l, double t, double w, int align = rf::Label::Center)
{
    rf::Label *v = form.label(QString::fromUtf8(name), l, t, w, 285, QString());
    v->setFontBold(true);
    v->setTransparent(true);
    v->setForeColor(kDimension);
    v->setAlignment(align);
    return v;
}

// The foreground colour stays at its default here, and callers recolour the label where needed.
rf::Label *fixedText(rf::Form &form, const char *name, double l, double t, double w, const char *text)
{
    rf::Label *v = form.label(QString::fromUtf8(name), l, t, w, 285, QString::fromUtf8(text));
    v->setFontBold(true);
    v->setTransparent(true);
    return v;
}

// A result alone in a captioned frame.
rf::Label *framedValue(rf::Form &form, const char *frame, const char *caption, const char *name, double l, double t,
                       rf::Frame **out)
{
    *out = form.frame(QString::fromUtf8(frame), l, t, 3240, 690, QString::fromUtf8(caption));
    (*out)->setFontBold(true);
    // The label uses coordinates relative to the frame. out must point at a Ui field, because the
    // frame is written through it before the label is made.
    rf::Label *v = form.label(QString::fromUtf8(name), 120, 300, 3000, 285, QString(), *out);
    v->setFontBold(true);
    v->setAlignment(rf::Label::Center);
    v->setForeColor(kDimension);
    return v;
}
} // namespace form3403

void Form3403::build(rf::Form &form)
{
    using namespace form3403;
    // The last three arguments name and caption the balun menu item and give its handler,
    // mnuCurrentBalUnItem_Click, which is the same one Frame1's click uses.
    moxon::pageWindow(*this, form, QStringLiteral("1.4.4   H Αναδιπλουμενη κατευθυνομενη  κεραια δυο στοιχειων"),
                      15240, 7560, QStringLiteral("mnuTipota1Item"), QStringLiteral("Υπολογισμος BalUn"),
                      [this] { mnuCurrentBalUnItem_Click(); });

    Ui &u = ui_;
    // ---- inputs, buttons and the fixed figures -----------------------------------
    u.Text1 = wire_beams::inputBox(form, QStringLiteral("Frame10"), QStringLiteral("Συχνοτητα λειτουργιας (ΜΗΖ)"),
                              QStringLiteral("Text1"), 120, 120, 3960, nullptr, &u.Frame10);
    u.Text2 = wire_beams::inputBox(form, QStringLiteral("Frame3"), QStringLiteral("Διαμετρος στοιχειων (mm)"),
                              QStringLiteral("Text2"), 120, 960, 3960, nullptr, &u.Frame3);
    u.Command4 = form.button(QStringLiteral("Command4"), 120, 1860, 3960, 495, QStringLiteral("ΥΠΟΛΟΓΙΣΜΟΣ"));
    u.Command2 = form.button(QStringLiteral("Command2"), 120, 2475, 3960, 495, QStringLiteral("ΚΑΘΑΡΙΣΜΟΣ"));
    u.Command4->setFontBold(true);
    u.Command2->setFontBold(true);
    // These three texts are constant; Command4_Click never changes them.
    u.Label26 = fixedText(form, "Label26", 240, 3360, 3720, "SWR=1.1/1");
    u.Label24 = fixedText(form, "Label24", 240, 3720, 3720, "Aπολαβη=5dbd");
    u.Label25 = fixedText(form, "Label25", 240, 4080, 3720, "E/O=15db");
    for (rf::Label *l : {u.Label26, u.Label24, u.Label25})
        l->setForeColor(QColor(0xC0, 0x00, 0x00));

    // ---- the top view ----------------------------------------------------------------
    u.Label27 = fixedText(form, "Label27", 4440, 120, 2640, "Κατοψη κεραιας");
    u.Label27->setFontSize(10);
    rf::LineDrawing s(form);
    // Driven element and its tails.
    s.polyline({{kLeft, kDrivenTail}, {kLeft, kDriven}, {kRight, kDriven}, {kRight, kDrivenTail}}, kWire, 3);
    // Reflector and its tails.
    s.polyline({{kLeft, kReflectorTail}, {kLeft, kReflector}, {kRight, kReflector}, {kRight, kReflectorTail}}, kWire,
               3);
    // The insulating cords across the gaps.
    s.line(kLeft, kDrivenTail, kLeft, kReflectorTail, kInsulator, 3);
    // The two insulator lines fill exactly the gap C, from kDrivenTail (3600) to kReflectorTail
    // (4080).
    s.line(kRight, kDrivenTail, kRight, kReflectorTail, kInsulator, 3);
    // The feed line up from the balun.
    s.line(kFeed - 45, 1320, kFeed - 45, kDriven - 240, QColor(0x60, 0x60, 0x60), 2);
    // The conductors run from the bottom of the line frame (480 + 840 = 1320) to 240 above the
    // driven element, ending inside the balun frame, whose top is kDriven − 300.
    s.line(kFeed + 45, 1320, kFeed + 45, kDriven - 240, QColor(0x60, 0x60, 0x60), 2);
    u.Frame2 = form.frame(QStringLiteral("Frame2"), kFeed - 720, 480, 1440, 840, QStringLiteral("Γραμμη"));
    u.Frame2->setFontBold(true);
    u.Label1 = form.label(QStringLiteral("Label1"), 60, 330, 1320, 285, QStringLiteral("Ζο=50Ω"), u.Frame2);
    u.Label1->setFontBold(true);
    u.Label1->setAlignment(rf::Label::Center);
    u.Frame1 = form.frame(QStringLiteral("Frame1"), kFeed - 480, kDriven - 300, 960, 600, QStringLiteral("BalUn"));
    u.Frame1->setFontBold(true);
    u.Frame1->setForeColor(QColor(0xC0, 0x00, 0x00));
    u.Frame1->setBackColor(QColor(0xFF, 0xE0, 0x80));
    u.Frame1->setMouseIcon(QStringLiteral("Form3403_Frame1_MouseIcon.svg"));
    u.Label8 = fixedText(form, "Label8", kRight - 1560, kDrivenTail + 90, 1200, "Μονωτικο");
    u.Label8->setAlignment(rf::Label::RightJustify);
    u.Label8->setForeColor(kInsulator);
    s.arrow(kRight - 330, kDrivenTail + 240, kRight - 60, kDrivenTail + 240, kInsulator);

    // A/2 above the driven element, A below the reflector.
    s.line(kLeft, kDriven - 120, kLeft, kDriven - 600, kDimension);
    s.line(kFeed, kDriven - 420, kFeed, kDriven - 600, kDimension);
    s.dimension(kLeft, kDriven - 480, kFeed, kDriven - 480);
    // The width kFeed − 480 − kLeft = 1680 stops the A/2 value at the balun frame's left edge, so
    // the two do not overlap.
    u.Label3 = value(form, "Label3", kLeft, kDriven - 840, kFeed - 480 - kLeft);
    s.line(kLeft, kReflector + 120, kLeft, kReflector + 600, kDimension);
    s.line(kRight, kReflector + 120, kRight, kReflector + 600, kDimension);
    s.dimension(kLeft, kReflector + 480, kRight, kReflector + 480);
    u.Label2 = value(form, "Label2", kLeft, kReflector + 600, kRight - kLeft);
    // B, C and D down the left side, their values to the left.
    const double x = kLeft - 360;
    // x = 5400 puts the B, C and D dimension 360 left of the element ends, on the extension lines
    // that run from 120 to 480 left of the ends.
    for (double y : {kDriven, kDrivenTail, kReflectorTail, kReflector})
        s.line(kLeft - 120, y, kLeft - 480, y, kDimension);
    s.dimension(x, kDriven, x, kDrivenTail);
    s.dimension(x, kDrivenTail, x, kReflectorTail);
    s.dimension(x, kReflectorTail, x, kReflector);
    // These value labels run from 4200 to x − 60 = 5340 and are right-justified, so each ends just
    // short of the dimension line.
    u.Label4 = value(form, "Label4", 4200, (kDriven + kDrivenTail) / 2 - 140, x - 4260, rf::Label::RightJustify);
    u.Label6 = value(form, "Label6", 4200, (kDrivenTail + kReflectorTail) / 2 - 140, x - 4260,
                     rf::Label::RightJustify);
    u.Label5 = value(form, "Label5", 4200, (kReflectorTail + kReflector) / 2 - 140, x - 4260,
                     rf::Label::RightJustify);
    // E, the whole depth, on the right.
    s.line(kRight + 120, kDriven, kRight + 600, kDriven, kDimension);
    s.line(kRight + 120, kReflector, kRight + 600, kReflector, kDimension);
    s.dimension(kRight + 480, kDriven, kRight + 480, kReflector);
    // E's value starts 540 right of the elements, past the 480 where its dimension line stands.
    u.Label9 = value(form, "Label9", kRight + 540, (kDriven + kReflector) / 2 - 140, 1080, rf::Label::LeftJustify);
    // The letters of the dimensions.
    const struct {
        const char *name, *letter;
        double l, t;
    } letters[] = {
        {"Label10", "A/2", kLeft + 120, kDriven - 840},
        {"Label11", "A", kFeed - 1200, kReflector + 600},
        {"Label12", "B", kLeft - 300, (kDriven + kDrivenTail) / 2 - 140},
        {"Label13", "C", kLeft - 300, (kDrivenTail + kReflectorTail) / 2 - 140},
        {"Label14", "D", kLeft - 300, (kReflectorTail + kReflector) / 2 - 140},
        {"Label15", "E", kRight + 540, (kDriven + kReflector) / 2 - 480},
    };
    // Each letter shares a row with the value it names, for example A/2 at the left end of
    // Label3's row and E raised 340 above Label9.
    for (const auto &l : letters)
        fixedText(form, l.name, l.l, l.t, 480, l.letter)->setForeColor(kDimension);

    // ---- the stretched lengths --------------------------------------------------------
    u.Label18 = framedValue(form, "Frame11", "Ολικο μηκος διπολου", "Label18", 4440, 6600, &u.Frame11);
    u.Label7 = framedValue(form, "Frame4", "Ολικο μηκος ανακλαστηρα", "Label7", 7800, 6600, &u.Frame4);

    // ---- the photograph ----------------------------------------------------------------
    u.Image1 = form.image(QStringLiteral("Image1"), 11400, 120, 3720, 7320, QStringLiteral("Form3403_Image1.svg"));
    u.Image1->setStretch(true);

    u.Command4->Click = [this] { Command4_Click(); };
    u.Command2->Click = [this] { Command2_Click(); };
    u.Frame1->Click = [this] { mnuCurrentBalUnItem_Click(); };
}

void Form3403::Form_Load()
{
    f_ = 28.4;
    d_ = 19.05;
    ui_.Text1->setText(rf::numText(f_));
    ui_.Text2->setText(rf::numText(d_));
}

void Form3403::Form_Activate()
{
    // The calculation uses whatever the boxes hold at each activation, at first the Form_Load
    // defaults, and focus then returns to the frequency box.
    ui_.Command4->click();
    ui_.Text1->setFocus(Qt::OtherFocusReason);
}

void Form3403::Command4_Click()
{
    Ui &u = ui_;
    // The values are stored before the checks, so the balun hand-off gets a rejected entry too. On
    // rejection every result label keeps its previous text.
    f_ = rf::val(u.Text1->text());
    d_ = rf::val(u.Text2->text());
    if (!wire_beams::frequencyOk(f_) || !rf::inputOk(d_ > 0, moxon::kDiameterMessage))
        return;
    const double lambda = 300 / f_;
    // C is the insulated gap, and it depends on the wavelength alone with no diameter factor.
    const double C = 0.0149086 * lambda;
    // The fractions hold for a 19.05 mm conductor; another diameter scales
    // all but the gap.
    const double K = DipoleShorteningFactor(f_, d_) / DipoleShorteningFactor(f_, 19.05);
    // Example at the defaults, 28.4 MHz and 19.05 mm: K is exactly 1 and lambda ≈ 10.563 m, giving
    // A ≈ 3.874 m, B ≈ 0.513 m, C ≈ 0.157 m and D ≈ 0.732 m.
    const double A = (0.366704 * lambda) * K;
    const double D = (0.069253 * lambda) * K;
    const double B = (0.048573 * lambda) * K;
    const QString m = QStringLiteral("####0.000 m");
    u.Label6->setCaption(rf::fmt(C, m));
    // The stretched length of each element is its span plus both tails. With the figures above,
    // the reflector total D + D + A ≈ 5.337 m and the driven total B + B + A ≈ 4.900 m.
    u.Label7->setCaption(rf::fmt(D + D + A, m));
    u.Label18->setCaption(rf::fmt(B + B + A, m));
    u.Label2->setCaption(rf::fmt(A, m));
    u.Label5->setCaption(rf::fmt(D, m));
    u.Label3->setCaption(rf::fmt(A / 2, m));
    u.Label4->setCaption(rf::fmt(B, m));
    // E is the whole depth between the elements, covering the driven tail, the gap and the
    // reflector tail: 0.732 + 0.157 + 0.513 ≈ 1.402 m at the defaults.
    u.Label9->setCaption(rf::fmt(D + C + B, m));
}

void Form3403::Command2_Click()
{
    Ui &u = ui_;
    // Blanks all eight values that Command4_Click writes.
    for (rf::Label *l : {u.Label3, u.Label4, u.Label5, u.Label6, u.Label2, u.Label18, u.Label7, u.Label9})
        l->setCaption(QString());
}

// Until the first calculation this passes on the 28.4 MHz default from Form_Load.
void Form3403::mnuCurrentBalUnItem_Click() { wire_beams::handToBalun(f_); }

RF_REGISTER_PAGE(Form3403);
