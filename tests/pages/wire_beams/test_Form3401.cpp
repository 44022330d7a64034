// The cubical quad: the reference designs by class and count with their
// loop lengths, the loop-factor curve, the wire factor, the option
// cascades, the drawing per count, clearing and the balun hand-off.
#include "pages/wire_beams/Form3401.h"
#include "tests/pages/wire_beams/wire_beam_cases.h"

#include <cmath>

using rftest::PageDriver;

namespace {
using namespace wire_beam_cases;

using Form3401Test = PageTest;

// Reflector, driven, director, spacing, boom, gain, three diagonals, SWR.
struct Results {
    const char *reflector, *driven, *director, *spacing, *boom, *gain, *diagR, *diagD, *diagK, *swr;
};

void expectResults(PageDriver &d, const Results &r)
{
    EXPECT_EQ(d.caption("Label1"), u(r.reflector));
    EXPECT_EQ(d.caption("Label2"), u(r.driven));
    for (int i = 3; i <= 8; ++i)   // every director label, shown or not
        EXPECT_EQ(d.caption(QStringLiteral("Label%1").arg(i)), u(r.director)) << i;
    for (int i = 9; i <= 15; ++i)
        EXPECT_EQ(d.caption(QStringLiteral("Label%1").arg(i)), u(r.spacing)) << i;
    EXPECT_EQ(d.caption("Label18"), u(r.boom));
    EXPECT_EQ(d.caption("Label17"), u(r.gain));
    EXPECT_EQ(d.caption("Label19"), u(r.diagR));
    EXPECT_EQ(d.caption("Label20"), u(r.diagD));
    EXPECT_EQ(d.caption("Label21"), u(r.diagK));
    EXPECT_EQ(d.caption("Label23"), u(r.swr));
}

const Results kDefaults = {"6.399 m", "6.111 m", "5.806 m", "0.988 m", "6.913 m",
                           "11.10 dbd", "2.263 m", "2.161 m", "2.053 m", "1.1/1"};

// The count option of N elements.
QString countOption(int n) { return QStringLiteral("Option%1").arg(n - 1); }

// Lines shown: the outline (4), the boom, four per loop, the feed line (2)
// and, with eight loops, the four corner lines.
int visibleLines(PageDriver &d)
{
    int n = 0;
    for (rf::Control *c : d.form().controls())
        if (dynamic_cast<rf::Line *>(c) && c->visibleFlag())
            ++n;
    return n;
}

TEST_F(Form3401Test, OpensFromTheIndexWithTheMediumEightElementDesign)
{
    openFromChapterIndex("Form3401");
    PageDriver d("Form3401", false);
    ASSERT_TRUE(d.page().isShown());
    EXPECT_EQ(d.form().caption(), u("1.4.2   Κατευθυνομενες κεραιες πλαισιου (Qubical -  Quad)  "));
    EXPECT_EQ(d.text("Text1"), u("50.125"));
    EXPECT_EQ(d.text("Text2"), u("1.628"));
    EXPECT_TRUE(d.value("Option9"));
    EXPECT_TRUE(d.value("Option7"));
    EXPECT_TRUE(d.value("Option11"));
    expectResults(d, kDefaults);
    auto &quad = static_cast<Form3401 &>(d.page());
    EXPECT_NEAR(quad.diameterRatio(), 0.0002722, 5e-8);
    EXPECT_NEAR(quad.Quad(50.125, 1.628), 1005.039, 5e-4);
}

// Designs chosen as a user does: the class first (it resets the count),
// then the count and the wire.
TEST_F(Form3401Test, WorkedDesigns)
{
    const struct {
        const char *what, *f, *d, *cls;
        int n;
        bool insulated;
        Results expected;
    } cases[] = {
        {"defaults, insulated wire", "50.125", "1.628", "Option9", 8, true,
         {"6.335 m", "6.050 m", "5.748 m", "0.988 m", "6.913 m", "11.10 dbd", "2.240 m", "2.139 m", "2.032 m", "1.1/1"}},
        {"14.15 MHz, 2 mm, small, 3", "14.15", "2", "Option8", 3, false,
         {"22.431 m", "21.605 m", "20.652 m", "2.756 m", "5.512 m", "7.30 dbd", "7.932 m", "7.640 m", "7.303 m", "1.3/1"}},
        {"144.3 MHz, 4 mm, small, 5", "144.3", "4", "Option8", 5, false,
         {"2.296 m", "2.163 m", "2.105 m", "0.270 m", "1.081 m", "10.00 dbd", "0.812 m", "0.765 m", "0.744 m",
          "1.3/1"}},
        {"a decimal comma", "14,15", "2", "Option8", 3, false,
         {"22.431 m", "21.605 m", "20.652 m", "2.756 m", "5.512 m", "7.30 dbd", "7.932 m", "7.640 m", "7.303 m", "1.3/1"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        rftest::resetPages();
        PageDriver d("Form3401");
        d.type("Text1", u(c.f));
        d.type("Text2", u(c.d));
        d.chooseWithMouse(u(c.cls));
        d.chooseWithMouse(countOption(c.n));
        d.chooseWithMouse(c.insulated ? "Option12" : "Option11");
        expectResults(d, c.expected);
    }
}

// The loop-factor curve at its points, between them and beyond its ends.
TEST_F(Form3401Test, LoopFactorCurve)
{
    PageDriver d("Form3401");
    auto &quad = static_cast<Form3401 &>(d.page());
    const struct {
        double x, k;
    } cases[] = {
        {0.00001, 1003},  {0.00013, 1003}, {0.0002, 1004},    {0.00027, 1005},  {0.00055, 1010},
        {0.00075, 1012.5}, {0.00095, 1015}, {0.0015, 1020},   {0.00205, 1025},  {0.00305, 1028},
        {0.0031, 1028.2667}, {0.0032, 1028.8}, {0.01, 1028.8},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.x);
        // f = 299796.2 MHz makes the ratio the diameter itself.
        EXPECT_NEAR(quad.Quad(299796.2, c.x), c.k, 1e-4);
        EXPECT_NEAR(quad.diameterRatio(), c.x, 1e-15);
    }
}

// Two elements in every class: 0.085 λ spacing, boom = spacing, no
// director drawn and no director diagonal (an earlier row's director
// factor is still in the page).
TEST_F(Form3401Test, TwoElementsInEveryClass)
{
    for (const char *cls : {"Option8", "Option9", "Option10"}) {
        SCOPED_TRACE(cls);
        rftest::resetPages();
        PageDriver d("Form3401");
        d.chooseWithMouse(cls);
        d.chooseWithMouse(countOption(2));
        EXPECT_EQ(d.caption("Label9"), u("0.509 m"));
        EXPECT_EQ(d.caption("Label18"), u("0.509 m"));
        EXPECT_EQ(d.caption("Label17"), u("7.00 dbd"));
        EXPECT_EQ(d.caption("Label23"), u("1.0/1"));
        EXPECT_EQ(d.caption("Label1"), u("6.345 m"));
        EXPECT_EQ(d.caption("Label2"), u("6.111 m"));
        EXPECT_EQ(d.caption("Label21"), QString());
        EXPECT_FALSE(d.visible("Label3"));
        EXPECT_EQ(visibleLines(d), 4 + 1 + 2 * 4 + 2);
    }
}

TEST_F(Form3401Test, LargeFourElementSwrIsAQuestionMark)
{
    PageDriver d("Form3401");
    d.chooseWithMouse("Option10");
    d.chooseWithMouse(countOption(4));
    EXPECT_EQ(d.caption("Label23"), u("?"));
    EXPECT_EQ(d.caption("Label17"), u("9.40 dbd"));
    d.chooseWithMouse(countOption(5));
    EXPECT_EQ(d.caption("Label23"), u("1.2/1"));
}

// A class resets the count to its largest and hides the counts it has not.
TEST_F(Form3401Test, ClassResetsTheCount)
{
    const struct {
        const char *cls;
        int selected, largest;
    } cases[] = {{"Option8", 5, 5}, {"Option10", 6, 6}, {"Option9", 8, 8}};
    PageDriver d("Form3401");
    for (const auto &c : cases) {
        SCOPED_TRACE(c.cls);
        d.chooseWithMouse(countOption(2));
        d.chooseWithMouse(countOption(4));   // a count every class has
        d.chooseWithMouse(u(c.cls));
        for (int n = 2; n <= 8; ++n) {
            EXPECT_EQ(d.value(countOption(n)), n == c.selected) << n;
            EXPECT_EQ(d.visible(countOption(n)), n <= c.largest) << n;
        }
    }
    // Small chosen while eight elements are selected: five, 6 to 8 hidden.
    rftest::resetPages();
    PageDriver e("Form3401");
    ASSERT_TRUE(e.value(countOption(8)));
    e.chooseWithMouse("Option8");
    EXPECT_TRUE(e.value(countOption(5)));
    for (int n = 6; n <= 8; ++n)
        EXPECT_FALSE(e.visible(countOption(n))) << n;
    EXPECT_EQ(e.caption("Label17"), u("10.00 dbd"));
    EXPECT_EQ(e.caption("Label18"), u("3.112 m"));   // 4 × 0.13 × 300 / 50.125
}

// The drawing shows N loops, their labels and spacings, the corner lines
// with eight.
TEST_F(Form3401Test, DrawingPerCount)
{
    PageDriver d("Form3401");
    for (int n = 2; n <= 8; ++n) {
        SCOPED_TRACE(n);
        d.chooseWithMouse(countOption(n));
        for (int i = 1; i <= 8; ++i)
            EXPECT_EQ(d.visible(QStringLiteral("Label%1").arg(i)), i <= n) << "Label" << i;
        for (int i = 9; i <= 15; ++i)
            EXPECT_EQ(d.visible(QStringLiteral("Label%1").arg(i)), i - 8 < n) << "Label" << i;
        EXPECT_TRUE(d.visible("Label16"));
        EXPECT_EQ(visibleLines(d), 4 + 1 + 4 * n + 2 + (n == 8 ? 4 : 0));
    }
    EXPECT_EQ(d.caption("Label16"), u("50Ω"));
}

TEST_F(Form3401Test, RefusedInputsKeepTheResults)
{
    const struct {
        const char *f, *d, *message;
    } cases[] = {
        {"", "1.628", kFrequencyMessage},
        {"-7", "1.628", kFrequencyMessage},
        {"abc", "0", kFrequencyMessage},
        {"50.125", "0", " Δωστε διαμετρο aγωγων  d > 0 "},
        {"50.125", "", " Δωστε διαμετρο aγωγων  d > 0 "},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.f + std::string("/") + c.d);
        rftest::resetPages();
        PageDriver d("Form3401");
        expectNotice(c.message);
        compute(d, c.f, c.d);
        expectResults(d, kDefaults);
    }
}

// Clear empties the results only; the balun item still passes the last
// frequency read, also a refused one.
TEST_F(Form3401Test, ClearThenBalunPassesTheLastFrequency)
{
    PageDriver d("Form3401");
    compute(d, "14.2");
    d.type("Text1", u("7.05"));
    d.press("Command2");
    for (const char *l : {"Label1", "Label8", "Label15", "Label17", "Label21", "Label23"})
        EXPECT_EQ(d.caption(l), QString()) << l;
    EXPECT_EQ(d.caption("Label16"), u("50Ω"));
    EXPECT_TRUE(d.value("Option7"));
    d.menu("mnuCurrentBalUnItem");
    expectBalun("14.2");

    rftest::resetPages();
    PageDriver e("Form3401");
    expectNotice(kFrequencyMessage);
    compute(e, "-3");
    expectNotice(kBalunFrequencyMessage);
    e.menu("mnuCurrentBalUnItem");
    expectBalun("-3");
}

TEST_F(Form3401Test, MenusAndTooltips)
{
    PageDriver d("Form3401");
    QStringList items;
    for (rf::MenuItem *m : d.form().menus())
        items << m->name;
    EXPECT_EQ(items, QStringList({"mnuFileItem", "mnuCurrentBalUnItem", "mnuHelpItem"}));
    EXPECT_EQ(d.form().findMenuItem("mnuCurrentBalUnItem")->caption(), u("Υπολογισμος BalUn"));
    EXPECT_NE(d.form().findMenuItem("mnuTipota1Item"), nullptr);
    EXPECT_NE(d.form().findMenuItem("mnuTipota2Item"), nullptr);
    EXPECT_EQ(d.control("Label1").widget()->toolTip(), u("Συνολικο μηκος αγωγου ανακλαστηρα "));
    EXPECT_EQ(d.control("Label5").widget()->toolTip(), u("Συνολικο μηκος αγωγου 3ου κατευθυντηρα "));
    EXPECT_EQ(d.control("Label12").widget()->toolTip(), u("Αποσταση μεταξυ γειτονικων πλασιων"));
    EXPECT_EQ(d.control("Label16").widget()->toolTip(), u("Κυματικη Αντισταση Καλωδιου (Ω)"));
    EXPECT_EQ(d.control("Label23").widget()->toolTip(), u("Στασιμα σε γραμμη 50Ω"));
    d.menu("mnuTheoryItem");
    EXPECT_TRUE(PageDriver::pageNamed("Form10").isShown());
}

} // namespace
