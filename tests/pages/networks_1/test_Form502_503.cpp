// The T and Π network designers. What the two pages do alike runs once over
// a table of each page's data: the worked designs, the refused presses, the
// first opening without a section, the delivered settings, save and open,
// captions, menus and tab order. What only one page does follows on its own:
// the T page's antenna-side wire, equal resistances, empty boxes and pitches;
// the Π page's series element of no reactance, Apotelesmata, the wire box's
// key filter and the antenna picture.
#include "lib/settings.h"
#include "pages/networks_1/Form502.h"
#include "pages/networks_1/Form503.h"
#include "tests/pages/networks_1/network_test_support.h"

#include <QFile>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

using namespace matching_test;
using namespace network_test;
using rftest::PageDriver;

// A named namespace: the fixture below takes its parameter type from here.
namespace tpi_networks {

using Texts = std::vector<std::pair<const char *, const char *>>;

const char *const kT1 = "ΤΥΠΟΥ  T1";
const char *const kT2 = "ΤΥΠΟΥ  T2";
const char *const kQkMessage = " Δωσε Q > Qc και διαφορο (<>)του Qκ ";
const char *const kQk0Message = " Δωσε Q > Qc και διαφορο (<>)του Qκ=0 ";
const char *const kRparMessage = " Δωσε Rπ < Rk*(1+(Xk/Rk)^2) ";

// A press that designs: the captions it writes and the coil panels it shows.
struct Design {
    const char *name;
    Inputs in;
    const char *button;
    std::map<std::string, std::string> captions;
    bool panel1, panel2, panel3;
};

// A press the page refuses: its message, the title, Qc and (where given) Qk it
// still writes.
struct Refusal {
    const char *name;
    Inputs in;
    const char *button, *message, *title, *qc, *qk;
};

// One step of the tab order: what is typed and pressed first, then the stops.
struct TabStep {
    std::optional<Inputs> typed;
    const char *button;
    std::vector<std::string> stops;
};

// What the tests below know of one page.
struct NetworkPage {
    const char *form;
    QString section, fileSection, filter;
    std::vector<const char *> example;   // stored before each test, in key order

    // Designs, and what every design of the page shows besides its own captions.
    std::vector<Design> designs;
    std::vector<const char *> designFilled;
    bool picturesFollowPanels;

    // Refusals: each from the design `refusalStart`, which stays on screen.
    Inputs refusalStart;
    Texts refusalKept;
    std::vector<const char *> refusalKeptShown;
    std::vector<Refusal> refusals;

    // First opening without the page's section.
    const char *openingQMessage;
    Texts firstOpenCaptions;
    std::vector<const char *> firstOpenShown;
    bool firstOpenOptionsOff;
    std::vector<std::string> firstOpenStored;

    // The delivered settings file.
    Texts deliveredBoxes, deliveredCaptions;
    std::vector<const char *> deliveredFilled;

    // Save after one design, another design, then open.
    const char *fileName;
    Inputs saved;
    Texts savedBoxes;
    const char *savedOption, *savedButton;
    std::vector<std::string> inFile;
    Inputs other;
    const char *otherOption, *otherButton;
    Texts openedBoxes;
    std::vector<const char *> openedChosen, openedShown;
    Texts openedCaptions;

    // Captions, menus, tips, tab order.
    const char *caption;
    Texts captions, menu, tips;
    std::vector<const char *> noTip;
    std::vector<TabStep> tabSteps;
};

const std::vector<const char *> kBoxes = {"Text1", "Text2", "Text3", "Text4", "Text5", "Text6",
                                          "Text7", "Text8", "Text9", "Text10", "Text11"};

const NetworkPage kTPage{
    .form = "Form502",
    .section = QStringLiteral("ATFormas502T"),
    .fileSection = QStringLiteral("ΔΙΚΤΥΩΜΑ ΤΥΠΟΥ T"),
    .filter = QStringLiteral("Dat Files (*.dp502)|*.dp502"),
    // f 7.05, Rπ 50, Rk 25, Xk 0, formers 5, wires 1, Q 3, pitches 2.
    .example = {"7.05", "50", "25", "0", "5", "5", "5", "1", "1", "1", "3", "2", "2", "2"},
    .designs =
        {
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
        },
    .designFilled = {"Label46"},
    .picturesFollowPanels = false,
    // Below the least Q the press stops on " Δωσε Q > Qc " on either side of
    // Rπ = Rk (Rπ > Rk: Rk·(Q² + 1) must exceed Rπ, equality included).
    .refusalStart = {"50", "25", "0", "3"},
    .refusalKept = {{"Label7", "75.00 Ω"}, {"Label5", "-50.00 Ω"}, {"Label6", "100.00 Ω"}, {"Label17", "2.26 μΗ"}},
    .refusalKeptShown = {},
    .refusals =
        {
            {"Rπ > Rk, Q 0.5", {"50", "25", "0", "0.5"}, "Command2", " Δωσε Q > Qc ", kT2, "1.00", nullptr},
            {"Rπ > Rk, Q 1: Rk·(Q² + 1) = Rπ", {"50", "25", "0", "1"}, "Command1", " Δωσε Q > Qc ", kT1, "1.00",
             nullptr},
            {"Rπ > Rk, Q 0", {"50", "25", "0", "0"}, "Command2", " Δωσε Q > Qc ", kT2, "1.00", nullptr},
            {"Rπ < Rk, Q 0.5", {"50", "100", "0", "0.5"}, "Command2", " Δωσε Q > Qc ", kT2, "1.00", nullptr},
            {"Rπ < Rk, k 0.2", {"50", "250", "0", "1.5"}, "Command2", " Δωσε Q > Qc ", kT2, "2.00", nullptr},
        },
    .openingQMessage = " Δωσε Q > Qc ",
    .firstOpenCaptions = {{"Label15", kT1}, {"Label50", "1.00"}},
    .firstOpenShown = {"XkWire"},
    .firstOpenOptionsOff = false,
    .firstOpenStored = {"7.05", "50", "25", "0", "5", "5", "5", "1", "1", "1", "0", "0", "0", "0"},
    .deliveredBoxes = {{"Text9", "3"}, {"Text10", "5"}},
    .deliveredCaptions = {{"Label15", kT1}, {"Label17", "2.26 μΗ"}, {"Label18", "1.69 μΗ"}},
    .deliveredFilled = {},
    // Save writes the fourteen keys of the last press; open fills boxes and
    // options and presses T1.
    .fileName = "design.dp502",
    .saved = {"50", "100", "-20", "2"},
    .savedBoxes = {{"Text10", "3"}},
    .savedOption = "Option5",
    .savedButton = "Command1",
    .inFile = {"7.05", "50", "100", "-20", "5", "5", "3", "1", "1", "1", "2", "2", "2", "1"},
    .other = {"50", "25", "0", "3"},
    .otherOption = "Option6",
    .otherButton = "Command2",
    .openedBoxes = {{"Text3", "100"}, {"Text4", "-20"}, {"Text10", "3"}},
    .openedChosen = {"Option5"},
    .openedShown = {},
    .openedCaptions = {{"Label15", kT1}, {"Label7", "220.00 Ω"}},
    .caption = "3.2b  Δικτυωματα Προσαρμογης τυπου  Τ",
    .captions = {{"Command1", "&BΑΘΥΠΕΡΑΤΟ T1"}, {"Command2", "ΤΥΠΟΥ  T2"}, {"Frame1", "Βημα "}, {"Frame3", "Βημα"},
                 {"Option5", "p=1"}, {"Label21", "ΣΤΟΙΧΕΙΑ ΠΗΝΙΟΥ"}, {"Label39", "Πηνιο ="}},
    .menu = {{"mnuFileItem", "&Αρχειο"}, {"mnuOpenItem", "Α&νοιγμα Αρχειου"},
             {"mnuSaveAsItem", "Αποθηκευση Αρχειου ω&s..."}, {"mnuPrintItem", "&Eκτυπωση"},
             {"mnuExitItem", "E&xoδος"}, {"mnuHelpItem", "&Bοηθεια"},
             {"mnuTheoryItem", "Ολιγη Θεωρια για την Εφαρμογη"}, {"mnuAboutItem", "Περι του Προγραμματος"}},
    .tips = {{"Option4", "Τυλιγμα με αποσταση μεταξυ σπειρων μια σπειρα , εχει υψηλο Q"}},
    .noTip = {"Text9", "Text10", "Text11", "Option5", "Option6"},
    .tabSteps =
        {
            // The example's T1: panels 2 and 3.
            {std::nullopt, nullptr,
             {"Text1", "Text2", "Text3", "Text4", "Text9", "Text7", "Text8", "Frame2", "Text10", "Text11", "Frame3",
              "Command1", "Command2"}},
            // Panels 1 and 3.
            {Inputs{"50", "100", "0", "2"}, "Command2",
             {"Text1", "Text2", "Text3", "Text4", "Text9", "Text5", "Text6", "Frame1", "Text10", "Text11", "Frame3",
              "Command1", "Command2"}},
        },
};

const NetworkPage kPiPage{
    .form = "Form503",
    .section = QStringLiteral("ATFormas503PI"),
    .fileSection = QStringLiteral("ΔΙΚΤΥΩΜΑ ΤΥΠΟΥ Π"),
    .filter = QStringLiteral("Dat Files (*.dp503)|*.dp503"),
    // f 7.05, Rπ 50, Rk 250, Xk 0, formers 5, wires 1, Q 5, pitches 2.
    .example = {"7.05", "50", "250", "0", "5", "5", "5", "1", "1", "1", "5", "2", "2", "2"},
    .designs =
        {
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
        },
    .designFilled = {},
    .picturesFollowPanels = true,
    // The Q rule and Rπ above Rpar; for the Q rule Qc and Qk are new.
    .refusalStart = {"50", "250", "0", "5"},
    .refusalKept = {{"Label5", "-24.40 Ω"}, {"Label6", "67.78 Ω"}, {"Label7", "-50.00 Ω"}, {"Label17", "1.53 μΗ"}},
    .refusalKeptShown = {"Image2"},
    .refusals =
        {
            {"Q = Qc", {"50", "250", "0", "2"}, "Command2", kQk0Message, "ΤΥΠΟΥ  Π2", "2.00", "0"},
            {"Q 0", {"50", "250", "0", "0"}, "Command3", kQk0Message, "ΤΥΠΟΥ  Π3", "2.00", "0"},
            {"Q = Qk", {"50", "20", "-40", "2"}, "Command1", kQkMessage, "ΤΥΠΟΥ  Π1", "1.00", "2.00"},
            {"Q = Qk, as text", {"50", "20", "-40", "2"}, "Command4", kQkMessage, "ΤΥΠΟΥ  Π4", "1.00", "2"},
            {"Q below Qc", {"50", "250", "-100", "2"}, "Command1", kQkMessage, "ΤΥΠΟΥ  Π1", "2.19", "0.40"},
            // Rπ > Rpar: refused before Qc and Qk.
            {"Rπ > Rk", {"50", "25", "0", "5"}, "Command2", kRparMessage, "ΤΥΠΟΥ  Π2", "2.00", "0"},
            {"Rπ > Rpar", {"100", "20", "20", "5"}, "Command3", kRparMessage, "ΤΥΠΟΥ  Π3", "2.00", "0"},
        },
    // The Π1 press at opening: the title, Qc 2.00 and Qk "0" show, nothing
    // else is computed.
    .openingQMessage = kQk0Message,
    .firstOpenCaptions = {{"Label15", "ΤΥΠΟΥ  Π1"}, {"Label50", "2.00"}, {"Label58", "0"}, {"Label5", ""}},
    .firstOpenShown = {},
    .firstOpenOptionsOff = true,
    .firstOpenStored = {"7.05", "50", "250", "0", "5", "5", "5", "1", "1", "1", "0", "0", "0", "0"},
    .deliveredBoxes = {{"Text9", "5"}, {"Text3", "250"}},
    .deliveredCaptions = {{"Label15", "ΤΥΠΟΥ  Π1"}, {"Label17", "1.53 μΗ"}},
    .deliveredFilled = {"Label34"},
    // The variant is not stored: after a Π3 design, save and open compute Π1.
    .fileName = "design.dp503",
    .saved = {"50", "250", "-100", "5"},
    .savedBoxes = {},
    .savedOption = "Option5",
    .savedButton = "Command3",
    .inFile = {"7.05", "50", "250", "-100", "5", "5", "5", "1", "1", "1", "5", "2", "2", "1"},
    .other = {"50", "250", "0", "5"},
    .otherOption = nullptr,
    .otherButton = "Command2",
    .openedBoxes = {{"Text4", "-100"}},
    .openedChosen = {},
    .openedShown = {"Image8"},
    .openedCaptions = {{"Label15", "ΤΥΠΟΥ  Π1"}, {"Label5", "-26.79 Ω"}, {"Label58", "0.40"}},
    .caption = "3.3 b  Δικτυωματα τυπου  Π",
    .captions = {{"Command1", "BΑΘΥΠΕΡΑΤΟ Π1"}, {"Command2", "ΥΨΗΠΕΡΑΤΟ  Π2"}, {"Command3", "TYΠOY  Π3"},
                 {"Command4", "ΤΥΠΟΥ   Π4"}},
    .menu = {{"mnuFileItem", "&Aρχειο"}, {"mnuOpenItem", "&Aνoιγμα Αρχειου"}, {"mnuSaveAsItem", "Aποθηκευση ως..."},
             {"mnuPrintItem", "&Eκτυπωση"}, {"mnuExitItem", "E&xoδος"}, {"mnuHelpItem", "&Bοηθεια"},
             {"mnuTheoryItem", "Ολιγη θεωρια για την Εφαρμογη"}, {"mnuAboutItem", "Περι του Προγραμματος"}},
    .tips = {{"Text9", "Δωστε Q μεγαλυτερο του Qc=... και διαφορετικο απο το Qk=..."}},
    .noTip = {"Text10", "Text11", "Option5", "Option6"},
    .tabSteps =
        {
            // Panels 1 and 2.
            {std::nullopt, "Command4",
             {"Text1", "Text2", "Text3", "Text4", "Text9", "Text5", "Text6", "Frame1", "Text7", "Text8", "Frame2",
              "Command1", "Command2", "Command3", "Command4"}},
            // Panel 3.
            {std::nullopt, "Command3",
             {"Text1", "Text2", "Text3", "Text4", "Text9", "Text10", "Text11", "Frame3", "Command1", "Command2",
              "Command3"}},
        },
};

const std::vector<const char *> kCheckMessages = {" Δωσε f>0 ", " Δωσε Rπ>0 ", " Δωσε Rk>0 ", " Δωσε dπ>0 ",
                                                  " Δωσε dσ>0 "};

// The page in a test's name and in its messages.
void PrintTo(const NetworkPage *p, std::ostream *os) { *os << p->form; }

} // namespace tpi_networks

using namespace tpi_networks;

// Each test opens on the page's worked example.
class ThreePanelNetworkTest : public PageTest, public ::testing::WithParamInterface<const NetworkPage *> {
protected:
    void SetUp() override
    {
        PageTest::SetUp();
        storeThreePanel(page().section, page().example);
    }
    static const NetworkPage &page() { return *GetParam(); }
    static std::vector<std::string> stored() { return storedThreePanel(page().section); }
};

INSTANTIATE_TEST_SUITE_P(TandPi, ThreePanelNetworkTest, ::testing::Values(&kTPage, &kPiPage),
                         [](const auto &instance) { return std::string(instance.param->form); });

// ---- the designs ------------------------------------------------------------------------------

TEST_P(ThreePanelNetworkTest, DesignTable)
{
    PageDriver d(u(page().form));
    for (const auto &c : page().designs) {
        SCOPED_TRACE(c.name);
        typeInputs(d, c.in);
        d.press(u(c.button));
        EXPECT_TRUE(rftest::messages().shown.empty());
        for (const auto &[label, text] : c.captions)
            EXPECT_EQ(cap(d, label.c_str()), text) << label;
        EXPECT_EQ(panelShown(d, 1), c.panel1);
        EXPECT_EQ(panelShown(d, 2), c.panel2);
        EXPECT_EQ(panelShown(d, 3), c.panel3);
        for (const char *label : page().designFilled)
            EXPECT_NE(cap(d, label), "") << label;
        if (page().picturesFollowPanels) {
            EXPECT_EQ(d.visible("Image4"), c.panel1);   // coil pictures with their panels
            EXPECT_EQ(d.visible("Image2"), !c.panel1);
            EXPECT_EQ(d.visible("Image3"), c.panel2);
            EXPECT_EQ(d.visible("Image10"), c.panel3);
            EXPECT_FALSE(d.visible("X2Wire"));
        }
    }
}

// Each refusal shows its message and ends the press; the title, Qc (and Qk
// where the page has it) are new, the earlier design stays on screen.
TEST_P(ThreePanelNetworkTest, RefusedPresses)
{
    PageDriver d(u(page().form));
    for (const auto &c : page().refusals) {
        SCOPED_TRACE(c.name);
        typeInputs(d, page().refusalStart);
        d.press("Command1");
        typeInputs(d, c.in);
        expectInputMessage(c.message);
        d.press(u(c.button));
        EXPECT_EQ(rftest::messages().shown.size(), 1u);
        EXPECT_EQ(cap(d, "Label15"), c.title);
        EXPECT_EQ(cap(d, "Label50"), c.qc);
        if (c.qk) {
            EXPECT_EQ(cap(d, "Label58"), c.qk);
        }
        for (auto [label, text] : page().refusalKept)
            EXPECT_EQ(cap(d, label), text) << label;
        EXPECT_TRUE(panelShown(d, 2));
        for (const char *shown : page().refusalKeptShown)
            EXPECT_TRUE(d.visible(u(shown))) << shown;
        rftest::messages().shown.clear();
    }
}

// ---- start-up, data files ----------------------------------------------------------------------

// Nothing stored: every box "0", the press at opening shows the check
// messages and then the Q message.
TEST_P(ThreePanelNetworkTest, FirstOpenWithoutTheSection)
{
    QFile::remove(settingsFilePath());
    for (const char *m : kCheckMessages)
        expectInputMessage(m);
    expectInputMessage(page().openingQMessage);
    PageDriver d(u(page().form));
    EXPECT_EQ(rftest::messages().shown.size(), 6u);
    for (const char *box : kBoxes)
        EXPECT_EQ(d.text(u(box)).toStdString(), "0") << box;
    if (page().firstOpenOptionsOff) {
        for (const char *o : {"Option1", "Option2", "Option3", "Option4", "Option5", "Option6"})
            EXPECT_FALSE(d.value(u(o))) << o;
    }
    for (auto [label, text] : page().firstOpenCaptions)
        EXPECT_EQ(cap(d, label), text) << label;
    for (const char *shown : page().firstOpenShown)
        EXPECT_TRUE(d.visible(u(shown))) << shown;
    d.close();
    EXPECT_EQ(stored(), page().firstOpenStored);
}

TEST_P(ThreePanelNetworkTest, DeliveredSettingsOpenOnTheExample)
{
    QFile::remove(settingsFilePath());
    ASSERT_TRUE(QFile::copy(QStringLiteral(RFBOOK_SOURCE_DIR "/resources/tervak.ini"), settingsFilePath()));
    PageDriver d(u(page().form));
    EXPECT_TRUE(rftest::messages().shown.empty());
    for (auto [box, text] : page().deliveredBoxes)
        EXPECT_EQ(d.text(u(box)).toStdString(), text) << box;
    for (const char *o : {"Option2", "Option4", "Option6"})
        EXPECT_TRUE(d.value(u(o))) << o;
    for (auto [label, text] : page().deliveredCaptions)
        EXPECT_EQ(cap(d, label), text) << label;
    for (const char *label : page().deliveredFilled)
        EXPECT_FALSE(cap(d, label).empty()) << label;
}

TEST_P(ThreePanelNetworkTest, SaveThenOpen)
{
    const NetworkPage &p = page();
    PageDriver d(u(p.form));
    typeInputs(d, p.saved);
    for (auto [box, text] : p.savedBoxes)
        d.type(u(box), u(text));
    d.chooseWithMouse(u(p.savedOption));
    d.press(u(p.savedButton));
    const QString path = inFolder(u(p.fileName));
    rftest::dialogs().answers.push_back(path);
    d.menu("mnuSaveAsItem");
    EXPECT_EQ(cap(d, "Label56"), path.toStdString());
    std::vector<std::string> inFile;
    for (const QString &k : kThreePanelKeys)
        inFile.push_back(ReadDatFileValue(p.fileSection, k, path).toStdString());
    EXPECT_EQ(inFile, p.inFile);

    typeInputs(d, p.other);
    if (p.otherOption)
        d.chooseWithMouse(u(p.otherOption));
    d.press(u(p.otherButton));
    rftest::dialogs().answers.push_back(path);
    d.menu("mnuOpenItem");
    EXPECT_TRUE(rftest::messages().shown.empty());
    for (auto [box, text] : p.openedBoxes)
        EXPECT_EQ(d.text(u(box)).toStdString(), text) << box;
    for (const char *o : p.openedChosen)
        EXPECT_TRUE(d.value(u(o))) << o;
    for (const char *shown : p.openedShown)
        EXPECT_TRUE(d.visible(u(shown))) << shown;
    for (auto [label, text] : p.openedCaptions)
        EXPECT_EQ(cap(d, label), text) << label;
    EXPECT_EQ(rftest::dialogs().filters, QStringList({p.filter, p.filter}));
}

// ---- captions, menus, tab order ---------------------------------------------------------------

TEST_P(ThreePanelNetworkTest, CaptionsMenusAndTabOrder)
{
    const NetworkPage &p = page();
    EXPECT_TRUE(rf::pages().isBuilt(u(p.form)));
    PageDriver d(u(p.form));
    EXPECT_EQ(d.form().caption().toStdString(), p.caption);
    for (auto [label, text] : p.captions)
        EXPECT_EQ(cap(d, label), text) << label;
    for (auto [item, caption] : p.menu)
        EXPECT_EQ(d.form().findMenuItem(u(item))->caption().toStdString(), caption) << item;
    for (auto [control, tip] : p.tips)
        EXPECT_EQ(d.control(u(control)).widget()->toolTip().toStdString(), tip) << control;
    for (const char *none : p.noTip)
        EXPECT_TRUE(d.control(u(none)).widget()->toolTip().isEmpty()) << none;
    for (const auto &step : p.tabSteps) {
        SCOPED_TRACE(step.button ? step.button : "as opened");
        if (step.typed)
            typeInputs(d, *step.typed);
        if (step.button)
            d.press(u(step.button));
        EXPECT_EQ(tabStops(d, int(step.stops.size())), step.stops);
    }
}

// ---- the T page alone --------------------------------------------------------------------------

class Form502Test : public PageTest {
protected:
    void SetUp() override
    {
        PageTest::SetUp();
        storeThreePanel(kTPage.section, kTPage.example);
    }
    static std::vector<std::string> stored() { return storedThreePanel(kTPage.section); }
};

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
    for (const char *box : kBoxes)
        d.type(u(box), "");
    for (const char *m : kCheckMessages)
        expectInputMessage(m);
    expectInputMessage(" Δωσε Q > Qc ");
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
    storeThreePanel(kTPage.section, {"7.05", "50", "25", "0", "5", "5", "5", "1", "1", "1", "3", "0", "0", "0"});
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

// ---- the Π page alone --------------------------------------------------------------------------

class Form503Test : public PageTest {
protected:
    void SetUp() override
    {
        PageTest::SetUp();
        storeThreePanel(kPiPage.section, kPiPage.example);
    }
};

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
