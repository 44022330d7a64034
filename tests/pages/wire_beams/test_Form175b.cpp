// The Hentenna arrays: the two designs at the opening frequency, rounding
// to centimetres, the plain-number texts with their blanks, the frequency
// message, clearing, and the hand-off to the one-element Hentenna page.
#include "lib/module1.h"
#include "pages/wire_beams/Form175b.h"
#include "tests/pages/wire_beams/wire_beam_cases.h"

#include <QGuiApplication>
#include <QScreen>

using rftest::PageDriver;

namespace {
using namespace wire_beam_cases;

using Form175bTest = PageTest;

// λ and the five result texts, each as its lines.
struct Results {
    const char *lambda;
    QStringList l19, l20, l13, l14, l15;
};

void expectResults(PageDriver &d, const Results &r)
{
    EXPECT_EQ(d.caption("Label31"), u(r.lambda));
    EXPECT_EQ(linesOf(d, "Label19"), r.l19);
    EXPECT_EQ(linesOf(d, "Label20"), r.l20);
    EXPECT_EQ(linesOf(d, "Label13"), r.l13);
    EXPECT_EQ(linesOf(d, "Label14"), r.l14);
    EXPECT_EQ(linesOf(d, "Label15"), r.l15);
}

const Results kAt293 = {"10.24 m",
                        {"a1 = 5.12 m ", "b1 = 1.71 m ", "c1 = 2.4 m", "d1 = 2 m"},
                        {"a2 = 5.12 m ", "b2 = 1.71 m ", "c2 = 1.3 m"},
                        {"a1 = 5.12 m ", "b1 = 1.71 m ", "c1 = 2.4 m", "d1 = 2 m"},
                        {"a2 = 5.12 m ", "b2 = 1.71 m ", "c2 = 1.3 m", "d2 = 2.5 m"},
                        {"a3 = 5.12 m ", "b3 = 1.71 m ", "c3 = 1.2 m"}};

TEST_F(Form175bTest, OpensFromTheIndexAt293MHz)
{
    openFromChapterIndex("Form175b");
    PageDriver d("Form175b", false);
    ASSERT_TRUE(d.page().isShown());
    EXPECT_EQ(d.form().caption(), u("1.4.10b   Κατευθυνομενες (Hentennas)"));
    EXPECT_EQ(d.text("Text1"), u("29.3"));
    expectResults(d, kAt293);
    EXPECT_DOUBLE_EQ(Lamda, 300 / 29.3);
    // The whole texts: CR LF between the lines, none after the last.
    EXPECT_EQ(d.caption("Label20"), u("a2 = 5.12 m \r\nb2 = 1.71 m \r\nc2 = 1.3 m"));
    // Opened centred by its window's start position, with no start-up code.
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    EXPECT_NEAR(d.form().frameGeometry().center().x(), screen.center().x(), 2);
    EXPECT_NEAR(d.form().frameGeometry().center().y(), screen.center().y(), 2);
}

TEST_F(Form175bTest, WorkedExamples)
{
    const struct {
        const char *typed;
        Results expected;
    } cases[] = {
        {"14,2",   // a decimal comma
         {"21.13 m",
          {"a1 = 10.56 m ", "b1 = 3.52 m ", "c1 = 4.96 m", "d1 = 4.13 m"},
          {"a2 = 10.56 m ", "b2 = 3.52 m ", "c2 = 2.68 m"},
          {"a1 = 10.56 m ", "b1 = 3.52 m ", "c1 = 4.96 m", "d1 = 4.13 m"},
          {"a2 = 10.56 m ", "b2 = 3.52 m ", "c2 = 2.68 m", "d2 = 5.16 m"},
          {"a3 = 10.56 m ", "b3 = 3.52 m ", "c3 = 2.48 m"}}},
        // Centimetres: everything rounds to 0 at 100000 MHz.
        {"100000",
         {"0.00 m",
          {"a1 = 0 m ", "b1 = 0 m ", "c1 = 0 m", "d1 = 0 m"},
          {"a2 = 0 m ", "b2 = 0 m ", "c2 = 0 m"},
          {"a1 = 0 m ", "b1 = 0 m ", "c1 = 0 m", "d1 = 0 m"},
          {"a2 = 0 m ", "b2 = 0 m ", "c2 = 0 m", "d2 = 0 m"},
          {"a3 = 0 m ", "b3 = 0 m ", "c3 = 0 m"}}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        rftest::resetPages();
        PageDriver d("Form175b");
        compute(d, c.typed);
        expectResults(d, c.expected);
    }
}

// A refused frequency keeps every result; the menu then hands on the value
// read (0 for "abc"), and the Hentenna page gives its own message.
TEST_F(Form175bTest, RefusedFrequencyIsHandedOn)
{
    PageDriver d("Form175b");
    expectNotice(kFrequencyMessage);
    compute(d, "abc");
    expectResults(d, kAt293);
    expectNotice(kFrequencyMessage);
    d.menu("mnu1elItem");
    PageDriver hentenna("Form3301", false);
    EXPECT_TRUE(hentenna.page().isShown());
    EXPECT_EQ(hentenna.text("Text1"), u("0"));
}

// The menu hands over the frequency last read, not the box's text; an open
// Hentenna page computes it at once.
TEST_F(Form175bTest, OneElementItemPassesTheFrequencyLastRead)
{
    PageDriver d("Form175b");
    d.menu("mnu1elItem");
    PageDriver hentenna("Form3301", false);
    EXPECT_EQ(hentenna.text("Text1"), u("29.3"));
    EXPECT_EQ(hentenna.caption("Label11"), u("10.239 m"));
    d.open();
    compute(d, "14.2");
    d.type("Text1", u("7"));
    d.menu("mnu1elItem");
    EXPECT_EQ(hentenna.text("Text1"), u("14.2"));
    EXPECT_EQ(hentenna.caption("Label11"), u("21.127 m"));
}

TEST_F(Form175bTest, ClearThenCompute)
{
    PageDriver d("Form175b");
    d.press("Command2");
    for (const char *l : {"Label13", "Label14", "Label15", "Label31", "Label19", "Label20"})
        EXPECT_EQ(d.caption(l), QString()) << l;
    EXPECT_EQ(d.text("Text1"), u("29.3"));
    EXPECT_EQ(d.caption("Frame2"), u("α). Hentenna 2 στοιχειων,Aπολαβης= 6.11dbi"));
    EXPECT_EQ(d.caption("Frame3"), u("β).  Hentenna 3 στοιχειων,Aπολαβης =8.0 dbi"));
    d.press("Command1");
    expectResults(d, kAt293);
}

TEST_F(Form175bTest, MenusAndFixedTexts)
{
    PageDriver d("Form175b");
    QStringList items;
    for (rf::MenuItem *m : d.form().menus())
        items << m->name;
    EXPECT_EQ(items, QStringList({"mnuFileItem", "mnu1elItem"}));
    EXPECT_EQ(d.form().findMenuItem("mnu1elItem")->caption(), u("Hentenna 1 στοιχειου"));
    EXPECT_EQ(d.caption("Label32"), u("λ="));
    EXPECT_EQ(d.caption("Label25"), u("Για τις κεραιες μπορει να χρησιμοποιηθει οτι αγωγος ειναι διαθεσιμος "));
    EXPECT_EQ(d.caption("Frame5"), u("Συχνοτητα f(MHZ)="));
}

} // namespace
