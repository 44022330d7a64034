// The approximate omega page: its rule-of-thumb rows, the frequency message,
// clearing, the Yagi hand-off simulated as Form170 will make it, Enter,
// menus.
#include "pages/matching_methods/Form166b.h"
#include "platform/numbers.h"
#include "tests/pages/matching_methods/matching_test_support.h"

using namespace matching_test;
using rftest::PageDriver;

namespace {

// Expected captions of the eight result labels, in the order expectRows reads them.
struct Rows {
    const char *Cs, *Cw, *Bmin, *Bmax, *A, *d2min, *d2max, *S;
};

void expectRows(PageDriver &d, const Rows &r)
{
    EXPECT_EQ(cap(d, "Label9"), r.Cs);
    EXPECT_EQ(cap(d, "Label20"), r.Cw);
    EXPECT_EQ(cap(d, "Label10"), r.Bmin);
    EXPECT_EQ(cap(d, "Label11"), r.Bmax);
    EXPECT_EQ(cap(d, "Label17"), r.A);
    EXPECT_EQ(cap(d, "Label18"), r.d2min);
    EXPECT_EQ(cap(d, "Label27"), r.d2max);
    EXPECT_EQ(cap(d, "Label24"), r.S);
}

// Results for the defaults f 15, d1 20. Cσ, Cω, Bmin, Bmax and S depend on f alone; at 50.1 MHz
// each is about 3.34 times smaller (139.9 → 41.9 pF, 14.0 → 4.2 cm). The d2 rows are d1/4 and
// d1/2: 5 and 10 mm here.
const Rows kAtOpening = {"139.9 pF", "20.0 pF", "40.0 cm", "50.0 cm", "970.34 cm", "5.0 mm", "10.0 mm", "14.0 cm"};

class Form166bTest : public PageTest {};

TEST_F(Form166bTest, WorkedExamplesMessageAndClear)
{
    PageDriver d("Form166b");
    EXPECT_EQ(d.text("Text1").toStdString(), "15");
    EXPECT_EQ(d.text("Text2").toStdString(), "20");
    expectRows(d, kAtOpening);
    EXPECT_FALSE(d.visible("Label31"));
    // Label31 is hidden but lies exactly over the A label, Label17; the hand-off shows it with the
    // Yagi's value.
    EXPECT_TRUE(liesExactlyOver(d.control("Label31"), d.control("Label17")));

    // Zero, empty and negative frequencies each raise the same message and leave every row
    // unchanged.
    for (const char *f : {"0", "", "-15"}) {
        SCOPED_TRACE(f);
        d.type("Text1", u(f));
        expectInputMessage(" Δωστε f>0 ");
        d.press("Command1");
        expectRows(d, kAtOpening);
    }
    // d1 = 0 is accepted: A is the library's λ/2.
    d.type("Text1", "15");
    // With d1 empty (0), only A and the two d2 rows change; the f-only rows keep their values.
    d.type("Text2", "");
    d.press("Command1");
    expectRows(d, {"139.9 pF", "20.0 pF", "40.0 cm", "50.0 cm", "999.33 cm", "0.0 mm", "0.0 mm", "14.0 cm"});
    // The upper d2 value stays.
    d.press("Command2");
    // After Clear only the upper d2 label keeps its caption; the other seven are blanked.
    expectRows(d, {"", "", "", "", "", "", "0.0 mm", ""});
}

TEST_F(Form166bTest, YagiHandOff)
{
    // The hand-off is made two ways, by fromYagi and by writing the controls directly, and both
    // must leave the same page. Text2 gets (12 + 8)/2 = 10, the same d1 that fromYagi is given,
    // and 285.42 is formatted to 285.4 cm.
    for (bool typed : {false, true}) {
        SCOPED_TRACE(typed ? "fromYagi" : "control writes");
        rftest::resetPages();
        if (typed) {
            Form166b::fromYagi(50.1, 10, 285.42);
        } else {
            auto &omega = rf::pages().get<Form166b>();
            omega.ui().Text1->setText(rf::numText(50.1));
            omega.ui().Text1->setLocked(true);
            omega.ui().Text2->setText(rf::numText((12 + 8) / 2.0));
            omega.ui().Text2->setLocked(true);
            omega.ui().Label31->setCaption(rf::fmt(285.42, QStringLiteral("####0.0 cm")));
            omega.ui().Label31->setVisibleFlag(true);
            omega.ui().Command1->setEnabled(false);
            omega.ui().Command2->setVisibleFlag(false);
            omega.show();
        }
        PageDriver d("Form166b", false);
        ASSERT_TRUE(d.page().isShown());
        // Showing the page computes the rows from the handed-off 50.1 MHz and d1 10.
        expectRows(d, {"41.9 pF", "6.0 pF", "12.0 cm", "15.0 cm", "286.09 cm", "2.5 mm", "5.0 mm", "4.2 cm"});
        EXPECT_TRUE(d.visible("Label31"));
        EXPECT_EQ(cap(d, "Label31"), "285.4 cm");
        EXPECT_TRUE(liesExactlyOver(d.control("Label31"), d.control("Label17")));
        EXPECT_TRUE(dynamic_cast<rf::TextBox &>(d.control("Text1")).locked());
        EXPECT_TRUE(dynamic_cast<rf::TextBox &>(d.control("Text2")).locked());
        EXPECT_FALSE(d.enabled("Command1"));
        EXPECT_FALSE(d.visible("Command2"));
        // The index opens it again as it is; activation still computes.
        d.form().find<rf::TextBox>("Text1")->setText("30");   // what only code can do now
        openFromIndex(2);
        // Cω 10.0 pF is the value for f 30 (20.0 pF at 15 halves), so reopening from the index
        // recomputed from the code-written box while Label31 and Command2 kept their hand-off
        // state.
        EXPECT_EQ(cap(d, "Label20"), "10.0 pF");
        EXPECT_TRUE(d.visible("Label31"));
        EXPECT_FALSE(d.visible("Command2"));
        d.close();
        openFromIndex(2);
        // After a close, the index reopens the page fresh: Label31 hidden, Command1 enabled,
        // default rows.
        EXPECT_FALSE(d.visible("Label31"));
        EXPECT_TRUE(d.enabled("Command1"));
        expectRows(d, kAtOpening);
    }
}

TEST_F(Form166bTest, EnterAndMenus)
{
    PageDriver d("Form166b");
    EXPECT_FALSE(dynamic_cast<rf::TextBox &>(d.control("Text1")).enterMovesFocus);
    EXPECT_FALSE(dynamic_cast<rf::TextBox &>(d.control("Text2")).enterMovesFocus);
    d.type("Text1", "30");
    d.key("Text1", 13);
    // Enter does not compute: f 30 would give 10.0 pF, but Cω keeps 20.0.
    EXPECT_EQ(cap(d, "Label20"), "20.0 pF");
    const auto &bar = d.form().menus();
    ASSERT_EQ(bar.size(), 2u);
    EXPECT_EQ(bar[0]->caption().toStdString(), "Aρχειο");
    EXPECT_EQ(bar[1]->caption().toStdString(), "Βοηθεια");
    ASSERT_EQ(bar[1]->items().size(), 3u);
    // Unlike Form166, this page lists About before Theory.
    EXPECT_EQ(bar[1]->items()[0]->name.toStdString(), "mnuAboutItem");
    EXPECT_TRUE(bar[1]->items()[1]->isSeparator());
    EXPECT_EQ(bar[1]->items()[2]->name.toStdString(), "mnuTheoryItem");
}

} // namespace
