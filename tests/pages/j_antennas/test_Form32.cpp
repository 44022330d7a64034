// The J-fed collinear of k dipoles (Form32): the three texts at opening,
// a single dipole, the range and rounding of k, the spacing raised to three
// diameters, the five messages in order, M kept in ShowValue1, and clearing.
#include "tests/pages/j_antennas/j_antenna_cases.h"

#include "lib/module1.h"
#include "platform/dispatch.h"

#include <gtest/gtest.h>

using rftest::PageDriver;
using namespace j_antenna_cases;

namespace {

// The pages are reset both before and after each test, so values typed or computed in one test
// never meet the next.
class Form32Test : public ::testing::Test {
protected:
    void SetUp() override { rftest::resetPages(); }
    void TearDown() override { rftest::resetPages(); }
};

// The Label1 lines for the opening inputs: 299.8 / 145 = 2.0676 is shown as 2.07 m. Refused runs
// leave Label1 as it was, so they are checked against this list.
const QStringList kWavelengthAndGain = {
    u("  Για Συχνοτητα    f = 145 MHz."),
    u("   Μηκος κύματος       λ = 2.07 m"),
    u("   Πλήθος διπόλων κ = 5 δίπολα"),
    u("   Απολαβη κεραιας στον ελευθερο χωρο σε dbi =8.87 dbi"),
};
// The Label2 lines for the opening inputs, blank lines included, so index 2 is Rk, 4 is J, 6 is xx
// and 8 the total height; later tests pick lines by these indexes.
const QStringList kDimensions = {
    u("  Διαστασεις "),
    u("   Διασταση R = 99.7 cm"),
    u("   Διασταση Rk = 98.2 cm"),
    u("    "),
    u("   Διασταση J = 49.8 cm"),
    u("   Διασταση h = 4.5 cm"),
    u("   Διασταση xx= 4.4 cm"),
    u("    "),
    u("   Ολικο Υψος κεραιας  Υ= 753.5 cm"),
    u("    "),
    u("    "),
    u("Στοιχεια πηνιων φασικης μετατοπισης:  "),
    u("   Μηκος τυλιγματος πηνιου M = 51.7 cm"),
    u("   Μηκος συρματος καθε πηνιου  Μσ= 186.1 cm"),
    u("   Πληθος σπειρών καθε πηνιου  Ν= 37. σπειρες"),
};
// The Label3 notes, with eight trailing blank lines; clearing leaves them, as ClearLeavesTheNotes
// checks.
const QStringList kNotes = {
    u("  "),
    u("Σημείωση:  "),
    u(" 1)Η κεραία στερεώνετε μεσα σε πλαστική σωληνα ασπρου χρώματος.  "),
    u(" 2)Ο αγωγός της κεραίας μπορεί να είναι από χάλκινο σύρμα διαμέτρου d από 1 ή 2 mm ,αναλογα με την ισχυ "
      "εκπομπης.   "),
    u(" 3)Για την προσαρμογή ρυθμιζουμε το υψος h του σημειου τροφοδοσίας.Το μπλεταζ το συνδεουμε στο κοντο σκελος "
      "της J. "),
    u(" 4)Η τροφοδότηση της κεραιας γινετε στο  με γραμμη 50Ω, Η χρηση chok balun ειναι επιθυμητη.  "),
    u(" 5)Στην κατασκευή των πηνιων κρισιμη ειναι η απόσταση Μ και οχι ο αριθμός σπειρών Ν  "),
    u("   "), u("   "), u("   "), u("   "), u("   "), u("   "), u("   "), u("   "),
};

// The number after "= " in a results line, up to the unit.
double valueOf(const QString &line)
{
    return line.mid(line.lastIndexOf('=') + 1).trimmed().section(' ', 0, 0).toDouble();
}

TEST_F(Form32Test, OpensWithTheThreeTexts)
{
    ShowValue1 = 999;   // another page's scratch value does not reach the results
    PageDriver d("Form32");
    EXPECT_EQ(d.form().caption(), u("1.2.44  Στοιχειοκεραία κ διπολων με τροφοδοσία J"));
    const char *inputs[][2] = {{"Text1", "145"}, {"Text2", "5"}, {"Text3", "1"}, {"Text4", "15"}, {"Text5", "1"}};
    for (const auto &[box, text] : inputs)
        EXPECT_EQ(d.text(u(box)), u(text)) << box;
    EXPECT_EQ(lines(d, "Label1"), kWavelengthAndGain);
    EXPECT_EQ(lines(d, "Label2"), kDimensions);
    EXPECT_EQ(lines(d, "Label3"), kNotes);
    // 299.8 / 145 × 100 / 4 = 51.69, which is the M = 51.7 cm of kDimensions; the load writes it
    // over the 999.
    EXPECT_NEAR(ShowValue1, 299.8 / 145 * 100 / 4, 1e-9);
    EXPECT_TRUE(rftest::messages().shown.empty());
}

TEST_F(Form32Test, OneDipoleHasNoCoil)
{
    PageDriver d("Form32");
    compute(d, {"145", "1", "1", "15", "1"});
    EXPECT_EQ(lines(d, "Label1").value(2), u("   Πλήθος διπόλων κ = 1 δίπολα"));
    EXPECT_EQ(lines(d, "Label1").value(3), u("   Απολαβη κεραιας στον ελευθερο χωρο σε dbi =2.07 dbi"));
    const QStringList dims = lines(d, "Label2");
    EXPECT_NEAR(valueOf(dims.value(8)), valueOf(dims.value(2)) + valueOf(dims.value(4)), 0.11);
    // Here 148 is written as "148.", with a trailing point and no decimals, as "37." is in
    // kDimensions.
    EXPECT_EQ(dims.value(8), u("   Ολικο Υψος κεραιας  Υ= 148. cm"));
}

TEST_F(Form32Test, TheNumberOfDipolesIsAWholeNumberFrom1To20)
{
    struct Case {
        const char *k, *shown;   // nullptr: the k message
    };
    // 2.5 gives 2 and 3.5 gives 4, so halves go to the even number; "1,4" shows 1; 0.4 is refused
    // like 0, 21 and -3.
    const Case cases[] = {
        {"20", "20 δίπολα"}, {"2.5", "2 δίπολα"}, {"3.5", "4 δίπολα"}, {"1,4", "1 δίπολα"},
        {"21", nullptr},     {"0", nullptr},      {"0.4", nullptr},    {"-3", nullptr},
    };
    PageDriver d("Form32");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.k);
        compute(d, {"145", "5", "1", "15", "1"});
        if (!c.shown)
            expectInformation(" Δωστε Πλήθος διπολων k απο 1 εως 20 ακέραιος αριθμός ");
        compute(d, {"145", c.k, "1", "15", "1"});
        EXPECT_TRUE(rftest::messages().expected.empty());
        EXPECT_EQ(lines(d, "Label1").value(2), u("   Πλήθος διπόλων κ = ") + u(c.shown ? c.shown : "5 δίπολα"));
    }
}

TEST_F(Form32Test, AkBeyondSixteenBitsIsAnArithmeticFault)
{
    PageDriver d("Form32");
    rftest::expectMessage(u(rf::kFaultTitle), u(rf::kFaultText));
    // 40000 is past 32767, the top of a 16-bit integer, so the run ends in the fault message
    // rather than the k message, and Label1 keeps its opening lines.
    compute(d, {"145", "40000", "1", "15", "1"});
    EXPECT_TRUE(rftest::messages().expected.empty());
    EXPECT_EQ(lines(d, "Label1"), kWavelengthAndGain);
}

TEST_F(Form32Test, AThickConductorAtUhfSpacesThreeDiameters)
{
    PageDriver d("Form32");
    // At 435 MHz with a 6 mm conductor, xx reads 1.8 cm, three times 6 mm; with 1 mm the page's
    // other value, 1.5 cm, stands.
    compute(d, {"435", "5", "6", "15", "1"});
    EXPECT_EQ(lines(d, "Label2").value(6), u("   Διασταση xx= 1.8 cm"));
    compute(d, {"435", "5", "1", "15", "1"});
    EXPECT_EQ(lines(d, "Label2").value(6), u("   Διασταση xx= 1.5 cm"));
}

TEST_F(Form32Test, FiveMessagesInOrderKeepTheTexts)
{
    struct Case {
        std::initializer_list<const char *> inputs;
        const char *message;
    };
    // Each row's first bad box is one further along, so the messages show the boxes are checked in
    // the order f, k, dκ, dt, dσ; an empty Text5 is refused like 0.
    const Case cases[] = {
        {{"0", "0", "0", "0", "0"}, " Δωστε συχνοτητα σε (MHZ)    f >0 "},
        {{"145", "0", "0", "0", "0"}, " Δωστε Πλήθος διπολων k απο 1 εως 20 ακέραιος αριθμός "},
        {{"145", "5", "0", "0", "0"}, " Δωστε διαμετρο του αγωγου της κεραιας σε (mm) dκ >0 "},
        {{"145", "5", "1", "0", "0"}, " Δωστε διαμετρο του Σωληνα που θα τιλιχτει το πηνιο σε (mm) dt >0 "},
        {{"145", "5", "1", "15", ""}, " Δωστε διαμετρο του εμαγιε συρματος του πηνιου σε (mm) dσ >0 "},
    };
    PageDriver d("Form32");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.message);
        // Emptying the shown list first makes the count below hold this run's messages only:
        // exactly one, so checking stops at the first bad box.
        rftest::messages().shown.clear();
        expectInformation(c.message);
        compute(d, c.inputs);
        EXPECT_TRUE(rftest::messages().expected.empty());
        EXPECT_EQ(rftest::messages().shown.size(), 1u);
        EXPECT_EQ(lines(d, "Label1"), kWavelengthAndGain);
        EXPECT_EQ(lines(d, "Label2"), kDimensions);
    }
}

TEST_F(Form32Test, ClearLeavesTheNotes)
{
    PageDriver d("Form32");
    // Command2 empties both result labels; Command1 then computes again from the boxes, which
    // clearing left with their opening texts.
    d.press("Command2");
    EXPECT_TRUE(d.caption("Label1").isEmpty());
    EXPECT_TRUE(d.caption("Label2").isEmpty());
    EXPECT_EQ(lines(d, "Label3"), kNotes);
    d.press("Command1");
    EXPECT_EQ(lines(d, "Label2"), kDimensions);
}

TEST_F(Form32Test, OpensFromTheChapterIndexWithoutActivation)
{
    PageDriver index("Form1002");
    // Entries count from 0, so 43 is 1.2.44.
    index.select("List1", 43);   // "1.2.44)   Στοιχειοκεραία Κ διπολων λ/2 με τροφοδοσία J"
    EXPECT_TRUE(PageDriver::pageNamed("Form32").isShown());
    PageDriver d("Form32", false);
    d.press("Command2");
    // Unlike Form3204, activation here does not recompute, so Label1 stays empty after clearing.
    d.activate();   // no activation handler: nothing refills
    EXPECT_TRUE(d.caption("Label1").isEmpty());
}

} // namespace
