// Air solenoid calculator: the seven sub-problem panels.
#include "tests/support/driver.h"
#include "tests/support/scripted.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

// Every literal in the tables goes through this helper, so the Greek captions and the μΗ unit are
// built from their UTF-8 bytes before they are compared.
QString u(const char *s) { return QString::fromUtf8(s); }

using Pairs = std::vector<std::pair<const char *, const char *>>;

// One of the seven sub-problem panels, named by the controls the driver looks up. The menu item
// opens the frame, and the three buttons compute, clear and close, in that order.
struct Panel {
    const char *menu, *frame, *compute, *clear, *close;
    // All four inputs of the panel, which its clear button must empty.
    std::vector<const char *> boxes;
    // Order matters. For 1.1 and 2.1 the entry at index 2 must be the pitch caption, because the
    // clear test keeps that entry by its index.
    Pairs example;   // the results of the example coil the page loads
};

// The example coil is consistent in all seven sub-problems.
const std::vector<Panel> kPanels = {
    {"mnu11Item", "Frame1", "Command1", "Command2", "Command3", {"Text1", "Text2", "Text3", "Text4"},
     {{"Label1", "0.282 μΗ"}, {"Label2", "0.335 m"}, {"Label15", "2.00"}}},
    {"mnu12Item", "Frame7", "Command4", "Command5", "Command6", {"Text5", "Text6", "Text7", "Text8"},
     {{"Label5", "0.282 μΗ"}, {"Label6", "0.335 m"}, {"Label9", "3.392 cm"}}},
    {"mnu21Item", "Frame13", "Command7", "Command8", "Command9", {"Text9", "Text10", "Text11", "Text12"},
     {{"Label11", "9.0"}, {"Label12", "0.334 m"}, {"Label13", "2.00"}}},
    {"mnu22Item", "Frame21", "Command10", "Command11", "Command12", {"Text13", "Text14", "Text15", "Text16"},
     {{"Label17", "8.99"}, {"Label18", "3.388 cm"}, {"Label19", "0.334 m"}}},
    {"mnu31Item", "Frame29", "Command13", "Command14", "Command15", {"Text17", "Text18", "Text19", "Text20"},
     {{"Label20", "1.0 cm"}, {"Label21", "0.334 m"}, {"Label22", "2.00"}}},
    {"mnu32Item", "Frame37", "Command16", "Command17", "Command18", {"Text21", "Text22", "Text23", "Text24"},
     {{"Label23", "1.0 cm"}, {"Label24", "3.4 cm"}, {"Label25", "0.334 m"}}},
    {"mnu41Item", "Frame45", "Command19", "Command20", "Command21", {"Text25", "Text26", "Text27", "Text28"},
     {{"Label26", "3.4 cm"}, {"Label27", "0.335 m"}, {"Label28", "2.00"}}},
};

// One scenario, run against a freshly loaded page with one panel opened.
struct Case {
    const char *what;
    int panel;            // index into kPanels
    Pairs typed;          // typed after the panel opened with the example coil
    const char *title;    // expected message, or null when the panel computes
    const char *message;
    Pairs shown;          // empty: the example results stay on screen
};

const char *const kBlank = "ΠΡΟΣΟΧΗ ";
const char *const kNoBlank = "ΠΡΟΣΟΧΗ";

// Results below that are not in the worked examples were computed
// independently from Wheeler's formula in centimetres,
// L = (D·N)²/(45.72·D + 101.6·l), D = dπ + dσ/10, l = (N·p + 1)·dσ/10, and the
// helix wire length √((3.14·D)² + s²)·N/100.
const Case kCases[] = {
    // Worked examples: each panel as it opens.
    {"1.1 example", 0, {}, nullptr, nullptr, {}},
    {"1.2 example", 1, {}, nullptr, nullptr, {}},
    {"2.1 example: N = 8.995 shown as 9.0, wire from the unrounded N", 2, {}, nullptr, nullptr, {}},
    {"2.2 example", 3, {}, nullptr, nullptr, {}},
    {"3.1 example", 4, {}, nullptr, nullptr, {}},
    {"3.2 example", 5, {}, nullptr, nullptr, {}},
    {"4.1 example", 6, {}, nullptr, nullptr, {}},

    // 1.1: positivity in order, an empty box reads 0; the length limit.
    {"1.1 empty N", 0, {{"Text1", ""}}, kBlank, " Δωστε σπειρες πηνιου N > 0 ", {}},
    {"1.1 empty dπ stops before the empty dσ", 0, {{"Text2", ""}, {"Text3", ""}}, kBlank,
     " Δωστε διαμετρο πηνιου dp  > 0 ", {}},
    {"1.1 zero dσ", 0, {{"Text3", "0"}}, kBlank, " Δωστε διαμετρος συρματος ds > 0 ", {}},
    {"1.1 zero l", 0, {{"Text4", "0"}}, kBlank, " Δωστε μηκος πηνιου > 0 ", {}},
    {"1.1 l exactly (N+1)·dσ/10 passes with p = 1", 0,
     {{"Text1", "7"}, {"Text2", "1"}, {"Text3", "2"}, {"Text4", "1.6"}}, nullptr, nullptr,
     {{"Label1", "0.325 μΗ"}, {"Label2", "0.264 m"}, {"Label15", "1.00"}}},
    {"1.1 l just under the limit", 0, {{"Text1", "7"}, {"Text2", "1"}, {"Text3", "2"}, {"Text4", "1.59"}},
     "1.60 cm <=lπ", " Δωστε μηκος πηνιου lπ>= (N+1)*dσ/10 ", {}},

    // 1.2: any positive pitch, also an overlapping winding.
    {"1.2 zero pitch", 1, {{"Text8", "0"}}, kBlank, " Δωστε βημα τυλιγματος p= 1,2,3 kok > 0 ", {}},
    {"1.2 p = 0.5 accepted", 1, {{"Text5", "10"}, {"Text8", "0.5"}}, nullptr, nullptr,
     {{"Label5", "0.854 μΗ"}, {"Label6", "0.370 m"}, {"Label9", "1.071 cm"}}},

    // 2.1: the turns found must fit the length.
    {"2.1 empty L", 2, {{"Text9", ""}}, kBlank, " Δωστε αυτεπαγωγη L > 0 ", {}},
    {"2.1 zero l", 2, {{"Text12", "0"}}, kBlank, " Δωστε μηκος πηνιου > 0 ", {}},
    {"2.1 length too short for the turns found (N = 37.88)", 2, {{"Text9", "5"}}, "6.94 cm <=lπ",
     " Δωστε μηκος πηνιου μεγαλυτερο ή ισο απο ...  ", {}},

    // 2.2: the pitch limit.
    {"2.2 zero dπ", 3, {{"Text14", "0"}}, kBlank, " Δωστε διαμετρο πηνιου dp  > 0 ", {}},
    {"2.2 p = 1 accepted", 3, {{"Text16", "1"}}, nullptr, nullptr,
     {{"Label17", "6.09"}, {"Label18", "1.265 cm"}, {"Label19", "0.225 m"}}},
    {"2.2 p = 0.99 refused", 3, {{"Text16", "0.99"}}, kBlank, " Δωστε βημα τυλιγματος  πηνιου p>=1 ", {}},

    // 3.1: its own messages; a former that comes out negative is shown.
    {"3.1 zero N", 4, {{"Text18", "0"}}, kBlank, " Δωστε σπειρες πηνιου Ν  > 0 ", {}},
    {"3.1 zero l", 4, {{"Text19", "0"}}, kNoBlank, " Δωστε μηκος πηνιου l>0   ", {}},
    {"3.1 zero dσ", 4, {{"Text20", "0"}}, kBlank, " Δωστε διαμετρος συρματος ds > 0 ", {}},
    {"3.1 turns do not fit (p = 0.60)", 4, {{"Text18", "30"}}, kBlank,
     " Αλλαξτε τον αριθμο των σπειρων ή το μηκος του πηνιου , γιατι σαυτο το μηκος δεν χωρουν τοσες σπειρες", {}},
    {"3.1 tiny L gives dπ below zero", 4, {{"Text17", "0.001"}}, nullptr, nullptr,
     {{"Label20", "-0.1 cm"}, {"Label21", "0.037 m"}, {"Label22", "2.00"}}},

    // 3.2: the pitch limit.
    {"3.2 p = 1 accepted", 5, {{"Text24", "1"}}, nullptr, nullptr,
     {{"Label23", "0.7 cm"}, {"Label24", "1.8 cm"}, {"Label25", "0.249 m"}}},
    {"3.2 p = 0.99 refused", 5, {{"Text24", "0.99"}}, kNoBlank, " Δωστε βημα τυλιγματος p>=1   ", {}},
    {"3.2 empty N", 5, {{"Text22", ""}}, kBlank, " Δωστε σπειρες πηνιου Ν  > 0 ", {}},

    // 4.1: too much L for N and D gives a negative length.
    {"4.1 zero dπ", 6, {{"Text27", "0"}}, kNoBlank, " Δωστε διαμετρος πηνιου dp>0   ", {}},
    {"4.1 zero dσ", 6, {{"Text28", "0"}}, kBlank, " Δωστε διαμετρος συρματος ds > 0 ", {}},
    {"4.1 large L, negative l", 6, {{"Text25", "10"}}, kBlank,
     " Μη συμβατα δεδομενα Αλλαξτε τον αριθμο των σπειρων N ,ή Το L ,ή το dπ ", {}},
};

// Resets before and after every test, so open panels, typed text and armed messages never carry
// from one test into the next.
class Form7200Test : public ::testing::Test {
protected:
    void SetUp() override { rftest::resetPages(); }
    void TearDown() override { rftest::resetPages(); }
};

// For each case the test opens the panel and first asserts the example results. It then types,
// arms any expected message, presses compute, and compares the results.
TEST_F(Form7200Test, SubProblems)
{
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.what);
        // SetUp resets only once per test, so each case resets here to start from a new page.
        rftest::resetPages();
        rftest::PageDriver d("Form7200");
        const Panel &p = kPanels[c.panel];
        d.menu(u(p.menu));
        // An ASSERT inside the loop ends the whole test, not only this case. A panel that fails to
        // load therefore stops the remaining cases too.
        ASSERT_TRUE(d.visible(u(p.frame)));
        for (const auto &[label, text] : p.example)
            ASSERT_EQ(d.caption(u(label)).toStdString(), text) << label;

        for (const auto &[box, text] : c.typed)
            d.type(u(box), u(text));
        if (c.title)
            rftest::expectMessage(u(c.title), u(c.message), rf::MsgResult::OK, rf::MsgIcon::Information);
        d.press(u(p.compute));
        // The armed message must have been used up by the press, which proves the panel raised
        // exactly the expected check.
        EXPECT_TRUE(rftest::messages().expected.empty());

        // A refused computation must leave the old results in place. For example, "1.1 empty N"
        // still expects Label1 to read 0.282 μΗ.
        const Pairs &shown = c.shown.empty() ? p.example : c.shown;
        for (const auto &[label, text] : shown)
            EXPECT_EQ(d.caption(u(label)).toStdString(), text) << label;
    }
}

// On opening, all seven frames are hidden and the inputs hold the example coil. Only ten boxes are
// spot-checked.
TEST_F(Form7200Test, OpensWithPictureOnlyAndExampleInputs)
{
    rftest::PageDriver d("Form7200");
    for (const Panel &p : kPanels)
        EXPECT_FALSE(d.visible(u(p.frame))) << p.frame;
    // These values are the example coil. With D = 1 + 1.785/10 = 1.1785 and l = 3.392, L =
    // (1.1785·9)²/(45.72·1.1785 + 101.6·3.392) = 112.50/398.51 ≈ 0.282 μΗ. The pitch follows from
    // 3.392 = (9p + 1)·0.1785, which gives p = 2.00.
    const std::vector<std::pair<const char *, const char *>> loaded = {
        {"Text1", "9"},     {"Text2", "1"},      {"Text3", "1.785"},  {"Text4", "3.392"},  {"Text8", "2"},
        {"Text9", "0.282"}, {"Text16", "2"},     {"Text19", "3.392"}, {"Text26", "9"},     {"Text28", "1.785"}};
    for (const auto &[box, text] : loaded)
        EXPECT_EQ(d.text(u(box)).toStdString(), text) << box;
    // Nothing is computed before a panel opens.
    EXPECT_EQ(d.caption(QStringLiteral("Label1")), QString());
}

// Each panel is opened and then cleared in turn, and earlier panels are left open. Clearing
// empties the four boxes and every result except the pitch of 1.1 and 2.1, and the frame stays
// visible.
TEST_F(Form7200Test, ClearEmptiesInputsAndResultsButThePitchOf11And21)
{
    rftest::PageDriver d("Form7200");
    for (size_t i = 0; i < kPanels.size(); ++i) {
        const Panel &p = kPanels[i];
        SCOPED_TRACE(p.menu);
        d.menu(u(p.menu));
        d.press(u(p.clear));
        for (const char *box : p.boxes)
            EXPECT_EQ(d.text(u(box)), QString()) << box;
        // Index 2 of the example list is the pitch caption only for these two panels (Label15 and
        // Label13).
        const bool keepsPitch = i == 0 || i == 2;   // 1.1 and 2.1
        for (size_t r = 0; r < p.example.size(); ++r) {
            const auto &[label, text] = p.example[r];
            const bool kept = keepsPitch && r == 2;
            EXPECT_EQ(d.caption(u(label)).toStdString(), kept ? std::string(text) : std::string()) << label;
        }
        EXPECT_TRUE(d.visible(u(p.frame)));
    }
}

// Closing hides the frame but keeps both the typed inputs and the stale result. Reopening from the
// menu recomputes from the boxes.
TEST_F(Form7200Test, CloseHidesAndReopeningRecomputesFromTheBoxes)
{
    rftest::PageDriver d("Form7200");
    d.menu(QStringLiteral("mnu11Item"));
    d.menu(QStringLiteral("mnu41Item"));
    EXPECT_TRUE(d.visible(QStringLiteral("Frame1")));   // panels can be open together
    EXPECT_TRUE(d.visible(QStringLiteral("Frame45")));

    d.type(QStringLiteral("Text1"), QStringLiteral("7"));
    d.type(QStringLiteral("Text2"), QStringLiteral("1"));
    d.type(QStringLiteral("Text3"), QStringLiteral("2"));
    d.type(QStringLiteral("Text4"), QStringLiteral("1.6"));
    // Command3 is the close button of panel 1.1. Label1 still shows 0.282 μΗ afterwards, so
    // closing does not compute.
    d.press(QStringLiteral("Command3"));
    EXPECT_FALSE(d.visible(QStringLiteral("Frame1")));
    EXPECT_EQ(d.text(QStringLiteral("Text1")), QStringLiteral("7"));        // kept while hidden
    EXPECT_EQ(d.caption(QStringLiteral("Label1")), QStringLiteral("0.282 μΗ"));

    // With N = 7, dπ = 1, dσ = 2 and l = 1.6: D = 1.2, and L = (1.2·7)²/(45.72·1.2 + 101.6·1.6) =
    // 70.56/217.42 ≈ 0.325 μΗ. The pitch comes from 1.6 = (7p + 1)·0.2, so p = 1.00.
    d.menu(QStringLiteral("mnu11Item"));
    EXPECT_TRUE(d.visible(QStringLiteral("Frame1")));
    EXPECT_EQ(d.caption(QStringLiteral("Label1")), QStringLiteral("0.325 μΗ"));
    EXPECT_EQ(d.caption(QStringLiteral("Label15")), QStringLiteral("1.00"));
}

TEST_F(Form7200Test, PitchPanelEndsQuietlyOnAnArithmeticFault)
{
    // Magnitudes past the range of double overflow inside the root of 2.2:
    // the panel stops with no message (the scripted messages are strict) and
    // keeps its results.
    rftest::PageDriver d("Form7200");
    d.menu(QStringLiteral("mnu22Item"));
    // Squaring 1E300 goes past the largest double, about 1.8E308, so the calculation cannot finish
    // within range.
    d.type(QStringLiteral("Text13"), QStringLiteral("1E300"));
    d.type(QStringLiteral("Text14"), QStringLiteral("1E300"));
    d.press(QStringLiteral("Command10"));
    EXPECT_TRUE(rftest::messages().shown.empty());
    // These are still the example results, which the failed press left untouched.
    EXPECT_EQ(d.caption(QStringLiteral("Label17")), QStringLiteral("8.99"));
    EXPECT_EQ(d.caption(QStringLiteral("Label19")), QStringLiteral("0.334 m"));

    // The page goes on computing afterwards.
    d.type(QStringLiteral("Text13"), QStringLiteral("0.282"));
    d.type(QStringLiteral("Text14"), QStringLiteral("1"));
    d.type(QStringLiteral("Text16"), QStringLiteral("1"));
    d.press(QStringLiteral("Command10"));
    // This matches the "2.2 p = 1 accepted" case, showing the earlier fault left no state behind.
    EXPECT_EQ(d.caption(QStringLiteral("Label17")), QStringLiteral("6.09"));
}

// With the same kind of huge inputs, panel 1.1 shows the common fault message, where 2.2 shows
// none. The result is still left unchanged.
TEST_F(Form7200Test, OtherPanelsReportAnOverflowOnce)
{
    rftest::PageDriver d("Form7200");
    d.menu(QStringLiteral("mnu11Item"));
    d.type(QStringLiteral("Text1"), QStringLiteral("1E300"));
    d.type(QStringLiteral("Text2"), QStringLiteral("1E300"));
    d.type(QStringLiteral("Text4"), QStringLiteral("1E300"));
    // Arming exactly one message means a second fault message from the same press would not match
    // the script.
    rftest::expectMessage(QString::fromUtf8(rf::kFaultTitle), QString::fromUtf8(rf::kFaultText));
    d.press(QStringLiteral("Command1"));
    EXPECT_EQ(d.caption(QStringLiteral("Label1")), QStringLiteral("0.282 μΗ"));
}

TEST_F(Form7200Test, MenuListsTheSevenSubProblems)
{
    rftest::PageDriver d("Form7200");
    // The compute menu is found by its object name, and its caption is checked as displayed.
    rf::MenuItem *menu = d.form().findMenuItem(QStringLiteral("mnuYpologismosItem"));
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->caption(), QStringLiteral("Yπολογισμος Πηνιου"));
    QStringList names;
    for (rf::MenuItem *m : menu->items())
        names << m->name;
    // The seven compute items alternate with mnuTipota items. The whole list is compared, so
    // adding, removing or reordering any item fails.
    EXPECT_EQ(names, (QStringList{"mnu11Item", "mnuTipota11", "mnu12Item", "mnuTipota12Item", "mnu21Item",
                                  "mnuTipota21Item", "mnu22Item", "mnuTipota22Item", "mnu31Item", "mnuTipota31Item",
                                  "mnu32Item", "mnuTipota32Item", "mnu41Item"}));
}

TEST_F(Form7200Test, ExitItemClosesThePage)
{
    // The item is wired to the common exit: a user expects it to close the page.
    rftest::PageDriver d("Form7200");
    d.menu(QStringLiteral("mnuExitItem"));
    // The page is unloaded, not just hidden, so the next driver would load it afresh.
    EXPECT_FALSE(d.page().isLoaded());
}

} // namespace
