#include "pages/reflectors/Form172.h"

#include "app/input_check.h"
#include "lib/module1.h"
#include "pages/reflectors/reflector_page_parts.h"
#include "platform/numbers.h"

#include <cmath>

namespace form172 {

const QString kCm = QStringLiteral("####0.0 cm");
const QString kMm = QStringLiteral("####0.0 mm");
const QString kRods = QStringLiteral("####0 τεμαχ.");

// The plane reflector's front view (pixels in its frame): the reflector's
// edges, its five rods, the dipole beside it with the feed gap.
constexpr double kLeft = 84, kRight = 334, kTop = 120, kBottom = 400;
constexpr double kFirstRod = 94, kRodStep = 57.5;
constexpr double kDipoleX = 390, kDipoleTop = 160, kDipoleBottom = 360, kGap = 6;

// The corner section (pixels in its frame): apex, the end of each side
// (sides at ±45°), the dipole on the bisector.
constexpr double kApexX = 40, kApexY = 330, kSide = 170, kDipoleAt = 110;
constexpr int kRodsPerSide = 7;

} // namespace form172

void Form172::build(rf::Form &form)
{
    using namespace reflector_parts;
    using rf::px;
    Ui &u = ui_;
    pageWindow(form, QStringLiteral("1.6.9   Διπολο με ανακλαστικη επιφανεια"), 1000, 640);
    addFileMenu();

    drawPlane(form);
    drawCorner(form);

    // Along the bottom: frequency and λ, the buttons, the note, the rig.
    u.Frame7 = form.frame(QStringLiteral("Frame7"), px(4), px(572), px(300), px(56),
                          QStringLiteral("Συχνοτητα  f(ΜΗΖ)="));
    u.Text1 = form.textBox(QStringLiteral("Text1"), px(10), px(22), px(96), px(22), QString(), u.Frame7);
    form.label(QStringLiteral("Label22"), px(118), px(25), px(22), px(18), QStringLiteral("λ="), u.Frame7);
    u.Label23 = result(form, QStringLiteral("Label23"), 142, 24, 148, u.Frame7);
    u.Command1 = form.button(QStringLiteral("Command1"), px(314), px(584), px(130), px(34),
                             QStringLiteral("Υπολογισμος"));
    u.Command2 = form.button(QStringLiteral("Command2"), px(452), px(584), px(130), px(34),
                             QStringLiteral("Καθαρισμος"));
    u.Label26 = drawnText(form, QStringLiteral("Label26"), 594, 574, 310,
                          QStringLiteral("Σημειωση : Αντι ραβδων για την κατασκευη της ανακλαστικης επιφανειας "
                                         "μπορει να χρησιμοποιηθει μεταλλικο φυλλο  ή διχτυωτο πλεγμα"),
                          4);
    u.Image2 = form.image(QStringLiteral("Image2"), px(914), px(580), px(80), px(48), QStringLiteral("Transceiver.svg"));

    u.Command1->Click = [this] { Command1_Click(); };
    u.Command2->Click = [this] { Command2_Click(); };
    u.Option1->Click = [this] { ui_.Command1->click(); };
    u.Option2->Click = [this] { ui_.Command1->click(); };
}

// α) The plane reflector seen from the front with the dipole beside it, the
// dimensions of its results, the feed and the tuning note.
void Form172::drawPlane(rf::Form &form)
{
    using namespace form172;
    using namespace reflector_parts;
    using rf::px;
    Ui &u = ui_;
    u.Frame1 = form.frame(QStringLiteral("Frame1"), px(4), px(4), px(492), px(562),
                          QStringLiteral("α) Διπολο με επιπεδο ανακλαστηρα απολαβης  6.5 dbd"));
    QWidget *in = u.Frame1;
    rf::LineDrawing draw(form, 1, in);

    // The reflector: top and bottom bars, five rods.
    draw(px(kLeft), px(kTop), px(kRight), px(kTop), kDrawingInk, 3);
    draw(px(kLeft), px(kBottom), px(kRight), px(kBottom), kDrawingInk, 3);
    for (int i = 0; i < 5; ++i) {
        const double x = kFirstRod + i * kRodStep;
        draw(px(x), px(kTop), px(x), px(kBottom), Qt::black, 3);
    }
    // The dipole, its feed gap and the coaxial feeder.
    const double mid = (kDipoleTop + kDipoleBottom) / 2;
    draw(px(kDipoleX), px(kDipoleTop), px(kDipoleX), px(mid - kGap), kDipoleInk, 4);
    draw(px(kDipoleX), px(mid + kGap), px(kDipoleX), px(kDipoleBottom), kDipoleInk, 4);
    draw.polyline({{px(kDipoleX + 2), px(mid - kGap)}, {px(440), px(mid - kGap)}, {px(440), px(500)}}, Qt::black, 2);
    draw.polyline({{px(kDipoleX + 2), px(mid + kGap)}, {px(434), px(mid + kGap)}, {px(434), px(500)}}, Qt::black, 2);
    drawnText(form, QStringLiteral("Label13"), 446, 470, 44, QStringLiteral("Ζο=50Ω"), 1, in);

    // Width above, rod length on the left, rod spacing below.
    dimension(draw, kLeft, kTop - 2, kLeft, 100, kRight, kTop - 2, kRight, 100);
    u.Label1 = result(form, QStringLiteral("Label1"), 170, 76, 78, in);
    dimension(draw, kLeft - 2, kTop, 12, kTop, kLeft - 2, kBottom, 12, kBottom);
    u.Label2 = result(form, QStringLiteral("Label2"), 16, 250, 64, in);
    dimension(draw, kFirstRod, kBottom + 2, kFirstRod, 418, kFirstRod + kRodStep, kBottom + 2, kFirstRod + kRodStep,
              418);
    u.Label4 = result(form, QStringLiteral("Label4"), 88, 426, 70, in);
    // The reflector-to-dipole distance with the note pointing at it.
    dimension(draw, kRight + 2, 140, kRight, 140, kDipoleX, kDipoleTop - 2, kDipoleX, 140);
    u.Label3 = result(form, QStringLiteral("Label3"), 336, 96, 64, in);
    drawnText(form, QStringLiteral("Label14"), 226, 20, 260, QString::fromUtf8(kTuningNote), 2, in)->setForeColor(
        kDipoleInk);
    draw.arrow(px(380), px(56), px(364), px(136), kDipoleInk, 1);
    // Rod and dipole diameters: marks on either side of the last rod and of
    // the upper arm.
    const auto marks = [&](double x, double y) {
        draw.arrowHead(px(x - 2), px(y), px(x - 12), px(y));
        draw.arrowHead(px(x + 2), px(y), px(x + 12), px(y));
        draw(px(x - 12), px(y), px(x - 2), px(y));
        draw(px(x + 2), px(y), px(x + 12), px(y));
    };
    const double lastRod = kFirstRod + 4 * kRodStep;
    marks(lastRod, 380);
    u.Label5 = result(form, QStringLiteral("Label5"), 338, 370, 50, in);
    marks(kDipoleX, 190);
    u.Label6 = result(form, QStringLiteral("Label6"), 336, 200, 50, in);
    // The dipole's length on its right.
    dimension(draw, kDipoleX + 4, kDipoleTop, 474, kDipoleTop, kDipoleX + 4, kDipoleBottom, 474, kDipoleBottom);
    u.Label21 = result(form, QStringLiteral("Label21"), 404, 196, 64, in);

    rf::Frame *count = nullptr;
    u.Label7 = framedResult(form, count, QStringLiteral("Frame3"), QStringLiteral("Πληθος ανακλαστηρων"),
                            QStringLiteral("Label7"), 20, 476, 220, in);
    u.Frame3 = count;
}

// β) The corner reflector: the mesh picture, the angle options, the section
// with its rods end-on, the dipole, the opening angle, the beam, the feed,
// the dimensions, and the framed results.
void Form172::drawCorner(rf::Form &form)
{
    using namespace form172;
    using namespace reflector_parts;
    using rf::px;
    Ui &u = ui_;
    u.Frame2 = form.frame(QStringLiteral("Frame2"), px(500), px(4), px(496), px(562),
                          QStringLiteral("β) Διπολο με γωνιακο ανακλαστηρα 90 μοιρων και 60 μοιρων"));
    QWidget *in = u.Frame2;
    u.Image1 = form.image(QStringLiteral("Image1"), px(8), px(20), px(170), px(140), QStringLiteral("Form172_Image1.svg"),
                          in);

    u.Frame4 = form.frame(QStringLiteral("Frame4"), px(186), px(18), px(302), px(74),
                          QStringLiteral("Γωνια ανακλαστηρα φ="), in);
    u.Option1 = form.option(QStringLiteral("Option1"), px(10), px(20), px(284), px(22),
                            QStringLiteral("φ=90 μρς,απολαβη=10.2 dbd"), false, u.Frame4);
    u.Option2 = form.option(QStringLiteral("Option2"), px(10), px(44), px(284), px(22),
                            QStringLiteral("φ=60 μρς,απολαβη=12.2 dbd"), false, u.Frame4);
    u.Label12 = framedResult(form, u.Frame5, QStringLiteral("Frame5"), QStringLiteral("Μηκος ανακλαστηρων="),
                             QStringLiteral("Label12"), 186, 98, 180, in);

    rf::LineDrawing draw(form, 30, in);
    drawnText(form, QStringLiteral("Label17"), 8, 170, 60, QStringLiteral("Τομη"), 1, in)->setFontBold(true);
    // The two sides and their rods, end-on.
    const double upperX = kApexX + kSide, upperY = kApexY - kSide, lowerY = kApexY + kSide;
    draw(px(kApexX), px(kApexY), px(upperX), px(upperY), kDrawingInk, 2);
    draw(px(kApexX), px(kApexY), px(upperX), px(lowerY), kDrawingInk, 2);
    for (int i = 1; i <= kRodsPerSide; ++i) {
        const double step = kSide * i / kRodsPerSide;
        dot(form, QStringLiteral("Shape1"), kApexX + step, kApexY - step, 8, Qt::black, in, i - 1);
        dot(form, QStringLiteral("Shape2"), kApexX + step, kApexY + step, 8, Qt::black, in, i - 1);
    }
    // The dipole on its support, the feeder through the lower side.
    draw(px(kApexX - 24), px(kApexY), px(kApexX + kDipoleAt), px(kApexY), kDrawingInk, 3);
    dot(form, QStringLiteral("Shape3"), kApexX + kDipoleAt, kApexY, 12, kDipoleInk, in);
    draw(px(kApexX + kDipoleAt), px(kApexY + 6), px(kApexX + kDipoleAt), px(lowerY - 30), Qt::black, 2);
    drawnText(form, QStringLiteral("Label18"), kApexX + kDipoleAt - 54, 446, 50, QStringLiteral("Ζο=50Ω"), 1, in);
    // The opening angle at the apex.
    std::vector<QPointF> arc;
    for (int i = -6; i <= 6; ++i) {
        const double t = i * 3.14159265358979 / 24;
        arc.emplace_back(px(kApexX + 26 * std::cos(t)), px(kApexY + 26 * std::sin(t)));
    }
    draw.polyline(arc, kDrawingInk, 1);
    drawnText(form, QStringLiteral("Label20"), kApexX + 30, kApexY + 4, 16, QStringLiteral("φ"), 1, in)->setFontBold(
        true);
    // The direction of radiation.
    draw.arrow(px(upperX + 16), px(kApexY), px(upperX + 80), px(kApexY), QColor(0x00, 0x80, 0x00), 3);

    // Apex to dipole, above the support, with the tuning note.
    dimension(draw, kApexX, kApexY - 2, kApexX, 310, kApexX + kDipoleAt, kApexY - 6, kApexX + kDipoleAt, 310);
    u.Label8 = result(form, QStringLiteral("Label8"), 92, 286, 62, in);
    drawnText(form, QStringLiteral("Label24"), 262, 200, 226, QString::fromUtf8(kTuningNote), 3, in)->setForeColor(
        kDipoleInk);
    draw.arrow(px(262), px(236), px(130), px(304), kDipoleInk, 1);
    // The upper side's width, offset outwards.
    const double o = 14;
    dimension(draw, kApexX - 2, kApexY - 2, kApexX - o, kApexY - o, upperX - 2, upperY - 2, upperX - o, upperY - o);
    u.Label9 = result(form, QStringLiteral("Label9"), 36, 224, 66, in);
    // The spacing of the two last rods of the lower side, offset outwards.
    const double r1 = kSide * (kRodsPerSide - 1) / kRodsPerSide;
    dimension(draw, kApexX + r1 + 4, kApexY + r1 - 4, kApexX + r1 + 4 + o, kApexY + r1 - 4 - o, upperX + 4,
              lowerY - 4, upperX + 4 + o, lowerY - 4 - o);
    u.Label10 = result(form, QStringLiteral("Label10"), upperX + 24, lowerY - 34, 62, in);
    // The outermost rod's diameter: marks either side of it.
    draw.arrowHead(px(upperX - 5), px(upperY), px(upperX - 16), px(upperY));
    draw.arrowHead(px(upperX + 5), px(upperY), px(upperX + 16), px(upperY));
    u.Label11 = result(form, QStringLiteral("Label11"), upperX + 20, upperY - 10, 56, in);

    u.Frame6 = form.frame(QStringLiteral("Frame6"), px(300), px(404), px(188), px(72),
                          QStringLiteral("Διπολο                   ______| |_______"), in);
    form.label(QStringLiteral("Label25"), px(8), px(22), px(76), px(18), QStringLiteral("Μηκος="), u.Frame6);
    u.Label15 = result(form, QStringLiteral("Label15"), 86, 20, 92, u.Frame6);
    form.label(QStringLiteral("Label27"), px(8), px(46), px(76), px(18), QStringLiteral("Διαμετρος="), u.Frame6);
    u.Label16 = result(form, QStringLiteral("Label16"), 86, 44, 92, u.Frame6);
    u.Label19 = framedResult(form, u.Frame8, QStringLiteral("Frame8"), QStringLiteral("Ολικο πληθος ανακλαστηρων"),
                             QStringLiteral("Label19"), 300, 484, 188, in);
}

void Form172::Form_Load()
{
    f = 2442;
    ui_.Text1->setText(rf::numText(f));
    ui_.Option1->setValue(true);
}

void Form172::Command1_Click()
{
    using namespace form172;
    Ui &u = ui_;
    f = rf::val(u.Text1->text());
    if (!rf::inputOk(f > 0, QStringLiteral(" Δωστε συχνοτητα f > 0 ")))
        return;
    lamda = 29979.3 / f;
    u.Label23->setCaption(rf::fmt(lamda, kCm));
    s = 0.061 * lamda;
    // 450 MHz and up take the thin elements.
    if (f < 450) {
        dipoleD = 6;
        rodD = 6;
    } else {
        dipoleD = 2.5;
        rodD = 2.5;
    }
    Ld = 100 * HalfWaveElementLength(f, dipoleD);

    const bool right = u.Option1->value();
    a = (right ? 1.2 : 1.3) * lamda;
    b = (right ? 1.13 : 3.0) * lamda;
    c = (right ? 0.3 : 0.45) * lamda;
    u.Label16->setCaption(rf::fmt(dipoleD, kMm));
    u.Label11->setCaption(rf::fmt(rodD, kMm));
    u.Label15->setCaption(rf::fmt(Ld, kCm));
    u.Label12->setCaption(rf::fmt(a, kCm));
    u.Label9->setCaption(rf::fmt(b, kCm));
    u.Label8->setCaption(rf::fmt(c, kCm));
    u.Label10->setCaption(rf::fmt(s, kCm));
    n = rf::cint(2 * b / s);
    u.Label19->setCaption(rf::fmt(n, kRods));

    u.Label5->setCaption(rf::fmt(rodD, kMm));
    u.Label6->setCaption(rf::fmt(dipoleD, kMm));
    u.Label21->setCaption(rf::fmt(Ld, kCm));
    a = 1.2 * lamda;
    u.Label2->setCaption(rf::fmt(a, kCm));
    b = 2 * lamda;
    u.Label1->setCaption(rf::fmt(b, kCm));
    c = 0.17 * lamda;
    u.Label3->setCaption(rf::fmt(c, kCm));
    u.Label4->setCaption(rf::fmt(s, kCm));
    n = rf::cint(b / s);
    u.Label7->setCaption(rf::fmt(n, kRods));
}

void Form172::Command2_Click()
{
    Ui &u = ui_;
    for (rf::Label *l : {u.Label1, u.Label2, u.Label3, u.Label4, u.Label5, u.Label6, u.Label7, u.Label8, u.Label9,
                         u.Label10, u.Label11, u.Label12, u.Label15, u.Label16, u.Label19, u.Label21})
        l->setCaption(QString());
    u.Text1->setFocus(Qt::OtherFocusReason);
}

RF_REGISTER_PAGE(Form172);
