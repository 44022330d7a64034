// The gain conversion table (Form700): every cell as the table gives it, in
// its row and column, with the look-alike letters kept apart.
#include "tests/support/driver.h"
#include "tests/support/scripted.h"

#include <gtest/gtest.h>

using rftest::PageDriver;

namespace {

QString u(const char *s) { return QString::fromUtf8(s); }

class Form700Test : public ::testing::Test {
protected:
    void SetUp() override { rftest::resetPages(); }
    void TearDown() override { rftest::resetPages(); }
};

// The header row, then the thirteen antennas top to bottom.
const char *const kTable[14][4] = {
    {"Τυπος κεραιας", "db ως προς την ισοτροπικη κεραια", "db  ως προς το διπολο λ/2", "db ως προς την λ/4"},
    {"Ισοτροπικη κεραια", "0", "- 2,1", "- 0,3"},
    {"λ/4 μονοπολο", "0,3", "- 1,8", "0"},
    {"λ/2 διπολο", "2,1", "0", "1,8"},
    {"5/8 λ", "3,3", "1,2", "3,0"},
    {"2x5/8 λ", "5,8 ~6,8", "3,7 ~ 4,7", "5,5 ~ 6,5"},
    {"3χ5/8 λ", "7,5 ~ 8,6", "5,4 ~ 6,5", "7,2 ~ 8,3"},
    {"1 στοιχειου Βροχοκεραια (Τετραγωνικος βροχος)", "4,1", "2,0", "3,8"},
    {"2 στοιχειων Yagi", "7,1", "5,0", "6,8"},
    {"3 στοιχειων Yagi", "10,1", "8,0", "9,8"},
    {"4 στοιχειων Yagi", "12,1", "10,0", "11,8"},
    {"2 στοιχειων Βροχοκεραια", "9,1", "7,0", "8,8"},
    {"3 στοιχειων Βροχοκεραια", "12,1", "10,0", "11,8"},
    {"4 στοιχειων Βροχοκεραια", "14,1", "12,0", "13,8"},
};

TEST_F(Form700Test, EveryCellAsTheTableGivesIt)
{
    PageDriver d("Form700");
    EXPECT_EQ(d.form().caption(), u("10.2  Πινακας μετατροπης db κεραιων"));
    EXPECT_EQ(d.caption("Label57"), u("ΠΙΝΑΚΑΣ ΜΕΤΑΤΡΟΠΗΣ decibels κεραιων"));
    for (int r = 0; r < 14; ++r)
        for (int c = 0; c < 4; ++c) {
            const QString name = QStringLiteral("Label%1").arg(4 * r + c + 1);
            EXPECT_EQ(d.caption(name), u(kTable[r][c])) << "row " << r << " column " << c;
            // Each row is one frame holding its four labels.
            EXPECT_TRUE(d.control(QStringLiteral("Frame%1").arg(r + 1)).widget()->isAncestorOf(d.control(name).widget()));
        }
    // The rows stacked top down.
    for (int r = 1; r < 14; ++r)
        EXPECT_LT(d.control(QStringLiteral("Frame%1").arg(r)).widget()->y(),
                  d.control(QStringLiteral("Frame%1").arg(r + 1)).widget()->y());
    EXPECT_EQ(d.form().control(QStringLiteral("Frame15")), nullptr);

    // Row 3, the half-wave dipole.
    EXPECT_EQ(d.caption("Label13"), u("λ/2 διπολο"));
    EXPECT_EQ(d.caption("Label14"), u("2,1"));
    EXPECT_EQ(d.caption("Label15"), u("0"));
    EXPECT_EQ(d.caption("Label16"), u("1,8"));
    // A Latin x in row 5, a Greek χ in row 6; "- 2,1" with its blank.
    EXPECT_EQ(d.caption("Label21").at(1), QChar(u'x'));
    EXPECT_EQ(d.caption("Label25").at(1), QChar(0x03C7));
    EXPECT_EQ(d.caption("Label7"), u("- 2,1"));
    EXPECT_EQ(d.form().findMenuItem(u("mnuPrintItem"))->caption(), u("Eκτυπωση"));
    EXPECT_EQ(d.form().findMenuItem(u("mnuPrintItem"))->caption().at(0), QChar(u'E'));
    EXPECT_NE(d.form().findMenuItem(u("mnuFile")), nullptr);
}

TEST_F(Form700Test, OpensFromTheChapterTenIndex)
{
    PageDriver index("Form10020");
    index.select("List1", 1);
    rf::Page *page = rf::pages().byName(u("Form700"));
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->isShown());
    EXPECT_TRUE(rftest::messages().shown.empty());
}

} // namespace
