/*
 * Builds and runs the offset-reflector page. Three builders lay out the inputs frame, the results
 * frame and the labelled drawing over a full-page picture, and build wires the buttons and the
 * clickable per-axis F/D labels. Command1 reads the six inputs into members and checks them in
 * turn. It then runs the rim search from offset_reflector and writes each result through one
 * FaultTrap, each result naming the earlier quantities it uses. It keeps fdG, fdA and fdEq, which
 * the feed buttons later hand to Form208, Form212b, Form212c and Form212d, so a feed button
 * pressed before any computation works from F/D 0.
 */
#include "pages/reflectors/Form212.h"

#include "app/input_check.h"
#include "lib/module1.h"
#include "pages/horns/Form208.h"
#include "pages/horns/Form212b.h"
#include "pages/horns/Form212c.h"
#include "pages/horns/Form212d.h"
#include "pages/horns/pyramid_horn.h"
#include "pages/reflectors/offset_reflector.h"
#include "pages/reflectors/reflector_curves.h"
#include "pages/reflectors/reflector_page_parts.h"
#include "platform/fault_trap.h"
#include "platform/numbers.h"

#include <cmath>

namespace form212 {

// Formats for rf::fmt: lengths and angles get one decimal and a unit, while the bare F/D ratios
// get two decimals.
const QString kMm = QStringLiteral("####0.0 mm");
const QString kDegrees = QStringLiteral("####0.0 μρς");
const QString kRatio = QStringLiteral("####0.00");
// Cursor picture set on the two clickable per-axis F/D labels and on Command3.
const QString kPointer = QStringLiteral("Form212_MouseIcon.svg");
const QColor kCyan(0x00, 0xFF, 0xFF), kGreen(0x00, 0xC0, 0x00), kLightGreen(0x80, 0xFF, 0x80);
// Turns radians into degrees for every angle shown; 1 rad gives about 57.3.
constexpr double kDeg = 180 / 3.14159265358979;

// The drawing occupies the right of the page; the picture fills the page.
constexpr double kPageW = 1016, kPageH = 730;

// Both results frame columns (pixels in the frame).
constexpr double kCaptionW = 372, kValueL = 380, kValueW = 112, kRowH = 26;

// A frequency of 0 divides by zero in the feed computations.
double wavelengthCm(double fMHz)
{
    if (fMHz == 0)
        throw rf::ArithmeticFault("division by zero");
    // Gives the wavelength in cm from MHz, the unit the feed pages receive; 2412 MHz gives
    // 30000/2412 ≈ 12.44 cm.
    return 30000 / fMHz;
}

} // namespace form212

void Form212::build(rf::Form &form)
{
    using namespace form212;
    using namespace reflector_parts;
    using rf::px;
    Ui &u = ui_;
    pageWindow(form, QStringLiteral("1.6.17    Κατροπτρo μετατοπισμενης τροφοδοσιας (Offset) "), kPageW, kPageH);
    addFileMenu();
    // The picture is created before any other control, so the frames, labels and buttons added
    // after it lie in front of it.
    u.Image1 = form.image(QStringLiteral("Image1"), px(0), px(0), px(kPageW), px(kPageH),
                          QStringLiteral("Form212_Image1.svg"));
    buildInputs(form);
    buildResults(form);
    buildDrawing(form);

    // Each handler is bound once here. The feed handlers read fdEq, fdG or fdA at the moment of
    // the click, so they use the last computation's values, or 0 before the first.
    u.Command1->Click = [this] { Command1_Click(); };
    u.Command2->Click = [this] { Command2_Click(); };
    u.Command4->Click = [this] { Command4_Click(); };
    // The cylindrical feed is reached three ways: Command3 uses the mean F/D, and the two per-axis
    // labels use the minor-axis or the major-axis F/D.
    u.Command3->Click = [this] { cylindricalFeed(fdEq); };
    u.Label37->Click = [this] { cylindricalFeed(fdG); };
    u.Label48->Click = [this] { cylindricalFeed(fdA); };
    u.Command7->Click = [this] { Command7_Click(); };
    u.Command8->Click = [this] {
        // Form212c receives the −10 dB beamwidth for fdA first and for fdG second, and Command9
        // hands Form212d the same two in the opposite order.
        rf::pages().get<Form212c>().openFor(f, reflector_curves::phi10(fdA), reflector_curves::phi10(fdG));
    };
    u.Command9->Click = [this] {
        rf::pages().get<Form212d>().openFor(f, reflector_curves::phi10(fdG), reflector_curves::phi10(fdA));
    };
}

void Form212::buildInputs(rf::Form &form)
{
    using rf::px;
    Ui &u = ui_;
    u.Frame1 = form.frame(QStringLiteral("Frame1"), px(6), px(6), px(500), px(196), QStringLiteral("ΔΕΔΟΜΕΝΑ"));
    const struct {
        rf::TextBox **box;
        const char *name, *label, *caption;
    } rows[] = {
        {&u.Text1, "Text1", "Label1", "Συχνοτητα f(MHZ)="},
        {&u.Text2, "Text2", "Label2", "Διασταση Α'Β' (mm)="},
        {&u.Text3, "Text3", "Label3", "Διασταση Γ'Δ' (mm)="},
        {&u.Text4, "Text4", "Label4", "Βαθος ΖΗ (mm)="},
        {&u.Text5, "Text5", "Label5", "Αποσταση ΑΖ (mm)="},
        {&u.Text6, "Text6", "Label6", "Αποδοση η="},
    };
    // Rows start 22 px into the frame and sit 28 px apart; each caption is 3 px lower than its box
    // so that the texts line up.
    double t = 22;
    for (const auto &r : rows) {
        form.label(QString::fromLatin1(r.label), px(12), px(t + 3), px(200), px(18), QString::fromUtf8(r.caption),
                   u.Frame1);
        *r.box = form.textBox(QString::fromLatin1(r.name), px(220), px(t), px(120), px(22), QString(), u.Frame1);
        t += 28;
    }
}

void Form212::buildResults(rf::Form &form)
{
    using namespace form212;
    using namespace reflector_parts;
    using rf::px;
    Ui &u = ui_;
    u.Frame2 = form.frame(QStringLiteral("Frame2"), px(6), px(208), px(500), px(356), QStringLiteral("ΖΗΤΟΥΜΕΝΑ"));
    const struct {
        rf::Label **value;
        const char *name, *label, *caption;
    } rows[] = {
        {&u.Label29, "Label29", "Label7", "1) Εστιακη αποσταση F παραβολικου κατροπτρου ΕΟ ="},
        {&u.Label30, "Label30", "Label8", "2)  Διαμετρος D παραβολικου κατροπτρου ΒΚ="},
        {&u.Label31, "Label31", "Label9", "3)  Λογος F/D  παραβολικου κατροπτρου  ΕΟ/ΒΚ="},
        {&u.Label32, "Label32", "Label10", "4)  Αποσταση ΕΑ="},
        {&u.Label33, "Label33", "Label11", "5)  Αποσταση ΕΒ="},
        {&u.Label34, "Label34", "Label12", "6)  Γωνια κλισεως κατροπτρου ως προς τον αξονα oy   Θκ="},
        {&u.Label35, "Label35", "Label13", "7)  Γωνια φωτισμου μεγαλου αξονα Α'Β' ="},
        {&u.Label36, "Label36", "Label14", "8)  Γωνια φωτισμου μικρου αξονα Γ'Δ' ="},
        {&u.Label39, "Label39", "Label15", "9)  Απολαβη κατροπτρου ="},
        {&u.Label38, "Label38", "Label16", "H xoανη  τροφοδοσιας  να σχεδιαστει για ισοδυναμο F/D ="},
    };
    // There are ten result rows 26 px apart, so the loop ends with t = 22 + 10·26 = 282. The
    // per-axis F/D row goes there, and the two buttons go 36 px lower.
    double t = 22;
    for (const auto &r : rows) {
        rf::Label *c = form.label(QString::fromLatin1(r.label), px(8), px(t + 1), px(kCaptionW), px(19),
                                  QString::fromUtf8(r.caption), u.Frame2);
        c->setFontSize(8);
        *r.value = result(form, QString::fromLatin1(r.name), kValueL, t, kValueW, u.Frame2);
        (*r.value)->setCaption(QString::fromLatin1(r.name));
        t += kRowH;
    }
    // The per-axis F/D under the feed's, hidden until Command4 shows them.
    u.Label37 = result(form, QStringLiteral("Label37"), kValueL - 150, t + 2, 60, u.Frame2);
    u.Label59 = form.label(QStringLiteral("Label59"), px(kValueL - 84), px(t + 4), px(16), px(18), QStringLiteral("ή"),
                           u.Frame2);
    u.Label48 = result(form, QStringLiteral("Label48"), kValueL - 64, t + 2, 60, u.Frame2);
    u.Label37->setToolTip(QStringLiteral("Πατειστε εδω για να υπολογισετε την χοανη  με F/D την μικρη διαμετρο του κατροπτρου "));
    u.Label48->setToolTip(QStringLiteral("Πατειστε εδω για να υπολογισετε την χοανη  με F/D την μεγαλη διαμετρο κατροπτρου "));
    for (rf::Label *l : {u.Label37, u.Label48}) {
        l->setCaption(l->objectName());
        l->setMouseIcon(kPointer);
    }
    // All three start hidden, and Command4_Click shows or hides them together as perAxisShown
    // flips.
    for (rf::Label *l : {u.Label37, u.Label59, u.Label48})
        l->setVisible(false);
    u.Command1 = form.button(QStringLiteral("Command1"), px(60), px(t + 36), px(170), px(34),
                             QStringLiteral("ΥΠΟΛΟΓΙΣΜΟΣ"), u.Frame2);
    u.Command2 = form.button(QStringLiteral("Command2"), px(270), px(t + 36), px(170), px(34),
                             QStringLiteral("ΚΑΘΑΡΙΣΜΟΣ"), u.Frame2);
}

// The three views are in the picture; here their values, the strings'
// labels, the captions, the comment and the feed buttons.
void Form212::buildDrawing(rf::Form &form)
{
    using namespace form212;
    using namespace reflector_parts;
    using rf::px;
    Ui &u = ui_;
    // Makes a bold, dark-blue value label over the picture; its caption starts as its own name
    // until Command1 writes a number into it.
    const auto value = [&](rf::Label *&l, const char *name, double x, double y, double w) {
        l = form.label(QString::fromLatin1(name), px(x), px(y), px(w), px(18), QString::fromLatin1(name));
        l->setFontBold(true);
        l->setForeColor(QColor(0x00, 0x00, 0xA0));
    };
    // Side view: strings from the focus E to the rim points, A and B.
    drawnText(form, QStringLiteral("Label44"), 760, 150, 130, QStringLiteral("σκοινι μηκους ΕΒ="));
    value(u.Label45, "Label45", 890, 150, 96);
    drawnText(form, QStringLiteral("Label46"), 770, 250, 130, QStringLiteral("σκοινι μηκους ΕΑ= "));
    value(u.Label47, "Label47", 900, 250, 96);
    drawnText(form, QStringLiteral("Label57"), 734, 102, 20, QStringLiteral("B("));
    value(u.Label55, "Label55", 754, 102, 60);
    value(u.Label56, "Label56", 814, 102, 54);
    drawnText(form, QStringLiteral("Label52"), 522, 196, 24, QStringLiteral("A ( "));
    value(u.Label53, "Label53", 546, 196, 64);
    value(u.Label54, "Label54", 610, 196, 50);
    drawnText(form, QStringLiteral("Label58"), 574, 226, 60, QStringLiteral("O (0,0)"));
    // This 9×9 square on the side view toggles the per-axis F/D labels.
    u.Command4 = form.button(QStringLiteral("Command4"), px(664), px(230), px(9), px(9), QString());
    u.Command4->setBackColor(kLightGreen);

    // Outline view (an ellipse) and circular view.
    value(u.Label51, "Label51", 560, 476, 96);
    value(u.Label62, "Label62", 650, 372, 90);
    drawnText(form, QStringLiteral("Label60"), 520, 498, 250,
              QStringLiteral("Ελλειψοειδες κατροπτρο , με μεγαλη διαμετρο = Α'Β'                    και μικρη "
                             "διαμετρο = Γ'Δ.           Ετσι φαινεται το κατροπτρο οταν το βλεπουμε απο την "
                             "εστια."),
              5);
    drawnText(form, QStringLiteral("Label49"), 800, 476, 70, QStringLiteral("Α\"Β\"=Γ'Δ'="));
    value(u.Label50, "Label50", 870, 476, 96);
    drawnText(form, QStringLiteral("Label61"), 780, 498, 226,
              QStringLiteral("Σαν κυκλος φαινεται το ελλειψοειδες κατροπτρο απο την θεση της αλλης κεραιας."), 4);

    drawnText(form, QStringLiteral("Label63"), 12, 574, 494,
              QStringLiteral("ΣΧΟΛΙΑ: Τα κατοπτρα offset εχουν μεγαλυτερη αποδοση απο τα συμμετρικα, γιατι η "
                             "τροφοδοσια δεν τα σκιαζει, και ειναι φθηνα. Η εστια μπαινει στην κατω πλευρα, ωστε η "
                             "χοανη να βλεπει τον ψυχρο ουρανο και οχι την θερμη γη, και η γραμμη τροφοδοσιας να "
                             "ειναι κοντυτερη. Το μειονεκτημα τους, η δυσκολη σκοπευση, ειναι αυτο που βοηθα να "
                             "λυθει αυτη η σελιδα."),
              7);

    // The feed buttons; the small squares come after, so they lie in front.
    u.Command8 = form.button(QStringLiteral("Command8"), px(520), px(640), px(236), px(48),
                             QStringLiteral("Υπολογισμος Πυραμιδοειδους Χοανης Τελικα"));
    u.Command8->setBackColor(kCyan);
    u.Command9 = form.button(QStringLiteral("Command9"), px(768), px(640), px(236), px(48),
                             QStringLiteral("Υπολογισμος Κυλινδρικης Χοανης Τελικα"));
    u.Command9->setBackColor(kLightGreen);
    // Each small square sits at the top-right corner of its big button: 520 + 236 − 9 puts its
    // right edge on the button's right edge.
    u.Command7 = form.button(QStringLiteral("Command7"), px(520 + 236 - 9), px(640), px(9), px(9),
                             QStringLiteral(" Πυραμιδοειδης Χοανη"));
    u.Command7->setBackColor(kCyan);
    u.Command3 = form.button(QStringLiteral("Command3"), px(768 + 236 - 9), px(640), px(9), px(9),
                             QStringLiteral("Κυλινδρικη Χοανη"));
    u.Command3->setBackColor(kGreen);
    u.Command3->setMouseIcon(kPointer);
    u.Command3->setToolTip(
        QStringLiteral("Πατειστε εδω για να υπολογισετε την χοανη με F/D την μεση διαμετρο κατροπτρου "));
    // Too small for their captions: the squares show only their colour.
    for (rf::CommandButton *b : {u.Command7, u.Command3, u.Command4}) {
        b->setFixedSize(b->size());
        b->setForeColor(b->backColor());
    }
}

void Form212::Form_Load()
{
    CenterForm();
    // The defaults form a complete worked case. Computing on them gives per-axis F/D of about 0.67
    // and 0.72 and a gain near 22.5 dBi.
    f = 2412;
    AB = 810;
    GD = 750;
    ZH = 70;
    AZ = 390;
    eta = 0.5;
    Ui &u = ui_;
    u.Text1->setText(rf::numText(f));
    u.Text2->setText(rf::numText(AB));
    u.Text3->setText(rf::numText(GD));
    u.Text4->setText(rf::numText(ZH));
    u.Text5->setText(rf::numText(AZ));
    u.Text6->setText(rf::numText(eta));
    // Resetting the flag makes the next Command4 press show the per-axis labels.
    perAxisShown = false;
}

void Form212::Command1_Click()
{
    using namespace form212;
    using rf::Quantity;
    namespace geo = offset_reflector;
    Ui &u = ui_;
    // All six inputs are stored before any check, so a rejected value still replaces the kept one,
    // and the feed buttons then use this f.
    f = rf::val(u.Text1->text());
    AB = rf::val(u.Text2->text());
    GD = rf::val(u.Text3->text());
    ZH = rf::val(u.Text4->text());
    AZ = rf::val(u.Text5->text());
    eta = rf::val(u.Text6->text());
    // The drawing's diameter captions are written before the checks, so they follow the inputs
    // even when a check below stops the computation.
    u.Label51->setCaption(rf::fmt(AB, kMm));
    u.Label50->setCaption(rf::fmt(GD, kMm));
    u.Label62->setCaption(rf::fmt(GD, kMm));
    if (!rf::inputOk(f > 0, QStringLiteral(" Δωστε συχνοτητα f > 0 ")))
        return;
    // The wavelength here is in mm (300000/f), matching the mm diameter in the gain; 2412 MHz
    // gives about 124.4 mm.
    const double lamda = 300000 / f;
    if (!rf::inputOk(AB > 0, QStringLiteral(" Δωστε μεγαλη διαμετρο κατροπτρου σε mm > 0 ")))
        return;
    if (!rf::inputOk(GD > 0, QStringLiteral(" Δωστε μικρη διαμετρο κατροπτρου σε mm > 0 ")))
        return;
    // Requiring AB > GD also keeps q = GD/AB below 1, so the square root in the start construction
    // stays real.
    if (!rf::inputOk(AB > GD, QStringLiteral(" Δωστε μικρη διαμετρο κατροπτρου < μεγαλη διαμετρο σε mm > 0 ")))
        return;
    // Every construction divides by the depth.
    if (!rf::inputOk(ZH > 0, QStringLiteral(" Δωστε βαθος ΖΗ σε mm > 0 ")))
        return;

    const geo::Rim rim{AB, ZH, AZ};
    // One trap guards every result below; the braces in each call list the earlier quantities its
    // lambda dereferences.
    rf::FaultTrap trap(QString::fromUtf8(horns::kTrapText));
    // A seen from the vertex at the inclination where the chord spans Γ'Δ'.
    geo::Construction start;
    const Quantity startX = trap.show(u.Label53, QStringLiteral("####0.0  ,"), {}, [&] {
        // atan(q/√(1−q²)) equals asin q, the inclination at which B rises GD above A. With 750 and
        // 810, q ≈ 0.926 and θ ≈ 67.8°.
        const double q = GD / AB;
        start = geo::chord(rim, std::atan(q / std::sqrt(1 - q * q)));
        return start.X;
    });
    // K needs startX listed because both come from the construction that the first lambda fills.
    trap.show(u.Label54, QStringLiteral("####0.0)"), {startX}, [&] { return start.K; });

    // A search that runs out of inclinations has found nothing to show.
    geo::Search s;
    // The step's number is only a marker: the check below tests whether the step produced a
    // quantity, and the throw on a failed search stops that.
    const Quantity searched = trap.step({}, [&] {
        s = geo::findVertex(rim);
        // The count is stored before the throw, so constructions() reports failed searches as
        // well.
        constructions_ = s.constructions;
        if (!s.found)
            throw rf::ArithmeticFault("no inclination puts the axis through A");
        return 0.0;
    });
    if (!searched)
        return;
    // c is the construction where |K| fell to 0.1 mm or less, so X = K²/4F is tiny and A is
    // practically the vertex.
    const geo::Construction &c = s.last;
    // phi is the angle whose tangent is (yB−K)/(xB−X). It serves below as the chord's inclination
    // for EB, for both illumination angles and for B's coordinates.
    const Quantity phi = trap.step({}, [&] { return std::atan((c.yB - c.K) / (c.xB - c.X)); });
    const Quantity F = trap.show(u.Label29, kMm, {}, [&] { return c.F; });
    const Quantity D = trap.show(u.Label30, kMm, {}, [&] { return 2 * c.yB; });
    trap.show(u.Label31, QStringLiteral("####0.000 "), {F, D}, [&] { return *F / *D; });
    // EA is shown as F because, with A at the vertex, the focus lies F away from it.
    trap.show(u.Label32, kMm, {F}, [&] { return *F; });
    trap.show(u.Label47, kMm, {F}, [&] { return *F; });
    // EB is the distance from the focus at (F, 0) to B at (AB·cos φ, yB).
    const Quantity EB = trap.step({F, phi}, [&] {
        const double along = *F - AB * std::cos(*phi);
        return std::sqrt(along * along + c.yB * c.yB);
    });
    trap.show(u.Label33, kMm, {EB}, [&] { return *EB; });
    trap.show(u.Label45, kMm, {EB}, [&] { return *EB; });
    trap.show(u.Label36, kDegrees, {F, phi}, [&] {
        // The minor axis is seen from the chord's midpoint, half of AB out along φ; its full angle
        // is twice the atan of half GD over that distance.
        const double across = AB / 2 * std::sin(*phi), along = *F - AB / 2 * std::cos(*phi);
        const double dM = std::sqrt(across * across + along * along);
        return 2 * std::atan(GD / (2 * dM)) * kDeg;
    });
    trap.show(u.Label35, kDegrees, {F, phi},
              [&] { return geo::majorAngle(*F, AB * std::cos(*phi), c.yB) * kDeg; });
    // The per-axis F/D comes from the depth: F = D²/(16·ZH), so F/D = D/(16·ZH). Here 750/16/70 ≈
    // 0.670 and 810/16/70 ≈ 0.723, and the feed's F/D is their mean, ≈ 0.696.
    const Quantity G = trap.show(u.Label37, kRatio, {}, [&] { return GD / 16 / ZH; });
    const Quantity A = trap.show(u.Label48, kRatio, {}, [&] { return AB / 16 / ZH; });
    const Quantity eq = trap.show(u.Label38, kRatio, {G, A}, [&] { return (*A + *G) / 2; });
    // Each kept F/D changes only when its quantity was produced; otherwise the feed buttons keep
    // using the previous value.
    if (G)
        fdG = *G;
    if (A)
        fdA = *A;
    if (eq)
        fdEq = *eq;
    // The tilt uses the reciprocal of phi's tangent, so for positive arguments it equals 90° − φ.
    trap.show(u.Label34, kDegrees, {}, [&] { return std::atan((c.xB - c.X) / (c.yB - c.K)) * kDeg; });
    // B is placed AB from A at angle φ, so its two coordinates always lie on a circle of radius
    // AB.
    trap.show(u.Label55, QStringLiteral("####0.0 ,"), {phi}, [&] { return AB * std::cos(*phi); });
    trap.show(u.Label56, QStringLiteral("####0.0)"), {phi}, [&] { return AB * std::sin(*phi); });

    // η is checked only after the geometry, so a bad efficiency leaves every geometric result
    // shown and only the gain unwritten.
    if (!rf::inputOk(eta > 0 && eta <= 1, QStringLiteral(" Δωστε αποδοση κατροπτρου η > 0 και < =1 ")))
        return;
    const double pi = 4 * std::atan(1.0);
    const double ratio = pi * GD / lamda;
    // The gain uses the minor diameter: η·(π·GD/λ)², with both lengths in mm. The defaults give
    // π·750/124.4 ≈ 18.94, which squared and halved is ≈ 179.4, or about 22.54 dBi.
    const double G_ = 10 * Log10V(eta * ratio * ratio);
    u.Label39->setCaption(rf::fmt(G_, QStringLiteral("####0.00 dbi")));
}

void Form212::Command2_Click()
{
    Ui &u = ui_;
    // The inputs and the kept F/D values are untouched, so the feed buttons still work from the
    // last computation.
    for (rf::Label *l : {u.Label29, u.Label30, u.Label31, u.Label32, u.Label33, u.Label34, u.Label35, u.Label36,
                         u.Label37, u.Label38, u.Label39, u.Label48, u.Label45, u.Label47, u.Label50, u.Label51,
                         u.Label62})
        l->setCaption(QString());
    u.Text1->setFocus(Qt::OtherFocusReason);
}

void Form212::Command4_Click()
{
    Ui &u = ui_;
    perAxisShown = !perAxisShown;
    for (rf::Label *l : {u.Label37, u.Label48, u.Label59})
        l->setVisible(perAxisShown);
}

// A can of diameter (1.25·v + 0.25)·λ, 0.5625 guided wavelengths long; a can
// at or below cut-off has no guided wavelength.
void Form212::cylindricalFeed(double v)
{
    const double lamda = form212::wavelengthCm(f);
    // With the mean F/D 0.696 and λ = 12.44 cm: d = (0.870 + 0.25)·12.44 ≈ 13.94 cm.
    const double d = (v * 1.25 + 0.25) * lamda;
    const double lamdaC = 1.706 * d;
    // The guided wavelength needs λ < lamdaC: 12.44/(1.706·13.94) ≈ 0.523 passes. F/D 0 (no
    // computation yet) gives 1/(1.706·0.25) ≈ 2.35 and is refused; the limit lies near F/D 0.269.
    if (!rf::inputOk(lamda / lamdaC < 1, QStringLiteral(" Αυξηστε τον λογο  f/D  ")))
        return;
    const double lamdaG = lamda / std::sqrt(1 - std::pow(lamda / lamdaC, 2));
    // Continuing the example, λg = 12.44/√(1 − 0.523²) ≈ 14.59 cm, so L ≈ 8.21 cm.
    const double L = 0.5625 * lamdaG;
    const QString one = QStringLiteral("####0.0");
    // Form208 receives text only: the frequency, d and L in cm with one decimal, and the rule used
    // for L.
    rf::pages().get<Form208>().openAsFeed(
        {rf::numText(f), rf::fmt(d, one), rf::fmt(L, one), QStringLiteral("L=0.5625 λg")});
}

// The older pyramidal horn: its apertures from the feed curves.
void Form212::Command7_Click()
{
    const double lamda = form212::wavelengthCm(f);
    // λ is passed in cm, so every horn dimension comes back in cm.
    const offset_reflector::PyramidFeed horn = offset_reflector::olderPyramidFeed(fdEq, lamda);
    // The two limits are tested separately so that each gets its own message.
    if (!rf::inputOk(!horn.tooLow,
                     QStringLiteral(" Eπειδη το F/D ειναι < 0,48 πρεπει να χρησιμοποιθει συστημα τροφοδοσιας Cassegrain ")))
        return;
    if (!rf::inputOk(horn.fits,
                     QStringLiteral(" Eπειδη το F/D ειναι >1.05 πρεπει να χρησιμοποιθει αλλο συστημα τροφοδοσιας ")))
        return;
    // Form212b gets the frequency divided by 1000, the waveguide sides, the apertures, the length,
    // the F/D used and a·R/A.
    rf::pages().get<Form212b>().openFor(f / 1000, horn.a, horn.b, horn.A, horn.B, horn.L, fdEq, horn.a * horn.R / horn.A);
}

RF_REGISTER_PAGE(Form212);
