// The C-shaped antenna: the results at opening (29.3 MHz), the frequency
// message, and the "BalUn" labels that hand the frequency read last to the
// current-balun page with a 5 cm former and RG58.
#include "lib/module1.h"
#include "pages/baluns_filters/Form6005.h"
#include "pages/wire_catalogues/Form181a.h"
#include "tests/pages/wire_catalogues/catalogue_cases.h"
#include "tests/support/driver.h"
#include "tests/support/scripted.h"

#include <gtest/gtest.h>

using catalogue_cases::kFrequencyMessage;
using catalogue_cases::kTitle;
using catalogue_cases::lines;
using catalogue_cases::u;
using rftest::PageDriver;

namespace {

using Form181aTest = catalogue_cases::FreshPages;

// The balun page's results (turns, cable, coil, cable diameter).
QStringList balunResults(PageDriver &b)
{
    return {b.caption("Label1"), b.caption("Label2"), b.caption("Label5"), b.caption("Label16")};
}

// What the balun page shows for f, a 5 cm former, "Αλλη" and RG58 when a
// user sets them there.
QStringList balunByHand(const char *f)
{
    rftest::resetPages();
    PageDriver b("Form6005");
    b.choose("Option6");
    b.type("Text1", u(f));
    b.type("Text2", "5");
    b.choose("Option2");
    b.press("Command1");
    const QStringList r = balunResults(b);
    rftest::resetPages();
    return r;
}

TEST_F(Form181aTest, ResultsAt293)
{
    PageDriver d("Form181a");
    EXPECT_EQ(d.form().caption(), u("Η κεραία μορφής C"));
    EXPECT_EQ(d.text("Text1"), u("29.3"));
    EXPECT_EQ(d.caption("Frame1"), u("Συχνοτητα f(MHZ)="));
    EXPECT_EQ(lines(d.caption("Label1")),
              QStringList({u("f = 29.3 MHz."), u("λ = 10.24 m"), u(" A = 215.3 cm"), u(" B = 39.9 cm"),
                           u(" C = 95.3 cm"), u(" D = 8.3 cm"), u(" E = 111.8 cm"), u(" F = 3.4 cm"), u(" G = 1.9 cm"),
                           u(" H = 4.9 cm"), u(" I = 2.4 cm"), u(" Oλικό μηκος = 514.2 cm"),
                           u(" Μηκος μικρου τμηματος = 136.6 cm"), u(" Μηκος μεγαλου τμηματος = 377.6 cm"),
                           u(" Απολαβή G = 0 dbd "), u(" SWR = 1 ")}));
    EXPECT_DOUBLE_EQ(Lamda, 300 / 29.3);
    EXPECT_TRUE(bool(d.form().surface()->onRightRelease));

    // The reference design's own frequency gives its dimensions back.
    d.type("Text1", "14.24");
    d.press("Command1");
    const QStringList r = lines(d.caption("Label1"));
    EXPECT_EQ(r.mid(2, 1), QStringList({u(" A = 443. cm")}));
    EXPECT_EQ(r.mid(11, 3), QStringList({u(" Oλικό μηκος = 1058. cm"), u(" Μηκος μικρου τμηματος = 281. cm"),
                                         u(" Μηκος μεγαλου τμηματος = 777. cm")}));

    d.press("Command2");
    EXPECT_EQ(d.caption("Label1"), QString());
    EXPECT_DOUBLE_EQ(static_cast<Form181a &>(d.page()).frequency(), 14.24);
}

TEST_F(Form181aTest, BadFrequencyKeepsTheResultsButIsStored)
{
    PageDriver d("Form181a");
    const QString before = d.caption("Label1");
    for (const char *bad : {"0", "abc", "-2"}) {
        SCOPED_TRACE(bad);
        d.type("Text1", u(bad));
        rftest::expectMessage(kTitle, kFrequencyMessage, rf::MsgResult::OK, rf::MsgIcon::Information);
        d.press("Command1");
        EXPECT_EQ(d.caption("Label1"), before);
    }
    EXPECT_DOUBLE_EQ(static_cast<Form181a &>(d.page()).frequency(), -2);
}

// A fresh balun page computes once for the 5 cm former with its start-up
// cable RG213, too thin a former for it: its own message comes, then RG58
// computes the choke.
void expectPipeMessage()
{
    rftest::expectMessage(kTitle, u(" Δωστε διαμετρο πηνιου dp  > 6 cm για RG58 και > 12.4 cm για το RG213 "
                                     "(δηλαδη dπηνιου=12*dkαλωδιου ) "));
}

TEST_F(Form181aTest, BalunLabelsHandTheFrequencyOver)
{
    const QStringList expected = balunByHand("29.3");
    ASSERT_EQ(expected[3], u("4.953 mm"));
    for (const char *label : {"Label4", "Label5"}) {
        SCOPED_TRACE(label);
        rftest::resetPages();
        PageDriver d("Form181a");
        EXPECT_EQ(d.caption(label), u("BalUn"));
        expectPipeMessage();
        d.click(label);
        PageDriver b("Form6005", false);
        ASSERT_TRUE(b.page().isShown());
        EXPECT_EQ(b.text("Text1"), u("29.3"));
        EXPECT_EQ(b.text("Text2"), u("5"));
        EXPECT_TRUE(b.value("Option6"));
        EXPECT_TRUE(b.value("Option2"));
        EXPECT_EQ(balunResults(b), expected);
    }
}

// The frequency read last goes, not the box's text; activation reads the box.
TEST_F(Form181aTest, BalunGetsTheFrequencyReadLast)
{
    const QStringList at142 = balunByHand("14.2");
    PageDriver d("Form181a");
    d.type("Text1", "14.2");
    expectPipeMessage();
    d.click("Label4");
    PageDriver b("Form6005", false);
    EXPECT_EQ(b.text("Text1"), u("29.3"));

    d.activate();   // back from the balun page: computes from the box
    EXPECT_EQ(lines(d.caption("Label1")).first(), u("f = 14.2 MHz."));
    d.click("Label5");
    EXPECT_EQ(b.text("Text1"), u("14.2"));
    EXPECT_EQ(balunResults(b), at142);
}

// A refused frequency is passed all the same; the balun page then gives its
// own message.
TEST_F(Form181aTest, RefusedFrequencyIsPassedOn)
{
    PageDriver d("Form181a");
    d.type("Text1", "0");
    rftest::expectMessage(kTitle, kFrequencyMessage);
    d.press("Command1");
    rftest::expectMessage(kTitle, u(" Δωστε συχνοτητα f  > 0 "));
    d.click("Label4");
    PageDriver b("Form6005", false);
    EXPECT_EQ(b.text("Text1"), u("0"));
}

} // namespace
