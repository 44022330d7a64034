/*
 * Builds and runs the general-coverage dipole page. Here L + H / vf must equal a preferred total T
 * chosen from four options. build lays out the boxes, the mode and total options, the drawing and
 * the remarks, and wires the buttons. Form_Load fills in the defaults, and every activation
 * presses Command1. Command1 reads vf, L and H, checks them, and then solves for H (mode L) or L
 * (mode H). It always shows the halves of L. Option6 and Option7 swap which of L and H is typed
 * and which is shown, carrying the last value into the box that appears.
 */
#include "pages/multiband_dipoles/Form3104U.h"

#include "app/input_check.h"
#include "pages/dipoles/dipole_page.h"
#include "pages/dipoles/dipole_sketch.h"
#include "platform/numbers.h"

namespace form3104u {

using rf::px;

// The preferred totals L + H / vf with their refusals: mode L refuses
// L ≥ T, mode H refuses H ≥ T·vf (beyond it L would be negative).
struct Total {
    // The preferred total L + H / vf in metres.
    double T;
    // Caption of the option, then the refusal texts for mode L and mode H.
    const char *caption, *dipoleTooLong, *lineTooLong;
};
// Index i matches u.totals[i] (Option8 + i), so the order must stay 34.6, 40.5, 54, 64.8.
const Total kTotals[4] = {
    {34.6, "34.6 m", " Δωστε L<34.6 m ", " Δωστε H<34.6*vf "},
    {40.5, "40.5 m", " Δωστε L<40.5 m ", " Δωστε H<40.5*vf "},
    {54, "54.0 m", " Δωστε L<54 m ", " Δωστε H<54*vf "},
    {64.8, "64.8 m", " Δωστε L<64.8 m ", " Δωστε H<64.8*vf "},
};

// Static remarks shown read-only in Text4; CRLF line breaks as the multi-line box expects.
const char *const kRemarks =
    "ΠΑΡΑΤΗΡΗΣΕΙΣ\r\n"
    "1) Τα μηκη της κεραιας και της γραμμης δεν ειναι κρισιμα. Τα προτεινομενα μηκη απλως διευκολυνουν "
    "τον συντονισμο.\r\n"
    "2) Ακτινοβολει το οριζοντιο τμημα L και οχι η κατακορυφη γραμμη.\r\n"
    "3) Το tuner πρεπει να ειναι συμμετρικου τυπου.\r\n"
    "4) Οσο πιο μακρυ το L και οσο πιο κοντη η γραμμη, τοσο πιο αποδοτικη η κεραια. Δουλευει ομως με "
    "καθε λογικο συνδυασμο μηκων.\r\n"
    "5) Αν το tuner δεν μπορει να συντονισει το συστημα, προσθεστε περιπου 1 εως 1.5 m στην ανοιχτη "
    "γραμμη και δοκιμαστε ξανα.";

// Drawing places (pixels).
constexpr double kWireY = 120, kLeftEnd = 60, kCentre = 370, kRightEnd = 680, kTunerTop = 500;

} // namespace form3104u

void Form3104U::build(rf::Form &form)
{
    using namespace form3104u;
    dipoles::pageWindow(*this, form, QStringLiteral("1.1.24  Κεραια γενικης καλυψεως απο 3,5ΜΗΖ εως 30ΜΗΖ"),
                       rf::px(600));
    // Both menu entries only open their pages; no value is passed.
    form.menuCommand(QStringLiteral("mnuTunerItem"), QStringLiteral("TUNER"))->Click = [] {
        rf::openPage(QStringLiteral("Form3104T"));
    };
    form.menuCommand(QStringLiteral("mnuRadiationItem"), QStringLiteral("Ακτινοβολια κεραιας"))->Click = [] {
        rf::openPage(QStringLiteral("Form3104VDiagramma"));
    };
    Ui &u = ui_;
    // A result label 80 × 20 px at (l, t) inside the frame in.
    auto result = [&](const char *name, double l, double t, QWidget *in) {
        return openline::valueLabel(form, name, l, t, 80, 20, in);
    };

    // Boxes and buttons first: the tab order starts Text1, Text2, Text3,
    // Command1, Command2.
    u.Frame1 = form.frame(QStringLiteral("Frame1"), px(kCentre - 90), px(12), px(180), px(54),
                          QStringLiteral("Μηκος διπολου L(m) ="));
    u.Text1 = form.textBox(QStringLiteral("Text1"), px(8), px(22), px(80), px(22), QString(), u.Frame1);
    u.Text1->setToolTip(QStringLiteral("Δωστε το ολικο μηκος του διπολου σε μετρα"));
    u.Label1 = result("Label1", 92, 23, u.Frame1);
    u.lineTypes = openline::lineTypeFrame(form, px(732), px(10), px(272), px(216), QStringLiteral("Label5"));
    u.lineTypes.Text2->setToolTip(QStringLiteral("Δωστε τον συντελεστη βραχυνσης της γραμμης τροφοδοσιας"));
    u.Frame4 = form.frame(QStringLiteral("Frame4"), px(150), px(290), px(180), px(54),
                          QStringLiteral("Μηκος γραμμης H(m) ="));
    u.Text3 = form.textBox(QStringLiteral("Text3"), px(8), px(22), px(80), px(22), QString(), u.Frame4);
    u.Text3->setToolTip(QStringLiteral("Δωστε το μηκος της γραμμης σε μετρα"));
    u.Label4 = result("Label4", 8, 23, u.Frame4);
    // The buttons are created here, before the option frames, so that Command1 and Command2 follow
    // Text3 in the tab order.
    const openline::ResultButtons buttons = openline::resultButtons(form, 732, 468, 132, 32, 8);
    u.Command1 = buttons.Command1;
    u.Command2 = buttons.Command2;

    // The four line-type options carry these velocity factors; clicking one writes it into Text2
    // and presses Command1.
    openline::lineTypeOptions(form, u.lineTypes, {0.82, 0.9, 0.943, 1}, vf, u.Command1);
    u.Frame6 = form.frame(QStringLiteral("Frame6"), px(732), px(232), px(272), px(226),
                          QStringLiteral("Επιλεξτε τι γνωριζετε"));
    u.Frame6->setBackColor(openline::kWhite);
    u.Option6 = form.option(QStringLiteral("Option6"), px(8), px(20), px(256), px(24),
                            QStringLiteral("Το μηκος του διπολου L"), false, u.Frame6);
    u.Option7 = form.option(QStringLiteral("Option7"), px(8), px(48), px(256), px(24),
                            QStringLiteral("Το  μηκος της γραμμης Η"), false, u.Frame6);
    // Neither mode option starts selected; Form_Load picks Option6.
    for (rf::OptionButton *o : {u.Option6, u.Option7})
        o->setBackColor(openline::kYellow);
    u.Frame7 = form.frame(QStringLiteral("Frame7"), px(8), px(78), px(256), px(140),
                          QStringLiteral("Προτιμητεα ολικα μηκη L+H ="), u.Frame6);
    // The total options stack 28 px apart inside Frame7; for example, i = 3 gives Option11 at y
    // 106.
    for (int i = 0; i < 4; ++i) {
        u.totals[i] = form.option(QStringLiteral("Option%1").arg(8 + i), px(12), px(22 + 28 * i), px(110), px(24),
                                  QString::fromUtf8(kTotals[i].caption), false, u.Frame7);
        u.totals[i]->setBackColor(QColor(0xFF, 0x80, 0x00));
    }

    drawAntenna(form);

    u.Text4 = form.multiLineText(QStringLiteral("Text4"), px(440), px(200), px(280), px(290),
                                 QString::fromUtf8(kRemarks));

    u.Command1->Click = [this] { Command1_Click(); };
    u.Command2->Click = [this] { Command2_Click(); };
    u.Option6->Click = [this] { Option6_Click(); };
    u.Option7->Click = [this] { Option7_Click(); };
    // A choice made with the mouse recomputes at once (Option5 "Αλλη" does
    // not; the line types have theirs from lineTypeOptions).
    std::vector<rf::OptionButton *> recompute{u.Option6, u.Option7};
    recompute.insert(recompute.end(), u.totals.begin(), u.totals.end());
    for (rf::OptionButton *o : recompute)
        o->MouseUp = [this](int, int, double, double) { ui_.Command1->click(); };
    // The drawn tuner box opens the same tuner page as the menu.
    u.Frame5->Click = [] { rf::openPage(QStringLiteral("Form3104T")); };
}

// The dipole and its dimensions, the open line with its spacers down to the
// tuner, the SWR meter and the transceiver.
void Form3104U::drawAntenna(rf::Form &form)
{
    using namespace form3104u;
    Ui &u = ui_;
    dipoles::Sketch s(form);
    const QColor green(0, 0xFF, 0), dark(0x40, 0x40, 0x40), grey(0xA0, 0xA0, 0xA0);
    auto P = [](double v) { return px(v); };

    // The wire runs from x 60 to 680 with its feed at 370, so each half is 310 px.
    openline::centreFedWire(s, kLeftEnd, kCentre, kRightEnd, kWireY, green, 4, 26, 716);
    for (double x : {kLeftEnd, kRightEnd})
        s.line(P(x), P(34), P(x), P(kWireY - 8), Qt::black, 1, 3);
    s.line(P(kCentre), P(82), P(kCentre), P(kWireY - 8), Qt::black, 1, 3);
    // The outer dimensions at y 40 stop 90 px short of the centre, at the edges of Frame1, which
    // spans kCentre ± 90.
    openline::dottedDimensionH(s, kLeftEnd, kCentre - 90, 40);
    openline::dottedDimensionH(s, kCentre + 90, kRightEnd, 40);
    // The half dimensions at y 90 run from each end to the feed point.
    openline::dottedDimensionH(s, kLeftEnd, kCentre, 90);
    openline::dottedDimensionH(s, kCentre, kRightEnd, 90);
    // Each half's label is centred over its half; (60 + 370) / 2 − 40 gives x 175.
    u.Label3 = openline::valueLabel(form, "Label3", (kLeftEnd + kCentre) / 2 - 40, 81, 80, 18);
    u.Label2 = openline::valueLabel(form, "Label2", (kCentre + kRightEnd) / 2 - 40, 81, 80, 18);

    const QString wire = QStringLiteral("συρμα εμαγιε 1,5  ή 2 mm");
    // The label is 160 px wide. Its arrow starts at the middle of its top edge (l + 80, t) and
    // points along the line to (toX, toY). For Label6 that is from (160, 146) to (170, 123).
    auto pointer = [&](const char *name, double l, double t, double toX, double toY) {
        rf::Label *r = form.label(QString::fromUtf8(name), P(l), P(t), P(160), P(17), wire);
        s.line(P(l + 80), P(t), P(toX), P(toY));
        s.head(P(toX), P(toY), toX - (l + 80), toY - t, Qt::black);
        return r;
    };
    u.Label6 = pointer("Label6", 80, 146, 170, kWireY + 3);
    u.Label7 = pointer("Label7", 470, 146, 560, kWireY + 3);

    // The open line: two conductors 10 cm apart with seven spacers.
    s.line(P(kCentre - 6), P(kWireY + 8), P(kCentre - 6), P(kTunerTop), dark, 3);
    s.line(P(kCentre + 6), P(kWireY + 8), P(kCentre + 6), P(kTunerTop), dark, 3);
    // The seven spacers sit at y 170 to 440 in 45 px steps.
    for (int k = 0; k < 7; ++k)
        s.box(P(kCentre - 14), P(170 + 45 * k), P(28), P(7), grey);
    u.Label9 = form.label(QStringLiteral("Label9"), P(kCentre - 134), P(160), P(100), P(17), QStringLiteral("10cm"));
    u.Label10 = form.label(QStringLiteral("Label10"), P(kCentre - 134), P(176), P(100), P(17),
                           QStringLiteral("αποσταση αγωγων"));
    for (rf::Label *l : {u.Label9, u.Label10})
        l->setAlignment(rf::Label::RightJustify);
    s.line(P(kCentre - 32), P(180), P(kCentre - 8), P(172));
    u.Label8 = form.label(QStringLiteral("Label8"), P(kCentre - 200), P(440), P(160), P(17), wire);
    s.line(P(kCentre - 40), P(448), P(kCentre - 8), P(448));
    s.head(P(kCentre - 8), P(448), 1, 0, Qt::black);
    // The vertical dimension along the line marks H.
    openline::dottedDimensionV(s, kCentre - 30, kWireY + 8, kTunerTop);

    // Tuner, SWR meter, transceiver and the cables between them.
    u.Frame5 = form.frame(QStringLiteral("Frame5"), P(kCentre - 70), P(kTunerTop), P(140), P(64),
                          QStringLiteral("         TUNER"));
    u.Frame5->setBackColor(QColor(0xFF, 0xC0, 0x80));
    u.Frame5->setCursor(Qt::PointingHandCursor);
    for (int k = 0; k < 3; ++k) {
        rf::Shape *knob = form.shape(QStringLiteral("Shape%1").arg(20 + k), P(18 + 40 * k), P(24), P(24), P(24),
                                     rf::Shape::Circle, u.Frame5);
        knob->setFillColor(dark);
        knob->setFillStyle(0);
    }
    u.Frame8 = form.frame(QStringLiteral("Frame8"), P(170), P(kTunerTop + 6), P(100), P(58), QStringLiteral("SWR   W"));
    u.Frame8->setBackColor(QColor(0xC0, 0xFF, 0xFF));
    // The two meter dials sit at x 10 and 54. Their needles rise from (l + 18, 48) to (l + 10 +
    // 16k, 28), so the first leans left and the second leans right.
    for (int k = 0; k < 2; ++k) {
        const double l = 10 + 44 * k;
        rf::Shape *dial = form.shape(QStringLiteral("Shape%1").arg(23 + k), P(l), P(22), P(36), P(28),
                                     rf::Shape::Rectangle, u.Frame8);
        dial->setFillColor(openline::kWhite);
        dial->setFillStyle(0);
        rf::Line *needle = form.line(QStringLiteral("Line%1").arg(60 + k), P(l + 18), P(48), P(l + 10 + 16 * k), P(28),
                                     Qt::black, u.Frame8);
        needle->setBorderWidth(1);
    }
    u.Image1 = form.image(QStringLiteral("Image1"), P(40), P(kTunerTop + 6), P(100), P(56),
                          QStringLiteral("Transceiver.svg"));
    // The coax runs from the transceiver's right edge (140) to the meter (170), and from the
    // meter's right edge (270) to the tuner's left edge (300).
    s.line(P(140), P(kTunerTop + 34), P(170), P(kTunerTop + 34), Qt::black, 2);
    s.line(P(270), P(kTunerTop + 34), P(kCentre - 70), P(kTunerTop + 34), Qt::black, 2);
}

// The defaults are vf 0.943, L 31 m, H 10 m, mode L and the 40.5 m total. Only the boxes and
// options are set; Form_Activate does the computing.
void Form3104U::Form_Load()
{
    Ui &u = ui_;
    vf = 0.943;
    L = 31;
    H = 10;
    u.lineTypes.Text2->setText(rf::numText(vf));
    u.Text1->setText(rf::numText(L));
    u.Text3->setText(rf::numText(H));
    u.lineTypes.options[3]->setValue(true);
    u.Option6->setValue(true);
    u.totals[1]->setValue(true);
}

// Recomputing on every activation keeps the result labels in step with the boxes.
void Form3104U::Form_Activate()
{
    ui_.Command1->click();
}

void Form3104U::Command1_Click()
{
    using namespace form3104u;
    Ui &u = ui_;
    vf = rf::val(u.lineTypes.Text2->text());
    L = rf::val(u.Text1->text());
    H = rf::val(u.Text3->text());
    // The checks run in order, so only the first failing one reports, and nothing is changed on
    // screen after a refusal. Both L and H are checked, although only one of them is used in each
    // mode.
    if (!rf::inputOk(vf > 0 && vf <= 1, QStringLiteral(" Δωστε τον συντελεστη βραχυνσης της γραμμης (πχ 1) ")) ||
        !rf::inputOk(L > 0, QStringLiteral(" Δωστε L>0 ")) || !rf::inputOk(H > 0, QStringLiteral(" Δωστε H>0 ")))
        return;
    // If no total is selected the first is used; if several are selected, the loop keeps the last
    // one.
    const Total *total = &kTotals[0];
    for (int i = 0; i < 4; ++i)
        if (u.totals[i]->value())
            total = &kTotals[i];
    const double T = total->T;
    const QString m = QStringLiteral("####0.00 m");
    // Mode L: H = (T − L)·vf. For example, T 40.5, L 31 and vf 0.943 give 9.5 · 0.943 = 8.9585,
    // shown as "8.96 m".
    if (u.Option6->value()) {
        if (!rf::inputOk(L < T, QString::fromUtf8(total->dipoleTooLong)))
            return;
        H = (T - L) * vf;
        u.Label4->setCaption(rf::fmt(H, m));
    } else {
        // Mode H refuses H ≥ T·vf, which would make L zero or negative. The formatted bound is
        // passed too; for T 40.5 and vf 0.943 that bound is 38.19.
        if (!rf::inputOk(H < T * vf, QString::fromUtf8(total->lineTooLong),
                         rf::fmt(T * vf, QStringLiteral("####0.00 μετρα >H"))))
            return;
        // For example, H 10 and vf 0.943 give 10 / 0.943 = 10.60, so L = 40.5 − 10.60 = 29.90 m.
        L = T - H / vf;
        u.Label1->setCaption(rf::fmt(L, m));
    }
    // The halves come from L in both modes: the typed L in mode L, the computed L in mode H.
    u.Label2->setCaption(rf::fmt(L / 2, m));
    u.Label3->setCaption(rf::fmt(L / 2, m));
}

void Form3104U::Command2_Click()
{
    Ui &u = ui_;
    // Only the result labels are cleared; the typed values and the members vf, L and H stay.
    for (rf::Label *l : {u.Label1, u.Label2, u.Label3, u.Label4})
        l->setCaption(QString());
}

// Mode L: the dipole is given, the line computed.
void Form3104U::Option6_Click()
{
    Ui &u = ui_;
    // The last L, possibly computed in mode H, becomes the typed value. The box shows and the
    // label hides.
    u.Text1->setText(rf::numText(L));
    u.Text1->setVisible(true);
    u.Label1->setVisible(false);
    u.Text3->setVisible(false);
    u.Label4->setVisible(true);
}

// Mode H: the line is given, the dipole computed.
void Form3104U::Option7_Click()
{
    Ui &u = ui_;
    // The last H, possibly computed in mode L, becomes the typed value, and the roles of the box
    // and label swap.
    u.Text3->setText(rf::numText(H));
    u.Text3->setVisible(true);
    u.Label4->setVisible(false);
    u.Label1->setVisible(true);
    u.Text1->setVisible(false);
}

RF_REGISTER_PAGE(Form3104U);
