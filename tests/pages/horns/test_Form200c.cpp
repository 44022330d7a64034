// The conical flat pattern: filled through its one routine (from the guide
// with a horn and directly), computed at every activation, refilled while
// open, no inputs, and a degenerate cone left to the fault message.
#include "pages/horns/Form200c.h"
#include "tests/pages/horns/circular_guide_cases.h"

using rftest::PageDriver;
using namespace circular_guide_cases;

namespace {

void expectPattern(PageDriver &p, const char *r1, const char *r2, const char *angle)
{
    EXPECT_EQ(p.caption(u("Label1")).toStdString(), r1);
    EXPECT_EQ(p.caption(u("Label2")).toStdString(), r2);
    EXPECT_EQ(p.caption(u("Label8")).toStdString(), angle);
}

class Form200cTest : public rftest::PageTest {};

TEST_F(Form200cTest, FromTheGuideWithAHorn)
{
    PageDriver horn("Form200Yastro");
    horn.menu(u("mnuXoaniItem"));
    PageDriver p("Form200c", false);
    EXPECT_TRUE(p.page().isShown());
    EXPECT_EQ(p.form().caption(), u("1.6.3b   Κατασκευη της κωνικης χοανης"));
    expectPattern(p, "48.3 mm", "117.9 mm", "152.8 μοιρες");
    // The handed values are stored in full and never seen.
    EXPECT_EQ(p.caption(u("Label4")), u("41"));
    EXPECT_GT(p.caption(u("Label6")).size(), 10);
    for (const char *hidden : {"Label4", "Label6", "Label7"})
        EXPECT_FALSE(p.visible(u(hidden))) << hidden;
    EXPECT_EQ(p.caption(u("Label3")), u("Μεταλλικο φυλλο για την κατασκευη της χοανης"));
}

TEST_F(Form200cTest, RefilledWhileOpenAndRecomputedOnActivation)
{
    auto &pattern = rf::pages().get<Form200c>();
    pattern.fill(20, 60, 100);
    PageDriver p("Form200c", false);
    expectPattern(p, "50.0 mm", "150.0 mm", "72.0 μοιρες");
    pattern.fill(41, 100, 60);
    expectPattern(p, "41.7 mm", "101.7 mm", "177.0 μοιρες");
    // Coming back recomputes from the stored labels.
    p.form().find<rf::Label>(u("Label1"))->setCaption(QString());
    p.activate();
    expectPattern(p, "41.7 mm", "101.7 mm", "177.0 μοιρες");
}

// Equal diameters divide by zero: the common fault message, results kept.
TEST_F(Form200cTest, EqualDiametersKeepTheResults)
{
    auto &pattern = rf::pages().get<Form200c>();
    pattern.fill(20, 60, 100);
    PageDriver p("Form200c", false);
    rftest::expectMessage(QString::fromUtf8(rf::kFaultTitle), QString::fromUtf8(rf::kFaultText));
    rf::dispatch([&] { pattern.fill(50, 50, 100); });
    expectPattern(p, "50.0 mm", "150.0 mm", "72.0 μοιρες");
}

} // namespace
