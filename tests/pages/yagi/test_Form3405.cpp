// The Yagi stacking page: both rules' worked examples with their masks, the
// refusals in check order (the beamwidths kept below half a circle), clear,
// the rule options, activation and the message box closing, the three-box
// hand-off into a closed and an open page, the menus and the index entry.
#include "pages/yagi/Form3405.h"
#include "platform/dispatch.h"
#include "platform/numbers.h"
#include "tests/support/driver.h"
#include "tests/support/page_test.h"
#include "tests/support/scripted.h"

#include <QLineEdit>
#include <functional>
#include <gtest/gtest.h>

using rftest::PageDriver;

namespace {

QString u(const char *s) { return QString::fromUtf8(s); }
const char *const kTitle = "ΠΡΟΣΟΧΗ ";

class Form3405Test : public rftest::PageTest {};

// What the page shows: λ, the two distances (each in two labels), the two
// line lengths (each in two labels), the two gains.
struct Shown {
    const char *lambda, *dE, *dH, *line75, *line50, *gain2, *gain4;
};

void expectShown(PageDriver &d, const Shown &s)
{
    const std::pair<const char *, const char *> labels[] = {
        {"Label31", s.lambda}, {"Label2", s.dE},     {"Label14", s.dE},     {"Label1", s.dH},
        {"Label25", s.dH},     {"Label3", s.line75}, {"Label4", s.line75},  {"Label16", s.line50},
        {"Label17", s.line50}, {"Label6", s.gain2},  {"Label20", s.gain4},
    };
    for (const auto &[label, text] : labels)
        EXPECT_EQ(d.caption(u(label)).toStdString(), text) << label;
}

const char *const kResultLabels[] = {"Label31", "Label1",  "Label2",  "Label3", "Label4", "Label14",
                                     "Label25", "Label16", "Label17", "Label6", "Label20"};

QStringList captions(PageDriver &d)
{
    QStringList c;
    for (const char *l : kResultLabels)
        c << d.caption(u(l));
    return c;
}

// The start-up values: f 2450 MHz, φE 28°, φH 23°, both velocity factors 0.66.
const Shown kStartUp52 = {"0.122 m", "0.227m=dΕ", "0.277m=dH", "0.020m", "0.020m",
                          "2.50 db πανω απο την μια ", "5.00 db πανω απο την μια"};
const Shown kStartUpDL6WU = {"0.122 m", "0.253m=dΕ", "0.307m=dH", "0.020m", "0.020m", "2.50 dbd", "5.00 dbd"};

QWidget *editorOf(PageDriver &d, const char *box)
{
    return dynamic_cast<rf::TextBox &>(d.control(u(box))).lineEdit();
}

// ---- start-up and the two rules -----------------------------------------------------------

TEST_F(Form3405Test, StartUpValuesUnderBothRules)
{
    PageDriver d("Form3405");
    const char *boxes[][2] = {{"Text1", "2450"}, {"Text3", "28"}, {"Text4", "23"}, {"Text2", "0.66"}, {"Text5", "0.66"}};
    for (const auto &b : boxes)
        EXPECT_EQ(d.text(u(b[0])).toStdString(), b[1]) << b[0];
    EXPECT_TRUE(d.value("Option2"));
    EXPECT_FALSE(d.value("Option1"));
    expectShown(d, kStartUp52);
    // The E distance ends in a Greek capital epsilon, the H distance in a Latin H.
    EXPECT_EQ(d.caption("Label2").back(), QChar(0x0395));
    EXPECT_EQ(d.caption("Label14").back(), QChar(0x0395));
    EXPECT_EQ(d.caption("Label1").back(), QChar('H'));
    EXPECT_EQ(d.caption("Label25").back(), QChar('H'));
    // The 52/φ gain of two keeps its mask's trailing blank, that of four has none.
    EXPECT_TRUE(d.caption("Label6").endsWith(QStringLiteral("μια ")));
    EXPECT_TRUE(d.caption("Label20").endsWith(QStringLiteral("μια")));

    d.chooseWithMouse("Option1");
    EXPECT_FALSE(d.value("Option2"));
    expectShown(d, kStartUpDL6WU);

    EXPECT_EQ(d.caption("Option1").toStdString(), "Κατα DL6WU");
    EXPECT_EQ(d.caption("Option2").toStdString(), "Κατα τον κανονα 52/φ");   // the rule, no person
    EXPECT_EQ(d.form().caption().toStdString(), "1.4.6  Συνδιασμοι ομοιων Κεραιων Yagi-Uda ");
}

// Beamwidths up to just below half a circle pass under both rules; 103.2° is
// the widest a designer hands on.
TEST_F(Form3405Test, BeamwidthsBelowHalfACirclePass)
{
    const struct {
        const char *option, *dE, *dH;
    } cases[] = {
        {"Option1", "0.061m=dΕ", "0.078m=dH"},
        {"Option2", "0.035m=dΕ", "0.062m=dH"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.option);
        rftest::resetPages();
        PageDriver d("Form3405");
        d.choose(u(c.option));
        d.type("Text3", "179.9");
        d.type("Text4", "103.2");
        d.press("Command1");
        EXPECT_EQ(d.caption("Label2").toStdString(), c.dE);
        EXPECT_EQ(d.caption("Label1").toStdString(), c.dH);
        EXPECT_TRUE(rftest::messages().shown.empty());
    }
}

// ---- refusals -----------------------------------------------------------------------------

// Each case makes its input and every input checked after it bad, so the
// message shows the check order. A beamwidth of 180° or more is refused
// right after its "> 0" check, under either rule: the sine rule turns back
// there (0.061 m at 180°, 5·10¹⁴ m at 360°, negative beyond).
TEST_F(Form3405Test, RefusalsInCheckOrderLeaveEveryLabel)
{
    const struct {
        const char *what;
        std::vector<std::pair<const char *, const char *>> typed;
        const char *message;
    } cases[] = {
        {"f 0", {{"Text1", "0"}, {"Text3", "0"}, {"Text4", "0"}, {"Text2", "0"}, {"Text5", "0"}},
         " Δωστε συχνοτητα f > 0 "},
        {"f not a number", {{"Text1", "abc"}}, " Δωστε συχνοτητα f > 0 "},
        {"φE 0", {{"Text3", "0"}, {"Text4", "0"}, {"Text2", "0"}, {"Text5", "0"}},
         " Δωστε την γωνια θΕ του λοβου στα -3db> 0 "},
        {"φE 180", {{"Text3", "180"}, {"Text4", "0"}, {"Text2", "0"}, {"Text5", "0"}},
         " Δωστε την γωνια φΕ του λοβου στα -3db< 180 "},
        {"φE 360", {{"Text3", "360"}, {"Text4", "0"}}, " Δωστε την γωνια φΕ του λοβου στα -3db< 180 "},
        {"φH 0", {{"Text4", "0"}, {"Text2", "0"}, {"Text5", "0"}}, " Δωστε την γωνια φΗ του λοβου στα -3db> 0 "},
        {"φH 180", {{"Text4", "180"}, {"Text2", "0"}, {"Text5", "0"}},
         " Δωστε την γωνια φΗ του λοβου στα -3db< 180 "},
        {"φH 360", {{"Text4", "360"}, {"Text2", "0"}}, " Δωστε την γωνια φΗ του λοβου στα -3db< 180 "},
        {"Vf1 0", {{"Text2", "0"}, {"Text5", "0"}}, " Δωστε τον συντελεστη βραχυνσης των καλωδιου 75Ω > 0  "},
        {"Vf2 0", {{"Text5", "0"}}, " Δωστε τον συντελεστη βραχυνσης των καλωδιου 50Ω > 0 "},
    };
    for (const char *rule : {"Option2", "Option1"}) {
        for (const auto &c : cases) {
            SCOPED_TRACE(std::string(rule) + " " + c.what);
            rftest::resetPages();
            PageDriver d("Form3405");
            d.choose(u(rule));
            const QStringList before = captions(d);
            for (const auto &[box, text] : c.typed)
                d.type(u(box), u(text));
            const size_t shown = rftest::messages().shown.size();
            rftest::expectMessage(u(kTitle), u(c.message), rf::MsgResult::OK, rf::MsgIcon::Information);
            d.press("Command1");
            EXPECT_EQ(captions(d), before);
            EXPECT_EQ(rftest::messages().shown.size(), shown + 1);
        }
    }
}

// Only "> 0" holds for the velocity factors: a factor above 1 computes.
TEST_F(Form3405Test, VelocityFactorsAreOnlyCheckedAboveZero)
{
    PageDriver d("Form3405");
    d.type("Text2", "1.5");
    d.type("Text5", "2");
    d.press("Command1");
    expectShown(d, {"0.122 m", "0.227m=dΕ", "0.277m=dH", "0.046m", "0.061m", "2.50 db πανω απο την μια ",
                    "5.00 db πανω απο την μια"});
    EXPECT_TRUE(rftest::messages().shown.empty());
}

// A frequency of almost nothing gives an infinite wavelength: one fault
// message and nothing computed from it.
TEST_F(Form3405Test, InfiniteWavelengthFaultsOnce)
{
    PageDriver d("Form3405");
    d.type("Text1", "1e-307");
    rftest::expectMessage(u(rf::kFaultTitle), u(rf::kFaultText));
    d.press("Command1");
    EXPECT_EQ(rftest::messages().shown.size(), 1u);
    expectShown(d, kStartUp52);
}

// ---- clear and the rule options -----------------------------------------------------------

TEST_F(Form3405Test, ClearKeepsTheGainsAndEachOptionClickRecomputes)
{
    PageDriver d("Form3405");
    d.press("Command2");
    expectShown(d, {"", "", "", "", "", "2.50 db πανω απο την μια ", "5.00 db πανω απο την μια"});
    EXPECT_EQ(d.text("Text1").toStdString(), "2450");   // the boxes stay

    d.chooseWithMouse("Option1");
    expectShown(d, kStartUpDL6WU);
    d.press("Command2");
    expectShown(d, {"", "", "", "", "", "2.50 dbd", "5.00 dbd"});

    d.chooseWithKeyboard("Option2");
    expectShown(d, kStartUp52);
    // A click uses the boxes as they stand.
    d.type("Text1", "145");
    d.chooseWithMouse("Option1");
    EXPECT_EQ(d.caption("Label31").toStdString(), "2.069 m");
}

// ---- activation ---------------------------------------------------------------------------

TEST_F(Form3405Test, ActivationComputesAndPutsTheCursorInTheFrequency)
{
    PageDriver d("Form3405");
    d.type("Text1", "145");
    d.type("Text3", "25.3");
    d.type("Text4", "30.1");
    d.activate();
    expectShown(d, {"2.069 m", "4.252m=dΕ", "3.574m=dH", "0.341m", "0.341m", "2.50 db πανω απο την μια ",
                    "5.00 db πανω απο την μια"});
    EXPECT_EQ(d.form().focusWidget(), editorOf(d, "Text1"));
}

// Each activation asks once for a refused input; the message box closing
// gives the page back the focus, which is no activation and asks nothing.
// Coming back from another page is one, and asks again.
TEST_F(Form3405Test, ClosingARefusedInputsMessageDoesNotActivateAgain)
{
    PageDriver d("Form3405");
    d.type("Text3", "200");
    const QString message = u(" Δωστε την γωνια φΕ του λοβου στα -3db< 180 ");
    rftest::expectMessage(u(kTitle), message);
    d.activate();
    EXPECT_EQ(rftest::messages().shown.size(), 1u);
    d.form().onActivated();   // the message box has closed: the page is active again
    EXPECT_EQ(rftest::messages().shown.size(), 1u);
    expectShown(d, kStartUp52);

    rf::pages().byName(QStringLiteral("Form10"))->show();
    rftest::expectMessage(u(kTitle), message);
    d.form().onActivated();   // back from the theory page
    EXPECT_EQ(rftest::messages().shown.size(), 2u);
}

// ---- the hand-off -------------------------------------------------------------------------

// The designers' way, box by box, and the same through the typed call.
struct HandOffWay {
    const char *name;
    std::function<void(double, double, double)> handOff;
};

const HandOffWay kWays[] = {
    {"box by box",
     [](double f, double phiE, double phiH) {
         auto &stack = rf::pages().get<Form3405>();
         stack.ui().Text1->setText(rf::numText(f));
         stack.ui().Text3->setText(rf::fmt(phiE, QStringLiteral("####0.0")));
         stack.ui().Text4->setText(rf::fmt(phiH, QStringLiteral("####0.0")));
         stack.show();
     }},
    {"Form3405::fromYagi", [](double f, double phiE, double phiH) { Form3405::fromYagi(f, phiE, phiH); }},
};

// Into a closed page: start-up runs at the first write (and computes with
// its own values through its option click), the written texts replace the
// defaults, the 52/φ rule computes them at the showing.
TEST_F(Form3405Test, HandOffIntoAClosedPage)
{
    for (const HandOffWay &way : kWays) {
        SCOPED_TRACE(way.name);
        rftest::resetPages();
        auto &stack = rf::pages().get<Form3405>();
        stack.ui().Text1->setText(QStringLiteral("145"));   // the first write loads the page
        PageDriver d("Form3405", false);
        EXPECT_FALSE(stack.isShown());
        EXPECT_EQ(d.text("Text3").toStdString(), "28");
        expectShown(d, kStartUp52);   // start-up computed, and cleared nothing
        stack.unload();

        way.handOff(145, 25.3, 30.1);
        EXPECT_TRUE(stack.isShown());
        const char *boxes[][2] = {{"Text1", "145"}, {"Text3", "25.3"}, {"Text4", "30.1"}, {"Text2", "0.66"}, {"Text5", "0.66"}};
        for (const auto &b : boxes)
            EXPECT_EQ(d.text(u(b[0])).toStdString(), b[1]) << b[0];
        EXPECT_TRUE(d.value("Option2"));
        expectShown(d, {"2.069 m", "4.252m=dΕ", "3.574m=dH", "0.341m", "0.341m", "2.50 db πανω απο την μια ",
                        "5.00 db πανω απο την μια"});
        EXPECT_EQ(d.form().focusWidget(), editorOf(d, "Text1"));
        EXPECT_TRUE(rftest::messages().shown.empty());
    }
}

// A refused written value is asked for once, over the page; start-up's own
// computation, with its valid defaults, asks nothing.
TEST_F(Form3405Test, HandOffOfARefusedValueAsksOnce)
{
    for (const HandOffWay &way : kWays) {
        SCOPED_TRACE(way.name);
        rftest::resetPages();
        const size_t before = rftest::messages().shown.size();
        rftest::expectMessage(u(kTitle), u(" Δωστε την γωνια φΗ του λοβου στα -3db> 0 "));
        way.handOff(145, 25.3, 0);
        EXPECT_EQ(rftest::messages().shown.size(), before + 1);
        PageDriver d("Form3405", false);
        expectShown(d, kStartUp52);   // what start-up computed stays
    }
}

// Into an open page: only the three boxes change; the user's rule and
// velocity factors stay and compute with the written values.
TEST_F(Form3405Test, HandOffIntoAnOpenPageKeepsTheRuleAndVelocityFactors)
{
    for (const HandOffWay &way : kWays) {
        SCOPED_TRACE(way.name);
        rftest::resetPages();
        PageDriver d("Form3405");
        d.chooseWithMouse("Option1");
        d.type("Text2", "0.8");
        d.type("Text5", "0.85");
        way.handOff(145, 25.3, 30.1);
        EXPECT_TRUE(d.value("Option1"));
        EXPECT_FALSE(d.value("Option2"));
        EXPECT_EQ(d.text("Text2").toStdString(), "0.8");
        EXPECT_EQ(d.text("Text5").toStdString(), "0.85");
        expectShown(d, {"2.069 m", "4.724m=dΕ", "3.984m=dH", "0.414m", "0.440m", "2.50 dbd", "5.00 dbd"});
    }
}

// ---- texts whose blanks and letters are easy to lose ------------------------------------

TEST_F(Form3405Test, CaptionsAndTooltipsKeepTheirBlanksAndLetters)
{
    const struct {
        const char *control, *caption, *tooltip;   // nullptr: not checked
    } cases[] = {
        {"Frame1", "Συχνοτητα  f (MHZ)=", nullptr},
        {"Text1", nullptr, "Συχνοτητα λειτουργιας κεραιων σε ΜΗΖ"},
        {"Frame3", "Γωνια φΕ(μοιρες)", nullptr},
        {"Text3", nullptr,
         "Δωστε την κατακορυφη γωνια φΕ σε μοιρες , που σχηματιζει ο κυριος λοβος στο επιπεδο  που ειναι "
         "παραλληλο  με τα στοιχεια της κεραιας, στα σημεια -3db."},
        {"Frame4", "Γωνια φΗ (μοιρες)", nullptr},
        {"Text4", nullptr,
         "Δωστε την κατακορυφη γωνια φΗ σε μοιρες , που σχηματιζει ο κυριος λοβος στο επιπεδο  που ειναι "
         "καθετο  με τα στοιχεια της κεραιας στα σημεια -3db."},
        {"Frame2", "2 Καλωδια λ/4", nullptr},
        {"Label7", "Ζο=75Ω", "Κυματικη αντισταση γραμμης λ/4 'η περιττα πολλαπλασια "},   // Greek Ζο
        {"Text2", nullptr, "Δωστε τον συντελεστη βραχυνσης της γραμης λ/4"},
        {"Frame5", "2 Καλωδια λ/4", nullptr},
        {"Label21", "Zo=50Ω", "Κυματικη αντισταση γραμμης λ/4 'η περιττα πολλαπλασια αυτου"},   // Latin Zo
        {"Text5", nullptr, "Δωστε τον συντελεστη βραχυνσης της γραμης λ/4"},
        {"Frame6", "4 Ισα καλωδια", nullptr},
        {"Label13", "Ζο=50Ω", "4 ισου μηκους καλωδια κυματικης αντιστασης 50Ω"},
        {"Frame12", "Υπολογισμος κατα :", nullptr},
        {"Frame11", "Μηκος κυματος λ(m) =", nullptr},
        {"Frame7", "Aπολαβη  2 κεραιων =", nullptr},
        {"Frame8", "Aπολαβη  4 κεραιων=", nullptr},
        {"Command1", "ΥΠΟΛΟΓΙΣΜΟΣ", nullptr},
        {"Command2", "ΚΑΘΑΡΙΣΜΟΣ", nullptr},
        {"Label11", "1) Η μια κεραια υπερανω της αλλης  (Vertical Stacing)", nullptr},
        {"Label12", "2) Η μια κεραια διπλα στην αλλη (Horizontal Stacing)", nullptr},
        {"Label26", "3)   Mεικτη διαταξη", nullptr},
        {"Label28", "4)  Στοιχεια μιας κεραιας", nullptr},
    };
    PageDriver d("Form3405");
    for (const auto &c : cases) {
        if (c.caption) {
            EXPECT_EQ(d.caption(u(c.control)).toStdString(), c.caption) << c.control;
        }
        if (c.tooltip) {
            EXPECT_EQ(d.control(u(c.control)).widget()->toolTip().toStdString(), c.tooltip) << c.control;
        }
    }
    // The note: both rules with their side lobes, the 52/φ rule's check at
    // 2450 MHz, and the choice left to the user.
    const QString note = d.caption("Label30");
    for (const char *part : {"52/φ", "2,5 dB", "17 dB", "2450 MHz", "DL6WU", "16 dB", "επιλεγετε εσεις"})
        EXPECT_TRUE(note.contains(u(part))) << part;
}

// ---- menus and the index entry ------------------------------------------------------------

TEST_F(Form3405Test, MenusOpenTheTheoryAndAboutPages)
{
    PageDriver d("Form3405");
    const char *items[][2] = {{"mnuFileItem", "Αρχειο"},         {"mnuPrintItem", "Εκτυπωση"},
                              {"mnuExitItem", "Εξοδος"},         {"mnuHelpItem", "Βοηθεια"},
                              {"mnuTheoryItem", "Oλιγη θεωρια"}, {"mnuAboutItem", "Περι του προγραμματος"}};
    for (const auto &i : items) {
        ASSERT_NE(d.form().findMenuItem(u(i[0])), nullptr) << i[0];
        EXPECT_EQ(d.form().findMenuItem(u(i[0]))->caption().toStdString(), i[1]) << i[0];
    }
    EXPECT_EQ(d.form().findMenuItem("mnuTheoryItem")->caption().at(0), QChar('O'));   // a Latin O
    d.menu("mnuTheoryItem");
    EXPECT_TRUE(rf::pages().byName(QStringLiteral("Form10"))->isShown());
    d.menu("mnuAboutItem");
    EXPECT_TRUE(rf::pages().byName(QStringLiteral("Form9"))->isShown());
}

TEST_F(Form3405Test, ChapterIndexEntry146OpensThePage)
{
    PageDriver index("Form1004");
    index.select("List1", 5);   // "1.4.6)"
    ASSERT_TRUE(rf::pages().isBuilt(QStringLiteral("Form3405")));
    PageDriver d("Form3405", false);
    ASSERT_TRUE(d.page().isShown());
    EXPECT_EQ(d.form().caption().toStdString(), "1.4.6  Συνδιασμοι ομοιων Κεραιων Yagi-Uda ");
    expectShown(d, kStartUp52);
}

} // namespace
