/*
 * Draws a two-band dipole whose traps are coaxial stubs, with its dimension lines, the result
 * frames above the wire and the input frames below, then reads and checks the inputs and shows the
 * computed lengths. The drawing is built from `kAntenna`: its edge list `e` gives the boundaries
 * of the six sections, and every dimension, result label, stub and pointer is placed on those
 * edges. `Form_Load` writes the defaults into the boxes. `Command1_Click` reads them back into the
 * members, checks them, hands them to `trap_dipoles::stubTrapDipole` and writes the result into
 * the labels. `Command2_Click` empties the length labels, and the balun menu uses the member f1
 * left by the last press.
 */
#include "pages/multiband_dipoles/Form3103.h"

#include "app/input_check.h"
#include "pages/dipoles/dipole_page.h"
#include "pages/dipoles/dipole_sketch.h"
#include "pages/multiband_dipoles/trap_dipole_calc.h"
#include "pages/multiband_dipoles/trap_dipole_sketch.h"
#include "platform/numbers.h"

namespace form3103 {
using dipoles::kDimension;

// The wire runs, twips: outer | stub | inner | feed | inner | stub | outer.
const trap_dipoles::TrapDipoleLayout kAntenna{600, 2640, 4440, 7620, 3540};
const QColor kOuterWire(0, 0, 0xFF), kInnerWire(0xFF, 0, 0);

// A stub of coaxial cable between x1 and x2 on the wire: the jacket, the
// centre conductor in it and, at the outer end, the short between braid and
// centre conductor.
void coaxStub(dipoles::Sketch &s, double x1, double x2, double y, bool shortAtLeft)
{
    // The jacket is 150 twips high and centred on the wire at y. The centre conductor is inset 30
    // twips from each end, so it shows inside the jacket.
    s.box(x1, y - 75, x2 - x1, 150, QColor(0x40, 0x40, 0x40));
    s.line(x1 + 30, y, x2 - 30, y, QColor(0xE0, 0xA0, 0x40), 1);
    // The short is drawn at the same 30-twip inset, at whichever end the caller names as the outer
    // one.
    const double shortX = shortAtLeft ? x1 + 30 : x2 - 30;
    s.line(shortX, y - 75, shortX, y + 75, QColor(0xE0, 0xA0, 0x40), 2);
}

// A frame on the drawing holding one input box.
rf::TextBox *inputFrame(rf::Form &form, rf::Frame *&frame, const char *frameName, const QString &caption,
                        const char *boxName, double l, double t, double w)
{
    frame = form.frame(QString::fromUtf8(frameName), l, t, w, 720, caption);
    // The box is inset 120 twips on each side of the frame, so its width is the frame's width less
    // 240.
    return form.textBox(QString::fromUtf8(boxName), 120, 300, w - 240, 315, QString(), frame);
}

// A framed result: the frame's caption names it, the bold label shows it.
rf::Label *resultFrame(rf::Form &form, rf::Frame *&frame, const char *frameName, const QString &caption,
                       const char *labelName, double l, double t, double w, const QColor &back)
{
    frame = form.frame(QString::fromUtf8(frameName), l, t, w, 660, caption);
    // The 1800-wide label is centred in the frame. For example, with w = 2640 its left edge is at
    // 2640/2 − 900 = 420.
    rf::Label *r = dipoles::boldLabel(form, QString::fromUtf8(labelName), w / 2 - 900, 300, 1800, 285, QString(),
                                      Qt::black, frame);
    r->setBorder(true);
    r->setBackColor(back);
    return r;
}
} // namespace form3103

void Form3103::build(rf::Form &form)
{
    using namespace form3103;
    dipoles::pageWindow(*this, form,
                        QStringLiteral("1.1.8  Πολυζωνικο διπολο με Ομοαξονικες παγιδες φραγης (Οριζοντια ή μορφης  Λ )"));
    // The balun menu's handler reads the member f1, not the text box, so it sees only what the
    // last press of Command1 stored.
    dipoles::balunMenu(*this, form, [this] { mnuCurrentBalUnItem_Click(); });

    Ui &u = ui_;
    dipoles::Sketch s(form);

    // ---- dimensions above the antenna, from the top -----------------------------------------
    const trap_dipoles::TrapDipoleLayout &a = kAntenna;
    // `e` holds the seven section boundaries from left to right. The left stub lies between e[1]
    // and e[2], the feed point is at e[3], and the right stub lies between e[4] and e[5].
    const auto e = a.edges();
    // These are the y positions of the four dimension rows, from the top down.
    const double dimF3 = 900, dimTotal = 1680, dimF2 = 2460, dimSections = 3120;
    trap_dipoles::span(s, a, a.left, a.right(), dimF3);
    s.dimH(a.left, a.right(), dimTotal, kDimension);
    // This span covers only the inner sections from e[2] to e[4], between the two stubs.
    trap_dipoles::span(s, a, e[2], e[4], dimF2);
    // These extension lines drop from just above the section row to just above the wire at e[1],
    // e[3] and e[5].
    for (double x : {e[1], e[3], e[5]})
        s.extension(x, dimSections - 120, x, a.wire - 60, kDimension);
    for (std::size_t i = 0; i + 1 < e.size(); ++i)
        s.dimH(e[i], e[i + 1], dimSections, kDimension);

    // The f3 frame is 6600 wide and centred on the feed point at the very top of the page.
    u.Label14 = resultFrame(form, u.Frame9, "Frame9",
                            QStringLiteral("Η κεραια λειτουργει με στασιμα (2.1/1)  σαν 3λ/2 και στην f3="), "Label14",
                            a.centre - 3300, 120, 6600, QColor(255, 128, 128));
    u.Label8 = resultFrame(form, u.Frame7, "Frame7", QStringLiteral("Μηκος για την f1"), "Label8", a.centre - 1320,
                           dimF3 + 90, 2640, QColor(255, 255, 0));
    u.Label9 = resultFrame(form, u.Frame8, "Frame8", QStringLiteral("Μηκος για  την f2"), "Label9", a.centre - 1320,
                           dimTotal + 90, 2640, QColor(255, 255, 0));
    // The six labels sit over the sections e[0]–e[1] through e[5]–e[6]. Their order, X S A A S X,
    // must match the captions written in Command1_Click.
    rf::Label **sections[] = {&u.Label2, &u.Label3, &u.Label4, &u.Label5, &u.Label6, &u.Label7};
    for (std::size_t i = 0; i < 6; ++i)
        *sections[i] = trap_dipoles::lengthLabel(form, QStringLiteral("Label%1").arg(i + 2), e[i], e[i + 1],
                                                 dimSections - 45, 1200, QColor(255, 224, 192));

    // ---- the antenna: outer wires blue, inner wires red, the two stubs ------------------------
    trap_dipoles::wireRuns(s, a, kOuterWire, kInnerWire, 3);
    // Each stub is shorted at its outer end, the end nearer the tip of the wire. The left stub's
    // outer end is on the left and the right stub's is on the right.
    coaxStub(s, e[1], e[2], a.wire, true);
    coaxStub(s, e[4], e[5], a.wire, false);
    // The feed line runs down from the feed point on the wire to y = 6600.
    trap_dipoles::feedLine(s, a, a.wire, 6600);
    u.Label13 = dipoles::caption(form, QStringLiteral("Label13"), a.centre + 240, 5400, 1200, QStringLiteral("Ζο=50Ω"),
                                 true);

    // The conductors and their diameters.
    u.Label11 = dipoles::caption(form, QStringLiteral("Label11"), 1500, a.wire + 420, 480, QStringLiteral("d2"), true,
                                 kOuterWire);
    // Each diameter caption gets a short pointer up to its own wire, drawn in that wire's colour.
    trap_dipoles::pointer(s, 1620, a.wire + 420, 1620, a.wire + 60, kOuterWire);
    u.Label12 = dipoles::caption(form, QStringLiteral("Label12"), 5880, a.wire + 420, 480, QStringLiteral("d1"), true,
                                 kInnerWire);
    trap_dipoles::pointer(s, 6000, a.wire + 420, 6000, a.wire + 60, kInnerWire);

    // The two ends of the right stub.
    u.Label16 = form.label(QStringLiteral("Label16"), 8640, a.wire + 600, 2400, 480,
                           QStringLiteral("Ανοιχτο κυκλωμα θωρακισης και εσωτερικου αγωγου"));
    u.Label16->setWordWrap(true);
    u.Label16->setAlignment(rf::Label::RightJustify);
    // This pointer ends just inside the inner end of the right stub (e[4] + 60), the end the label
    // calls open.
    trap_dipoles::pointer(s, 11040, a.wire + 600, e[4] + 60, a.wire + 150);
    u.Label15 = form.label(QStringLiteral("Label15"), 12480, a.wire + 600, 2640, 480,
                           QStringLiteral("Βραχυκυκλωμα θωρακισης και εσωτερικου αγωγου"));
    u.Label15->setWordWrap(true);
    // This pointer ends just inside the outer, shorted end of the right stub (e[5] − 60).
    trap_dipoles::pointer(s, 12600, a.wire + 600, e[5] - 60, a.wire + 150);

    // Under the left stub: what the stub is at f2 and at f1.
    u.Image1 = form.image(QStringLiteral("Image1"), 3000, a.wire + 420, 1080, 720,
                          QStringLiteral("Trap_ParallelLC.svg"));
    u.Label17 = form.label(QStringLiteral("Label17"), 2220, a.wire + 1200, 2640, 480,
                           QStringLiteral("Ισοδυναμο κυκλωμα γραμμης λ/4 στην συχνοτητα f2"));
    u.Image2 = form.image(QStringLiteral("Image2"), 2940, a.wire + 1830, 1200, 450,
                          QStringLiteral("Network_CoilLying.svg"));
    u.Label18 = form.label(QStringLiteral("Label18"), 2220, a.wire + 2340, 2640, 480,
                           QStringLiteral("Ισοδυναμο κυκλωμα γραμμης λ/4 στην συχνοτητα f1"));
    for (rf::Label *l : {u.Label17, u.Label18}) {
        l->setWordWrap(true);
        l->setAlignment(rf::Label::Center);
    }

    // The height above the ground at the right end.
    const double groundY = 9600;
    s.ground(12000, 15120, groundY);
    // The height dimension runs from the right end of the wire down to the ground line at y =
    // 9600.
    s.dimV(a.right(), a.wire + 60, groundY - 30, kDimension);

    // ---- inputs ----------------------------------------------------------------------------

    const double inputsTop = 6960;
    // The f1 and f2 frames share one row, at inputsTop, with the coaxial cable frame.
    u.Text1 = inputFrame(form, u.Frame1, "Frame1", QStringLiteral("Συχνοτητα f1="), "Text1", 240, inputsTop, 2160);
    u.Text2 = inputFrame(form, u.Frame2, "Frame2", QStringLiteral("Συχνοτητα f2="), "Text2", 2520, inputsTop, 2160);
    u.Frame3 = form.frame(QStringLiteral("Frame3"), 4800, inputsTop, 2520, 1140, QStringLiteral(" Ομοαξονικο καλωδιο "));
    u.Label1 = form.label(QStringLiteral("Label1"), 120, 330, 1080, 255, QStringLiteral("Συντ.βραχ.="), u.Frame3);
    u.Text3 = form.textBox(QStringLiteral("Text3"), 1260, 300, 1140, 315, QString(), u.Frame3);
    u.Label10 = form.label(QStringLiteral("Label10"), 120, 720, 1080, 255, QStringLiteral("Ζο(Ω)="), u.Frame3);
    u.Text4 = form.textBox(QStringLiteral("Text4"), 1260, 690, 1140, 315, QString(), u.Frame3);
    for (rf::Label *l : {u.Label1, u.Label10})
        l->setAlignment(rf::Label::RightJustify);
    // The diameters under their wires, the height beside its line.
    u.Text5 = inputFrame(form, u.Frame4, "Frame4", QStringLiteral("διαμετρος d1(mm)="), "Text5", 5160,
                         kAntenna.wire + 900, 2160);
    u.Text6 = inputFrame(form, u.Frame5, "Frame5", QStringLiteral("διαμετρος d2(mm)="), "Text6", 120,
                         kAntenna.wire + 900, 1980);
    u.Text7 = inputFrame(form, u.Frame6, "Frame6", QStringLiteral("Υψος (m)="), "Text7", 12600, 7200, 1800);

    u.Command1 = form.button(QStringLiteral("Command1"), 240, 8400, 2160, 495, QStringLiteral("ΥΠΟΛΟΓΙΣΜΟΣ"));
    u.Command1->setBackColor(QColor(255, 255, 128));
    u.Command2 = form.button(QStringLiteral("Command2"), 2520, 8400, 2160, 495, QStringLiteral("ΚΑΘΑΡΙΣΜΟΣ"));
    u.Command2->setBackColor(QColor(255, 192, 192));
    u.Command1->Click = [this] { Command1_Click(); };
    u.Command2->Click = [this] { Command2_Click(); };
}

// Every opening starts from the defaults.
void Form3103::Form_Load()
{
    // These are the defaults for every opening: 7.05 and 14.2 MHz, velocity factor 0.66, 50 Ω,
    // both diameters 1.785 mm, and a height of 6 m.
    f1 = 7.05;
    f2 = 14.2;
    vf = 0.66;
    Z0 = 50;
    d1 = 1.785;
    d2 = 1.785;
    h = 6;
    Ui &u = ui_;
    // Each box is paired with the member it shows, so the boxes and the members start out equal.
    for (auto [box, v] : {std::pair{u.Text1, f1}, {u.Text2, f2}, {u.Text3, vf}, {u.Text4, Z0}, {u.Text5, d1},
                          {u.Text6, d2}, {u.Text7, h}})
        box->setText(rf::numText(v));
}

void Form3103::Command1_Click()
{
    Ui &u = ui_;
    // The members take the text before any check, so even a rejected value stays in f1 and later
    // reaches the balun menu.
    f1 = rf::val(u.Text1->text());
    f2 = rf::val(u.Text2->text());
    vf = rf::val(u.Text3->text());
    Z0 = rf::val(u.Text4->text());
    d1 = rf::val(u.Text5->text());
    d2 = rf::val(u.Text6->text());
    h = rf::val(u.Text7->text());
    // The || chain stops at the first false check. The checks after it are not reached, and the
    // handler returns with the result labels as they were. f2 must be strictly greater than f1.
    if (!rf::inputOk(f1 > 0, QStringLiteral(" Δωστε συχνοτητα f1 > 0 ")) ||
        !rf::inputOk(f2 > f1, QStringLiteral(" Δωστε συχνοτητα f2 >f1 ")) ||
        !rf::inputOk(vf > 0, QStringLiteral(" Δωστε τον συντελεστη βραχυνσης του καλωδιου που ειναι κατασκευασμενη "
                                            "η φραγη της  κεραια (πχ 0.66) ")) ||
        !rf::inputOk(Z0 > 0, QStringLiteral(" Δωστε την κυματικη αντισταση του καλωδιου που ειναι κατασκευασμενη η "
                                            "φραγη της  κεραια (πχ Ζ0=50Ω ή 75Ω κλπ) ")) ||
        !rf::inputOk(d1 > 0, QStringLiteral(" Δωστε διαμετρο d1 > 0 ")) ||
        !rf::inputOk(d2 > 0, QStringLiteral(" Δωστε διαμετρο d2 > 0 ")) ||
        !rf::inputOk(h > 0, QStringLiteral(" Δωστε Yψos > 0 ")))
        return;

    // Per the labels it feeds, r.X is an outer section, r.S a stub, r.A an inner section, r.total
    // the whole wire, r.L2 the f2 length and r.f3 the third frequency.
    const trap_dipoles::StubTrapDipole r = trap_dipoles::stubTrapDipole(f1, f2, vf, d1, d2);
    // An upper frequency too close to the lower leaves no room for the outer
    // sections: no negative length is shown.
    if (!rf::inputOk(r.X > 0, QStringLiteral(" Το εξωτερικο τμημα X βγαινει αρνητικο , δωστε μεγαλυτερη f2 ")))
        return;

    const QString m = QStringLiteral("####0.00 m");
    // The antenna is symmetric, so each value is written to a mirrored pair of labels: X at both
    // ends, S on both stubs, A on both sides of the feed.
    u.Label2->setCaption(rf::fmt(r.X, m));
    u.Label7->setCaption(rf::fmt(r.X, m));
    u.Label3->setCaption(rf::fmt(r.S, m));
    u.Label6->setCaption(rf::fmt(r.S, m));
    u.Label4->setCaption(rf::fmt(r.A, m));
    u.Label5->setCaption(rf::fmt(r.A, m));
    u.Label8->setCaption(rf::fmt(r.total, m));
    u.Label9->setCaption(rf::fmt(r.L2, m));
    u.Label14->setCaption(rf::fmt(r.f3, QStringLiteral("####0.00 MHZ")));
}

// The lengths go; the inputs and f3 stay.
void Form3103::Command2_Click()
{
    Ui &u = ui_;
    // Label14 (f3) is not in this list, so the last f3 stays on screen.
    for (rf::Label *l : {u.Label2, u.Label3, u.Label4, u.Label5, u.Label6, u.Label7, u.Label8, u.Label9})
        l->setCaption(QString());
}

// The choke for the f1 of the last press, on a 15 cm PVC pipe.
void Form3103::mnuCurrentBalUnItem_Click()
{
    // Before any press this is the default 7.05 from Form_Load.
    dipoles::balunOnPipe(f1);
}

RF_REGISTER_PAGE(Form3103);
