// The broadband transformer designer on a toroid: worked examples, the
// input checks in their order, the two core lists and the activation that
// applies the selected core again.
#include "pages/baluns_filters/Form6000.h"
#include "tests/support/driver.h"
#include "tests/support/scripted.h"

#include <gtest/gtest.h>
#include <cmath>
#include <iterator>
#include <string>

using rftest::PageDriver;

namespace {

// The Greek captions and messages are UTF-8 literals, so they go through fromUtf8 before being
// compared with QString captions.
QString u(const char *s) { return QString::fromUtf8(s); }

const char *const kTitle = "ΠΡΟΣΟΧΗ ";

// Pages are reset before and after each test, so every test opens Form6000 as freshly loaded and
// leaves no page loaded for the next one.
class Form6000Test : public ::testing::Test {
protected:
    void SetUp() override { rftest::resetPages(); }
    void TearDown() override { rftest::resetPages(); }
};

// The five result captions, in the order used by the worked examples.
struct Shown {
    const char *L, *N, *length, *Z0, *P;
};

// The labels are not in field order: L maps to Label4, N to Label1, length to Label2, Z0 to Label3
// and P to Label5.
void expectShown(PageDriver &d, const Shown &s)
{
    EXPECT_EQ(d.caption("Label4").toStdString(), s.L);
    EXPECT_EQ(d.caption("Label1").toStdString(), s.N);
    EXPECT_EQ(d.caption("Label2").toStdString(), s.length);
    EXPECT_EQ(d.caption("Label3").toStdString(), s.Z0);
    EXPECT_EQ(d.caption("Label5").toStdString(), s.P);
}

// ---- worked examples ----------------------------------------------------------

struct ExampleCase {
    const char *what;
    const char *material;   // option to select, or nullptr
    int ironCore;           // List1 entry to select, or -1
    // A single box to type into and its text, or both null to press with the values the page
    // loads.
    const char *box, *value;
    Shown expected;
};

// L = k·Rs / (2π·f1); N = 100·√(L/AL) (iron powder) or 1000·√(L/1000/AL)
// (ferrite); Z0 = √(Rs·RL); length 3750/f2 cm; P = b²·Ve·f2/10/μ.
const ExampleCase kExamples[] = {
    {"freshly loaded, T-200-2", nullptr, -1, nullptr, nullptr,
     {"22.1 μΗ", "42.9 σπειρες", "125.0 cm", "50.0 Ω", "1014 W"}},
    {"ferrite FT-240-43", "Option2", -1, nullptr, nullptr,
     {"22.1 μΗ", "4.2 σπειρες", "125.0 cm", "50.0 Ω", "0 W"}},
    {"k = 1.5", nullptr, -1, "Text7", "1.5", {"6.6 μΗ", "23.5 σπειρες", "125.0 cm", "50.0 Ω", "1014 W"}},
    {"k = 10", nullptr, -1, "Text7", "10", {"44.2 μΗ", "60.7 σπειρες", "125.0 cm", "50.0 Ω", "1014 W"}},
    {"RL = 200 Ω on T-300A-2", nullptr, 0, "Text4", "200",
     {"22.1 μΗ", "31.1 σπειρες", "125.0 cm", "100.0 Ω", "4174 W"}},
    {"band 3.5 to 14 MHz", nullptr, -1, "Text1", "3.5", {"11.4 μΗ", "30.8 σπειρες", "125.0 cm", "50.0 Ω", "1014 W"}},
    {"upper edge 14 MHz", nullptr, -1, "Text2", "14", {"22.1 μΗ", "42.9 σπειρες", "267.9 cm", "50.0 Ω", "473 W"}},
};

// The rows fit Rs = RL = 50, k = 5, f1 = 1.8 and f2 = 30 on the default T-200-2 (AL 120, area
// 1.33, path 12.97). That gives L = 5·50/(2π·1.8e6) = 22.1 μH, N = 100·√(22.1/120) = 42.9, Z0 =
// 50, and P = 14²·1.33·12.97·30/100 = 1014. With f2 set to 14, P drops to 473 and the length
// becomes 3750/14 = 267.9.
TEST_F(Form6000Test, WorkedExamples)
{
    for (const ExampleCase &c : kExamples) {
        SCOPED_TRACE(c.what);
        // The reset inside the loop keeps one row's typing or selection from carrying into the
        // next.
        rftest::resetPages();
        PageDriver d("Form6000");
        // The material is chosen before a core is selected, because Option2 switches the page over
        // to the ferrite list.
        if (c.material)
            d.choose(u(c.material));
        if (c.ironCore >= 0)
            d.select("List1", c.ironCore);
        if (c.box)
            d.type(u(c.box), u(c.value));
        d.press("Command1");
        expectShown(d, c.expected);
    }
}

// ---- the checks, in their order, with both AL boxes checked always --------------

struct MessageCase {
    const char *what;
    const char *material;
    // Several boxes can be typed; in "f1 first" three are emptied, yet only the f1 message is
    // expected, so the checks must stop at the first failure.
    std::initializer_list<std::pair<const char *, const char *>> typed;
    const char *message;
};

// The two AL rows show that both AL boxes are checked whichever material is marked: a 0 in the
// ferrite box stops iron powder, and a 0 in the iron box stops ferrite.
const MessageCase kMessages[] = {
    {"f1 = 0", nullptr, {{"Text1", "0"}}, " Δωστε συχνοτητα αποκοπης f1 > 0 "},
    {"f1 first", nullptr, {{"Text1", ""}, {"Text2", ""}, {"Text7", ""}}, " Δωστε συχνοτητα αποκοπης f1 > 0 "},
    {"f2 empty", nullptr, {{"Text2", ""}}, " Δωστε συχνοτητα αποκοπης f2 > 0 "},
    {"Rs negative", nullptr, {{"Text3", "-50"}}, " Δωστε Rs > 0 "},
    {"RL text", nullptr, {{"Text4", "RL"}}, " Δωστε RL > 0 "},
    {"iron AL 0", nullptr, {{"Text5", "0"}}, " Δωστε ΑLi  > 0 "},
    {"ferrite AL 0 while iron powder is marked", nullptr, {{"Text6", "0"}}, " Δωστε ΑLf  > 0 "},
    {"iron AL 0 while ferrite is marked", "Option2", {{"Text5", "0"}}, " Δωστε ΑLi  > 0 "},
    {"k = 0", nullptr, {{"Text7", "0"}},
     " Δωστε k  > 0  k=1.5 για 10% απωλειες ,k=5 για 1% απωλειες k=10 για 0,1% απωλειες ,,"},
};

TEST_F(Form6000Test, ChecksStopAtTheFirstFailingValue)
{
    for (const MessageCase &c : kMessages) {
        SCOPED_TRACE(c.what);
        rftest::resetPages();
        PageDriver d("Form6000");
        if (c.material)
            d.choose(u(c.material));
        // Captured before typing, so that after the refused press the turns caption can be shown
        // unchanged.
        const QString turns = d.caption("Label1");
        for (const auto &[box, value] : c.typed)
            d.type(u(box), u(value));
        // The expected message is queued before the press, with OK as the scripted answer.
        rftest::expectMessage(u(kTitle), u(c.message), rf::MsgResult::OK, rf::MsgIcon::Information);
        const size_t shownBefore = rftest::messages().shown.size();
        d.press("Command1");
        EXPECT_EQ(d.caption("Label1"), turns);   // results stay
        // Exactly one message per refused press; a second message would mean the checks went past
        // the first failure.
        EXPECT_EQ(rftest::messages().shown.size(), shownBefore + 1);
    }
}

// A 0 left in the hidden iron-powder box keeps stopping the ferrite page;
// marking iron powder again writes the list's AL back.
TEST_F(Form6000Test, HiddenIronBoxZeroStopsUntilIronPowderIsMarked)
{
    PageDriver d("Form6000");
    // This 0 stays in Text5 after the switch to ferrite, where the box is hidden.
    d.type("Text5", "0");
    rftest::expectMessage(u(kTitle), u(" Δωστε ΑLi  > 0 "));
    // Changing material runs the computation, which stops on the iron AL check, so one message is
    // shown.
    d.choose("Option2");
    EXPECT_EQ(rftest::messages().shown.size(), 1u);   // one computation per change of material
    rftest::expectMessage(u(kTitle), u(" Δωστε ΑLi  > 0 "));
    // Activation with ferrite marked leaves Text5 alone, so the same check fails again and a
    // second message is shown.
    d.activate();
    EXPECT_EQ(rftest::messages().shown.size(), 2u);   // and one per activation
    EXPECT_FALSE(d.visible("Frame6"));
    EXPECT_FALSE(d.visible("List1"));
    EXPECT_TRUE(d.visible("Frame13"));
    EXPECT_TRUE(d.visible("List2"));
    // Option1 writes the selected iron core's AL (120) back into Text5, and the results match the
    // freshly loaded page.
    d.choose("Option1");
    EXPECT_EQ(d.text("Text5").toStdString(), "120");
    expectShown(d, {"22.1 μΗ", "42.9 σπειρες", "125.0 cm", "50.0 Ω", "1014 W"});
}

// ---- the AL box and the activation ------------------------------------------------

TEST_F(Form6000Test, TypedALIsUsedUntilTheNextActivation)
{
    PageDriver d("Form6000");
    // With AL 240, N = 100·√(22.1/240) = 30.3 turns.
    d.type("Text5", "240");
    d.press("Command1");
    EXPECT_EQ(d.caption("Label1").toStdString(), "30.3 σπειρες");
    // Activation reapplies the selected list entry, so the typed 240 is replaced by 120 and N
    // returns to 42.9.
    d.activate();
    EXPECT_EQ(d.text("Text5").toStdString(), "120");
    EXPECT_EQ(d.caption("Label1").toStdString(), "42.9 σπειρες");
}

TEST_F(Form6000Test, ActivationWithFerriteKeepsTheFerriteCore)
{
    PageDriver d("Form6000");
    d.choose("Option2");
    d.select("List2", 4);   // FT-114-43
    // The typed 999 is expected to give way to FT-114-43's 603 on activation.
    d.type("Text6", "999");
    d.activate();
    EXPECT_EQ(d.text("Text6").toStdString(), "603");
    // 1000·√(22.105/1000/603) and 1.7²·2.79·30/10/850
    EXPECT_EQ(d.caption("Label1").toStdString(), "6.1 σπειρες");
    EXPECT_EQ(d.caption("Label5").toStdString(), "0 W");
}

TEST_F(Form6000Test, ClearEmptiesTheFiveResultsAndCloseUnloads)
{
    PageDriver d("Form6000");
    // Command2 empties only the five results; the inputs, such as Text1's 1.8, stay.
    d.press("Command2");
    expectShown(d, {"", "", "", "", ""});
    EXPECT_EQ(d.text("Text1").toStdString(), "1.8");
    // Command3 unloads the page; open() then loads it again with its starting values, which bring
    // back the freshly loaded results.
    d.press("Command3");
    EXPECT_FALSE(d.page().isLoaded());
    d.open();
    expectShown(d, {"22.1 μΗ", "42.9 σπειρες", "125.0 cm", "50.0 Ω", "1014 W"});
}

// ---- the two core lists, entry by entry -------------------------------------------

struct IronEntry {
    const char *text;
    const char *al;
    // Cross-section and path length of the core, used only to predict P.
    double area, path;
};

// Rows follow the list's order, since each is selected by its index; index 5, T-200-2, is the
// entry selected at load.
const IronEntry kIron[] = {
    {"Τ-300Α-2 μ=10 f=1 εως 30ΜΗΖ", "228", 3.58, 19.83},  {"Τ-300-2 μ=10 f=1 εως 30ΜΗΖ", "115", 1.81, 19.83},
    {"Τ-225Α-2 μ=10 f=1 εως 30ΜΗΖ", "215", 2.742, 14.56}, {"Τ-225-2 μ=10 f=1 εως 30ΜΗΖ", "120", 1.508, 14.56},
    {"Τ-200Α-2 μ=10 f=1 εως 30ΜΗΖ", "218", 2.42, 12.97},  {"Τ-200-2 μ=10 f=1 εως 30ΜΗΖ", "120", 1.33, 12.97},
    {"Τ-184-2 μ=10 f=1 εως 30ΜΗΖ", "240", 2.04, 11.12},   {"Τ-157-2 μ=10 f=1 εως 30ΜΗΖ", "140", 1.4, 10.05},
    {"Τ-130-2 μ=10 f=1 εως 30ΜΗΖ", "110", 0.93, 8.29},    {"Τ-106-2 μ=10 f=1 εως 30ΜΗΖ", "135", 0.706, 6.47},
    {"Τ-94-2 μ=10 f=1 εως 30ΜΗΖ", "84", 0.385, 6.0},      {"Τ-80-2 μ=10 f=1 εως 30ΜΗΖ", "55", 0.242, 5.15},
    {"Τ-68-2 μ=10 f=1 εως 30ΜΗΖ", "57", 0.196, 4.24},     {"Τ-50-2 μ=10 f=1 εως 30ΜΗΖ", "49", 0.121, 3.2},
};

struct FerriteEntry {
    const char *text;
    const char *al;
};

const FerriteEntry kFerrite[] = {
    {"FΤ-50-43 μ=850 f=1 εως 50ΜΗΖ", "523"},   {"FΤ-50A-43 μ=850 f=1 εως 50ΜΗΖ", "570"},
    {"FΤ-50B-43 μ=850 f=1 εως 50ΜΗΖ", "1140"}, {"FΤ-82-43 μ=850 f=1 εως 50ΜΗΖ", "557"},
    {"FΤ-114-43 μ=850 f=1 εως 50ΜΗΖ", "603"},  {"FΤ-240-43 μ=850 f=1 εως 50ΜΗΖ", "1240"},
};

TEST_F(Form6000Test, IronPowderListAppliesEachCore)
{
    PageDriver d("Form6000");
    auto &list = *d.page().form().find<rf::ListBox>(u("List1"));
    ASSERT_EQ(list.listCount(), int(std::size(kIron)));
    EXPECT_EQ(list.listIndex(), 5);
    for (int i = 0; i < int(std::size(kIron)); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(list.list(i), u(kIron[i].text));
        // Selecting an entry writes its AL into Text5 and recomputes, so Label5 shows that core's
        // power.
        d.select("List1", i);
        EXPECT_EQ(d.text("Text5").toStdString(), kIron[i].al);
        // b² · (cross-section × path) · f2 / 10 / μ with b = 14, μ = 10, f2 = 30
        const double p = 14.0 * 14.0 * kIron[i].area * kIron[i].path * 30 / 10 / 10;
        // std::lround gives whole watts, e.g. for T-200-2: 196·1.33·12.97·30/100 = 1014.3, giving
        // "1014 W".
        EXPECT_EQ(d.caption("Label5").toStdString(), std::to_string(std::lround(p)) + " W");
    }
}

TEST_F(Form6000Test, FerriteListAppliesEachCore)
{
    PageDriver d("Form6000");
    d.choose("Option2");
    auto &list = *d.page().form().find<rf::ListBox>(u("List2"));
    ASSERT_EQ(list.listCount(), int(std::size(kFerrite)));
    // Index 5 is FT-240-43, whose AL of 1240 gives the 4.2 turns in the ferrite worked example.
    EXPECT_EQ(list.listIndex(), 5);
    for (int i = 0; i < int(std::size(kFerrite)); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(list.list(i), u(kFerrite[i].text));
        d.select("List2", i);
        EXPECT_EQ(d.text("Text6").toStdString(), kFerrite[i].al);
    }
    // FT-50B-43: 1000·√(22.105/1000/1140) = 4.40 turns.
    d.select("List2", 2);
    EXPECT_EQ(d.caption("Label1").toStdString(), "4.4 σπειρες");
}

} // namespace
