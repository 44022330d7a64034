// LC resonance and reactances: the seven rows, their checks, clear, and the
// double-click hand-offs to the solenoid page and the coax-capacitor page.
#include "pages/coils/Form11.h"
#include "pages/line_calculators/Form12.h"
#include "platform/numbers.h"
#include "platform/system.h"
#include "tests/support/driver.h"
#include "tests/support/scripted.h"

#include <QApplication>
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using rftest::PageDriver;

// Tests the LC page. It has seven rows, each a label that computes its value from its own pair of
// boxes when clicked. Activation on opening fills every row; the results button runs every row;
// clear empties them. A double-click hands a row's value to the solenoid page Form11, the
// coax-capacitor page Form12 or both. The hand-off tests compare the solenoid page's winding with
// references made by calling Form11::CoilLink directly. They also check that a row whose check
// fails hands nothing on.
QString u(const char *s) { return QString::fromUtf8(s); }

const char *const kResults[] = {"Label32", "Label33", "Label34", "Label35", "Label36", "Label37", "Label38"};
// The seven results from the loaded boxes; 29.3 MHz with 1.25 μH and 23.605 pF fixes the values
// the other rows reuse.
const char *const kOpening[] = {"29.300 MHZ", "1.250 μΗ", "23.605 pF", "230.122 Ω", "230.117 Ω", "0.543 μΗ", "54.319 pF"};
const char *const kNeedF = " Δωστε συχνοτητα f > 0 ";

void expectNotice(const char *text)
{
    rftest::expectMessage(QStringLiteral("ΠΡΟΣΟΧΗ "), u(text), rf::MsgResult::OK, rf::MsgIcon::Information);
}

class Form710Test : public ::testing::Test {
protected:
    void SetUp() override { rftest::resetPages(); }
    void TearDown() override { rftest::resetPages(); }
};

TEST_F(Form710Test, OpeningComputesEveryRowAndComingBackComputesNothing)
{
    PageDriver d("Form710");
    for (int r = 0; r < 7; ++r)
        EXPECT_EQ(d.caption(u(kResults[r])).toStdString(), kOpening[r]) << kResults[r];
    d.type("Text1", "2");
    d.activate();
    // Activating again after typing 2 leaves 29.300 MHz, so only the first activation computes;
    // the click then uses the new L.
    EXPECT_EQ(d.caption("Label32").toStdString(), "29.300 MHZ");
    d.click("Label32");   // 1000 / (√(2 · 23.605) · 2π)
    EXPECT_EQ(d.caption("Label32").toStdString(), "23.163 MHZ");
}

// Each box, emptied, negative or zero, gives its row's message; the row's
// label keeps its value and so do the other rows. "1,5" reads as 1.
TEST_F(Form710Test, EachBoxChecksItsRow)
{
    struct Case {
        const char *box, *text, *label, *message;
    };
    // Boxes Text1 to Text14 feed the rows in pairs: Text1 and Text2 give Label32, and so on to
    // Text13 and Text14 for Label38.
    const Case cases[] = {
        {"Text1", "", "Label32", " Δωστε Τιμη πηνιου L > 0 "},
        {"Text2", "0", "Label32", " Δωστε τιμη πυκνωτη C > 0 "},
        {"Text3", "-1", "Label33", kNeedF},
        {"Text4", "", "Label33", " Δωστε τιμη πυκνωτη C > 0 "},
        {"Text5", "", "Label34", kNeedF},
        {"Text6", "0", "Label34", " Δωστε τιμη αυτεπαγωγης L > 0 "},
        {"Text7", "", "Label35", kNeedF},
        {"Text8", "-3", "Label35", " Δωστε τιμη αυτεπαγωγης L > 0 "},
        {"Text9", "", "Label36", kNeedF},
        {"Text10", "", "Label36", " Δωστε τιμη πυκνωτη C > 0 "},
        {"Text11", "0", "Label37", kNeedF},
        {"Text12", "", "Label37", " Δωστε τιμη αντιδρασης  ΧL > 0 "},
        {"Text13", "", "Label38", kNeedF},
        {"Text14", "0", "Label38", " Δωστε τιμη αντιδρασης  ΧC > 0 "},
    };
    // Each case uses fresh pages, so a stale value from the previous case cannot mask a kept row.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.box);
        rftest::resetPages();
        PageDriver d("Form710");
        d.type(u(c.box), u(c.text));
        expectNotice(c.message);
        d.click(u(c.label));
        EXPECT_TRUE(rftest::messages().expected.empty());
        for (int r = 0; r < 7; ++r)
            EXPECT_EQ(d.caption(u(kResults[r])).toStdString(), kOpening[r]) << kResults[r];
    }

    PageDriver d("Form710");
    d.type("Text7", "1,5");   // 2π · 1.5 · 1.25: the comma reads as a point
    d.click("Label35");
    EXPECT_EQ(d.caption("Label35").toStdString(), "11.781 Ω");
}

TEST_F(Form710Test, ResultsButtonRunsEveryRowPastAFailingOne)
{
    PageDriver d("Form710");
    // Clearing first leaves the two failing rows visibly empty, which separates not computed from
    // kept.
    d.press("Command2");
    d.type("Text3", "");
    d.type("Text9", "");
    const size_t before = rftest::messages().shown.size();
    expectNotice(kNeedF);   // rows 2 and 5: one press shows the text once
    d.press("Command3");
    EXPECT_TRUE(rftest::messages().expected.empty());
    EXPECT_EQ(rftest::messages().shown.size(), before + 1);
    for (int r = 0; r < 7; ++r)
        EXPECT_EQ(d.caption(u(kResults[r])).toStdString(), r == 1 || r == 4 ? "" : kOpening[r]) << kResults[r];
}

TEST_F(Form710Test, ClearEmptiesTheResultsAndAClickFillsItsOwnRow)
{
    PageDriver d("Form710");
    d.press("Command2");
    for (const char *l : kResults)
        EXPECT_EQ(d.caption(u(l)), QString()) << l;
    EXPECT_EQ(d.text("Text2"), u("23.605"));
    EXPECT_EQ(d.text("Text14"), u("100"));
    // A click on Label34 fills only row 3, and then the results button fills all seven.
    d.click("Label34");
    for (int r = 0; r < 7; ++r)
        EXPECT_EQ(d.caption(u(kResults[r])).toStdString(), r == 2 ? kOpening[r] : "") << kResults[r];
    d.press("Command3");
    for (int r = 0; r < 7; ++r)
        EXPECT_EQ(d.caption(u(kResults[r])).toStdString(), kOpening[r]) << kResults[r];
}

TEST_F(Form710Test, LabelsCarryTheirTooltipsAndPointer)
{
    // The pictures are taken from the application folder while the page loads, then the temporary
    // folder is restored for the rest of the test.
    rf::setProgramFolder(QCoreApplication::applicationDirPath());   // where the pictures are
    PageDriver d("Form710");
    rf::setProgramFolder(rftest::tempProgramFolder());
    EXPECT_EQ(d.control("Label32").widget()->toolTip(), u("Πατειστε εδω για να υπολογισετε την συχνοτητα f σε (ΜΗΖ)"));
    EXPECT_EQ(d.control("Label38").widget()->toolTip(), u("Πατειστε εδω για να υπολογισετε την χωρητικοτητα σε (pF)"));
    for (const char *l : kResults)
        EXPECT_TRUE(d.control(u(l)).hasMouseIcon()) << l;
    EXPECT_EQ(d.control("Image5").widget()->toolTip(), u("Κληση Αριθμομηχανης"));
    EXPECT_TRUE(d.control("Image5").hasMouseIcon());
}

TEST_F(Form710Test, CalculatorPictureStartsTheCalculatorOrSaysItIsMissing)
{
    PageDriver d("Form710");
    d.click("Image5");
    // The shell stub records the program name instead of starting it.
    EXPECT_EQ(rftest::shellStub().started, QStringList{u("Calc.exe")});
    // With starting refused, the same click must show the critical notice that names the file.
    rftest::shellStub().programsStart = false;
    rftest::expectMessage(QStringLiteral("ΠΡΟΣΟΧΗ"),
                          u("Το αρχειο <<Calc.exe>> δεν υπαρχει μεσα στον φακελο της εφαρμογης ,αναζητηστετο και βαλτετο "),
                          rf::MsgResult::OK, rf::MsgIcon::Critical);
    d.click("Image5");
}

// ---- hand-offs ---------------------------------------------------------------------------

struct Shown {
    bool coil, cable;
};

Shown shownTargets()
{
    return {rf::pages().get<Form11>().isShown(), rf::pages().get<Form12>().isShown()};
}

// The solenoid page's results for an inductance handed to it directly.
std::vector<QString> windingFor(const QString &L)
{
    rftest::resetPages();
    Form11::CoilLink(L, QStringLiteral("2.5"));
    auto &ui = rf::pages().get<Form11>().ui();
    std::vector<QString> out = {ui.Label33->caption(), ui.Label36->caption(), ui.Label41->caption(),
                                ui.Label6->caption()};
    rftest::resetPages();
    return out;
}

std::vector<QString> windingShown()
{
    auto &ui = rf::pages().get<Form11>().ui();
    return {ui.Label33->caption(), ui.Label36->caption(), ui.Label41->caption(), ui.Label6->caption()};
}

TEST_F(Form710Test, DoubleClickHandsTheRowToItsTargets)
{
    struct Case {
        const char *label;
        bool coil, cable;
        const char *inductance;   // Form11's Label23 after its computation
        const char *capacitance;  // Form12's Label3 after its computation
    };
    // Which target each row opens: rows 4 and 6 give an inductance only, rows 5 and 7 a
    // capacitance only, and the first three rows give both.
    const Case cases[] = {
        {"Label32", true, true, "1.250", "23.605 pF"},
        {"Label33", true, true, "1.250", "23.605 pF"},
        {"Label34", true, true, "1.250", "23.605 pF"},
        {"Label35", true, false, "1.250", nullptr},
        {"Label36", false, true, nullptr, "23.605 pF"},
        {"Label37", true, false, "0.543", nullptr},
        {"Label38", false, true, nullptr, "54.319 pF"},
    };
    for (bool targetsOpen : {false, true}) {
        for (const Case &c : cases) {
            SCOPED_TRACE(std::string(c.label) + (targetsOpen ? " (targets open)" : " (targets closed)"));
            rftest::resetPages();
            // Both target pages are opened beforehand, so every double-click must leave them
            // shown; Option3 on the cable page lets the later Option1 check show that the hand-off
            // switched it.
            if (targetsOpen) {
                Form11::CoilLink(QStringLiteral("10"), QStringLiteral("4"));
                auto &cable = rf::pages().get<Form12>();
                cable.ui().Option3->setValue(true);
                cable.show();
            }
            PageDriver d("Form710");
            d.doubleClick(u(c.label));
            const Shown s = shownTargets();
            EXPECT_EQ(s.coil, c.coil || targetsOpen);
            EXPECT_EQ(s.cable, c.cable || targetsOpen);
            if (c.inductance) {
                auto &coil = rf::pages().get<Form11>().ui();
                EXPECT_EQ(coil.Label23->caption().toStdString(), c.inductance);
                EXPECT_EQ(coil.Text5->text(), u("2.5"));
            }
            if (c.capacitance) {
                auto &cable = rf::pages().get<Form12>().ui();
                EXPECT_TRUE(cable.Option1->value());
                EXPECT_EQ(cable.Label3->caption().toStdString(), c.capacitance);
            }
            // When a double-click opens both closed pages, the solenoid page must be the active
            // window.
            if (c.coil && c.cable && !targetsOpen) {   // both opened: the solenoid page last, in front
                EXPECT_EQ(QApplication::activeWindow(), &rf::pages().get<Form11>().form());
            }
        }
    }
}

// The solenoid page winds the full value of the row, not the three decimals
// shown: with the start values about 1.24997 µH (row 2); with XL = 0.25 Ω a
// small inductance whose rounding would change the winding visibly (row 6).
TEST_F(Form710Test, HandOffCarriesTheUnroundedValue)
{
    const double twoPi = 6.28318530717958;
    struct Case {
        const char *label, *box, *text;
        double L;
        bool roundingShows;
    };
    // Row 2 gives 1e6 / ((2π · 29.3)^2 · 23.605) ≈ 1.24997 μH. Row 6 gives 0.25 / (2π · 29.3) ≈
    // 0.00136 μH, which three decimals would turn into 0.001.
    const Case cases[] = {
        {"Label33", "Text4", "23.605", 1000000 / (std::pow(twoPi * 29.3, 2) * 23.605), false},
        {"Label37", "Text12", "0.25", 0.25 / (twoPi * 29.3), true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        // The full reference uses rf::numText and the rounded one uses three decimals; the
        // hand-off must match the full one.
        const std::vector<QString> full = windingFor(rf::numText(c.L));
        const std::vector<QString> rounded = windingFor(rf::fmt(c.L, QStringLiteral("####0.000")));
        PageDriver d("Form710");
        d.type(u(c.box), u(c.text));
        d.doubleClick(u(c.label));
        EXPECT_EQ(windingShown(), full);
        if (c.roundingShows) {
            EXPECT_NE(windingShown(), rounded);
        }
        rftest::resetPages();
    }
}

TEST_F(Form710Test, OpenSolenoidPageKeepsItsWireAndGetsTheFormerBack)
{
    // The solenoid page is already open with its own wire and option; the hand-off must keep them
    // and change only the inductance and Text5.
    Form11::CoilLink(QStringLiteral("10"), QStringLiteral("4"));
    auto &coil = rf::pages().get<Form11>().ui();
    coil.Text6->setText(QStringLiteral("0.8"));
    coil.Option2->setValue(true);
    PageDriver d("Form710");
    d.doubleClick("Label37");
    EXPECT_EQ(coil.Text6->text(), u("0.8"));
    EXPECT_TRUE(coil.Option2->value());
    EXPECT_EQ(coil.Text5->text(), u("2.5"));
    EXPECT_EQ(coil.Label23->caption(), u("0.543"));
}

// A double-click whose first click failed the row's check hands nothing:
// neither the rejected input nor the stale result.
TEST_F(Form710Test, FailedRowHandsNothing)
{
    struct Case {
        const char *box, *text, *label, *message;
    };
    // The first and fourth cases reject the row's own L; the second and third reject the
    // frequency, leaving a stale C or L in the label.
    const Case cases[] = {
        {"Text8", "0", "Label35", " Δωστε τιμη αυτεπαγωγης L > 0 "},   // the rejected L itself
        {"Text5", "", "Label34", kNeedF},                             // a stale C
        {"Text11", "0", "Label37", kNeedF},                           // a stale L
        {"Text1", "", "Label32", " Δωστε Τιμη πηνιου L > 0 "},
    };
    for (bool coilOpen : {false, true}) {
        for (const Case &c : cases) {
            SCOPED_TRACE(std::string(c.box) + (coilOpen ? " (solenoid page open)" : ""));
            rftest::resetPages();
            if (coilOpen)
                Form11::CoilLink(QStringLiteral("10"), QStringLiteral("4"));
            PageDriver d("Form710");
            d.type(u(c.box), u(c.text));
            const size_t before = rftest::messages().shown.size();
            // One notice only: the double-click's second press does not run the check a second
            // time.
            expectNotice(c.message);   // once: the second press raises no second click
            d.doubleClick(u(c.label));
            EXPECT_TRUE(rftest::messages().expected.empty());
            EXPECT_EQ(rftest::messages().shown.size(), before + 1);
            // The cable page is never loaded, and an already open solenoid page keeps its earlier
            // 10 and 4.
            EXPECT_FALSE(rf::pages().get<Form12>().isLoaded());
            EXPECT_EQ(rf::pages().get<Form11>().isLoaded(), coilOpen);
            if (coilOpen) {
                EXPECT_EQ(rf::pages().get<Form11>().ui().Label23->caption(), u("10.000"));
                EXPECT_EQ(rf::pages().get<Form11>().ui().Text5->text(), u("4"));
            }
        }
    }
}

} // namespace
