// The Γ, T and Π designer: the three panels' worked examples and checks
// (the R2 ≥ R1·(Q² + 1) limit refused before it faults), Enter in the Π
// panel only, the clear buttons, and the eight coil links that pass the
// inductance of the last completed press to the solenoid page.
#include "pages/networks_2/Form518.h"
#include "platform/controls.h"
#include "tests/pages/networks_2/tank_test_support.h"
#include "tests/support/page_test.h"
#include "tests/support/scripted.h"

#include <map>
#include <string>
#include <vector>

using rftest::PageDriver;

namespace {

// Converts from UTF-8, so the Greek literals reach Qt as the text they read.
QString u(const char *s) { return QString::fromUtf8(s); }

class Form518Test : public rftest::PageTest {};

// This is the title of every refusal on this page. The two limit messages below differ only in
// naming Q for Π and QT for T.
const char *const kTitle = "ΠΡΟΣΟΧΗ ";
const char *const kPiLimit = " Δωστε  R2 < R1*(Q^2+1) ; ή μεγαλωστε το Q";
const char *const kTLimit = " Δωστε  R2 < R1*(QT^2+1) ; ή μεγαλωστε το Q";

using Captions = std::map<std::string, std::string>;

// What the page shows at its start values, panel by panel.
const Captions kPiStart = {
    {"Label64", "66.67 Ω = Xp2"}, {"Label62", "21.52 Ω = Xp1"}, {"Label63", "86.94 Ω = Xs"},
    {"Label29", "1962.0 pF"},     {"Label30", "3.670 μΗ"},      {"Label31", "633.2 pF"},
    {"Label32", "0.908 μΗ"},      {"Label33", "485.6 pF"},      {"Label34", "2.814 μΗ"},
};
// The T start values are R1 10, R2 50 and QT 10. Xs1t = QT·R1 = 100 Ω, and the virtual resistance
// R1·(QT² + 1) = 1010 Ω. From it, Xs2t = 50·√(1010/50 − 1) = 219.09 Ω and Xpt = 1010/(10 + 4.38) =
// 70.23 Ω.
const Captions kTStart = {
    {"Label57", "100.00 Ω = Xs1t"}, {"Label58", "219.09 Ω = Xs2t"}, {"Label59", "70.23 Ω = Xpt"},
    {"Label23", "601.1 pF"},        {"Label24", "4.222 μΗ"},        {"Label25", "9.249 μΗ"},
    {"Label26", "2.965 μΗ"},        {"Label27", "422.2 pF"},        {"Label28", "192.7 pF"},
};
// The Γ start values are R1 1500 and R2 50. Q = √(1500/50 − 1) = √29 = 5.39, Xp = 1500/5.385 =
// 278.54 Ω and Xs = 5.385·50 = 269.26 Ω.
const Captions kGammaStart = {
    {"Label61", "278.54 Ω = Xp"}, {"Label60", "269.26 Ω = Xs"}, {"Label43", "5.39"},
    {"Label19", "151.6 pF"},      {"Label20", "11.367 μΗ"},     {"Label22", "156.8 pF"},
    {"Label21", "11.759 μΗ"},
};

// Compares as std::string so a failure prints the label beside its text. Labels missing from the
// map are not checked at all.
void expectCaptions(PageDriver &d, const Captions &want)
{
    for (const auto &[label, caption] : want)
        EXPECT_EQ(d.caption(u(label.c_str())).toStdString(), caption) << label;
}

// Every expected message has been shown.
void allShown() { EXPECT_TRUE(rftest::messages().expected.empty()); }

// Reads the eight kept coils straight from the page object through rf::pages(). A test can then
// compare them before and after a press without going through Form11.
std::vector<double> storedLs()
{
    std::vector<double> L;
    for (int n = 1; n <= 8; ++n)
        L.push_back(rf::pages().get<Form518>().storedL(n));
    return L;
}

TEST_F(Form518Test, OpensWithItsStartValuesComputedAndActivationFocusesText1)
{
    PageDriver d("Form518");
    EXPECT_EQ(d.form().caption().toStdString(), "3.14   Δικτυωματα προσαρμογης Γ , Τ , Π");
    // Π uses Text1 to Text4, T uses Text5 to Text8 and Γ uses Text9 to Text11, each panel with its
    // own frequency box.
    const std::map<std::string, std::string> boxes = {
        {"Text1", "3.77"}, {"Text2", "100"}, {"Text3", "1000"}, {"Text4", "15"}, {"Text5", "3.77"}, {"Text6", "10"},
        {"Text7", "50"},   {"Text8", "10"},  {"Text9", "3.77"}, {"Text10", "1500"}, {"Text11", "50"},
    };
    for (const auto &[box, text] : boxes)
        EXPECT_EQ(d.text(u(box.c_str())).toStdString(), text) << box;
    expectCaptions(d, kPiStart);
    expectCaptions(d, kTStart);
    expectCaptions(d, kGammaStart);
    EXPECT_TRUE(rftest::messages().shown.empty());
    // Every activation puts the focus back into Text1.
    d.focus("Text7");
    d.activate();
    EXPECT_EQ(d.focusedControl().toStdString(), "Text1");
    // The stored coils are the unrounded values behind the labels.
    EXPECT_DOUBLE_EQ(rf::pages().get<Form518>().storedL(6), form518::piNetwork(3.77, 100, 1000, 15).L6);
    // Label20 shows 11.367 μΗ; the stored value only has to round to it.
    EXPECT_NEAR(rf::pages().get<Form518>().storedL(1), 11.367, 0.0005);
}

// One table over the three panels: the inputs typed, the button, and either
// the captions it writes or the message that refuses it.
struct PanelCase {
    const char *name;
    std::vector<std::pair<const char *, const char *>> inputs;
    const char *button;
    Captions results;        // empty: refused
    const char *message;     // the refusal
};

// In Γ 100 → 50, Q = √(100/50 − 1) = 1, giving Xp 100 Ω and Xs 50 Ω. The T row with R1 200 and R2
// 300 is computed despite the 100 Ω advice. Π with R1 100 and Q 2 refuses R2 500, which lies
// exactly on R1·(Q² + 1) = 500, just as it refuses 1000. T has the same edge at 10·(2² + 1) = 50.
// An emptied frequency box is named before the emptied R1 typed with it.
const PanelCase kPanelCases[] = {
    {"Γ 100 → 50", {{"Text9", "3.77"}, {"Text10", "100"}, {"Text11", "50"}}, "Command6",
     {{"Label43", "1.00"}, {"Label61", "100.00 Ω = Xp"}, {"Label60", "50.00 Ω = Xs"}, {"Label19", "422.2 pF"},
      {"Label20", "2.111 μΗ"}, {"Label22", "844.3 pF"}, {"Label21", "4.222 μΗ"}},
     nullptr},
    {"Γ with a decimal comma", {{"Text9", "3,77"}, {"Text10", "100"}, {"Text11", "50"}}, "Command6",
     {{"Label43", "1.00"}, {"Label20", "2.111 μΗ"}}, nullptr},
    {"T beyond the 100 Ω advice", {{"Text6", "200"}, {"Text7", "300"}}, "Command4",
     {{"Label57", "2000.00 Ω = Xs1t"}, {"Label24", "84.432 μΗ"}}, nullptr},
    {"Π R1 = R2", {{"Text2", "500"}, {"Text3", "500"}}, "Command1", {}, kPiLimit},
    {"T R1 = R2", {{"Text6", "50"}, {"Text7", "50"}}, "Command4", {}, kTLimit},
    {"Γ R1 = R2", {{"Text10", "50"}, {"Text11", "50"}}, "Command6", {}, " Δωστε  R1 > R2  και R1,R2 >= 100 Ω "},
    {"Π R2 beyond R1·(Q² + 1)", {{"Text2", "100"}, {"Text3", "1000"}, {"Text4", "2"}}, "Command1", {}, kPiLimit},
    {"Π R2 at R1·(Q² + 1)", {{"Text2", "100"}, {"Text3", "500"}, {"Text4", "2"}}, "Command1", {}, kPiLimit},
    {"T R2 beyond R1·(QT² + 1)", {{"Text6", "10"}, {"Text7", "100"}, {"Text8", "2"}}, "Command4", {}, kTLimit},
    {"T R2 at R1·(QT² + 1)", {{"Text6", "10"}, {"Text7", "50"}, {"Text8", "2"}}, "Command4", {}, kTLimit},
    {"Π empty frequency first", {{"Text1", ""}, {"Text2", ""}}, "Command1", {}, " Δωστε συχνοτητα f > 0 "},
    {"T empty frequency first", {{"Text5", ""}, {"Text6", ""}}, "Command4", {}, " Δωστε συχνοτητα f > 0 "},
    {"Γ empty frequency first", {{"Text9", ""}, {"Text10", ""}}, "Command6", {}, " Δωστε συχνοτητα fΓ > 0 "},
    {"Π R1", {{"Text2", "0"}}, "Command1", {}, " Δωστε R1 > 0  και R1>= 100 Ω"},
    {"Π R2", {{"Text3", "-5"}}, "Command1", {}, " Δωστε R2>0 και R2 > R1 και R2>=100 Ω "},
    {"Π Q", {{"Text4", "0"}}, "Command1", {}, "Δωστε Q>0  "},
    {"T QT", {{"Text8", ""}}, "Command4", {}, "Δωστε QT>0  "},
    {"Γ R2", {{"Text11", "0"}}, "Command6", {}, " Δωστε R2>0 και R2 > R1 και R2>=100 Ω "},
};

TEST_F(Form518Test, PanelsComputeOrRefuseInTheirOrder)
{
    for (const PanelCase &c : kPanelCases) {
        SCOPED_TRACE(c.name);
        // Each row gets a fresh page set and a new driver, so every row starts from the start
        // values and no earlier row's results carry over.
        rftest::resetPages();
        PageDriver d("Form518");
        const std::vector<double> before = storedLs();
        for (const auto &[box, text] : c.inputs)
            d.type(u(box), u(text));
        // The expected message is queued before the press; allShown then checks that the queue was
        // used up.
        if (c.message)
            rftest::expectMessage(u(kTitle), u(c.message));
        d.press(u(c.button));
        allShown();
        if (c.message) {
            // Nothing of any panel changes: results and stored coils stay.
            expectCaptions(d, kPiStart);
            expectCaptions(d, kTStart);
            expectCaptions(d, kGammaStart);
            EXPECT_EQ(storedLs(), before);
        } else {
            expectCaptions(d, c.results);
        }
    }
}

// Without the limit check the square root of R1/Rv − 1 ≤ 0 faults after the
// first reactance label is written: the pure functions show why it is needed.
TEST_F(Form518Test, TheLimitIsExactlyWhereTheSquareRootTurns)
{
    // The start Π (R1 100, R2 1000, Q 15) lies well inside. Rv = 1000/(15² + 1) = 4.42 Ω, so Xp1 =
    // 100/√(100/4.42 − 1) = 21.52 Ω and Xp2 = 1000/15 = 66.67 Ω. With Q 2 the edge is 100·5 = 500,
    // and only values below it pass.
    EXPECT_FALSE(form518::piReachable(100, 1000, 2));
    EXPECT_FALSE(form518::piReachable(100, 500, 2));
    EXPECT_TRUE(form518::piReachable(100, 499.99, 2));
    // For T with R1 10 and QT 2 the edge is 10·(2² + 1) = 50.
    EXPECT_FALSE(form518::tReachable(10, 100, 2));
    EXPECT_FALSE(form518::tReachable(10, 50, 2));
    EXPECT_TRUE(form518::tReachable(10, 49.99, 2));
}

// Activation presses the Π, T and Γ results in that order; an invalid
// input shows its panel's message at every activation.
TEST_F(Form518Test, AnInvalidInputShowsItsMessageAtEveryActivation)
{
    // Nothing is pressed here: the three messages come from activation alone. They come again on
    // the second pass, so each activation refuses anew.
    PageDriver d("Form518");
    d.type("Text2", "0");
    d.type("Text8", "0");
    d.type("Text11", "0");
    for (int i = 0; i < 2; ++i) {
        rftest::expectMessage(u(kTitle), u(" Δωστε R1 > 0  και R1>= 100 Ω"));
        rftest::expectMessage(u(kTitle), u("Δωστε QT>0  "));
        rftest::expectMessage(u(kTitle), u(" Δωστε R2>0 και R2 > R1 και R2>=100 Ω "));
        d.activate();
        allShown();
    }
}

// Closing keeps the stored coils; opening again writes the start values.
TEST_F(Form518Test, ReopeningStartsFromTheStartValues)
{
    PageDriver d("Form518");
    // Γ with R1 100 changes stored L1 and L2. Text2 150 is typed but never pressed.
    d.type("Text10", "100");
    d.press("Command6");
    const std::vector<double> computed = storedLs();
    d.type("Text2", "150");
    d.close();
    EXPECT_FALSE(d.page().isLoaded());
    // The page is unloaded, yet the coils read through rf::pages() still equal those computed
    // before closing.
    EXPECT_EQ(storedLs(), computed);
    d.open();
    // Reopening restores every box, the unpressed Text2 included, and recomputes Γ from R1 1500.
    EXPECT_EQ(d.text("Text2").toStdString(), "100");
    EXPECT_EQ(d.text("Text10").toStdString(), "1500");
    expectCaptions(d, kGammaStart);
}

TEST_F(Form518Test, EnterMovesOnInThePiPanelOnly)
{
    PageDriver d("Form518");
    const char *const order[] = {"Text1", "Text2", "Text3", "Text4"};
    // Enter moves Text1 → Text2 → Text3 → Text4. The loop stops at Text4, whose own Enter is not
    // checked.
    for (int i = 0; i < 3; ++i) {
        d.focus(u(order[i]));
        d.key(u(order[i]), 13);
        EXPECT_EQ(d.focusedControl().toStdString(), order[i + 1]);
    }
    // In the T and Γ boxes Enter leaves the focus where it was.
    for (int n = 5; n <= 11; ++n) {
        const QString box = QStringLiteral("Text%1").arg(n);
        d.focus(box);
        d.key(box, 13);
        EXPECT_EQ(d.focusedControl(), box);
    }
}

// Each clear button empties its own value labels and nothing else.
TEST_F(Form518Test, ClearButtonsEmptyTheirValueLabelsOnly)
{
    const struct {
        const char *button;
        std::vector<const char *> emptied;
    } cases[] = {
        {"Command2", {"Label29", "Label30", "Label31", "Label32", "Label33", "Label34"}},
        {"Command5", {"Label23", "Label24", "Label25", "Label26", "Label27", "Label28"}},
        {"Command7", {"Label19", "Label20", "Label21", "Label22", "Label43"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.button);
        rftest::resetPages();
        PageDriver d("Form518");
        const std::vector<double> before = storedLs();
        d.press(u(c.button));
        // The captions that must stay are the start captions of all three panels minus the emptied
        // ones. The reactance captions such as Label57 and Label64 therefore survive each clear.
        Captions all = kPiStart;
        all.insert(kTStart.begin(), kTStart.end());
        all.insert(kGammaStart.begin(), kGammaStart.end());
        for (const char *label : c.emptied) {
            EXPECT_TRUE(d.caption(u(label)).isEmpty()) << label;
            all.erase(label);
        }
        expectCaptions(d, all);
        // A clear touches neither the stored coils nor the boxes.
        EXPECT_EQ(storedLs(), before);
        EXPECT_EQ(d.text("Text1").toStdString(), "3.77");
    }
}

TEST_F(Form518Test, MenusNoteAndAdvice)
{
    PageDriver d("Form518");
    const auto &bar = d.form().menus();
    // There are two top menus: file and coils. The coil menu alternates L1 to L8 with "-"
    // separators.
    ASSERT_EQ(bar.size(), 2u);
    EXPECT_EQ(bar[0]->caption().toStdString(), "Αρχειο");
    EXPECT_EQ(bar[1]->caption().toStdString(), "Υπολογισμος Πηνιων");
    QStringList items;
    for (rf::MenuItem *i : bar[1]->items())
        items << i->caption();
    EXPECT_EQ(items.join(QStringLiteral(",")).toStdString(), "L1,-,L2,-,L3,-,L4,-,L5,-,L6,-,L7,-,L8");
    EXPECT_EQ(d.form().findMenuItem(u("mnuPrintItem"))->caption().toStdString(), "Εκτυπωση");
    EXPECT_EQ(d.form().findMenuItem(u("mnuExitItem"))->caption().toStdString(), "Εξοδος");
    // This page has no about or theory item.
    EXPECT_EQ(d.form().findMenuItem(u("mnuAboutItem")), nullptr);
    EXPECT_EQ(d.form().findMenuItem(u("mnuTheoryItem")), nullptr);

    const QStringList note = d.text("Text12").split(QStringLiteral("\r\n"));
    ASSERT_EQ(note.size(), 8);
    EXPECT_EQ(note[1].toStdString(),
              "1)\t Υπολογίζουμε το δικτύωμα που υπάρχει και καταγράφουμε σε σχέδιο όλες τις τιμές των στοιχείων.");
    EXPECT_EQ(note[7].toStdString(), "7)\t Στο ακραίο δεξιά στοιχείο δίπλα στο φορτίο, δίνουμε την τιμή του ακραίου "
                                     "αριστερά  στοιχείου.");
    EXPECT_EQ(d.caption("Label39").toStdString(), "Δικτυωμα  Τ   Προσοχη   R1< R2  και   R1 , R2 <= 100 Ω");
    EXPECT_EQ(d.control("Text3").widget()->toolTip().toStdString(), "Δωστε R2>R1");
    // Low-pass values on yellow, high-pass values on green.
    for (const char *label : {"Label19", "Label20", "Label23", "Label24", "Label25", "Label29", "Label30", "Label31"})
        EXPECT_EQ(d.control(u(label)).backColor(), QColor(255, 255, 0)) << label;
    for (const char *label : {"Label21", "Label22", "Label26", "Label27", "Label28", "Label32", "Label33", "Label34"})
        EXPECT_EQ(d.control(u(label)).backColor(), QColor(0, 255, 0)) << label;
}

// ---- coil links -----------------------------------------------------------------------------------
struct CoilLink {
    // The link number picks the menu item mnuL<n>Item and the page's storedL(n).
    int n;
    const char *picture, *label;
    const char *start;   // Form11's Label23 once it has wound the start-value coil
};
// Links 1–2 are Γ, 3–5 are T and 6–8 are Π. Each start value is the unrounded coil behind its
// label, to three decimals.
const CoilLink kLinks[] = {
    {1, "Image2", "Label20", "11.367"},  {2, "Image5", "Label21", "11.759"}, {3, "Image6", "Label24", "4.222"},
    {4, "Image12", "Label25", "9.249"},  {5, "Image16", "Label26", "2.965"}, {6, "Image21", "Label30", "3.670"},
    {7, "Image27", "Label32", "0.908"},  {8, "Image28", "Label34", "2.814"},
};

TEST_F(Form518Test, EveryTriggerHandsItsCoilToAClosedOrOpenSolenoidPage)
{
    for (const CoilLink &c : kLinks) {
        const std::string menu = "mnuL" + std::to_string(c.n) + "Item";
        // Each link is checked through both its picture and its label, with the page at its start
        // values.
        tank_test::checkCoilLink({"Form518", {c.picture, c.label}, menu.c_str(), c.start, "5"});
    }
    // No link may raise a message, either at the start values or in Form11.
    EXPECT_TRUE(rftest::messages().shown.empty());
}

// After a clear, and after a refused press, a link passes the coil of the
// last completed press of its panel.
TEST_F(Form518Test, LinksPassTheLastCompletedCoil)
{
    // Each panel gives the boxes for a completed press, the boxes for a refused one, the compute
    // and clear buttons, the refusal message and the coils expected afterwards.
    const struct {
        const char *panel;
        std::vector<std::pair<const char *, const char *>> good, bad;
        const char *button, *clear, *message;
        std::vector<std::pair<int, const char *>> coils;   // link, Form11 Label23
    } cases[] = {
        {"Γ", {{"Text10", "100"}}, {{"Text10", "40"}}, "Command6", "Command7", " Δωστε  R1 > R2  και R1,R2 >= 100 Ω ",
         {{1, "2.111"}, {2, "4.222"}}},
        {"T", {{"Text7", "100"}}, {{"Text7", "10"}}, "Command4", "Command5", kTLimit,
         {{3, "4.222"}, {4, "12.735"}, {5, "3.276"}}},
        {"Π", {{"Text3", "2000"}}, {{"Text3", "50"}}, "Command1", "Command2", kPiLimit,
         {{6, "6.803"}, {7, "1.315"}, {8, "5.629"}}},
    };
    // Each coil runs the whole sequence (good press, clear, refused press) before its link is
    // checked. Γ with R1 100 gives L1 2.111 and L2 4.222, as in the Γ 100 → 50 row. T with R2 10 =
    // R1 and Π with R2 50 below R1 100 are refused with their limit messages.
    for (const auto &c : cases)
        for (const auto &[n, inductance] : c.coils) {
            SCOPED_TRACE(c.panel);
            const std::string menu = "mnuL" + std::to_string(n) + "Item";
            tank_test::checkCoilLink({"Form518", {}, menu.c_str(), inductance, "5"}, [&c](PageDriver &d) {
                for (const auto &[box, text] : c.good)
                    d.type(u(box), u(text));
                d.press(u(c.button));
                d.press(u(c.clear));
                for (const auto &[box, text] : c.bad)
                    d.type(u(box), u(text));
                rftest::expectMessage(u(kTitle), u(c.message));
                d.press(u(c.button));
                allShown();
            });
        }
}

TEST_F(Form518Test, PointersAndHintsOfTheCoils)
{
    PageDriver d("Form518");
    // All sixteen triggers carry the hint. Only Label30 and Image12 lack the pointing-hand cursor.
    for (const CoilLink &c : kLinks)
        for (const char *name : {c.picture, c.label}) {
            QWidget *w = d.control(u(name)).widget();
            EXPECT_EQ(w->toolTip().toStdString(), "Πατειστε εδω για να υπολογισετε το πηνιο") << name;
            const bool plain = std::string(name) == "Label30" || std::string(name) == "Image12";
            EXPECT_EQ(w->cursor().shape() == Qt::PointingHandCursor, !plain) << name;
        }
}

// Entries 3.14 and 3.18 of the chapter 3 index open their pages.
TEST_F(Form518Test, ChapterIndexEntriesOpenTheirPages)
{
    // Form10011 is the chapter 3 index. Each entry is found by the prefix of its list text, and
    // the last matching row is kept.
    for (const auto &[entry, page] : {std::pair{"3.14)", "Form518"}, std::pair{"3.18)", "Form522b"}}) {
        SCOPED_TRACE(entry);
        rftest::resetPages();
        PageDriver index(QStringLiteral("Form10011"));
        // The cast reaches listCount and list(i), and relies on List1 being a ListBox.
        auto &list = static_cast<rf::ListBox &>(index.control(QStringLiteral("List1")));
        int row = -1;
        for (int i = 0; i < list.listCount(); ++i)
            if (list.list(i).startsWith(u(entry)))
                row = i;
        ASSERT_GE(row, 0);
        index.select(QStringLiteral("List1"), row);
        EXPECT_TRUE(PageDriver::pageNamed(u(page)).isShown());
    }
    // Opening either page from the index must show no message.
    EXPECT_TRUE(rftest::messages().shown.empty());
}

} // namespace
