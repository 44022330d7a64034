#pragma once
// What the tests of the line-loss and SWR pages (Form402 … Form406) share:
// the input message, the fault message, the lines of the result text,
// opening a page from the chapter-2 index, and an independent model of a
// lossy line in complex arithmetic to hold the pages' physics against.
#include "platform/dispatch.h"
#include "platform/numbers.h"
#include "tests/support/driver.h"
#include "tests/support/page_test.h"
#include "tests/support/scripted.h"

#include <QStringList>
#include <complex>
#include <initializer_list>
#include <gtest/gtest.h>
#include <string>

namespace line_loss_test {

inline QString u(const char *s) { return QString::fromUtf8(s); }

inline void expectInputMessage(const char *text)
{
    rftest::expectMessage(u("ΠΡΟΣΟΧΗ "), u(text), rf::MsgResult::OK, rf::MsgIcon::Information);
}

inline void expectFault()
{
    rftest::expectMessage(QString::fromUtf8(rf::kFaultTitle), QString::fromUtf8(rf::kFaultText));
}

// The non-empty lines of a result label, in order.
inline QStringList resultLines(rftest::PageDriver &d, const char *label = "Label1")
{
    QStringList lines = d.caption(u(label)).split(QStringLiteral("\r\n"));
    lines.removeAll(QString());
    return lines;
}

// Line n (from 0) of the result label, as std::string for readable failures.
inline std::string resultLine(rftest::PageDriver &d, int n)
{
    const QStringList lines = resultLines(d);
    return n < lines.size() ? lines[n].toStdString() : std::string("<no line>");
}

// A bad value for one box and the message it gets.
struct Refusal {
    const char *box, *text, *message;
};

// Types each bad value in turn and presses the button: the message shows,
// the result text stays as it was; the box gets its value back.
inline void expectRefusals(rftest::PageDriver &d, const char *button, std::initializer_list<Refusal> rows)
{
    const QString before = d.caption(u("Label1"));
    for (const Refusal &r : rows) {
        SCOPED_TRACE(std::string(r.box) + " \"" + r.text + "\"");
        const QString kept = d.text(u(r.box));
        d.type(u(r.box), u(r.text));
        expectInputMessage(r.message);
        d.press(u(button));
        EXPECT_EQ(d.caption(u("Label1")), before);
        d.type(u(r.box), kept);
    }
}

// Chooses entry `entry` (0 = 2.1) of the chapter-2 index as a user would.
inline void openFromIndex(int entry)
{
    rftest::PageDriver index(QStringLiteral("Form10010"));
    index.select(QStringLiteral("List1"), -1);
    index.select(QStringLiteral("List1"), entry);
}

// ---- an independent model: textbook transmission-line relations -------------
using Complex = std::complex<double>;

// Z1 = Zc·(Z2 + Zc·tanh γd)/(Zc + Z2·tanh γd), γd = αd + jβd.
inline Complex inputImpedance(Complex Z2, Complex Zc, double alphaD, double betaD)
{
    const Complex t = std::tanh(Complex(alphaD, betaD));
    return Zc * (Z2 + Zc * t) / (Zc + Z2 * t);
}

// The ratio of the largest to the smallest value of the standing wave
// |1 + Γ·e^(jθ)| over a full turn of θ, found by sampling it.
inline double standingWaveRatio(Complex gamma)
{
    double most = 0, least = 1e300;
    const double pi = std::acos(-1.0);
    for (int i = 0; i < 720000; ++i) {
        const double v = std::abs(1.0 + gamma * std::polar(1.0, 2 * pi * i / 720000));
        most = std::max(most, v);
        least = std::min(least, v);
    }
    return most / least;
}

// Average power a source of peak voltage Vg behind Zg gives into Z.
inline double powerInto(double Vg, double Zg, Complex Z)
{
    return Vg * Vg / 2 * Z.real() / std::norm(Zg + Z);
}

} // namespace line_loss_test
