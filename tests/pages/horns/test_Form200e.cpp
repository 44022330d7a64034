// The two-frequency horn: nothing computed before the first activation, the
// worked example at f1 and f2, the checks in their order (F/D bounds, the
// cut-off check after the diameters, f2 above f1, η within 0 … 1), clear,
// and the return to f1 on a later activation.
#include "pages/horns/Form200e.h"
#include "tests/pages/horns/circular_guide_cases.h"

using rftest::PageDriver;
using namespace circular_guide_cases;

namespace {

// Refused in the test for 0.24 and 1.01; 0.25 and 1 pass this bound check, though 0.25 then meets
// the cut-off check instead.
const char *const kRatioMessage = " Δωστε τον λογο (εστιακης αποστασης / διαμετρο κατροπτου) μεταξυ 0.25<f/D<=1 ";
// Comes only after the diameters and cut-offs are shown: for F/D 0.25 and 0.267, Label11 to
// Label22 are filled while Label20 and the gain Label4 stay empty.
const char *const kCutOffMessage = " Αυξηστε τον λογο (εστιακης αποστασης / διαμετρο κατροπτου)= f/D ";
// Given for η of 0, 1.01 and 1.5; η exactly 1 is accepted.
const char *const kEtaMessage = " Δωστε αποδοση μεταξυ 0 και 1 τυπικη τιμη 0,6 ";

// Results of the worked example at f1, from the boxes 2.412, 5.18, 2, 0.38 and 0.6. The same list
// serves as the results Clear must empty, and as the base for f2, where only three labels differ.
const Captions kAtF1 = {
    {"Label11", "124.3 mm"}, {"Label25", "57.9 mm"},   {"Label16", "90.1 mm"},  {"Label17", "42.0 mm"},
    {"Label12", "2 GHZ"},    {"Label15", "3 GHZ"},     {"Label21", "4 GHZ"},    {"Label22", "5 GHZ"},
    {"Label20", "210.3 mm"}, {"Label13", "97.9 mm"},   {"Label2", "42.1 mm"},   {"Label5", "24.5 mm"},
    {"Label9", "31.9 mm"},   {"Label7", "157.7 mm"},   {"Label3", "73.4 mm"},   {"Label4", "4.93 dbi"},
    {"Label24", "96.6 μρς"}, {"Label19", "82.8 μρς"},  {"Label28", "37.0 μρς"}, {"Label29", "40.0 mm"},
    {"Label30", "7.6 mm"},
};

class Form200eTest : public rftest::PageTest {};

TEST_F(Form200eTest, FirstActivationAtF1ThenF2)
{
    // Loaded but never activated, the page has neither frequency option set and no results, so
    // computing starts at the first activation.
    PageDriver closed("Form200e", false);
    closed.page().load();
    EXPECT_FALSE(closed.value(u("Option1")));
    EXPECT_FALSE(closed.value(u("Option2")));
    EXPECT_EQ(closed.caption(u("Label11")), QString());

    PageDriver d("Form200e");
    EXPECT_EQ(d.form().caption(), u("1.6.8   Χοανη που λειτουργει σε δυο συχνοτητες f1 < f2 "));
    const Captions boxes = {{"Text1", "2.412"}, {"Text2", "5.18"}, {"Text3", "2"}, {"Text4", "0.38"},
                            {"Text5", "0.6"}};
    expectTexts(d, boxes);
    EXPECT_TRUE(d.value(u("Option1")));
    expectCaptions(d, kAtF1);
    EXPECT_FALSE(d.caption(u("Label1")).isEmpty());
    EXPECT_FALSE(d.caption(u("Label6")).isEmpty());

    d.chooseWithMouse(u("Option2"));
    // At f2 only the gain Label4 (4.93 to 11.57 dbi) and the angles Label24 and Label19 change;
    // every size and cut-off stays as at f1.
    Captions atF2 = kAtF1;
    for (auto &[label, text] : atF2) {
        const QString name = u(label);
        if (name == u("Label4"))
            text = "11.57 dbi";
        else if (name == u("Label24"))
            text = "45.0 μρς";
        else if (name == u("Label19"))
            text = "38.5 μρς";
    }
    expectCaptions(d, atF2);
    // Coming back selects f1 again, which computes at f1.
    d.activate();
    EXPECT_TRUE(d.value(u("Option1")));
    EXPECT_EQ(d.caption(u("Label4")), u("4.93 dbi"));
    EXPECT_EQ(pageFocus(d), u("Text1"));
}

// F/D from 0.25 up to about 0.2678 passes its bounds but leaves a section
// below cut-off: the message comes after the diameters and cut-offs.
TEST_F(Form200eTest, FocalRatioBoundsAndCutOff)
{
    PageDriver d("Form200e");
    for (const char *fd : {"0.25", "0.267"}) {
        SCOPED_TRACE(fd);
        // Clearing before each try lets an empty label prove that the run stopped there, not that
        // a result was left over from the previous pass.
        d.press(u("Command2"));
        d.type(u("Text4"), u(fd));
        expectInfo(kCutOffMessage);
        d.press(u("Command1"));
        for (const char *shown : {"Label11", "Label25", "Label16", "Label17", "Label12", "Label15", "Label21",
                                  "Label22"})
            EXPECT_FALSE(d.caption(u(shown)).isEmpty()) << shown;
        EXPECT_EQ(d.caption(u("Label20")), QString());
        EXPECT_EQ(d.caption(u("Label4")), QString());
    }
    // Just above the cut-off range and at the upper bound, the run reaches the last result,
    // Label30.
    for (const char *fd : {"0.268", "1"}) {
        SCOPED_TRACE(fd);
        d.press(u("Command2"));
        d.type(u("Text4"), u(fd));
        d.press(u("Command1"));
        EXPECT_FALSE(d.caption(u("Label30")).isEmpty());
    }
    for (const char *fd : {"1.01", "0.24"}) {
        SCOPED_TRACE(fd);
        d.press(u("Command2"));
        d.type(u("Text4"), u(fd));
        expectInfo(kRatioMessage);
        d.press(u("Command1"));
        EXPECT_EQ(d.caption(u("Label11")), QString());
    }
}

// Checks before any result; an efficiency above 1 is refused.
TEST_F(Form200eTest, InputChecksInTheirOrder)
{
    PageDriver d("Form200e");
    const struct {
        const char *box, *text, *message;
    } cases[] = {
        {"Text1", "0", " Δωστε συχνοτητα f1 > 0 "}, {"Text2", "2.412", " Δωστε συχνοτητα f2 > f1 "},
        {"Text3", "0", " Δωστε d μαστιγιου > 0 "},  {"Text5", "0", kEtaMessage},
        {"Text5", "1.5", kEtaMessage},               {"Text5", "1.01", kEtaMessage},
    };
    // Every case first restores the good values, so only the one box named is wrong. The f2 case
    // types f2 equal to f1 (2.412), so f2 must be strictly greater.
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.box) + " " + c.text);
        for (const auto &[box, text] : Captions{{"Text1", "2.412"}, {"Text2", "5.18"}, {"Text3", "2"},
                                                {"Text5", "0.6"}})
            d.type(u(box), u(text));
        d.press(u("Command2"));
        d.type(u(c.box), u(c.text));
        expectInfo(c.message);
        d.press(u("Command1"));
        EXPECT_EQ(d.caption(u("Label11")), QString());
    }
    // η = 1 goes through, and the gain rises from 4.93 dbi at η 0.6 to 7.15 dbi.
    d.type(u("Text5"), u("1"));
    d.press(u("Command1"));
    EXPECT_EQ(d.caption(u("Label4")), u("7.15 dbi"));
}

TEST_F(Form200eTest, ClearEmptiesAllResults)
{
    PageDriver d("Form200e");
    // Focus is put on Text4 first, so the check after Clear shows that Clear itself moves the
    // focus to Text1.
    d.focus(u("Text4"));
    d.press(u("Command2"));
    for (const auto &[label, text] : kAtF1)
        EXPECT_EQ(d.caption(u(label)), QString()) << label;
    for (const char *label : {"Label1", "Label6"})
        EXPECT_EQ(d.caption(u(label)), QString()) << label;
    EXPECT_EQ(pageFocus(d), u("Text1"));
}

} // namespace
