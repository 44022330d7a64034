// The T network designer: its worked example in both variants, the Q rule
// on both sides of Rπ = Rk, equal resistances, the antenna-side arm as a
// plain wire, and the page's own settings section and data files.
#include "lib/settings.h"
#include "pages/networks_1/Form502.h"
#include "tests/pages/networks_1/network_test_support.h"

#include <QFile>
#include <map>
#include <string>
#include <vector>

using namespace matching_test;
using namespace network_test;
using rftest::PageDriver;

namespace {

const QString kSection = QStringLiteral("ATFormas502T");
const QString kFileSection = QStringLiteral("ΔΙΚΤΥΩΜΑ ΤΥΠΟΥ T");
const QString kFilter = QStringLiteral("Dat Files (*.dp502)|*.dp502");
const char *const kT1 = "ΤΥΠΟΥ  T1";
const char *const kT2 = "ΤΥΠΟΥ  T2";

void store(const std::vector<const char *> &values) { storeThreePanel(kSection, values); }
std::vector<std::string> stored() { return storedThreePanel(kSection); }

// The worked example: f 7.05, Rπ 50, Rk 25, Xk 0, formers 5, wires 1, Q 3, pitches 2.
const std::vector<const char *> kExample = {"7.05", "50", "25", "0", "5", "5", "5", "1", "1", "1", "3", "2", "2", "2"};

} // namespace

class Form502Test : public PageTest {
protected:
    void SetUp() override
    {
        PageTest::SetUp();
        store(kExample);
    }
};

// ---- the designs ------------------------------------------------------------------------------

TEST_F(Form502Test, DesignTable)
{
    const struct {
        const char *name;
        Inputs in;
        const char *button;
        std::map<std::string, std::string> captions;
        bool panel1, panel2, panel3;
    } cases[] = {
        // Rπ > Rk: the least Q is √(k − 1) = 1.00.
        {"example, T1", {"50", "25", "0", "3"}, "Command1",
         {{"Label15", kT1}, {"Label50", "1.00"}, {"Label7", "75.00 Ω"}, {"Label5", "-50.00 Ω"},
          {"Label6", "100.00 Ω"}, {"Label16", "451.50 pF"}, {"Label17", "2.26 μΗ"}, {"Label25", "2.26 μΗ"},
          {"Label18", "1.69 μΗ"}, {"Label42", "1.69 μΗ"}},
         false, true, true},
        {"example, T2", {"50", "25", "0", "3"}, "Command2",
         {{"Label15", kT2}, {"Label50", "1.00"}, {"Label7", "75.00 Ω"}, {"Label5", "-250.00 Ω"},
          {"Label6", "-100.00 Ω"}, {"Label16", "90.30 pF"}, {"Label17", "225.75 pF"}, {"Label18", "1.69 μΗ"}},
         false, false, true},
        // Rπ < Rk: Qc = √((1 − k)/k) = 1.00.
        {"Rk 100, T1", {"50", "100", "0", "2"}, "Command1",
         {{"Label50", "1.00"}, {"Label7", "200.00 Ω"}, {"Label5", "-100.00 Ω"}, {"Label6", "150.00 Ω"}},
         false, true, true},
        // A shunt coil from the negative root.
        {"Rk 100, T2", {"50", "100", "0", "2"}, "Command2",
         {{"Label5", "500.00 Ω"}, {"Label6", "-150.00 Ω"}, {"Label16", "11.29 μΗ"}, {"Label23", "11.29 μΗ"}},
         true, false, true},
        // The antenna-side arm also cancels Xk.
        {"Xk −20", {"50", "100", "-20", "2"}, "Command1", {{"Label7", "220.00 Ω"}}, false, true, true},
    };
    PageDriver d("Form502");
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        typeInputs(d, c.in);
        d.press(u(c.button));
        EXPECT_TRUE(rftest::messages().shown.empty());
        for (const auto &[label, text] : c.captions)
            EXPECT_EQ(cap(d, label.c_str()), text) << label;
        EXPECT_EQ(panelShown(d, 1), c.panel1);
        EXPECT_EQ(panelShown(d, 2), c.panel2);
        EXPECT_EQ(panelShown(d, 3), c.panel3);
        EXPECT_NE(cap(d, "Label46"), "");
    }
}

// Each arm's picture: a capacitor, a coil, and for X3 = 0 (Xk = Rk·Q) a
// plain wire with its value label emptied and panel 3 hidden.
TEST_F(Form502Test, ArmPicturesAndTheAntennaSideWire)
{
    PageDriver d("Form502");   // the example, T1
    for (const char *s : {"Image2", "Image3", "Image10"})
        EXPECT_TRUE(d.visible(u(s))) << s;
    for (const char *h : {"Image4", "Image5", "Image9", "X3Wire"})
        EXPECT_FALSE(d.visible(u(h))) << h;

    typeInputs(d, {"50", "25", "75", "3"});
    d.press("Command1");
    EXPECT_EQ(cap(d, "Label7"), "0.00 Ω");
    EXPECT_EQ(cap(d, "Label18"), "");
    EXPECT_TRUE(d.visible("X3Wire"));
    EXPECT_FALSE(d.visible("Image9"));
    EXPECT_FALSE(d.visible("Image10"));
    EXPECT_FALSE(panelShown(d, 3));
    EXPECT_EQ(cap(d, "Label5"), "-50.00 Ω");   // the other arms as before: X3 plays no part in them

    typeInputs(d, {"50", "25", "100", "3"});   // X3 = −25: a capacitor
    d.press("Command1");
    EXPECT_EQ(cap(d, "Label18"), "903.01 pF");
    EXPECT_TRUE(d.visible("Image9"));
    EXPECT_FALSE(d.visible("X3Wire"));
    EXPECT_FALSE(panelShown(d, 3));
}

// Below the least Q the press stops on " Δωσε Q > Qc " on either side of
// Rπ = Rk (Rπ > Rk: Rk·(Q² + 1) must exceed Rπ, equality included). The new
// title and Qc show; the earlier design stays.
TEST_F(Form502Test, QRuleOnBothSides)
{
    const struct {
        const char *name;
        Inputs in;
        const char *button, *title, *qc;
    } cases[] = {
        {"Rπ > Rk, Q 0.5", {"50", "25", "0", "0.5"}, "Command2", kT2, "1.00"},
        {"Rπ > Rk, Q 1: Rk·(Q² + 1) = Rπ", {"50", "25", "0", "1"}, "Command1", kT1, "1.00"},
        {"Rπ > Rk, Q 0", {"50", "25", "0", "0"}, "Command2", kT2, "1.00"},
        {"Rπ < Rk, Q 0.5", {"50", "100", "0", "0.5"}, "Command2", kT2, "1.00"},
        {"Rπ < Rk, k 0.2", {"50", "250", "0", "1.5"}, "Command2", kT2, "2.00"},
    };
    PageDriver d("Form502");
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        typeInputs(d, {"50", "25", "0", "3"});
        d.press("Command1");   // the example, T1
        typeInputs(d, c.in);
        expectInputMessage(" Δωσε Q > Qc ");
        d.press(u(c.button));
        EXPECT_EQ(rftest::messages().shown.size(), 1u);
        EXPECT_EQ(cap(d, "Label15"), c.title);
        EXPECT_EQ(cap(d, "Label50"), c.qc);
        for (auto [label, text] : {std::pair{"Label7", "75.00 Ω"}, {"Label5", "-50.00 Ω"}, {"Label6", "100.00 Ω"},
                                   {"Label17", "2.26 μΗ"}})
            EXPECT_EQ(cap(d, label), text) << label;
        EXPECT_TRUE(panelShown(d, 2));
        rftest::messages().shown.clear();
    }
}

// Rπ = Rk: either button changes the title and nothing else.
TEST_F(Form502Test, EqualResistancesChangeOnlyTheTitle)
{
    PageDriver d("Form502");
    typeInputs(d, {"50", "50", "-30", "0"});
    d.press("Command2");
    EXPECT_TRUE(rftest::messages().shown.empty());
    EXPECT_EQ(cap(d, "Label15"), kT2);
    for (auto [label, text] : {std::pair{"Label50", "1.00"}, {"Label7", "75.00 Ω"}, {"Label5", "-50.00 Ω"},
                               {"Label16", "451.50 pF"}, {"Label18", "1.69 μΗ"}})
        EXPECT_EQ(cap(d, label), text) << label;
    EXPECT_TRUE(panelShown(d, 2));
    EXPECT_TRUE(d.visible("Image8"));   // only the antenna picture followed the typing
}

// All boxes empty: each check's message once, in check order, then the Q
// rule refuses Q = 0 with Rπ 50 > Rk 25 (Qc 1.00); the boxes keep "".
TEST_F(Form502Test, AllBoxesEmpty)
{
    PageDriver d("Form502");
    for (const char *box : {"Text1", "Text2", "Text3", "Text4", "Text5", "Text6", "Text7", "Text8", "Text9", "Text10",
                            "Text11"})
        d.type(u(box), "");
    for (const char *m : {" Δωσε f>0 ", " Δωσε Rπ>0 ", " Δωσε Rk>0 ", " Δωσε dπ>0 ", " Δωσε dσ>0 ", " Δωσε Q > Qc "})
        expectInputMessage(m);
    d.press("Command1");
    EXPECT_EQ(rftest::messages().shown.size(), 6u);
    EXPECT_EQ(cap(d, "Label50"), "1.00");
    EXPECT_EQ(cap(d, "Label5"), "-50.00 Ω");
    EXPECT_EQ(d.text("Text2").toStdString(), "");
    d.close();
    EXPECT_EQ(stored(), (std::vector<std::string>{"7.05", "50", "25", "0", "5", "5", "5", "1", "1", "1", "0", "2",
                                                  "2", "2"}));
}

// A coil's pitch is read from its "p=1" option just before it is wound; an
// arm that is a capacitor keeps its pitch (0 when never set).
TEST_F(Form502Test, PitchTakenOnlyForTheCoilsWound)
{
    store({"7.05", "50", "25", "0", "5", "5", "5", "1", "1", "1", "3", "0", "0", "0"});
    {
        PageDriver d("Form502");
        for (const char *o : {"Option1", "Option2", "Option3", "Option4", "Option5", "Option6"})
            EXPECT_FALSE(d.value(u(o))) << o;
        const std::string spaced = cap(d, "Label34");
        d.chooseWithMouse("Option3");
        EXPECT_EQ(cap(d, "Label34"), spaced);   // nothing until the next press
        d.press("Command1");
        EXPECT_NE(cap(d, "Label34"), spaced);   // close wound: another winding
        d.close();
    }
    // Coil 1 was never wound: p1 stays 0; coil 2 close wound, coil 3 spaced.
    EXPECT_EQ(stored(), (std::vector<std::string>{"7.05", "50", "25", "0", "5", "5", "5", "1", "1", "1", "3", "0",
                                                  "1", "2"}));
}

// ---- start-up, data files ----------------------------------------------------------------------

TEST_F(Form502Test, FirstOpenWithoutTheSection)
{
    QFile::remove(settingsFilePath());
    for (const char *m : {" Δωσε f>0 ", " Δωσε Rπ>0 ", " Δωσε Rk>0 ", " Δωσε dπ>0 ", " Δωσε dσ>0 ", " Δωσε Q > Qc "})
        expectInputMessage(m);
    PageDriver d("Form502");
    EXPECT_EQ(rftest::messages().shown.size(), 6u);
    for (const char *box : {"Text1", "Text2", "Text3", "Text4", "Text5", "Text6", "Text7", "Text8", "Text9", "Text10",
                            "Text11"})
        EXPECT_EQ(d.text(u(box)).toStdString(), "0") << box;
    EXPECT_EQ(cap(d, "Label15"), kT1);
    EXPECT_EQ(cap(d, "Label50"), "1.00");
    EXPECT_TRUE(d.visible("XkWire"));
    d.close();
    EXPECT_EQ(stored(), (std::vector<std::string>{"7.05", "50", "25", "0", "5", "5", "5", "1", "1", "1", "0", "0",
                                                  "0", "0"}));
}

TEST_F(Form502Test, DeliveredSettingsOpenOnTheExample)
{
    QFile::remove(settingsFilePath());
    ASSERT_TRUE(QFile::copy(QStringLiteral(RFBOOK_SOURCE_DIR "/resources/tervak.ini"), settingsFilePath()));
    PageDriver d("Form502");
    EXPECT_TRUE(rftest::messages().shown.empty());
    EXPECT_EQ(d.text("Text9").toStdString(), "3");
    EXPECT_EQ(d.text("Text10").toStdString(), "5");
    for (const char *o : {"Option2", "Option4", "Option6"})
        EXPECT_TRUE(d.value(u(o))) << o;
    EXPECT_EQ(cap(d, "Label15"), kT1);
    EXPECT_EQ(cap(d, "Label17"), "2.26 μΗ");
    EXPECT_EQ(cap(d, "Label18"), "1.69 μΗ");
}

// Save writes the fourteen keys of the last press; open fills boxes and
// options and presses T1.
TEST_F(Form502Test, SaveThenOpen)
{
    PageDriver d("Form502");
    typeInputs(d, {"50", "100", "-20", "2"});
    d.type("Text10", "3");
    d.chooseWithMouse("Option5");
    d.press("Command1");
    const QString path = inFolder("design.dp502");
    rftest::dialogs().answers.push_back(path);
    d.menu("mnuSaveAsItem");
    EXPECT_EQ(cap(d, "Label56"), path.toStdString());
    std::vector<std::string> inFile;
    for (const QString &k : kThreePanelKeys)
        inFile.push_back(ReadDatFileValue(kFileSection, k, path).toStdString());
    EXPECT_EQ(inFile, (std::vector<std::string>{"7.05", "50", "100", "-20", "5", "5", "3", "1", "1", "1", "2", "2",
                                                "2", "1"}));

    typeInputs(d, {"50", "25", "0", "3"});
    d.chooseWithMouse("Option6");
    d.press("Command2");
    rftest::dialogs().answers.push_back(path);
    d.menu("mnuOpenItem");
    EXPECT_TRUE(rftest::messages().shown.empty());
    EXPECT_EQ(d.text("Text3").toStdString(), "100");
    EXPECT_EQ(d.text("Text4").toStdString(), "-20");
    EXPECT_EQ(d.text("Text10").toStdString(), "3");
    EXPECT_TRUE(d.value("Option5"));
    EXPECT_EQ(cap(d, "Label15"), kT1);
    EXPECT_EQ(cap(d, "Label7"), "220.00 Ω");
    EXPECT_EQ(rftest::dialogs().filters, QStringList({kFilter, kFilter}));
}

// ---- captions, menus, tab order ---------------------------------------------------------------

TEST_F(Form502Test, CaptionsMenusAndTabOrder)
{
    EXPECT_TRUE(rf::pages().isBuilt("Form502"));
    PageDriver d("Form502");
    EXPECT_EQ(d.form().caption().toStdString(), "3.2b  Δικτυωματα Προσαρμογης τυπου  Τ");
    EXPECT_EQ(cap(d, "Command1"), "&BΑΘΥΠΕΡΑΤΟ T1");
    EXPECT_EQ(cap(d, "Command2"), "ΤΥΠΟΥ  T2");
    for (auto [item, caption] : {std::pair{"mnuFileItem", "&Αρχειο"}, {"mnuOpenItem", "Α&νοιγμα Αρχειου"},
                                 {"mnuSaveAsItem", "Αποθηκευση Αρχειου ω&s..."}, {"mnuPrintItem", "&Eκτυπωση"},
                                 {"mnuExitItem", "E&xoδος"}, {"mnuHelpItem", "&Bοηθεια"},
                                 {"mnuTheoryItem", "Ολιγη Θεωρια για την Εφαρμογη"},
                                 {"mnuAboutItem", "Περι του Προγραμματος"}})
        EXPECT_EQ(d.form().findMenuItem(u(item))->caption().toStdString(), caption) << item;
    for (auto [label, text] : {std::pair{"Frame1", "Βημα "}, {"Frame3", "Βημα"}, {"Option5", "p=1"},
                               {"Label21", "ΣΤΟΙΧΕΙΑ ΠΗΝΙΟΥ"}, {"Label39", "Πηνιο ="}})
        EXPECT_EQ(cap(d, label), text) << label;
    EXPECT_EQ(d.control("Option4").widget()->toolTip().toStdString(),
              "Τυλιγμα με αποσταση μεταξυ σπειρων μια σπειρα , εχει υψηλο Q");
    for (const char *none : {"Text9", "Text10", "Text11", "Option5", "Option6"})
        EXPECT_TRUE(d.control(u(none)).widget()->toolTip().isEmpty()) << none;

    // The example's T1: panels 2 and 3.
    EXPECT_EQ(tabStops(d, 13), (std::vector<std::string>{"Text1", "Text2", "Text3", "Text4", "Text9", "Text7", "Text8",
                                                         "Frame2", "Text10", "Text11", "Frame3", "Command1",
                                                         "Command2"}));
    typeInputs(d, {"50", "100", "0", "2"});
    d.press("Command2");   // panels 1 and 3
    EXPECT_EQ(tabStops(d, 13), (std::vector<std::string>{"Text1", "Text2", "Text3", "Text4", "Text9", "Text5", "Text6",
                                                         "Frame1", "Text10", "Text11", "Frame3", "Command1",
                                                         "Command2"}));
}
