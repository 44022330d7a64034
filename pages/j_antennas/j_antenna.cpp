/*
 * Shared formulas, results-text builders and layout helpers for the J-pole pages. The formulas are
 * pure functions of their numbers, except that JShorteningFactor also writes λ through its
 * reference argument. The text builders compose lines with rf::fmt and CrLf. The layout helpers
 * create widgets on the given rf::Form, mostly under the parent `in`, and put child widgets at
 * coordinates relative to their frame. They return the created widget pointers in small structs or
 * pairs so each page can keep them in its own Ui. Nothing is kept between calls.
 */
#include "pages/j_antennas/j_antenna.h"

#include "app/frequency_bar.h"
#include "lib/module1.h"
#include "platform/numbers.h"

#include <cmath>

namespace j_antennas {

using rf::px;

double JShorteningFactor(double f, double d, double &lambda)
{
    // λ in metres for f in MHz: at 145 MHz, 300/145 ≈ 2.069 m.
    lambda = 300 / f;
    // λ is converted to mm so that x is a ratio of two lengths in mm. For d = 10 this gives x ≈
    // 206.9, and the formula below yields 1/(1/(−11.0957) + 1.12505) ≈ 0.966.
    const double x = 1000 * lambda / d;
    return 1 / (1 / (-301.686 / x - 9.63759) + 1.12505);
}

double TwoWireLineImpedance(double d, double S, double vf)
{
    // Equals 2(S/d)² − 1. The root is real only for S ≥ d (e ≥ 1). For S = 2d, e = 7 and ln(7 +
    // √48) ≈ 2.634, so the result is about 158 Ω at vf = 1.
    const double e = (S * S - d * d / 4 - d * d / 4) / (d * d / 2);
    return 60 * vf * std::log(e + std::sqrt(e * e - 1));
}

double TwoWireLineSpacing(double d, double Z, double vf)
{
    const double u = Z / (60 * vf);
    const double eu = std::exp(u);
    // c is cosh(u). The returned d/√2 · √(cosh u + 1) equals d · cosh(u/2). Round trip: Z = 158,
    // vf = 1 gives cosh u ≈ 7 and S ≈ 2d, the inverse of the impedance example.
    const double c = (eu * eu + 1) / (2 * eu);
    return d / std::sqrt(2.0) * std::sqrt(c + 1);
}

double jConductorSpacing(double lambdaCm, double dMm)
{
    double s = 0.0213333 * lambdaCm;
    // dMm / 10 is the diameter in cm, so the comparison is against three diameters. For λ = 200 cm
    // and d = 20 mm, 4.27 cm loses to 6 cm.
    if (3 * dMm / 10 > s)
        s = 3 * dMm / 10;
    return s;
}

SlimJimDimensions slimJimDimensions(double L)
{
    SlimJimDimensions s;
    // The leg pieces As + k + B add up to 0.7297765 L, which is H to within 0.00003 L.
    s.H = 0.73 * L;
    s.E = 0.0215 * L;
    s.As = 0.4785 * L;
    s.k = 0.0122765 * L;
    s.B = 0.239 * L;
    s.C = L * 0.02175 * 6.53 / 4.5;
    return s;
}

std::optional<StubAngles> MatchingStubAngles(double f, double ZA, double ZF, double Zj, double vf)
{
    // Γ compares the radiator end impedance with the stub line. ZA = Zj gives Γ = 0 and a radicand
    // of −(n − 1)², so no result.
    const double r = ZA / Zj;
    const double gamma = (r - 1) / (r + 1);
    const double n = Zj / ZF;
    const double radicand = (gamma * gamma * (n + 1) * (n + 1) - (n - 1) * (n - 1)) / (1 - gamma * gamma);
    // The negated test also rejects NaN. A radicand of exactly 0 is rejected too, since X = 0
    // would then divide 1/X below.
    if (!(radicand > 0))
        return std::nullopt;
    const double X = std::sqrt(radicand);
    constexpr double kHalfTurn = 3.141592818;   // the method's divisor, a little above π
    StubAngles s;
    // atan gives radians; multiplying by 180 and dividing by kHalfTurn turns them into degrees.
    s.theta1 = std::atan(1 / X) * 180 / kHalfTurn;
    s.theta2 = 90 - std::atan(X / (X * X + n * n)) * 180 / kHalfTurn;
    // The radiator length, 5606/f inches, converted to cm by 2.54.
    const double R = 5606 / f * 2.54;
    // Each angle becomes a length as degrees / f · vf · 32.78, then · 2.54 to get cm. G uses the
    // angle above the feed point and C the one below it.
    s.G = s.theta2 / f * vf * 32.78 * 2.54;
    s.C = s.theta1 / f * vf * 32.78 * 2.54;
    s.B = s.C + s.G;
    s.H = s.C + s.G + R;
    return s;
}

QString frequencyLine(double f)
{
    return QStringLiteral("  Συχνοτητα    f = ") + rf::numText(f) + QStringLiteral(" MHz.");
}

QString line(const char *text, double value, const char *mask)
{
    return QString::fromUtf8(text) + rf::fmt(value, QString::fromUtf8(mask));
}

QString jResults(double f, const std::vector<QString> &lines)
{
    QString text = frequencyLine(f) + CrLf();
    for (size_t i = 0; i < lines.size(); ++i) {
        // Every line after the first is preceded by CR LF, an empty line and CR LF, so one blank
        // line separates each pair and none follows the last. An empty `lines` leaves just the
        // frequency line and its break.
        if (i > 0)
            text += CrLf() + QString() + CrLf();
        text += lines[i];
    }
    return text;
}

QString jResults(double f, const JDimensions &j, const char *cText, const std::vector<QString> &extra)
{
    std::vector<QString> lines = {line("   Μηκος κύματος       λ = ", j.lambdaCm, "######0.## cm"),
                                  line("   Μήκος διπόλου A = ", j.A, "####0.## cm"),
                                  line("   Μήκος Stub-J  B = ", j.B, "####0.## cm"), line(cText, j.C, "####0.## cm"),
                                  line("   Μήκος G = ", j.G, "####0.## cm"),
                                  line("   Ολικο υψος κεραίας H = ", j.H, "####0.## cm")};
    // The page's extra lines go after H and before the hairpin line, which is always last.
    lines.insert(lines.end(), extra.begin(), extra.end());
    lines.push_back(line("   Μήκος φουρκέτας φάσεως L = ", j.L, "####0.## cm"));
    return jResults(f, lines);
}

QString joined(const std::vector<QString> &lines)
{
    QString text;
    for (size_t i = 0; i < lines.size(); ++i) {
        // An empty vector gives an empty string; a single line gets no break.
        if (i > 0)
            text += CrLf();
        text += lines[i];
    }
    return text;
}

FrequencyRow frequencyRow(rf::Form &f, QWidget *in, const char *captionName, double x, double y, double w)
{
    FrequencyRow row;
    row.Label4 = f.label(QStringLiteral("Label4"), px(x), px(y), px(w), px(18),
                         QStringLiteral("Επιλέξτε την συχνότητα λειτουργίας   f ( ΜΗΖ)"), in);
    row.hsbF = rf::frequencyBar(f, px(x), px(y + 20), px(w), px(18), in);
    row.caption = f.label(QString::fromUtf8(captionName), px(x), px(y + 50), px(64), px(18),
                          QStringLiteral("f(MHZ) ="), in);
    // The 22 px box starts 4 px above the 18 px caption, so the two are centred on each other. It
    // begins 2 px after the 64 px caption ends.
    row.Text1 = f.textBox(QStringLiteral("Text1"), px(x + 66), px(y + 46), px(100), px(22), QString(), in);
    row.Text1->widget()->setToolTip(QStringLiteral("Δώστε συχνότητα σε ΜΗΖ"));
    return row;
}

std::pair<rf::CommandButton *, rf::CommandButton *> buttons(rf::Form &f, QWidget *in, double x, double y, double w,
                                                            double gap)
{
    // The second button starts at x + w + gap, so `gap` is the space between the two buttons.
    return {f.button(QStringLiteral("Command1"), px(x), px(y), px(w), px(30), QStringLiteral("ΥΠΟΛΟΓΙΣΜΟΣ"), in),
            f.button(QStringLiteral("Command2"), px(x + w + gap), px(y), px(w), px(30), QStringLiteral("ΚΑΘΑΡΙΣΜΟΣ"),
                     in)};
}

std::pair<rf::Frame *, rf::TextBox *> framedBox(rf::Form &f, QWidget *in, const char *frameName, const char *caption,
                                                const char *boxName, double x, double y, double w,
                                                const QString &tip)
{
    rf::Frame *frame =
        f.frame(QString::fromUtf8(frameName), px(x), px(y), px(w), px(46), QString::fromUtf8(caption), in);
    // The box is placed relative to the frame: 8 px in on each side (width w − 16), below the
    // frame's caption inside its 46 px height.
    rf::TextBox *box = f.textBox(QString::fromUtf8(boxName), px(8), px(17), px(w - 16), px(22), QString(), frame);
    // With an empty tip, no tooltip is set at all.
    if (!tip.isEmpty())
        box->widget()->setToolTip(tip);
    return {frame, box};
}

BuildOptions buildOptions(rf::Form &f, QWidget *in, double x, double y, double w)
{
    BuildOptions o;
    o.Frame10 = f.frame(QStringLiteral("Frame10"), px(x), px(y), px(w), px(64), QStringLiteral("Τρόπος κατασκευής"), in);
    o.Option1 = f.option(QStringLiteral("Option1"), px(8), px(18), px(w - 12), px(20),
                         QStringLiteral("Απο σωλήνες ή σύρμα"), false, o.Frame10);
    o.Option2 = f.option(QStringLiteral("Option2"), px(8), px(39), px(w - 12), px(20),
                         QStringLiteral("Απο ανοιχτή γραμμή TV 300Ω"), false, o.Frame10);
    return o;
}

std::pair<rf::Label *, rf::Label *> resultsLabel(rf::Form &f, QWidget *in, const char *headingName,
                                                 const char *labelName, double x, double y, double w, double h,
                                                 const QColor &back)
{
    rf::Label *heading = f.label(QString::fromUtf8(headingName), px(x), px(y), px(w), px(18),
                                 QStringLiteral("Αποτελέσματα υπολογισμών"), in);
    heading->setFontBold(true);
    rf::Label *results = f.label(QString::fromUtf8(labelName), px(x), px(y + 20), px(w), px(h), QString(), in);
    results->setBorder(true);
    results->setBackColor(back);
    results->setAlignment(rf::Label::LeftJustify);
    return {heading, results};
}

JDrawings jDrawings(rf::Form &f, double x, double y)
{
    JDrawings d;
    // The J frame sits at x and the two-dipole frame at x + 208. The note below spans 418 px (200
    // + 8 + 210), so it covers both frames, at y + 476, just under their 470 px height.
    d.Frame6 = f.frame(QStringLiteral("Frame6"), px(x), px(y), px(200), px(470),
                       QStringLiteral("H Κεραία μορφής J , απολαβης 0dbd"));
    d.Image1 = f.image(QStringLiteral("Image1"), px(6), px(18), px(188), px(446),
                       QStringLiteral("Form159Druvel_Image1.svg"), d.Frame6);
    d.Image1->setStretch(true);
    d.Label3 = f.label(QStringLiteral("Label3"), px(96), px(248), px(102), px(17), QStringLiteral("Μονωτικό στήριγμα"),
                       d.Frame6);
    d.Label3->setTransparent(true);
    d.Line1 = f.line(QStringLiteral("Line1"), px(120), px(266), px(86), px(305), Qt::black, d.Frame6);
    d.Frame13 = f.frame(QStringLiteral("Frame13"), px(x + 208), px(y), px(210), px(470),
                        QStringLiteral("Δυο συμφασικά διπολα λ/2,απολαβης 1dbd"));
    d.Image6 = f.image(QStringLiteral("Image6"), px(6), px(18), px(188), px(446),
                       QStringLiteral("Form159Druvel_Image6.svg"), d.Frame13);
    d.Image6->setStretch(true);
    d.Label6 = f.label(QStringLiteral("Label6"), px(x), px(y + 476), px(418), px(62),
                       QStringLiteral("Για ελαχιστοποίηση των στασίμων ρυθμίστε το ύψος τροφοδοσίας C. Για συντονισμό "
                                      "της κεραίας στην επιθυμητή περιοχή συχνοτήτων τοποθετήστε βίδες ρύθμισης στις "
                                      "κορυφές των τμημάτων H και B."));
    d.Label6->setWordWrap(true);
    return d;
}

void toggleFrame(int16_t &flag, rf::Frame *frame)
{
    // Any flag other than 1 counts as shown, so it is set to 1 and the frame is hidden.
    if (flag == 1) {
        flag = 0;
        frame->setVisible(true);
    } else {
        flag = 1;
        frame->setVisible(false);
    }
}

} // namespace j_antennas
