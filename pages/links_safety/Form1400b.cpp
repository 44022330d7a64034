/*
 * Builds and runs the WLAN link-budget page. The build steps lay out the stations, the distance,
 * the sketch, the obstacle choices and the receiver, then hook every list, option and box to
 * handlers, nearly all of which end by clicking Command1. Command1_Click reads all boxes and
 * checks them in order. It then computes transmit power, free-space loss, obstacle loss (through
 * fresnelStep and its helpers), cable losses, received level, margin and S/N, and writes each into
 * its result label. Members such as f, d1, d2, v, J, Ar, Af, Aobst and radioHorizon_ carry values
 * between these helpers, so the order of steps inside Command1_Click matters.
 */
#include "pages/links_safety/Form1400b.h"

#include "app/input_check.h"
#include "app/line_drawing.h"
#include "lib/module1.h"
#include "pages/links_safety/wlan_link_calc.h"
#include "platform/numbers.h"

#include <cmath>

namespace form1400b {
using rf::px;

const QColor kFrameText = rf::bgr(0x800000);
const QColor kRed = rf::bgr(0x0000FF);
const QColor kMagenta = rf::bgr(0xFF00FF);
const QColor kEarth = rf::bgr(0x008000);
const QColor kBlue = rf::bgr(0xFF0000);

// Every frame is named Frame<number>, sized from pixel figures through px, and drawn with bold
// text in the frame colour; the handlers later find frames through the Ui fields these calls fill.
rf::Frame *frame(rf::Form &f, int number, double x, double y, double w, double h, const QString &caption,
                 QWidget *in = nullptr)
{
    rf::Frame *fr = f.frame(QStringLiteral("Frame%1").arg(number), px(x), px(y), px(w), px(h), caption, in);
    fr->setForeColor(kFrameText);
    fr->setFontBold(true);
    return fr;
}

// A caption beside a box or a result.
rf::Label *text(rf::Form &f, int number, double x, double y, double w, const QString &caption,
                QWidget *in = nullptr)
{
    // 18 px tall, 3 px less than a box or result, so a caption written 2 px below its box's top
    // sits level with the box's text.
    rf::Label *l = f.label(QStringLiteral("Label%1").arg(number), px(x), px(y), px(w), px(18), caption, in);
    l->setTransparent(true);
    return l;
}

// A result: bordered, bold, dark red on light yellow, empty until written.
rf::Label *result(rf::Form &f, int number, double x, double y, double w, QWidget *in = nullptr)
{
    rf::Label *l = f.label(QStringLiteral("Label%1").arg(number), px(x), px(y), px(w), px(21), QString(), in);
    l->setBorder(true);
    l->setFontBold(true);
    l->setForeColor(kFrameText);
    l->setBackColor(rf::bgr(0xC0FFFF));
    l->setAlignment(rf::Label::Center);
    return l;
}

rf::TextBox *box(rf::Form &f, int number, double x, double y, double w, QWidget *in = nullptr)
{
    // Boxes are 21 px tall, the same height as results, so a row of caption, box and result lines
    // up.
    return f.textBox(QStringLiteral("Text%1").arg(number), px(x), px(y), px(w), px(21), QString(), in);
}

rf::ComboBox *list(rf::Form &f, int number, double x, double y, double w, QWidget *in = nullptr)
{
    // Lists are named Combo<number>; the items are added later, in Form_Load or in Combo1_Click.
    return f.comboBox(QStringLiteral("Combo%1").arg(number), px(x), px(y), px(w), px(21), 2, in);
}

// One cable frame: list, length, dB/m, connector losses and the cable loss.
void cableFrame(rf::Form &f, int frameNumber, double x, double y, const QString &caption, int comboNumber,
                int lengthBox, int dbBox, int lossBox, int firstCaption, rf::ComboBox *&combo, rf::TextBox *&length,
                rf::TextBox *&dbPerM, rf::TextBox *&losses, rf::Label *&cableLoss, int resultNumber,
                const QString &lossCaption)
{
    // The five captions take the numbers firstCaption to firstCaption + 4, so callers must leave
    // that range free. Station 1 passes 54 (54 to 58, with the distance frame going on at 59), and
    // station 2 passes 73 (73 to 77, with the receiver starting at 78).
    rf::Frame *fr = frame(f, frameNumber, x, y, 228, 178, caption);
    combo = list(f, comboNumber, 8, 22, 210, fr);
    text(f, firstCaption, 8, 52, 110, QStringLiteral("Μηκος (m)="), fr);
    length = box(f, lengthBox, 120, 50, 98, fr);
    text(f, firstCaption + 1, 8, 78, 110, QStringLiteral("db/m="), fr);
    dbPerM = box(f, dbBox, 120, 76, 98, fr);
    text(f, firstCaption + 2, 8, 104, 110, QStringLiteral("Απωλειες συνδ.κλπ"), fr);
    losses = box(f, lossBox, 120, 102, 70, fr);
    text(f, firstCaption + 3, 196, 104, 24, QStringLiteral("db"), fr);
    text(f, firstCaption + 4, 8, 130, 210, lossCaption, fr);
    cableLoss = result(f, resultNumber, 120, 150, 98, fr);
}

// A station's antenna: its gain in a frame at (x, y), then its height above
// ground at (hx, hy). The numbers name the frame, the captions and the boxes.
struct AntennaBoxes {
    // The two boxes go back to the caller, which stores them in its own Ui fields; the helper
    // keeps nothing.
    rf::TextBox *gain, *height;
};
AntennaBoxes antennaBoxes(rf::Form &f, int frameNumber, double x, double y, const QString &caption, int gainCaption,
                          const QString &gainText, int gainBox, int heightCaption, double hx, double hy,
                          const QString &heightText, int heightBox)
{
    // Only the gain row lives in the frame. The height caption and box are placed on the form
    // itself at (hx, hy), with the box 52 px to the right and 2 px higher, matching the
    // caption-to-box offset used inside frames.
    rf::Frame *fr = frame(f, frameNumber, x, y, 228, 52, caption);
    text(f, gainCaption, 8, 24, 50, gainText, fr);
    rf::TextBox *gain = box(f, gainBox, 60, 22, 158, fr);
    text(f, heightCaption, hx, hy, 50, heightText);
    rf::TextBox *height = box(f, heightBox, hx + 52, hy - 2, 158);
    height->setToolTip(QStringLiteral("Δωστε το υψος της κεραίας απο το εδαφος"));
    return {gain, height};
}

// The small computer (tower and monitor) beside a station.
void computer(rf::Form &f, int number, double x, double y)
{
    // Stretched, so the picture fills the 48 × 44 px box whatever its own size.
    rf::Image *image = f.image(QStringLiteral("Image%1").arg(number), px(x), px(y), px(48), px(44),
                               QStringLiteral("Form1400b_Computer.svg"));
    image->setStretch(true);
}
} // namespace form1400b

// The build steps must come before the wiring below, because the wiring dereferences the Combo,
// Text, Option and Command pointers those steps store in ui_.
void Form1400b::build(rf::Form &form)
{
    form.setCaption(QStringLiteral("14.1  Υπολογισμος σταθμης σηματος και σηματοθορυβικης σχεσεως σε ψηφιακες "
                                   "μικροκυματικες ζευξεις (WLAN)"));
    form.setClientSize(rf::px(1024), rf::px(712));
    addFileMenu(QStringLiteral("Αρχειο"), QStringLiteral("mnuFileItem"), QStringLiteral("mnuTipotaItem"));
    buildStation1(form);
    buildDistance(form);
    buildDrawing(form);
    buildObstacle(form);
    buildStation2(form);
    buildReceiver(form);

    Ui &u = ui_;
    u.Command1 = form.button(QStringLiteral("Command1"), rf::px(10), rf::px(430), rf::px(210), rf::px(40),
                             QStringLiteral("Υπολογισμος"));
    u.Command2 = form.button(QStringLiteral("Command2"), rf::px(10), rf::px(480), rf::px(210), rf::px(40),
                             QStringLiteral("Καθαρισμος"));
    u.Command1->Click = [this] { Command1_Click(); };
    u.Command2->Click = [this] { Command2_Click(); };
    u.Combo1->Click = [this] { Combo1_Click(); };
    u.Combo2->Click = [this] { Combo2_Click(); };
    u.Combo3->Click = [this] { Combo3_Click(); };
    u.Combo4->Click = [this] { Combo4_Click(); };
    // The horizon list has no handler of its own. Its index only decides which horizon Orizontas
    // writes into Label6, so a new choice just recomputes.
    u.Combo5->Click = [this] { ui_.Command1->click(); };
    u.Combo6->Click = [this] { Combo6_Click(); };
    u.Text1->Change = [this] { Text1_Change(); };
    u.Option1->Click = [this] { Option1_Click(); };
    u.Option2->Click = [this] { Option2_Click(); };
    u.Option3->Click = [this] { Option3_Click(); };
    u.Option4->Click = [this] { Option4_Click(); };
    u.Option5->Click = [this] { Option5_Click(); };
}

void Form1400b::buildStation1(rf::Form &form)
{
    using namespace form1400b;
    Ui &u = ui_;
    rf::Frame *band = frame(form, 40, 2, 4, 228, 52, QStringLiteral("Συχνοτητα f(GΗΖ)="));
    u.Combo1 = list(form, 1, 8, 22, 80, band);
    u.Text1 = box(form, 1, 100, 22, 118, band);
    rf::Frame *power = frame(form, 41, 2, 60, 228, 76, QStringLiteral("Ισχυς εκπομπης P:"));
    text(form, 50, 8, 26, 50, QStringLiteral(" mW="), power);
    u.Text2 = box(form, 2, 60, 24, 158, power);
    text(form, 51, 8, 50, 50, QStringLiteral("dbm="), power);
    u.Label5 = result(form, 5, 60, 48, 158, power);
    const AntennaBoxes antenna = antennaBoxes(form, 42, 2, 140, QStringLiteral("Απολαβη κεραιας g1 (dbi)="), 52,
                                              QStringLiteral("g1="), 3, 53, 10, 200, QStringLiteral("h1(m)="), 6);
    u.Text3 = antenna.gain;
    u.Text6 = antenna.height;
    cableFrame(form, 43, 2, 226, QStringLiteral("Στοιχεια καλωδιου 1:"), 2, 8, 10, 12, 54, u.Combo2, u.Text8,
               u.Text10, u.Text12, u.Label16, 16, QStringLiteral("Aπωλειες καλωδιου 1"));
}

void Form1400b::buildDistance(rf::Form &form)
{
    using namespace form1400b;
    Ui &u = ui_;
    rf::Frame *fr = frame(form, 44, 234, 4, 556, 78, QStringLiteral("Aποσταση κεραιων R12(Κm)="));
    text(form, 59, 8, 24, 90, QStringLiteral("Πραγματικη ="), fr);
    u.Text5 = box(form, 5, 100, 22, 80, fr);
    u.Combo5 = list(form, 5, 200, 22, 170, fr);
    u.Label6 = result(form, 6, 380, 22, 166, fr);
    text(form, 60, 8, 52, 230, QStringLiteral("Απωλειες ελευθερου χωρου Αεχ="), fr);
    u.Label20 = result(form, 20, 240, 50, 130, fr);
}

// The link sketch: curved Earth, two dishes on masts, the line of sight with
// the Fresnel ellipsoid about it, the distance line, and the obstacle at R1.
void Form1400b::buildDrawing(rf::Form &form)
{
    using namespace form1400b;
    Ui &u = ui_;
    u.obstacleLines.clear();   // a new load builds new lines
    u.r1Lines.clear();
    rf::LineDrawing d(form, 1);
    // The Earth, a flat arc.
    std::vector<QPointF> earth;
    // Seventeen points span x from 250 to 774, with t running from −1 to 1 about the centre 512.
    // For example, at k = 0, t = (250 − 512)/262 = −1 and y = 300, while at k = 8, t = 0 and y =
    // 286. The ground therefore bulges 14 px upward between the masts.
    for (int k = 0; k <= 16; ++k) {
        const double x = 250 + 524.0 * k / 16;
        const double t = (x - 512) / 262;
        earth.push_back(QPointF(px(x), px(300 - 14 * (1 - t * t))));
    }
    d.polyline(earth, kEarth, 2);
    // Masts and dishes.
    d(px(292), px(288), px(292), px(164), Qt::black, 3);
    d(px(732), px(288), px(732), px(154), Qt::black, 3);
    rf::Shape *dish1 = form.shape(QStringLiteral("Shape1"), px(292), px(148), px(10), px(32), rf::Shape::Oval);
    rf::Shape *dish2 = form.shape(QStringLiteral("Shape2"), px(722), px(138), px(10), px(32), rf::Shape::Oval);
    for (rf::Shape *s : {dish1, dish2}) {
        s->setFillStyle(0);
        s->setFillColor(rf::bgr(0xC0C0C0));
        s->setBorderWidth(2);
    }
    // Line of sight and the Fresnel ellipsoid.
    d(px(302), px(164), px(722), px(154), kBlue, 2);
    // The ellipse runs from x = 302 to 722, the two ends of the line of sight drawn just above, so
    // that line lies along its axis.
    rf::Shape *ellipse = form.shape(QStringLiteral("Shape3"), px(302), px(134), px(420), px(50), rf::Shape::Oval);
    ellipse->setBorderColor(rf::bgr(0x808000));
    ellipse->setBorderStyle(2);
    // The distance R12.
    d.dimension(px(292), px(312), px(732), px(312));
    text(form, 61, 600, 294, 40, QStringLiteral("R12"));

    text(form, 62, 500, 136, 40, QStringLiteral("γ.φ"));
    text(form, 63, 500, 276, 30, QStringLiteral("Γη"))->setForeColor(kEarth);
    text(form, 64, 540, 114, 200, QStringLiteral("Ελειψoειδες του Fresnel"));
    text(form, 65, 240, 96, 50, QStringLiteral("Peirp="));
    u.Label32 = result(form, 32, 290, 94, 120);
    u.Label7 = text(form, 7, 238, 194, 100, QString());
    u.Label15 = text(form, 15, 650, 194, 76, QString());
    u.Label15->setAlignment(rf::Label::RightJustify);
    u.Label7->setFontBold(true);
    u.Label15->setFontBold(true);
    computer(form, 1, 238, 236);
    computer(form, 2, 740, 236);

    // The obstacle at R1: outline, h mark with its leader, rays to the tip.
    d.setHeadSpread(0.44);
    // The first four red segments outline a peak with its tip at (400, 140). The next two are the
    // h mark and its leader, and the two magenta rays join the sight line's ends, (302, 164) and
    // (722, 154), to that tip. Option1 and Option2 show or hide the whole group at once.
    u.obstacleLines.push_back(d(px(378), px(290), px(390), px(200), kRed, 2));
    u.obstacleLines.push_back(d(px(390), px(200), px(400), px(140), kRed, 2));
    u.obstacleLines.push_back(d(px(400), px(140), px(410), px(200), kRed, 2));
    u.obstacleLines.push_back(d(px(410), px(200), px(422), px(290), kRed, 2));
    u.obstacleLines.push_back(d(px(400), px(160), px(400), px(140), Qt::black, 1));
    u.obstacleLines.push_back(d(px(400), px(150), px(420), px(124), Qt::black, 1));
    u.obstacleLines.push_back(d(px(302), px(164), px(400), px(140), kMagenta, 1));
    u.obstacleLines.push_back(d(px(722), px(154), px(400), px(140), kMagenta, 1));
    u.Label30 = text(form, 30, 422, 110, 30, QStringLiteral("+h"));
    text(form, 66, 404, 164, 30, QStringLiteral("-h"));
    u.Label26 = text(form, 26, 426, 240, 80, QStringLiteral("Εμποδιο"));
    u.Label26->setFontBold(true);
    // The R1 dimension: a dotted drop from the obstacle, the line and its heads.
    rf::Line *drop = d(px(400), px(290), px(400), px(334), Qt::black, 1);
    drop->borderStyle = 3;
    u.r1Lines.push_back(drop);
    u.r1Lines.push_back(d(px(292), px(328), px(400), px(328)));
    u.r1Lines.push_back(d(px(292), px(328), px(300), px(324)));
    u.r1Lines.push_back(d(px(292), px(328), px(300), px(332)));
    u.r1Lines.push_back(d(px(400), px(328), px(392), px(324)));
    u.r1Lines.push_back(d(px(400), px(328), px(392), px(332)));
    // Frame24 holds Text17, the R1 distance in km that fresnelStep uses.
    u.Frame24 = frame(form, 24, 296, 334, 150, 46, QStringLiteral("Αποσταση R1(Km)="));
    u.Text17 = box(form, 17, 8, 20, 130, u.Frame24);

    rf::Label *note = text(form, 67, 456, 334, 334,
                           QStringLiteral("Σημειωση :Η ενεργεια που μεταδιδετε απο την 1η ζωνη Fresnel ειναι "
                                          "διπλασια απο την ενεργεια που μεταφερουν ολες οι αλλες ζωνες μαζι"));
    note->setHeight(px(46));
    note->setWordWrap(true);
    note->setFontSize(7.5);
}

void Form1400b::buildObstacle(rf::Form &form)
{
    using namespace form1400b;
    Ui &u = ui_;
    // Label38 shows RF1, and Label35 shows 0.6·RF1, the clearance that fresnelStep writes.
    rf::Frame *fresnel = frame(form, 45, 234, 384, 556, 74,
                               QStringLiteral("Εμποδιο που δεν επιδρα  στην διαδοση (Οριο 1ης ζωνης Fresnel)"));
    text(form, 68, 8, 24, 390, QStringLiteral("Ακτινα  1ης ζωνης Fresnel                     RF1 ="), fresnel);
    u.Label38 = result(form, 38, 400, 22, 140, fresnel);
    text(form, 69, 8, 48, 390, QStringLiteral("Αποσταση εμποδιου απο γ.φ ( h = 0.6*RF1) ="), fresnel);
    u.Label35 = result(form, 35, 400, 46, 140, fresnel);

    // Option1 and Option2 choose between no obstacle and an obstacle. Frame27 groups the three
    // obstacle kinds: Option3 for a sharp edge, Option4 for a rounded hill with hk and do, and
    // Option5 for forest with its length.
    rf::Frame *choice = frame(form, 46, 234, 462, 556, 216, QStringLiteral("Yπαρξη εμποδιου εντος της ζωνης Fresnel"));
    u.Option1 = form.option(QStringLiteral("Option1"), px(12), px(20), px(80), px(22), QStringLiteral("ΟΧΙ"), false,
                            choice);
    u.Option2 = form.option(QStringLiteral("Option2"), px(100), px(20), px(80), px(22), QStringLiteral("ΝΑΙ"), false,
                            choice);
    u.Frame27 = frame(form, 27, 6, 44, 544, 116, QString(), choice);
    u.Option3 = form.option(QStringLiteral("Option3"), px(8), px(8), px(520), px(22),
                            QStringLiteral("Αιχμηρο εμποδιο ( πχ.στενη γεφυρα,κτηρια κλπ.)"), false, u.Frame27);
    u.Option4 = form.option(QStringLiteral("Option4"), px(8), px(34), px(380), px(22),
                            QStringLiteral("Σφαιρικος λοφος με υψος κορυφογραμμης hk(m)="), false, u.Frame27);
    u.Text19 = box(form, 19, 394, 34, 90, u.Frame27);
    u.Label8 = text(form, 8, 28, 62, 364, QStringLiteral("Αποσταση επαφης εφαπτομενων ακτινων do(m) ="), u.Frame27);
    u.Text14 = box(form, 14, 394, 60, 90, u.Frame27);
    u.Option5 = form.option(QStringLiteral("Option5"), px(8), px(88), px(380), px(22),
                            QStringLiteral("Εμποδιο απο πυκνο δασος             Μηκους (m)="), false, u.Frame27);
    u.Text20 = box(form, 20, 394, 88, 90, u.Frame27);
    u.Label29 = text(form, 29, 12, 166, 380, QStringLiteral("Αποσταση εμποδιου απο  γ.φ  +/-    h(m)="), choice);
    u.Text18 = box(form, 18, 400, 164, 90, choice);
    u.Text18->setToolTip(QStringLiteral("ΠΡΟΣΟΧΗ: Αν το εμποδιο ειναι ανω της γραμμης φωτος τοτε δινουμε "
                                        "προσημο +, αν ειναι κατω της γραμμης φωτος τοτε δινουμε προσημο -"));
    u.Label28 = text(form, 28, 12, 192, 380, QStringLiteral("Απωλειες εμποδιου απο περιθλαση ="), choice);
    u.Label19 = result(form, 19, 400, 190, 140, choice);
    // The blank cover over the lower part, holding the thanks note.
    u.Frame31 = frame(form, 31, 4, 44, 548, 168, QString(), choice);
    u.Frame5 = frame(form, 5, 6, 40, 536, 80, QStringLiteral("Ευχαριστιες:"), u.Frame31);
    rf::Label *thanks = text(form, 70, 10, 22, 516,
                             QStringLiteral("Ευχαριστουμε ολους οσους βοηθησαν με μετρησεις και παρατηρησεις "
                                            "στις ζευξεις WLAN."),
                             u.Frame5);
    thanks->setHeight(px(44));
    thanks->setWordWrap(true);
    // Label36 sits on the form, not in a frame. Aixmiro writes the edge parameter v into it, and
    // only the sharp-edge choice shows it.
    u.Label36 = text(form, 36, 240, 684, 160, QString());
    u.Label36->setFontBold(true);
}

void Form1400b::buildStation2(rf::Form &form)
{
    using namespace form1400b;
    Ui &u = ui_;
    const AntennaBoxes antenna = antennaBoxes(form, 47, 794, 4, QStringLiteral("Απολαβη Kεραιας ληψεως g2 (dbi)="),
                                              71, QStringLiteral("g2="), 4, 72, 802, 64, QStringLiteral("h2(m)="), 7);
    u.Text4 = antenna.gain;
    u.Text7 = antenna.height;
    cableFrame(form, 48, 794, 90, QStringLiteral("Στοιχεια καλωδιου 2:"), 3, 9, 11, 13, 73, u.Combo3, u.Text9,
               u.Text11, u.Text13, u.Label17, 17, QStringLiteral("Aπωλειες καλωδιου 2"));
}

void Form1400b::buildReceiver(rf::Form &form)
{
    using namespace form1400b;
    Ui &u = ui_;
    rf::Frame *card = frame(form, 49, 794, 272, 228, 78, QStringLiteral("Στοιχεια ασυρματης καρτας:"));
    u.Combo4 = list(form, 4, 8, 22, 210, card);
    text(form, 78, 8, 52, 160, QStringLiteral("Ευαισθησια δεκτη Ε(- dbm) ="), card);
    u.Text15 = box(form, 15, 168, 50, 50, card);
    rf::Frame *signal = frame(form, 50, 794, 354, 228, 116, QString());
    text(form, 79, 8, 14, 212, QStringLiteral("Σταθμη σηματος στην εισοδο S="), signal);
    u.Label14 = result(form, 14, 8, 34, 100, signal);
    u.Label18 = result(form, 18, 112, 34, 106, signal);
    text(form, 80, 8, 62, 212, QStringLiteral("Διαφορα (σηματος-Ευαισθησιας)="), signal);
    u.Label9 = result(form, 9, 8, 82, 100, signal);
    // Combo6 switches between Frame17 and Frame29, which share the rectangle (794, 502, 228, 136),
    // so only one of them is visible at a time.
    u.Combo6 = list(form, 6, 794, 476, 228);
    u.Frame17 = frame(form, 17, 794, 502, 228, 136, QStringLiteral("Θορυβος:"));
    text(form, 81, 8, 24, 150, QStringLiteral("Σταθμη θορυβου  Ν(db)="), u.Frame17);
    u.Text16 = box(form, 16, 158, 22, 60, u.Frame17);
    u.Text16->setToolTip(QStringLiteral("Μερικες ενδεικτικες σταθμες θορυβου:(Ησυχη περιοχη Ν=-95dbm ,Μετριως "
                                        "ησυχη περιοχη Ν=-85dbm ,Θορυβωδης περιοχη Ν=-75dbm ) "));
    text(form, 82, 8, 52, 212, QStringLiteral("Σηματοθορυβικη σχεση S/N(db)=:"), u.Frame17);
    u.Label1 = result(form, 1, 8, 72, 100, u.Frame17);
    u.Label23 = result(form, 23, 4, 100, 220, u.Frame17);
    u.Label23->setFontSize(7.5);
    u.Frame29 = frame(form, 29, 794, 502, 228, 136, QString());
    text(form, 83, 8, 20, 212, QStringLiteral("Συνολικη απολαβη ζευξεως=p+g1+g2"), u.Frame29);
    u.Label43 = result(form, 43, 8, 40, 100, u.Frame29);
    text(form, 84, 8, 72, 212, QStringLiteral("Συνολικες απωλειες ζευξεως Αολ="), u.Frame29);
    u.Label41 = result(form, 41, 8, 92, 100, u.Frame29);

    // Frame26 covers the receiver column, from y = 272 down 366 px. showWarning shows it whenever
    // R12 exceeds the radio horizon, hiding the receiver results behind the warning.
    u.Frame26 = frame(form, 26, 794, 272, 228, 366, QStringLiteral("ΠΡΟΣΟΧΗ"));
    u.Frame26->setForeColor(form1400b::kRed);
    rf::Label *warning = text(form, 85, 10, 30, 208,
                              QStringLiteral("Επειδη η αποσταση R12 μεταξυ  των δυο σταθμων  ειναι μεγαλυτερη απο "
                                             "την αποσταση του ραδιοριζοντα, δεν ειναι δυνατη η ζευξη παρα μονο με "
                                             "συνθηκες τροποσφαιρικης διαδοσης .Παρακληση μειωστε την αποσταση R12 "
                                             "μεταξυ των δυο σταθμων."),
                              u.Frame26);
    warning->setHeight(rf::px(320));
    warning->setWordWrap(true);
    warning->setFontBold(true);
    warning->setForeColor(form1400b::kRed);
}

void Form1400b::Form_Load()
{
    Ui &u = ui_;
    struct Initial {
        rf::TextBox *box;
        double value;
    };
    // Text1 is not filled here: Combo1's choice writes the band into it. Text18 starts at −1,
    // which by its tooltip's sign rule puts the obstacle 1 m below the line of sight.
    const Initial initial[] = {
        {u.Text2, 100},  {u.Text3, 17.14}, {u.Text4, 21.64}, {u.Text5, 0.36},  {u.Text6, 25},   {u.Text7, 30},
        {u.Text8, 40},   {u.Text10, 0.39}, {u.Text12, 0.3},  {u.Text9, 12},    {u.Text11, 0.25}, {u.Text13, 0.3},
        {u.Text15, -82}, {u.Text16, -97},  {u.Text17, 0.02}, {u.Text18, -1},   {u.Text19, 35},  {u.Text14, 10},
        {u.Text20, 80},
    };
    for (const Initial &i : initial)
        i.box->setText(rf::numText(i.value));
    for (const char *band : {"2.45", "5.5"})
        u.Combo1->addItem(QString::fromLatin1(band));
    // Both cable lists get the same entries. The card list is filled by Combo1_Click, since its
    // entries depend on the band.
    for (const QString &c : wlan_link::cableEntries()) {
        u.Combo2->addItem(c);
        u.Combo3->addItem(c);
    }
    u.Combo5->addItem(QStringLiteral("Οπτικου Οριζοντα="));
    u.Combo5->addItem(QStringLiteral("Ραδιοριζοντα="));
    u.Combo6->addItem(QStringLiteral("Στοιχεια Θορυβου"));
    u.Combo6->addItem(QStringLiteral("Γενικα Στοιχεια"));
    choicesMade_ = false;
}

// The band, cables, card, frame, obstacle and horizon are chosen once per
// load; coming back from another page only recomputes, so the user's choices
// and the boxes they wrote stay.
void Form1400b::Form_Activate()
{
    Ui &u = ui_;
    // The first choices are made only once per load, so returning to the page keeps the user's
    // choices and only recomputes. Combo1 comes first because Combo1_Click fills the card list
    // that Combo4's index 13 picks from.
    if (!choicesMade_) {
        choicesMade_ = true;
        u.Combo1->setListIndex(0);
        u.Combo2->setListIndex(2);
        u.Combo3->setListIndex(2);
        u.Combo4->setListIndex(13);
        u.Combo6->setListIndex(0);
        u.Option1->setValue(true);
        u.Option3->setValue(true);
        u.Combo5->setListIndex(1);
    }
    u.Command1->click();
}

void Form1400b::Combo1_Click()
{
    Ui &u = ui_;
    const int index = u.Combo1->listIndex();
    // Any index other than the two bands, such as −1 with nothing chosen, leaves f, the band box
    // and the card list unchanged.
    if (index != 0 && index != 1)
        return;
    const double band = index == 0 ? wlan_link::kBand245 : wlan_link::kBand55;
    u.Text1->setText(rf::numText(band));
    f = band;
    u.Combo4->clear();
    for (const QString &c : wlan_link::cardEntries(f))
        u.Combo4->addItem(c);
    // The card list is rebuilt for the band. Its first choice is index 13 at 2.45 GHz and index 0
    // at 5.5 GHz, and choosing 5.5 GHz also puts 40 mW into the power box.
    u.Combo4->setListIndex(index == 0 ? 13 : 0);
    if (index == 1)
        u.Text2->setText(rf::numText(40));
    u.Command1->click();
}

void Form1400b::cableChoice(rf::ComboBox *list, rf::TextBox *box)
{
    double dbPerM = 0;
    // If the table has a dB/m figure for this entry at f, it goes into the box. If the chosen
    // entry is at index kCableCount and f is one of the two bands, the box is emptied and focused
    // for the user to type a value. In every other case the box keeps what it had.
    if (wlan_link::cableLoss(list->listIndex(), f, dbPerM)) {
        box->setText(rf::numText(dbPerM));
    } else if (list->listIndex() == wlan_link::kCableCount && (f == wlan_link::kBand245 || f == wlan_link::kBand55)) {
        box->setText(QString());
        box->setFocus(Qt::OtherFocusReason);
    }
    ui_.Command1->click();
}

void Form1400b::Combo2_Click() { cableChoice(ui_.Combo2, ui_.Text10); }
void Form1400b::Combo3_Click() { cableChoice(ui_.Combo3, ui_.Text11); }

void Form1400b::Combo4_Click()
{
    Ui &u = ui_;
    const int index = u.Combo4->listIndex();
    double dbm = 0;
    if (wlan_link::cardSensitivity(index, f, dbm)) {
        u.Text15->setText(rf::numText(dbm));
    } else if (index >= 0 && index == u.Combo4->listCount() - 1) {
        u.Text15->setText(QString());
        u.Text15->setFocus(Qt::OtherFocusReason);
    }
    u.Command1->click();
}

void Form1400b::Combo6_Click()
{
    const int index = ui_.Combo6->listIndex();
    // Only index 0 (noise figures) and index 1 (general totals) switch frames. Any other index
    // leaves the visible frame as it was.
    if (index == 0) {
        ui_.Frame17->setVisibleFlag(true);
        ui_.Frame29->setVisibleFlag(false);
    } else if (index == 1) {
        ui_.Frame29->setVisibleFlag(true);
        ui_.Frame17->setVisibleFlag(false);
    }
}

void Form1400b::Text1_Change()
{
    // The box's number is shown as, for example, "2.45GHZ" beside both stations before the link is
    // recomputed.
    const QString frequency = rf::fmt(rf::val(ui_.Text1->text()), QStringLiteral("####0.00GHZ"));
    ui_.Label7->setCaption(frequency);
    ui_.Label15->setCaption(frequency);
    ui_.Command1->click();
}

void Form1400b::Option1_Click()
{
    Ui &u = ui_;
    u.Label26->setForeColor(Qt::black);
    u.Frame5->setVisibleFlag(true);
    u.Frame31->setVisibleFlag(true);
    // Hides the obstacle drawing and its inputs, and shows the thanks cover in their place.
    // Label26 turns black to mark that the obstacle is not in use.
    for (rf::Line *l : u.obstacleLines)
        l->setVisible(false);
    for (rf::Control *c : std::initializer_list<rf::Control *>{u.Label30, u.Label28, u.Label19, u.Label29, u.Text18,
                                                                u.Frame27, u.Label36})
        c->setVisibleFlag(false);
    u.Command1->click();
}

void Form1400b::Option2_Click()
{
    Ui &u = ui_;
    // Shows the obstacle drawing, the R1 dimension, the R1 box and the kind choices. It also hides
    // the cover, so the obstacle controls under it become usable.
    for (rf::Line *l : u.obstacleLines)
        l->setVisible(true);
    for (rf::Line *l : u.r1Lines)
        l->setVisible(true);
    for (rf::Control *c : std::initializer_list<rf::Control *>{u.Label30, u.Label29, u.Label28, u.Label19, u.Text18,
                                                                u.Frame24, u.Frame27})
        c->setVisibleFlag(true);
    u.Label26->setForeColor(form1400b::kRed);
    u.Frame5->setVisibleFlag(false);
    u.Frame31->setVisibleFlag(false);
    u.Command1->click();
}

void Form1400b::Option3_Click()
{
    Ui &u = ui_;
    // For a sharp edge, only h and the v label are needed. The hill and forest inputs are hidden.
    for (rf::Control *c : std::initializer_list<rf::Control *>{u.Label29, u.Text18, u.Label36})
        c->setVisibleFlag(true);
    for (rf::Control *c : std::initializer_list<rf::Control *>{u.Text19, u.Text14, u.Text20, u.Label8})
        c->setVisibleFlag(false);
    u.Command1->click();
}

void Form1400b::Option4_Click()
{
    Ui &u = ui_;
    // For a hill, hk and the tangent distance do are shown. The h input is hidden, since the
    // hill's height hk takes its place in fresnelStep.
    for (rf::Control *c : std::initializer_list<rf::Control *>{u.Text19, u.Text14, u.Label8})
        c->setVisibleFlag(true);
    for (rf::Control *c : std::initializer_list<rf::Control *>{u.Text20, u.Text18, u.Label29, u.Label36})
        c->setVisibleFlag(false);
    u.Command1->click();
}

void Form1400b::Option5_Click()
{
    Ui &u = ui_;
    // For forest, only its length Text20 is used; every other obstacle input is hidden.
    u.Text20->setVisibleFlag(true);
    for (rf::Control *c :
         std::initializer_list<rf::Control *>{u.Text18, u.Text19, u.Text14, u.Label29, u.Label8, u.Label36})
        c->setVisibleFlag(false);
    u.Command1->click();
}

void Form1400b::Orizontas(double h1, double h2)
{
    // Both horizons are worked out, and the radio one is kept in radioHorizon_ for showWarning.
    // Combo5's index chooses which one Label6 shows; with −1, Label6 keeps its old text.
    const double optical = wlan_link::opticalHorizon(h1, h2);
    radioHorizon_ = wlan_link::radioHorizon(h1, h2);
    const int index = ui_.Combo5->listIndex();
    if (index == 0)
        ui_.Label6->setCaption(rf::fmt(optical, QStringLiteral("####0.00 Km")));
    else if (index == 1)
        ui_.Label6->setCaption(rf::fmt(radioHorizon_, QStringLiteral("####0.00 Km")));
}

void Form1400b::Aixmiro(double f_, double h, double d1_, double d2_)
{
    // With f in GHz, 0.3/f is the wavelength in metres; for example, 0.3/2.45 ≈ 0.122 m. v goes
    // into Label36, and the diffraction loss J is left in the member for fresnelStep.
    lambda = 0.3 / f_;
    v = wlan_link::knifeEdgeV(f_, h, d1_, d2_);
    ui_.Label36->setCaption(rf::fmt(v, QStringLiteral("####0.00=v ")));
    J = wlan_link::knifeEdgeLoss(v);
}

void Form1400b::SfairikoSarvik(double f_, double hk, double R1, double R2, double Ds)
{
    lambda = 0.3 / f_;
    // The hill's angle, radius and loss go into theta, r and Ar; fresnelStep adds Ar to the edge
    // loss J.
    const wlan_link::Hill hill = wlan_link::sphericalHill(f_, hk, R1, R2, Ds);
    theta = hill.theta;
    r = hill.r;
    Ar = hill.Ar;
}

// The forest loss is written into Af through the reference argument.
void Form1400b::Dasos(double f_, double L) { wlan_link::forestLoss(f_, L, Af); }

double Form1400b::fresnelStep(double R12, double R1, double h, double hk, double Ds, double forest)
{
    Ui &u = ui_;
    // d1 and d2 are the slant distances in km from each antenna to the obstacle tip, with h
    // converted from m to km. For example, with R1 = 0.02 km and h = −1 m, d1 = √(0.001² + 0.02²)
    // ≈ 0.020025 km.
    d1 = std::sqrt((h / 1000) * (h / 1000) + R1 * R1);
    const double R2 = R12 - R1;
    d2 = std::sqrt((h / 1000) * (h / 1000) + R2 * R2);
    const double RF1 = wlan_link::fresnelRadius(f, R1, R12);
    u.Label35->setCaption(rf::fmt(0.6 * RF1, QStringLiteral("####0.0 m")));
    u.Label38->setCaption(rf::fmt(RF1, QStringLiteral("####0.0 m")));
    // For a hill, the edge loss is taken at hk, using distances recomputed with hk, and added to
    // the hill term Ar. When no option in a chain is set, Aobst keeps its value from the previous
    // computation.
    if (u.Option2->value()) {
        if (u.Option3->value()) {
            Aixmiro(f, h, d1, d2);
            Aobst = J;
        } else if (u.Option4->value()) {
            d1 = std::sqrt((hk / 1000) * (hk / 1000) + R1 * R1);
            d2 = std::sqrt((hk / 1000) * (hk / 1000) + R2 * R2);
            Aixmiro(f, hk, d1, d2);
            SfairikoSarvik(f, hk, R1, R2, Ds);
            Aobst = Ar + J;
        } else if (u.Option5->value()) {
            Dasos(f, forest);
            Aobst = Af;
        }
    } else if (u.Option1->value()) {
        u.Label29->setVisibleFlag(false);
        u.Text18->setVisibleFlag(false);
        Aobst = 0;
    }
    u.Label19->setCaption(rf::fmt(Aobst, QStringLiteral("####0.0 db")));
    return Aobst;
}

void Form1400b::ApwleiesKalwdiwn(double f_)
{
    double dbPerM = 0;
    // Refreshes both dB/m boxes for the band where the table has a figure. Command1_Click has
    // already read Text10 and Text11 by now, so a refreshed figure enters the result on the next
    // computation.
    if (wlan_link::cableLoss(ui_.Combo2->listIndex(), f_, dbPerM))
        ui_.Text10->setText(rf::numText(dbPerM));
    if (wlan_link::cableLoss(ui_.Combo3->listIndex(), f_, dbPerM))
        ui_.Text11->setText(rf::numText(dbPerM));
}

void Form1400b::Euaisthisia(double f_)
{
    double dbm = 0;
    // As with the cables, Text15 was read before this refresh, so a new table sensitivity counts
    // from the next computation on.
    if (wlan_link::cardSensitivity(ui_.Combo4->listIndex(), f_, dbm))
        ui_.Text15->setText(rf::numText(dbm));
}

// Compares R12 with the radio horizon that Orizontas last stored. After a refused input, that is
// the value from the previous computation.
void Form1400b::showWarning(double R12) { ui_.Frame26->setVisibleFlag(R12 > radioHorizon_); }

void Form1400b::Command1_Click()
{
    Ui &u = ui_;
    // A chosen band overrides whatever Text1 holds. With no band chosen, f keeps its last value.
    if (u.Combo1->listIndex() == 0) {
        f = wlan_link::kBand245;
        u.Text1->setText(rf::numText(f));
    } else if (u.Combo1->listIndex() == 1) {
        f = wlan_link::kBand55;
        u.Text1->setText(rf::numText(f));
    }
    const double P = rf::val(u.Text2->text()), g1 = rf::val(u.Text3->text()), g2 = rf::val(u.Text4->text());
    const double R12 = rf::val(u.Text5->text()), h1 = rf::val(u.Text6->text()), h2 = rf::val(u.Text7->text());
    const double L1 = rf::val(u.Text8->text()), L2 = rf::val(u.Text9->text());
    const double a1 = rf::val(u.Text10->text()), a2 = rf::val(u.Text11->text());
    const double c1 = rf::val(u.Text12->text()), c2 = rf::val(u.Text13->text());
    const double Ds = rf::val(u.Text14->text()), E = rf::val(u.Text15->text()), N = rf::val(u.Text16->text());
    const double R1 = rf::val(u.Text17->text()), h = rf::val(u.Text18->text()), hk = rf::val(u.Text19->text());
    const double forest = rf::val(u.Text20->text());
    using rf::inputOk;
    // The && chain stops at the first false check, and the remaining checks are not evaluated. The
    // R1, Ds and hk checks apply whichever obstacle choice is shown.
    const bool ok =
        inputOk(P > 0, QStringLiteral(" Δωστε ισχυ P > 0 ")) &&
        inputOk(g1 > 0, QStringLiteral(" Δωστε απολαβη κεραιας 1 σε dbi > 0 ")) &&
        inputOk(g2 > 0, QStringLiteral(" Δωστε απολαβη κεραιας 2 σε dbi > 0 ")) &&
        inputOk(h1 > 0, QStringLiteral(" Δωστε υψος κεραιας h1 απο το εδαφος  σε m > 0 ")) &&
        inputOk(h2 > 0, QStringLiteral(" Δωστε υψος κεραιας h2 απο το εδαφος  σε m > 0 ")) &&
        inputOk(R12 > 0,
                QStringLiteral(" Δωστε αποσταση μεταξυ δυο κεραιων   R12(Κm) <= αποσταση του ραδιοοριζοντα ")) &&
        inputOk(L1 >= 0, QStringLiteral(" Δωστε το μηκος καλωδιου τροφοδοσιας της κεραιας 1 σε m > 0 ")) &&
        inputOk(L2 >= 0, QStringLiteral(" Δωστε το μηκος καλωδιου τροφοδοσιας της κεραιας 2 σε m > 0 ")) &&
        inputOk(a1 >= 0,
                QStringLiteral(" Δωστε τις απωλειες του καλωδιου τροφοδοσιας της κεραιας 1 σε db/m > 0 ")) &&
        inputOk(a2 >= 0,
                QStringLiteral(" Δωστε τις απωλειες του καλωδιου τροφοδοσιας της κεραιας 2 σε db/m > 0 ")) &&
        inputOk(1000 * R12 > Ds,
                QStringLiteral(" Δωστε αποσταση Ds μεταξυ των σημειων των εφαπτομενων λοφου : 0<Ds(m)<R12 ")) &&
        inputOk(R1 > 0 && R1 < R12,
                QStringLiteral(" Δωστε αποσταση R1(Km)  1ης κεραιας-εμποδιου, μεταξυ : 0<R1<R12 ")) &&
        inputOk(hk > 0, QStringLiteral(" Δωστε υψος κορυφογραμμης λοφου  hk(m)>0 "));
    // On a refused input, the results keep their old text; only the warning is updated, against
    // the old horizon.
    if (!ok) {
        showWarning(R12);
        return;
    }
    // P is in mW, so the figure is in dBm; Form_Load's 100 mW gives 20 dBm.
    const double PdBm = 10 * Log10V(P);
    u.Label5->setCaption(rf::fmt(PdBm, QStringLiteral("####0.0 dbm")));
    Orizontas(h1, h2);
    // This is the standard free-space loss with f in MHz (1000·f converts from GHz) and R12 in km.
    // For example, f = 2.45 and R12 = 0.36 give 67.78 − 8.87 + 32.45 ≈ 91.36 dB.
    const double Afs = 20 * Log10V(1000 * f) + 20 * Log10V(R12) + 32.45;
    u.Label20->setCaption(rf::fmt(Afs, QStringLiteral("####0.00 db")));
    // fresnelStep needs f, which is already set, and the option choices, and it returns the
    // obstacle loss in dB (0 with no obstacle).
    const double obstacle = fresnelStep(R12, R1, h, hk, Ds, forest);
    ApwleiesKalwdiwn(f);
    const double Lc1 = L1 * a1;
    u.Label16->setCaption(rf::fmt(Lc1, QStringLiteral("####0.0 db")));
    // The EIRP at antenna 1 is the power plus the gain, less the cable and connector losses. With
    // Form_Load's figures, this is 20 + 17.14 − 40·0.39 − 0.3 = 21.24 dBm.
    u.Label32->setCaption(rf::fmt(PdBm + g1 - Lc1 - c1, QStringLiteral("####0.00 dbm")));
    const double Lc2 = a2 * L2;
    u.Label17->setCaption(rf::fmt(Lc2, QStringLiteral("####0.0 db ")));
    u.Label41->setCaption(rf::fmt(Afs + Lc1 + Lc2 + c1 + c2 + obstacle, QStringLiteral("####0.0 db")));
    u.Label43->setCaption(rf::fmt(PdBm + g1 + g2, QStringLiteral("####0.0 db")));
    // The received level at the card. With Form_Load's figures and no obstacle: 58.78 − (91.36 +
    // 15.6 + 3 + 0.6) = −51.78 dBm, which gives a margin of 30.22 dB over −82 and an S/N of 45.22
    // dB over −97.
    const double S = PdBm + g1 + g2 - Afs - Lc1 - Lc2 - c1 - c2 - obstacle;
    u.Label14->setCaption(rf::fmt(S, QStringLiteral("####0.0 db")));
    Euaisthisia(f);
    const double M = S - E;
    u.Label9->setCaption(rf::fmt(M, QStringLiteral("####0.0 db")));
    u.Label18->setCaption(wlan_link::marginQuality(M));
    const double SN = S - N;
    u.Label1->setCaption(rf::fmt(SN, QStringLiteral("####0.0 db")));
    // The S/N wording is shown only with a positive margin. Otherwise the low-signal word replaces
    // it.
    u.Label23->setCaption(M > 0 ? wlan_link::noiseQuality(SN) : wlan_link::lowSignalWord());
    // The warning is checked after every successful computation too, since Orizontas has just
    // updated the horizon.
    showWarning(R12);
}

void Form1400b::Command2_Click()
{
    Ui &u = ui_;
    // Only the result labels are emptied, including the two frequency captions. The boxes,
    // choices, warning and obstacle labels stay as they are.
    for (rf::Label *l : {u.Label16, u.Label17, u.Label5, u.Label6, u.Label7, u.Label20, u.Label14, u.Label32, u.Label19,
                         u.Label15, u.Label18, u.Label9, u.Label35, u.Label38, u.Label41, u.Label1})
        l->setCaption(QString());
}

// The page is registered under its class, so the rest of the program can open it.
RF_REGISTER_PAGE(Form1400b);
