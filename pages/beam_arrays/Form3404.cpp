/*
 * Designs a log-periodic dipole array from a frequency range, an element diameter, a boom side, a
 * line impedance and a chosen gain, and draws its dipoles on a twin-boom picture. build lays out
 * the inputs, the result labels and ten gain options, and buildRows adds the drawing for rows 1–16
 * and a framed table for rows 17–25. A gain option copies its G, σ and τ into the page's fields
 * and presses Command1. Command1 reads and checks the inputs, passes everything to
 * beam_arrays::lpdaDesign, keeps the result in design_, and shows each row's length and spacing,
 * hiding rows past the dipole count. Command2 blanks the results only.
 */
#include "pages/beam_arrays/Form3404.h"

#include "app/input_check.h"
#include "pages/beam_arrays/beam_arrays_page.h"
#include "platform/numbers.h"

#include <cmath>

using rf::px;

namespace form3404 {

// The gain table: option, caption, G (dBd), σ, τ.
struct Gain {
    // The index of the Option control that selects this row; gainClick looks rows up by it.
    int option;
    const char *caption;
    // G is only displayed; sigma and tau go to lpdaDesign together with the five typed inputs.
    double G, sigma, tau;
};
// Options 1–5 are the whole-dB steps and 6–10 the half steps; build places each option by that
// split.
constexpr Gain kGains[] = {
    {1, "6dbd", 6.04, 0.135, 0.76},     {6, "6.5 dbd", 6.54, 0.138, 0.779}, {2, "7 dbd", 7.04, 0.149, 0.823},
    {7, "7.5 dbd", 7.54, 0.157, 0.865}, {3, "8 dbd", 8.04, 0.166, 0.895},   {8, "8.5 dbd", 8.54, 0.17, 0.917},
    {4, "9 dbd", 9.04, 0.173, 0.93},    {9, "9.5 dbd", 9.54, 0.178, 0.945}, {5, "10 dbd", 10.04, 0.181, 0.955},
    {10, "10.5 dbd", 10.54, 0.185, 0.97},
};

// The element rows' controls by row: number, half-length and spacing
// labels, and for rows 1–16 the two lines of the dipole.
struct RowNames {
    int number, length, spacing, upper, lower;
};
// Entry 0 is unused, so a row's index equals its element number. controlName appends each number
// to "Label" or "Line"; for example, row 7's lower dipole becomes Line30.
constexpr RowNames kRowNames[17] = {
    {0, 0, 0, 0, 0},      {50, 2, 1, 15, 16},   {51, 4, 3, 17, 18},   {52, 6, 5, 19, 20},
    {53, 8, 7, 21, 22},   {54, 10, 9, 23, 24},  {55, 12, 11, 25, 26}, {56, 14, 13, 27, 30},
    {57, 16, 15, 28, 31}, {58, 18, 17, 29, 72}, {59, 20, 19, 55, 82}, {60, 31, 30, 83, 90},
    {61, 33, 32, 84, 32}, {62, 35, 34, 85, 56}, {63, 37, 36, 86, 91}, {64, 39, 38, 87, 92},
    {65, 41, 40, 88, 93},
};

const QString kMetres = QStringLiteral("####0.000 m");
const QString kMillimetres = QStringLiteral("####0.0 mm");
const QString kGroupTip1 =
    QStringLiteral("Την 1η ομαδα διπολων  αποτελουν τα n/3 διπολα ,  δηλαδη  χωριζουμε την κεραια σε τρεις ομαδες διπολων");
const QString kGroupTip2 =
    QStringLiteral("Την 2η ομαδα διπολων  αποτελουν τα n/3 διπολα ,  δηλαδη  χωριζουμε την κεραια σε τρεις ομαδες διπολων");
const QString kGroupTip3 = QStringLiteral(
    "Την 3η ομαδα διπολων  αποτελουν τα n/3 περιπου διπολα ,  δηλαδη  χωριζουμε την κεραια σε τρεις ομαδες διπολων");

// The drawing: the booms, the dipoles' places and drawn half-lengths (px).
constexpr double kUpperBoom = 470, kLowerBoom = 496, kBar = 36;
// Rows sit 55 px apart from x = 88, so row 16 lands at 88 + 15·55 = 913 px, inside the 1000 px
// boom lines.
double rowX(int k) { return 88 + (k - 1) * 55; }
// Drawn half-lengths shrink by 0.915 per row: 140 px for row 1, about 128 px for row 2 and about
// 37 px for row 16. They are fixed and do not follow the computed lengths.
double rowHalf(int k) { return 140 * std::pow(0.915, k - 1); }

// For example, controlName("Label", 108) gives "Label108".
QString controlName(const char *kind, int number) { return QStringLiteral("%1%2").arg(QLatin1String(kind)).arg(number); }

} // namespace form3404

void Form3404::build(rf::Form &form)
{
    using namespace form3404;
    using beam_arrays::resultLabel;
    beam_arrays::window(*this, form, QStringLiteral("1.4.5  Κατευθυνομενη κεραια ευρειας ζωνης (Log-Periodic)"), 1010, 700);
    addHelpMenu();
    Ui &u = ui_;

    // Makes bold, right-justified, 18 px high captions and returns them, so the diameter captions
    // can be kept and given tooltips.
    auto caption = [&](const QString &nm, double l, double t, double w, const QString &text, QWidget *in = nullptr) {
        rf::Label *c = form.label(nm, px(l), px(t), px(w), px(18), text, in);
        c->setFontBold(true);
        c->setAlignment(rf::Label::RightJustify);
        return c;
    };

    // ---- inputs ---------------------------------------------------------------------------
    u.Frame1 = form.frame(QStringLiteral("Frame1"), px(8), px(4), px(264), px(76),
                          QStringLiteral("Περιοχη λειτουργιας απο fελαχ εως fμεγ"));
    caption(QStringLiteral("Label24"), 6, 22, 104, QStringLiteral("fελαχ(ΜΗΖ)="), u.Frame1);
    u.Text1 = form.textBox(QStringLiteral("Text1"), px(114), px(19), px(136), px(22), QString(), u.Frame1);
    caption(QStringLiteral("Label25"), 6, 48, 104, QStringLiteral("fμεγ(ΜΗΖ)="), u.Frame1);
    u.Text2 = form.textBox(QStringLiteral("Text2"), px(114), px(45), px(136), px(22), QString(), u.Frame1);

    u.Frame2 = form.frame(QStringLiteral("Frame2"), px(8), px(84), px(264), px(102),
                          QStringLiteral(" Διαμετρος στοιχειων (mm)"));
    u.Label21 = caption(QStringLiteral("Label21"), 6, 22, 104, QStringLiteral("Ομαδα 1="), u.Frame2);
    u.Text3 = form.textBox(QStringLiteral("Text3"), px(114), px(19), px(136), px(22), QString(), u.Frame2);
    u.Label22 = caption(QStringLiteral("Label22"), 6, 48, 104, QStringLiteral("Ομαδα 2="), u.Frame2);
    u.Label26 = resultLabel(form, QStringLiteral("Label26"), px(114), px(46), px(136), px(20), u.Frame2);
    u.Label23 = caption(QStringLiteral("Label23"), 6, 74, 104, QStringLiteral("Ομαδα 3="), u.Frame2);
    u.Label100 = resultLabel(form, QStringLiteral("Label100"), px(114), px(72), px(136), px(20), u.Frame2);
    // Group 1's diameter is typed, but groups 2 and 3 are results (Label26, Label100), so each
    // group's tooltip goes on its caption and on its input or result.
    u.Text3->setToolTip(kGroupTip1);
    u.Label21->setToolTip(kGroupTip1);
    u.Label22->setToolTip(kGroupTip2);
    u.Label26->setToolTip(kGroupTip2);
    u.Label23->setToolTip(kGroupTip3);
    u.Label100->setToolTip(kGroupTip3);

    u.Text4 = beam_arrays::framedInput(form, QStringLiteral("Frame3"), px(8), px(190), px(128), px(50),
                                       QStringLiteral("Πλευρα δοκου (mm)"), QStringLiteral("Text4"), &u.Frame3);
    u.Text5 = beam_arrays::framedInput(form, QStringLiteral("Frame4"), px(144), px(190), px(128), px(50),
                                       QStringLiteral("Zo (Ω)="), QStringLiteral("Text5"), &u.Frame4);

    // ---- results beside their captions ----------------------------------------------------
    const std::pair<const char *, const char *> resultRows[] = {
        {"Πληθος διπολων n=", "Label29"}, {"γωνια  α=", "Label28"}, {"", "Label96"},
        {"E/O=", "Label97"},              {"SWR=", "Label46"},      {"hn/dn=", "Label98"},
    };
    // This must stay in the same order as resultRows, because index i pairs each pointer with its
    // name.
    rf::Label **resultPtrs[] = {&u.Label29, &u.Label28, &u.Label96, &u.Label97, &u.Label46, &u.Label98};
    for (int i = 0; i < 6; ++i) {
        // Result rows are 28 px apart from t = 10; each caption sits 2 px lower to line up with
        // its 22 px label.
        const double t = 10 + i * 28;
        // The third row has an empty caption, so no Label110 is made; Command1_Click puts that
        // row's wording into Label96's format string instead.
        if (*resultRows[i].first)
            caption(controlName("Label", 108 + i), 280, t + 2, 134, QString::fromUtf8(resultRows[i].first));
        *resultPtrs[i] = resultLabel(form, QString::fromUtf8(resultRows[i].second), px(418), px(t), px(150), px(22));
    }

    // ---- the gain options -----------------------------------------------------------------
    u.Frame6 = form.frame(QStringLiteral("Frame6"), px(580), px(4), px(424), px(74),
                          QStringLiteral("Απολαβη κεραιας (dbd)"));
    u.Frame6->setFontBold(true);
    for (const Gain &g : kGains) {
        // 6, 7, 8, 9, 10 dBd along the top, the half steps below them.
        const int column = g.option <= 5 ? g.option - 1 : g.option - 6;
        const int row = g.option <= 5 ? 0 : 1;
        u.Option[g.option] = form.option(controlName("Option", g.option), px(10 + column * 82), px(20 + row * 24), px(80),
                                         px(20), QString::fromUtf8(g.caption), false, u.Frame6);
        // The option index is captured by value, so each lambda keeps its own index.
        u.Option[g.option]->Click = [this, option = g.option] { gainClick(option); };
    }

    // Builds a bold 48 px frame holding a single result label and returns that label.
    auto framedResult = [&](const char *frame, double l, double t, double w, const char *text, const char *label) {
        rf::Frame *fr = form.frame(QString::fromUtf8(frame), px(l), px(t), px(w), px(48), QString::fromUtf8(text));
        fr->setFontBold(true);
        return resultLabel(form, QString::fromUtf8(label), px(10), px(20), px(140), px(20), fr);
    };
    u.Label45 = framedResult("Frame7", 580, 84, 208, "Αποσταση μεταξυ κεντρων(mm)", "Label45");
    u.Label99 = framedResult("Frame8", 796, 84, 208, "Aποσταση μεταξυ δοκων (mm)", "Label99");
    u.Label106 = framedResult("Frame9", 580, 138, 424,
                              "Ολικο μηκος απο τον βραχυκυκλωτηρα  εως το τελευταιο στοιχειο", "Label106");
    beam_arrays::buttonPair(form, px(580), px(194), px(150), px(32), QStringLiteral("ΥΠΟΛΟΓΙΣΜΟΣ"),
                            QStringLiteral("ΚΑΘΑΡΙΣΜΟΣ"), u.Command1, u.Command2);

    // buildRows fills u.rows and Frame5, which both click handlers dereference, so it has to run
    // before Command1 or Command2 can be pressed.
    buildRows(form);

    u.Command1->Click = [this] { Command1_Click(); };
    u.Command2->Click = [this] { Command2_Click(); };
}

// The drawing of the array with rows 1–16 on it, and the frame of rows 17–25.
void Form3404::buildRows(rf::Form &form)
{
    using namespace form3404;
    Ui &u = ui_;
    const QColor boom = rf::bgr(0x404040), dipole = rf::bgr(0x0000C0), pointer = rf::bgr(0x808080);

    // The booms, the short-circuit bar, the insulator and their captions.
    form.line(QStringLiteral("Line1"), px(10), px(kUpperBoom), px(1000), px(kUpperBoom), boom)->setBorderWidth(3);
    form.line(QStringLiteral("Line2"), px(10), px(kLowerBoom), px(1000), px(kLowerBoom), boom)->setBorderWidth(3);
    // The short-circuit bar at x = 36 joins the two booms, which are 26 px apart.
    form.line(QStringLiteral("Line3"), px(kBar), px(kUpperBoom), px(kBar), px(kLowerBoom), rf::bgr(0x0000FF))
        ->setBorderWidth(3);
    // The insulator box spans the boom gap plus 3 px on each side: 26 + 6 = 32 px high.
    rf::Shape *insulator = form.shape(QStringLiteral("Shape1"), px(14), px(kUpperBoom - 3), px(10),
                                      px(kLowerBoom - kUpperBoom + 6));
    insulator->setFillStyle(0);
    insulator->setFillColor(rf::bgr(0x00C0C0));
    form.label(QStringLiteral("Label66"), px(928), px(kUpperBoom - 20), px(78), px(16), QStringLiteral("Ανω δοκος"));
    form.label(QStringLiteral("Label67"), px(928), px(kLowerBoom + 4), px(78), px(16), QStringLiteral("Κατω δοκος"));
    rf::Label *insulatorCaption = form.label(QStringLiteral("Label68"), px(2), px(392), px(80), px(48),
                                             QStringLiteral("Μονωτηρας στεραιωσης δοκων"));
    insulatorCaption->setFontSize(7);
    form.line(QStringLiteral("Line4"), px(19), px(440), px(19), px(kUpperBoom - 3), pointer);
    rf::Label *barCaption = form.label(QStringLiteral("Label47"), px(2), px(530), px(76), px(64),
                                       QStringLiteral("Βραχυκυκλωνει την ανω και κατω δοκο"));
    barCaption->setFontSize(7);
    form.line(QStringLiteral("Line5"), px(kBar), px(kLowerBoom), px(kBar), px(530), pointer);

    // Rows 1–16 on the drawing.
    for (int k = 1; k <= 16; ++k) {
        // Row k takes its control names from kRowNames[k] and its place and drawn size from rowX
        // and rowHalf.
        const RowNames &n = kRowNames[k];
        Row &r = u.rows[k];
        const double x = rowX(k), half = rowHalf(k);
        // The upper half rises from the upper boom and the lower half drops from the lower boom by
        // the same amount, so each dipole is mirrored across the gap.
        r.upper = form.line(controlName("Line", n.upper), px(x), px(kUpperBoom), px(x), px(kUpperBoom - half), dipole);
        r.lower = form.line(controlName("Line", n.lower), px(x), px(kLowerBoom), px(x), px(kLowerBoom + half), dipole);
        r.upper->setBorderWidth(2);
        r.lower->setBorderWidth(2);
        // The element number sits just above the upper tip, and the length label sits just below
        // the lower tip.
        r.number = form.label(controlName("Label", n.number), px(x - 12), px(kUpperBoom - half - 18), px(24), px(16),
                              QString::number(k));
        r.number->setAlignment(rf::Label::Center);
        r.number->setFontBold(true);
        r.length = form.label(controlName("Label", n.length), px(x - 27), px(kLowerBoom + half + 2), px(54), px(16));
        // The spacing label sits left of its row under the upper boom, in the gap to the row
        // before. For row 1, that gap is the one after the bar at x = 36.
        r.spacing = form.label(controlName("Label", n.spacing), px(x - 54), px(kUpperBoom + 5), px(53), px(16));
        for (rf::Label *l : {r.length, r.spacing}) {
            l->setAlignment(rf::Label::Center);
            l->setForeColor(rf::bgr(0x000080));
            l->setFontSize(7.5);
        }
    }

    // Rows 17–25 in their frame.
    u.Frame5 = form.frame(QStringLiteral("Frame5"), px(470), px(236), px(534), px(86),
                          QStringLiteral("Μηκη και αποστασεις των στοιχειων απο το 17ον εως το 25ον"));
    const char *headings[] = {"Στοιχειο =", "Μηκος =", "Αποστασεις ="};
    for (int i = 0; i < 3; ++i)
        form.label(controlName("Label", 101 + i), px(6), px(20 + i * 21), px(86), px(18), QString::fromUtf8(headings[i]),
                   u.Frame5)
            ->setFontBold(true);
    // Rows 17–25 are table columns 48 px apart from x = 94, named Label69–77, Label78–86 and
    // Label87–95. They get no dipole lines, so their upper and lower pointers get no control here.
    for (int k = 17; k <= 25; ++k) {
        Row &r = u.rows[k];
        const double l = 94 + (k - 17) * 48;
        r.number = form.label(controlName("Label", 69 + k - 17), px(l), px(20), px(46), px(18),
                              QStringLiteral("%1ον").arg(k), u.Frame5);
        r.number->setFontBold(true);
        r.length = form.label(controlName("Label", 78 + k - 17), px(l), px(41), px(46), px(18), QString(), u.Frame5);
        r.spacing = form.label(controlName("Label", 87 + k - 17), px(l), px(62), px(46), px(18), QString(), u.Frame5);
        for (rf::Label *lb : {r.number, r.length, r.spacing}) {
            lb->setAlignment(rf::Label::Center);
            lb->setFontSize(7.5);
        }
        r.length->setForeColor(rf::bgr(0x000080));
        r.spacing->setForeColor(rf::bgr(0x000080));
    }

    // The booms' cross-section.
    form.label(QStringLiteral("Label104"), px(846), px(334), px(158), px(16), QStringLiteral("Καθετος τομη δοκων"))
        ->setFontBold(true);
    // Two grey squares 24 px apart stand for the two booms in section.
    for (int i = 0; i < 2; ++i) {
        rf::Shape *square = form.shape(controlName("Shape", 2 + i), px(916), px(354 + i * 24), px(16), px(16));
        square->setFillStyle(0);
        square->setFillColor(rf::bgr(0xA0A0A0));
    }

    // The note and the mounting details.
    rf::Label *note = form.label(
        QStringLiteral("Label105"), px(476), px(600), px(270), px(96),
        QStringLiteral("Τα στοιχεια της κατω δοκου ειναι , ενα προς ενα  ομοια με τα αντιστοιχα της ανω δοκου , ως "
                       "κατροπτικα αυτης"));
    note->setFontBold(true);
    note->setForeColor(rf::bgr(0x0000C0));
    form.label(QStringLiteral("Label107"), px(756), px(590), px(248), px(16),
               QStringLiteral("Λεπτομερειες στεραιωσης στοιχειων"))
        ->setFontBold(true);
    u.Image1 = beam_arrays::picture(form, 1, 756, 608, 248, 90);
}

void Form3404::Form_Load()
{
    Ui &u = ui_;
    // These are the starting inputs. FB is not an input and is never recomputed on this page;
    // Label97 always shows it.
    fmin = 140;
    fmax = 450;
    d1 = 10;
    s = 20;
    R0 = 50;
    FB = 15;
    u.Text1->setText(rf::numText(fmin));
    u.Text2->setText(rf::numText(fmax));
    u.Text3->setText(rf::numText(d1));
    u.Text4->setText(rf::numText(s));
    u.Text5->setText(rf::numText(R0));
}

// Every return to the page brings back the 7.5 dBd design.
void Form3404::Form_Activate()
{
    // Option7 is the 7.5 dBd row (σ 0.157, τ 0.865); the click then redesigns with whatever the
    // text boxes hold.
    ui_.Option[7]->setValue(true);
    ui_.Command1->click();
    ui_.Text1->setFocus(Qt::OtherFocusReason);
}

void Form3404::gainClick(int option)
{
    // Only a matching row changes G, sigma and tau; an unknown option index keeps the previous
    // values, and the recompute still runs.
    for (const form3404::Gain &g : form3404::kGains)
        if (g.option == option) {
            G = g.G;
            sigma = g.sigma;
            tau = g.tau;
        }
    ui_.Command1->click();
}

void Form3404::Command1_Click()
{
    using namespace form3404;
    Ui &u = ui_;
    fmin = rf::val(u.Text1->text());
    fmax = rf::val(u.Text2->text());
    d1 = rf::val(u.Text3->text());
    s = rf::val(u.Text4->text());
    R0 = rf::val(u.Text5->text());
    // Elements as thick as e^2.25 of the longest dipole's length give the
    // mean dipole impedance no positive value.
    if (!rf::inputOk(fmin > 0, QStringLiteral(" Δωστε συχνοτητα f1 > 0 ")) ||
        !rf::inputOk(fmax > fmin, QStringLiteral(" Δωστε συχνοτητα fμεγιστη > fελαχιστη ")) ||
        !rf::inputOk(d1 > 0, QStringLiteral(" Δωστε διαμετρο στοιχειων  dι > 0 ")) ||
        !rf::inputOk(s > 0, QStringLiteral(" Δωστε πλευρα δοκων  > 0 ")) ||
        !rf::inputOk(R0 > 0, QStringLiteral(" Δωστε την κυματικη αντισταση της γραμμης μεταφορας Ζο  > 0 ")) ||
        !rf::inputOk(!beam_arrays::lpdaElementsTooThick(fmin, d1),
                     QStringLiteral(" Δωστε μικροτερη διαμετρο στοιχειων  dι ")))
        return;

    // sigma and tau come from the last gainClick.
    const beam_arrays::LpdaDesign r = beam_arrays::lpdaDesign({fmin, fmax, d1, s, R0, sigma, tau});
    // lpdaDesign reports incomplete when more than 25 dipoles would be needed; the page then keeps
    // its previous results and row visibility.
    if (!rf::inputOk(r.complete, QStringLiteral(" Με τα δεδομενα που δωσατε προκυπτει κεραια με περισσοτερα απο 25 "
                                                "διπολα .Παρακαλω αλλαξτε τα δεδομενα ")))
        return;

    // Rows 1 … r.n are shown and the rest hidden. The null test skips the pointers buildRows left
    // without a control, which are the lines of rows 17–25.
    for (int k = 1; k <= beam_arrays::kLpdaMaxDipoles; ++k)
        for (rf::Control *c : std::initializer_list<rf::Control *>{u.rows[k].number, u.rows[k].length,
                                                                    u.rows[k].spacing, u.rows[k].upper, u.rows[k].lower})
            if (c)
                c->setVisibleFlag(k <= r.n);
    // Frame5 holds rows 17 onward, so it appears only when n > 16.
    u.Frame5->setVisibleFlag(r.n > 16);

    design_ = r;
    u.Label106->setCaption(rf::fmt(r.total, kMetres));
    u.Label29->setCaption(rf::fmt(r.n, QStringLiteral("###")));
    // Every row's length caption is rewritten, including rows that are now hidden.
    for (int k = 1; k <= beam_arrays::kLpdaMaxDipoles; ++k)
        u.rows[k].length->setCaption(rf::fmt(r.h[k], kMetres));
    // Row 1 shows λmax/8, which the drawing places between the short-circuit bar and dipole 1; row
    // k > 1 shows g[k − 1].
    for (int k = 1; k <= beam_arrays::kLpdaMaxDipoles; ++k)
        u.rows[k].spacing->setCaption(rf::fmt(k == 1 ? r.lambdaMax / 8 : r.g[k - 1], kMetres));
    // Label96 has no caption label, so its wording rides in the format string after the number.
    u.Label96->setCaption(rf::fmt(G, QStringLiteral("##0.00 dbd=Απολαβη")));
    u.Label97->setCaption(rf::fmt(FB, QStringLiteral("##0.00 db")));
    u.Label28->setCaption(rf::fmt(r.alphaDegrees, QStringLiteral("##0.00 μοιρες")));
    u.Label45->setCaption(rf::fmt(r.D, kMillimetres));
    u.Label46->setCaption(rf::fmt(r.SWR, QStringLiteral("####0.00 /1")));
    u.Label99->setCaption(rf::fmt(r.gap, kMillimetres));
    u.Label98->setCaption(rf::fmt(r.hnDn, QStringLiteral("####0.0")));
    // The group 2 and 3 diameters are computed by lpdaDesign as d2 and d3 from the typed group 1
    // diameter.
    u.Label26->setCaption(rf::fmt(r.d2, kMillimetres));
    u.Label100->setCaption(rf::fmt(r.d3, kMillimetres));
}

// Blanks every result; the rows shown stay shown.
void Form3404::Command2_Click()
{
    Ui &u = ui_;
    // Only captions are blanked; the inputs, design_ and the chosen gain stay as they are.
    for (int k = 1; k <= beam_arrays::kLpdaMaxDipoles; ++k) {
        u.rows[k].length->setCaption(QString());
        u.rows[k].spacing->setCaption(QString());
    }
    for (rf::Label *l : {u.Label96, u.Label97, u.Label26, u.Label100, u.Label98, u.Label28, u.Label29, u.Label46,
                         u.Label45, u.Label99, u.Label106})
        l->setCaption(QString());
}

RF_REGISTER_PAGE(Form3404);
