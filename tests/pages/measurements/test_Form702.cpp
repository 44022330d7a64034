// The S-meter scale table (Form702): the table computed at load, the rows
// above S9 in 10 dB steps, the VHF S9 level, the checks in their order, a
// large calibration, the S9 box left as typed, clearing, and the opening
// from the chapter 10 index.
#include "tests/support/driver.h"
#include "tests/support/scripted.h"

#include <gtest/gtest.h>

using rftest::PageDriver;

namespace {

class Form702Test : public ::testing::Test {
protected:
    // Resetting around each test makes every test open fresh pages with no state carried over.
    void SetUp() override { rftest::resetPages(); }
    void TearDown() override { rftest::resetPages(); }
};

const QString kTitle = QStringLiteral("ΠΡΟΣΟΧΗ ");
const char *const kCalibrationMessage = " Δωστε  την βαθμονομηση του οργανου του δεκτη σε db/μοναδα S > 0 ";
const char *const kS9Message = " Δωστε  σταθμη S9  > 0  πχ 50 μv για τα HF,  5 μV για τα VHF ή οτι αλλο ";

// The three cells of row i (0 = S0 … 9 = S9 … 15 = S9+60db).
QString uvCell(int i) { return QStringLiteral("Label%1").arg(i + 1); }
// Row i's dbμV cell is Label(20+i) and its dbm cell is Label(40+i), so rows 0 to 15 use Label20–35
// and Label40–55.
QString dbuvCell(int i) { return QStringLiteral("Label%1").arg(20 + i); }
QString dbmCell(int i) { return QStringLiteral("Label%1").arg(40 + i); }

struct Row {
    int row;
    // A null uv makes expectRows skip the μV check for that row.
    const char *uv, *dbuv, *dbm;   // uv null for the S9 row (its input box)
};

void expectRows(PageDriver &d, std::initializer_list<Row> rows)
{
    for (const Row &r : rows) {
        SCOPED_TRACE(r.row);
        if (r.uv) {
            EXPECT_EQ(d.caption(uvCell(r.row)), QString::fromUtf8(r.uv));
        }
        EXPECT_EQ(d.caption(dbuvCell(r.row)), QString::fromUtf8(r.dbuv));
        EXPECT_EQ(d.caption(dbmCell(r.row)), QString::fromUtf8(r.dbm));
    }
}

TEST_F(Form702Test, TableAtLoad)
{
    PageDriver d("Form702");
    EXPECT_EQ(d.form().caption(), QStringLiteral("10.7   Αντιστοιχια μοναδων S  με  μV στην εισοδο  "
                                                 "ερασιτεχνικου δεκτου ως  και dbμV και dbm"));
    // The defaults are a calibration of 6 db per S unit and S9 = 50 μV.
    EXPECT_EQ(d.text("Text1"), "6");
    EXPECT_EQ(d.text("Text2"), "50");
    // 10^(6/20) ≈ 1.995 shows as 2.00 (voltage ratio per S unit); 10^(6/10) ≈ 3.98 (power ratio).
    EXPECT_EQ(d.caption("Label17"), "2.00");
    EXPECT_EQ(d.caption("Label19"), "3.98");
    // 20·log10(50) = 33.98 dbμV at S9. Each S unit below drops 6 db: S8 is 27.98 dbμV and 50/1.995
    // = 25.06 μV, and S0 is 33.98 − 54 = −20.02 dbμV. The dbm column sits about 107 db below the
    // dbμV column.
    expectRows(d, {{0, "0.10 μV", "-20.02 dbμV", "-127.01 dbm"},
                   {8, "25.06 μV", "27.98 dbμV", "-79.01 dbm"},
                   {9, nullptr, "33.98 dbμV", "-73.01 dbm"}});
    EXPECT_EQ(d.caption("FrameS(10)"), "S9+10db=");
    EXPECT_TRUE(rftest::messages().shown.empty());
}

// The rows above S9 follow their captions: S9+10n db is S9·10^(n/2) μV,
// whatever the calibration (k = 6 here, where S9·Fⁿ would give 100.24 μV
// in the first of them).
TEST_F(Form702Test, RowsAboveS9StepByTenDb)
{
    PageDriver d("Form702");
    // Each row is 10 dbμV higher, and its μV value is 50·10^(n/2): 158.11, 500, 1581.14 and onward
    // up to 50000.
    expectRows(d, {{10, "158.11 μV", "43.98 dbμV", "-63.01 dbm"},
                   {11, "500.00 μV", "53.98 dbμV", "-53.01 dbm"},
                   {12, "1581.14 μV", "63.98 dbμV", "-43.01 dbm"},
                   {13, "5000.00 μV", "73.98 dbμV", "-33.01 dbm"},
                   {14, "15811.39 μV", "83.98 dbμV", "-23.01 dbm"},
                   {15, "50000.00 μV", "93.98 dbμV", "-13.01 dbm"}});
}

TEST_F(Form702Test, VhfS9LevelGivesOneTenth)
{
    PageDriver d("Form702");
    // Dividing S9 by 10 lowers every db cell by 20 and divides every μV cell by 10.
    d.type("Text2", "5");
    d.press("Command1");
    expectRows(d, {{0, "0.01 μV", "-40.02 dbμV", "-147.01 dbm"},
                   {8, "2.51 μV", "7.98 dbμV", "-99.01 dbm"},
                   {9, nullptr, "13.98 dbμV", "-93.01 dbm"},
                   {10, "15.81 μV", "23.98 dbμV", "-83.01 dbm"},
                   {15, "5000.00 μV", "73.98 dbμV", "-33.01 dbm"}});
}

TEST_F(Form702Test, ChecksInTheirOrderLeaveTheTable)
{
    struct Case {
        const char *k, *s9, *message;
    };
    // The calibration is checked first: an empty, zero or negative value brings its message
    // whatever S9 holds. The S9 message appears only once the calibration is valid.
    const Case cases[] = {
        {"0", "-5", kCalibrationMessage},
        {"-2", "", kCalibrationMessage},
        {"", "x", kCalibrationMessage},
        {"6", "", kS9Message},
        {"6", "0", kS9Message},
    };
    // One driver serves all cases. Each refused press must leave row 0 and Label17 at their load
    // values.
    PageDriver d("Form702");
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.k) + " / " + c.s9);
        d.type("Text1", c.k);
        d.type("Text2", c.s9);
        rftest::expectMessage(kTitle, QString::fromUtf8(c.message), rf::MsgResult::OK, rf::MsgIcon::Information);
        d.press("Command1");
        // An empty expected queue means the queued message was actually shown by the press.
        EXPECT_TRUE(rftest::messages().expected.empty());
        expectRows(d, {{0, "0.10 μV", "-20.02 dbμV", "-127.01 dbm"}});
        EXPECT_EQ(d.caption("Label17"), "2.00");
    }
}

TEST_F(Form702Test, TwentyDbPerSUnit)
{
    PageDriver d("Form702");
    // At 20 db per unit the ratios are 10 and 100. S0 = 50/10^9 μV shows as 0.00 μV, 33.98 − 180 =
    // −146.02 dbμV. S8 = 5.00 μV, and the rows above S9 keep their 10 db steps.
    d.type("Text1", "20");
    d.press("Command1");
    EXPECT_EQ(d.caption("Label17"), "10.00");
    EXPECT_EQ(d.caption("Label19"), "100.00");
    expectRows(d, {{0, "0.00 μV", "-146.02 dbμV", "-253.01 dbm"},
                   {8, "5.00 μV", "13.98 dbμV", "-93.01 dbm"},
                   {10, "158.11 μV", "43.98 dbμV", "-63.01 dbm"}});
}

TEST_F(Form702Test, S9BoxKeepsWhatWasTyped)
{
    PageDriver d("Form702");
    // "50.000" has the same value as the default, so the table is the same, and the box keeps the
    // text as typed.
    d.type("Text2", "50.000");
    d.press("Command1");
    EXPECT_EQ(d.text("Text2"), "50.000");
    EXPECT_EQ(d.caption(dbuvCell(9)), "33.98 dbμV");
}

TEST_F(Form702Test, ClearEmptiesTheResultCellsOnly)
{
    PageDriver d("Form702");
    d.press("Command2");
    for (int i = 0; i < 16; ++i) {
        SCOPED_TRACE(i);
        if (i != 9) {
            EXPECT_EQ(d.caption(uvCell(i)), "");
        }
        EXPECT_EQ(d.caption(dbuvCell(i)), "");
        EXPECT_EQ(d.caption(dbmCell(i)), "");
    }
    EXPECT_EQ(d.caption("Label17"), "");
    EXPECT_EQ(d.caption("Label19"), "");
    // Label18's "X" is not a result cell, so clearing leaves it.
    EXPECT_EQ(d.caption("Label18"), "X");
    EXPECT_EQ(d.text("Text1"), "6");
    EXPECT_EQ(d.text("Text2"), "50");
    d.activate();   // no activation handler: nothing comes back
    EXPECT_EQ(d.caption("Label17"), "");
    d.press("Command1");
    expectRows(d, {{0, "0.10 μV", "-20.02 dbμV", "-127.01 dbm"}});
}

TEST_F(Form702Test, OpensFromTheChapterIndex)
{
    PageDriver index("Form10020");
    // Row 6 of the chapter 10 index list opens this page.
    index.select("List1", 6);
    EXPECT_TRUE(PageDriver::pageNamed("Form702").isShown());
}

} // namespace
