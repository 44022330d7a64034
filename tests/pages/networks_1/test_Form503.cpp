// The Π network designer: the worked examples of the four variants, the
// antenna as Rpar ∥ Xpar, the Q rule and its two messages, Rπ above Rpar,
// the series element of no reactance, the wire box's key filter, and the
// page's own settings section and data files.
#include "lib/settings.h"
#include "pages/networks_1/Form503.h"
#include "tests/pages/networks_1/network_test_support.h"

#include <QFile>
#include <map>
#include <string>
#include <vector>

using namespace matching_test;
using namespace network_test;
using rftest::PageDriver;

namespace {

const QString kSection = QStringLiteral("ATFormas503PI");
const QString kFileSection = QStringLiteral("ΔΙΚΤΥΩΜΑ ΤΥΠΟΥ Π");
const QString kFilter = QStringLiteral("Dat Files (*.dp503)|*.dp503");
const char *const kQkMessage = " Δωσε Q > Qc και διαφορο (<>)του Qκ ";
const char *const kQk0Message = " Δωσε Q > Qc και διαφορο (<>)του Qκ=0 ";
const char *const kRparMessage = " Δωσε Rπ < Rk*(1+(Xk/Rk)^2) ";

void store(const std::vector<const char *> &values) { storeThreePanel(kSection, values); }
std::vector<std::string> stored() { return storedThreePanel(kSection); }

// The worked example: f 7.05, Rπ 50, Rk 250, Xk 0, formers 5, wires 1, Q 5, pitches 2.
const std::vector<const char *> kExample = {"7.05", "50", "250", "0", "5", "5", "5", "1", "1", "1", "5", "2", "2", "2"};

} // namespace

class Form503Test : public PageTest {
protected:
    void SetUp() override
    {
        PageTest::SetUp();
        store(kExample);
    }
};

// ---- the designs ------------------------------------------------------------------------------

TEST_F(Form503Test, DesignTable)
{
    const struct {
        const char *name;
        Inputs in;
        const char *button;
        std::map<std::string, std::string> captions;
        bool panel1, panel2, panel3;
    } cases[] = {
        {"example, Π1", {"50", "250", "0", "5"}, "Command1",
         {{"Label15", "ΤΥΠΟΥ  Π1"}, {"Label50", "2.00"}, {"Label58", "0"}, {"Label5", "-24.40 Ω"},
          {"Label6", "67.78 Ω"}, {"Label7", "-50.00 Ω"}, {"Label16", "925.31 pF"}, {"Label17", "1.53 μΗ"},
          {"Label25", "1.53 μΗ"}, {"Label18", "451.50 pF"}},
         false, true, false},
        {"example, Π2", {"50", "250", "0", "5"}, "Command2",
         {{"Label15", "ΤΥΠΟΥ  Π2"}, {"Label58", "0"}, {"Label5", "24.40 Ω"}, {"Label6", "-67.78 Ω"},
          {"Label7", "50.00 Ω"}, {"Label16", "0.55 μΗ"}, {"Label23", "0.55 μΗ"}, {"Label17", "333.05 pF"},
          {"Label18", "1.13 μΗ"}, {"Label42", "1.13 μΗ"}},
         true, false, true},
        {"example, Π3", {"50", "250", "0", "5"}, "Command3",
         {{"Label15", "ΤΥΠΟΥ  Π3"}, {"Label58", "0"}, {"Label5", "-24.40 Ω"}, {"Label6", "-28.37 Ω"},
          {"Label7", "50.00 Ω"}, {"Label16", "925.31 pF"}, {"Label17", "795.71 pF"}, {"Label18", "1.13 μΗ"}},
         false, false, true},
        {"example, Π4", {"50", "250", "0", "5"}, "Command4",
         {{"Label15", "ΤΥΠΟΥ  Π4"}, {"Label58", "0"}, {"Label5", "24.40 Ω"}, {"Label6", "28.37 Ω"},
          {"Label7", "-50.00 Ω"}, {"Label16", "0.55 μΗ"}, {"Label17", "0.64 μΗ"}, {"Label18", "451.50 pF"}},
         true, true, false},
        // A capacitive antenna: Rpar 290, Qk 0.4 through the mask in Π1/Π2, as text in Π3/Π4.
        {"Xk −100, Π1", {"50", "250", "-100", "5"}, "Command1",
         {{"Label50", "2.19"}, {"Label58", "0.40"}, {"Label5", "-26.79 Ω"}, {"Label6", "76.58 Ω"},
          {"Label7", "-63.04 Ω"}},
         false, true, false},
        {"Xk −100, Π2", {"50", "250", "-100", "5"}, "Command2", {{"Label58", "0.40"}}, true, false, true},
        {"Xk −100, Π3", {"50", "250", "-100", "5"}, "Command3", {{"Label58", "0.4"}}, false, false, true},
        {"Xk −100, Π4", {"50", "250", "-100", "5"}, "Command4", {{"Label58", "0.4"}}, true, true, false},
        // Q below Qk: element 3 and Xpar of the same sign make S the other way.
        {"Rk 20, Xk −40, Q 1.5", {"50", "20", "-40", "1.5"}, "Command1",
         {{"Label50", "1.00"}, {"Label58", "2.00"}, {"Label5", "-63.25 Ω"}, {"Label6", "70.48 Ω"},
          {"Label7", "200.00 Ω"}, {"Label18", "4.52 μΗ"}, {"Label42", "4.52 μΗ"}},
         false, true, true},
        {"Rk 20, Xk −40, Q 2.5", {"50", "20", "-40", "2.5"}, "Command1",
         {{"Label7", "-200.00 Ω"}, {"Label18", "112.88 pF"}}, false, true, false},
    };
    PageDriver d("Form503");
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
        EXPECT_EQ(d.visible("Image4"), c.panel1);   // coil pictures with their panels
        EXPECT_EQ(d.visible("Image2"), !c.panel1);
        EXPECT_EQ(d.visible("Image3"), c.panel2);
        EXPECT_EQ(d.visible("Image10"), c.panel3);
        EXPECT_FALSE(d.visible("X2Wire"));
    }
}

// The Q rule and Rπ above Rpar: each refusal shows its message and ends the
// press; the title (and for the Q rule Qc and Qk) are new, the earlier
// design stays on screen.
TEST_F(Form503Test, RefusedPresses)
{
    const struct {
        const char *name;
        Inputs in;
        const char *button, *message, *title, *qc, *qk;
    } cases[] = {
        {"Q = Qc", {"50", "250", "0", "2"}, "Command2", kQk0Message, "ΤΥΠΟΥ  Π2", "2.00", "0"},
        {"Q 0", {"50", "250", "0", "0"}, "Command3", kQk0Message, "ΤΥΠΟΥ  Π3", "2.00", "0"},
        {"Q = Qk", {"50", "20", "-40", "2"}, "Command1", kQkMessage, "ΤΥΠΟΥ  Π1", "1.00", "2.00"},
        {"Q = Qk, as text", {"50", "20", "-40", "2"}, "Command4", kQkMessage, "ΤΥΠΟΥ  Π4", "1.00", "2"},
        {"Q below Qc", {"50", "250", "-100", "2"}, "Command1", kQkMessage, "ΤΥΠΟΥ  Π1", "2.19", "0.40"},
        // Rπ > Rpar: refused before Qc and Qk.
        {"Rπ > Rk", {"50", "25", "0", "5"}, "Command2", kRparMessage, "ΤΥΠΟΥ  Π2", "2.00", "0"},
        {"Rπ > Rpar", {"100", "20", "20", "5"}, "Command3", kRparMessage, "ΤΥΠΟΥ  Π3", "2.00", "0"},
    };
    PageDriver d("Form503");   // the example, Π1
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        typeInputs(d, {"50", "250", "0", "5"});
        d.press("Command1");
        typeInputs(d, c.in);
        expectInputMessage(c.message);
        d.press(u(c.button));
        EXPECT_EQ(rftest::messages().shown.size(), 1u);
        EXPECT_EQ(cap(d, "Label15"), c.title);
        EXPECT_EQ(cap(d, "Label50"), c.qc);
        EXPECT_EQ(cap(d, "Label58"), c.qk);
        for (auto [label, text] : {std::pair{"Label5", "-24.40 Ω"}, {"Label6", "67.78 Ω"}, {"Label7", "-50.00 Ω"},
                                   {"Label17", "1.53 μΗ"}})
            EXPECT_EQ(cap(d, label), text) << label;
        EXPECT_TRUE(panelShown(d, 2));
        EXPECT_TRUE(d.visible("Image2"));
        rftest::messages().shown.clear();
    }
}

// Π3 and Π4 with Rπ = Rpar need no series reactance: element 2 is a plain
// wire (both pictures hidden, its value label empty, panel 2 hidden).
TEST_F(Form503Test, SeriesElementOfNoReactanceIsAWire)
{
    const struct {
        const char *button;
        std::map<std::string, std::string> captions;
        bool panel1, panel3;
    } cases[] = {
        {"Command3", {{"Label16", "903.01 pF"}, {"Label18", "0.56 μΗ"}}, false, true},
        {"Command4", {{"Label16", "0.56 μΗ"}, {"Label18", "903.01 pF"}}, true, false},
    };
    PageDriver d("Form503");
    for (const auto &c : cases) {
        SCOPED_TRACE(c.button);
        d.press("Command1");   // element 2 a coil first
        ASSERT_TRUE(panelShown(d, 2));
        typeInputs(d, {"50", "50", "0", "2"});
        d.press(u(c.button));
        EXPECT_TRUE(rftest::messages().shown.empty());
        EXPECT_EQ(cap(d, "Label50"), "0.00");
        for (const auto &[label, text] : c.captions)
            EXPECT_EQ(cap(d, label.c_str()), text) << label;
        EXPECT_EQ(cap(d, "Label17"), "");
        EXPECT_TRUE(d.visible("X2Wire"));
        EXPECT_FALSE(d.visible("Image3"));
        EXPECT_FALSE(d.visible("Image5"));
        EXPECT_FALSE(panelShown(d, 2));
        EXPECT_EQ(panelShown(d, 1), c.panel1);
        EXPECT_EQ(panelShown(d, 3), c.panel3);
        typeInputs(d, {"50", "250", "0", "5"});
    }
    d.press("Command2");   // a capacitor again: the wire gives way
    EXPECT_FALSE(d.visible("X2Wire"));
    EXPECT_TRUE(d.visible("Image5"));
}

// Apotelesmata alone turns reactances into elements; coils 1 and 2 are
// wound on the diameters handed to it, coil 3 on the page's own.
TEST_F(Form503Test, ApotelesmataWindsOnTheDiametersGiven)
{
    PageDriver d("Form503");
    d.press("Command4");   // coils 1 and 2 on formers 5, wires 1
    const std::string turns1 = cap(d, "Label33"), turns2 = cap(d, "Label34");
    auto &page = rf::pages().get<Form503>();
    page.Apotelesmata(7.05, 24.4, 28.37, -50, 2.5, 0.5, 5, 1);
    EXPECT_NE(cap(d, "Label33"), turns1);
    EXPECT_EQ(cap(d, "Label34"), turns2);
    EXPECT_EQ(page.value(Form503::DP1), 5);   // the page's values are untouched
    EXPECT_EQ(cap(d, "Label15"), "ΤΥΠΟΥ  Π4");
    page.Apotelesmata(7.05, -24.4, -28.37, 50, 5, 1, 5, 1);
    EXPECT_EQ(cap(d, "Label16"), "925.21 pF");   // of the reactances given
    EXPECT_EQ(cap(d, "Label17"), "795.74 pF");
    EXPECT_EQ(cap(d, "Label18"), "1.13 μΗ");
    EXPECT_FALSE(panelShown(d, 1));
    EXPECT_FALSE(panelShown(d, 2));
    EXPECT_TRUE(panelShown(d, 3));
    EXPECT_EQ(cap(d, "Label5"), "24.40 Ω");   // reactance labels are the press's
}

// ---- keys, the antenna picture ----------------------------------------------------------------

// The wire box takes a decimal number: digits, point and Backspace pass;
// minus and letters are discarded.
TEST_F(Form503Test, Text6TakesADecimalNumber)
{
    PageDriver d("Form503");
    d.type("Text6", "");
    for (int k : {'0', '.', '8'})
        d.key("Text6", k);
    EXPECT_EQ(d.text("Text6").toStdString(), "0.8");
    for (int k : {'-', 'a', 'x'})
        d.key("Text6", k);
    EXPECT_EQ(d.text("Text6").toStdString(), "0.8");
    d.key("Text6", 8);
    EXPECT_EQ(d.text("Text6").toStdString(), "0.");
    d.key("Text6", ',');
    d.key("Text6", '5');
    EXPECT_EQ(d.text("Text6").toStdString(), "0.,5");
    // Other boxes filter nothing.
    d.type("Text8", "");
    d.key("Text8", '-');
    EXPECT_EQ(d.text("Text8").toStdString(), "-");
}

TEST_F(Form503Test, TypingXkSwitchesTheAntennaPicture)
{
    PageDriver d("Form503");
    const struct {
        const char *text;
        const char *shown;
    } steps[] = {{"-5", "Image8"}, {"-", "XkWire"}, {"12", "Image7"}, {"0", "XkWire"}, {"abc", "XkWire"}};
    for (const auto &s : steps) {
        SCOPED_TRACE(s.text);
        d.type("Text4", u(s.text));
        for (const char *c : {"Image8", "Image7", "XkWire"})
            EXPECT_EQ(d.visible(u(c)), std::string(c) == s.shown) << c;
    }
}

// ---- start-up, data files ----------------------------------------------------------------------

// Nothing stored: every box "0", the Π1 press at opening shows the check
// messages and then the Q message; the title, Qc 2.00 and Qk "0" show,
// nothing else is computed.
TEST_F(Form503Test, FirstOpenWithoutTheSection)
{
    QFile::remove(settingsFilePath());
    for (const char *m : {" Δωσε f>0 ", " Δωσε Rπ>0 ", " Δωσε Rk>0 ", " Δωσε dπ>0 ", " Δωσε dσ>0 ", kQk0Message})
        expectInputMessage(m);
    PageDriver d("Form503");
    EXPECT_EQ(rftest::messages().shown.size(), 6u);
    for (const char *box : {"Text1", "Text2", "Text3", "Text4", "Text5", "Text6", "Text7", "Text8", "Text9", "Text10",
                            "Text11"})
        EXPECT_EQ(d.text(u(box)).toStdString(), "0") << box;
    for (const char *o : {"Option1", "Option2", "Option3", "Option4", "Option5", "Option6"})
        EXPECT_FALSE(d.value(u(o))) << o;
    EXPECT_EQ(cap(d, "Label15"), "ΤΥΠΟΥ  Π1");
    EXPECT_EQ(cap(d, "Label50"), "2.00");
    EXPECT_EQ(cap(d, "Label58"), "0");
    EXPECT_EQ(cap(d, "Label5"), "");
    d.close();
    EXPECT_EQ(stored(), (std::vector<std::string>{"7.05", "50", "250", "0", "5", "5", "5", "1", "1", "1", "0", "0",
                                                  "0", "0"}));
}

TEST_F(Form503Test, DeliveredSettingsOpenOnTheExample)
{
    QFile::remove(settingsFilePath());
    ASSERT_TRUE(QFile::copy(QStringLiteral(RFBOOK_SOURCE_DIR "/resources/tervak.ini"), settingsFilePath()));
    PageDriver d("Form503");
    EXPECT_TRUE(rftest::messages().shown.empty());
    EXPECT_EQ(d.text("Text9").toStdString(), "5");
    EXPECT_EQ(d.text("Text3").toStdString(), "250");
    for (const char *o : {"Option2", "Option4", "Option6"})
        EXPECT_TRUE(d.value(u(o))) << o;
    EXPECT_EQ(cap(d, "Label15"), "ΤΥΠΟΥ  Π1");
    EXPECT_EQ(cap(d, "Label17"), "1.53 μΗ");
    EXPECT_FALSE(cap(d, "Label34").empty());
}

// The variant is not stored: after a Π3 design, save and open compute Π1.
TEST_F(Form503Test, SaveThenOpenComputesPi1)
{
    PageDriver d("Form503");
    typeInputs(d, {"50", "250", "-100", "5"});
    d.chooseWithMouse("Option5");
    d.press("Command3");
    const QString path = inFolder("design.dp503");
    rftest::dialogs().answers.push_back(path);
    d.menu("mnuSaveAsItem");
    EXPECT_EQ(cap(d, "Label56"), path.toStdString());
    std::vector<std::string> inFile;
    for (const QString &k : kThreePanelKeys)
        inFile.push_back(ReadDatFileValue(kFileSection, k, path).toStdString());
    EXPECT_EQ(inFile, (std::vector<std::string>{"7.05", "50", "250", "-100", "5", "5", "5", "1", "1", "1", "5", "2",
                                                "2", "1"}));
    typeInputs(d, {"50", "250", "0", "5"});
    d.press("Command2");
    rftest::dialogs().answers.push_back(path);
    d.menu("mnuOpenItem");
    EXPECT_TRUE(rftest::messages().shown.empty());
    EXPECT_EQ(d.text("Text4").toStdString(), "-100");
    EXPECT_TRUE(d.visible("Image8"));
    EXPECT_EQ(cap(d, "Label15"), "ΤΥΠΟΥ  Π1");
    EXPECT_EQ(cap(d, "Label5"), "-26.79 Ω");
    EXPECT_EQ(cap(d, "Label58"), "0.40");
    EXPECT_EQ(rftest::dialogs().filters, QStringList({kFilter, kFilter}));
}

// ---- captions, menus, tab order ---------------------------------------------------------------

TEST_F(Form503Test, CaptionsMenusAndTabOrder)
{
    EXPECT_TRUE(rf::pages().isBuilt("Form503"));
    PageDriver d("Form503");
    EXPECT_EQ(d.form().caption().toStdString(), "3.3 b  Δικτυωματα τυπου  Π");
    for (auto [button, caption] : {std::pair{"Command1", "BΑΘΥΠΕΡΑΤΟ Π1"}, {"Command2", "ΥΨΗΠΕΡΑΤΟ  Π2"},
                                   {"Command3", "TYΠOY  Π3"}, {"Command4", "ΤΥΠΟΥ   Π4"}})
        EXPECT_EQ(cap(d, button), caption) << button;
    for (auto [item, caption] : {std::pair{"mnuFileItem", "&Aρχειο"}, {"mnuOpenItem", "&Aνoιγμα Αρχειου"},
                                 {"mnuSaveAsItem", "Aποθηκευση ως..."}, {"mnuPrintItem", "&Eκτυπωση"},
                                 {"mnuExitItem", "E&xoδος"}, {"mnuHelpItem", "&Bοηθεια"},
                                 {"mnuTheoryItem", "Ολιγη θεωρια για την Εφαρμογη"},
                                 {"mnuAboutItem", "Περι του Προγραμματος"}})
        EXPECT_EQ(d.form().findMenuItem(u(item))->caption().toStdString(), caption) << item;
    EXPECT_EQ(d.control("Text9").widget()->toolTip().toStdString(),
              "Δωστε Q μεγαλυτερο του Qc=... και διαφορετικο απο το Qk=...");
    for (const char *none : {"Text10", "Text11", "Option5", "Option6"})
        EXPECT_TRUE(d.control(u(none)).widget()->toolTip().isEmpty()) << none;
    d.press("Command4");   // panels 1 and 2
    EXPECT_EQ(tabStops(d, 15), (std::vector<std::string>{"Text1", "Text2", "Text3", "Text4", "Text9", "Text5", "Text6",
                                                         "Frame1", "Text7", "Text8", "Frame2", "Command1", "Command2",
                                                         "Command3", "Command4"}));
    d.press("Command3");   // panel 3
    EXPECT_EQ(tabStops(d, 11), (std::vector<std::string>{"Text1", "Text2", "Text3", "Text4", "Text9", "Text10",
                                                         "Text11", "Frame3", "Command1", "Command2", "Command3"}));
}
