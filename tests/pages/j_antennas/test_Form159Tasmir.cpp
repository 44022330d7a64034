// The J after the second method (Form159Tasmir): the worked examples of both
// options, the six checks with the limit of Zjpole in the title, impedances
// that leave no feed point, and the way back to the first method.
#include "tests/pages/j_antennas/j_antenna_cases.h"

#include "pages/j_antennas/j_antenna.h"

#include <gtest/gtest.h>

using rftest::PageDriver;
using namespace j_antenna_cases;

namespace {

class Form159TasmirTest : public ::testing::Test {
protected:
    void SetUp() override { rftest::resetPages(); }
    void TearDown() override { rftest::resetPages(); }
};

// These are the tube results at 144 MHz with the defaults ZA 3500, ZF 50, Zjpole 300 and vf 1.
// Here λ = 30000 / 144 = 208.33 cm, and E is printed in millimetres, not centimetres.
const QStringList kTubes144 = {
    u("   Μηκος κύματος       λ = 208.33 cm"),  u("   Μήκος διπόλου A = 100.66 cm"),
    u("   Μήκος Stub-J  B = 54.95 cm"),         u("   Υψος τροφοδοσιας C = 5.67 cm"),
    u("   Μήκος G = 49.29 cm"),                 u("   Ολικο υψος κεραίας H = 153.84 cm"),
    u("   Απόσταση μεταξύ αξόνων Ε = 61.32 mm"), u("   Κυματ.αντίστ.γραμ.προσ.J Ζπ = 300. Ω"),
    u("   Μήκος φουρκέτας φάσεως L = 49.02 cm"),
};

// Types ZA, ZF and Zjpole and computes.
void impedances(PageDriver &d, const char *za, const char *zf, const char *zj)
{
    // Only the three impedance boxes are typed, so frequency, diameter and vf keep whatever the
    // test set before.
    d.type("Text4", u(za));
    d.type("Text5", u(zf));
    d.type("Text6", u(zj));
    d.press("Command1");
}

TEST_F(Form159TasmirTest, OpensWithTheTubeDefaults)
{
    PageDriver d("Form159Tasmir");
    EXPECT_EQ(d.form().caption(), u("1.2.32b    H Κεραία μορφής J"));
    const QStringList boxes = {d.text("Text1"), d.text("Text2"), d.text("Text3"),
                               d.text("Text4"), d.text("Text5"), d.text("Text6")};
    EXPECT_EQ(boxes, QStringList({"144", "10", "1", "3500", "50", "300"}));
    EXPECT_TRUE(d.value("Option1"));
    EXPECT_EQ(d.caption("Label1"), u("  Συχνοτητα    f = 144 MHz.\r\n") + kTubes144.join(u("\r\n\r\n")));
    EXPECT_TRUE(rftest::messages().shown.empty());

    // The angles behind those lengths.
    const auto stub = j_antennas::MatchingStubAngles(144, 3500, 50, 300, 1);
    ASSERT_TRUE(stub.has_value());
    EXPECT_NEAR(stub->theta1, 9.80, 0.005);
    EXPECT_NEAR(stub->theta2, 85.24, 0.005);
}

TEST_F(Form159TasmirTest, TheOptionsPresetDiameterAndVelocityFactor)
{
    PageDriver d("Form159Tasmir");
    // Choosing an option writes its diameter and velocity factor into Text2 and Text3 and
    // recomputes. The results come from the boxes, so typing 10 and 1 back over option 2 gives the
    // option 1 results.
    d.chooseWithMouse("Option2");
    EXPECT_EQ(d.text("Text2"), "0.81");
    EXPECT_EQ(d.text("Text3"), "0.82");
    const QStringList v = valueLines(d);
    EXPECT_EQ(v, QStringList({u("   Μηκος κύματος       λ = 208.33 cm"), u("   Μήκος διπόλου A = 101.87 cm"),
                              u("   Μήκος Stub-J  B = 45.06 cm"), u("   Υψος τροφοδοσιας C = 4.65 cm"),
                              u("   Μήκος G = 40.41 cm"), u("   Ολικο υψος κεραίας H = 143.94 cm"),
                              u("   Απόσταση μεταξύ αξόνων Ε = 8.56 mm"), u("   Κυματ.αντίστ.γραμ.προσ.J Ζπ = 300. Ω"),
                              u("   Μήκος φουρκέτας φάσεως L = 42.28 cm")}));
    // Typed values over the second option give the first option's results.
    d.type("Text2", "10");
    d.type("Text3", "1");
    d.press("Command1");
    EXPECT_EQ(valueLines(d), kTubes144);
    // A change of option overwrites what was typed.
    d.type("Text2", "7");
    // Choosing Option1 overwrites the 7 typed into Text2 with 10.
    d.chooseWithMouse("Option1");
    EXPECT_EQ(d.text("Text2"), "10");
}

TEST_F(Form159TasmirTest, ChecksInTheirOrderLeaveEveryResult)
{
    struct Case {
        const char *f, *d, *vf, *za, *zf, *zj, *message, *title;
    };
    // The Zjpole message text is fixed. The limit goes into the title with two decimals, followed
    // by "Ω > Zjpole".
    const char *zjMessage = " Δωστε αντισταση γραμμης jpole, βελτιστη τιμη Zjpole=300Ω και Zjpole <Sqr(ZA * ZF) ";
    // Each case keeps the fields before the tested one valid and breaks that one, and one message
    // per press shows the checks stop at the first failure. The limits trace as √(50 · 3500) =
    // 418.33, √(75 · 3500) = 512.35 and √(50 · 3200) = 400.00. Zjpole equal to 400 is refused, so
    // the check is strict. With ZA 40 and ZF 50 the limit is √2000 = 44.72, which Zjpole 30
    // passes, so it is the feed-point check that refuses.
    const Case cases[] = {
        {"0", "0", "0", "0", "0", "0", " Δωστε συχνοτητα σε  ΜΗΖ f > 0 ", "ΠΡΟΣΟΧΗ "},
        {"144", "", "0", "0", "0", "0", " Δωστε διαμετρο κεραίας σε mm  d > 0 ", "ΠΡΟΣΟΧΗ "},
        {"144", "10", "-1", "0", "0", "0",
         " Δωστε  τον συντελεστη ταχυτητας γραμμης προσαρμογης J  (πχ vf =1 για αερα, vf=0.82 για γραμ.TV 300Ω και "
         "0.86 για γραμ.450Ω)",
         "ΠΡΟΣΟΧΗ "},
        {"144", "10", "1", "abc", "0", "0", " Δωστε αντισταση ακρου διπολου ΖΑ > 0 τυπικη τιμη ZA= 3500Ω ", "ΠΡΟΣΟΧΗ "},
        {"144", "10", "1", "3500", "", "0", " Δωστε αντισταση coax ZF=50Ω ή 75Ω > 0 ", "ΠΡΟΣΟΧΗ "},
        // Zjpole: the limit √(ZF·ZA) is in the title, and strict.
        {"144", "10", "1", "3500", "50", "0", zjMessage, "418.33 Ω > Zjpole"},
        {"144", "10", "1", "3500", "50", "", zjMessage, "418.33 Ω > Zjpole"},
        {"144", "10", "1", "3500", "75", "600", zjMessage, "512.35 Ω > Zjpole"},
        {"144", "10", "1", "3200", "50", "400", zjMessage, "400.00 Ω > Zjpole"},
        // With ZA not above ZF the impedances can leave no feed point.
        {"144", "10", "1", "40", "50", "30",
         " Με αυτες τις αντιστασεις δεν υπαρχει σημειο τροφοδοσιας, δωστε ΖΑ > ΖF ", "ΠΡΟΣΟΧΗ "},
    };
    // One page serves all cases. Every press is refused, so the default tube lines must survive
    // each of them.
    PageDriver d("Form159Tasmir");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.message);
        SCOPED_TRACE(c.title);
        d.type("Text1", u(c.f));
        d.type("Text2", u(c.d));
        d.type("Text3", u(c.vf));
        expectInformation(c.message, c.title);
        impedances(d, c.za, c.zf, c.zj);
        EXPECT_TRUE(rftest::messages().expected.empty());
        EXPECT_EQ(valueLines(d), kTubes144);
    }
}

TEST_F(Form159TasmirTest, ImpedancesJustInsideTheLimitsCompute)
{
    PageDriver d("Form159Tasmir");
    // 399.99 is just under √(50 · 3200) = 400 and computes. Its impedance line still reads "400."
    // because the shown value is rounded.
    impedances(d, "3200", "50", "399.99");
    EXPECT_EQ(valueLines(d).value(7), u("   Κυματ.αντίστ.γραμ.προσ.J Ζπ = 400. Ω"));
    // ZA just above ZF: a feed point on the stub.
    impedances(d, "60", "50", "30");
    EXPECT_EQ(valueLines(d).value(7), u("   Κυματ.αντίστ.γραμ.προσ.J Ζπ = 30. Ω"));
    EXPECT_TRUE(rftest::messages().shown.empty());
}

TEST_F(Form159TasmirTest, NoFeedPointWhereTheQuantityUnderTheRootIsNotPositive)
{
    // In 40 / 50 / 30, ZA is below ZF. In 50 / 50 / 50 the quantity is exactly zero, which also
    // counts as no feed point. The defaults do have one.
    EXPECT_FALSE(j_antennas::MatchingStubAngles(144, 40, 50, 30, 1).has_value());
    EXPECT_FALSE(j_antennas::MatchingStubAngles(144, 50, 50, 50, 1).has_value());   // Γ = 0, n = 1: zero
    EXPECT_TRUE(j_antennas::MatchingStubAngles(144, 3500, 50, 300, 1).has_value());
}

TEST_F(Form159TasmirTest, ClearingEmptiesTheResults)
{
    PageDriver d("Form159Tasmir");
    // Focus goes on Command2 first, so a focused Text1 afterwards is the clear button's doing.
    d.focus("Command2");
    d.press("Command2");
    EXPECT_EQ(d.caption("Label1"), "");
    EXPECT_EQ(d.focusedControl(), "Text1");
    d.press("Command1");
    EXPECT_EQ(valueLines(d), kTubes144);
}

} // namespace
