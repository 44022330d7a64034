/*
 * Solves n×n linear systems with complex coefficients and shows the result on a page. solve turns
 * the complex system into a real one of size 2n and runs Gaussian elimination with partial
 * pivoting. toPolar, printForm, solutionText and singularText turn a solution or a failed pivot
 * into text. SolverPage builds its table of boxes and result labels from a PageSpec, fills the
 * example in Form_Load, and solves on every activation and on Command1. zb_, ub_ and res_ are
 * filled in build and read by every later handler.
 */
#include "pages/maths/complex_system.h"

#include "lib/module1.h"
#include "pages/maths/complex_polar.h"
#include "platform/fault_trap.h"
#include "platform/numbers.h"

#include <cmath>
#include <utility>

using rf::px;

namespace complex_system {

// With Z=Zr+jZi, X=xr+jxi and U=ur+jui, ZX=U splits into Zr·xr−Zi·xi=ur and Zi·xr+Zr·xi=ui. So A
// is [[Zr, −Zi], [Zi, Zr]], x[0..n−1] are the real parts and x[n..2n−1] the imaginary ones.
// Example: n=1, Z=1+j, U=2 gives xr−xi=2 and xr+xi=0, so x = {1, −1}, that is 1−j.
Solution solve(const System &s)
{
    const int n = s.n, N = 2 * n;
    // The arrays are sized for kMaxN, so n must not exceed it; unused entries stay zero.
    double A[2 * kMaxN][2 * kMaxN] = {}, B[2 * kMaxN] = {};
    for (int k = 0; k < n; ++k) {
        B[k] = s.ur[k];
        B[k + n] = s.ui[k];
        for (int j = 0; j < n; ++j) {
            A[k][j] = s.zr[k][j];
            A[k + n][j] = s.zi[k][j];
            A[k][j + n] = -s.zi[k][j];
            A[k + n][j + n] = s.zr[k][j];
        }
    }
    Solution out;
    // A failed solve keeps x empty and records the 1-based elimination step and the small pivot
    // met there.
    auto singular = [&](int k) {
        out.singular = true;
        out.k = k + 1;
        out.pivot = A[k][k];
        return out;
    };
    for (int k = 0; k < N - 1; ++k) {
        // Partial pivoting: the row with the largest |A[i][k]| at or below k is swapped up, with
        // its B entry, before the pivot test.
        int p = k;
        for (int i = k + 1; i < N; ++i)
            if (std::fabs(A[i][k]) > std::fabs(A[p][k]))
                p = i;
        if (p > k) {
            std::swap(A[k], A[p]);
            std::swap(B[k], B[p]);
        }
        if (std::fabs(A[k][k]) < kSingular)
            return singular(k);
        // The pivot row is stored divided by −pivot, B included, so the update below adds
        // A[k][j]·A[i][k] and clears column k in row i. The pivot itself and the entries under it
        // stay in place, and no later step reads them.
        for (int j = k + 1; j < N; ++j)
            A[k][j] = -A[k][j] / A[k][k];
        B[k] = -B[k] / A[k][k];
        for (int i = k + 1; i < N; ++i) {
            for (int j = k + 1; j < N; ++j)
                A[i][j] = A[k][j] * A[i][k] + A[i][j];
            B[i] = B[k] * A[i][k] + B[i];
        }
    }
    // The loop stops at N−2, so the last pivot gets its own test; the last row is never scaled,
    // hence the division below.
    if (std::fabs(A[N - 1][N - 1]) < kSingular)
        return singular(N - 1);
    out.x.assign(N, 0.0);
    out.x[N - 1] = B[N - 1] / A[N - 1][N - 1];
    // In scaled form each stored row reads x_i − Σ A[i][j]·x_j = −B[i], so x_i = −B[i] + Σ
    // A[i][j]·x_j over the x_j already found.
    for (int i = N - 2; i >= 0; --i) {
        out.x[i] = -B[i];
        for (int j = i + 1; j < N; ++j)
            out.x[i] = A[i][j] * out.x[j] + out.x[i];
    }
    return out;
}

// Takes the imaginary part first and the real part second.
Polar toPolar(double im, double re)
{
    Polar p;
    p.mag = std::sqrt(im * im + re * re);
    double a = 0;
    if (re == 0) {
        // 0/0 has no angle; an exact zero is at 0°, the imaginary axis at ±90°.
        a = im > 0 ? kPi / 2 : im < 0 ? -kPi / 2 : 0;
    } else if (std::fabs(re) >= 1E-6 || std::fabs(im) <= 1E-5) {
        // The ratio is used when re is not tiny or im is tiny as well; a tiny re under a larger im
        // falls to the ±90° branch below. atan covers (−90°, 90°), so for re<0 the sign of im
        // decides whether π is added or taken away, giving (−180°, 180°].
        a = std::atan(im / re);
        if (re < 0 && im >= 0)
            a += kPi;
        else if (re < 0 && im < 0)
            a -= kPi;
    } else {
        a = im < 0 ? -kPi / 2 : kPi / 2;
    }
    // floor cuts the angle to 0.001° toward minus infinity: −30.5004° becomes −30.501° and
    // 12.3456° becomes 12.345°.
    p.ang = std::floor(a * 180 / kPi * 1000) * 0.001;
    return p;
}

QString printForm(double v)
{
    if (v == 0)
        v = 0; // no "-0"
    // A zero before the point is removed, turning "0.25" into ".25" and "-0.25" into "-.25";
    // non-negative values get a leading space, and every value a trailing one.
    QString t = rf::numText(v);
    if (t.startsWith(QLatin1String("0.")))
        t.remove(0, 1);
    else if (t.startsWith(QLatin1String("-0.")))
        t.remove(1, 1);
    return (v >= 0 ? QStringLiteral(" ") : QString()) + t + QLatin1Char(' ');
}

// x follows solve's layout, real parts first. Each unknown gets two blank lines, its rectangular
// form and three polar lines, and the text ends with a rule of '='.
QStringList solutionText(int n, const std::vector<double> &x)
{
    QStringList out{QStringLiteral(" ΛΥΣΗ:"), QString(39, QLatin1Char('*'))};
    for (int j = 0; j < n; ++j) {
        const double re = x[j], im = x[n + j];
        const Polar p = toPolar(im, re);
        out << QString() << QString();
        // A negative imaginary part is printed as "-j" followed by its absolute value, so the sign
        // appears only once.
        if (im >= 0)
            out << QStringLiteral("X") + printForm(j + 1) + QStringLiteral("=") + printForm(re) + QStringLiteral("+j") +
                       printForm(im);
        else
            out << QStringLiteral(" X") + printForm(j + 1) + QStringLiteral("=") + printForm(re) +
                       QStringLiteral("-j") + printForm(std::fabs(im));
        const QString mag = printForm(p.mag), mag2 = printForm(Round2(p.mag));
        // The angle's sign picks exp(+j…) or exp(−j…) and the prefix; the negative branch prints
        // |angle| after an explicit minus.
        if (p.ang >= 0) {
            const QString lead = QStringLiteral("    =(");
            out << lead + mag + QStringLiteral(") exp(+j") + printForm(p.ang) + QStringLiteral(")");
            out << lead + mag + QStringLiteral(") |__") + printForm(p.ang);
            out << lead + mag2 + QStringLiteral(") ,Γωνια") + printForm(Round2(p.ang));
        } else {
            const QString lead = QStringLiteral("     =(");
            const double a = std::fabs(p.ang);
            out << lead + mag + QStringLiteral(") exp(-j") + printForm(a) + QStringLiteral(")");
            out << lead + mag + QStringLiteral(") |__-") + printForm(a);
            out << lead + mag2 + QStringLiteral(") \u201AΓωνια -") + printForm(Round2(a));
        }
    }
    out << QString() << QString(39, QLatin1Char('='));
    return out;
}

// These lines are printed when solve stops on a small pivot, showing that pivot's value.
QStringList singularText(double pivot)
{
    return {QString(), QString(), QStringLiteral("D=") + printForm(pivot), QString(),
            QStringLiteral("\u2039< ΜΗΤΡΑ ΑΝΩΜΑΛΗ >> ")};
}

// ---- the solver page --------------------------------------------------

namespace solver_page {
const QColor kYellow(255, 255, 0), kLightYellow(255, 255, 192), kPink(255, 192, 255), kLightGreen(192, 255, 192),
    kOlive(192, 192, 0), kWhite(255, 255, 255);
const char *const kFault = " Κατι δεν παει καλα με τα δεδομενα σας, αλλαξτετα. ";
// The boxes of the table: Z(i, j) real/imaginary, U(i) real/imaginary.
constexpr int kZBox[kMaxN][kMaxN] = {{2, 4, 14, 26}, {7, 9, 16, 28}, {18, 20, 22, 30}, {32, 34, 36, 38}};
// The U boxes are not paired by number, so their real and imaginary parts need separate tables.
constexpr int kUBox[kMaxN] = {6, 11, 24, 40};
constexpr int kUImBox[kMaxN] = {13, 12, 25, 41};
struct ResultNames {
    const char *x, *re, *sign, *im, *mag, *ang;
};
// Names of the result labels of row j: x caption, real part, sign, imaginary part, magnitude and
// angle.
constexpr ResultNames kResult[kMaxN] = {{"Label26", "Label12", "Label13", "Label14", "Label16", "Label18"},
                                        {"Label27", "Label19", "Label20", "Label21", "Label23", "Label25"},
                                        {"Label40", "Label41", "Label42", "Label43", "Label45", "Label46"},
                                        {"Label53", "Label54", "Label55", "Label56", "Label58", "Label59"}};
const QString kPartMask = QStringLiteral("###########0.0000");
const QString kMagMask = QStringLiteral("###########0.00");
const QString kAngMask = QStringLiteral("###########0.00 μοιρες");
// Pixels: top of the first row, the row pitch and the width of one box.
constexpr int kRowTop = 40, kRowStep = 32, kBox = 42;
} // namespace solver_page

// i and j are 1-based; zb_ is filled only in build, and load() is called before it is read.
rf::TextBox *SolverPage::zBox(int i, int j, bool imaginary)
{
    load();
    return zb_[i - 1][j - 1][imaginary ? 1 : 0];
}

rf::TextBox *SolverPage::uBox(int i, bool imaginary)
{
    load();
    return ub_[i - 1][imaginary ? 1 : 0];
}

void SolverPage::build(rf::Form &form)
{
    namespace sp = solver_page;
    const int n = spec_.n;
    form.setCaption(QString::fromUtf8(spec_.caption));
    form.setClientSize(px(1016), px(690));
    addFileMenu(QStringLiteral("Αρχειο"), QStringLiteral("mnuFileItem"), QStringLiteral("mnuTipota1Item"));
    rf::Label *head = form.label(QStringLiteral("Label1"), px(10), px(8), px(420), px(22), QString::fromUtf8(spec_.heading));
    head->setFontBold(true);

    // Every fixed label is named LabelEq and takes the next index, so they form one control array
    // across all rows.
    int fixedIndex = 0;
    auto fixed = [&](int x, int y, int w, const QString &text, const QColor &back) {
        rf::Label *l = form.label(QStringLiteral("LabelEq"), px(x), px(y + 3), px(w), px(18), text, nullptr, fixedIndex++);
        l->setBackColor(back);
        l->setAlignment(rf::Label::Center);
        return l;
    };
    auto box = [&](int number, int x, int y, const QColor &back) {
        rf::TextBox *b = form.textBox(QStringLiteral("Text%1").arg(number), px(x), px(y), px(sp::kBox), px(22));
        b->setBackColor(back);
        return b;
    };
    // olive specs use the light yellow and olive scheme, the others yellow and white.
    const QColor zBack = spec_.olive ? sp::kLightYellow : sp::kYellow;
    const QColor closeBack = spec_.olive ? sp::kOlive : sp::kWhite;
    for (int i = 0; i < n; ++i) {
        const int y = sp::kRowTop + i * sp::kRowStep;
        int x = 10;
        for (int j = 0; j < n; ++j) {
            fixed(x, y, 10, QStringLiteral("("), sp::kWhite);
            x += 10;
            zb_[i][j][0] = box(sp::kZBox[i][j], x, y, zBack);
            x += sp::kBox;
            fixed(x, y, 16, QStringLiteral("+j"), sp::kWhite);
            x += 16;
            zb_[i][j][1] = box(sp::kZBox[i][j] + 1, x, y, sp::kPink);
            x += sp::kBox;
            // Closes term j with ")x1+" between terms and ")x2=" after the last one of a 2×2 row;
            // the advance of 34 leaves 2 pixels after the 32-pixel label.
            fixed(x, y, 32, QStringLiteral(")x%1%2").arg(j + 1).arg(j + 1 < n ? QStringLiteral("+") : QStringLiteral("=")),
                  closeBack);
            x += 34;
        }
        ub_[i][0] = box(sp::kUBox[i], x, y, sp::kLightYellow);
        x += sp::kBox;
        fixed(x, y, 16, QStringLiteral("+j"), sp::kWhite);
        x += 16;
        ub_[i][1] = box(sp::kUImBox[i], x, y, sp::kPink);
    }
    // Tooltips go only to the first two rows and columns, and only the real U boxes get one.
    for (int i = 0; i < std::min(n, 2); ++i) {
        for (int j = 0; j < 2; ++j) {
            const QString z = QStringLiteral("%1%2").arg(i + 1).arg(j + 1);
            complex_polar::setTip(zb_[i][j][0], QStringLiteral("Πραγματικο μερος Ζ%1").arg(z).toUtf8().constData());
            complex_polar::setTip(zb_[i][j][1], QStringLiteral("Φανταστικο μερος Ζ%1").arg(z).toUtf8().constData());
        }
        complex_polar::setTip(ub_[i][0], i == 0 ? "U1" : "U2");
    }
    // This is Z(1,1) real, Text2, where Command2_Click puts the focus.
    Text2_ = zb_[0][0][0];

    // The page's equations, after every box in the tab order.
    QStringList eqs;
    // For n=2 the lines read "Z11*x1+Z12*x2=U1" and "Z21*x1+Z22*x2=U2".
    for (int i = 1; i <= n; ++i) {
        QString e;
        for (int j = 1; j <= n; ++j)
            e += QStringLiteral("%1Z%2%3*x%3").arg(j > 1 ? QStringLiteral("+") : QString()).arg(i).arg(j);
        eqs << e + QStringLiteral("=U%1").arg(i);
    }
    rf::TextBox *text1 = form.multiLineText(QStringLiteral("Text1"), px(720), px(sp::kRowTop), px(286), px(n * sp::kRowStep - 8),
                                            eqs.join(QLatin1Char('\n')));
    text1->setBackColor(sp::kWhite);

    // Result rows, grouped by a brace of two slanted lines.
    const int top = sp::kRowTop + n * sp::kRowStep + 24, step = 34;
    const int bottom = top + n * step - 8;
    form.line(QStringLiteral("Line1"), px(24), px(top), px(12), px((top + bottom) / 2));
    form.line(QStringLiteral("Line2"), px(12), px((top + bottom) / 2), px(24), px(bottom));
    const QColor reBack = spec_.olive ? sp::kLightYellow : sp::kYellow;
    const QColor signBack = spec_.olive ? sp::kOlive : sp::kWhite;
    for (int j = 0; j < n; ++j) {
        const sp::ResultNames &nm = sp::kResult[j];
        const int y = top + j * step;
        auto result = [&](const char *name, int x, int w, const QColor &back) {
            rf::Label *l = form.label(QString::fromUtf8(name), px(x), px(y), px(w), px(20));
            l->setBackColor(back);
            l->setBorder(true);
            return l;
        };
        form.label(QString::fromUtf8(nm.x), px(30), px(y + 1), px(32), px(18), QStringLiteral("x%1=").arg(j + 1));
        Result &r = res_[j];
        r.re = result(nm.re, 64, 110, reBack);
        r.sign = result(nm.sign, 178, 24, signBack);
        r.im = result(nm.im, 206, 110, sp::kPink);
        form.label(QStringLiteral("LabelIs"), px(320), px(y + 1), px(14), px(18), QStringLiteral("="), nullptr, j);
        r.mag = result(nm.mag, 338, 100, sp::kLightGreen);
        r.ang = result(nm.ang, 462, 150, sp::kOlive);
        // The angle sign: a short slanted stroke and the line under the label.
        form.line(QStringLiteral("LineAngle"), px(444), px(y + 22), px(456), px(y - 4), Qt::black, nullptr, 2 * j);
        form.line(QStringLiteral("LineAngle"), px(444), px(y + 22), px(616), px(y + 22), Qt::black, nullptr, 2 * j + 1);
        if (j < 2) {
            complex_polar::setTip(r.re, "Πραγματικο μερος");
            complex_polar::setTip(r.im, "Φανταστικο μερος");
            complex_polar::setTip(r.mag, "Μετρο μιγαδικου");
            complex_polar::setTip(r.ang, "Γωνια μιγαδικου σε μοιρες");
        }
    }

    rf::CommandButton *c1 = form.button(QStringLiteral("Command1"), px(720), px(top), px(130), px(32), QStringLiteral("Λυσεις="));
    rf::CommandButton *c2 = form.button(QStringLiteral("Command2"), px(860), px(top), px(130), px(32), QStringLiteral("Καθαρισμος"));
    complex_polar::setTip(c1, "Πατειστε εδω για να τπολογισετε τις ριζες");
    rf::Image *calc = form.image(QStringLiteral("Image1"), px(720), px(top + 44), px(32), px(32),
                                 QStringLiteral("Form730_Image1.svg"));
    for (rf::Control *c : std::initializer_list<rf::Control *>{c1, c2, calc})
        c->setMouseIcon(QStringLiteral("Form710_Image5_MouseIcon.svg"));
    c1->Click = [this] { Command1_Click(); };
    c2->Click = [this] { Command2_Click(); };
    calc->Click = [] { OpenCalculator(); };
}

void SolverPage::Form_Load()
{
    const System &e = spec_.example;
    for (int i = 0; i < spec_.n; ++i) {
        for (int j = 0; j < spec_.n; ++j) {
            zb_[i][j][0]->setText(rf::numText(e.zr[i][j]));
            zb_[i][j][1]->setText(rf::numText(e.zi[i][j]));
        }
        ub_[i][0]->setText(rf::numText(e.ur[i]));
        ub_[i][1]->setText(rf::numText(e.ui[i]));
    }
}

// Solving on each activation keeps the result labels in step with the boxes whenever the page is
// activated.
void SolverPage::Form_Activate() { Command1_Click(); }

void SolverPage::Command1_Click()
{
    namespace sp = solver_page;
    const int n = spec_.n;
    System s;
    s.n = n;
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j) {
            s.zr[i][j] = rf::val(zb_[i][j][0]->text());
            s.zi[i][j] = rf::val(zb_[i][j][1]->text());
        }
        s.ur[i] = rf::val(ub_[i][0]->text());
        s.ui[i] = rf::val(ub_[i][1]->text());
    }
    // solve and every later step run through trap, which is built with the kFault message.
    rf::FaultTrap trap(QString::fromUtf8(sp::kFault));
    Solution sol;
    trap.step({}, [&] {
        sol = solve(s);
        return 0.0;
    });
    rf::Surface *surface = form().surface();
    // A singular system clears every result label and prints the pivot report; an empty x without
    // singular only clears the labels.
    if (sol.singular || sol.x.empty()) {
        // No old solution may stand beside the report.
        for (int j = 0; j < n; ++j)
            for (rf::Label *l : {res_[j].re, res_[j].sign, res_[j].im, res_[j].mag, res_[j].ang})
                l->setCaption(QString());
        if (sol.singular)
            trap.step({}, [&] {
                for (const QString &line : singularText(sol.pivot))
                    surface->print(line);
                return 0.0;
            });
        return;
    }
    const std::vector<double> &x = sol.x;
    // The surface is cleared even when the spec prints no solution text.
    surface->cls();
    for (int i = 0; i < 31; ++i)
        surface->print(QString());
    if (spec_.printsSolution)
        trap.step({}, [&] {
            const QStringList lines = solutionText(n, x);
            for (const QString &line : lines)
                surface->print(line);
            return 0.0;
        });
    for (int j = 0; j < n; ++j) {
        const double re = x[j], im = x[n + j];
        Result &r = res_[j];
        // The sign label carries the sign of im, so the imaginary label shows |im|.
        r.sign->setCaption(im >= 0 ? QStringLiteral("+j") : QStringLiteral("-j"));
        trap.show(r.re, sp::kPartMask, {}, [&] { return re; });
        trap.show(r.im, sp::kPartMask, {}, [&] { return std::fabs(im); });
        // Mag and Ang are page fields set inside this step and read by the next two shows, which
        // receive ok as the step they depend on.
        const rf::Quantity ok = trap.step({}, [&] {
            const Polar p = toPolar(im, re);
            Mag = p.mag;
            Ang = p.ang;
            return p.mag + p.ang;
        });
        trap.show(r.mag, sp::kMagMask, {ok}, [&] { return Mag; });
        trap.show(r.ang, sp::kAngMask, {ok}, [&] { return Ang; });
    }
}

// Empties the n rows of boxes and result labels but leaves the printed surface as it is, then
// focuses Z(1,1) real.
void SolverPage::Command2_Click()
{
    for (int i = 0; i < spec_.n; ++i) {
        for (int j = 0; j < spec_.n; ++j)
            for (rf::TextBox *b : zb_[i][j])
                b->setText(QString());
        for (rf::TextBox *b : ub_[i])
            b->setText(QString());
        for (rf::Label *l : {res_[i].re, res_[i].sign, res_[i].im, res_[i].mag, res_[i].ang})
            l->setCaption(QString());
    }
    Text2_->setFocus();
}

} // namespace complex_system
