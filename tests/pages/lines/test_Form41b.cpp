// The normalised input-impedance diagram: the curves' values, the page's
// opening with its drawing, which events draw and which do not, refusals
// without a loop of messages, clearing, the pointer read-out.
#include "pages/lines/Form41b.h"
#include "pages/lines/lossy_study.h"
#include "platform/dispatch.h"
#include "tests/pages/lines/lines_test_support.h"

#include <QApplication>
#include <QImage>
#include <cmath>
#include <map>

using namespace lines_test;
using rftest::PageDriver;

namespace {

class Form41bTest : public rftest::PageTest {};

const double kPi = std::acos(-1.0);

// The picture as it shows on screen.
QImage picture(PageDriver &d) { return d.control("Picture1").widget()->grab().toImage(); }

int pixelsOf(const QImage &img, QRgb colour)
{
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            n += img.pixel(x, y) == colour;
    return n;
}

bool drawn(PageDriver &d)
{
    const QImage img = picture(d);
    return pixelsOf(img, qRgb(0, 0, 255)) > 500 && pixelsOf(img, qRgb(255, 0, 0)) > 500;
}

// Another window takes the focus and gives it back (a message box would).
void focusAwayAndBack(PageDriver &d)
{
    {
        QWidget other;
        other.show();
        other.activateWindow();
        QApplication::processEvents();
        other.setFocus();
        QApplication::processEvents();
    }
    d.focus("Picture1");
}

TEST_F(Form41bTest, NormalisedInputImpedance)
{
    const double lambda = 300 / 29.3;
    struct Case {
        double alpha, R2, X2, w, r, x;
    };
    const Case cases[] = {
        // The worked example: 50 − j50 on 50 Ω, lossy line.
        {8.656, 50, -50, 0, 1, -1},
        {8.656, 50, -50, kPi / 2, 0.517, 0.491},
        {8.656, 50, -50, kPi, 1.031, -0.933},
        {8.656, 50, -50, 2 * kPi, 1.055, -0.869},
        // Lossless: repeats every half wavelength.
        {0, 50, -50, 0, 1, -1},
        {0, 50, -50, kPi, 1, -1},
        {0, 50, -50, 2 * kPi, 1, -1},
        {0, 50, -50, kPi / 2, 0.5, 0.5},
        {0, 50, -50, 3 * kPi / 2, 0.5, 0.5},
        // A resistive load of 4·Zo.
        {8.656, 200, 0, 0, 4, 0},
        {8.656, 200, 0, kPi / 2, 0.266, 0},
        {8.656, 200, 0, kPi, 3.551, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.alpha << " " << c.R2 << " " << c.X2 << " w " << c.w);
        EXPECT_NEAR(lossy_study::RinputNorm(lambda, c.w, c.alpha, 0.667, 50, c.R2, c.X2), c.r, 5e-4);
        EXPECT_NEAR(lossy_study::XinputNorm(lambda, c.w, c.alpha, 0.667, 50, c.R2, c.X2), c.x, 5e-4);
    }

    // Over the sweep the page draws.
    const struct {
        double alpha, rMin, rMax, xMin, xMax;
    } ranges[] = {{8.656, 0.391, 2.465, -1.018, 1.042}, {0, 0.382, 2.618, -1.18, 1.18}};
    for (const auto &r : ranges) {
        double rMin = 1e9, rMax = -1e9, xMin = 1e9, xMax = -1e9;
        // The curve's points, from one computation of both parts and with the
        // load's reflection worked out once for the whole curve.
        int differ = 0;
        const lossy_study::InputAlongLine line(lambda, r.alpha, 0.667, 50, 50, -50);
        for (double w = 0; w <= 2 * kPi; w += 0.001) {
            const double rv = lossy_study::RinputNorm(lambda, w, r.alpha, 0.667, 50, 50, -50);
            const double xv = lossy_study::XinputNorm(lambda, w, r.alpha, 0.667, 50, 50, -50);
            const lossy_study::NormalisedInput z = lossy_study::InputNorm(lambda, w, r.alpha, 0.667, 50, 50, -50);
            const lossy_study::NormalisedInput along = line.at(w);
            differ += z.r != rv || z.x != xv || along.r != rv || along.x != xv;
            rMin = std::min(rMin, rv), rMax = std::max(rMax, rv), xMin = std::min(xMin, xv), xMax = std::max(xMax, xv);
        }
        EXPECT_EQ(differ, 0) << r.alpha;
        EXPECT_NEAR(rMin, r.rMin, 5e-4) << r.alpha;
        EXPECT_NEAR(rMax, r.rMax, 5e-4) << r.alpha;
        if (r.alpha > 0) {
            EXPECT_NEAR(xMin, r.xMin, 5e-4);
            EXPECT_NEAR(xMax, r.xMax, 5e-4);
        }
    }
}

TEST_F(Form41bTest, OpensFromTheIndexWithResultsAndDiagram)
{
    openFromIndex(23);
    PageDriver d("Form41b", false);
    ASSERT_TRUE(d.page().isShown());
    const char *const boxes[10] = {"29.3", "25", "50", "0.667", "8.656", "50", "-50", "50", "0", "200"};
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(d.text(QStringLiteral("Text%1").arg(i + 1)), u(boxes[i])) << i + 1;
    EXPECT_EQ(d.scrollValue("hsbD"), 2500);
    EXPECT_EQ(resultLine(d, 4, "Label18"), "4)    Στασιμα στην κεραία VSWR2 = 2.618 /1");
    EXPECT_EQ(d.caption("Label1"), QString());
    EXPECT_TRUE(drawn(d));
    EXPECT_TRUE(rftest::messages().shown.empty());
}

TEST_F(Form41bTest, SweepAndAxisNumbersAsDrawn)
{
    PageDriver d("Form41b");
    const rf::PictureBox *pic = d.form().find<rf::PictureBox>(u("Picture1"));
    // One point of each curve at every milliradian from 0 to 6.283.
    EXPECT_EQ(pic->pointCount(), 2 * 6284);
    // The numbers of both edges, each written level with its own grid line
    // (its top half a unit above it): 10 begins above the top edge, the
    // bottom line −10 has none.
    std::map<int, int> left, right;
    for (const auto &t : pic->printedTexts()) {
        const int value = t.text.trimmed().toInt();
        EXPECT_NEAR(t.y, value + 0.5, 1e-6) << t.text.toStdString();
        if (std::abs(t.x - 0.1) < 1e-6)
            ++left[value];
        else if (std::abs(t.x - (2 * kPi - 0.3)) < 1e-6)
            ++right[value];
        else
            ADD_FAILURE() << "number at x " << t.x;
    }
    for (int v = -9; v <= 10; ++v) {
        EXPECT_EQ(left[v], 1) << v;
        EXPECT_EQ(right[v], 1) << v;
    }
    EXPECT_EQ(left.count(-10) + right.count(-10), 0u);
}

TEST_F(Form41bTest, OnlyDrawingRedraws)
{
    PageDriver d("Form41b");
    const QImage defaults = picture(d);
    const QString results = d.caption("Label18");

    d.type("Text6", u("200"));
    d.type("Text7", u("0"));
    d.press("Command1");
    EXPECT_NE(d.caption("Label18"), results);
    EXPECT_EQ(picture(d), defaults);
    d.focus("Text10");
    d.key("Text10", 13);
    EXPECT_EQ(d.focusedControl(), u("Command1"));
    d.press("Command1");
    d.scrollArrow("hsbD", +1);
    d.scrollTrough("hsbD", -1);
    EXPECT_EQ(d.text("Text2"), u("24.01"));
    EXPECT_EQ(picture(d), defaults);

    d.press("Command3");
    const QImage load200 = picture(d);
    EXPECT_NE(load200, defaults);
    EXPECT_TRUE(drawn(d));

    // Tab from the bar gives the picture the focus: it draws.
    d.type("Text6", u("50"));
    d.type("Text7", u("-50"));
    d.focus("hsbD");
    d.tab();
    EXPECT_EQ(d.focusedControl(), u("Picture1"));
    EXPECT_EQ(picture(d), defaults);
}

TEST_F(Form41bTest, RefusedInputDrawsNothingAndDoesNotLoop)
{
    PageDriver d("Form41b");
    const QImage before = picture(d);
    const QString results = d.caption("Label18");
    d.type("Text4", u("1.5"));
    const char *message = " Δωστε  τον συντελεστη ταχυτητας γραμμης vf  0<vf<=1";
    expectInputMessage(message);
    d.press("Command3");
    EXPECT_EQ(d.caption("Label18"), results);
    EXPECT_EQ(picture(d), before);

    d.focus("Text3");
    expectInputMessage(message);
    d.click("Picture1");
    EXPECT_EQ(rftest::messages().shown.size(), 2u);
    // The focus coming back to the picture after the message is no new
    // focus: nothing is computed or drawn, no message again.
    focusAwayAndBack(d);
    EXPECT_EQ(rftest::messages().shown.size(), 2u);
    EXPECT_EQ(d.caption("Label18"), results);
    EXPECT_EQ(picture(d), before);
}

TEST_F(Form41bTest, FaultWhileDrawingEndsItOnce)
{
    PageDriver d("Form41b");
    // Zo tiny beside the load: a total reflection, no value at the load end.
    // The grid stays, the curves end at their first point; one message.
    expectInputMessage(kStudyFault);
    auto &page = static_cast<Form41b &>(d.page());
    rf::dispatch([&] { page.Diagramma(300 / 29.3, 0, 0, 0.667, 1e-300, 1e10, 0); });
    EXPECT_EQ(rftest::messages().shown.size(), 1u);
    const QImage img = picture(d);
    EXPECT_GT(pixelsOf(img, qRgb(255, 255, 0)), 100);
    EXPECT_EQ(pixelsOf(img, qRgb(0, 0, 255)), 0);
}

TEST_F(Form41bTest, ClearAndReadOut)
{
    PageDriver d("Form41b");
    d.press("Command2");
    EXPECT_EQ(d.caption("Label18"), QString());
    EXPECT_EQ(pixelsOf(picture(d), qRgb(0, 0, 255)), 0);
    EXPECT_EQ(d.text("Text6"), u("50"));

    // The coordinates stay: the read-out of the quarter-wave line and of
    // the grid line 2.
    const struct {
        double x, y, length, value;
    } points[] = {{kPi / 2, 2, 0.25, 2}, {2 * kPi * 0.75, -3.5, 0.75, -3.5}};
    for (const auto &p : points) {
        d.mouseMove("Picture1", p.x, p.y);
        const QString shown = d.caption("Label1");
        const QStringList parts = shown.split(u("   ,   "));
        ASSERT_EQ(parts.size(), 2) << shown.toStdString();
        ASSERT_TRUE(parts[0].startsWith(u("d(λ)="))) << shown.toStdString();
        ASSERT_TRUE(parts[1].startsWith(u("z(Ω)="))) << shown.toStdString();
        EXPECT_NEAR(parts[0].mid(5).toDouble(), p.length, 0.004) << shown.toStdString();
        EXPECT_NEAR(parts[1].mid(5).toDouble(), p.value, 0.08) << shown.toStdString();
    }
    d.press("Command2");
    EXPECT_EQ(d.caption("Label1"), QString());
    d.press("Command3");
    EXPECT_TRUE(drawn(d));
}

} // namespace
