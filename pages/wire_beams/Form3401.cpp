/*
 * Designs a quad beam of two to eight square loops from the frequency, the conductor diameter with
 * bare or insulated wire, and the boom class with its element count. Quad interpolates a length
 * factor from diameter over wavelength, and selectRow takes the table factors, gain, SWR and
 * spacing for the class and count. Command1 turns these into loop lengths, diagonals, spacing and
 * boom. showDrawing keeps only the loops, labels and lines for the count, and the count, boom and
 * wire options redraw and recompute.
 */
#include "pages/wire_beams/Form3401.h"

#include "app/input_check.h"
#include "pages/wire_beams/wire_beam_page.h"
#include "platform/numbers.h"

#include <algorithm>

namespace form3401 {
// One reference design: class, count, reflector and director factors
// (perimeter in feet × MHz; 0: none), gain in dBd, SWR (negative: "?").
struct Row {
    int cls, n;
    double reflector, director, gain, swr;
};
// Rows are looked up by class and count: class 0 holds counts 2–5, class 1 holds 2–8 and class 2
// holds 2–6, matching the counts each boom option leaves visible. Each two-element row has no
// director.
constexpr Row kRows[] = {
    {0, 2, 1059, 0, 7.0, 1.0},    {0, 3, 1059, 975, 7.3, 1.3},  {0, 4, 1077, 1011, 9.4, 1.1},
    {0, 5, 1083, 993, 10.0, 1.3}, {1, 2, 1059, 0, 7.0, 1.0},    {1, 3, 1065, 975, 8.5, 1.4},
    {1, 4, 1059, 1011, 9.4, 1.2}, {1, 5, 1083, 984, 10.2, 1.2}, {1, 6, 1059, 1008, 10.7, 1.1},
    {1, 7, 1083, 981, 10.9, 1.3}, {1, 8, 1068, 969, 11.1, 1.1}, {2, 2, 1059, 0, 7.0, 1.0},
    {2, 3, 1071, 975, 8.7, 1.2},  {2, 4, 1053, 1011, 9.4, -1},  {2, 5, 1065, 978, 10.3, 1.2},
    {2, 6, 1047, 999, 10.8, 1.4},
};
// Element spacing in wavelengths for each class from short to long boom; selectRow replaces it
// with 0.085 for two elements.
constexpr double kClassSpacing[] = {0.13, 0.165, 0.195};

// The loop-factor curve: diameter over wavelength against the factor.
constexpr double kX[] = {0.00013, 0.00027, 0.00055, 0.00095, 0.0015, 0.00205, 0.00305, 0.0032};
// Both arrays have eight points, and kX rises strictly, which the division in the interpolation
// needs.
constexpr double kK[] = {1003, 1005, 1010, 1015, 1020, 1025, 1028, 1028.8};

// The drawing: loops seen as diamonds along the boom, reflector at the left.
constexpr double kFirstX = 4980, kStepX = 1250, kBoomY = 3000, kHalfW = 450, kHalfH = 1500;
const QColor kReflector(0x00, 0xB0, 0xB0), kDriven(0xE0, 0x00, 0x00), kDirector(0x00, 0x00, 0xE0);

double loopX(int i) { return kFirstX + i * kStepX; }
} // namespace form3401

double Form3401::Quad(double f, double d)
{
    using namespace form3401;
    // x_ is the diameter over the wavelength. For example, 50.125 MHz and 1.628 mm give x ≈
    // 0.000272, between the second and third points, so k = 1005 + 0.0000022·5/0.00028 ≈ 1005.04.
    x_ = f * d / 299796.2;
    constexpr int last = int(std::size(kX)) - 1;
    // Outside the curve the end factors hold.
    if (x_ <= kX[0])
        return kK[0];
    if (x_ >= kX[last])
        return kK[last];
    for (int i = 0; i < last; ++i)
        if (x_ >= kX[i] && x_ < kX[i + 1])
            return kK[i] + (x_ - kX[i]) * (kK[i + 1] - kK[i]) / (kX[i + 1] - kX[i]);
    return kK[last];   // not reached: the segments cover (x0, x7)
}

void Form3401::build(rf::Form &form)
{
    using namespace form3401;
    using wire_beams::caption;
    wire_beams::pageWindow(*this, form, QStringLiteral("1.4.2   Κατευθυνομενες κεραιες πλαισιου (Qubical -  Quad)  "),
                           15120, 8400, rf::bgr(0xFFFFFF));
    // The balun item passes f_, the frequency last read, even a refused one.
    wire_beams::balunMenu(form, [this] { wire_beams::handToBalun(f_); });
    addHelpMenu();

    Ui &u = ui_;
    u.Text1 = wire_beams::inputBox(form, QStringLiteral("Frame1"), QStringLiteral("Συχνοτητα λειτουργιας (ΜΗΖ)"),
                                   QStringLiteral("Text1"), 120, 120, 3600, nullptr, &u.Frame1);
    u.Frame2 = form.frame(QStringLiteral("Frame2"), 120, 960, 3600, 1380,
                          QStringLiteral("Διαμετρος αγωγου πλαισιων (mm)"));
    u.Frame2->setFontBold(true);
    u.Text2 = form.textBox(QStringLiteral("Text2"), 120, 270, 3360, 345, QString(), u.Frame2);
    u.Text2->setFontBold(true);
    u.Option11 = form.option(QStringLiteral("Option11"), 120, 690, 3300, 285, QStringLiteral("γυμνος αγωγος"), false, u.Frame2);
    u.Option12 =
        form.option(QStringLiteral("Option12"), 120, 990, 3300, 285, QStringLiteral("μονωμενος αγωγος"), false, u.Frame2);

    u.Frame4 = form.frame(QStringLiteral("Frame4"), 120, 2460, 3600, 720, QStringLiteral("Μηκος δοκου στηριξεως "));
    u.Frame4->setFontBold(true);
    u.Option8 = form.option(QStringLiteral("Option8"), 120, 300, 1080, 285, QStringLiteral("Μικρο"), false, u.Frame4);
    u.Option9 = form.option(QStringLiteral("Option9"), 1260, 300, 1020, 285, QStringLiteral("Μεσο"), false, u.Frame4);
    u.Option10 = form.option(QStringLiteral("Option10"), 2340, 300, 1200, 285, QStringLiteral("Μεγαλο"), false, u.Frame4);

    u.Frame3 = form.frame(QStringLiteral("Frame3"), 120, 3300, 3600, 1140,
                          QStringLiteral("Συνολικο πληθος στοιχειων Ν :"));
    u.Frame3->setFontBold(true);
    // Seven count options N = 2…8 sit four to a row; i = 5 lands in column 1, row 1 at (975, 720)
    // as N = 7.
    for (int i = 0; i < 7; ++i)
        u.counts[i] = form.option(QStringLiteral("Option%1").arg(i + 1), 120 + (i % 4) * 855, 330 + (i / 4) * 390,
                                  840, 285, QStringLiteral("Ν=%1").arg(i + 2), false, u.Frame3);

    const wire_beams::Buttons b = wire_beams::buttons(form, 120, 4620, 1740, QStringLiteral("ΥΠΟΛΟΓΙΣΜΟΣ"),
                                                      QStringLiteral("ΚΑΘΑΡΙΣΜΟΣ"));
    u.Command1 = b.Command1;
    u.Command2 = b.Command2;

    // ---- the loops ----------------------------------------------------------------
    rf::LineDrawing s(form);
    // The line lists grow as the window is built: a reload starts them empty,
    // or they would keep the lines of the window destroyed before.
    loops_ = {};
    feed_.clear();
    corners_.clear();
    // The fixed outline of the drawing.
    s.polyline({{3960, 120}, {15000, 120}, {15000, 5880}, {3960, 5880}, {3960, 120}}, QColor(0x80, 0x80, 0x80));
    // The boom first spans all eight loops, and showDrawing trims it to the count.
    boom_ = s.line(loopX(0) - 300, kBoomY, loopX(7) + 300, kBoomY, QColor(0x80, 0x60, 0x20), 3);
    for (int i = 0; i < 8; ++i) {
        const double x = loopX(i);
        const QColor c = i == 0 ? kReflector : i == 1 ? kDriven : kDirector;
        // nextNumber read before and after the polyline brackets the Line numbers it created;
        // those lines are found by name and kept as loop i's lines.
        const int first = s.nextNumber();
        s.polyline({{x, kBoomY - kHalfH}, {x + kHalfW, kBoomY}, {x, kBoomY + kHalfH}, {x - kHalfW, kBoomY},
                    {x, kBoomY - kHalfH}},
                   c, 2);
        for (int n = first; n < s.nextNumber(); ++n)
            loops_[i].lines.push_back(form.find<rf::Line>(QStringLiteral("Line%1").arg(n)));
    }
    // The feed line from the driven loop's lower corner.
    const double feedX = loopX(1), feedY = kBoomY + kHalfH;
    feed_.push_back(s.line(feedX - 45, feedY, feedX - 45, 5400, QColor(0x40, 0x40, 0x40), 2));
    feed_.push_back(s.line(feedX + 45, feedY, feedX + 45, 5400, QColor(0x40, 0x40, 0x40), 2));
    // The corners of all eight loops joined.
    for (const QPointF &corner : {QPointF(0, -kHalfH), QPointF(kHalfW, 0), QPointF(0, kHalfH), QPointF(-kHalfW, 0)}) {
        rf::Line *l = s.line(loopX(0) + corner.x(), kBoomY + corner.y(), loopX(7) + corner.x(), kBoomY + corner.y(),
                             QColor(0x60, 0x60, 0x60));
        l->setBorderStyle(3);
        corners_.push_back(l);
    }

    // Length labels over the loops, spacing labels under them.
    const char *const lengthTips[] = {"Συνολικο μηκος αγωγου ανακλαστηρα ",
                                      "Συνολικο μηκος αγωγου οδηγου πλαισιου",
                                      "Συνολικο μηκος αγωγου 1ου κατευθυντηρα ",
                                      "Συνολικο μηκος αγωγου 2ου κατευθυντηρα ",
                                      "Συνολικο μηκος αγωγου 3ου κατευθυντηρα ",
                                      "Συνολικο μηκος αγωγου 4ου κατευθυντηρα ",
                                      "Συνολικο μηκος αγωγου 5ου κατευθυντηρα ",
                                      "Συνολικο μηκος αγωγου 6ου κατευθυντηρα "};
    for (int i = 0; i < 8; ++i) {
        const QColor c = i == 0 ? kReflector : i == 1 ? kDriven : kDirector;
        rf::Label *l = caption(form, QStringLiteral("Label%1").arg(i + 1), loopX(i) - 600, 1140, 1200, 285,
                               QString(), nullptr, c);
        l->setAlignment(rf::Label::Center);
        l->setToolTip(QString::fromUtf8(lengthTips[i]));
        // marks is used from index 1: 1–8 are lengths, 9–15 spacings and 16 the cable impedance.
        u.marks[i + 1] = l;
    }
    for (int i = 0; i < 7; ++i) {
        // Spacing label i is centred between loop i and loop i + 1.
        rf::Label *l = caption(form, QStringLiteral("Label%1").arg(i + 9), loopX(i) + kStepX / 2 - 570, 4620, 1140,
                               285, QString());
        l->setAlignment(rf::Label::Center);
        l->setToolTip(QStringLiteral("Αποσταση μεταξυ γειτονικων πλασιων"));
        u.marks[i + 9] = l;
    }
    u.marks[16] = caption(form, QStringLiteral("Label16"), feedX + 150, 5220, 600, 285, QStringLiteral("50Ω"),
                          nullptr, kDriven);
    u.marks[16]->setToolTip(QStringLiteral("Κυματικη Αντισταση Καλωδιου (Ω)"));

    // ---- the results --------------------------------------------------------------
    struct Box {
        rf::Frame **frame;
        rf::Label **label;
        const char *frameName, *labelName, *caption;
    };
    const Box boxes[] = {
        {&u.Frame5, &u.Label17, "Frame5", "Label17", "Απολαβη κεραιας (dbd)"},
        {&u.Frame6, &u.Label18, "Frame6", "Label18", "Μηκος δοκου στηριξεως πλαισιων (m)"},
        {&u.Frame10, &u.Label23, "Frame10", "Label23", "SWR"},
        {&u.Frame7, &u.Label19, "Frame7", "Label19", "Μηκος διαγωνιου ανακλαστηρα (m)"},
        {&u.Frame8, &u.Label20, "Frame8", "Label20", "Μηκος διαγωνιου οδηγου πλαισιου (m)"},
        {&u.Frame9, &u.Label21, "Frame9", "Label21", "Μηκος διαγωνιου κατευθυντηρων (m)"},
    };
    for (int i = 0; i < 6; ++i) {
        // Six result boxes sit three to a row; i = 4, for example, is placed at (7680, 7200).
        const double l = 3960 + (i % 3) * 3720, t = 6120 + (i / 3) * 1080;
        *boxes[i].frame = form.frame(QString::fromLatin1(boxes[i].frameName), l, t, 3600, 960,
                                     QString::fromUtf8(boxes[i].caption));
        *boxes[i].label =
            wire_beams::resultLabel(form, QString::fromLatin1(boxes[i].labelName), 600, 360, 2400, 405,
                                    *boxes[i].frame);
    }
    u.Label23->setToolTip(QStringLiteral("Στασιμα σε γραμμη 50Ω"));

    u.Command1->Click = [this] { Command1_Click(); };
    u.Command2->Click = [this] { Command2_Click(); };
    for (int i = 0; i < 7; ++i)
        u.counts[i]->Click = [this, i] { countClick(i + 2); };
    u.Option8->Click = [this] { Option8_Click(); };
    u.Option9->Click = [this] { Option9_Click(); };
    u.Option10->Click = [this] { Option10_Click(); };
    u.Option11->Click = [this] { wireClick(1.0); };
    u.Option12->Click = [this] { wireClick(0.99); };
}

void Form3401::Form_Load()
{
    f_ = 50.125;
    d_ = 1.628;
    ui_.Text1->setText(rf::numText(f_));
    ui_.Text2->setText(rf::numText(d_));
    // Medium boom, N = 8 and bare wire are checked at load.
    ui_.Option9->setValue(true);
    ui_.counts[6]->setValue(true);
    ui_.Option11->setValue(true);
}

void Form3401::selectRow()
{
    using namespace form3401;
    const Ui &u = ui_;
    // driven_ is reset to 1020 on each call, before the class check, so the ratio in Command1
    // always divides by 1020.
    driven_ = 1020;
    // With no boom option checked, nothing else changes and the previous factors stay.
    const int cls = u.Option8->value() ? 0 : u.Option9->value() ? 1 : u.Option10->value() ? 2 : -1;
    if (cls < 0)
        return;
    spacing_ = kClassSpacing[cls];
    int n = 0;
    // The last checked count wins; with none checked n stays 0 and no row matches.
    for (int i = 0; i < 7; ++i)
        if (u.counts[i]->value())
            n = i + 2;
    // When no row matches, n_, the factors, gain and SWR keep their earlier values, while spacing_
    // already holds the class spacing.
    for (const Row &r : kRows) {
        if (r.cls != cls || r.n != n)
            continue;
        n_ = int16_t(r.n);
        reflector_ = r.reflector;
        // A row without a director leaves director_ as it was; for two elements Command1 leaves
        // the director diagonal empty.
        if (r.director > 0)
            director_ = r.director;
        gain_ = r.gain;
        // An unknown SWR leaves swr_ unchanged and is shown as "?".
        swrUnknown_ = r.swr < 0;
        if (!swrUnknown_)
            swr_ = r.swr;
        if (r.n == 2)
            spacing_ = 0.085;
    }
}

void Form3401::Command1_Click()
{
    Ui &u = ui_;
    f_ = rf::val(u.Text1->text());
    d_ = rf::val(u.Text2->text());
    if (!wire_beams::frequencyOk(f_) || !rf::inputOk(d_ > 0, QStringLiteral(" Δωστε διαμετρο aγωγων  d > 0 ")))
        return;
    lambda_ = 300 / f_;
    k_ = Quad(f_, d_);
    selectRow();
    // t scales the table factors by the loop factor over 1020. With the defaults (class 1, N = 8,
    // bare wire, k ≈ 1005.04) the driven loop comes out at 1005.04·0.3048/50.125 ≈ 6.111 m and the
    // reflector (1068) at ≈ 6.399 m.
    const double t = k_ / driven_;
    // 0.3048 turns the factors' feet into metres, and w_ shortens every loop by 1 % for insulated
    // wire.
    const double reflector = t * w_ * reflector_ * 0.3048 / f_;
    const double driven = t * w_ * 1020 * 0.3048 / f_;
    const double director = t * w_ * director_ * 0.3048 / f_;
    // For the defaults the loops are 0.165·5.985 ≈ 0.988 m apart, and 7 gaps give a boom of ≈ 6.91
    // m.
    const double s = spacing_ * lambda_;
    const double boom = (n_ - 1) * s;

    const QString m = QStringLiteral("####0.000 m");
    u.marks[1]->setCaption(rf::fmt(reflector, m));
    u.marks[2]->setCaption(rf::fmt(driven, m));
    // All six director labels get the same length, whether shown or not.
    for (int i = 3; i <= 8; ++i)
        u.marks[i]->setCaption(rf::fmt(director, m));
    for (int i = 9; i <= 15; ++i)
        u.marks[i]->setCaption(rf::fmt(s, m));
    u.Label17->setCaption(rf::fmt(gain_, QStringLiteral("####0.00 dbd")));
    u.Label18->setCaption(rf::fmt(boom, m));
    // A square loop of perimeter p has the diagonal p/4·√2 = p/2.828, so 6.111 m gives 2.161 m.
    u.Label19->setCaption(rf::fmt(reflector / 2.828, m));
    u.Label20->setCaption(rf::fmt(driven / 2.828, m));
    // A two-element beam has no director: no director diagonal either.
    u.Label21->setCaption(n_ == 2 ? QString() : rf::fmt(director / 2.828, m));
    u.Label23->setCaption(swrUnknown_ ? QStringLiteral("?") : rf::fmt(swr_, QStringLiteral("##0.0/1")));
}

void Form3401::Command2_Click()
{
    Ui &u = ui_;
    for (int i = 1; i <= 15; ++i)
        u.marks[i]->setCaption(QString());
    for (rf::Label *l : {u.Label17, u.Label18, u.Label19, u.Label20, u.Label21, u.Label23})
        l->setCaption(QString());
}

void Form3401::showDrawing(int n)
{
    using namespace form3401;
    Ui &u = ui_;
    // Label16 (50Ω) is hidden here too and shown again below with the feed.
    for (int i = 1; i <= 16; ++i)
        u.marks[i]->setVisible(false);
    for (LoopLines &loop : loops_)
        for (rf::Line *l : loop.lines)
            l->setVisible(false);
    for (rf::Line *l : feed_)
        l->setVisible(false);
    for (rf::Line *l : corners_)
        l->setVisible(false);
    boom_->setVisible(false);

    // For n loops the visible labels are lengths 1 to n and spacings 9 to n + 7, one fewer spacing
    // than loops.
    for (int i = 0; i < n; ++i) {
        for (rf::Line *l : loops_[i].lines)
            l->setVisible(true);
        u.marks[i + 1]->setVisible(true);   // Label1 … LabelN
        if (i > 0)
            u.marks[i + 8]->setVisible(true);   // the spacing before this loop
    }
    for (rf::Line *l : feed_)
        l->setVisible(true);
    u.marks[16]->setVisible(true);
    // The dotted corner lines join loop 0 to loop 7, so they are shown only with all eight.
    if (n == 8)
        for (rf::Line *l : corners_)
            l->setVisible(true);
    // The boom is cut to end 300 past the last visible loop.
    boom_->setPoints(loopX(0) - 300, kBoomY, loopX(n - 1) + 300, kBoomY);
    boom_->setVisible(true);
}

void Form3401::countClick(int n)
{
    // The drawing follows the count first, then the results are recomputed.
    showDrawing(n);
    ui_.Command1->click();
}

void Form3401::Option8_Click()
{
    Ui &u = ui_;
    for (rf::OptionButton *o : u.counts)
        o->setVisible(true);
    // A short boom offers N = 2 to 5, so the options for 6 to 8 are hidden and five loops are
    // drawn.
    for (int i = 4; i < 7; ++i)
        u.counts[i]->setVisible(false);
    countClick(5);
    u.Command1->click();
    // The count option is checked only after the drawing and the computations.
    u.counts[3]->setValue(true);
}

void Form3401::Option9_Click()
{
    Ui &u = ui_;
    for (rf::OptionButton *o : u.counts)
        o->setVisible(true);
    countClick(8);
    u.Command1->click();
    u.counts[6]->setValue(true);
}

void Form3401::Option10_Click()
{
    Ui &u = ui_;
    for (rf::OptionButton *o : u.counts)
        o->setVisible(true);
    // A long boom offers N = 2 to 6, so the options for 7 and 8 are hidden.
    u.counts[5]->setVisible(false);
    u.counts[6]->setVisible(false);
    countClick(6);
    u.Command1->click();
    u.counts[4]->setValue(true);
}

void Form3401::wireClick(double w)
{
    // w is 1.0 for bare wire and 0.99 for insulated, and takes effect through the recomputation.
    w_ = w;
    ui_.Command1->click();
}

RF_REGISTER_PAGE(Form3401);
