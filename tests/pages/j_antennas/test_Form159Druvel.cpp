// The J after the first method (Form159Druvel): the tube and the line
// computations and their results text, what each option shows, the checks
// in their order, clearing, and the menu entry to the second method.
#include "tests/pages/j_antennas/j_antenna_cases.h"

#include "app/page.h"

#include <gtest/gtest.h>

using rftest::PageDriver;
using namespace j_antenna_cases;

namespace {

class Form159DruvelTest : public ::testing::Test {
protected:
    void SetUp() override { rftest::resetPages(); }
    void TearDown() override { rftest::resetPages(); }
};

// These are the nine value lines for the tube option at 145 MHz with 10 mm. Here E is 4.41 cm, and
// the thick-conductor test shows 20 mm raising it to 6 cm, three diameters.
const QStringList kTubes145 = {
    u("   Μηκος κύματος       λ = 206.9 cm"),    u("   Μήκος διπόλου A = 99.96 cm"),
    u("   Μήκος Stub-J  B = 48.33 cm"),        u("   Υψος τροφοδοσιας C = 4.54 cm"),
    u("   Μήκος G = 43.79 cm"),                u("   Ολικο υψος κεραίας H = 148.28 cm"),
    u("   Απόσταση μεταξύ αξόνων Ε = 4.41 cm"), u("   Κυματ. αντίστ. γραμ. προσ.Ζπ = 253.8 Ω"),
    u("   Μήκος φουρκέτας φάσεως L = 49.52 cm"),
};

TEST_F(Form159DruvelTest, OpensWithTheTubeResults)
{
    PageDriver d("Form159Druvel");
    EXPECT_EQ(d.form().caption(), u("1.2.32    H Κεραία μορφής J"));
    EXPECT_EQ(d.text("Text1"), "145");
    EXPECT_EQ(d.text("Text2"), "10");
    EXPECT_EQ(d.text("Text3"), "0.82");
    EXPECT_TRUE(d.value("Option1"));
    EXPECT_FALSE(d.value("Option2"));
    EXPECT_TRUE(d.visible("Frame8"));
    EXPECT_FALSE(d.visible("Frame5"));
    EXPECT_FALSE(d.visible("Label2"));
    // The frequency line, one break, then an empty line between two lines.
    EXPECT_EQ(d.caption("Label1"), u("  Συχνοτητα    f = 145 MHz.\r\n") + kTubes145.join(u("\r\n\r\n")));
    EXPECT_EQ(d.caption("Label8"), "0.497 m");
    EXPECT_EQ(d.caption("Label9"), "1.490 m");
    EXPECT_TRUE(rftest::messages().shown.empty());
}

TEST_F(Form159DruvelTest, TheLineOptionHasNoSpacingOrImpedanceAndKeepsTheTubeLabels)
{
    PageDriver d("Form159Druvel");
    // Choosing the line option recomputes at once. Frame8 gives way to Frame5 and Label2, and the
    // list loses the spacing and impedance lines, seven instead of nine. Label8 and Label9 keep
    // their values, and switching back restores the tube lines exactly.
    d.chooseWithMouse("Option2");
    EXPECT_FALSE(d.visible("Frame8"));
    EXPECT_TRUE(d.visible("Frame5"));
    EXPECT_TRUE(d.visible("Label2"));
    EXPECT_EQ(valueLines(d), QStringList({u("   Μηκος κύματος       λ = 206.9 cm"), u("   Μήκος διπόλου A = 95.9 cm"),
                                          u("   Μήκος Stub-J  B = 42.41 cm"), u("   Μήκος C = 3.21 cm"),
                                          u("   Μήκος G = 39.2 cm"), u("   Ολικο υψος κεραίας H = 138.31 cm"),
                                          u("   Μήκος φουρκέτας φάσεως L = 42.41 cm")}));
    EXPECT_EQ(d.caption("Label8"), "0.497 m");
    EXPECT_EQ(d.caption("Label9"), "1.490 m");
    d.chooseWithMouse("Option1");
    EXPECT_EQ(valueLines(d), kTubes145);
    EXPECT_TRUE(d.visible("Frame8"));
    EXPECT_FALSE(d.visible("Label2"));
}

TEST_F(Form159DruvelTest, AThickConductorSpacesTheStubByThreeDiameters)
{
    PageDriver d("Form159Druvel");
    // With 20 mm, three diameters make E = 6 cm, and A, B, H and L come out shorter than at 10 mm.
    // Index 5 is H because valueLines drops the frequency line and the empty lines.
    d.type("Text2", "20");
    d.press("Command1");
    const QStringList v = valueLines(d);
    ASSERT_EQ(v.size(), 9);
    EXPECT_EQ(v[1], u("   Μήκος διπόλου A = 98.96 cm"));
    EXPECT_EQ(v[2], u("   Μήκος Stub-J  B = 47.53 cm"));
    EXPECT_EQ(v[5], u("   Ολικο υψος κεραίας H = 146.49 cm"));
    EXPECT_EQ(v[6], u("   Απόσταση μεταξύ αξόνων Ε = 6. cm"));
    EXPECT_EQ(v[7], u("   Κυματ. αντίστ. γραμ. προσ.Ζπ = 206.7 Ω"));
    EXPECT_EQ(v[8], u("   Μήκος φουρκέτας φάσεως L = 48.72 cm"));
}

TEST_F(Form159DruvelTest, ChecksInTheirOrderPerOptionLeaveEveryResult)
{
    // A null message marks a field the option ignores. That press computes without a message and
    // gives the same text as the option's default run.
    struct Case {
        const char *option, *f, *d, *vf, *message;
    };
    const Case cases[] = {
        {"Option1", "0", "0", "0.82", " Δωστε συχνοτητα f > 0 "},
        {"Option1", "145", "", "0.82", " Δωστε διαμετρο κεραίας σε mm  d > 0 "},
        {"Option1", "145", "10", "0", nullptr},   // the tubes ignore vf
        {"Option2", "abc", "10", "0", " Δωστε συχνοτητα f > 0 "},
        {"Option2", "145", "10", "0",
         " Δωστε  τον συντελεστη ταχυτητας γραμμης προσαρμογης J  πχ vf=0.83 για γραμ.300Ω και 0.86 για γραμ.450Ω"},
        {"Option2", "145", "0", "0.82", nullptr},   // the line ignores d
    };
    // Each case gets a fresh page and resets at the end, so the option and the three boxes start
    // from their defaults. `before` is read after choosing the option, so it holds that option's
    // default result.
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.option) + " " + c.f + "/" + c.d + "/" + c.vf);
        PageDriver d("Form159Druvel");
        d.chooseWithMouse(u(c.option));
        const QString before = d.caption("Label1");
        const auto shown = rftest::messages().shown.size();
        d.type("Text1", u(c.f));
        d.type("Text2", u(c.d));
        d.type("Text3", u(c.vf));
        // A refused press uses up the one expected message and leaves Label1 and Label8 as they
        // were.
        if (c.message) {
            expectInformation(c.message);
            d.press("Command1");
            EXPECT_TRUE(rftest::messages().expected.empty());
            EXPECT_EQ(d.caption("Label1"), before);
            EXPECT_EQ(d.caption("Label8"), "0.497 m");
        } else {
            d.press("Command1");
            EXPECT_EQ(rftest::messages().shown.size(), shown);
            EXPECT_EQ(d.caption("Label1"), before);
        }
        rftest::resetPages();
    }
}

TEST_F(Form159DruvelTest, ClearingEmptiesTheResultAndTheSecondFormsLabels)
{
    PageDriver d("Form159Druvel");
    // Focus is put on Command2 first, so finding Text1 focused afterwards shows that clearing
    // moves the focus there.
    d.focus("Command2");
    d.press("Command2");
    EXPECT_EQ(d.caption("Label1"), "");
    EXPECT_EQ(d.caption("Label8"), "");
    EXPECT_EQ(d.caption("Label9"), "");
    EXPECT_EQ(d.focusedControl(), "Text1");
    // Label8 and Label9, emptied by clearing, are filled again by the next computation.
    d.press("Command1");
    EXPECT_EQ(valueLines(d), kTubes145);
    EXPECT_EQ(d.caption("Label9"), "1.490 m");
}

TEST_F(Form159DruvelTest, TheMenuEntryOpensTheSecondMethodAndItsButtonComesBack)
{
    PageDriver d("Form159Druvel");
    rf::MenuItem *item = d.form().findMenuItem(QStringLiteral("nuTasmirItem"));
    ASSERT_NE(item, nullptr);
    // The menu opens Form159Tasmir with its own default of 144. After the first page is closed,
    // Command3 there shows it again with 145 in Text1.
    d.menu("nuTasmirItem");
    rf::Page &tasmir = PageDriver::pageNamed("Form159Tasmir");
    EXPECT_TRUE(tasmir.isShown());
    PageDriver t("Form159Tasmir", false);
    EXPECT_EQ(t.text("Text1"), "144");
    d.close();
    t.press("Command3");
    EXPECT_TRUE(d.page().isShown());
    EXPECT_EQ(d.text("Text1"), "145");
}

} // namespace
