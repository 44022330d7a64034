#include "pages/dipoles/Form131.h"

#include "lib/module1.h"
#include "pages/baluns_filters/Form6005.h"
#include "pages/coils/Form11.h"
#include "pages/dipoles/dipole_sketch.h"

namespace {
using dipoles::kDimension;
const QColor kSpan(0, 0, 0xC0);

// Hands one coil of the design to the solenoid page: former and wire
// diameter first, then the inductance; the page's own pitch stays.
void coilLink(const QString &former, const QString &wire, const QString &inductance)
{
    auto &coil = rf::pages().get<Form11>();
    coil.ui().Text5->setText(former);   // first touch loads the solenoid page
    coil.ui().Text6->setText(wire);
    coil.ui().Label23->setCaption(inductance);
    coil.load();
    coil.show();
}
} // namespace

void Form131::build(rf::Form &form)
{
    form.setCaption(QStringLiteral("1.1.14  Πολυζωνικο διπολο με πηνια φορτισης για τα 80/40/20/10 μετρα"));
    form.setClientSize(15240, 10080);
    form.setBackColor(rf::bgr(0xFFFFFF));
    addFileMenu();
    rf::MenuItem *coils = form.menu(QStringLiteral("mnuCoilsItem"), QStringLiteral("Υπολογισμος πηνιων L1,L2,L3"));
    coils->add(QStringLiteral("mnuL1Item"), QStringLiteral("Πηνιο L1"))->Click = [this] { Label1_Click(); };
    coils->add(QStringLiteral("mnuTipota2Item"), QStringLiteral("-"));
    coils->add(QStringLiteral("mnuL2Item"), QStringLiteral("Πηνιο L2"))->Click = [this] { Label2_Click(); };
    coils->add(QStringLiteral("mnuTipota3Item"), QStringLiteral("-"));
    coils->add(QStringLiteral("mnuL3Item"), QStringLiteral("Πηνιο L3"))->Click = [this] { Label3_Click(); };
    form.menuCommand(QStringLiteral("mnuCurrentBalUnItem"), QStringLiteral("Υπολογισμος BalUn"))->Click = [this] {
        mnuCurrentBalUnItem_Click();
    };

    Ui &u = ui_;
    dipoles::Sketch s(form);
    int captions = 6;   // fixed captions are Label7, Label8 …
    auto caption = [&](double l, double t, double w, const QString &text, int align = rf::Label::Center) {
        rf::Label *c = form.label(QStringLiteral("Label%1").arg(++captions), l, t, w, 285, text);
        c->setAlignment(align);
        return c;
    };

    // ---- the antenna ---------------------------------------------------------------------
    // Not to scale: the wire at y = 2040, centre x = 7620; from the centre
    // outwards 2.6 m, L3, 1.45 m, L2, 2.63 m, L1 and the 1.0 m end wire.
    const double wireY = 2040, centre = 7620;
    // Inner and outer ends of the coils L3, L2, L1 on the left half.
    const double coilIn[3] = {5820, 4140, 1800}, coilOut[3] = {5280, 3600, 1260};
    const double endL = 540, endR = 2 * centre - endL;
    auto mirror = [&](double x) { return 2 * centre - x; };

    // Wires between the coils, split at the feed point.
    s.line(endL, wireY, coilOut[2], wireY, Qt::black, 2);
    s.line(coilIn[2], wireY, coilOut[1], wireY, Qt::black, 2);
    s.line(coilIn[1], wireY, coilOut[0], wireY, Qt::black, 2);
    s.line(coilIn[0], wireY, centre - 60, wireY, Qt::black, 2);
    s.line(mirror(endL), wireY, mirror(coilOut[2]), wireY, Qt::black, 2);
    s.line(mirror(coilIn[2]), wireY, mirror(coilOut[1]), wireY, Qt::black, 2);
    s.line(mirror(coilIn[1]), wireY, mirror(coilOut[0]), wireY, Qt::black, 2);
    s.line(mirror(coilIn[0]), wireY, centre + 60, wireY, Qt::black, 2);
    s.insulator(endL - 150, wireY);
    s.insulator(endR + 150, wireY);

    // Coil symbols, left to right: L1, L2, L3, L3, L2, L1.
    const double coilLeft[6] = {coilOut[2], coilOut[1], coilOut[0], mirror(coilIn[0]), mirror(coilIn[1]),
                                mirror(coilIn[2])};
    for (int i = 0; i < 6; ++i)
        u.Image1[size_t(i)] = form.image(QStringLiteral("Image1"), coilLeft[i], wireY - 180, 540, 360,
                                         QStringLiteral("Form131_Image1.svg"), nullptr, i);

    // The clickable coil labels above the coils.
    rf::Label **coilLabels[6] = {&u.Label1, &u.Label2, &u.Label3, &u.Label6, &u.Label5, &u.Label4};
    const char *coilNames[6] = {"L1", "L2", "L3", "L3", "L2", "L1"};
    const char *labelNames[6] = {"Label1", "Label2", "Label3", "Label6", "Label5", "Label4"};
    for (int i = 0; i < 6; ++i) {
        rf::Label *l = form.label(QString::fromLatin1(labelNames[i]), coilLeft[i], 1500, 540, 300,
                                  QString::fromLatin1(coilNames[i]));
        l->setAlignment(rf::Label::Center);
        l->setFontBold(true);
        l->setForeColor(rf::bgr(0xC00000));
        l->setCursor(Qt::PointingHandCursor);
        l->setToolTip(QStringLiteral("Πατειστε εδω για να υπολογισετε το πηνιο"));
        *coilLabels[i] = l;
    }

    // Lengths of the wires, over each wire.
    caption(endL, 1740, coilOut[2] - endL, QStringLiteral("1.0 m"));
    caption(coilIn[2], 1740, coilOut[1] - coilIn[2], QStringLiteral("2.63m"));
    caption(coilIn[1], 1740, coilOut[0] - coilIn[1], QStringLiteral("1.45m"));
    caption(coilIn[0], 1740, centre - coilIn[0], QStringLiteral("2.6m"));
    caption(centre, 1740, mirror(coilIn[0]) - centre, QStringLiteral("2.6m"));
    caption(mirror(coilOut[0]), 1740, coilOut[0] - coilIn[1], QStringLiteral("1.45m"));
    caption(mirror(coilOut[1]), 1740, coilOut[1] - coilIn[2], QStringLiteral("2.63m"));
    caption(mirror(coilOut[2]), 1740, coilOut[2] - endL, QStringLiteral("1.0m"));

    // Overall length.
    s.extension(endL, 840, endL, wireY - 120, kDimension);
    s.extension(endR, 840, endR, wireY - 120, kDimension);
    s.dimH(endL, endR, 960, kDimension);
    caption(centre - 750, 630, 1500, QStringLiteral("~15.7m"))->setForeColor(kDimension);
    caption(8100, 1230, 5400, QStringLiteral("αγωγος κεραιας 1.5 mm^2 ή 2.5mm^2"));

    // Tuning wires hanging from the outer end of each coil: Α at L3, Β at
    // L2, Γ at L1.
    const char *tuning[3] = {"Α", "Β", "Γ"};
    for (int i = 0; i < 3; ++i)
        for (double x : {coilOut[i], mirror(coilOut[i])}) {
            s.line(x, wireY, x, 2460, Qt::black, 2);
            caption(x - 150, 2460, 300, QString::fromUtf8(tuning[i]))->setFontBold(true);
        }
    caption(11190, 2790, 2220, QStringLiteral("Μουστακια μηκους ~10 cm"), rf::Label::LeftJustify);

    // The part of the antenna that works on each band, from the centre out.
    const double spanOut[4] = {coilIn[0], coilIn[1], coilIn[2], endL};
    const char *bands[4] = {"28.6MHZ", "14.2MHZ", "7.05MHZ", "3.78MHZ"};
    for (int i = 0; i < 4; ++i) {
        const double y = 3000 + 360 * i;
        s.extension(spanOut[i], wireY + 240, spanOut[i], y, kSpan);
        s.extension(mirror(spanOut[i]), wireY + 240, mirror(spanOut[i]), y, kSpan);
        s.dimH(spanOut[i], mirror(spanOut[i]), y, kSpan);
        caption((spanOut[i] + centre) / 2 - 600, y - 300, 1200, QString::fromLatin1(bands[i]))->setForeColor(kSpan);
    }

    // The feed line down to the transceiver.
    s.line(centre - 60, wireY, centre - 60, 4560, Qt::black, 2);
    s.line(centre + 60, wireY, centre + 60, 4560, Qt::black, 2);
    caption(centre + 180, 4260, 600, QStringLiteral("50Ω"), rf::Label::LeftJustify)->setFontBold(true);
    u.Image2 = form.image(QStringLiteral("Image2"), centre - 720, 4560, 1440, 960, QStringLiteral("Form131_Image2.svg"));

    // ---- the coils and the tuning order ----------------------------------------------------
    const char *coilNotes[3] = {
        "L1=81μΗ,48 σπειρες,5cm μηκος,5cm διαμετρος,σωληνας απο PVC, συρμα εμαγιε 1mm",
        "L2=25μΗ,48 σπειρες,5cm μηκος,2.5cm διαμετρος,σωληνας απο PVC, συρμα εμαγιε 1mm",
        "L3=7μΗ,18 σπειρες,2.3cm μηκος,2.5cm διαμετρος,σωληνας απο PVC, συρμα εμαγιε 1mm",
    };
    for (int i = 0; i < 3; ++i) {
        rf::Label *n = caption(540, 5760 + 420 * i, 8880, QString::fromUtf8(coilNotes[i]), rf::Label::LeftJustify);
        n->setBorder(true);
        n->setHeight(330);
        n->setBackColor(rf::bgr(0xE0FFFF));
    }
    u.Text1 = form.multiLineText(
        QStringLiteral("Text1"), 540, 7200, 14160, 1320,
        QStringLiteral("Σειρα ρυθμισης:") + CrLf() +
            QStringLiteral("1) Πρωτα ρυθμιζονται τα μουστακια Α για συντονισμο στους 28.6 MHZ") + CrLf() +
            QStringLiteral("2) Μετα τα μουστακια Β για τους 14.2 MHZ") + CrLf() +
            QStringLiteral("3) Μετα τα μουστακια Γ για τους 7.1 MHZ") + CrLf() +
            QStringLiteral("4) Τελος το μηκος των ακραιων αγωγων για τη χαμηλοτερη συχνοτητα 3.780 MHZ"));
    u.Text1->setLocked(true);

    u.Label1->Click = [this] { Label1_Click(); };
    u.Label2->Click = [this] { Label2_Click(); };
    u.Label3->Click = [this] { Label3_Click(); };
    u.Label4->Click = [this] { Label1_Click(); };
    u.Label5->Click = [this] { Label2_Click(); };
    u.Label6->Click = [this] { Label3_Click(); };
}

void Form131::Label1_Click() { coilLink(QStringLiteral("5"), QStringLiteral("1"), QStringLiteral("81")); }
void Form131::Label2_Click() { coilLink(QStringLiteral("2.5"), QStringLiteral("1"), QStringLiteral("25")); }
void Form131::Label3_Click() { coilLink(QStringLiteral("2.5"), QStringLiteral("1"), QStringLiteral("7")); }

// The design's lowest band, on a 15 cm PVC pipe.
void Form131::mnuCurrentBalUnItem_Click()
{
    auto &balun = rf::pages().get<Form6005>();
    balun.ui().Text1->setText(QStringLiteral("3.78"));
    balun.ui().Text2->setText(QStringLiteral("15"));
    balun.load();
    balun.show();
}

RF_REGISTER_PAGE(Form131);
