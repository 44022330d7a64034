// 4:1 Bazooka balun: worked examples with the ends of the shortening-factor
// curve, the input checks, the clear button and the "1/1" drawing.
#include "tests/support/driver.h"
#include "tests/support/scripted.h"

#include <gtest/gtest.h>

using rftest::PageDriver;

namespace {

const char *const kTitle = "ΠΡΟΣΟΧΗ ";

class Form6008Test : public ::testing::Test {
protected:
    void SetUp() override { rftest::resetPages(); }
    void TearDown() override { rftest::resetPages(); }
};

struct Case {
    const char *what;
    const char *f, *d;        // typed (nullptr: as loaded)
    const char *message;
    const char *lambda, *cupD, *cupLength, *gap, *quarter;   // Label8, Label7, Label9, Label14, Label15
};

// From the page as it opens (144.725 MHz, 10.287 mm). The cup length is
// (75/f)·1000·K with K of the shortening-factor table at 150000/(f·5d).
const Case kCases[] = {
    // ratio 20.15: K = 0.942 + 0.15·(0.951 − 0.942)/10 = 0.94214
    {"at load", nullptr, nullptr, nullptr, "2.073 m", "51.44 mm", "488.24 mm", "10.29 mm", "518.22 mm"},
    // ratio 1.46, below the table: K = 0.925
    {"very large cup", "2000", nullptr, nullptr, "0.150 m", "51.44 mm", "34.69 mm", "10.29 mm", "37.50 mm"},
    // ratio 3·10⁷, beyond the table: K = 0.985
    {"very thin cup", "0.001", "1", nullptr, "300000.000 m", "5.00 mm", "73875000.00 mm", "1.00 mm",
     "75000000.00 mm"},
    // ratio 100 exactly, a table point: K = 0.962
    {"ratio on a table point", "30", "10", nullptr, "10.000 m", "50.00 mm", "2405.00 mm", "10.00 mm", "2500.00 mm"},
    {"decimal comma", "144,725", "4,953", nullptr, "2.073 m", "24.77 mm", "495.10 mm", "4.95 mm", "518.22 mm"},
    {"f = 0", "0", nullptr, " Δωστε συχνοτητα f > 0 ", "2.073 m", "51.44 mm", "488.24 mm", "10.29 mm", "518.22 mm"},
    {"f and d bad: f first", "-1", "0", " Δωστε συχνοτητα f > 0 ", "2.073 m", "51.44 mm", "488.24 mm", "10.29 mm",
     "518.22 mm"},
    {"d empty", nullptr, "", " Δωστε διαμετρο RG213=10.287 mm και RG58=4.953 mm  ", "2.073 m", "51.44 mm",
     "488.24 mm", "10.29 mm", "518.22 mm"},
};

TEST_F(Form6008Test, ExamplesAndMessages)
{
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.what);
        rftest::resetPages();
        PageDriver d("Form6008");
        if (c.f)
            d.type("Text1", QString::fromUtf8(c.f));
        if (c.d)
            d.type("Text2", QString::fromUtf8(c.d));
        if (c.message)
            rftest::expectMessage(kTitle, QString::fromUtf8(c.message), rf::MsgResult::OK, rf::MsgIcon::Information);
        d.press("Command1");
        EXPECT_EQ(d.caption("Label8").toStdString(), c.lambda);
        EXPECT_EQ(d.caption("Label7").toStdString(), c.cupD);
        EXPECT_EQ(d.caption("Label9").toStdString(), c.cupLength);
        EXPECT_EQ(d.caption("Label14").toStdString(), c.gap);
        EXPECT_EQ(d.caption("Label15").toStdString(), c.quarter);
    }
}

// The clear button leaves the values of drawing b).
TEST_F(Form6008Test, ClearLeavesDrawingB)
{
    PageDriver d("Form6008");
    d.press("Command2");
    for (const char *l : {"Label7", "Label8", "Label9"})
        EXPECT_TRUE(d.caption(l).isEmpty()) << l;
    EXPECT_EQ(d.caption("Label14").toStdString(), "10.29 mm");
    EXPECT_EQ(d.caption("Label15").toStdString(), "518.22 mm");
}

// "1/1" uncovers drawing b), a second press covers it again; every load
// starts covered.
TEST_F(Form6008Test, OneToOneTogglesDrawingB)
{
    PageDriver d("Form6008");
    EXPECT_TRUE(d.visible("Frame6"));
    d.press("Command3");
    EXPECT_FALSE(d.visible("Frame6"));
    d.press("Command3");
    EXPECT_TRUE(d.visible("Frame6"));
    d.press("Command3");
    d.close();
    d.open();
    EXPECT_TRUE(d.visible("Frame6"));
    d.press("Command3");
    EXPECT_FALSE(d.visible("Frame6"));
}

TEST_F(Form6008Test, ActivationComputes)
{
    PageDriver d("Form6008");
    d.press("Command2");
    d.activate();
    EXPECT_EQ(d.caption("Label9").toStdString(), "488.24 mm");
}

} // namespace
