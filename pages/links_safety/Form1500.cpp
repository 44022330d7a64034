/*
 * Builds and runs a page that estimates the shortest distance at which a person stays under the
 * allowed power density near an antenna. The left column takes frequency, power, modulation, gain,
 * antenna type and feed-line losses; the middle draws the installation and a dish near-field
 * frame; the right shows the limit, the field strengths and the distance beside a log-log chart of
 * the two limit curves. build lays out the widgets through four builders and wires the events,
 * Form_Load puts defaults and fills the lists, and Form_Activate makes the first selections once
 * per load and then presses Command1. Command1_Click reads and checks every box, then chains
 * DutyFactor, AntennaTypeData and CableAttenuation through the shared page variables before it
 * works out the totals, the limit S and the safe distance R; most list and option events end by
 * pressing Command1 again.
 */
#include "pages/links_safety/Form1500.h"

#include "app/input_check.h"
#include "app/line_drawing.h"
#include "lib/module1.h"
#include "lib/module1_vars.h"
#include "pages/links_safety/safe_distance_calc.h"
#include "platform/numbers.h"

#include <cmath>
#include <utility>

namespace form1500 {
using rf::px;

// rf::bgr takes blue-green-red order, so 0x800000 is a dark blue text on a pale cyan fill.
const QColor kResultBack = rf::bgr(0xC0FFFF);
const QColor kResultFore = rf::bgr(0x800000);
const QColor kOccupational = rf::bgr(0x0000C0);   // red
const QColor kGeneral = rf::bgr(0xC00000);        // blue

// A fixed text of the page, in design pixels.
rf::Label *text(rf::Form &f, const QString &name, double x, double y, double w, const QString &caption,
                QWidget *in = nullptr, double h = 19)
{
    // Fixed texts are transparent so the frame or form colour shows through; h defaults to 19
    // design pixels, and callers pass taller heights for wrapped texts.
    rf::Label *l = f.label(name, px(x), px(y), px(w), px(h), caption, in);
    l->setTransparent(true);
    return l;
}

// A result: bordered, bold, on a light background.
rf::Label *result(rf::Form &f, const QString &name, double x, double y, double w, QWidget *in = nullptr)
{
    // Results start empty; Command1_Click writes them and Command2_Click empties most of them
    // again.
    rf::Label *l = f.label(name, px(x), px(y), px(w), px(22), QString(), in);
    l->setBorder(true);
    l->setFontBold(true);
    l->setForeColor(kResultFore);
    l->setBackColor(kResultBack);
    l->setAlignment(rf::Label::Center);
    return l;
}

rf::Frame *frame(rf::Form &f, const QString &name, double x, double y, double w, double h, const QString &caption,
                 QWidget *in = nullptr)
{
    rf::Frame *fr = f.frame(name, px(x), px(y), px(w), px(h), caption, in);
    fr->setFontBold(true);
    return fr;
}

// The limit chart's scales: f from 0.3 to 100000 MHz across, S from 100
// down to 0.2 mW/cm² (both logarithmic).
constexpr double kLeft = 46, kRight = 306, kTop = 30, kBottom = 190;
// Maps a frequency to a design-pixel x on a log scale: chartX(0.3) = 46, chartX(100000) = 306
// because log10 of 100000 is 5, and chartX(300) is about 46 + 3/5.52·260 ≈ 187.
double chartX(double fMHz)
{
    return kLeft + (std::log10(fMHz) - std::log10(0.3)) / (5 - std::log10(0.3)) * (kRight - kLeft);
}
// Maps a density to a y that grows downward: chartY(100) = 30 and chartY(0.2) = 190; chartY(1) is
// about 30 + 2/2.70·160 ≈ 149.
double chartY(double S)
{
    return kTop + (2 - std::log10(S)) / (2 - std::log10(0.2)) * (kBottom - kTop);
}

// Appends after any existing items; count must not exceed the length of names.
void fill(rf::ComboBox *box, const char *const *names, int count)
{
    for (int i = 0; i < count; ++i)
        box->addItem(QString::fromUtf8(names[i]));
}
} // namespace form1500

void Form1500::build(rf::Form &form)
{
    form.setCaption(QStringLiteral(
        "15.1  Εκτiμηση της αποστασης ασφαλειας ανθρωπων απο την ακτινοβολια κεραιας κατα FCC-OET Bulletin 65"));
    form.setClientSize(rf::px(1016), rf::px(700));
    addFileMenu();
    buildInputs(form);
    buildInstallation(form);
    buildResults(form);
    buildLimitChart(form);

    // Handlers are bound only after the four builders have created every widget they reach.
    Ui &u = ui_;
    u.Command1->Click = [this] { Command1_Click(); };
    u.Command2->Click = [this] { Command2_Click(); };
    u.Combo1->Click = [this] { Combo1_Click(); };
    // A change of time share, exposure class, antenna type or modulation recomputes by pressing
    // Command1.
    for (rf::ComboBox *box : {u.Combo2, u.Combo3, u.Combo4, u.Combo5})
        box->Click = [this] { ui_.Command1->click(); };
    // Answering "no" hides the cable frame; the press that follows then sets the line loss L to 0.
    u.Option1->Click = [this] {
        ui_.Frame9->setVisible(false);
        ui_.Command1->click();
    };
    u.Option2->Click = [this] {
        ui_.Frame9->setVisible(true);
        ui_.Command1->click();
    };
    u.Check1->Click = [this] { Check1_Click(); };
    u.Text1->Change = [this] { Text1_Change(); };
}

// Left column: frequency, power and mode, gain and antenna type, the line.
void Form1500::buildInputs(rf::Form &form)
{
    using namespace form1500;
    Ui &u = ui_;
    // Child positions are relative to the frame passed as the last argument, and the frame's own
    // position is relative to the form.
    u.Frame1 = frame(form, "Frame1", 6, 6, 330, 58, QStringLiteral("Συχνοτητα  f(MHZ)="));
    u.Text1 = form.textBox("Text1", px(10), px(24), px(110), px(22), QString(), u.Frame1);
    text(form, "Label24", 140, 26, 24, QStringLiteral("λ="), u.Frame1);
    u.Label25 = result(form, "Label25", 166, 24, 150, u.Frame1);

    u.Frame3 = frame(form, "Frame3", 6, 70, 330, 124, QStringLiteral("Ισχυς εκπομπης P"));
    text(form, "Label7", 10, 26, 30, QStringLiteral("W="), u.Frame3);
    u.Text2 = form.textBox("Text2", px(42), px(24), px(100), px(22), QString(), u.Frame3);
    text(form, "Label8", 156, 26, 44, QStringLiteral("dbm="), u.Frame3);
    u.Label6 = result(form, "Label6", 202, 24, 118, u.Frame3);
    u.Frame4 = frame(form, "Frame4", 10, 56, 310, 58, QStringLiteral("Τροπος διαμορφωσης"), u.Frame3);
    u.Combo5 = form.comboBox("Combo5", px(10), px(24), px(290), px(22), 2, u.Frame4);

    u.Frame5 = frame(form, "Frame5", 6, 200, 330, 114, QStringLiteral("Απολαβη κεραιας g (dbi)="));
    text(form, "Label9", 10, 26, 30, QStringLiteral("g="), u.Frame5);
    u.Text3 = form.textBox("Text3", px(42), px(24), px(100), px(22), QString(), u.Frame5);
    text(form, "Label10", 40, 56, 200, QStringLiteral("Tυπος κεραιας"), u.Frame5)->setFontBold(true);
    rf::LineDrawing arrow(form, 40, u.Frame5);
    arrow.arrow(px(24), px(54), px(24), px(80), rf::bgr(0x0000FF), 2);
    u.Combo4 = form.comboBox("Combo4", px(40), px(80), px(280), px(22), 2, u.Frame5);

    u.Frame7 = frame(form, "Frame7", 6, 320, 330, 54, QStringLiteral("Η γραμμη εχει απωλειες;"));
    // "NAI" (Option2) sits left and "OXI" (Option1) right; Command1_Click only tests Option2.
    u.Option2 = form.option("Option2", px(30), px(24), px(80), px(22), QStringLiteral("NAI"), false, u.Frame7);
    u.Option1 = form.option("Option1", px(160), px(24), px(80), px(22), QStringLiteral("OXI"), false, u.Frame7);

    u.Frame9 = frame(form, "Frame9", 6, 380, 330, 230, QStringLiteral("Στοιχεια καλωδιου :"));
    u.Combo1 = form.comboBox("Combo1", px(10), px(24), px(310), px(22), 2, u.Frame9);
    text(form, "Label12", 10, 60, 92, QStringLiteral("Μηκος (m)="), u.Frame9);
    u.Text4 = form.textBox("Text4", px(102), px(58), px(80), px(22), QString(), u.Frame9);
    text(form, "Label13", 194, 60, 48, QStringLiteral("db/m="), u.Frame9);
    u.Text5 = form.textBox("Text5", px(242), px(58), px(78), px(22), QString(), u.Frame9);
    u.Frame11 = frame(form, "Frame11", 10, 90, 310, 56, QStringLiteral("Απωλειες συνδ.κλπ"), u.Frame9);
    u.Text6 = form.textBox("Text6", px(10), px(24), px(90), px(22), QString(), u.Frame11);
    text(form, "Label19", 106, 26, 30, QStringLiteral("db"), u.Frame11);
    u.Frame12 = frame(form, "Frame12", 10, 154, 150, 60, QStringLiteral("Aπωλειες καλωδιου "), u.Frame9);
    u.Label2 = result(form, "Label2", 10, 26, 130, u.Frame12);
    u.Frame13 = frame(form, "Frame13", 170, 154, 150, 60, QStringLiteral("Συνολικες απωλειες"), u.Frame9);
    u.Label5 = result(form, "Label5", 10, 26, 130, u.Frame13);

    u.Command1 = form.button("Command1", px(6), px(630), px(160), px(44), QStringLiteral("Υπολογισμος"));
    u.Command2 = form.button("Command2", px(176), px(630), px(160), px(44), QStringLiteral("Καθαρισμος"));
}

// Middle: the installation (transmitter in the shack, the line up the mast,
// the antenna, a person at the safe distance, the ground) and the dish frames.
void Form1500::buildInstallation(rf::Form &form)
{
    using namespace form1500;
    Ui &u = ui_;
    const QColor black = rf::bgr(0x000000);
    // The shapes and lines of the installation are decoration only; none is kept in ui_.
    form.shape("Shape1", px(356), px(280), px(110), px(100), rf::Shape::Rectangle);   // the shack
    form.shape("Shape2", px(480), px(92), px(80), px(36), rf::Shape::Oval);           // the antenna
    form.shape("Shape3", px(624), px(268), px(22), px(22), rf::Shape::Circle);        // a head
    rf::Shape *ground = form.shape("Shape4", px(346), px(380), px(326), px(8), rf::Shape::Rectangle);
    ground->setFillColor(rf::bgr(0x2060A0));
    ground->setFillStyle(0);
    u.Image1 = form.image("Image1", px(370), px(320), px(60), px(40), QStringLiteral("Form1500_Image1.svg"));
    u.Image1->setStretch(true);
    rf::LineDrawing draw(form, 1);
    draw(px(520), px(128), px(520), px(380), black, 3);   // the mast
    draw(px(430), px(340), px(500), px(340), black, 2);   // the feed line
    draw(px(500), px(340), px(500), px(128), black, 2);
    draw(px(635), px(290), px(635), px(330), black, 2);   // the person
    draw(px(635), px(330), px(625), px(378), black, 2);
    draw(px(635), px(330), px(645), px(378), black, 2);
    draw(px(620), px(304), px(650), px(304), black, 2);
    draw.arrow(px(524), px(250), px(630), px(250), rf::bgr(0x0000C0), 1);   // the distance R
    draw.arrow(px(630), px(250), px(524), px(250), rf::bgr(0x0000C0), 1);
    text(form, "Label31", 570, 230, 20, QStringLiteral("R"))->setFontBold(true);

    text(form, "Label20", 356, 20, 56, QStringLiteral("Peirp="))->setFontBold(true);
    u.Label11 = result(form, "Label11", 414, 18, 120);
    text(form, "Label21", 356, 48, 56, QStringLiteral("Perp="))->setFontBold(true);
    u.Label29 = result(form, "Label29", 414, 46, 120);
    // Label30 starts empty; Text1_Change writes the frequency into it beside the antenna.
    u.Label30 = text(form, "Label30", 566, 100, 100, QString());
    u.Label30->setFontBold(true);
    u.Label30->setForeColor(rf::bgr(0x0000C0));
    // Check1 carries no caption; its tick decides whether the κ text (Label14) and the near-field
    // frame stay in view after a press.
    u.Check1 = form.check("Check1", px(540), px(356), px(16), px(16), QString());
    u.Label14 = text(form, "Label14", 560, 354, 100, QString());
    u.Label14->setFontBold(true);

    // Line30 and Frame10 are shown only when the chosen antenna is a dish, which Command1_Click
    // tests as kappa == 1.0.
    u.Line30 = form.line("Line30", px(540), px(142), px(584), px(420), rf::bgr(0x0000C0));
    u.Frame10 = frame(form, "Frame10", 346, 420, 326, 270, QStringLiteral("Πυκνοτητα ισχυος κοντα στο  κατροπτο"));
    u.Frame15 = frame(form, "Frame15", 10, 22, 306, 56, QStringLiteral("Διαμετρος κατροπτρου d(m)="), u.Frame10);
    u.Text7 = form.textBox("Text7", px(10), px(24), px(100), px(22), QString(), u.Frame15);
    text(form, "Label22", 10, 92, 54, QStringLiteral("Sεπιφ="), u.Frame10);
    u.Label15 = result(form, "Label15", 64, 90, 150, u.Frame10);
    text(form, "Label23", 226, 92, 40, QStringLiteral("Rnf="), u.Frame10);
    text(form, "Label26", 268, 92, 30, QStringLiteral("0"), u.Frame10);
    u.Frame14 = frame(form, "Frame14", 10, 124, 306, 134, QStringLiteral("Πυκνοτητα ισχυος στο κοντινο πεδιο"),
                      u.Frame10);
    text(form, "Label32", 10, 30, 50, QStringLiteral("Rnf="), u.Frame14);
    u.Label16 = result(form, "Label16", 64, 28, 150, u.Frame14);
    text(form, "Label33", 10, 64, 50, QStringLiteral("Snf="), u.Frame14);
    u.Label17 = result(form, "Label17", 64, 62, 150, u.Frame14);
    text(form, "Label34", 10, 98, 50, QStringLiteral("Rff="), u.Frame14);
    u.Label18 = result(form, "Label18", 64, 96, 150, u.Frame14);
}

// Right column: S with the exposure class, the field strengths, R with the time share.
void Form1500::buildResults(rf::Form &form)
{
    using namespace form1500;
    Ui &u = ui_;
    u.Frame8 = frame(form, "Frame8", 682, 318, 328, 112, QString());
    text(form, "Label3", 10, 8, 308, QStringLiteral("Μεγιστη επιτρεπομενη πυκνοτητα ισχυος  σε ανθρωπους    S(mW/cm^2)"),
         u.Frame8, 34)
        ->setWordWrap(true);
    u.Combo3 = form.comboBox("Combo3", px(10), px(46), px(308), px(22), 2, u.Frame8);
    u.Label1 = result(form, "Label1", 10, 78, 200, u.Frame8);

    u.Frame16 = frame(form, "Frame16", 682, 436, 328, 88, QStringLiteral("Μεγιστες επιτρεπ. εντασεις H/M πεδιου"));
    text(form, "Label35", 10, 26, 172, QStringLiteral("Ηλεκτρικου Ε (V/m)="), u.Frame16);
    u.Label54 = result(form, "Label54", 184, 24, 130, u.Frame16);
    text(form, "Label36", 10, 56, 172, QStringLiteral("Μαγνητικου Η (A/m)="), u.Frame16);
    u.Label55 = result(form, "Label55", 184, 54, 130, u.Frame16);
    // The tooltips show the formulas Command1_Click applies with S in mW/cm²: for S = 1, E = √3770
    // ≈ 61.40 V/m and H = √(1/37.7) ≈ 0.163 A/m.
    u.Label54->setToolTip(QStringLiteral("E=Sqr(3770*S)"));
    u.Label55->setToolTip(QStringLiteral("H=Sqr(S/37.7)"));
    u.Label54->setMouseIcon(QStringLiteral("Form1500_Label54_MouseIcon.svg"));
    u.Label55->setMouseIcon(QStringLiteral("Form1500_Label54_MouseIcon.svg"));

    u.Frame2 = frame(form, "Frame2", 682, 530, 328, 92, QStringLiteral("Ελαχιστη ασφαλης αποσταση R ="));
    u.Label4 = result(form, "Label4", 10, 26, 160, u.Frame2);
    // Combo2 picks the time share whose kTimeFactor entry becomes t.
    u.Combo2 = form.comboBox("Combo2", px(10), px(58), px(308), px(22), 2, u.Frame2);
}

// The two limit curves, their marks and band formulas, the legends, the title.
void Form1500::buildLimitChart(rf::Form &form)
{
    using namespace form1500;
    Ui &u = ui_;
    u.Frame6 = frame(form, "Frame6", 682, 6, 328, 266, QString());
    QWidget *in = u.Frame6;
    // Every chart line is drawn inside Frame6, so all the coordinates below are relative to it.
    rf::LineDrawing draw(form, 50, in);
    const QColor black = rf::bgr(0x000000);
    // The y axis starts 10 pixels above kTop, leaving room for the S(mW/cm^2) caption.
    draw(px(kLeft), px(kTop - 10), px(kLeft), px(kBottom), black, 1);
    draw(px(kLeft), px(kBottom), px(kRight + 6), px(kBottom), black, 1);
    // Joins consecutive points with straight segments; on log-log axes a power law is straight, so
    // joining the band edges draws each curve exactly.
    auto curve = [&](const double (*pts)[2], int n, const QColor &colour) {
        for (int i = 0; i + 1 < n; ++i)
            draw(px(chartX(pts[i][0])), px(chartY(pts[i][1])), px(chartX(pts[i + 1][0])), px(chartY(pts[i + 1][1])), colour,
              2);
    };
    // Occupational: 100 up to 3 MHz, then 900/f² down to 1 at 30 MHz, flat to 300 MHz, f/300 up to
    // 5 at 1500 MHz. General: 180/f² gives about 100 at 1.34 MHz and 0.2 at 30 MHz, and f/1500
    // reaches 1 at 1500 MHz.
    static const double occupational[][2] = {{0.3, 100}, {3, 100}, {30, 1}, {300, 1}, {1500, 5}, {100000, 5}};
    static const double general[][2] = {{0.3, 100}, {1.34, 100}, {30, 0.2}, {300, 0.2}, {1500, 1}, {100000, 1}};
    curve(occupational, 6, kOccupational);
    curve(general, 6, kGeneral);

    // Each mark is named Label60, Label61 and so on, above Label55, the highest number used
    // elsewhere on the page.
    int n = 60;
    auto mark = [&](double x, double y, double w, const QString &s, const QColor &colour = Qt::black) {
        rf::Label *label = text(form, QStringLiteral("Label%1").arg(n++), x, y, w, s, in, 14);
        label->setFontSize(7);
        label->setForeColor(colour);
        return label;
    };
    static const std::pair<double, const char *> fMarks[] = {{0.3, "0.3"}, {1.34, "1.34"}, {3, "3"}, {30, "30"},
                                                             {300, "300"}, {1500, "1500"}};
    for (const auto &[fm, s] : fMarks) {
        draw(px(chartX(fm)), px(kBottom), px(chartX(fm)), px(kBottom + 4), black, 1);
        // 0.3, 1.34 and 3 land near x 46, 77 and 93, so the 1.34 text moves further left and the 3
        // text stays close to its tick to keep the three apart.
        mark(chartX(fm) - (fm == 1.34 ? 22 : fm == 3 ? 4 : 12), kBottom + 4, 30, QString::fromLatin1(s));
    }
    // The 100000 end mark is placed by hand at the right end rather than through fMarks.
    mark(kRight - 40, kBottom + 4, 44, QStringLiteral("100.000"));
    mark(kRight - 10, kBottom - 16, 30, QStringLiteral("MHZ"));
    static const std::pair<double, const char *> sMarks[] = {{100, "100"}, {5, "5"}, {1, "1"}, {0.2, "0.2"}};
    for (const auto &[sm, s] : sMarks) {
        draw(px(kLeft - 4), px(chartY(sm)), px(kLeft), px(chartY(sm)), black, 1);
        mark(4, chartY(sm) - 7, 38, QString::fromLatin1(s))->setAlignment(rf::Label::RightJustify);
    }
    mark(4, 4, 100, QStringLiteral("S(mW/cm^2)"));
    // Each formula text is placed beside the segment it describes, in that curve's colour.
    mark(chartX(10) + 8, chartY(10) - 7, 50, QStringLiteral("900/f^2"), kOccupational);
    mark(chartX(2) - 44, chartY(20) + 6, 50, QStringLiteral("180/f^2"), kGeneral);
    mark(chartX(500) - 20, chartY(3) - 18, 40, QStringLiteral("f/300"), kOccupational);
    mark(chartX(900) + 4, chartY(0.32), 44, QStringLiteral("f/1500"), kGeneral);
    draw(px(10), px(224), px(30), px(224), kOccupational, 2);
    mark(34, 217, 290, QStringLiteral("Επαγγελματιες ή Ραδιοερασιτεχνες (tμεσος=6min)"), kOccupational);
    draw(px(10), px(244), px(30), px(244), kGeneral, 2);
    mark(34, 237, 290, QStringLiteral("Γενικος πληθυσμος, πχ  γειτονες (tμεσος=30min)"), kGeneral);

    u.Label27 = text(form, "Label27", 682, 276, 328, QStringLiteral(
        "Μεγιστη επιτρεπομενη πυκνοτητα ισχυος σε ανθρωπους κατα FCC-OET Bulletin 65"), nullptr, 36);
    u.Label27->setWordWrap(true);
    u.Label27->setFontBold(true);
    u.Label27->setAlignment(rf::Label::Center);
}

void Form1500::Form_Load()
{
    using namespace safe_distance;
    Ui &u = ui_;
    // kappa, t and S start from fixed values that hold until a press replaces them; clearing
    // selectionsMade makes the next activation choose the default list entries.
    kappa = 1.6;
    t = 1.0;
    S = 1.0;
    selectionsMade = false;
    // Defaults: 29.3 MHz, 100 W, 2.14 dBi, a 10 m line at 0.39 dB/m with 0.2 dB for the
    // connectors, and a 1 m dish.
    u.Text1->setText(rf::numText(29.3));
    u.Text2->setText(rf::numText(100));
    u.Text3->setText(rf::numText(2.14));
    u.Text4->setText(rf::numText(10));
    u.Text5->setText(rf::numText(0.39));
    u.Text6->setText(rf::numText(0.2));
    u.Text7->setText(rf::numText(1));
    for (const Cable &cable : kCables)
        u.Combo1->addItem(QString::fromUtf8(cable.name));
    // The extra entry follows the table; Combo1_Click and CableAttenuation treat index kOtherCable
    // as the cable whose loss is typed in.
    u.Combo1->addItem(QStringLiteral("αλλο καλωδιο"));
    // Both lists take two entries; Combo2's index selects kTimeFactor in Command1_Click.
    form1500::fill(u.Combo2, kTimeShares, 2);
    form1500::fill(u.Combo3, kExposureClasses, 2);
    for (const AntennaType &type : kAntennaTypes)
        u.Combo4->addItem(QString::fromUtf8(type.name));
    for (const Mode &mode : kModes)
        u.Combo5->addItem(QString::fromUtf8(mode.name));
}

// The selections are made once per load, so a return from another page
// keeps the user's choices; every activation recomputes.
void Form1500::Form_Activate()
{
    Ui &u = ui_;
    if (!selectionsMade) {
        selectionsMade = true;
        // Defaults: the third cable, a lossless line, the first time share and class, the second
        // antenna type and the fourth mode.
        u.Combo1->setListIndex(2);
        u.Option1->setValue(true);
        u.Combo2->setListIndex(0);
        u.Combo3->setListIndex(0);
        u.Combo4->setListIndex(1);
        u.Combo5->setListIndex(3);
    }
    u.Text1->setFocus(Qt::OtherFocusReason);
    // Every activation recomputes, including a return from another page.
    u.Command1->click();
}

void Form1500::Text1_Change()
{
    // Echoes the typed frequency beside the antenna on each edit, with one decimal and "MHZ".
    ui_.Label30->setCaption(rf::fmt(rf::val(ui_.Text1->text()), QStringLiteral("####0.0MHZ")));
}

void Form1500::DutyFactor()
{
    // With nothing chosen (index -1), DF keeps its earlier value.
    const int i = ui_.Combo5->listIndex();
    if (i >= 0)
        DF = safe_distance::kModes[i].DF;
}

void Form1500::AntennaTypeData()
{
    Ui &u = ui_;
    const int i = u.Combo4->listIndex();
    if (i < 0)
        return;
    const safe_distance::AntennaType &type = safe_distance::kAntennaTypes[i];
    // A table entry overrides only the values it carries: g when not negative, f and d when
    // positive, and it writes them back into their boxes; kappa is always taken from the entry.
    if (type.g >= 0) {
        g = type.g;
        u.Text3->setText(rf::numText(g));
    }
    if (type.f > 0) {
        f = type.f;
        u.Text1->setText(rf::numText(f));
    }
    if (type.d > 0) {
        d = type.d;
        u.Text7->setText(rf::numText(d));
    }
    kappa = type.kappa;
    // For the user's own antenna the cursor goes to the gain box so it can be typed.
    if (i == safe_distance::kOtherAntenna)
        u.Text3->setFocus(Qt::OtherFocusReason);
}

void Form1500::CableAttenuation()
{
    const int i = ui_.Combo1->listIndex();
    // Only listed cables are computed; for the typed cable or no choice, a keeps what the Text5
    // box held.
    if (i < 0 || i >= safe_distance::kOtherCable)
        return;
    a = safe_distance::CableAttenuation(safe_distance::kCables[i].k, f);
    ui_.Text5->setText(rf::numText(a));
}

void Form1500::Command1_Click()
{
    using namespace safe_distance;
    Ui &u = ui_;
    // All seven boxes are read first; the || chain stops at the first failing check and leaves the
    // earlier results in place.
    f = rf::val(u.Text1->text());
    P = rf::val(u.Text2->text());
    g = rf::val(u.Text3->text());
    l = rf::val(u.Text4->text());
    a = rf::val(u.Text5->text());
    c = rf::val(u.Text6->text());
    d = rf::val(u.Text7->text());
    if (!rf::inputOk(f >= 0.3 && f <= 100000, QStringLiteral(" Δωστε συχνοτητα f : 0,3 MHZ= <f<=100.000 MHZ")) ||
        !rf::inputOk(P > 0, QStringLiteral(" Δωστε ισχυ P σε W > 0 ")) ||
        !rf::inputOk(g >= 0, QStringLiteral(" Δωστε απολαβη κεραιας σε dbi >= 0 ")) ||
        !rf::inputOk(l >= 0, QStringLiteral(" Δωστε μηκος καλωδιου σε μετρα >=0 ")) ||
        !rf::inputOk(a >= 0, QStringLiteral(" Δωστε απωλειες καλωδιου >=0 ")) ||
        !rf::inputOk(c >= 0, QStringLiteral(" Δωστε απωλειες των δυο συνδετηρων >0 ")) ||
        !rf::inputOk(d > 0, QStringLiteral(" Δωστε διαμετρο κατροπτου d(m) σε μετρα >0 ")))
        return;

    DutyFactor();
    // The modulation's duty factor turns the peak power into the average power used everywhere
    // below.
    Pav = DF * P;
    // Converted to milliwatts so that PdBm comes out in dBm.
    double milliwatts = 1000 * Pav;
    PdBm = 10 * Log10V(milliwatts);
    u.Label6->setCaption(rf::fmt(PdBm, QStringLiteral("####0.0 dbm")));
    // Runs after the checks: a table entry may replace g, f and d and kappa, and the steps below
    // use those values.
    AntennaTypeData();
    // Wavelength in metres for f in MHz: 300 / 29.3 ≈ 10.24 m for the default.
    Lamda = 300 / f;
    u.Label25->setCaption(rf::fmt(Lamda, QStringLiteral("####0.00 m")));
    // For a listed cable, the typed dB/m is replaced by the table value at the current f.
    CableAttenuation();
    // With the defaults and a lossy line, L = 10·0.39 + 0.2 = 4.1 dB; with a lossless line L is 0
    // and Label2 and Label5 keep their older text.
    if (u.Option2->value()) {
        u.Label2->setCaption(rf::fmt(a * l, QStringLiteral("####0.0 db")));
        L = a * l + c;
        u.Label5->setCaption(rf::fmt(L, QStringLiteral("####0.0 db")));
    } else {
        L = 0;
    }
    EIRP = PdBm + g - L;
    u.Label11->setCaption(rf::fmt(EIRP, QStringLiteral("####0.00 dbm")));
    // ERP refers the power to a half-wave dipole, whose gain over isotropic is 1.64 (about 2.15
    // dB).
    ERP = EIRP - 10 * Log10V(1.64);
    u.Label29->setCaption(rf::fmt(ERP, QStringLiteral("####0.00 dbm")));
    // Gain net of the line losses, used with the average power for the distance.
    const double Gnet = g - L;
    // The old S is passed in; if neither class is chosen, S keeps its earlier value, 1.0 after a
    // load.
    if (u.Combo3->listIndex() == 0)
        S = ExposureLimitGeneral(f, S);
    else if (u.Combo3->listIndex() == 1)
        S = ExposureLimitOccupational(f, S);
    u.Label1->setCaption(rf::fmt(S, QStringLiteral("####0.00 mW/cm^2")));
    u.Label54->setCaption(rf::fmt(std::sqrt(3770 * S), QStringLiteral("####0.00")));
    u.Label55->setCaption(rf::fmt(std::sqrt(S / 37.7), QStringLiteral("####0.000")));
    // With no time share chosen, t keeps its earlier value.
    if (u.Combo2->listIndex() >= 0)
        t = kTimeFactor[u.Combo2->listIndex()];
    R = SafeDistance(t, kappa, Pav, Gnet, S);
    u.Label4->setCaption(rf::fmt(R, QStringLiteral("####0.00 m")));
    u.Label14->setCaption(rf::fmt(kappa, QStringLiteral("####0.00=κ")));

    // An exact comparison: only a table kappa of exactly 1.0 marks a dish.
    const bool reflector = kappa == 1.0;
    u.Frame10->setVisible(reflector);
    u.Line30->setVisible(reflector);
    if (reflector) {
        // Average power at the dish input in watts: for 50 dBm and L = 4.1 dB, 10^4.59 mW ≈ 38.9
        // W.
        const double Pin = std::pow(10.0, (PdBm - L) / 10) * 1e-3;
        const NearField nf = ReflectorNearField(f, d, Pin);
        u.Label15->setCaption(rf::fmt(nf.Ssurf, QStringLiteral("####0.00 mW/cm^2")));
        u.Label16->setCaption(rf::fmt(nf.Rnf, QStringLiteral("####0.00 m")));
        u.Label17->setCaption(rf::fmt(nf.Snf, QStringLiteral("####0.00 mW/cm^2")));
        u.Label18->setCaption(rf::fmt(nf.Rff, QStringLiteral("####0.00 m")));
        // The dish gain goes into Text3 so the next press reads it as g, and R is recomputed with
        // it, replacing the value shown just above.
        u.Text3->setText(rf::fmt(nf.GdBi, QStringLiteral("####0.00")));
        R = SafeDistance(t, kappa, Pav, nf.GdBi - L, S);
        u.Label4->setCaption(rf::fmt(R, QStringLiteral("####0.00 m")));
    }
    // With the box ticked a press keeps the κ label and, for a dish, the
    // near-field frame in view; unticked both go.
    const bool ticked = u.Check1->value() == 1;
    u.Label14->setVisible(ticked);
    u.Frame14->setVisible(ticked && reflector);
}

void Form1500::Command2_Click()
{
    Ui &u = ui_;
    // Clears the computed results; the inputs and the dBm, λ, E and H labels keep their text.
    for (rf::Label *label : {u.Label1, u.Label2, u.Label4, u.Label5, u.Label11, u.Label29, u.Label15, u.Label16,
                             u.Label17, u.Label18})
        label->setCaption(QString());
    u.Text1->setFocus(Qt::OtherFocusReason);
}

void Form1500::Combo1_Click()
{
    Ui &u = ui_;
    const int i = u.Combo1->listIndex();
    // A listed cable's loss is computed from f as the last press left it, not from what the
    // frequency box now holds.
    if (i >= 0 && i < safe_distance::kOtherCable) {
        a = safe_distance::CableAttenuation(safe_distance::kCables[i].k, f);
        u.Text5->setText(rf::numText(a));
    } else if (i == safe_distance::kOtherCable) {
        // For the typed cable the loss box is emptied for entry; the press that follows then stops
        // at the loss check until a value is given.
        u.Text5->setText(QString());
        u.Text5->setFocus(Qt::OtherFocusReason);
    }
    u.Command1->click();
}

void Form1500::Check1_Click()
{
    // Both are shown first and the press that follows sets them from the tick; if the press stops
    // at a check, they stay shown.
    ui_.Label14->setVisible(true);
    ui_.Frame14->setVisible(kappa == 1.0);
    ui_.Command1->click();
}

RF_REGISTER_PAGE(Form1500);
