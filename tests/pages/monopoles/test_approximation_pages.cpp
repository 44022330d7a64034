// The three shortening-factor approximation pages (Form3b, Form3c, Form3d):
// their worked examples at start, the panels with their warnings at the
// data range's ends, the refused panel ratios, the input messages, the
// support options of Form3c, the Enter keys of Form3d, the pages the tiny
// button opens and the coil pages' pitch left alone.
#include "lib/module1.h"
#include "tests/pages/monopoles/shortening_cases.h"

#include <QFile>

using rftest::PageDriver;
using shortening_cases::expectCaptions;
using shortening_cases::expectInputMessage;
using shortening_cases::focused;
using shortening_cases::u;

namespace {

class ApproximationPagesTest : public rftest::PageTest {};

// The λ/d panels of Form3b and Form3c show this when their ratio is not above zero.
const char *const kRatioMessage = " Δωστε λογο λ/d > 0 ";
// Form3d's panel takes χ = λ/2d instead and has its own message.
const char *const kHalfRatioMessage = " Δωστε χ=λ/2d > 0 ";

TEST_F(ApproximationPagesTest, Form3bAtStart)
{
    PageDriver d("Form3b");
    EXPECT_EQ(d.form().caption(),
              u("1.9.5  Eυρεση του συντελεστη βραχυνσης κεραιας συναρτησει της διαμετρου  κατα ARRL"));
    // Label17 and Label18 are λ/2 and λ/4 of Label13. h = 0.9722 · 0.521 ≈ 0.506 m and 2h ≈ 1.013
    // m.
    expectCaptions(d, {{"Label13", "2.083 m"},
                       {"Label17", "1.042 m"},
                       {"Label18", "0.521 m"},
                       {"Label14", "1042"},
                       {"Label23", "0.9722"},
                       {"Label7", "0.506 m=h"},
                       {"Label8", "0.506 m=h"},
                       {"Label9", "0.506 m=h"},
                       {"Label10", "1.013 m"},
                       {"Label3", "0.9284"}});
    // At λ/d = 1042, both the main warning (Label2) and the panel warning (Label1) start hidden.
    // The panel's own factor already shows in Label3 while Text3 holds 20.
    EXPECT_FALSE(d.visible("Label2"));
    EXPECT_FALSE(d.visible("Label1"));
    EXPECT_EQ(d.text("Text3"), u("20"));
    EXPECT_EQ(focused(d), u("Text3"));
    // Opening Form3b writes λ = 300/144 m into the shared Lamda.
    EXPECT_DOUBLE_EQ(Lamda, 300.0 / 144);
}

TEST_F(ApproximationPagesTest, Form3cAtStartAndWithEndInsulators)
{
    PageDriver d("Form3c");
    // Option1 is the default. Label26 is the second panel's factor, for the ratio in Text4.
    EXPECT_TRUE(d.value("Option1"));
    expectCaptions(d, {{"Label23", "0.9593"},
                       {"Label8", "0.500 m"},
                       {"Label9", "0.500 m"},
                       {"Label10", "0.999 m"},
                       {"Label3", "0.9296"},
                       {"Label26", "0.9531"}});
    EXPECT_EQ(focused(d), u("Text4"));
    // Choosing Option2 recomputes at once: the factor drops from 0.9593 to 0.9538 and h from 0.500
    // m to 0.497 m. Choosing Option1 brings back the first values.
    d.choose("Option2");
    expectCaptions(d, {{"Label23", "0.9538"}, {"Label8", "0.497 m"}, {"Label9", "0.497 m"}, {"Label10", "0.994 m"}});
    d.choose("Option1");
    expectCaptions(d, {{"Label23", "0.9593"}, {"Label10", "0.999 m"}});
}

TEST_F(ApproximationPagesTest, Form3dAtStart)
{
    // Pitch is read before opening, so the check after it shows that Form3d leaves the global
    // alone.
    const int pitch = Pitch;
    PageDriver d("Form3d");
    expectCaptions(d, {{"Label13", "2.082 m"},
                       {"Label17", "1.041 m"},
                       {"Label18", "0.520 m"},
                       {"Label14", "520"},
                       {"Label23", "0.9613"},
                       {"Label8", "0.500 m"},
                       {"Label9", "0.500 m"},
                       {"Label10", "1.001 m"},
                       {"Label3", "0.9120"}});
    EXPECT_EQ(focused(d), u("Text3"));
    EXPECT_EQ(Pitch, pitch);
}

// The main warning shows outside the data range, beside the results.
TEST_F(ApproximationPagesTest, MainWarningOutsideTheDataRange)
{
    // Form3c warns in Label7 and Form3b in Label2. At 144 MHz, d = 0.5 mm gives λ/d = 2.083/0.0005
    // ≈ 4167, 0.1 mm gives about 20833, and 2 mm gives 1042.
    const struct {
        const char *what, *page, *dia, *warning, *ratio;
        bool shown;
    } cases[] = {
        {"Form3c, λ/d = 4167", "Form3c", "0.5", "Label7", "4167", true},
        {"Form3c, λ/d = 1042", "Form3c", "2", "Label7", "1042", false},
        {"Form3b, λ/d = 20833", "Form3b", "0.1", "Label2", "20833", true},
        {"Form3b, λ/d = 1042", "Form3b", "2", "Label2", "1042", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        rftest::resetPages();
        PageDriver d(u(c.page));
        d.type("Text2", u(c.dia));
        // Command8 computes the main results, and Label23 fills even when the warning shows.
        d.press("Command8");
        EXPECT_EQ(d.caption("Label14"), u(c.ratio));
        EXPECT_EQ(d.visible(u(c.warning)), c.shown);
        EXPECT_FALSE(d.caption("Label23").isEmpty());
        // Clear (Command2) also hides the warning.
        d.press("Command2");
        EXPECT_FALSE(d.visible(u(c.warning)));
    }
}

// The panel warning, with the ends of the data range inside it.
TEST_F(ApproximationPagesTest, PanelWarningAtTheEndsOfTheDataRange)
{
    // The cases sit on each panel's range ends. Form3b's Text3 panel accepts 20 to 20000, Form3c's
    // Text3 panel warns below 37, and its Text4 panel warns above 2000. The case "2000,5" also
    // checks the decimal comma.
    const struct {
        const char *page, *box, *button, *factor, *warning, *ratio;
        bool shown;
    } cases[] = {
        {"Form3b", "Text3", "Command3", "Label3", "Label1", "19.9", true},
        {"Form3b", "Text3", "Command3", "Label3", "Label1", "20", false},
        {"Form3b", "Text3", "Command3", "Label3", "Label1", "20000", false},
        {"Form3b", "Text3", "Command3", "Label3", "Label1", "20001", true},
        {"Form3c", "Text3", "Command3", "Label3", "Label1", "36.9", true},
        {"Form3c", "Text3", "Command3", "Label3", "Label1", "37", false},
        {"Form3c", "Text4", "Command5", "Label26", "Label6", "2000", false},
        {"Form3c", "Text4", "Command5", "Label26", "Label6", "2000,5", true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.page << " " << c.ratio);
        rftest::resetPages();
        PageDriver d(u(c.page));
        d.type(u(c.box), u(c.ratio));
        d.press(u(c.button));
        // The factor is computed whether or not the warning shows, and focus returns to the box
        // that was typed into.
        EXPECT_FALSE(d.caption(u(c.factor)).isEmpty());
        EXPECT_EQ(d.visible(u(c.warning)), c.shown);
        EXPECT_EQ(focused(d), u(c.box));
    }
}

TEST_F(ApproximationPagesTest, PanelFactors)
{
    // Form3b's panel at 1042 matches its main factor at start, 0.9722. Form3d's panel at 520 gives
    // 0.9612, against the main 0.9613.
    const struct {
        const char *page, *box, *button, *factor, *ratio, *k;
    } cases[] = {
        {"Form3b", "Text3", "Command3", "Label3", "1042", "0.9722"},
        {"Form3c", "Text3", "Command3", "Label3", "1000", "0.9590"},   // no-insulator fit: ln 1000 − 1.4
        {"Form3c", "Text4", "Command5", "Label26", "100", "0.8841"},   // insulator fit
        {"Form3d", "Text3", "Command3", "Label3", "520", "0.9612"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.page << " " << c.box);
        rftest::resetPages();
        PageDriver d(u(c.page));
        d.type(u(c.box), u(c.ratio));
        d.press(u(c.button));
        EXPECT_EQ(d.caption(u(c.factor)), u(c.k));
    }
}

// A ratio ≤ 0 has no power or logarithm: refused after the panel's clear.
TEST_F(ApproximationPagesTest, PanelRefusesRatioNotAboveZero)
{
    const struct {
        const char *page, *box, *button, *factor, *warning, *message;
    } cases[] = {
        {"Form3b", "Text3", "Command3", "Label3", "Label1", kRatioMessage},
        {"Form3c", "Text3", "Command3", "Label3", "Label1", kRatioMessage},
        {"Form3c", "Text4", "Command5", "Label26", "Label6", kRatioMessage},
        {"Form3d", "Text3", "Command3", "Label3", nullptr, kHalfRatioMessage},
    };
    for (const auto &c : cases)
        for (const char *ratio : {"0", "", "-5"}) {
            SCOPED_TRACE(testing::Message() << c.page << " " << c.box << " '" << ratio << "'");
            rftest::resetPages();
            PageDriver d(u(c.page));
            // First a ratio outside the range, so that the clear step shows.
            d.type(u(c.box), u("5"));
            d.press(u(c.button));
            d.type(u(c.box), u(ratio));
            expectInputMessage(c.message);
            // The refused press must empty the factor and hide the warning left by the ratio 5.
            // Form3d's panel has no warning label, which is why its entry holds nullptr.
            d.press(u(c.button));
            EXPECT_EQ(d.caption(u(c.factor)), QString());
            if (c.warning) {
                EXPECT_FALSE(d.visible(u(c.warning)));
            }
            EXPECT_EQ(focused(d), u(c.box));
        }
}

TEST_F(ApproximationPagesTest, InputMessagesLeaveTheMainResultsEmpty)
{
    // Only the main results are checked here; the panel factors are left out.
    const char *const results[] = {"Label8", "Label9", "Label10", "Label13", "Label14", "Label17", "Label18", "Label23"};
    const struct {
        const char *page, *f, *dia, *message, *focus;
    } cases[] = {
        {"Form3b", "", "2", shortening_cases::kFrequencyMessage, "Text1"},
        {"Form3b", "144", "0", shortening_cases::kDiameterMessage, "Text1"},
        {"Form3c", "", "2", shortening_cases::kFrequencyMessage, "Text2"},   // Form3c leaves the focus
        {"Form3d", "144", "", shortening_cases::kDiameterMessage, "Text1"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.page << " '" << c.f << "' '" << c.dia << "'");
        rftest::resetPages();
        PageDriver d(u(c.page));
        d.type("Text1", u(c.f));
        d.type("Text2", u(c.dia));
        // Focus starts in Text2. After the refusal, Form3b and Form3d move it to Text1.
        d.focus("Text2");
        expectInputMessage(c.message);
        d.press("Command8");
        for (const char *l : results)
            EXPECT_EQ(d.caption(u(l)), QString()) << l;
        EXPECT_EQ(focused(d), u(c.focus));
    }
}

TEST_F(ApproximationPagesTest, ClearOrderEndsInThePagesBox)
{
    // The clear ends with focus in a box that differs per page: Text2 on Form3b, Text4 on Form3c,
    // Text1 on Form3d.
    const struct {
        const char *page, *focus;
    } cases[] = {{"Form3b", "Text2"}, {"Form3c", "Text4"}, {"Form3d", "Text1"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.page);
        rftest::resetPages();
        PageDriver d(u(c.page));
        d.press("Command2");
        EXPECT_EQ(d.caption("Label23"), QString());
        EXPECT_EQ(d.caption("Label13"), QString());
        EXPECT_FALSE(d.caption("Label3").isEmpty());   // the panel keeps its result
        EXPECT_EQ(focused(d), u(c.focus));
    }
}

TEST_F(ApproximationPagesTest, Form3dEnterMovesOnThenComputes)
{
    PageDriver d("Form3d");
    // The clear first empties Label23, so a non-empty Label23 later proves that Enter in Text2
    // computed.
    d.press("Command2");
    d.focus("Text1");
    d.type("Text1", u("29.3"));
    // 13 is the carriage-return key code. In Text1 it only moves focus on to Text2.
    d.key("Text1", 13);
    EXPECT_EQ(focused(d), u("Text2"));
    EXPECT_EQ(d.caption("Label23"), QString());
    d.type("Text2", u("1"));
    d.key("Text2", 13);
    // On this page Label14 is (λ/2)/d: 10.232 m / 2 = 5.116 m over d = 1 mm gives 5116.
    expectCaptions(d, {{"Label13", "10.232 m"}, {"Label14", "5116"}});
    EXPECT_FALSE(d.caption("Label23").isEmpty());
    EXPECT_EQ(focused(d), u("Text1"));
    // Text3 takes Enter as every box of the page but these two: no compute.
    d.type("Text3", u("100"));
    d.key("Text3", 13);
    // Label3 keeps its opening 0.9120 even though Text3 now holds 100.
    EXPECT_EQ(d.caption("Label3"), u("0.9120"));
}

// The coil pages' winding pitch is theirs: opening these pages leaves it.
TEST_F(ApproximationPagesTest, PitchKeepsItsValue)
{
    // Pitch is set to 2 before each first opening, then checked again after a close and a second
    // opening.
    for (const char *page : {"Form3b", "Form3d", "Form3c"}) {
        SCOPED_TRACE(page);
        rftest::resetPages();
        Pitch = 2;
        PageDriver d(u(page));
        EXPECT_EQ(Pitch, 2);
        d.close();
        PageDriver again(u(page));
        EXPECT_EQ(Pitch, 2);
    }
}

TEST_F(ApproximationPagesTest, TinyButtonOpensItsPage)
{
    const struct {
        const char *page, *opens;
    } cases[] = {{"Form3b", "Form3"}, {"Form3d", "Form3"}, {"Form3c", "Form3b"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.page);
        rftest::resetPages();
        PageDriver d(u(c.page));
        // Command1 is a 9 × 9 button. It opens Form3 from Form3b and Form3d, and Form3b from
        // Form3c.
        const QRect button = d.control("Command1").widget()->geometry();
        EXPECT_EQ(button.size(), QSize(9, 9));
        d.press("Command1");
        EXPECT_TRUE(PageDriver::pageNamed(u(c.opens)).isShown());
    }
}

// Form3b's formula picture shows the coefficients the page computes with.
TEST_F(ApproximationPagesTest, Form3bFormulaPictureShowsTheComputedCoefficients)
{
    PageDriver d("Form3b");
    // The SVG is read from the source tree through RFBOOK_SOURCE_DIR, so the test needs that path
    // at run time.
    QFile picture(QStringLiteral(RFBOOK_SOURCE_DIR "/resources/pictures/Form3b_Image2.svg"));
    ASSERT_TRUE(picture.open(QIODevice::ReadOnly));
    const QString svg = QString::fromUtf8(picture.readAll());
    EXPECT_TRUE(svg.contains(u("0.981158")));
    EXPECT_TRUE(svg.contains(u("0.203231")));
    EXPECT_FALSE(svg.contains(u("0.981446")));
    EXPECT_FALSE(svg.contains(u("0.207012")));
    // and the page's formula agrees: X = 1042 gives k = 0.9722
    EXPECT_EQ(d.caption("Label23"), u("0.9722"));
}

} // namespace
