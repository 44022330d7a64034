// Toroidal coils (Form721): the worked examples of both core materials and
// of the dimension mode, the input checks, the three choices, activation,
// and the two core lists.
#include "pages/coils/Form721.h"
#include "tests/support/driver.h"
#include "tests/support/scripted.h"

#include <QLineEdit>
#include <functional>
#include <gtest/gtest.h>

using rftest::PageDriver;

namespace {

// Converts a UTF-8 literal to QString, so the Greek captions and messages in this file compare
// exactly with the page's own text.
QString u(const char *s) { return QString::fromUtf8(s); }

// One row of the table-driven test: a description for the failure trace, the actions run on a
// freshly opened page, the single message they must raise, and the three captions expected
// afterwards.
struct Scenario {
    const char *what;
    // Receives the driver of a page that resetPages has just reopened, so each scenario starts
    // from the opening state and nothing carries over from the scenario before it.
    std::function<void(PageDriver &)> steps;
    const char *message;                   // the one message the steps show, or nullptr
    // An empty string means the caption must be blank. Label6 stays blank outside dimension mode,
    // because only that mode shows a computed AL.
    const char *label1, *label2, *label6;  // N, L, computed AL after the steps
};

// Expected values from N = 100·√(L/AL) (iron powder, µH per 100 turns),
// N = 1000·√(L[mH]/AL) (ferrite, mH per 1000 turns) and AL = 40·μ·Ae/d,
// worked out separately. The page opens in type mode on the T-200-2 core
// (AL 120) with L = 1.2 µH.
const Scenario kScenarios[] = {
    {"at opening: √(1.2/120)·100", [](PageDriver &) {}, nullptr, "10.00", "", ""},
    {"iron powder, turns known: N = 10 gives 1.2 µH", [](PageDriver &d) { d.choose("Option4"); }, nullptr, "10.00",
     "1.2 μH", ""},
    {"ferrite FT-82-43: 1.2 µH needs 1.47 turns", [](PageDriver &d) { d.choose("Option2"); }, nullptr, "1.47", "",
     ""},
    {"ferrite FT-82-43, turns known: 10 turns give 0.056 mH",
     [](PageDriver &d) {
         // With ferrite chosen first, the turns-known calculation uses AL 557 in mH per 1000
         // turns: 557·(10/1000)² = 0.0557, shown as 0.056 mH. Label1 keeps the 1.47 turns from the
         // switch.
         d.choose("Option2");
         d.choose("Option4");
     },
     nullptr, "1.47", "0.056 mH", ""},
    {"dimension mode: AL 181.3, 8.14 turns", [](PageDriver &d) { d.choose("Option6"); }, nullptr, "8.14", "",
     "181.3"},
    {"dimension mode, turns known: 1.8 µH",
     [](PageDriver &d) {
         // Dimension mode derives AL = 40·8·3.58/6.32 = 181.27 from the μ, Ae and d boxes. With
         // the turns known, 181.27·(10/100)² = 1.81, shown as 1.8 µH.
         d.choose("Option6");
         d.choose("Option4");
     },
     nullptr, "8.14", "1.8 μH", "181.3"},
    {"dimension mode ignores the material",
     [](PageDriver &d) {
         d.choose("Option2");
         d.choose("Option6");
     },
     nullptr, "8.14", "", "181.3"},
    {"back to type mode: the dimension results stay",
     [](PageDriver &d) {
         // Label1 and Label6 still read 8.14 and 181.3 after the return to type mode, so switching
         // the mode alone does not recompute from the list's AL.
         d.choose("Option6");
         d.choose("Option5");
     },
     nullptr, "8.14", "", "181.3"},
    {"T-300A-2 chosen: AL 228", [](PageDriver &d) { d.select("List1", 0); }, nullptr, "7.25", "", ""},
    {"FT-240-43 chosen: AL 1240",
     [](PageDriver &d) {
         // Row 7 of the ferrite list has AL 1240, which gives 1000·√(0.0012/1240) = 0.98 turns.
         d.choose("Option2");
         d.select("List2", 7);
     },
     nullptr, "0.98", "", ""},
    {"an AL typed by hand counts until the next list click",
     [](PageDriver &d) {
         // 100·√(1.2/300) = 6.32, so Command1 uses the typed AL as it stands.
         d.type("Text5", "300");
         d.press("Command1");
     },
     nullptr, "6.32", "", ""},
    {"clear", [](PageDriver &d) { d.press("Command2"); }, nullptr, "", "", ""},

    // Input checks, in their order; the results stay as they were.
    {"empty L",
     [](PageDriver &d) {
         // Each check scenario expects exactly one message and leaves Label1 at the opening 10.00,
         // which shows that a failed check writes no result.
         d.type("Text7", "");
         d.press("Command1");
     },
     " Δωστε L  > 0 ", "10.00", "", ""},
    {"N = 0",
     [](PageDriver &d) {
         // The N check fires from Command4 here, and Label1 still keeps its opening value.
         d.type("Text8", "0");
         d.press("Command4");
     },
     " Δωστε N  > 0 ", "10.00", "", ""},
    {"d = 0 in a hidden box",
     [](PageDriver &d) {
         // Text1 sits in the dimension frame, which is hidden in type mode, yet Command1 still
         // rejects a zero there, and the type-mode result is not written.
         d.type("Text1", "0");
         d.press("Command1");
     },
     " Δωστε μεση διαμετρο πυρηνα d  > 0 ", "10.00", "", ""},
    {"Ae not a number",
     [](PageDriver &d) {
         d.type("Text2", "abc");
         d.press("Command4");
     },
     " Δωστε επιφανεια πυρηνα Αe > 0 ", "10.00", "", ""},
    {"μ negative",
     [](PageDriver &d) {
         d.type("Text3", "-8");
         d.press("Command1");
     },
     " Δωστε μ  > 0 ", "10.00", "", ""},
    {"iron AL empty",
     [](PageDriver &d) {
         d.type("Text5", "");
         d.press("Command1");
     },
     " Δωστε ΑLi  > 0 ", "10.00", "", ""},
    {"ferrite AL empty while iron powder is in use",
     [](PageDriver &d) {
         // The ferrite AL is checked even though the iron powder material is selected.
         d.type("Text6", "");
         d.press("Command1");
     },
     " Δωστε ΑLf  > 0 ", "10.00", "", ""},
    {"d and L both bad: d first",
     [](PageDriver &d) {
         // Only the d message is expected although L is empty too, so checking stops at the first
         // failure and d is tested before L.
         d.type("Text1", "");
         d.type("Text7", "");
         d.press("Command1");
     },
     " Δωστε μεση διαμετρο πυρηνα d  > 0 ", "10.00", "", ""},

    // One action presses the calculation buttons several times; each press
    // would repeat its message, and the action shows it once.
    {"every box empty, dimension mode chosen",
     [](PageDriver &d) {
         // Every box is emptied and dimension mode is chosen, yet only one message, the d message,
         // is expected.
         for (const char *box : {"Text1", "Text2", "Text3", "Text5", "Text6", "Text7", "Text8"})
             d.type(box, "");
         d.choose("Option6");
     },
     " Δωστε μεση διαμετρο πυρηνα d  > 0 ", "10.00", "", ""},
    {"activation with an empty μ",
     [](PageDriver &d) {
         // Activation runs the same checks, so an empty μ raises its message there too.
         d.type("Text3", "");
         d.activate();
     },
     " Δωστε μ  > 0 ", "10.00", "", ""},
};

// For each scenario the test resets the pages, opens a new driver, registers the expected message,
// runs the steps, and then requires the expected-message queue to be empty, which means the
// message really appeared.
TEST(Form721, WorkedExamplesAndMessages)
{
    for (const Scenario &s : kScenarios) {
        SCOPED_TRACE(s.what);
        rftest::resetPages();
        PageDriver d("Form721");
        // The message is registered before the steps because the steps raise it. The title, the OK
        // result and the Information icon must match as well.
        if (s.message)
            rftest::expectMessage(u("ΠΡΟΣΟΧΗ "), u(s.message), rf::MsgResult::OK, rf::MsgIcon::Information);
        s.steps(d);
        // An expected message left in the queue means the steps never raised it.
        EXPECT_TRUE(rftest::messages().expected.empty());
        EXPECT_EQ(d.caption("Label1").toStdString(), s.label1);
        EXPECT_EQ(d.caption("Label2").toStdString(), s.label2);
        EXPECT_EQ(d.caption("Label6").toStdString(), s.label6);
    }
}

// These opening values underlie the worked examples: L 1.2 and iron AL 120 (list row 5, T-200-2),
// ferrite AL 557 (row 5, FT-82-43), and μ 8, Ae 3.58, d 6.32 for dimension mode.
TEST(Form721, StartUpState)
{
    rftest::resetPages();
    PageDriver d("Form721");
    const std::pair<const char *, const char *> boxes[] = {
        {"Text1", "6.32"}, {"Text2", "3.58"}, {"Text3", "8"}, {"Text5", "120"},
        {"Text6", "557"},  {"Text7", "1.2"},  {"Text8", "10"}};
    for (const auto &[box, text] : boxes)
        EXPECT_EQ(d.text(box).toStdString(), text) << box;
    EXPECT_TRUE(d.value("Option1"));
    EXPECT_TRUE(d.value("Option3"));
    EXPECT_TRUE(d.value("Option5"));
    // The dynamic_cast to a reference throws std::bad_cast if the control is not a ListBox, and
    // that ends the test with an error.
    EXPECT_EQ(dynamic_cast<rf::ListBox &>(d.control("List1")).listIndex(), 5);
    EXPECT_EQ(dynamic_cast<rf::ListBox &>(d.control("List2")).listIndex(), 5);
}

// Which frames each of the three choices shows.
TEST(Form721, ChoicesShowTheirFrames)
{
    rftest::resetPages();
    PageDriver d("Form721");
    auto shows = [&d](const char *c) { return d.visible(u(c)); };
    EXPECT_TRUE(shows("Frame12"));
    EXPECT_FALSE(shows("Frame5"));
    EXPECT_FALSE(shows("Frame14"));
    EXPECT_TRUE(shows("List1"));
    EXPECT_TRUE(shows("Frame6"));
    EXPECT_FALSE(shows("List2"));
    EXPECT_FALSE(shows("Frame11"));
    EXPECT_TRUE(shows("Frame9"));
    EXPECT_FALSE(shows("Frame16"));

    // Ferrite replaces the iron powder list and its frame with the ferrite list and frame.
    d.choose("Option2");
    EXPECT_FALSE(shows("List1"));
    EXPECT_FALSE(shows("Frame6"));
    EXPECT_TRUE(shows("List2"));
    EXPECT_TRUE(shows("Frame11"));

    // With the turns known, Frame9 gives way to Frame16.
    d.choose("Option4");
    EXPECT_FALSE(shows("Frame9"));
    EXPECT_TRUE(shows("Frame16"));

    d.choose("Option6");
    EXPECT_TRUE(shows("Frame5"));
    EXPECT_TRUE(shows("Frame14"));
    EXPECT_FALSE(shows("Frame12"));
    EXPECT_TRUE(shows("Command2"));
    EXPECT_TRUE(shows("Command3"));
}

// Activation puts the cursor into the inductance box; while the turns are
// given that box is hidden, and the cursor goes to the first box that shows.
TEST(Form721, ActivationFocus)
{
    rftest::resetPages();
    PageDriver d("Form721");
    auto editorOf = [&d](const char *box) {
        // Focus is compared with the QLineEdit inside the TextBox, because Qt reports that inner
        // editor as the focus widget, not the wrapper.
        return static_cast<QWidget *>(dynamic_cast<rf::TextBox &>(d.control(u(box))).lineEdit());
    };
    d.activate();
    EXPECT_EQ(d.form().focusWidget(), editorOf("Text7"));

    // With the turns given, the L box is hidden, so the focus falls to Text5, the iron powder AL
    // box.
    d.choose("Option4");
    d.activate();
    EXPECT_EQ(d.form().focusWidget(), editorOf("Text5"));

    // In dimension mode the first visible box is Text1, the d box.
    d.choose("Option6");
    d.activate();
    EXPECT_EQ(d.form().focusWidget(), editorOf("Text1"));
}

TEST(Form721, ActivationRefillsTheIronPowderAL)
{
    rftest::resetPages();
    PageDriver d("Form721");
    d.type("Text5", "300");
    // Activation refills Text5 with 120 and discards the typed 300, so Label1 shows 10.00 rather
    // than 6.32.
    d.activate();
    EXPECT_EQ(d.text("Text5"), "120");
    EXPECT_EQ(d.caption("Label1"), "10.00");
}

TEST(Form721, CloseButtonUnloadsAndTheNextOpeningStartsAfresh)
{
    rftest::resetPages();
    PageDriver d("Form721");
    d.choose("Option6");
    // Command3 unloads the page. open() then loads it again in its opening state: type mode,
    // Frame5 hidden and Label6 blank.
    d.press("Command3");
    EXPECT_FALSE(d.page().isLoaded());
    d.open();
    EXPECT_TRUE(d.value("Option5"));
    EXPECT_FALSE(d.visible("Frame5"));
    EXPECT_EQ(d.caption("Label1"), "10.00");
    EXPECT_EQ(d.caption("Label6"), "");
}

TEST(Form721, InductanceFactorOfACore)
{
    rftest::resetPages();
    // AL is called on the registry's page object without a driver. The arguments are μ, Ae, d:
    // 40·8·3.58/6.32 = 181.26582, and 40·1·1/40 = 1 exactly.
    const Form721 &page = rf::pages().get<Form721>();
    EXPECT_NEAR(page.AL(8, 3.58, 6.32), 181.26582, 1e-5);
    EXPECT_NEAR(page.AL(1, 1, 40), 1.0, 1e-12);
}

// ---- the core lists ----------------------------------------------------------------
struct ListRow {
    // The list row to click, the text expected on that row, and the AL the click must write into
    // the box.
    int row;
    const char *text;
    const char *al;
};

// The core lists as the catalogue gives them, typed in again here: row, text, AL.
const ListRow kIronPowder[] = {
    {0, "Τ-300Α-2 μ=10 f=1 εως 30ΜΗΖ κοκκινο", "228"},
    {1, "Τ-300-2 μ=10 f=1 εως 30ΜΗΖ κοκκινο", "115"},
    {2, "Τ-225Α-2 μ=10 f=1 εως 30ΜΗΖ κοκκινο", "215"},
    {3, "Τ-225-2 μ=10 f=1 εως 30ΜΗΖ κοκκινο", "120"},
    {4, "Τ-200Α-2 μ=10 f=1 εως 30ΜΗΖ κοκκινο", "218"},
    {5, "Τ-200-2 μ=10 f=1 εως 30ΜΗΖ κοκκινο", "120"},
    {6, "Τ-184-2 μ=10 f=1 εως 30ΜΗΖ κοκκινο", "240"},
    {7, "Τ-157-2 μ=10 f=1 εως 30ΜΗΖ κοκκινο", "140"},
    {8, "Τ-130-2 μ=10 f=1 εως 30ΜΗΖ κοκκινο", "110"},
    {9, "Τ-106-2 μ=10 f=1 εως 30ΜΗΖ κοκκινο", "135"},
    {10, "Τ-94-2 μ=10 f=1 εως 30ΜΗΖ κοκκινο", "84"},
    {11, "Τ-80-2 μ=10 f=1 εως 30ΜΗΖ κοκκινο", "55"},
    {12, "Τ-68-2 μ=10 f=1 εως 30ΜΗΖ κοκκινο", "57"},
    {13, "Τ-50-2 μ=10 f=1 εως 30ΜΗΖ κοκκινο", "49"},
    {14, "Τ-44-2 μ=10 f=1 εως 30ΜΗΖ κοκκινο", "52"},
    {15, "Τ-37-2 μ=10 f=1 εως 30ΜΗΖ κοκκινο", "40"},
    {16, "Τ-30-2 μ=10 f=1 εως 30ΜΗΖ κοκκινο", "43"},
    {17, "Τ-25-2 μ=10 f=1 εως 30ΜΗΖ κοκκινο", "34"},
    {18, "Τ-20-2 μ=10 f=1 εως 30ΜΗΖ κοκκινο", "27"},
    {19, "Τ-16-2 μ=10 f=1 εως 30ΜΗΖ κοκκινο", "22"},
    {20, "Τ-12-2 μ=10 f=1 εως 30ΜΗΖ κοκκινο", "20"},
};
const ListRow kFerrite[] = {
    {0, "FΤ-23-43 μ=850 f=1 εως 50ΜΗΖ", "188"},
    {1, "FΤ-37-43 μ=850 f=1 εως 50ΜΗΖ", "420"},
    {2, "FΤ-50-43 μ=850 f=1 εως 50ΜΗΖ", "523"},
    {3, "FΤ-50A-43 μ=850 f=1 εως 50ΜΗΖ", "570"},
    {4, "FΤ-50B-43 μ=850 f=1 εως 50ΜΗΖ", "1140"},
    {5, "FΤ-82-43 μ=850 f=1 εως 50ΜΗΖ", "557"},
    {6, "FΤ-114-43 μ=850 f=1 εως 50ΜΗΖ", "603"},
    {7, "FΤ-240-43 μ=850 f=1 εως 50ΜΗΖ", "1240"},
};

// Checks every row's text and checks that clicking the row writes that row's AL into the box.
// ASSERT_EQ on the count returns before the loop can index past the list.
void checkList(const char *list, const char *box, const ListRow *rows, int count)
{
    rftest::resetPages();
    PageDriver d("Form721");
    auto &l = dynamic_cast<rf::ListBox &>(d.control(u(list)));
    ASSERT_EQ(l.listCount(), count);
    for (int i = 0; i < count; ++i) {
        SCOPED_TRACE(rows[i].text);
        EXPECT_EQ(l.list(rows[i].row).toStdString(), rows[i].text);
        d.select(u(list), rows[i].row == 0 ? 1 : 0);   // a change of row, so that the click runs
        d.select(u(list), rows[i].row);
        EXPECT_EQ(d.text(u(box)).toStdString(), rows[i].al);
    }
}

// The 21 iron powder rows fill Text5 and the 8 ferrite rows fill Text6.
TEST(Form721, IronPowderCoreList) { checkList("List1", "Text5", kIronPowder, int(std::size(kIronPowder))); }

TEST(Form721, FerriteCoreList)
{
    checkList("List2", "Text6", kFerrite, int(std::size(kFerrite)));
}

} // namespace
