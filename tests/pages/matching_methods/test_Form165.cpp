// The two hairpin pages: worked examples, the inductance kept in CoilL, the
// checks in order (with Form165b's own messages for Rδ at or above Z0, and
// the Yagi page's message for Rδ ≤ 0), clearing, Enter, menus.
#include "lib/module1.h"
#include "tests/pages/matching_methods/matching_test_support.h"

#include <QApplication>

using namespace matching_test;
using rftest::PageDriver;

namespace {

// Expected captions of the six result labels, in the order expectShown reads them. The same struct
// serves both the worked examples and the checks that a refused or cleared press left the labels
// as they were.
struct Shown {
    const char *L, *M, *A, *Zg, *Xd, *swr;
};

// The Xδ result lives in Label29 on Form165 but in Label19 on Form165b, so its label is passed in;
// the other five labels are shared. The comparison is on exact strings, so units and decimal
// places are part of what is checked.
void expectShown(PageDriver &d, const char *xdLabel, const Shown &s)
{
    EXPECT_EQ(cap(d, "Label9"), s.L);
    EXPECT_EQ(cap(d, "Label10"), s.M);
    EXPECT_EQ(cap(d, "Label11"), s.A);
    EXPECT_EQ(cap(d, "Label23"), s.Zg);
    EXPECT_EQ(cap(d, xdLabel), s.Xd);
    EXPECT_EQ(cap(d, "Label17"), s.swr);
}

// Captions Form165 shows on opening with its default boxes (29.3, 10, 3, 50, 20, 50). They agree
// with the light-300 row of HairpinWorkedExamples, where L 0.2218 rounds to 0.22.
const Shown k165 = {"0.22 μΗ", "0.15 m", "4.862m", "420.68 Ω", "24.49 Ω", "1.00 /1"};
const Shown k165b = {"0.036 μΗ", "0.029 m", "0.981m", "359.19 Ω", "22.91 Ω", "1.00 /1"};

// Shared by both pages: Form165 gives it for Rδ at 0, at Z0 or above, and Form165b gives it for Rδ
// at 0 or below.
const char *const kRangeMessage =
    " Δωστε το πραγματικο μερος της αντισταση εισοδου της κεραιας  μεταξυ 0 < Rδ < Zo (50 ή 75Ω) ";

class HairpinPages : public PageTest {};

TEST_F(HairpinPages, WorkedExamplesKeepTheInductanceInCoilL)
{
    {
        // Form165 cannot be reached from the index, so it is opened by name before the driver
        // attaches to it.
        ASSERT_TRUE(rf::openPage(QStringLiteral("Form165")));   // no index entry
        PageDriver d("Form165", false);
        const char *boxes[][2] = {{"Text1", "29.3"}, {"Text2", "10"}, {"Text3", "3"},
                                  {"Text4", "50"},   {"Text5", "20"}, {"Text6", "50"}};
        for (const auto &b : boxes)
            EXPECT_EQ(d.text(u(b[0])).toStdString(), b[1]);
        expectShown(d, "Label29", k165);
        // CoilL keeps more precision than the two decimals shown: 0.22176 against the caption
        // 0.22.
        EXPECT_NEAR(CoilL, 0.22176, 5e-6);
        EXPECT_FALSE(d.visible("Label20"));
        // The hidden Label20 occupies exactly the place of the A result, Label11.
        EXPECT_TRUE(liesExactlyOver(d.control("Label20"), d.control("Label11")));
    }
    // Form165b, unlike Form165, is index entry 4.
    openFromIndex(4);
    PageDriver d("Form165b", false);
    ASSERT_TRUE(d.page().isShown());
    const char *boxes[][2] = {{"Text1", "144.3"}, {"Text2", "2.5"}, {"Text3", "2.5"},
                              {"Text4", "25"},    {"Text5", "15"},  {"Text6", "50"}};
    for (const auto &b : boxes)
        EXPECT_EQ(d.text(u(b[0])).toStdString(), b[1]);
    expectShown(d, "Label19", k165b);
    EXPECT_NEAR(CoilL, 0.036102, 5e-7);
    // The tool tip sits on Text5, the Rδ input.
    EXPECT_EQ(d.control("Text5").widget()->toolTip().toStdString(),
              "H αντισταση εισοδου πρεπει να ειναι < 50 Ω αλλως η φουρκετα δεν προσαρμοζει");
}

// The first failing check shows its message; nothing changes, CoilL included.
TEST_F(HairpinPages, ChecksInOrder)
{
    // Each case types only the listed boxes over a freshly reset page's defaults, so exactly those
    // inputs differ. The first case zeroes both f and the wire diameter yet expects the frequency
    // message, showing f is checked first. The Form165b case with Rδ 0 and Z0 0 expects the Z0
    // message, so that page checks Z0 before Rδ.
    const struct {
        const char *page;
        std::vector<std::pair<const char *, const char *>> typed;
        const char *message;
    } cases[] = {
        {"Form165", {{"Text1", "0"}, {"Text2", "0"}}, " Δωστε συχνοτητα f > 0 "},
        {"Form165", {{"Text2", ""}}, " Δωστε διαμετρο συρματος κεραιας  > 0 "},
        {"Form165", {{"Text3", "-3"}}, " Δωστε διαμετρο αγωγου Φουρκετας > 0 "},
        {"Form165", {{"Text4", "3"}}, " Δωστε αποσταση μεταξυ αγωγων φουρκετας >διαμετρο αγωγου φουρκετας > 0 "},
        {"Form165", {{"Text6", "0"}}, " Δωστε την κυματικη αντισταση της γραμμης πχ 50Ω ή 75Ω κλπ "},
        {"Form165", {{"Text5", "50"}}, kRangeMessage},
        {"Form165", {{"Text5", "75"}}, kRangeMessage},
        {"Form165", {{"Text5", "0"}}, kRangeMessage},
        {"Form165b", {{"Text4", "2.5"}}, " Δωστε αποσταση μεταξυ αγωγων φουρκετας >διαμετρο αγωγου φουρκετας > 0 "},
        {"Form165b", {{"Text5", "50"}}, " Η προσαρμογη γινεται χωρις Φουρκετα "},
        {"Form165b", {{"Text5", "60"}}, " Η προσαρμογη δεν μπορει να γινει με Φουρκετα "},
        // Neither computed nor silent: the Yagi hairpin page's message.
        {"Form165b", {{"Text5", "0"}}, kRangeMessage},
        {"Form165b", {{"Text5", "-15"}}, kRangeMessage},
        {"Form165b", {{"Text5", "0"}, {"Text6", "0"}}, " Δωστε την κυματικη αντισταση της γραμμης πχ 50Ω ή 75Ω κλπ "},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.page) + c.message);
        // Without the reset, values typed in an earlier case would still be in the boxes.
        rftest::resetPages();
        PageDriver d(u(c.page));
        const bool dipole = std::string(c.page) == "Form165b";
        // CoilL is snapshotted before typing; exact equality after the press proves a refused
        // press never writes it.
        const double coil = CoilL;
        for (const auto &[box, text] : c.typed)
            d.type(u(box), u(text));
        // The expected message is registered before the press that should raise it.
        expectInputMessage(c.message);
        d.press("Command1");
        // A refused press leaves every result at its opening caption.
        expectShown(d, dipole ? "Label19" : "Label29", dipole ? k165b : k165);
        EXPECT_EQ(CoilL, coil);
    }
}

TEST_F(HairpinPages, ClearFocusAndEnter)
{
    {
        PageDriver d("Form165");
        d.focus("Text3");
        // Clear on Form165 blanks every result except Xδ, and puts the focus on Text1 even though
        // Text3 had it.
        d.press("Command2");
        expectShown(d, "Label29", {"", "", "", "", "24.49 Ω", ""});   // Xδ stays
        EXPECT_EQ(d.focusedControl().toStdString(), "Text1");
        for (int i = 1; i <= 6; ++i)
            EXPECT_FALSE(dynamic_cast<rf::TextBox &>(d.control(QStringLiteral("Text%1").arg(i))).enterMovesFocus);
        d.focus("Text3");
        // Activation brings back all of k165, so Clear blanked only the results and the input
        // boxes still held their defaults.
        d.activate();
        expectShown(d, "Label29", k165);
        EXPECT_EQ(d.focusedControl().toStdString(), "Text1");
    }
    PageDriver d("Form165b");
    d.press("Command2");
    // On Form165b, Clear blanks Xδ as well.
    expectShown(d, "Label19", {"", "", "", "", "", ""});   // Xδ too
    for (int i = 1; i <= 6; ++i)
        EXPECT_TRUE(dynamic_cast<rf::TextBox &>(d.control(QStringLiteral("Text%1").arg(i))).enterMovesFocus);
    d.focus("Text1");
    // Key 13 is Enter; processEvents lets the focus change take effect before it is checked.
    d.key("Text1", 13);
    QApplication::processEvents();
    EXPECT_EQ(d.focusedControl().toStdString(), "Text2");
}

TEST_F(HairpinPages, HelpMenus)
{
    // The two pages place Theory and About in opposite order around the separator, and their
    // captions differ in wording and case.
    const struct {
        const char *page, *first, *last, *theory, *about;
    } cases[] = {
        {"Form165", "mnuTheoryItem", "mnuAboutItem", "Ολιγη θεωρια", "Περι του προγραμματος"},
        {"Form165b", "mnuAboutItem", "mnuTheoryItem", "Ολιγη θεωρια για την εφαρμογη", "Περι του Προγραμματος"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.page);
        PageDriver d(u(c.page));
        rf::MenuItem *help = d.form().findMenuItem("mnuHelpItem");
        ASSERT_NE(help, nullptr);
        ASSERT_EQ(help->items().size(), 3u);
        EXPECT_EQ(help->items()[0]->name.toStdString(), c.first);
        EXPECT_TRUE(help->items()[1]->isSeparator());
        EXPECT_EQ(help->items()[2]->name.toStdString(), c.last);
        EXPECT_EQ(d.form().findMenuItem("mnuTheoryItem")->caption().toStdString(), c.theory);
        EXPECT_EQ(d.form().findMenuItem("mnuAboutItem")->caption().toStdString(), c.about);
    }
}

} // namespace
