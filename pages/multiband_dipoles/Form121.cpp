/*
 * Shows two fixed trap-dipole designs, for 80/40/20/15/10 m and for 40/20/15/10 m. Nothing is
 * computed: every length and trap value comes from kDesigns and the two trap-data tables. The
 * drawing carries six length labels, which stay empty until an option button calls showDesign.
 * showDesign then fills them in that design's colour and shows that design's data box. Clicking a
 * data box hands the design's L to the coil page Form11 and its C to the capacitor page Form12.
 * The balun box and the balun menu open Form6005 on its third option.
 */
#include "pages/multiband_dipoles/Form121.h"

#include "lib/module1.h"
#include "pages/baluns_filters/Form6005.h"
#include "pages/coils/Form11.h"
#include "pages/dipoles/dipole_page.h"
#include "pages/dipoles/dipole_sketch.h"
#include "pages/line_calculators/Form12.h"
#include "pages/multiband_dipoles/trap_dipole_sketch.h"
#include "platform/numbers.h"

namespace form121 {
using dipoles::kDimension;

// The two designs: lengths in metres, the colour they are shown in, and
// the trap handed to the coil and capacitor pages.
struct Design {
    // Lengths in metres. Between the traps covers both inner sections; outer is one outer section.
    double betweenTraps, outer, total;
    QColor colour;
    // Kept as text because they are handed on as text to Form11::CoilLink and to Form12's caption.
    const char *L, *C;   // µH, pF as handed on
};
// Indexed by design - 1, with design 1 or 2 coming from the option buttons.
const Design kDesigns[] = {
    {19.55, 6.7, 32.56, QColor(192, 255, 192), "10.339", "50"},
    {10.19, 3.2, 16.78, QColor(255, 255, 0), "5.169", "25"},
};

// The trap data of each design as its box shows it.
QString trapData(const char *const (&lines)[6])
{
    QString t;
    // Every line, the last included, ends with CrLf.
    for (const char *l : lines)
        t += QString::fromUtf8(l) + CrLf();
    return t;
}

const trap_dipoles::TrapDipoleLayout kAntenna{600, 3000, 4080, 7620, 2700};
const QColor kWire(0xFF, 0, 0);

void pointingHand(rf::Control *c, const QString &tip)
{
    c->widget()->setCursor(Qt::PointingHandCursor);
    c->widget()->setToolTip(tip);
}
} // namespace form121

void Form121::build(rf::Form &form)
{
    using namespace form121;
    dipoles::pageWindow(*this, form,
                        QStringLiteral("1.1.15  Πολυζωνικα διπολα με παγιδες για τα 80/40/20/15/10 μετρα και "
                                       "40/20/15/10 μετρα"));
    dipoles::balunMenu(*this, form, [this] { mnuCurrentBalUnItem_Click(); }, QStringLiteral("Υπολογισμος ΒalUn "),
                       false);
    Ui &u = ui_;
    dipoles::Sketch s(form);
    const trap_dipoles::TrapDipoleLayout &a = kAntenna;
    const auto e = a.edges();
    // Until a design is chosen, the labels take design 1's colour.
    const QColor first = kDesigns[0].colour;

    // ---- lengths above the wire: the whole, between the traps, the sections ----------------
    const double dimWhole = 660, dimTraps = 1260, dimSections = 1860;
    trap_dipoles::span(s, a, a.left, a.right(), dimWhole);
    trap_dipoles::span(s, a, e[2], e[4], dimTraps);
    // The section row needs extension lines at e[1], e[3] and e[5] running down to the wire. These
    // are the trap edges and the feed point that split the sections.
    for (double x : {e[1], e[3], e[5]})
        s.extension(x, dimSections - 120, x, a.wire - 60, kDimension);
    s.dimH(e[0], e[1], dimSections, kDimension);
    s.dimH(e[2], e[3], dimSections, kDimension);
    s.dimH(e[3], e[4], dimSections, kDimension);
    s.dimH(e[5], e[6], dimSections, kDimension);
    auto length = [&](const char *name, double x1, double x2, double y) {
        // Each length label sits 30 above its dimension line and is centred between x1 and x2.
        return trap_dipoles::lengthLabel(form, QString::fromUtf8(name), x1, x2, y - 30, 1200, first);
    };
    u.Label5 = length("Label5", a.left, a.right(), dimWhole);
    u.Label2 = length("Label2", e[2], e[4], dimTraps);
    u.Label3 = length("Label3", e[0], e[1], dimSections);
    u.Label6 = length("Label6", e[2], e[3], dimSections);
    u.Label7 = length("Label7", e[3], e[4], dimSections);
    u.Label4 = length("Label4", e[5], e[6], dimSections);

    // ---- the wire with its two traps, the balun and the feed line ----------------------------
    trap_dipoles::wireRuns(s, a, kWire, kWire, 4);
    // Each trap picture is exactly as wide as its trap segment: e[1] to e[2] on the left, e[4] to
    // e[5] on the right.
    u.Image2 = form.image(QStringLiteral("Image2"), e[1], a.wire - 510, e[2] - e[1], 720,
                          QStringLiteral("Trap_ParallelLC.svg"));
    u.Image3 = form.image(QStringLiteral("Image3"), e[4], a.wire - 510, e[5] - e[4], 720,
                          QStringLiteral("Trap_ParallelLC.svg"));
    pointingHand(u.Image2, QStringLiteral("Πατειστε εδω για υπολογισετε το πηνιο σωληνοειδους μορφης"));
    pointingHand(u.Image3, QStringLiteral("Πατειστε εδω για να υπολογισετε το  πηνιο σωληνοειδους μορφης"));

    // The feed line is drawn in two parts: from the wire to the balun frame's top at wire + 300,
    // then from its bottom (300 + 480 = wire + 780) down to the transceiver.
    trap_dipoles::feedLine(s, a, a.wire, a.wire + 300);
    u.Frame1 = form.frame(QStringLiteral("Frame1"), a.centre - 720, a.wire + 300, 1440, 480,
                          QStringLiteral("BalUn 1:1"));
    u.Frame1->setBackColor(QColor(255, 224, 192));
    pointingHand(u.Frame1, QStringLiteral("Πατειστε εδω"));
    // The balun box does the same as the balun menu.
    u.Frame1->Click = [this] { mnuCurrentBalUnItem_Click(); };
    const double radioTop = 4440;
    trap_dipoles::feedLine(s, a, a.wire + 780, radioTop);
    u.Label1 = dipoles::caption(form, QStringLiteral("Label1"), a.centre + 240, a.wire + 1080, 3000,
                                QStringLiteral("Zο=50 Ω η 75Ω τυχαιου μηκους"), true);
    u.Image1 = form.image(QStringLiteral("Image1"), a.centre - 720, radioTop, 1440, 810,
                          QStringLiteral("Transceiver.svg"));

    u.Label8 = dipoles::caption(form, QStringLiteral("Label8"), a.left, a.wire + 360, 2400,
                                QStringLiteral("1.5 mm^2  ή  2.5 mm^2"), true, kWire);
    trap_dipoles::pointer(s, (e[0] + e[1]) / 2, a.wire + 360, (e[0] + e[1]) / 2 + 240, a.wire + 60, kWire);

    // ---- the designs and their trap data ----------------------------------------------------
    u.Frame2 = form.frame(QStringLiteral("Frame2"), 240, 6000, 4560, 1260, QStringLiteral("Ζωνες λειτουργιας λ ="));
    u.Frame2->setBackColor(QColor(0, 128, 0));
    u.Frame2->setForeColor(Qt::white);
    u.Option1 = form.option(QStringLiteral("Option1"), 240, 360, 4080, 315, QStringLiteral("80/40/20/15/10 μετρα"),
                            false, u.Frame2);
    u.Option2 = form.option(QStringLiteral("Option2"), 240, 780, 4080, 315, QStringLiteral("40/20/15/10 μετρα"), false,
                            u.Frame2);
    u.Option1->setBackColor(kDesigns[0].colour);
    u.Option2->setBackColor(kDesigns[1].colour);
    for (rf::OptionButton *o : {u.Option1, u.Option2}) {
        o->setForeColor(Qt::black);
        o->setFontBold(true);
    }
    // The option number is the design number.
    u.Option1->Click = [this] { showDesign(1); };
    u.Option2->Click = [this] { showDesign(2); };

    u.Frame3 = form.frame(QStringLiteral("Frame3"), 5040, 5760, 4560, 1980, QStringLiteral("Στοιχεια Παγιδων"));
    const char *const trap1[6] = {"C=50pF/3KV", "L=10,339 μΗ", "Ν=15 σπειρες,συρμα εμαγιε=2mm", "Διαμετρος=63,5 mm",
                                  "Μηκος=63,5 mm", "Συχνοτητα συντονισμου=7,0 ΜΗΖ."};
    const char *const trap2[6] = {"C=25pF/3KV", "L=5,169 μΗ", "Ν=9 σπειρες,συρμα εμαγιε=2mm", "Διαμετρος=63,5 mm",
                                  "Μηκος=38,1 mm", "Συχνοτητα συντονισμου=14,0 ΜΗΖ."};
    // Both data boxes occupy the same place inside Frame3, so visibility alone decides which
    // design's data shows.
    u.Text1 = form.multiLineText(QStringLiteral("Text1"), 120, 300, 4320, 1560, trapData(trap1), u.Frame3);
    u.Text2 = form.multiLineText(QStringLiteral("Text2"), 120, 300, 4320, 1560, trapData(trap2), u.Frame3);
    u.Text1->setBackColor(kDesigns[0].colour);
    u.Text2->setBackColor(kDesigns[1].colour);
    for (rf::TextBox *t : {u.Text1, u.Text2})
        pointingHand(t, QStringLiteral("Πατειστε εδω"));
    // The clicked box's own design is handed off, and only the visible box can be clicked.
    u.Text1->Click = [this] { trapHandOff(1); };
    u.Text2->Click = [this] { trapHandOff(2); };

    u.Image4 = form.image(QStringLiteral("Image4"), 9840, 4560, 5160, 3440, QStringLiteral("Form121_Image4.svg"));
}

void Form121::Form_Load()
{
    // The lengths stay blank until an option is clicked, because no option is selected here.
    ui_.Text1->setVisible(true);
    ui_.Text2->setVisible(false);
}

// The design's lengths in its colour, and its trap data.
void Form121::showDesign(int design)
{
    // design must be 1 or 2.
    const form121::Design &g = form121::kDesigns[design - 1];
    Ui &u = ui_;
    // Exactly one data box stays visible, the chosen design's.
    u.Text1->setVisible(design == 1);
    u.Text2->setVisible(design == 2);
    const QString m = QStringLiteral("####0.00 m");
    u.Label2->setCaption(rf::fmt(g.betweenTraps, m));
    u.Label3->setCaption(rf::fmt(g.outer, m));
    u.Label4->setCaption(rf::fmt(g.outer, m));
    u.Label5->setCaption(rf::fmt(g.total, m));
    // Each inner section is half the length between the traps. For example, design 1's 19.55 m
    // gives 9.775 m before formatting.
    u.Label6->setCaption(rf::fmt(g.betweenTraps / 2, m));
    u.Label7->setCaption(rf::fmt(g.betweenTraps / 2, m));
    for (rf::Label *l : {u.Label2, u.Label3, u.Label4, u.Label5, u.Label6, u.Label7})
        l->setBackColor(g.colour);
}

// The shown design's trap: the coil (6.35 cm former, 2 mm wire, pitch
// p = 2) to the coil page, then the capacitor of RG58C/U to the capacitor
// page, which ends in front.
void Form121::trapHandOff(int design)
{
    const form121::Design &g = form121::kDesigns[design - 1];
    // Form11 gets the trap's L, a 6.35 cm former, 2 mm wire and spaced turns.
    Form11::CoilLink(QString::fromUtf8(g.L), QStringLiteral("6.35"), QStringLiteral("2"), Form11::CoilPitch::Spaced);
    // The capacitor page is shown last, so it ends in front of the coil page.
    auto &capacitor = rf::pages().get<Form12>();
    capacitor.ui().Label3->setCaption(QString::fromUtf8(g.C));
    // Form12's Option2 is selected for every design.
    capacitor.ui().Option2->setValue(true);
    capacitor.show();
}

// The balun page on its 3.5 - 30 MHz preset, which brings its own values.
void Form121::mnuCurrentBalUnItem_Click()
{
    auto &balun = rf::pages().get<Form6005>();
    // Form6005's Option3 preset carries its own values, so no frequency is passed from this page.
    balun.ui().Option3->setValue(true);
    balun.show();
}

RF_REGISTER_PAGE(Form121);
