// The guide with a conical horn: the worked example in its three modes, the
// verdict on the diameter, the checks in their order (hidden boxes read),
// the refused cone that cannot be built, clear, activation, and the cone
// handed to the flat pattern only from a press that came through.
#include "pages/horns/Form200Yastro.h"
#include "platform/numbers.h"
#include "tests/pages/horns/circular_guide_cases.h"

using rftest::PageDriver;
using namespace circular_guide_cases;

namespace {

const char *const kTitle = "32.7 mm <d ... ΠΡΟΣΟΧΗ ...";
const char *const kDeltaMessage = " Δωστε Διαφορα διαδρομης κατα μηκος της πλευρας και του αξονα της χοανης (Τυπικες "
                                  "τιμες μεταξυ 0,1 και 0,4λ , βελτιστη τιμη  δ=0,32λ) ";
const char *const kEtaMessage =
    " Δωστε αποδοση επιφανειων κυματοδηγου και χοανης μεταξυ 0,5 και 1 (τυπικη τιμη 0,6)  ";
const char *const kGainMessage = " Δωστε απολαβη χοανης >  απολαβη κυματοδηγου ";
const char *const kNoConeMessage = " Με αυτα τα δεδομενα η χοανη δεν κατασκευαζεται (Β<=0 ή dx<=d), αλλαξτε τα ";
const char *const kDxMessage = " Δωστε Διαμετρο χoανης dx  μεγαλυτερη της διαμετρου του κυματοδηγου  d";

const Captions kDefaults = {
    {"Label19", "54.5 mm"},      {"Label26", "32.7 mm"},      {"Label27", "41.7 mm"},      {"Label31", "0.752"},
    {"Label17", "87.1 mm"},      {"Label16", "4288 MHZ"},     {"Label18", "5601 MHZ"},     {"Label32", kBlackVerdict},
    {"Label5", "<"},             {"Label1", "21.8 mm"},       {"Label2", "65.3 mm"},       {"Label37", "5.2 dbi"},
    {"Label45", "93.1 μοιρες"},  {"Label46", "79.8 μοιρες"},  {"Label15", "100.1 mm"},     {"Label7", "63.1 mm"},
    {"Label21", "13.9 dbi"},     {"Label9", "25.1 μοιρες"},   {"Label29", "38.1 μοιρες"},  {"Label30", "32.7 μοιρες"},
    {"Label34", "47.9 μοιρες"},  {"Label39", "1.84 "},        {"Label47", "1.16"},         {"Label3", "10.9 mm"},
};

// The cone the flat pattern receives, read from its hidden labels.
struct Cone {
    double d, dx, Ls;
};
Cone handedCone(PageDriver &d)
{
    d.menu(u("mnuXoaniItem"));
    PageDriver pattern("Form200c", false);
    EXPECT_TRUE(pattern.page().isShown());
    return {rf::val(pattern.caption(u("Label4"))), rf::val(pattern.caption(u("Label6"))),
            rf::val(pattern.caption(u("Label7")))};
}

void expectMode(PageDriver &d, bool gainBox, bool dxBox, bool depthBox)
{
    EXPECT_EQ(d.visible(u("Text8")), gainBox);
    EXPECT_EQ(d.visible(u("Label38")), !gainBox);
    EXPECT_EQ(d.visible(u("Text3")), dxBox);
    EXPECT_EQ(d.visible(u("Label15")), !dxBox);
    EXPECT_EQ(d.visible(u("Text5")), depthBox);
    EXPECT_EQ(d.visible(u("Label7")), !depthBox);
}

class Form200YastroTest : public rftest::PageTest {};

TEST_F(Form200YastroTest, OpensInModeOneWithTheWorkedExample)
{
    PageDriver d("Form200Yastro");
    EXPECT_EQ(d.form().caption(), u("1.6.3  Kυλινδρικος  κυματοδηγος με  χοανη  ..."));
    const Captions boxes = {{"Text1", "5500"}, {"Text2", "41"}, {"Text3", "100"}, {"Text4", "0.6"},
                            {"Text5", "62.9"}, {"Text6", "3"},  {"Text7", "0.32"}, {"Text8", "13"}};
    expectTexts(d, boxes);
    EXPECT_TRUE(d.value(u("Option1")));
    expectMode(d, true, false, false);
    expectCaptions(d, kDefaults);
    EXPECT_EQ(d.caption(u("Label38")), QString());
    EXPECT_EQ(d.control(u("Label32")).foreColor(), QColor(0, 0, 0));
    EXPECT_EQ(pageFocus(d), u("Text1"));
    EXPECT_FALSE(d.control(u("Text4")).widget()->toolTip().isEmpty());
    EXPECT_FALSE(d.control(u("Text7")).widget()->toolTip().isEmpty());
    EXPECT_NEAR(handedCone(d).Ls, 69.6, 0.05);
}

TEST_F(Form200YastroTest, DepthAndApertureModes)
{
    PageDriver d("Form200Yastro");
    d.chooseWithMouse(u("Option2"));
    expectMode(d, false, false, true);
    expectCaptions(d, {{"Label15", "100.0 mm"}, {"Label38", "13.0 dbi"}, {"Label7", ""}});
    d.chooseWithKeyboard(u("Option3"));
    expectMode(d, false, true, false);
    expectCaptions(d, {{"Label7", "62.9 mm"}, {"Label38", "13.0 dbi"}, {"Label15", ""}});
    d.choose(u("Option1"));
    expectMode(d, true, false, false);
    expectCaptions(d, {{"Label15", "100.1 mm"}, {"Label7", "63.1 mm"}, {"Label38", ""}});
}

TEST_F(Form200YastroTest, DiameterVerdictAndLowerLimit)
{
    PageDriver d("Form200Yastro");
    d.type(u("Text2"), u("45"));
    d.press(u("Command1"));
    expectCaptions(d, {{"Label32", kRedVerdict}, {"Label5", ">"}, {"Label18", "5104 MHZ"}});
    EXPECT_EQ(d.control(u("Label32")).foreColor(), QColor(0xFF, 0, 0));
    EXPECT_FALSE(d.caption(u("Label21")).isEmpty());   // goes on

    d.press(u("Command2"));
    d.type(u("Text2"), u("32"));
    expectInfo(" Δωστε Διαμετρο κυματοδηγου d >0.6λ ", kTitle);
    d.press(u("Command1"));
    // λ and both limits are shown, nothing after them.
    expectCaptions(d, {{"Label19", "54.5 mm"}, {"Label26", "32.7 mm"}, {"Label27", "41.7 mm"}, {"Label17", ""}});
}

// The bounds of δ and η, the guide's gain as the horn's lower limit, and a
// cone that the numbers leave without depth.
TEST_F(Form200YastroTest, BoundsOfDeltaEfficiencyAndGain)
{
    PageDriver d("Form200Yastro");
    const struct {
        const char *box, *text, *message;   // message null: accepted
    } cases[] = {
        {"Text7", "0.1", nullptr},          {"Text7", "0.4", nullptr},          {"Text7", "0.09", kDeltaMessage},
        {"Text7", "0.41", kDeltaMessage},   {"Text4", "1", nullptr},            {"Text4", "0.3", nullptr},
        {"Text4", "0", kEtaMessage},        {"Text4", "1.01", kEtaMessage},     {"Text8", "5.2", kGainMessage},
        {"Text8", "5.3", nullptr},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.box) + " " + c.text);
        d.type(u("Text4"), u("0.6"));
        d.type(u("Text7"), u("0.32"));
        d.type(u("Text8"), u("13"));
        d.press(u("Command1"));
        d.press(u("Command2"));
        d.type(u(c.box), u(c.text));
        if (c.message)
            expectInfo(c.message);
        d.press(u("Command1"));
        EXPECT_EQ(d.caption(u("Label21")).isEmpty(), c.message != nullptr);
    }
    // G 5.3 with δ 0.4: the depth comes out negative; no cone, nothing after it.
    d.type(u("Text8"), u("5.3"));
    d.type(u("Text7"), u("0.4"));
    d.press(u("Command2"));
    expectInfo(kNoConeMessage);
    d.press(u("Command1"));
    EXPECT_EQ(d.caption(u("Label7")), u("-1.2 mm"));
    expectCaptions(d, {{"Label21", ""}, {"Label9", ""}});
}

// Mode 2 with a small depth gives an aperture narrower than the guide, and
// mode 3 an aperture just above it with a large δ gives no depth.
TEST_F(Form200YastroTest, ComputedConesThatCannotBeBuilt)
{
    PageDriver d("Form200Yastro");
    d.choose(u("Option2"));
    d.type(u("Text5"), u("1"));
    expectInfo(kNoConeMessage);
    d.press(u("Command1"));
    EXPECT_EQ(d.caption(u("Label15")), u("36.9 mm"));
    d.type(u("Text5"), u("62.9"));
    d.choose(u("Option3"));
    d.type(u("Text3"), u("42"));
    d.type(u("Text7"), u("0.4"));
    expectInfo(kNoConeMessage);
    d.press(u("Command1"));
}

// Every mode checks the boxes of all three quantities, hidden ones too.
TEST_F(Form200YastroTest, HiddenBoxesAreChecked)
{
    PageDriver d("Form200Yastro");
    d.choose(u("Option3"));
    d.type(u("Text3"), u("41"));
    expectInfo(kDxMessage, kTitle);
    d.press(u("Command1"));
    expectInfo(kDxMessage, kTitle);
    d.choose(u("Option1"));
    EXPECT_FALSE(d.visible(u("Text3")));
    EXPECT_EQ(d.caption(u("Label15")), QString());
}

// The flat pattern gets the cone of the last press that came through the
// whole horn: a refused press hands neither its d nor anything else.
TEST_F(Form200YastroTest, FlatPatternGetsTheLastCompleteCone)
{
    PageDriver d("Form200Yastro");
    const Cone start = handedCone(d);
    EXPECT_EQ(start.d, 41);
    EXPECT_NEAR(start.dx, 100.1228, 1e-4);
    d.type(u("Text2"), u("45"));
    d.type(u("Text7"), u("0.41"));
    expectInfo(kDeltaMessage);
    d.press(u("Command1"));
    Cone kept = handedCone(d);
    EXPECT_EQ(kept.d, 41);
    EXPECT_EQ(kept.Ls, start.Ls);
    d.type(u("Text7"), u("0.4"));
    d.type(u("Text8"), u("5.3"));
    d.type(u("Text2"), u("41"));
    expectInfo(kNoConeMessage);
    d.press(u("Command1"));
    kept = handedCone(d);
    EXPECT_EQ(kept.dx, start.dx);
    EXPECT_EQ(kept.Ls, start.Ls);

    d.type(u("Text8"), u("13"));
    d.type(u("Text2"), u("45"));
    d.press(u("Command1"));
    const Cone next = handedCone(d);
    EXPECT_EQ(next.d, 45);
    EXPECT_NE(next.Ls, start.Ls);
}

TEST_F(Form200YastroTest, ClearActivationAndMenus)
{
    PageDriver d("Form200Yastro");
    d.press(u("Command2"));
    const QStringList kept = {"Label26", "Label27", "Label31", "Label32", "Label5", "Label34", "Label39", "Label47"};
    for (const auto &[label, text] : kDefaults) {
        const bool stays = kept.contains(u(label));
        EXPECT_EQ(d.caption(u(label)).toStdString(), stays ? std::string(text) : std::string()) << label;
    }
    // Coming back only focuses Text1; a bad frequency is not yet read.
    d.type(u("Text1"), u("0"));
    d.focus(u("Text2"));
    d.activate();
    EXPECT_EQ(pageFocus(d), u("Text1"));
    expectInfo(" Δωστε συχνοτητα f > 0 ");
    d.press(u("Command1"));
    for (const auto &[item, caption] : Captions{{"mnuXoaniItem", "Αναπτυγμα χοανης"},
                                               {"mnuPrintItem", "Εκτυπωση"},
                                               {"mnuExitItem", "Εξοδος"}}) {
        rf::MenuItem *m = d.form().findMenuItem(u(item));
        ASSERT_NE(m, nullptr) << item;
        EXPECT_EQ(m->caption().toStdString(), caption) << item;
    }
}

// Probe wire first, then the efficiency; both stop before the horn.
TEST_F(Form200YastroTest, ProbeWireCheck)
{
    PageDriver d("Form200Yastro");
    d.press(u("Command2"));
    d.type(u("Text6"), u("0"));
    d.type(u("Text4"), u("0"));
    expectInfo(" Δωστε  διαμετρο μαστιγιου d1>0 ");
    d.press(u("Command1"));
    expectCaptions(d, {{"Label2", "65.3 mm"}, {"Label3", ""}, {"Label37", ""}});
}

} // namespace
