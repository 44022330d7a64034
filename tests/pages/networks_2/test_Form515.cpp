// The L network with its resulting phase: the designs on either side, the
// antenna's reactance taken into the shunt or the series element, equal
// resistances, the refusals, the clear button, the coil links and the two
// "1" buttons.
#include "pages/networks_2/Form515.h"
#include "tests/pages/networks_2/l_pi_cases.h"

#include <QWidget>

using namespace t_network_test;
using namespace l_pi_test;
using rftest::PageDriver;

namespace {

const char *const kFrequency = " Δωστε συχνοτητα f > 0 ";
const char *const kRpi = " Δωστε 0<Rπ<10ΜΩ ";
const char *const kRk = " Δωστε 0<Rk<10ΜΩ ";


} // namespace

class Form515Test : public rftest::PageTest {};

// Each row gives a name, the boxes typed, the option chosen (nullptr keeps low-pass), the expected
// messages, the captions, the controls that must show and those that must be hidden. The defaults
// are f 1.85 MHz, Rπ 50, Rk 25. They give Q = √(50/25 − 1) = 1 and φ = atan Q = 45°. Δf is 1850
// kHz / Q. X1 = −Rπ/Q = −50 Ω, so C1 = 1/(2π·1.85 MHz·50 Ω) = 1720.59 pF. X3 = Q·Rk = 25 Ω, so L3
// = 2.15 μH.
TEST_F(Form515Test, DesignTable)
{
    // Rk 200 gives Q = √(200/50 − 1) = 1.732, X2 = −200/1.732 = −115.47 Ω and X3 = Q·Rπ = 86.60 Ω.
    // With Rk 100 and Xk −100 the antenna's parallel form is 200 Ω with −200 Ω, so Q is again
    // 1.732. X2 in parallel with −200 Ω must give ∓115.47 Ω, hence −273.21 or +73.21. On the
    // transmitter side the series arm takes up Xk: X3 = Q·Rk − Xk. That gives 25 − 25 = 0, a wire,
    // for Xk 25. Rπ 75, Rk 50, Xk 50 gives 0.707·50 − 50 = −14.64.
    runRows(
        "Form515",
        {
            {"defaults, low-pass: shunt at the transmitter, n = 2",
             {},
             nullptr,
             {},
             {{"Label21", "φ="}, {"Label17", "45.00 μοιρες"}, {"Label8", "Q="}, {"Label9", "1.000 "},
              {"Label18", "Δf="}, {"Label19", "1850.0 KHZ "}, {"Label5", "C1="}, {"Label2", "1720.59 pF"},
              {"Label10", "-50.00 Ω = X1"}, {"Label7", "L3="}, {"Label4", "2.15 μΗ"}, {"Label12", "25.00 Ω = X3"},
              {"Label1", "~"}},
             {"Image1", "Line5", "Label5", "Label2", "Label10", "Image3", "Line12", "Label7", "Label4", "Label12"},
             plus(position(2), {"Image9", "Image11", "Image4", "Image5"})},
            {"defaults, high-pass",
             {},
             "Option1",
             {},
             {{"Label5", "L1="}, {"Label2", "4.30 μΗ"}, {"Label10", "50.00 Ω = X1"}, {"Label7", "C3="},
              {"Label4", "3441.19 pF"}, {"Label12", "-25.00 Ω = X3"}, {"Label17", "45.00 μοιρες"},
              {"Label9", "1.000 "}},
             {"Image9", "Image11", "Line5", "Line12"},
             plus(position(2), {"Image1", "Image3"})},
            {"Rk 200: shunt at the antenna, n = 4",
             {{"Text3", "200"}},
             nullptr,
             {},
             {{"Label9", "1.732 "}, {"Label17", "60.00 μοιρες"}, {"Label19", "1068.1 KHZ "},
              {"Label12", "86.60 Ω = X3"}, {"Label7", "L3="}, {"Label4", "7.45 μΗ"}, {"Label11", "-115.47 Ω = X2"},
              {"Label6", "C2="}, {"Label3", "745.04 pF"}},
             {"Image2", "Line9", "Label11", "Image3", "Line12"},
             plus(position(1), {"Image10", "Image11"})},
            {"Rk 100, Xk -100, low-pass: Xp takes part of the shunt",
             {{"Text3", "100"}, {"Text4", "-100"}},
             nullptr,
             {},
             {{"Label11", "-273.21 Ω = X2"}, {"Label6", "C2="}, {"Label3", "314.89 pF"}, {"Label12", "86.60 Ω = X3"}},
             {"Image2", "Image4"},
             plus(position(1), {"Image5", "Image10"})},
            {"Rk 100, Xk -100, high-pass",
             {{"Text3", "100"}, {"Text4", "-100"}},
             "Option1",
             {},
             {{"Label11", "73.21 Ω = X2"}, {"Label6", "L2="}, {"Label3", "6.30 μΗ"}, {"Label12", "-86.60 Ω = X3"},
              {"Label7", "C3="}},
             {"Image10", "Image11", "Image4"},
             plus(position(1), {"Image2", "Image3"})},
            {"Rk 25, Xk 25: Rp = Rπ, the series element is a plain wire",
             {{"Text4", "25"}},
             nullptr,
             {},
             {{"Label10", "-50.00 Ω = X1"}, {"Label2", "1720.59 pF"}, {"Label17", "45.00 μοιρες"}},
             {"Image1", "Line12", "Image5"},
             plus(position(2), {"Label12", "Image3", "Image11", "Label7", "Label4", "Image4"})},
            {"Rπ 75, Rk 50, Xk 50: both designs run, the transmitter side remains",
             {{"Text2", "75"}, {"Text3", "50"}, {"Text4", "50"}},
             nullptr,
             {},
             {{"Label9", "0.707 "}, {"Label17", "35.26 μοιρες"}, {"Label19", "2616.3 KHZ "},
              {"Label12", "-14.64 Ω = X3"}, {"Label7", "C3="}, {"Label4", "5874.48 pF"},
              {"Label10", "-106.07 Ω = X1"}, {"Label2", "811.10 pF"}},
             {"Image11", "Image1", "Line12"},
             plus(position(2), {"Image3"})},
            {"Rπ = Rk = 50, Xk 30: one series capacitor",
             {{"Text3", "50"}, {"Text4", "30"}},
             nullptr,
             {},
             {{"Label12", "-30.00 Ω = Χ3"}, {"Label7", "C3="}, {"Label4", "2867.66 pF"}, {"Label17", ""},
              {"Label8", ""}, {"Label9", ""}, {"Label18", ""}, {"Label19", ""}, {"Label21", "φ="}},
             {"Image11", "Line12", "Label12", "Label7", "Label4", "Image5"},
             plus(plus(position(1), position(2)), {"Image3", "Image4"})},
            {"Rπ = Rk = 50, Xk -30: one series coil",
             {{"Text3", "50"}, {"Text4", "-30"}},
             nullptr,
             {},
             {{"Label12", "30.00 Ω = Χ3"}, {"Label7", "L3="}, {"Label4", "2.58 μΗ"}},
             {"Image3", "Line12", "Image4"},
             plus(plus(position(1), position(2)), {"Image11", "Image5"})},
            {"Rπ = Rk, Xk 0: only the top rail",
             {{"Text3", "50"}},
             nullptr,
             {},
             {},
             {"Line12"},
             plus(plus(position(1), position(2)), {"Image3", "Image11", "Label7", "Label4", "Label12", "Image4", "Image5"})},
            {"frequency 0 refused, the design stays",
             {{"Text1", "0"}, {"Text2", "75"}},
             nullptr,
             {kFrequency},
             {{"Label2", "1720.59 pF"}, {"Label4", "2.15 μΗ"}, {"Label9", "1.000 "}}},
            {"Rπ 10,000,000 refused",
             {{"Text2", "10000000"}},
             nullptr,
             {kRpi},
             {{"Label2", "1720.59 pF"}}},
            {"an empty Rk refused",
             {{"Text3", ""}},
             nullptr,
             {kRk},
             {{"Label2", "1720.59 pF"}}},
            {"Rπ and Rk just under 10 MΩ accepted",
             {{"Text2", "9999999"}, {"Text3", "9999999"}},
             nullptr,
             {},
             {{"Label9", ""}}},
        });
}

// Equal resistances empty the captions; a later design with Rπ ≠ Rk writes
// them again with their values.
TEST_F(Form515Test, CaptionsReturnAfterEqualResistances)
{
    // Rπ stays at its default 50, so Rk 50 makes the resistances equal. The series capacitor alone
    // cancels Xk 30, and the Q and Δf captions are emptied.
    PageDriver d(QStringLiteral("Form515"));
    d.type(QStringLiteral("Text3"), QStringLiteral("50"));
    d.type(QStringLiteral("Text4"), QStringLiteral("30"));
    d.press(QStringLiteral("Command1"));
    EXPECT_EQ(d.caption(QStringLiteral("Label8")), QString());
    EXPECT_EQ(d.caption(QStringLiteral("Label18")), QString());
    // Rk 25 with Xk still 30 gives Q = √(50/25 − 1) = 1, so the captions come back with 1.000.
    d.type(QStringLiteral("Text3"), QStringLiteral("25"));
    d.press(QStringLiteral("Command1"));
    EXPECT_EQ(d.caption(QStringLiteral("Label8")), u("Q="));
    EXPECT_EQ(d.caption(QStringLiteral("Label18")), u("Δf="));
    EXPECT_EQ(d.caption(QStringLiteral("Label9")), u("1.000 "));
}

// 1720.59 pF is C1 of the default design, the value given to the shared check for this page.
TEST_F(Form515Test, ClearBlanksTheTildeUntilReload) { expectClearBlanksTheTildeUntilReload("Form515", "1720.59 pF"); }

// The coil pictures hand the L of the last computation to Form11, closed or
// open with other values; a clear or a refused press changes nothing.
TEST_F(Form515Test, CoilLinks)
{
    PageDriver d(QStringLiteral("Form515"));
    // Image3 is the series coil of the default low-pass design. Form11 receives its unrounded
    // value, 2.151, against the 2.15 μH caption.
    d.click(QStringLiteral("Image3"));
    expectCoil("2.151");

    d.chooseWithMouse(QStringLiteral("Option1"));   // L1 = 4.30 μΗ
    openForm11WithOtherValues();
    // Image9 is the shunt coil of the high-pass design: L1 = 50 Ω / (2π·1.85 MHz) = 4.301 μH.
    d.click(QStringLiteral("Image9"));
    expectCoil("4.301");

    // The clear comes first. The frequency message expected next belongs to the Command1 press
    // with f 0 just after it.
    d.press(QStringLiteral("Command2"));
    rftest::expectMessage(u("ΠΡΟΣΟΧΗ "), u(kFrequency));
    d.type(QStringLiteral("Text1"), QStringLiteral("0"));
    d.press(QStringLiteral("Command1"));
    openForm11WithOtherValues();
    // Coming back to the page activates it, which presses Command1 again.
    rftest::expectMessage(u("ΠΡΟΣΟΧΗ "), u(kFrequency));
    // Neither the clear nor the two refused presses replaced the stored coil, so 4.301 still
    // passes.
    d.click(QStringLiteral("Image9"));
    expectCoil("4.301");

    // Position 2 as a coil: Rk 100, Xk −100, high-pass.
    d.type(QStringLiteral("Text1"), QStringLiteral("1.85"));
    d.type(QStringLiteral("Text3"), QStringLiteral("100"));
    d.type(QStringLiteral("Text4"), QStringLiteral("-100"));
    // With f back at 1.85, the antenna-side high-pass design gives X2 = +73.21 Ω. L2 =
    // 73.21/(2π·1.85 MHz) = 6.298 μH, and Image10 hands it on.
    d.press(QStringLiteral("Command1"));
    d.click(QStringLiteral("Image10"));
    expectCoil("6.298");
}

TEST_F(Form515Test, AntennaReactancePictureFollowsText4) { expectAntennaPictureFollowsText4("Form515"); }

// The seen "1" opens Form503 and lies in front of the frequency frame, first
// in the tab order; the other opens Form501, lies behind it, last in the order.
TEST_F(Form515Test, OneButtons)
{
    rftest::messages().strict = false;   // the neighbours' own start-up is not in question
    PageDriver d(QStringLiteral("Form515"));
    // In Qt a later child of the same parent is stacked above an earlier one. The index in
    // children() therefore tells which button lies in front of Frame1.
    QWidget *frame = d.control(QStringLiteral("Frame1")).widget();
    const QObjectList &order = frame->parentWidget()->children();
    EXPECT_GT(order.indexOf(d.control(QStringLiteral("Command3")).widget()), order.indexOf(frame));
    EXPECT_LT(order.indexOf(d.control(QStringLiteral("Command5")).widget()), order.indexOf(frame));

    // The tab chain is followed from Command2: Command5, then Command3, then Text1.
    d.focus(QStringLiteral("Command2"));
    d.tab();
    EXPECT_EQ(d.focusedControl(), QStringLiteral("Command5"));
    d.tab();
    EXPECT_EQ(d.focusedControl(), QStringLiteral("Command3"));
    d.tab();
    EXPECT_EQ(d.focusedControl(), QStringLiteral("Text1"));

    // Both presses come from one driver; Command5 still reaches Form501 after Form503 has been
    // shown.
    d.press(QStringLiteral("Command3"));
    EXPECT_TRUE(PageDriver::pageNamed(QStringLiteral("Form503")).isShown());
    d.press(QStringLiteral("Command5"));
    EXPECT_TRUE(PageDriver::pageNamed(QStringLiteral("Form501")).isShown());
}

TEST_F(Form515Test, OpensFromTheChapter3Index)
{
    // Index row 0 is given with its caption, trailing space included, and the default C1 is
    // expected once the page is open.
    expectOpensFromChapter3Index(0, "Form515", "3.1 ΔΙΚΤΥΩΜΑ ΠΡΟΣΑΡΜΟΓΗΣ ΤΥΠΟΥ L ", "1720.59 pF");
}
