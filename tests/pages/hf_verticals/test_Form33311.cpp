// The two pages of the relay-switched 160/80 m vertical: the six moving
// lines per band on each page, each page with its own band, and the old
// construction opened from the new one.
#include "tests/support/driver.h"
#include "tests/support/scripted.h"

#include <gtest/gtest.h>

using rftest::PageDriver;

namespace {

QString u(const char *s) { return QString::fromUtf8(s); }

class Form33311Test : public ::testing::Test {
protected:
    void SetUp() override { rftest::resetPages(); }
    void TearDown() override { rftest::resetPages(); }
};

const char *const kLines[] = {"Line55", "Line58", "Line13", "Line56", "Line21", "Line57"};

void expectLines(PageDriver &d, const std::vector<bool> &shown)
{
    for (size_t i = 0; i < 6; ++i)
        EXPECT_EQ(d.visible(u(kLines[i])), shown[i]) << kLines[i];
}

// Per page: the lines shown at "160m" (start) and at "80m", in the order
// Line55, Line58, Line13, Line56, Line21, Line57.
TEST_F(Form33311Test, LinesPerBand)
{
    const struct {
        const char *page;
        std::vector<bool> at160, at80;
    } cases[] = {
        // Old: the relay is energised for 160 m and bridges both capacitors.
        {"Form33311", {false, true, false, true, false, true}, {true, false, true, false, true, false}},
        // New: energised for 80 m, the wire goes through the Γ network.
        {"Form33311a", {true, false, false, true, true, false}, {false, true, true, false, false, true}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.page);
        rftest::resetPages();
        PageDriver d(u(c.page));
        EXPECT_TRUE(d.value("Option2"));
        expectLines(d, c.at160);
        d.chooseWithMouse("Option1");
        expectLines(d, c.at80);
        d.chooseWithMouse("Option1");   // the band already chosen: nothing changes
        expectLines(d, c.at80);
        d.chooseWithMouse("Option2");
        expectLines(d, c.at160);
        d.chooseWithMouse("Option1");
        d.close();
        d.open();
        EXPECT_TRUE(d.value("Option2"));
        expectLines(d, c.at160);
    }
}

TEST_F(Form33311Test, EachPageKeepsItsOwnBand)
{
    PageDriver index("Form1002");
    index.select("List1", 26);   // "1.2.27)"
    PageDriver fresh("Form33311a", false);
    ASSERT_TRUE(fresh.page().isShown());
    fresh.chooseWithMouse("Option1");
    fresh.press("Command1");
    PageDriver old("Form33311", false);
    ASSERT_TRUE(old.page().isShown());
    EXPECT_TRUE(old.value("Option2"));   // its own start, not the new page's band
    EXPECT_TRUE(fresh.value("Option1"));
    old.chooseWithMouse("Option1");
    fresh.chooseWithMouse("Option2");
    EXPECT_TRUE(old.value("Option1"));
    // Pressed again, the open old page only comes forward, unchanged.
    fresh.press("Command1");
    EXPECT_TRUE(old.value("Option1"));
    EXPECT_TRUE(old.visible("Line55"));
    EXPECT_EQ(fresh.caption("Command1"), u("Παλαια κατασκευή"));
}

} // namespace
