// The trough page: the worked examples of both modes, kfactor's ends and
// jump through the page, the messages in each mode's order, clear, the
// visibility of the shared places, the menus, and the hand-offs to the balun
// page and to the construction table (the trough of the last accepted run,
// whatever another page left in the shared depth).
#include "lib/module1.h"
#include "pages/reflectors/Form173.h"
#include "pages/reflectors/reflector_curves.h"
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
// The five texts keep their leading and trailing spaces. expectInfo passes them on unchanged, so
// they must match the page's messages character for character.
const char *const kFMessage = " Δωστε συχνοτητα σε MHZ > 0 ";
const char *const kRatioMessage = " Δωστε f/D > μεταξυ 0,2 εως 0,83 ";
const char *const kWidthMessage = " Δωστε διαμετρο παραβολικου κυλυνδρικου κατροπτου D > 0 ";
const char *const kDipoleMessage = " Δωστε διαμετρο διπολου dδ > 0 ";
const char *const kDepthMessage = " Δωστε βαθος παραβολικου κυλυνδρικου κατροπτου Β > 0 ";

// Every input check on this page shares the title "ΠΡΟΣΟΧΗ " with its trailing space, the OK
// button and the information icon.
void expectInfo(const char *text)
{
    rftest::expectMessage(u("ΠΡΟΣΟΧΗ "), u(text), rf::MsgResult::OK, rf::MsgIcon::Information);
}

// These are the opening worked example with f 2442, f/D 0.4, D 20, dipole 2.5 and depth box 3.1. F
// is 0.4 × 20 = 8.0 cm, and the depth D²/(16F) = 400/128 = 3.125 cm shows as 3.1 cm.
const Captions kOpening = {
    {"Label4", "12.3 cm"},  {"Label2", "5.3 cm"},   {"Label22", "5.3 cm"}, {"Label23", "2.6 cm"},
    {"Label21", "0.3 cm"},  {"Label1", "8.0 cm"},   {"Label7", "3.1 cm"},  {"Label3", "16.0 cm"},
    {"Label5", "11.3 dbd"}, {"Label9", "0.82"},     {"Label11", "5.66"},   {"Label19", "43.0 μρς"},
};

// Ratio mode shows the f/D box and the depth result Label7. Depth mode shows the depth box Text5
// and the f/D result Label8, and each pair is hidden in the other mode.
void expectMode(PageDriver &d, bool ratioGiven)
{
    EXPECT_EQ(d.visible(u("Text2")), ratioGiven);
    EXPECT_EQ(d.visible(u("Label7")), ratioGiven);
    EXPECT_EQ(d.visible(u("Text5")), !ratioGiven);
    EXPECT_EQ(d.visible(u("Label8")), !ratioGiven);
}

// The construction table's four captions after the menu item.
void expectTable(const char *F, const char *B, const char *D, const char *ratio)
{
    // The table is looked up after the menu item has opened it; the test then checks that it is
    // showing. Its captions are in millimetres: 80 for F = 8.0 cm.
    PageDriver t("Form201", false);
    EXPECT_TRUE(t.page().isShown());
    expectCaptions(t, {{"Label39", F}, {"Label37", B}, {"Label38", D}, {"Label40", ratio}});
}

class Form173Test : public rftest::PageTest {};

TEST_F(Form173Test, OpensInRatioModeWithTheWorkedExample)
{
    PageDriver d("Form173");
    EXPECT_EQ(d.form().caption(), u("1.6.10   Κυλινδρικος παραβολικος ανακλαστηρας (κατροπτρο)"));
    const Captions boxes = {{"Text1", "2442"}, {"Text2", "0.4"}, {"Text3", "20"}, {"Text4", "2.5"}, {"Text5", "3.1"}};
    for (const auto &[box, text] : boxes)
        EXPECT_EQ(d.text(u(box)).toStdString(), text) << box;
    EXPECT_TRUE(d.value(u("Option1")));
    expectCaptions(d, kOpening);
    expectMode(d, true);
    // The shared depth LengthB holds the unrounded 3.125 cm that Label7 rounds to 3.1.
    EXPECT_DOUBLE_EQ(LengthB, 3.125);
}

TEST_F(Form173Test, DepthModeAndBackShowTheirPlaces)
{
    PageDriver d("Form173");
    d.chooseWithMouse(u("Option2"));
    expectMode(d, false);
    expectCaptions(d, {{"Label1", "8.1 cm"}, {"Label8", "0.40"}, {"Label21", "0.1 cm"}, {"Label5", "11.2 dbd"},
                       {"Label9", "0.82"}, {"Label11", "5.68"}, {"Label4", "12.3 cm"}, {"Label2", "5.3 cm"},
                       {"Label22", "5.3 cm"}, {"Label23", "2.6 cm"}, {"Label3", "16.0 cm"},
                       {"Label19", "43.0 μρς"}});
    // The depth is not written in this mode: Label7 keeps the NAI run's.
    EXPECT_EQ(d.caption(u("Label7")), u("3.1 cm"));
    // In depth mode LengthB takes the typed 3.1. F becomes 400/(16 × 3.1) ≈ 8.06 cm and f/D 0.40.
    EXPECT_DOUBLE_EQ(LengthB, 3.1);
    d.chooseWithKeyboard(u("Option1"));
    expectMode(d, true);
    expectCaptions(d, kOpening);
}

// Either mode: λ, F, B or f/D, k, gain and φH; kfactor reads 0.30 below
// 0.25 and from 0.83 on, 0.51 at 0.25.
TEST_F(Form173Test, WorkedExamplesAndTheEfficiencyCurve)
{
    PageDriver d("Form173");
    // One driver runs every case, so labels a case does not list keep earlier values. "0,2499"
    // uses a comma decimal and sits just below 0.25. In the depth case F = 100²/(16 × 5) = 125 cm
    // and f/D = 1.25.
    const struct {
        bool ratioGiven;
        const char *f, *D, *ratioOrDepth;
        Captions expected;
    } cases[] = {
        {true, "1296", "100", "0.3",
         {{"Label4", "23.1 cm"}, {"Label1", "30.0 cm"}, {"Label7", "20.8 cm"}, {"Label9", "0.75"},
          {"Label5", "15.1 dbd"}, {"Label19", "16.2 μρς"}}},
        {true, "2442", "20", "0.1", {{"Label9", "0.30"}, {"Label1", "2.0 cm"}}},
        {true, "2442", "20", "0.83", {{"Label9", "0.30"}}},
        {true, "2442", "20", "2", {{"Label9", "0.30"}}},
        {true, "2442", "20", "0.25", {{"Label9", "0.51"}}},
        {true, "2442", "20", "0,2499", {{"Label9", "0.30"}}},
        {false, "2442", "100", "5", {{"Label1", "125.0 cm"}, {"Label8", "1.25"}, {"Label9", "0.30"}}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.f) + " " + c.D + " " + c.ratioOrDepth);
        d.choose(u(c.ratioGiven ? "Option1" : "Option2"));
        d.type(u("Text1"), u(c.f));
        d.type(u("Text3"), u(c.D));
        d.type(u(c.ratioGiven ? "Text2" : "Text5"), u(c.ratioOrDepth));
        d.press(u("Command1"));
        expectCaptions(d, c.expected);
    }
    // The page's kfactor must agree with the shared curve at both ends, at the 0.25 and 0.83
    // edges, and between them.
    auto &page = rf::pages().get<Form173>();
    for (double x : {0.0, 0.2, 0.25, 0.3, 0.4, 0.83, 1.0})
        EXPECT_EQ(page.kfactor(x), reflector_curves::kfactor(x)) << x;
}

// Each mode checks its inputs in its own order; a message changes no label.
TEST_F(Form173Test, ChecksInEachModesOrder)
{
    // In each mode all four boxes are typed 0 at once. Each press must then show the message of
    // the first box still wrong; that box is restored and the next press moves on to the next
    // message.
    const struct {
        bool ratioGiven;
        const char *zeroed;   // boxes typed 0, in this order of repair
        std::vector<const char *> messages;
    } modes[] = {
        {true, "Text1 Text2 Text3 Text4", {kFMessage, kRatioMessage, kWidthMessage, kDipoleMessage}},
        {false, "Text1 Text3 Text4 Text5", {kFMessage, kWidthMessage, kDipoleMessage, kDepthMessage}},
    };
    for (const auto &m : modes) {
        SCOPED_TRACE(m.zeroed);
        rftest::resetPages();
        PageDriver d("Form173");
        d.choose(u(m.ratioGiven ? "Option1" : "Option2"));
        std::vector<std::string> texts;
        // These results are snapshotted before any refusal, so each refused press can be checked
        // to change none of them.
        for (const char *l : {"Label1", "Label4", "Label5", "Label7", "Label8", "Label9", "Label21"})
            texts.push_back(d.caption(u(l)).toStdString());
        const QStringList boxes = u(m.zeroed).split(u(" "));
        QStringList good;
        for (const QString &b : boxes)
            good << d.text(b);
        for (const QString &b : boxes)
            d.type(b, u("0"));
        for (int i = 0; i < boxes.size(); ++i) {
            expectInfo(m.messages[i]);
            d.press(u("Command1"));
            int k = 0;
            for (const char *l : {"Label1", "Label4", "Label5", "Label7", "Label8", "Label9", "Label21"})
                EXPECT_EQ(d.caption(u(l)).toStdString(), texts[k++]) << l;
            d.type(boxes[i], good[i]);
        }
        // With every box restored, the last press computes, and no message is set up for it.
        d.press(u("Command1"));
    }
}

TEST_F(Form173Test, ClearKeepsTheStackAndTheParabola)
{
    PageDriver d("Form173");
    d.focus(u("Command2"));
    d.press(u("Command2"));
    for (const auto &[label, text] : kOpening) {
        const QString name = u(label);
        // Clear empties F, wavelength, gain, depth and the other results. It keeps Label11,
        // Label19, Label21, Label22 and Label23.
        const bool kept = name == u("Label11") || name == u("Label19") || name == u("Label21") ||
                          name == u("Label22") || name == u("Label23");
        EXPECT_EQ(d.caption(name).toStdString(), kept ? std::string(text) : std::string()) << label;
    }
    // Label8 is hidden in ratio mode and is not in kOpening, yet it is checked empty too.
    EXPECT_EQ(d.caption(u("Label8")), QString());
    EXPECT_EQ(d.focusedControl(), u("Text1"));
}

TEST_F(Form173Test, MenusAndTheBalunLink)
{
    // The page is built while the program folder is the application's directory. The folder is
    // then set back to the temporary one before the menu and tooltip checks.
    rf::setProgramFolder(QCoreApplication::applicationDirPath());
    PageDriver d("Form173");
    rf::setProgramFolder(rftest::tempProgramFolder());
    const Captions items = {{"mnuFileItem", "Αρχειο"},
                            {"mnuPrintItem", "Εκτυπωση"},
                            {"mnuExitItem", "Εξοδος"},
                            {"mnuParaboliItem", "Κατασκευη Παραβολης"}};
    for (const auto &[item, caption] : items) {
        rf::MenuItem *m = d.form().findMenuItem(u(item));
        ASSERT_NE(m, nullptr) << item;
        EXPECT_EQ(m->caption().toStdString(), caption) << item;
    }
    EXPECT_EQ(d.caption(u("Label17")), u("BalUn 1/4="));
    EXPECT_TRUE(d.control(u("Label17")).hasMouseIcon());
    EXPECT_EQ(d.control(u("Label17")).widget()->toolTip(), u("Πατειστε εδω για να υπολογισετε το 1/4 BalUn"));
}

TEST_F(Form173Test, HandsTheFrequencyToTheBalun)
{
    PageDriver d("Form173");
    // Clicking the balun label opens Form173a, filled from this page's frequency box.
    d.click(u("Label17"));
    PageDriver balun("Form173a", false);
    ASSERT_TRUE(balun.page().isShown());
    EXPECT_EQ(balun.text(u("Text1")), u("2442"));
    EXPECT_EQ(balun.text(u("Text3")), u("0.66"));
    EXPECT_EQ(balun.caption(u("Label7")), u("4.05 cm"));
}

TEST_F(Form173Test, HandsTheLastAcceptedTroughToTheConstructionTable)
{
    PageDriver d("Form173");
    // The first hand-off is the opening trough in millimetres: F 80, B 31.25 and D 200, with f/D
    // 0.40. Label35 shows half the width, 10.00 cm.
    d.menu(u("mnuParaboliItem"));
    expectTable("80", "31.25", "200", "0.40");
    {
        PageDriver t("Form201", false);
        expectCaptions(t, {{"Label33", "8.00 cm"}, {"Label34", "3.13 cm"}, {"Label35", "10.00 cm"}});
    }
    // Another page's scratch depth and a refused run change nothing.
    PageDriver slim("Form159d");
    slim.press(u("Command1"));
    ASSERT_GT(LengthB, 40);
    d.activate();
    // A refused ratio run between the two hand-offs must not change the trough either.
    d.type(u("Text2"), u("0"));
    expectInfo(kRatioMessage);
    d.press(u("Command1"));
    d.menu(u("mnuParaboliItem"));
    expectTable("80", "31.25", "200", "0.40");
    // A refused depth-mode run after an accepted one: that accepted trough.
    d.type(u("Text2"), u("0.4"));
    d.choose(u("Option2"));
    d.type(u("Text5"), u("5"));
    d.press(u("Command1"));
    d.type(u("Text3"), u("0"));
    expectInfo(kWidthMessage);
    d.press(u("Command1"));
    d.menu(u("mnuParaboliItem"));
    expectTable("50", "50", "200", "0.25");
}

} // namespace
