/*
 * Computes the double delta and butterfly dimensions from f and d. Command1 stores f and d, checks
 * them, takes the pure dimensions() and the table row for d, keeps all of it in members and writes
 * the ten result lines. Command2 clears those lines and returns the focus to the frequency box.
 * One class serves both pages, which differ only in the Description they hold, and both the
 * antenna picture and the balun menu hand the stored f to Form6005.
 */
#include "pages/hentennas_quads/double_delta_page.h"

#include "app/input_check.h"
#include "pages/baluns_filters/Form6005.h"
#include "pages/hentennas_quads/hentenna_quad_page.h"
#include "platform/numbers.h"

#include <algorithm>
#include <cmath>

namespace double_delta {

// Rows must stay in ascending upTo order, because rowFor takes the first row whose bound reaches
// d.
const std::array<DiameterRow, 19> kDiameterRows = {{
    {1, 5.53, 1.33, "66.6+j1.21"},  {2, 5.54, 1.29, "62.2-j7.31"},  {3, 5.66, 1.26, "57.7+j9.92"},
    {4, 5.79, 1.24, "54-j10.3"},    {5, 5.9, 1.21, "51.1-j9.54"},   {6, 5.99, 1.19, "48.7-j8.31"},
    {7, 6.07, 1.17, "46.8-j6.79"},  {8, 6.13, 1.16, "45.3-j5.14"},  {9, 6.18, 1.16, "41.1-j3.4"},
    {10, 6.21, 1.17, "43.1-j1.64"}, {11, 6.24, 1.18, "42.3-j0.09"}, {12, 6.26, 1.21, "41.6+j1.77"},
    {13, 6.28, 1.23, "41.1+j3.39"}, {14, 6.29, 1.26, "40.8+j4.93"}, {15, 6.23, 1.24, "40.9+j3.96"},
    {16, 6.24, 1.27, "40.7+j5.28"}, {17, 6.23, 1.29, "40.7+j6.5"},  {18, 6.23, 1.3, "40.7+j7.61"},
    {19, 6.22, 1.32, "40.8+j8.6"},
}};

const DiameterRow &rowFor(double d)
{
    // For d = 5 the scan stops at the fifth row, giving 5.9 dBi, SWR 1.21 and Zin 51.1-j9.54; a d
    // of 5.01 lands on the sixth row instead.
    for (const DiameterRow &row : kDiameterRows)
        if (d <= row.upTo)
            return row;
    return kDiameterRows.back();   // 19 < d < 20 mm
}

// At 144 MHz and 5 mm: λ = 2.083 m, L = 2.3125 m, D = 0.7708 m, A = 0.015 m, E = 0.3779 m and B =
// 0.6718 m.
Dimensions dimensions(double f, double d)
{
    Dimensions r{};
    r.lambda = 300 / f;
    r.L = 1.11 * r.lambda;
    r.D = r.L / 3;
    r.A = 3 * d / 1000;
    // E turns negative above f = 37000/d and reaches −D at f = 111000/d, where B becomes 0.
    r.E = r.L / 6 - r.A / 2;
    // Within f ≤ 111000 / d the difference is not below 0 but for rounding.
    r.B = std::sqrt(std::max(0.0, r.D * r.D - r.E * r.E));
    // C = A + 2E = L/3, so C always equals D and the loop D+C+D equals L.
    r.C = (r.A / 2 + r.E) * 2;
    r.loop = r.C + r.D + r.D;
    return r;
}

// Only a reference to the description is kept, so the Description object must outlive the page.
DoubleDeltaPage::DoubleDeltaPage(const Description &description)
    : UiPage(QString::fromLatin1(description.name)), description_(description)
{
}

void DoubleDeltaPage::build(rf::Form &form)
{
    hentenna_quad::pageWindow(*this, form, QString::fromUtf8(description_.caption), 15240, 9480);
    form.menuCommand(QStringLiteral("mnuCurrentBalUnItem"), QString::fromUtf8(description_.balunCaption))->Click =
        [this] { mnuCurrentBalUnItem_Click(); };

    Ui &u = ui_;
    u.Frame1 = form.frame(QStringLiteral("Frame1"), 120, 60, 15000, 9360,
                          QStringLiteral("  Διπλη Δελτα σε κατακορυφη πολωση,με στροφη - "
                                         "κατα 90 μοιρες προκυπτει οριζοντια πολωση"));
    u.Frame1->setFontBold(true);
    const hentenna_quad::FrequencyAndDiameter in = hentenna_quad::frequencyAndDiameter(
        form, QStringLiteral("Frame3"), QStringLiteral("Frame4"), 240, 360, 4200, u.Frame1);
    u.Frame3 = in.frequencyFrame;
    u.Frame4 = in.diameterFrame;
    u.Text1 = in.Text1;
    u.Text2 = in.Text2;
    const hentenna_quad::Buttons b = hentenna_quad::buttons(form, 240, 2040, 2040, QStringLiteral("ΥΠΟΛΟΓΙΣΜΟΣ"),
                                                            QStringLiteral("ΚΑΘΑΡΙΣΜΟΣ"), u.Frame1);
    u.Command1 = b.Command1;
    u.Command2 = b.Command2;
    u.Frame2 = form.frame(QStringLiteral("Frame2"), 240, 2700, 4200, 3180, QStringLiteral("Διαστασεις κεραιας:"),
                          u.Frame1);
    u.Frame2->setFontBold(true);
    u.Label1 = hentenna_quad::resultText(form, QStringLiteral("Label1"), 120, 270, 3960, 2790, u.Frame2, true);
    u.Frame5 = form.frame(QStringLiteral("Frame5"), 240, 6000, 4200, 3240, QString(), u.Frame1);
    u.Text3 = form.multiLineText(QStringLiteral("Text3"), 120, 180, 3960, 2940, QString::fromUtf8(description_.note),
                                 u.Frame5);
    u.Image1 = form.image(QStringLiteral("Image1"), 4680, 360, 10200, 8880, QString::fromUtf8(description_.picture),
                          u.Frame1);

    u.Command1->Click = [this] { Command1_Click(); };
    u.Command2->Click = [this] { Command2_Click(); };
    // A click on the antenna picture does the same as the balun menu item.
    u.Image1->Click = [this] { mnuCurrentBalUnItem_Click(); };
}

void DoubleDeltaPage::Form_Load()
{
    // Opens at 144 MHz and 5 mm, and these values are stored in f_ and d_ as well.
    hentenna_quad::openAt(ui_.Text1, ui_.Text2, f_, d_, 144, 5);
}

void DoubleDeltaPage::Command1_Click()
{
    using hentenna_quad::valueLine;
    Ui &u = ui_;
    hentenna_quad::readInputs(u.Text1, u.Text2, f_, d_);
    // The third check divides by d_, which the short-circuit order reaches only after the second
    // check has accepted d_ > 0.
    if (!hentenna_quad::frequencyOk(f_) ||
        !rf::inputOk(d_ > 0 && d_ < 20, QStringLiteral(" Δωστε διαμετρο βραχιονων  d > 0 και οπωσδηποτε d<20 mm")) ||
        !rf::inputOk(f_ <= 111000 / d_, QStringLiteral(" Δωστε συχνοτητα f < 111000/d ")))
        return;
    // The results stay in last_, gain_, swr_ and zin_ until the next accepted calculation; a
    // refused input leaves them and the shown lines unchanged.
    last_ = dimensions(f_, d_);
    const DiameterRow &row = rowFor(d_);
    gain_ = row.gain;
    swr_ = row.swr;
    zin_ = QString::fromLatin1(row.zin);

    const Dimensions &r = last_;
    const char *m = "####0.### m";
    u.Label1->setCaption(QString());
    u.Label1->setCaption(hentenna_quad::joined({
        valueLine("   λ = ", r.lambda, "####0.### m μηκος κυμ"),
        valueLine("    A  = ", r.A, m),
        valueLine("    B = ", r.B, m),
        valueLine("    C = ", r.C, m),
        valueLine("    D = ", r.D, m),
        valueLine("    D+C+D = ", r.loop, m),
        valueLine("    2(D+C+D) = ", 2 * r.loop, m),
        valueLine("    Απολαβη = ", gain_, "####0.## dbi"),
        valueLine("    SWR = ", swr_, "####0.## /1"),
        QStringLiteral("    Zin =") + zin_ + QStringLiteral(" Ω"),
    }));
}

void DoubleDeltaPage::Command2_Click()
{
    ui_.Label1->setCaption(QString());
    ui_.Text1->setFocus(Qt::OtherFocusReason);
}

// The choke for the frequency last read, on a 15 cm former.
void DoubleDeltaPage::mnuCurrentBalUnItem_Click() { Form6005::handIn(f_, QStringLiteral("15")); }

} // namespace double_delta
