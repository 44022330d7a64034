// The dish page: the worked examples of the three methods, the bounds of
// f/D and of the mode check, the diameter and efficiency checks (η above 1
// refused), the runs a check stops, clear, the side calculator, the menus
// and the hand-off of the last accepted dish to the construction table.
#include "pages/reflectors/Form200.h"
#include "platform/system.h"
#include "tests/support/captions.h"
#include "tests/support/page_test.h"
#include "tests/support/scripted.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

using caption_checks::Captions;
using caption_checks::expectCaptions;
using rftest::PageDriver;

namespace {

QString u(const char *s) { return QString::fromUtf8(s); }
// The red verdict is shown when f lies above both cut-offs in Label21 and Label22. The black
// verdict is shown when f lies between them.
const char *const kRedVerdict = "Προσοχη με αυτη την διαμετρο d   ο κυματοδηγος διεγειρετε και απο τον μαγνητικο "
                                "ρυθμο ΤΜ01 γιατι:  fcTE11 < fcTM01 <  f  ";
const char *const kBlackVerdict = "Σωστη επιλογη διαμετρου γιατι :  fcTE11 < f < fcTM01 ";
const char *const kRatioMessage = " Δωστε τον λογο (εστιακης αποστασης / διαμετρο κατροπτου) μεταξυ 0.25<f/D<=1.2 ";
const char *const kModeMessage = " Αυξηστε τον λογο  f/D  ";
const char *const kEtaMessage = " Δωστε Αποδοση κατροπτου μεταξυ 0.2 και 0.8 > 0 ";
const char *const kDishMessage =
    " Δωστε την διαμετρο του κατροπτου D(cm) >> πολυ μεγαλυτερη αυτης του κυματοδηγου d(cm) ";

// Scripts one OK information message. The title defaults to the one the checks use, and the dish
// check passes its own title carrying 2λ.
void expectInfo(const char *text, const char *title = "ΠΡΟΣΟΧΗ ")
{
    rftest::expectMessage(u(title), u(text), rf::MsgResult::OK, rf::MsgIcon::Information);
}

// Captions after opening with 2412 MHz, D 100 cm, f/D 0.5 and Option3. Label1 50.0 cm is F = 0.5 ×
// 100, and Label25 12.44 cm is λ = 30000/2412 cm. With 1615 < 2110 < 2412 MHz, the verdict is the
// red one.
const Captions kDefaults = {
    {"Label25", "12.44 cm"},   {"Label20", "106.3 μρς"}, {"Label37", "118.0 μρς"}, {"Label17", "10.9 cm"},
    {"Label41", "0.875"},      {"Label19", "8.7 μοιρες"}, {"Label32", "7.5 cm"},    {"Label33", "9.5 cm"},
    {"Label4", "25.45 dbi"},   {"Label1", "50.0 cm"},    {"Label15", "12.5 cm"},   {"Label42", "100.6 μρς"},
    {"Label26", "8.7 dbi"},    {"Label13", "16.75 cm"},  {"Label5", "4.2 cm"},     {"Label16", "4.1 cm"},
    {"Label35", "33.4 cm"},    {"Label2", "45.9 cm"},    {"Label21", "1615 MHZ"},  {"Label22", "2110 MHZ"},
    {"Label29", kRedVerdict},  {"Label3", "9.4 cm"},     {"Label28", "6.19 dbi"},  {"Label7", "0.500"},
};

// Label29's colour carries the verdict: red (FF,0,0) with the red text, black with the black one.
QColor verdictColour(PageDriver &d) { return d.control(u("Label29")).foreColor(); }
// Shape10's left edge marks where the focus falls: 2640 for f/D above 0.25, 0 at exactly 0.25.
double markerLeft(PageDriver &d) { return d.control(u("Shape10")).leftTw(); }

class Form200Test : public rftest::PageTest {};

TEST_F(Form200Test, OpensWithTheWorkedExample)
{
    PageDriver d("Form200");
    EXPECT_EQ(d.form().caption(), u("1.6.1  Παραβολικο κατροπτο με διεγερση απο  κυλινδρικο κυματοδηγο"));
    const Captions boxes = {{"Text1", "2412"}, {"Text2", "100"}, {"Text3", "0.5"}, {"Text4", "2"},
                            {"Text7", "0.55"}, {"Text5", "100"}, {"Text6", "12.5"}};
    for (const auto &[box, text] : boxes)
        EXPECT_EQ(d.text(u(box)).toStdString(), text) << box;
    EXPECT_TRUE(d.value(u("Option3")));
    expectCaptions(d, kDefaults);
    EXPECT_EQ(verdictColour(d), QColor(0xFF, 0, 0));
    EXPECT_EQ(markerLeft(d), 2640);
    EXPECT_FALSE(d.control(u("Text3")).widget()->toolTip().isEmpty());
}

TEST_F(Form200Test, CaptionLinkHasItsOwnPointer)
{
    // The pointer picture is read from the program's pictures.
    rf::setProgramFolder(QCoreApplication::applicationDirPath());
    PageDriver d("Form200");
    rf::setProgramFolder(rftest::tempProgramFolder());
    EXPECT_TRUE(d.control(u("Label12")).hasMouseIcon());
}

TEST_F(Form200Test, OtherMethodsOfTheGuideDiameter)
{
    PageDriver d("Form200");
    // Choosing a method, by mouse or keyboard, recomputes the page. Option1 gives a 10.3 cm guide
    // whose upper cut-off of 2230 MHz is still below 2412, so the verdict stays red. Option2's 9.3
    // cm guide puts 2412 between 1895 and 2476 MHz, which turns the verdict black.
    d.chooseWithMouse(u("Option1"));
    expectCaptions(d, {{"Label17", "10.3 cm"}, {"Label22", "2230 MHZ"}, {"Label29", kRedVerdict}});
    EXPECT_EQ(verdictColour(d), QColor(0xFF, 0, 0));
    d.chooseWithKeyboard(u("Option2"));
    expectCaptions(d, {{"Label17", "9.3 cm"},
                       {"Label21", "1895 MHZ"},
                       {"Label22", "2476 MHZ"},
                       {"Label29", kBlackVerdict},
                       {"Label3", "15.1 cm"}});
    EXPECT_EQ(verdictColour(d), QColor(0, 0, 0));
}

// f/D: 0.25 puts the focus on the aperture plane, anything above it inside
// the guide; the bounds 0.25 and 1.2 pass; the mode check stops a guide
// below cut-off at each method's own f/D.
TEST_F(Form200Test, RatioBoundsAndTheModeCheck)
{
    PageDriver d("Form200");
    // At f/D 0.25 the run writes Label20 (180.0 instead of 106.3) and F in Label1 (0.25 × 100 =
    // 25.0 cm) before the mode check stops it. Label13 and Label28 keep the default run's values.
    d.type(u("Text3"), u("0.25"));
    expectInfo(kModeMessage);
    d.press(u("Command1"));
    EXPECT_EQ(d.caption(u("Label20")), u("180.0 μρς"));
    EXPECT_EQ(markerLeft(d), 0);
    // Stopped at the mode check: the labels after it keep the last run.
    expectCaptions(d, {{"Label1", "25.0 cm"}, {"Label13", "16.75 cm"}, {"Label28", "6.19 dbi"}});

    // Just above 0.25 the mode check still stops the run, yet the marker moves back to 2640, so
    // the marker is drawn before the check.
    d.type(u("Text3"), u("0.2501"));
    expectInfo(kModeMessage);
    d.press(u("Command1"));
    EXPECT_EQ(markerLeft(d), 2640);

    // 1.2 is the upper bound and passes. Its Label37 of 48.0 then stands for each refused ratio
    // below, which must stop before writing it.
    d.type(u("Text3"), u("1.2"));
    d.press(u("Command1"));
    EXPECT_EQ(d.caption(u("Label37")), u("48.0 μρς"));

    for (const char *refused : {"0.2", "1.21", "0.2499"}) {
        SCOPED_TRACE(refused);
        d.type(u("Text3"), u(refused));
        expectInfo(kRatioMessage);
        d.press(u("Command1"));
        EXPECT_EQ(d.caption(u("Label37")), u("48.0 μρς"));
    }

    const struct {
        const char *option, *stops, *passes;
    } modes[] = {{"Option3", "0.26", "0.27"}, {"Option1", "0.32", "0.33"}, {"Option2", "0.39", "0.4"}};
    for (const auto &m : modes) {
        SCOPED_TRACE(m.option);
        // f/D goes back to 0.5 before each choice, since choosing a method reruns the calculation.
        // The thresholds rise as the guide narrows: 0.26/0.27 for Option3 (10.9 cm), 0.32/0.33 for
        // Option1 (10.3 cm) and 0.39/0.4 for Option2 (9.3 cm).
        d.type(u("Text3"), u("0.5"));
        d.choose(u(m.option));
        d.type(u("Text3"), u(m.stops));
        expectInfo(kModeMessage);
        d.press(u("Command1"));
        d.type(u("Text3"), u(m.passes));
        d.press(u("Command1"));
    }
}

// The dish must be well over 2λ: the message's title carries 2λ.
TEST_F(Form200Test, DishDiameterAgainstTwoWavelengths)
{
    PageDriver d("Form200");
    // D of 20 cm is under 2λ = 2 × 12.44 = 24.9 at 2412 MHz, the number in the title. The refused
    // run leaves the gain at 25.45 dbi.
    d.type(u("Text2"), u("20"));
    expectInfo(kDishMessage, "24.9 mm << d πχ 2λ ...ΠΡΟΣΟΧΗ...");
    d.press(u("Command1"));
    EXPECT_EQ(d.caption(u("Label4")), u("25.45 dbi"));

    d.type(u("Text1"), u("3000"));   // λ = 10 cm, D = 2λ exactly
    // Equality is refused too. Label25 still shows the new λ of 10.00 cm, so λ is written before
    // the dish check while the gain is not.
    expectInfo(kDishMessage, "20.0 mm << d πχ 2λ ...ΠΡΟΣΟΧΗ...");
    d.press(u("Command1"));
    EXPECT_EQ(d.caption(u("Label25")), u("10.00 cm"));
    EXPECT_EQ(d.caption(u("Label4")), u("25.45 dbi"));
}

// An efficiency above 1 is refused with the efficiency message; 1 is the
// whole aperture.
TEST_F(Form200Test, EfficiencyWithinZeroAndOne)
{
    PageDriver d("Form200");
    const struct {
        const char *eta, *gain;
        bool refused;
    } cases[] = {{"0", "25.45 dbi", true}, {"1.01", "25.45 dbi", true}, {"1.5", "25.45 dbi", true},
                 {"1", "28.05 dbi", false}, {"0.9", "27.59 dbi", false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.eta);
        // Each case first reruns with 0.55, so a refused η is compared against the default gain.
        // The gain moves by 10·log10 of the η ratio: η 1 adds 10·log10(1/0.55) = 2.60 dB to 25.45
        // for 28.05, and η 0.9 adds 2.14 for 27.59.
        d.type(u("Text7"), u("0.55"));
        d.press(u("Command1"));
        d.type(u("Text7"), u(c.eta));
        if (c.refused)
            expectInfo(kEtaMessage);
        d.press(u("Command1"));
        EXPECT_EQ(d.caption(u("Label4")), u(c.gain));
    }
}

TEST_F(Form200Test, InputChecksInTheirOrder)
{
    PageDriver d("Form200");
    // Frequency and diameter are both zero, but only the frequency message is scripted, so
    // frequency is checked first. In the same way, Text4 is checked before the efficiency in
    // Text7.
    d.type(u("Text1"), u("0"));
    d.type(u("Text2"), u("0"));
    expectInfo(" Δωστε συχνοτητα f(MHZ) > 0 ");
    d.press(u("Command1"));
    d.type(u("Text1"), u("2412"));
    d.type(u("Text2"), u("100"));
    d.type(u("Text4"), u("0"));
    d.type(u("Text7"), u("0"));
    expectInfo(" Δωστε διαμετρο μαστιγιου dμ(mm) > 0 ");
    d.press(u("Command1"));
}

TEST_F(Form200Test, ClearKeepsTheFeedBeamwidthVerdictAndSideRatio)
{
    PageDriver d("Form200");
    // Command2 gets focus first, so the test can see it hand focus back to Text1. Of the default
    // captions only Label42, Label29 and Label7 survive. Label6, which is not among the defaults,
    // must be empty too.
    d.focus(u("Command2"));
    d.press(u("Command2"));
    for (const auto &[label, text] : kDefaults) {
        const QString name = u(label);
        const bool kept = name == u("Label42") || name == u("Label29") || name == u("Label7");
        EXPECT_EQ(d.caption(name).toStdString(), kept ? std::string(text) : std::string()) << label;
    }
    EXPECT_EQ(d.caption(u("Label6")), QString());
    EXPECT_EQ(d.focusedControl(), u("Text1"));
}

TEST_F(Form200Test, SideCalculator)
{
    PageDriver d("Form200");
    // The side calculator reads D from Text5 and depth B from Text6 and writes D/(16·B): the
    // defaults 100 and 12.5 give 0.500, and 600 and 50 give 0.750. Depth 0 is refused first, then
    // D of -1 with the depth still 0, so D is checked before B. Label7 keeps 0.500 through both
    // refusals.
    d.type(u("Text5"), u("600"));
    d.type(u("Text6"), u("0"));
    expectInfo(" Δωστε το Βαθος του κατροπτου Β σε (cm) ");
    d.press(u("Command3"));
    EXPECT_EQ(d.caption(u("Label7")), u("0.500"));
    d.type(u("Text5"), u("-1"));
    expectInfo(" Δωστε την διαμετρο του κατροπτου D σε (cm) ");
    d.press(u("Command3"));
    d.type(u("Text5"), u("600"));
    d.type(u("Text6"), u("50"));
    d.press(u("Command3"));
    EXPECT_EQ(d.caption(u("Label7")), u("0.750"));
}

TEST_F(Form200Test, MenusAndTheThanksPage)
{
    PageDriver d("Form200");
    const Captions items = {{"mnuFileItem", "Αρχειο"},      {"mnuPrintItem", "Εκτυπωση"},
                            {"mnuExitItem", "Εξοδος"},      {"mnuHelpItem", "Βοηθεια"},
                            {"mnuTheoryItem", "Ολιγη θεωρια "}, {"mnuAboutItem", "Περι του προγραμματος"},
                            {"mnuThenksItem", "Ευχαριστιες"}, {"mnuParabolicItem", "Κατασκευη Παραβολης"}};
    for (const auto &[item, caption] : items) {
        rf::MenuItem *m = d.form().findMenuItem(u(item));
        ASSERT_NE(m, nullptr) << item;
        EXPECT_EQ(m->caption().toStdString(), caption) << item;
    }
    // These separators only need to exist; their captions are not checked.
    for (const char *separator : {"mnuTipota1Item", "mnuTipota2Item", "mnuTipota4Item"})
        EXPECT_NE(d.form().findMenuItem(u(separator)), nullptr) << separator;
    d.menu(u("mnuThenksItem"));
    EXPECT_TRUE(PageDriver::pageNamed(u("Form2")).isShown());
}

// The table receives F, B and D in mm and f/D of the last run that passed
// the input checks, by the menu or by the caption link.
TEST_F(Form200Test, HandsTheLastAcceptedDishToTheConstructionTable)
{
    PageDriver d("Form200");
    // Each call opens its own driver on the table page, which the hand-off has already shown.
    const auto expectTable = [](const char *F, const char *B, const char *D, const char *fd) {
        PageDriver t("Form201", false);
        EXPECT_TRUE(t.page().isShown());
        expectCaptions(t, {{"Label39", F}, {"Label37", B}, {"Label38", D}, {"Label40", fd}});
    };
    d.menu(u("mnuParabolicItem"));
    {
        // The defaults in mm are F = 500, B = 125 and D = 1000. The rows follow y = √(4·F·x) with
        // F in cm: x of 1 gives √200 = 14.14, x of 12 gives 48.99 and x of 20 gives 63.25.
        expectTable("500", "125", "1000", "0.5");
        PageDriver t("Form201", false);
        expectCaptions(t, {{"Label12", "1.00"},
                           {"Label13", "14.14"},
                           {"Label42(0)", "12.00"},
                           {"Label42(1)", "48.99"},
                           {"Label50(0)", "20.00"},
                           {"Label50(1)", "63.25"},
                           {"Label33", "50.00 cm"},
                           {"Label34", "12.50 cm"},
                           {"Label35", "50.00 cm"},
                           {"Label36", "-50.00 cm"}});
        EXPECT_TRUE(t.visible(u("Frame5")));
        EXPECT_FALSE(t.visible(u("Frame6")));
    }
    // Refused runs hand over the dish before them.
    d.type(u("Text3"), u("1.5"));
    expectInfo(kRatioMessage);
    d.press(u("Command1"));
    d.menu(u("mnuParabolicItem"));
    expectTable("500", "125", "1000", "0.5");
    d.type(u("Text3"), u("0.5"));
    d.type(u("Text2"), u("20"));
    expectInfo(kDishMessage, "24.9 mm << d πχ 2λ ...ΠΡΟΣΟΧΗ...");
    d.press(u("Command1"));
    d.menu(u("mnuParabolicItem"));
    expectTable("500", "125", "1000", "0.5");
    // A run stopped by the mode check has computed its F and B.
    d.type(u("Text2"), u("120"));
    d.type(u("Text3"), u("0.26"));
    expectInfo(kModeMessage);
    d.press(u("Command1"));
    d.menu(u("mnuParabolicItem"));
    expectTable("312", "288.461538461538", "1200", "0.26");
}

// The caption at the top left is a link to the same hand-off.
TEST_F(Form200Test, CaptionLinkOpensTheConstructionTable)
{
    PageDriver d("Form200");
    // F = 0.6 × 1000 = 600 mm and B = 1000²/(16·600) = 104.17 mm. The first row, x of 1, is
    // √(4·60·1) = 15.49.
    d.type(u("Text3"), u("0.6"));
    d.press(u("Command1"));
    d.click(u("Label12"));
    PageDriver t("Form201", false);
    EXPECT_TRUE(t.page().isShown());
    expectCaptions(t, {{"Label39", "600"}, {"Label37", "104.166666666667"}, {"Label38", "1000"}, {"Label40", "0.6"}});
    EXPECT_EQ(t.caption(u("Label13")), u("15.49"));
}

} // namespace
