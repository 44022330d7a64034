// 3.2c  T network with a circuit Q: the worked example in both filters, the
// least Q and its message, Rπ < Rk, arm 2 taking up Xk, equal resistances,
// the refusals, start-up, clear, the coil links and the page it opens.
#include "pages/networks_2/t_network_calc.h"
#include "tests/pages/networks_1/network_test_support.h"
#include "tests/pages/networks_2/t_network_cases.h"

#include <cmath>
#include <complex>

using namespace t_network_test;
using rftest::PageDriver;

namespace {

// Page that runRows, runCoilCases and every PageDriver below open.
const char *const kPage = "Form512";
// The refused-Q message; the rows that expect it give "2.00 = Qk" (or "3.00 = Qk") as the title,
// so the title carries the least Q.
const char *const kQMessage = " Αλλαξτε την παραμετρο Q. Πρεπει Q>Qk= ";

// The start values' design (f 1.85, Rπ 50, Rk 10, Xk 0, Q 8, high-pass).
const std::map<std::string, std::string> kHighPass = {
    {"Label8", "Qk>="}, {"Label9", "2.00 "},      {"Label5", "C1="}, {"Label2", "496.69 pF"},
    {"Label6", "C2="},  {"Label3", "1075.37 pF"}, {"Label7", "L3="}, {"Label4", "4.88 μΗ"}};
// The start design's high-pass controls: capacitor pictures on arms 1 and 2, a coil on arm 3, and
// its wires. The low-pass pictures and both antenna-reactance pictures (Image4, Image5) stay
// hidden while Xk is 0.
const std::vector<const char *> kHighPassShown = {"Image1", "Image2", "Image3", "Line5", "Line12"};
const std::vector<const char *> kHighPassHidden = {"Image9", "Image10", "Image11", "Image4", "Image5"};

} // namespace

class Form512Test : public rftest::PageTest {};

TEST_F(Form512Test, DesignTable)
{
    // Each row opens a fresh page and types its boxes, then chooses its option or, with none,
    // presses Command1.
    runRows(kPage, {
        {"start values: high-pass", {}, nullptr, {}, kHighPass, kHighPassShown, kHighPassHidden},
        {"low-pass",
         {},
         "Option2",
         {},
         {{"Label8", "Qk>="}, {"Label9", "2.00 "}, {"Label5", "L1="}, {"Label2", "14.90 μΗ"}, {"Label6", "L2="},
          {"Label3", "6.88 μΗ"}, {"Label7", "C3="}, {"Label4", "1517.31 pF"}},
         {"Image9", "Image10", "Image11", "Line12"},
         {"Image1", "Image2", "Image3"}},
        {"Q 2.01 just above Qk", {{"Text5", "2.01"}}, nullptr, {}, {{"Label2", "19212.82 pF"}, {"Label4", "2.07 μΗ"}}},
        // Rπ < Rk: no least Q; m = √(50·2/10 − 1) = 3.
        {"Rπ 10, Rk 50, Q 1",
         {{"Text2", "10"}, {"Text3", "50"}, {"Text5", "1"}},
         nullptr,
         {},
         {{"Label8", ""}, {"Label9", ""}, {"Label2", "2867.66 pF"}, {"Label3", "1720.59 pF"}, {"Label4", "2.15 μΗ"}},
         kHighPassShown},
        {"Xk −80 makes arm 2 exactly 0: no element", {{"Text4", "-80"}}, nullptr, {},
         {{"Label2", "496.69 pF"}, {"Label4", "4.88 μΗ"}}, {"Image1", "Image3", "Line5", "Image4"}, armElement(2)},
        {"Xk −100 turns arm 2 into a coil", {{"Text4", "-100"}}, nullptr, {},
         {{"Label6", "L2="}, {"Label3", "1.72 μΗ"}}, {"Image10", "Image4"}, {"Image2", "Image5"}},
    });
}

TEST_F(Form512Test, QMustExceedQk)
{
    // A Q at or below Qk is refused; the labels and pictures keep the start design.
    runRows(kPage, {
        {"Q 2 equals Qk", {{"Text5", "2"}}, nullptr, {kQMessage}, kHighPass, kHighPassShown, {}, "2.00 = Qk"},
        {"Q 1.5 under Qk", {{"Text5", "1.5"}}, nullptr, {kQMessage}, kHighPass, kHighPassShown, {}, "2.00 = Qk"},
        // The labels of Qk are written before the message; the arms stay.
        {"Rk 5 raises Qk to 3.00", {{"Text3", "5"}, {"Text5", "3"}}, nullptr, {kQMessage},
         {{"Label8", "Qk>="}, {"Label9", "3.00 "}, {"Label2", "496.69 pF"}}, {}, {}, "3.00 = Qk"},
    });
}

TEST_F(Form512Test, RefusalsComeInOrderAndChangeNothing)
{
    // The rows pin the order of the checks: f, Rπ (Text2), Rk (Text3), Q. Only the first failure
    // speaks, Xk is never checked, and the resistances have no upper limit.
    runRows(kPage, {
        {"f 0 before everything", {{"Text1", "0"}, {"Text2", "0"}, {"Text3", "0"}, {"Text5", "0"}}, nullptr,
         {" Δωστε συχνοτητα f > 0 "}, kHighPass},
        {"Rπ 0 before Rk", {{"Text2", "0"}, {"Text3", "0"}}, nullptr, {" Δωστε R2 > 0 "}, kHighPass},
        {"Rπ negative", {{"Text2", "-50"}}, nullptr, {" Δωστε R2 > 0 "}, kHighPass},
        {"Rk 0 before Q", {{"Text3", "0"}, {"Text5", "0"}}, nullptr, {" Δωστε R1 > 0 "}, kHighPass},
        {"Rk negative", {{"Text3", "-10"}}, nullptr, {" Δωστε R1 > 0 "}, kHighPass},
        {"Q 0", {{"Text5", "0"}}, nullptr, {" Δωστε Q > 0 "}, kHighPass},
        {"Q negative", {{"Text5", "-8"}}, nullptr, {" Δωστε Q > 0 "}, kHighPass},
        {"Xk is not checked", {{"Text4", "-1000000"}}, nullptr, {}, {{"Label6", "L2="}, {"Label2", "496.69 pF"}}},
        {"Q is checked with equal resistances too", {{"Text3", "50"}, {"Text5", "0"}}, nullptr, {" Δωστε Q > 0 "},
         kHighPass},
        {"no upper limit on the resistances", {{"Text2", "50000000"}, {"Text5", "3000"}}, nullptr, {},
         {{"Label9", "2236.07 "}}},
    });
}

TEST_F(Form512Test, EqualResistancesCancelXkInArmOne)
{
    // Controls of arms 2 and 3 plus Line12; all of them are hidden when Rπ equals Rk, leaving arm
    // 1 alone in series.
    const std::vector<const char *> otherArms = concat(concat(armElement(2), armElement(3)), {"Line12"});
    runRows(kPage, {
        {"Xk 30: a series capacitor",
         {{"Text3", "50"}, {"Text4", "30"}},
         nullptr,
         {},
         {{"Label8", "Qk="}, {"Label9", "0.00 "}, {"Label5", "C1="}, {"Label2", "2867.66 pF"}},
         {"Image1", "Line5", "Image5"},
         concat(otherArms, {"Image9", "Image4"})},
        {"Xk −30: a series coil, whatever the filter",
         {{"Text3", "50"}, {"Text4", "-30"}},
         "Option2",
         {},
         {{"Label8", "Qk="}, {"Label9", "0.00 "}, {"Label5", "L1="}, {"Label2", "2.58 μΗ"}},
         {"Image9", "Line5", "Image4"},
         concat(otherArms, {"Image1", "Image5"})},
        {"Xk 0: no element at all",
         {{"Text3", "50"}},
         nullptr,
         {},
         {{"Label8", "Qk="}, {"Label9", "0.00 "}},
         {"Line5"},
         concat(concat(otherArms, armElement(1)), {"Image4", "Image5"})},
    });
}

// The designs match the antenna to Rπ at the input, and arm 2 is Q·Rk
// before it takes up Xk.
TEST_F(Form512Test, TheTMatchesTheAntenna)
{
    const struct {
        double Rp, Rk, Xk, Q;
    } cases[] = {{50, 10, 0, 8}, {10, 50, 0, 1}, {50, 10, -100, 2.5}, {75, 300, 40, 0.5}, {50, 49, 12, 0.2}};
    for (const auto &c : cases)
        for (bool highPass : {true, false}) {
            SCOPED_TRACE(testing::Message() << c.Rp << " " << c.Rk << " " << c.Xk << " " << c.Q << " " << highPass);
            // The arms come straight from the calculation functions, without the page, so the
            // match can be checked for any Q.
            const t_network::Arms x = highPass ? t_network::HighPassT(c.Rp, c.Rk, c.Xk, c.Q)
                                               : t_network::LowPassT(c.Rp, c.Rk, c.Xk, c.Q);
            // Arm 2 and Xk together make −Q·Rk for high-pass and +Q·Rk for low-pass. For example Q
            // 8 and Rk 10 give −80, which is why Xk −80 in DesignTable leaves arm 2 with no
            // element.
            EXPECT_NEAR(x.X2 + c.Xk, (highPass ? -1 : 1) * c.Q * c.Rk, 1e-9);
            // High-pass puts a negative reactance in arm 1 and a positive one in arm 3; low-pass
            // the opposite.
            EXPECT_EQ(x.X1 < 0, highPass);
            EXPECT_EQ(x.X3 > 0, highPass);
            // tResponse treats arm 2 as in series with the antenna, arm 3 as shunt and arm 1 as in
            // series at the input; a match needs a real part of Rπ and an imaginary part of 0.
            const std::complex<double> zin = tResponse(x, c.Rk, c.Xk).input;
            EXPECT_NEAR(zin.real(), c.Rp, 1e-9);
            EXPECT_NEAR(zin.imag(), 0, 1e-9);
        }
    // √(50/10 − 1) = 2, which the page shows as Qk "2.00 ".
    EXPECT_EQ(t_network::minimumQ(50, 10), 2);
}

TEST_F(Form512Test, StartUp)
{
    PageDriver d(u(kPage));
    EXPECT_EQ(d.form().caption().toStdString(), "3.2c  Δικτυωματα Προσαρμογης τυπου  Τ");
    // Start boxes in order: f, Rπ, Rk, Xk, Q.
    expectStartUp(d, {"1.85", "50", "10", "0", "8"});
    EXPECT_TRUE(d.value("Option1"));
    EXPECT_FALSE(d.value("Option2"));
    EXPECT_EQ(d.control("Image3").widget()->toolTip().toStdString(),
              "Πατειστε εδω για να υπολογισετε τις σπειρες του πηνιου");

    // Activation computes what the boxes hold.
    d.type("Text5", "3");
    d.focus("Text5");
    // Activation recomputes with Q 3 and returns the focus to Text1; L3 becomes 2.15 μΗ, as in the
    // Rπ 10, Rk 50 row.
    d.activate();
    EXPECT_EQ(d.caption("Label4").toStdString(), "2.15 μΗ");
    EXPECT_EQ(d.focusedControl().toStdString(), "Text1");
}

TEST_F(Form512Test, ClearEmptiesTheValuesAndTheTilde)
{
    PageDriver d(u(kPage));
    d.press("Command2");
    for (const char *l : {"Label1", "Label2", "Label3", "Label4"})
        EXPECT_TRUE(d.caption(l).isEmpty()) << l;
    // A Row used only for its captions and shown pictures: the names, Qk and pictures survive the
    // clear.
    expectShows(d, {"kept", {}, nullptr, {}, {{"Label5", "C1="}, {"Label8", "Qk>="}, {"Label9", "2.00 "}},
                    kHighPassShown});
    // A press writes the values again but leaves Label1 ("~") empty.
    d.press("Command1");
    EXPECT_EQ(d.caption("Label2").toStdString(), "496.69 pF");
    EXPECT_TRUE(d.caption("Label1").isEmpty());
}

TEST_F(Form512Test, CoilPicturesHandTheirCoilsToForm11)
{
    // Form11 receives the shown inductance to three decimals, e.g. 4.88 μΗ becomes "4.878".
    runCoilCases(kPage, {
        {"arm 3 of the high-pass, Form11 closed", false, nullptr, "Image3", "4.878"},
        {"arm 3 of the high-pass, Form11 open", true, nullptr, "Image3", "4.878"},
        {"arm 1 of the low-pass, Form11 open", true, "Option2", "Image9", "14.901"},
        {"arm 2 of the low-pass, Form11 closed", false, "Option2", "Image10", "6.882"},
    });

    // After a clear and a refused Q the link passes the last design's coil.
    rftest::resetPages();
    PageDriver d(u(kPage));
    // Clear, then a refused Q 1, so no new design is computed before the click.
    d.press("Command2");
    d.type("Text5", "1");
    rftest::expectMessage(u("2.00 = Qk"), u(kQMessage));
    d.press("Command1");
    d.click("Image3");
    // The link still hands over the start design's arm 3 coil, the last one computed.
    expectCoil("4.878");
}

TEST_F(Form512Test, ButtonOneOpensForm502)
{
    // Form502 starts from its own settings.
    network_test::storeThreePanel(QStringLiteral("ATFormas502T"),
                                  {"7.05", "50", "25", "0", "5", "5", "5", "1", "1", "1", "3", "2", "2", "2"});
    PageDriver d(u(kPage));
    d.press("Command3");
    rf::Page &t = PageDriver::pageNamed("Form502");
    ASSERT_TRUE(t.isShown());
    EXPECT_EQ(t.form().caption().toStdString(), "3.2b  Δικτυωματα Προσαρμογης τυπου  Τ");
    // Nothing of this page was written into it.
    EXPECT_EQ(PageDriver(QStringLiteral("Form502"), false).text("Text1").toStdString(), "7.05");
}
