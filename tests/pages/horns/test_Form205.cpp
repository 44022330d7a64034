// The pyramidal horn for a given gain: the worked example, the input
// bounds in one table, the bisection without a sign change, the switch to
// the analysis page and back, and the flat pattern it fills.
#include "pages/horns/Form205.h"
#include "tests/support/captions.h"
#include "tests/support/page_test.h"
#include "tests/support/scripted.h"

#include <gtest/gtest.h>
#include <set>

using caption_checks::Captions;
using caption_checks::expectCaptions;
using rftest::PageDriver;

namespace {

// Converts a UTF-8 literal to a QString, so the Greek captions and messages below compare exactly
// with what the page shows.
QString u(const char *s) { return QString::fromUtf8(s); }
// Message titles and texts are matched in full by expectMessage, leading and trailing spaces
// included, so any change to the page's strings must be copied here.
const char *const kSideTitle = "3.08 cm = 1.15*λ/2 ... ΠΡΟΣΟΧΗ ...";
const char *const kSideA =
    " Δωστε μεγαλη πλευρα <<a>> κυματοδηγου μεταξυ: (1.15* λ/2 < a < 0.85*λ και  a>=b ) ";
const char *const kSideB =
    " Δωστε μικρη πλευρα b κυματοδηγου : 1.15*λ/4 =< b <=a (επιθυμιτο να ισχυει: b= περιπου a/2 )  ";
const char *const kEta = " Δωστε αποδοση επιφανειων κυματοδηγου και χοανης μεταξυ 0.5 και 1 (τυπικη τιμη 0.6)  ";
// The text shown when the bisection's bracket holds no root, as in
// WithoutASignChangeThePressEndsAfterItsMessage.
const char *const kNoRoot = " ***** ΣΦΑΛΜΑ ***** Αλλαξτε δεδομενα ";

// The exact double of an expression as the user would type it.
QString typed(double v) { return QString::number(v, 'g', 17); }

// Result captions for the worked example (f 5.6, a 4, b 2, G 22.6, η 1, d 3). For example, λ =
// 30/5.6 ≈ 5.357 cm gives "5.36 cm=λ" and "2.68 cm=λ/2". The clear and sign-change tests reuse
// this table.
const Captions kDefaults = {
    {"Label19", "5.36 cm=λ"},  {"Label9", "2.68 cm=λ/2"},  {"Label48", "3.3 cm"},     {"Label50", "5.1 cm"},
    {"Label52", "1.4 cm"},     {"Label54", "2.5 cm"},      {"Label7", "7.50 GHz"},    {"Label16", "3.75 GHz"},
    {"Label18", "7.50 GHz"},   {"Label34", "8.39 GHz"},    {"Label35", "15.00 GHz"},  {"Label17", "7.21 cm=λg"},
    {"Label1", "1.80 cm"},     {"Label2", "5.41 cm"},      {"Label28", "32.03 cm"},   {"Label27", "25.36 cm"},
    {"Label21", "54.05 cm"},   {"Label22", "54.06 cm"},    {"Label24", "12.19 μρς"},  {"Label23", "14.53 μρς"},
    {"Label39", "57.06 cm"},   {"Label30", "11.8 μρς"},    {"Label29", "11.2 μρς"},   {"Label37", "5.4 dbi"},
    {"Label45", "150.0 μρς"},  {"Label46", "89.7 μρς"},
};

// Adds no setup of its own; everything comes from rftest::PageTest.
class Form205Test : public rftest::PageTest {};

TEST_F(Form205Test, OpensWithTheWorkedExample)
{
    // Opening the page computes the worked example, so the results are filled before any press.
    PageDriver d("Form205");
    EXPECT_EQ(d.form().caption(), u("1.6.7  Κεραια   πυραμιδοειδους χοανης "));
    const Captions boxes = {{"Text1", "5.6"}, {"Text2", "4"}, {"Text6", "2"},
                            {"Text3", "22.6"}, {"Text4", "1"}, {"Text5", "3"}};
    for (const auto &[box, text] : boxes)
        EXPECT_EQ(d.text(u(box)).toStdString(), text) << box;
    EXPECT_TRUE(d.value(u("Option1")));
    expectCaptions(d, kDefaults);
    // Label3 is not in kDefaults; only that it is filled is checked, not its text.
    EXPECT_FALSE(d.caption(u("Label3")).isEmpty());
    // Label55 is the multimode warning, hidden for b = 2.
    EXPECT_FALSE(d.visible(u("Label55")));
    // Each activation computes and puts the focus in the frequency box.
    d.press(u("Command2"));
    d.focus(u("Command2"));
    d.activate();
    EXPECT_EQ(d.caption(u("Label28")), u("32.03 cm"));
    EXPECT_EQ(d.focusedControl(), u("Text1"));
}

TEST_F(Form205Test, OpensFromTheMicrowaveIndex)
{
    PageDriver index("Form1006");
    // Item 6 of the index list opens Form205. The driver is then built with false because the page
    // is already shown.
    index.select(u("List1"), 6);
    rf::Page &page = PageDriver::pageNamed(u("Form205"));
    ASSERT_TRUE(page.isShown());
    PageDriver d("Form205", false);
    EXPECT_EQ(d.caption(u("Label28")), u("32.03 cm"));
}

TEST_F(Form205Test, TheBisectionStopsRefiningAtItsToleranceTest)
{
    PageDriver d("Form205");
    auto &page = static_cast<Form205 &>(d.page());
    // χ1 = G0/(2π√(2π)) for the defaults; the bracket is χ1 ± χ1/2.
    const double pi = 4 * std::atan(1.0), chi1 = std::pow(10.0, 2.26) / (2 * pi * std::sqrt(2 * pi));
    // RTBIS takes the bracket ends, the tolerance and the iteration cap jmax, and returns an empty
    // optional when it finds no root.
    const std::optional<double> chi = page.RTBIS(chi1 / 2, 1.5 * chi1, 1e-6, 40);
    ASSERT_TRUE(chi.has_value());
    EXPECT_NEAR(*chi, 11.20558, 5e-6);
    // The root must lie more than 1e-3 from 11.20698, so the test tells those two values apart.
    EXPECT_GT(std::abs(*chi - 11.20698), 1e-3);
    // Any jmax ends, the largest too, at the same value.
    EXPECT_EQ(page.RTBIS(chi1 / 2, 1.5 * chi1, 1e-6, INT16_MAX), chi);
    // With zero tolerance only jmax can end the loop, and a value must still come back.
    EXPECT_EQ(page.RTBIS(chi1 / 2, 1.5 * chi1, 0, INT16_MAX).has_value(), true);
}

TEST_F(Form205Test, InputBounds)
{
    // λ ≈ 5.357 cm, so 1.15·λ/2 ≈ 3.08 cm, the figure in kSideTitle.
    const double lamda = 30 / 5.6;
    struct Case {
        const char *what;
        std::vector<std::pair<const char *, QString>> inputs;
        const char *title, *text;   // no message when null
    };
    // Each case changes the worked example in one box. Refused cases: a = λ/2, a = λ and a = 0; b
    // = 1.07·λ/4 and b = 4,01. Also refused: η = 0, η = 1.01, f = 0, G = 0 and d = 0. Accepted
    // cases: b = a and η = 1.
    const Case cases[] = {
        {"a = λ/2", {{"Text2", typed(lamda / 2)}}, kSideTitle, kSideA},
        {"a = λ", {{"Text2", typed(lamda)}}, kSideTitle, kSideA},
        {"a = 0", {{"Text2", u("0")}}, kSideTitle, kSideA},
        {"b = 1.07·λ/4", {{"Text6", typed(1.07 * lamda / 4)}}, " Προσοχη ", kSideB},
        {"b > a", {{"Text6", u("4,01")}}, " Προσοχη ", kSideB},
        {"b = a", {{"Text6", u("4")}}, nullptr, nullptr},
        {"η = 0", {{"Text4", u("0")}}, "ΠΡΟΣΟΧΗ ", kEta},
        {"η = 1.01", {{"Text4", u("1.01")}}, "ΠΡΟΣΟΧΗ ", kEta},
        {"η = 1", {{"Text4", u("1")}}, nullptr, nullptr},
        {"f = 0", {{"Text1", u("0")}}, "ΠΡΟΣΟΧΗ ", " Δωστε συχνοτητα f(GHZ) > 0 "},
        {"G = 0", {{"Text3", u("0")}}, "ΠΡΟΣΟΧΗ ", " Δωστε Απολαβη χοανης σε dbi > 0 "},
        {"d = 0", {{"Text5", u("0")}}, "ΠΡΟΣΟΧΗ ", " Δωστε διαμετρο d μονοπολου > 0 "},
    };
    // Each case uses a fresh page, and resetPages discards it before the next case.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        PageDriver d("Form205");
        for (const auto &[box, text] : c.inputs)
            d.type(u(box), text);
        // Clearing first makes an empty Label28 after Command1 mean that the refused press
        // computed nothing.
        d.press(u("Command2"));
        // The expected message is queued before the press, and the scripted box answers OK.
        if (c.title)
            rftest::expectMessage(u(c.title), u(c.text), rf::MsgResult::OK, rf::MsgIcon::Information);
        d.press(u("Command1"));
        // Label28 must be empty exactly when a message was expected.
        EXPECT_EQ(d.caption(u("Label28")).isEmpty(), c.title != nullptr);
        // Every queued message must have been shown.
        EXPECT_TRUE(rftest::messages().expected.empty());
        rftest::resetPages();
    }
}

TEST_F(Form205Test, BeamwidthsAreCappedAndTheMultimodeWarningFollowsTheSides)
{
    PageDriver d("Form205");
    // With b = 1.5, Label45 shows 180.0; with b = 3, the Label55 warning appears; with b = 2, it
    // hides again.
    d.type(u("Text6"), u("1.5"));
    d.press(u("Command1"));
    EXPECT_EQ(d.caption(u("Label45")), u("180.0 μρς"));
    EXPECT_FALSE(d.visible(u("Label55")));
    d.type(u("Text6"), u("3"));
    d.press(u("Command1"));
    EXPECT_TRUE(d.visible(u("Label55")));
    d.type(u("Text6"), u("2"));
    d.press(u("Command1"));
    EXPECT_FALSE(d.visible(u("Label55")));
}

TEST_F(Form205Test, WithoutASignChangeThePressEndsAfterItsMessage)
{
    PageDriver d("Form205");
    d.press(u("Command2"));
    // A gain of 3 dBi leaves no sign change in the bracket. Clearing first shows which labels the
    // stopped press still writes.
    d.type(u("Text3"), u("3"));
    rftest::expectMessage(u("ΠΡΟΣΟΧΗ "), u(kNoRoot), rf::MsgResult::OK, rf::MsgIcon::Information);
    d.press(u("Command1"));
    // The press shows exactly one message.
    EXPECT_EQ(rftest::messages().shown.size(), 1u);
    // λ, the sides and the guide's steps before the bisection are written;
    // nothing after it: no horn result, no guide gain or beamwidth.
    const std::set<std::string> written = {"Label19", "Label9",  "Label48", "Label50", "Label52", "Label54",
                                           "Label7",  "Label16", "Label18", "Label34", "Label35", "Label17",
                                           "Label1",  "Label2"};
    // Labels in written show their worked-example text again, because only G changed. All other
    // labels stay empty from the clear.
    for (const auto &[label, text] : kDefaults)
        EXPECT_EQ(d.caption(u(label)).toStdString(), written.count(label) ? text : "") << label;
    // Label3 was emptied by the clear, so the stopped press still writes it.
    EXPECT_FALSE(d.caption(u("Label3")).isEmpty());
    // The flat pattern keeps the last complete design.
    d.menu(u("mnuAnaptigmaItem"));
    PageDriver pattern("Form205b", false);
    EXPECT_EQ(pattern.caption(u("Label1")), u("32.03 cm"));
}

TEST_F(Form205Test, ClearEmptiesTheResultsOnly)
{
    PageDriver d("Form205");
    d.press(u("Command2"));
    // Every result caption in kDefaults is emptied, and Label3 as well.
    for (const auto &[label, text] : kDefaults)
        EXPECT_TRUE(d.caption(u(label)).isEmpty()) << label;
    EXPECT_TRUE(d.caption(u("Label3")).isEmpty());
    // Input boxes keep their text.
    EXPECT_EQ(d.text(u("Text3")), u("22.6"));
}

TEST_F(Form205Test, NoAndYesSwitchThePagesBothWays)
{
    PageDriver d("Form205");
    // Choosing Option2 shows Form205a while Form205 also stays shown.
    d.chooseWithMouse(u("Option2"));
    rf::Page &analysis = PageDriver::pageNamed(u("Form205a"));
    ASSERT_TRUE(analysis.isShown());
    EXPECT_TRUE(d.page().isShown());
    PageDriver a("Form205a", false);
    EXPECT_TRUE(a.value(u("Option2")));
    EXPECT_EQ(a.caption(u("Label47")), u("22.5 dbi"));
    // Choosing Option1 on the analysis page unloads it and returns to the design page with Option1
    // set and its results unchanged.
    a.chooseWithMouse(u("Option1"));
    EXPECT_FALSE(analysis.isLoaded());
    EXPECT_TRUE(d.page().isShown());
    EXPECT_TRUE(d.value(u("Option1")));
    expectCaptions(d, kDefaults);
    // Opened again, the analysis page starts from its defaults.
    d.chooseWithKeyboard(u("Option2"));
    EXPECT_TRUE(analysis.isShown());
    EXPECT_EQ(a.text(u("Text3")), u("32.03"));
}

} // namespace
