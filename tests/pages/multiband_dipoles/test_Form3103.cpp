// The dipole with coaxial stub traps: the defaults computed at opening,
// worked examples, the seven checks in their order, the refused negative
// outer section, clearing, Enter, the balun hand-off and the reset at
// every opening.
#include "pages/multiband_dipoles/Form3103.h"
#include "tests/pages/dipoles/dipole_page_cases.h"

#include <QApplication>
#include <gtest/gtest.h>

using rftest::PageDriver;

namespace {

using namespace dipole_cases;
using Form3103Test = PageTest;

const char *const kBoxes[] = {"Text1", "Text2", "Text3", "Text4", "Text5", "Text6", "Text7"};
const char *const kLengths[] = {"Label2", "Label3", "Label4", "Label5", "Label6", "Label7", "Label8", "Label9"};

struct Inputs {
    const char *f1, *f2, *vf, *Z0, *d1, *d2, *h;
};
const Inputs kDefaults = {"7.05", "14.2", "0.66", "50", "1.785", "1.785", "6"};

void typeInputs(PageDriver &d, const Inputs &in)
{
    const char *values[] = {in.f1, in.f2, in.vf, in.Z0, in.d1, in.d2, in.h};
    for (int i = 0; i < 7; ++i)
        d.type(u(kBoxes[i]), u(values[i]));
}

// X, S, A (each shown twice, mirrored), the total, the half wave for f2, f3.
struct Results {
    const char *X, *S, *A, *total, *halfWave, *f3;
};

void expectResults(PageDriver &d, const Results &r)
{
    expectCaptions(d, {{"Label2", r.X}, {"Label7", r.X}, {"Label3", r.S}, {"Label6", r.S}, {"Label4", r.A},
                       {"Label5", r.A}, {"Label8", r.total}, {"Label9", r.halfWave}, {"Label14", r.f3}});
}

const Results kDefaultResults = {"0.44 m", "3.49 m", "5.08 m", "18.01 m", "10.17 m", "21.15 MHZ"};

TEST_F(Form3103Test, OpensWithTheDefaultsComputed)
{
    chooseOnChapterIndex("Form3103");
    PageDriver d("Form3103", false);
    ASSERT_TRUE(d.page().isShown());
    const char *values[] = {"7.05", "14.2", "0.66", "50", "1.785", "1.785", "6"};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(d.text(u(kBoxes[i])), u(values[i])) << kBoxes[i];
    expectResults(d, kDefaultResults);
}

// Coming back to the page computes the boxes as they are and puts the
// focus into the first box.
TEST_F(Form3103Test, ActivationComputesAndFocusesText1)
{
    PageDriver d("Form3103");
    QApplication::processEvents();
    EXPECT_EQ(d.focusedControl(), u("Text1"));
    typeInputs(d, {"3.6", "7.05", "0.66", "50", "2", "2", "6"});
    d.focus("Text6");
    d.activate();
    QApplication::processEvents();
    EXPECT_EQ(d.focusedControl(), u("Text1"));
    expectResults(d, {"0.73 m", "7.02 m", "10.25 m", "36.00 m", "20.50 m", "10.80 MHZ"});
}

TEST_F(Form3103Test, WorkedExamples)
{
    const struct {
        const char *what;
        Inputs in;
        Results out;
    } cases[] = {
        {"defaults pressed again", kDefaults, kDefaultResults},
        {"80 and 40 m, 2 mm wire", {"3.6", "7.05", "0.66", "50", "2", "2", "6"},
         {"0.73 m", "7.02 m", "10.25 m", "36.00 m", "20.50 m", "10.80 MHZ"}},
        // Z0 and the height only pass their checks; no formula uses them.
        {"another impedance and height", {"3.6", "7.05", "0.66", "75", "2", "2", "30"},
         {"0.73 m", "7.02 m", "10.25 m", "36.00 m", "20.50 m", "10.80 MHZ"}},
        {"decimal commas", {"3,6", "7,05", "0,66", "50", "2", "2", "6"},
         {"0.73 m", "7.02 m", "10.25 m", "36.00 m", "20.50 m", "10.80 MHZ"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        rftest::resetPages();
        PageDriver d("Form3103");
        typeInputs(d, c.in);
        d.press("Command1");
        expectResults(d, c.out);
    }
}

// Each check in its order; the results of the opening stay.
TEST_F(Form3103Test, ChecksInTheirOrder)
{
    const char *const vfText = " Δωστε τον συντελεστη βραχυνσης του καλωδιου που ειναι κατασκευασμενη η φραγη της  "
                               "κεραια (πχ 0.66) ";
    const char *const z0Text = " Δωστε την κυματικη αντισταση του καλωδιου που ειναι κατασκευασμενη η φραγη της  "
                               "κεραια (πχ Ζ0=50Ω ή 75Ω κλπ) ";
    const struct {
        const char *what;
        Inputs in;
        const char *message;
    } cases[] = {
        {"f1 zero before all", {"0", "0", "0", "0", "0", "0", "0"}, " Δωστε συχνοτητα f1 > 0 "},
        {"f1 empty", {"", "14.2", "0.66", "50", "2", "2", "6"}, " Δωστε συχνοτητα f1 > 0 "},
        {"f2 equal to f1", {"7.05", "7.05", "0.66", "50", "2", "2", "6"}, " Δωστε συχνοτητα f2 >f1 "},
        {"f2 below f1", {"7.05", "3.6", "0", "0", "0", "0", "0"}, " Δωστε συχνοτητα f2 >f1 "},
        {"velocity factor", {"7.05", "14.2", "0", "50", "2", "2", "6"}, vfText},
        {"impedance empty", {"7.05", "14.2", "0.66", "", "2", "2", "6"}, z0Text},
        {"impedance zero", {"7.05", "14.2", "0.66", "0", "2", "2", "6"}, z0Text},
        {"d1", {"7.05", "14.2", "0.66", "50", "-2", "2", "6"}, " Δωστε διαμετρο d1 > 0 "},
        {"d2", {"7.05", "14.2", "0.66", "50", "2", "0", "6"}, " Δωστε διαμετρο d2 > 0 "},
        {"height zero", {"7.05", "14.2", "0.66", "50", "2", "2", "0"}, " Δωστε Yψos > 0 "},
        {"height empty", {"7.05", "14.2", "0.66", "50", "2", "2", ""}, " Δωστε Yψos > 0 "},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        rftest::resetPages();
        PageDriver d("Form3103");
        typeInputs(d, c.in);
        rftest::expectMessage(u(kTitle), u(c.message), rf::MsgResult::OK, rf::MsgIcon::Information);
        const std::size_t before = rftest::messages().shown.size();
        d.press("Command1");
        EXPECT_EQ(rftest::messages().shown.size() - before, 1u);
        expectResults(d, kDefaultResults);
    }
}

// f2 just above f1 leaves no room for the outer sections: L1/2 = 10.25 m but
// S + A = 6.97 + 10.18 m, so X would be 0.26·(10.25 − 17.15) = −1.79 m. The
// press is refused before anything is written, and the page's activation
// refuses it again.
TEST_F(Form3103Test, NegativeOuterSectionIsRefused)
{
    const char *const text = " Το εξωτερικο τμημα X βγαινει αρνητικο , δωστε μεγαλυτερη f2 ";
    PageDriver d("Form3103");
    typeInputs(d, {"7.05", "7.1", "0.66", "50", "2", "2", "6"});
    rftest::expectMessage(u(kTitle), u(text), rf::MsgResult::OK, rf::MsgIcon::Information);
    d.press("Command1");
    EXPECT_EQ(rftest::messages().shown.size(), 1u);
    expectResults(d, kDefaultResults);
    for (const char *l : kLengths)
        EXPECT_FALSE(d.caption(u(l)).startsWith(u'-')) << l;

    // A cleared page stays cleared.
    d.press("Command2");
    rftest::expectMessage(u(kTitle), u(text), rf::MsgResult::OK, rf::MsgIcon::Information);
    d.activate();
    for (const char *l : kLengths)
        EXPECT_EQ(d.caption(u(l)), QString()) << l;
}

// Clearing empties the eight lengths; the inputs and f3 stay, and coming
// back to the page computes again.
TEST_F(Form3103Test, ClearKeepsInputsAndF3)
{
    PageDriver d("Form3103");
    typeInputs(d, {"3.6", "7.05", "0.66", "50", "2", "2", "6"});
    d.press("Command2");
    for (const char *l : kLengths)
        EXPECT_EQ(d.caption(u(l)), QString()) << l;
    EXPECT_EQ(d.caption("Label14"), u("21.15 MHZ"));
    EXPECT_EQ(d.text("Text1"), u("3.6"));
    d.activate();
    expectResults(d, {"0.73 m", "7.02 m", "10.25 m", "36.00 m", "20.50 m", "10.80 MHZ"});
}

// Enter moves on from the first four boxes only.
TEST_F(Form3103Test, EnterMovesOnInTheFirstFourBoxes)
{
    PageDriver d("Form3103");
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(kBoxes[i]);
        d.focus(u(kBoxes[i]));
        d.key(u(kBoxes[i]), 13);
        if (i < 4)
            EXPECT_EQ(d.focusedControl(), u(kBoxes[i + 1]));
        else
            EXPECT_EQ(d.focusedControl(), u(kBoxes[i]));
    }
}

// The balun page gets the f1 of the last press, a refused one too, and the
// 15 cm pipe.
TEST_F(Form3103Test, BalunHandOff)
{
    const struct {
        const char *what, *f1, *f2;
        bool press, refused;
        const char *handed;
    } cases[] = {
        {"at opening", nullptr, nullptr, false, false, "7.05"},
        {"typed, not pressed", "3.6", "7.05", false, false, "7.05"},
        {"pressed", "3.6", "7.05", true, false, "3.6"},
        {"refused press", "3.5", "3.5", true, true, "3.5"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        rftest::resetPages();
        PageDriver d("Form3103");
        if (c.f1) {
            d.type("Text1", u(c.f1));
            d.type("Text2", u(c.f2));
        }
        if (c.refused)
            rftest::expectMessage(u(kTitle), u(" Δωστε συχνοτητα f2 >f1 "));
        if (c.press)
            d.press("Command1");
        d.menu("mnuCurrentBalUnItem");
        expectBalunHandOff(c.handed);
    }
}

// Every opening starts again from the defaults.
TEST_F(Form3103Test, ReopeningRestoresTheDefaults)
{
    PageDriver d("Form3103");
    typeInputs(d, {"3.6", "7.05", "0.7", "75", "2", "3", "10"});
    d.press("Command1");
    d.close();
    PageDriver again("Form3103");
    const char *values[] = {"7.05", "14.2", "0.66", "50", "1.785", "1.785", "6"};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(again.text(u(kBoxes[i])), u(values[i])) << kBoxes[i];
    expectResults(again, kDefaultResults);
    again.menu("mnuCurrentBalUnItem");
    expectBalunHandOff("7.05");
}

TEST_F(Form3103Test, Menus)
{
    PageDriver d("Form3103");
    const struct {
        const char *item, *caption;
    } items[] = {{"mnuFileItem", "Αρχειο"},      {"mnuPrintItem", "Εκτυπωση"},
                 {"mnuExitItem", "Εξοδος"},      {"mnuCurrentBalUnItem", "Υπολογισμος BalUn"},
                 {"mnuHelpItem", "Βοηθεια"},     {"mnuTheoryItem", "Ολιγη θεωρια"},
                 {"mnuAboutItem", "Περι του προγραμματος"}};
    for (const auto &i : items)
        EXPECT_EQ(d.form().findMenuItem(u(i.item))->caption(), u(i.caption)) << i.item;
    d.menu("mnuTheoryItem");
    EXPECT_TRUE(PageDriver::pageNamed("Form10").isShown());
    d.menu("mnuAboutItem");
    EXPECT_TRUE(PageDriver::pageNamed("Form9").isShown());
}

} // namespace
