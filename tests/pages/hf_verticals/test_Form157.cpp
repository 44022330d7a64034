// The two-band Marconi antenna: it opens on the "160 m / 80 m" row with the
// relay in f2, a band pair writes its row in its colour, the relay options
// change only the contact, and a click on the band frame (not on an option)
// opens the current-balun page on its 3.5 - 30 MHz preset.
#include "tests/support/driver.h"
#include "tests/support/scripted.h"

#include <gtest/gtest.h>

using rftest::PageDriver;

namespace {

QString u(const char *s) { return QString::fromUtf8(s); }

class Form157Test : public ::testing::Test {
protected:
    void SetUp() override { rftest::resetPages(); }
    void TearDown() override { rftest::resetPages(); }
};

const char *const kRow[] = {"Label2", "Label3", "Label4", "Label8", "Label9"};

void expectRow(PageDriver &d, const std::vector<const char *> &values, const QColor &colour)
{
    for (size_t i = 0; i < values.size(); ++i) {
        EXPECT_EQ(d.caption(u(kRow[i])).toStdString(), values[i]) << kRow[i];
        EXPECT_EQ(d.control(u(kRow[i])).backColor(), colour) << kRow[i];
    }
}

TEST_F(Form157Test, OpensOnTheOrangeRowWithTheRelayInF2)
{
    PageDriver d("Form157");
    EXPECT_TRUE(d.value("Option1"));
    expectRow(d, {"54.90 m", "37.50 m", "19.30 m", "160.00 m", "80.00 m"}, QColor(0xFF, 0x80, 0x00));
    EXPECT_TRUE(d.value("Option6"));
    EXPECT_TRUE(d.visible("Line12"));
    EXPECT_FALSE(d.visible("Line39"));
    EXPECT_EQ(d.control("Option3").backColor(), QColor(0xFF, 0xFF, 0x80));
    const QStringList lines = d.text("Text1").split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), 13);
    EXPECT_EQ(lines[3], u("απο την σχεση =195/f2 σε μετρα."));
    EXPECT_FALSE(PageDriver::pageNamed("Form6005").isLoaded());
}

TEST_F(Form157Test, BandPairs)
{
    PageDriver d("Form157");
    d.chooseWithMouse("Option4");
    expectRow(d, {"6.83 m", "5.00 m", "2.50 m", "20.00 m", "10.00 m"}, QColor(0xFF, 0xC0, 0xFF));
    d.chooseWithMouse("Option2");
    expectRow(d, {"27.50 m", "19.30 m", "10.00 m", "80.00 m", "40.00 m"}, QColor(0x00, 0xFF, 0x00));
    // The relay changes only the drawing of its contact.
    d.chooseWithMouse("Option5");
    EXPECT_TRUE(d.visible("Line39"));
    EXPECT_FALSE(d.visible("Line12"));
    expectRow(d, {"27.50 m", "19.30 m", "10.00 m", "80.00 m", "40.00 m"}, QColor(0x00, 0xFF, 0x00));
    d.chooseWithMouse("Option6");
    EXPECT_FALSE(d.visible("Line39"));
    EXPECT_TRUE(d.visible("Line12"));
    EXPECT_TRUE(d.value("Option2"));
    // Reopened, it starts on the first row again.
    d.close();
    d.open();
    expectRow(d, {"54.90 m", "37.50 m", "19.30 m", "160.00 m", "80.00 m"}, QColor(0xFF, 0x80, 0x00));
    EXPECT_TRUE(d.visible("Line12"));
}

TEST_F(Form157Test, BandFrameOpensTheBalunPreset)
{
    PageDriver d("Form157");
    d.click("Option3");   // an option inside the frame is not the frame
    EXPECT_FALSE(PageDriver::pageNamed("Form6005").isLoaded());
    d.click("Frame1");
    PageDriver balun("Form6005", false);
    EXPECT_TRUE(balun.page().isShown());
    EXPECT_TRUE(balun.value("Option3"));
    EXPECT_EQ(balun.text("Text2").toStdString(), "14");
    EXPECT_TRUE(d.value("Option3"));
}

TEST_F(Form157Test, OpensFromTheChapterIndex)
{
    PageDriver index("Form1002");
    index.select("List1", 12);   // "1.2.13)"
    PageDriver d("Form157", false);
    EXPECT_TRUE(d.page().isShown());
    EXPECT_EQ(d.caption("Label2").toStdString(), "54.90 m");
}

} // namespace
