/*
 * Builds the cheap-Yagi page and shows the stored dimensions of the chosen band and element count.
 * Each design is a fixed Design record in cm or inches. Command1_Click copies the chosen design
 * into member fields in cm through take and writes them into Label1. For the 432 MHz 11-element,
 * the 435 MHz and the 1296 MHz designs, it moves the driven-element and gain lines into Label2. A
 * band option recomputes and then shows only that band's count frame, while a count option only
 * recomputes. Option numbers follow no screen order: 1, 2, 15 and 3 are the bands, and 4 to 14 are
 * the counts.
 */
#include "pages/beam_arrays/Form171Jyagi.h"

#include "lib/module1.h"
#include "pages/beam_arrays/beam_arrays_page.h"
#include "platform/numbers.h"

#include <vector>

using rf::px;

namespace form171jyagi {

// Centimetres per inch, for the designs stored in inches.
constexpr double kInch = 2.54;

// The half-folded driven element: m1 … m5 in the design's unit.
struct Driven {
    double m1, m2, m3, m4, m5;
};
// The 432 and 435 MHz designs share kDriven432; only the 144.3 MHz set is stored in cm.
constexpr Driven kDriven144 = {97.8, 47.65, 2.5, 47.65, 2.4};   // cm
constexpr Driven kDriven432 = {13, 6.25, 0.5, 6.25, 0.5};        // inches, 432 and 435 MHz
constexpr Driven kDriven1296 = {4, 1.75, 0.5, 1.75, 0.5};        // inches

// One design: A in cm; the directors, s0 and the distances in cm
// (144.3 MHz) or inches (the others); d and dk in mm.
struct Design {
    // Every table below lists n − 2 directors in k and as many distances in s, and take reads
    // exactly that many.
    int n;
    bool inches;
    double A;
    std::vector<double> k;
    double s0;
    std::vector<double> s;
    const Driven *driven;
    double d, dk;
};

const Design k144_3 = {3, false, 104.14, {94}, 21.59, {50.8}, &kDriven144, 3, 5};
const Design k144_4 = {4, false, 104.14, {95.25, 83.8}, 21.59, {48.9, 102.87}, &kDriven144, 3, 5};
const Design k144_6 = {6, false, 102.87, {95.25, 92.7, 92.7, 83.2}, 19.05, {41.9, 86.4, 132.1, 177.8}, &kDriven144, 3, 5};
const Design k432_6 = {6, true, 34.29, {12.5, 12, 12, 11}, 2.5, {5.5, 11.25, 17.5, 24}, &kDriven432, 2.6, 3};
const Design k432_8 = {8, true, 34.29, {12.5, 12, 12, 12, 12, 11.25}, 2.5, {5.5, 11.25, 17.5, 24, 30.75, 38},
                       &kDriven432, 2.6, 3};
const Design k432_11 = {11, true, 34.29, {12.5, 12, 12, 12, 12, 12, 11.75, 11.75, 11}, 2.5,
                        {5.5, 11.25, 17, 24, 30.75, 38, 45.5, 53, 59.5}, &kDriven432, 2.6, 3};
const Design k435_6 = {6, true, 34.036, {12.4, 12, 12, 11}, 2.5, {5.5, 11.25, 17.5, 24}, &kDriven432, 2.6, 3};
const Design k435_8 = {8, true, 34.036, {12.4, 12, 12, 12, 12, 11.1}, 2.5, {5.5, 11.25, 17.5, 24, 30.5, 37.75},
                       &kDriven432, 2.6, 3};
const Design k435_10 = {10, true, 34.036, {12.4, 12, 12, 12, 12, 11.75, 11.75, 11.1}, 2.5,
                        {5.5, 11.25, 17.5, 24, 30.5, 37.75, 45, 52}, &kDriven432, 2.6, 3};
const Design k435_11 = {11, true, 34.036, {12.4, 12, 12, 12, 12, 11.75, 11.75, 11.75, 11.1}, 2.5,
                        {5.5, 11.25, 17.5, 24, 30.5, 37.75, 45, 52, 59.5}, &kDriven432, 2.6, 3};
const Design k1296_10 = {10, true, 10.922, {3.9, 3.8, 3.75, 3.75, 3.65, 3.6, 3.6, 3.5}, 1.7,
                         {2.8, 4, 6.3, 8.7, 12.2, 15.6, 19.3, 23}, &kDriven1296, 2.6, 3};

// The gain by element count (dBd), the same in every band.
double gainOf(int n)
{
    // Only counts 3, 4, 6, 8 and 10 have a case. 11, the one other count in the tables, falls to
    // the default.
    switch (n) {
    case 3: return 5.8;
    case 4: return 7;
    case 6: return 9.06;
    case 8: return 10.46;
    case 10: return 11.36;
    default: return 11.6;
    }
}

const QString kCm1 = QStringLiteral("####0.# cm");
const QString kCm2 = QStringLiteral("####0.## cm");
const QString kWideCm = QStringLiteral("######0.# cm");

} // namespace form171jyagi

void Form171Jyagi::build(rf::Form &form)
{
    beam_arrays::window(*this, form, QStringLiteral("1.4.12   Κατασκευή φθηνής Yagi"), 1010, 700,
                        QStringLiteral("Αρχείο"), QStringLiteral("mnuFileItem"), QStringLiteral("mnuTipotaItem"));
    Ui &u = ui_;

    u.Image1 = beam_arrays::picture(form, 1, 8, 8, 392, 226);
    u.Image3 = beam_arrays::picture(form, 3, 8, 240, 392, 196);
    u.Image2 = beam_arrays::picture(form, 2, 8, 442, 392, 250);

    u.Frame1 = form.frame(QStringLiteral("Frame1"), px(408), px(4), px(596), px(654), QStringLiteral("Διαστάσεις"));
    u.Frame1->setFontBold(true);
    u.Frame8 = form.frame(QStringLiteral("Frame8"), px(10), px(18), px(576), px(46), QStringLiteral("Συχνότητα f="), u.Frame1);
    // Each band takes a slot 142 wide with a grey divider 116 into it, and the last band gets a
    // divider too.
    const std::pair<int, const char *> bands[] = {{1, "144,3 ΜΗΖ"}, {2, "432 ΜΗΖ"}, {15, "435 ΜΗΖ"}, {3, "1296 ΜΗΖ"}};
    for (int i = 0; i < 4; ++i) {
        const double l = 14 + i * 142;
        u.Option[bands[i].first] = form.option(QStringLiteral("Option%1").arg(bands[i].first), px(l), px(20), px(110),
                                               px(20), QString::fromUtf8(bands[i].second), false, u.Frame8);
        form.line(QStringLiteral("Line%1").arg(i + 1), px(l + 116), px(22), px(l + 116), px(38), rf::bgr(0x808080),
                  u.Frame8);
    }

    // The count groups side by side under the band row.
    auto group = [&](const char *frameName, double l, const char *caption) {
        // Every band's frame sits at the same place under the band row, and bandClick shows one at
        // a time.
        rf::Frame *fr = form.frame(QString::fromUtf8(frameName), px(l), px(68), px(138), px(112),
                                   QString::fromUtf8(caption), u.Frame1);
        return fr;
    };
    auto counts = [&](QWidget *in, double top, std::initializer_list<std::pair<int, const char *>> options) {
        // Options stack 21 apart from `top` inside the given frame.
        int row = 0;
        for (const auto &[n, caption] : options)
            u.Option[n] = form.option(QStringLiteral("Option%1").arg(n), px(8), px(top + row++ * 21), px(116), px(20),
                                      QString::fromUtf8(caption), false, in);
    };
    u.Frame2 = group("Frame2", 10, " f=144,3 ΜΗΖ");
    u.Frame3 = form.frame(QStringLiteral("Frame3"), px(4), px(18), px(130), px(88), QStringLiteral("Πλήθος στοιχ. ν="), u.Frame2);
    counts(u.Frame3, 18, {{4, "ν= 3 στοιχεία"}, {5, "ν= 4 στοιχεία"}, {6, "ν= 6 στοιχεία"}});
    u.Frame4 = group("Frame4", 156, " f=432 ΜΗΖ");
    u.Frame6 = form.frame(QStringLiteral("Frame6"), px(4), px(18), px(130), px(88), QStringLiteral("Πλήθος στοιχ. ν="), u.Frame4);
    counts(u.Frame6, 18, {{7, "ν= 6 στοιχεία"}, {8, "ν= 8 στοιχεία"}, {9, "ν= 11 στοιχεία"}});
    u.Frame9 = group("Frame9", 302, "f=435 ΜΗΖ");
    // The 435 MHz frame holds its four counts directly, without an inner count frame.
    counts(u.Frame9, 20, {{11, "ν= 6 στοιχεία"}, {12, "ν= 8 στοιχεία"}, {13, "ν= 10 στοιχ."}, {14, "ν= 11 στοιχ."}});
    u.Frame5 = group("Frame5", 448, " f=1296 ΜΗΖ");
    u.Frame7 = form.frame(QStringLiteral("Frame7"), px(4), px(18), px(130), px(88), QStringLiteral("Πλήθος στοιχ. ν="), u.Frame5);
    counts(u.Frame7, 18, {{10, "ν= 10 στοιχεία"}});

    u.Label1 = beam_arrays::resultText(form, QStringLiteral("Label1"), px(12), px(186), px(572), px(332), u.Frame1);
    // Placeholder captions. Form_Load's click replaces them with the 144.3 MHz computation, which
    // clears Label2 and fills Label1.
    u.Label1->setCaption(QStringLiteral("Label1"));
    u.Label2 = beam_arrays::resultText(form, QStringLiteral("Label2"), px(12), px(510), px(572), px(140), u.Frame1);
    u.Label2->setCaption(QStringLiteral("Label2"));
    u.Command1 = form.button(QStringLiteral("Command1"), px(884), px(664), px(120), px(30), QStringLiteral("Command1"));

    u.Option[1]->Click = [this] { bandClick(ui_.Frame2); };
    u.Option[2]->Click = [this] { bandClick(ui_.Frame4); };
    u.Option[15]->Click = [this] { bandClick(ui_.Frame9); };
    u.Option[3]->Click = [this] { bandClick(ui_.Frame5); };
    // A count option only recomputes; the visible frame does not change.
    for (int n = 4; n <= 14; ++n)
        u.Option[n]->Click = [this] { ui_.Command1->click(); };
    u.Command1->Click = [this] { Command1_Click(); };
}

void Form171Jyagi::Form_Load()
{
    // Selects the first count in each band's frame and the 144.3 MHz band before the first
    // computation.
    for (int n : {4, 1, 7, 10, 11})
        ui_.Option[n]->setValue(true);
    ui_.Command1->click();
}

// The text is already the new band's when its count frame comes up.
void Form171Jyagi::bandClick(rf::Frame *countFrame)
{
    Ui &u = ui_;
    u.Command1->click();
    for (rf::Frame *fr : {u.Frame2, u.Frame4, u.Frame9, u.Frame5})
        fr->setVisibleFlag(fr == countFrame);
}

void Form171Jyagi::Command1_Click()
{
    using namespace form171jyagi;
    Ui &u = ui_;
    // o[n] is Option n, so the tests below use the numbering from build.
    auto &o = u.Option;

    // The chosen design's fields, in cm, mm and dBd.
    auto take = [&](const Design &dsn) {
        // Only lengths of designs stored in inches are scaled: k432_6 gives m1 = 13·2.54 = 33.02
        // cm and s0 = 6.35 cm. A is stored in cm and d, dk in mm, so they are copied unchanged.
        const double unit = dsn.inches ? kInch : 1;
        A = dsn.A;
        m1 = dsn.driven->m1 * unit;
        m2 = dsn.driven->m2 * unit;
        m3 = dsn.driven->m3 * unit;
        m4 = dsn.driven->m4 * unit;
        m5 = dsn.driven->m5 * unit;
        // Writes n − 2 entries of k and s. Higher entries keep an earlier design's values but are
        // never printed, since directors and distances stop at the same bound.
        for (int i = 0; i < dsn.n - 2; ++i) {
            k[i] = dsn.k[i] * unit;
            s[i] = dsn.s[i] * unit;
        }
        s0 = dsn.s0 * unit;
        d = dsn.d;
        dk = dsn.dk;
        gain = gainOf(dsn.n);
    };
    auto directors = [&](beam_arrays::TextLines &t, int n) {
        // The labels count from 1 while k is indexed from 0.
        for (int i = 1; i <= n - 2; ++i)
            t.line(QStringLiteral("   Μήκος κατευθυντήρα k%1 = ").arg(i), k[i - 1], kCm1);
    };
    auto distances = [&](beam_arrays::TextLines &t, int n) {
        // %1 appears twice, so the director and its distance take the same number.
        for (int i = 1; i <= n - 2; ++i)
            t.line(QStringLiteral("   Απόσταση κατευθυντήρα k%1: s%1 = ").arg(i), s[i - 1], kCm2);
    };
    // m1 again, m2 … m5, the diameters and the gain.
    auto drivenAndGain = [&](beam_arrays::TextLines &t, const QString &m1Text, int n) {
        t.line(m1Text, m1, kWideCm)
            .line(QStringLiteral("   Μηκος  m2 = "), m2, kCm1)
            .line(QStringLiteral("   Μήκος  m3 = "), m3, kCm1)
            .line(QStringLiteral("   Μηκος  m4 = "), m4, kCm1)
            .line(QStringLiteral("   Μηκος  m5 = "), m5, kCm2)
            .line(QStringLiteral("   Διαμετρος διπόλου d= "), d, QStringLiteral("######0.# mm"))
            .line(QStringLiteral("   Διαμετρος Ανακλαστήρων + κατευθυντήρων dk = "), dk, QStringLiteral("####0.# mm"))
            .line(QStringLiteral("   Απολαβή κεραίας db = "), gain,
                  n <= 4 ? QStringLiteral("####0.# dbd") : QStringLiteral("####0.## dbd"));
    };
    auto single = [&](const Design &dsn, const char *frequency) {
        // Writes Label1 only; every caller clears Label2 before calling it.
        take(dsn);
        beam_arrays::TextLines t;
        t.line(QStringLiteral("  Yagi %1 στοιχείων ").arg(dsn.n))
            .line(QStringLiteral("   Συχνοτητα f = %1 MHZ").arg(QLatin1String(frequency)))
            .line(QStringLiteral("   Μηκος ανακλαστήρα Α = "), A, kWideCm)
            .line(QStringLiteral("   Μηκος διπόλου m1 = "), m1, kCm1);
        directors(t, dsn.n);
        t.line(QStringLiteral("   Απόσταση διπόλου s0 = "), s0, kCm1);
        distances(t, dsn.n);
        drivenAndGain(t, QStringLiteral("   Μηκος διπόλου m1= "), dsn.n);
        u.Label1->setCaption(t.text());
    };
    auto twoTexts = [&](const Design &dsn, const char *frequency, bool cableNote) {
        // Splits the text. The heading, reflector, directors and distances go to Label1, and the
        // driven element and gain go to Label2. The cable note is added only for 1296 MHz.
        take(dsn);
        beam_arrays::TextLines t1;
        t1.line(QStringLiteral("  Yagi %1 στοιχείων για f = %2 MHZ ").arg(dsn.n).arg(QLatin1String(frequency)))
            .line(QStringLiteral("   Μηκος ανακλαστήρα Α = "), A, kWideCm)
            .line(QStringLiteral("   Μηκος διπόλου Δ:   m1 = "), m1, kCm1);
        directors(t1, dsn.n);
        t1.line(QStringLiteral("   Απόσταση διπόλου s0 = "), s0, kCm1);
        distances(t1, dsn.n);
        u.Label1->setCaption(t1.text());
        beam_arrays::TextLines t2;
        drivenAndGain(t2, QStringLiteral("  Μηκος διπόλου m1= "), dsn.n);
        if (cableNote)
            t2.line(QStringLiteral(" ")).line(QStringLiteral("   Καλώδιο τροφοδοσίας Semi Rigid διαμέτρου = 0,7614 mm"));
        u.Label2->setCaption(t2.text());
    };

    // Each band branch tests only its own counts. Counts selected in other bands' frames keep
    // their state but are not read unless their band is chosen.
    if (o[1]->value()) {
        u.Label2->setCaption(QString());
        if (o[4]->value())
            single(k144_3, "144.3");
        if (o[5]->value())
            single(k144_4, "144.3");
        if (o[6]->value())
            single(k144_6, "144.3");
    }
    if (o[2]->value()) {
        // The 6- and 8-element counts use a single text, so Label2 is cleared; the 11-element
        // count fills Label2 through twoTexts.
        if (o[7]->value() || o[8]->value()) {
            u.Label2->setCaption(QString());
            single(o[7]->value() ? k432_6 : k432_8, "432");
        }
        if (o[9]->value())
            twoTexts(k432_11, "432", false);
    }
    // 1296 MHz has a single count, so its band option alone picks the design.
    if (o[3]->value())
        twoTexts(k1296_10, "1296", true);
    if (o[15]->value()) {
        if (o[11]->value() || o[12]->value())
            u.Label2->setCaption(QString());
        if (o[11]->value())
            twoTexts(k435_6, "435", false);
        if (o[12]->value())
            twoTexts(k435_8, "435", false);
        if (o[13]->value())
            twoTexts(k435_10, "435", false);
        if (o[14]->value())
            twoTexts(k435_11, "435", false);
    }
}

RF_REGISTER_PAGE(Form171Jyagi);
