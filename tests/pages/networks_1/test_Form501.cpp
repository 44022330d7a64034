// The L network designer: its worked examples and the cases the designs
// add (equal resistances, a series element of no reactance), and the page
// frame it shares with the other network designers: settings section,
// data files, checks, coil panels, the antenna-reactance picture.
#include "lib/settings.h"
#include "pages/networks_1/Form501.h"
#include "tests/pages/matching_methods/matching_test_support.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <map>
#include <string>
#include <vector>

using namespace matching_test;
using rftest::PageDriver;

namespace {

const QString kSection = QStringLiteral("ATFormas501L");
const QString kFileSection = QStringLiteral("ΔΙΚΤΥΩΜΑ ΤΥΠΟΥ L");
const QString kFilter = QStringLiteral("Dat Files (*.dp501)|*.dp501");
const QStringList kKeys = {"F", "Rp", "Rk", "Xk", "DP1", "DP2", "DSP1", "DSP2", "p1", "p2"};
const char *const kLowTitle = "ΒΑΘΥΠΕΡΑΤΟ ΤΥΠΟΥ  L";
const char *const kHighTitle = "ΥΨΗΠΕΡΑΤΟ ΤΥΠΟΥ  L";

QString inFolder(const QString &name) { return QDir(rftest::tempProgramFolder()).filePath(name); }

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// The stored keys, in key order.
void store(const std::vector<const char *> &values)
{
    for (size_t i = 0; i < values.size(); ++i)
        WriteIniValue(kSection, kKeys[int(i)], u(values[i]));
}
std::vector<std::string> stored()
{
    std::vector<std::string> v;
    for (const QString &k : kKeys)
        v.push_back(ReadIniValue(kSection, k).toStdString());
    return v;
}
std::vector<std::string> inFile(const QString &path)
{
    std::vector<std::string> v;
    for (const QString &k : kKeys)
        v.push_back(ReadDatFileValue(kFileSection, k, path).toStdString());
    return v;
}

const std::vector<const char *> kFirstExample = {"7.05", "50", "200", "0", "2.5", "2.5", "1", "1", "2", "2"};

// Controls of a coil panel (the row captions are not among them).
std::vector<const char *> panelControls(int n)
{
    if (n == 1)
        return {"Label22", "Label23", "Text5", "Label27", "Text6", "Label30", "Frame1", "Option1", "Option2",
                "Label33", "Label36", "Label41", "Line26", "Line27", "Line28", "Line29", "Line30", "Line31"};
    return {"Label24", "Label25", "Text7", "Label28", "Text8", "Label31", "Frame2", "Option3", "Option4",
            "Label34", "Label38", "Label43", "Line32", "Line33", "Line34", "Line35", "Line36", "Line37"};
}
// Whether every control of the panel shows (true), none does (false); fails on a mixture.
bool panelShown(PageDriver &d, int n)
{
    int shown = 0;
    for (const char *c : panelControls(n))
        shown += d.visible(u(c)) ? 1 : 0;
    EXPECT_TRUE(shown == 0 || shown == 18) << "panel " << n << ": " << shown << " of 18 shown";
    return shown == 18;
}
const char *const kRowCaptions[] = {"Label21", "Label26", "Label29", "Label32", "Label35", "Label40"};

struct Inputs {
    const char *f, *Rp, *Rk, *Xk;
};
void typeInputs(PageDriver &d, const Inputs &in)
{
    for (auto [box, text] : {std::pair{"Text1", in.f}, {"Text2", in.Rp}, {"Text3", in.Rk}, {"Text4", in.Xk}})
        d.type(u(box), u(text));
}

} // namespace

// Every test starts with the first worked example stored.
class Form501Test : public PageTest {
protected:
    void SetUp() override
    {
        PageTest::SetUp();
        store(kFirstExample);
    }
};

// ---- the designs ------------------------------------------------------------------------------

TEST_F(Form501Test, WorkedExamplesAndTheAddedCases)
{
    const struct {
        const char *name;
        Inputs in;
        const char *button;
        const char *pitch1, *pitch2;   // options chosen before the press
        std::map<std::string, std::string> captions;
        std::vector<const char *> shown, hidden;
        bool panel1, panel2;
    } cases[] = {
        {"antenna side, low-pass, p=2", {"7.05", "50", "200", "0"}, "Command1", "Option2", "Option4",
         {{"Label7", "-115.47 Ω"}, {"Label6", "86.60 Ω"}, {"Label18", "195.51 pF"}, {"Label17", "1.96 μΗ"},
          {"Label25", "1.96 μΗ"}, {"Label34", "9.72"}, {"Label38", "2.04 cm"}, {"Label43", "0.79 m"},
          {"Label15", kLowTitle}},
         {"Image9", "Line12", "Line13", "Label7", "Label18", "Image3", "Line38"},
         {"Image10", "Image2", "Image4", "Line6", "Line7", "Label5", "Label16", "Image5", "SeriesWire"},
         false, true},
        {"antenna side, low-pass, p=1", {"7.05", "50", "200", "0"}, "Command1", "Option2", "Option3",
         {{"Label17", "1.96 μΗ"}, {"Label34", "7.75"}, {"Label38", "0.88 cm"}, {"Label43", "0.63 m"}},
         {}, {}, false, true},
        {"antenna side, high-pass, p=2", {"7.05", "50", "200", "0"}, "Command2", "Option2", "Option4",
         {{"Label7", "115.47 Ω"}, {"Label6", "-86.60 Ω"}, {"Label18", "2.61 μΗ"}, {"Label23", "2.61 μΗ"},
          {"Label33", "11.99"}, {"Label36", "2.50 cm"}, {"Label41", "0.98 m"}, {"Label17", "260.68 pF"},
          {"Label15", kHighTitle}},
         {"Image10", "Image5"}, {"Image9", "Image3", "Label5", "Label16"}, true, false},
        {"antenna side, high-pass, p=1", {"7.05", "50", "200", "0"}, "Command2", "Option1", "Option4",
         {{"Label33", "9.28"}, {"Label36", "1.03 cm"}, {"Label41", "0.76 m"}}, {}, {}, true, false},
        {"source side, low-pass", {"7.05", "200", "50", "0"}, "Command1", "Option2", "Option4",
         {{"Label5", "-115.47 Ω"}, {"Label6", "86.60 Ω"}, {"Label16", "195.51 pF"}},
         {"Image2", "Line6", "Line7", "Label5", "Label16", "Image3"},
         {"Image4", "Image9", "Image10", "Line12", "Line13", "Label7", "Label18"}, false, true},
        {"source side, Xk taken out of X2", {"7.05", "200", "50", "30"}, "Command1", "Option2", "Option4",
         {{"Label6", "56.60 Ω"}, {"Label17", "1.28 μΗ"}, {"Label25", "1.28 μΗ"}},
         {"Image3", "Image7"}, {"Image5", "Image8", "Line38", "SeriesWire"}, false, true},
        // Xk = Rk·q: the series element has no reactance and is a plain wire.
        {"series reactance 0: wire", {"7.05", "100", "50", "50"}, "Command1", "Option2", "Option4",
         {{"Label5", "-100.00 Ω"}, {"Label16", "225.75 pF"}, {"Label6", "0.00 Ω"}, {"Label17", ""}},
         {"SeriesWire", "Image7"}, {"Image3", "Image5"}, false, false},
        // Equal resistances: no shunt element, the series element cancels Xk.
        {"Rπ = Rk, capacitive", {"7.05", "50", "50", "30"}, "Command1", "Option2", "Option4",
         {{"Label6", "-30.00 Ω"}, {"Label17", "752.51 pF"}},
         {"Image5", "Label6", "Label17"},
         {"Image2", "Image4", "Image9", "Image10", "Line6", "Line7", "Line12", "Line13", "Label5", "Label16",
          "Label7", "Label18", "Image3", "SeriesWire"},
         false, false},
        {"Rπ = Rk, inductive", {"7.05", "50", "50", "-30"}, "Command2", "Option2", "Option4",
         {{"Label6", "30.00 Ω"}, {"Label17", "0.68 μΗ"}, {"Label25", "0.68 μΗ"}},
         {"Image3"},
         {"Image2", "Image4", "Image9", "Image10", "Line6", "Line7", "Line12", "Line13", "Label5", "Label7", "Image5"},
         false, true},
        {"Rπ = Rk, no reactance: wire", {"7.05", "50", "50", "0"}, "Command1", "Option2", "Option4",
         {{"Label6", "0.00 Ω"}, {"Label17", ""}},
         {"SeriesWire", "Line38"}, {"Image3", "Image5", "Image2", "Image4", "Image9", "Image10"}, false, false},
    };
    PageDriver d("Form501");
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        typeInputs(d, c.in);
        d.chooseWithMouse(u(c.pitch1));
        d.chooseWithMouse(u(c.pitch2));
        d.press(u(c.button));
        EXPECT_TRUE(rftest::messages().shown.empty());
        for (const auto &[label, text] : c.captions)
            EXPECT_EQ(cap(d, label.c_str()), text) << label;
        for (const char *s : c.shown)
            EXPECT_TRUE(d.visible(u(s))) << s;
        for (const char *h : c.hidden)
            EXPECT_FALSE(d.visible(u(h))) << h;
        EXPECT_EQ(panelShown(d, 1), c.panel1);
        EXPECT_EQ(panelShown(d, 2), c.panel2);
        for (const char *r : kRowCaptions)
            EXPECT_TRUE(d.visible(u(r))) << r;
    }
}

// After a capacitor the panel hides; a later coil shows it with new numbers.
TEST_F(Form501Test, PanelReturnsWithNewWinding)
{
    PageDriver d("Form501");
    d.press("Command2");   // series capacitor
    EXPECT_FALSE(panelShown(d, 2));
    d.type("Text7", "5");
    d.press("Command1");
    EXPECT_TRUE(panelShown(d, 2));
    EXPECT_EQ(cap(d, "Label25"), "1.96 μΗ");
    EXPECT_NE(cap(d, "Label34"), "9.72");   // wound on the wider former
}

// Typing Xk switches the antenna reactance and the series element at once;
// the series wire gives way whenever a series picture shows.
TEST_F(Form501Test, TypingXkSwitchesThePicturesAtOnce)
{
    PageDriver d("Form501");
    typeInputs(d, {"7.05", "100", "50", "50"});
    d.press("Command1");
    ASSERT_TRUE(d.visible("SeriesWire"));
    const struct {
        const char *text;
        std::vector<const char *> shown, hidden;
    } steps[] = {
        {"-", {"Line38", "SeriesWire"}, {"Image7", "Image8", "Image3", "Image5"}},   // reads 0: wire stays
        {"-5", {"Image8", "Image3"}, {"Image7", "Line38", "Image5", "SeriesWire"}},
        {"0", {"Line38", "Image3"}, {"Image7", "Image8", "Image5", "SeriesWire"}},   // series picture stays
        {"5", {"Image7", "Image5"}, {"Image8", "Line38", "Image3", "SeriesWire"}},
    };
    for (const auto &s : steps) {
        SCOPED_TRACE(s.text);
        d.type("Text4", u(s.text));
        for (const char *c : s.shown)
            EXPECT_TRUE(d.visible(u(c))) << c;
        for (const char *c : s.hidden)
            EXPECT_FALSE(d.visible(u(c))) << c;
    }
}

// Several bad inputs in one press: each message once, in check order, each
// bad value replaced by its default in the page value only.
TEST_F(Form501Test, BadInputsShowEachMessageOnceAndTakeTheirDefaults)
{
    PageDriver d("Form501");
    typeInputs(d, {"abc", "-1", "0", "x"});   // Xk has no check: reads 0
    for (auto [box, text] : {std::pair{"Text5", "0"}, {"Text7", "-2"}, {"Text6", ""}, {"Text8", "0"}})
        d.type(u(box), u(text));
    for (const char *m : {" Δωσε f>0 ", " Δωσε Rπ>0 ", " Δωσε Rk>0 ", " Δωσε dπ>0 ", " Δωσε dσ>0 "})
        expectInputMessage(m);
    d.press("Command1");
    EXPECT_EQ(rftest::messages().shown.size(), 5u);
    EXPECT_EQ(cap(d, "Label7"), "-115.47 Ω");   // the defaults' design
    EXPECT_EQ(cap(d, "Label34"), "9.72");
    EXPECT_EQ(d.text("Text1").toStdString(), "abc");   // the boxes keep the typed text
    EXPECT_EQ(d.text("Text7").toStdString(), "-2");
    auto &page = rf::pages().get<Form501>();
    EXPECT_EQ(page.value(Form501::F), 7.05);
    EXPECT_EQ(page.value(Form501::DP2), 2.5);
    EXPECT_EQ(page.value(Form501::DSP1), 1);
    d.close();
    EXPECT_EQ(stored(), (std::vector<std::string>{"7.05", "50", "200", "0", "2.5", "2.5", "1", "1", "2", "2"}));
}

// ---- menus, captions, tab order ----------------------------------------------------------------

TEST_F(Form501Test, CaptionsMenusAndTabOrder)
{
    EXPECT_TRUE(rf::pages().isBuilt("Form501"));
    PageDriver d("Form501");
    EXPECT_EQ(d.form().caption().toStdString(), "3.1b  ΔΙΚΤΥΩΜΑ ΠΡΟΣΑΡΜΟΓΗΣ ΤΥΠΟΥ L ");
    EXPECT_EQ(cap(d, "Command1"), "&BΑΘΥΠΕΡΑΤΟ     L");
    EXPECT_EQ(cap(d, "Command2"), "&YΨΗΠΕΡΑΤΟ      L");
    for (auto [item, caption] : {std::pair{"mnuFileItem", "&Aρχειο"}, {"mnuOpenItem", "Aν&οιγμα Αρχειου"},
                                 {"mnuSaveAsItem", "Aπ&οθηκευση ω&ς..."}, {"mnuPrintItem", "&Eκτυπωση"},
                                 {"mnuExitItem", "Eξοδος"}, {"mnuHelpItem", "&Boηθεια"},
                                 {"mnuTheoryItem", "Ολιγη θεωρια για την εφαρμογη"},
                                 {"mnuAboutItem", "Περι του Προγραμματος"}})
        EXPECT_EQ(d.form().findMenuItem(u(item))->caption().toStdString(), caption) << item;
    EXPECT_EQ(cap(d, "Frame1"), "Βημα ");
    EXPECT_EQ(cap(d, "Frame2"), "Βημα");
    EXPECT_EQ(d.control("Text4").widget()->toolTip().toStdString(),
              "Δωστε την αεργη αντιδραση της κεραις σε Ω ,με προσημο  -  για χωρητικη συμπεριφορα κεραιας ή "
              "τιποτε για επαγωγικη συμπεριφορα.(ή και μηδεν)");

    // Both elements coils (high-pass, Xk below −Rk·q): every stop of the order.
    typeInputs(d, {"7.05", "200", "50", "-200"});
    d.chooseWithMouse("Option2");
    d.chooseWithMouse("Option4");
    d.press("Command2");
    auto tabOrder = [&](int stops) {
        d.focus("Text1");
        // A pitch group is one stop, named after its frame.
        auto stop = [&] {
            const QString c = d.focusedControl();
            if (c == "Option1" || c == "Option2")
                return std::string("Frame1");
            if (c == "Option3" || c == "Option4")
                return std::string("Frame2");
            return c.toStdString();
        };
        std::vector<std::string> order{stop()};
        for (int i = 1; i < stops; ++i) {
            d.tab();
            order.push_back(stop());
        }
        return order;
    };
    EXPECT_EQ(tabOrder(12), (std::vector<std::string>{"Text1", "Text2", "Text3", "Text4", "Text5", "Text6", "Frame1",
                                                       "Text7", "Text8", "Frame2", "Command1", "Command2"}));
    // The low-pass design hides panel 1: its stops are passed over.
    d.press("Command1");
    EXPECT_EQ(tabOrder(9), (std::vector<std::string>{"Text1", "Text2", "Text3", "Text4", "Text7", "Text8", "Frame2",
                                                      "Command1", "Command2"}));
}

// ---- settings section ------------------------------------------------------------------------

// No section: boxes "0", the start-up press shows each check's message once
// in check order and designs with the defaults, no pitch option, pitch 2.
// The close box stores the defaults and p = 2; reopening selects "p=2".
TEST_F(Form501Test, FirstStartWithoutTheSection)
{
    QFile::remove(settingsFilePath());
    for (const char *m : {" Δωσε f>0 ", " Δωσε Rπ>0 ", " Δωσε Rk>0 ", " Δωσε dπ>0 ", " Δωσε dσ>0 "})
        expectInputMessage(m);
    {
        PageDriver d("Form501");
        EXPECT_EQ(rftest::messages().shown.size(), 5u);
        for (const char *box : {"Text1", "Text2", "Text3", "Text4", "Text5", "Text6", "Text7", "Text8"})
            EXPECT_EQ(d.text(u(box)).toStdString(), "0") << box;
        for (const char *o : {"Option1", "Option2", "Option3", "Option4"})
            EXPECT_FALSE(d.value(u(o))) << o;
        EXPECT_EQ(cap(d, "Label15"), kLowTitle);
        EXPECT_EQ(cap(d, "Label7"), "-115.47 Ω");
        EXPECT_EQ(cap(d, "Label34"), "9.72");   // pitch 2
        EXPECT_TRUE(d.visible("Line38"));
        d.form().close();   // the window's close box
        QApplication::processEvents();
        EXPECT_FALSE(d.page().isLoaded());
    }
    EXPECT_EQ(stored(), (std::vector<std::string>{"7.05", "50", "200", "0", "2.5", "2.5", "1", "1", "2", "2"}));
    PageDriver again("Form501");
    EXPECT_EQ(rftest::messages().shown.size(), 5u);
    EXPECT_TRUE(again.value("Option2"));
    EXPECT_TRUE(again.value("Option4"));
    EXPECT_EQ(again.text("Text1").toStdString(), "7.05");
}

// The delivered settings file opens the page on its first worked example.
TEST_F(Form501Test, DeliveredSettingsOpenOnTheFirstExample)
{
    QFile::remove(settingsFilePath());
    ASSERT_TRUE(QFile::copy(QStringLiteral(RFBOOK_SOURCE_DIR "/resources/tervak.ini"), settingsFilePath()));
    PageDriver d("Form501");
    EXPECT_TRUE(rftest::messages().shown.empty());
    EXPECT_EQ(d.text("Text1").toStdString(), "7.05");
    EXPECT_EQ(d.text("Text7").toStdString(), "2.5");
    EXPECT_TRUE(d.value("Option2"));
    EXPECT_TRUE(d.value("Option4"));
    EXPECT_EQ(cap(d, "Label17"), "1.96 μΗ");
    EXPECT_EQ(cap(d, "Label34"), "9.72");
}

// Stored pitches: 1 and 2 select their options, anything else selects neither.
TEST_F(Form501Test, StoredPitchesSelectTheirOptions)
{
    const struct {
        const char *p1, *p2;
        bool o1, o2, o3, o4;
    } cases[] = {{"1", "2", true, false, false, true},
                 {"2", "1", false, true, true, false},
                 {"1.4", "0.6", true, false, true, false},   // whole numbers on this page
                 {"3", "", false, false, false, false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.p1) + " " + c.p2);
        QByteArray file = "[ATFormas501L]\r\nF=7.05\r\nRp=50\r\nRk=200\r\nXk=0\r\nDP1=2.5\r\nDP2=2.5\r\n"
                          "DSP1=1\r\nDSP2=1\r\np1=";
        file += c.p1;
        file += "\r\n";
        if (*c.p2)
            file += QByteArray("p2=") + c.p2 + "\r\n";
        writeFile(settingsFilePath(), file);
        PageDriver d("Form501");
        EXPECT_EQ(d.value("Option1"), c.o1);
        EXPECT_EQ(d.value("Option2"), c.o2);
        EXPECT_EQ(d.value("Option3"), c.o3);
        EXPECT_EQ(d.value("Option4"), c.o4);
        rftest::resetPages();
    }
}

// Closing stores the values of the last press, not what was typed since;
// Save as does the same.
TEST_F(Form501Test, TypedButUnpressedValuesAreNotStored)
{
    PageDriver d("Form501");
    typeInputs(d, {"14.2", "75", "300", "-20"});
    d.press("Command2");
    typeInputs(d, {"28", "60", "10", "5"});
    d.type("Text5", "9");
    const QString path = inFolder("typed.dp501");
    rftest::dialogs().answers.push_back(path);
    d.menu("mnuSaveAsItem");
    const std::vector<std::string> pressed{"14.2", "75", "300", "-20", "2.5", "2.5", "1", "1", "2", "2"};
    EXPECT_EQ(inFile(path), pressed);
    d.close();
    EXPECT_EQ(stored(), pressed);
}

// Save as then open: values and pitch options come back, the boxes are
// filled and Command1 is pressed (the low-pass design, whatever was shown).
TEST_F(Form501Test, SaveThenOpenRestoresValuesAndOptionsAndPresses)
{
    PageDriver d("Form501");
    typeInputs(d, {"3.6", "50", "12", "-8"});
    d.type("Text5", "3");
    d.type("Text8", "0.8");
    d.chooseWithMouse("Option1");
    d.chooseWithMouse("Option4");
    d.press("Command1");
    const std::string lowPassX1 = cap(d, "Label5");
    const QString path = inFolder("design.dp501");
    rftest::dialogs().answers.push_back(path);
    d.menu("mnuSaveAsItem");
    EXPECT_EQ(cap(d, "Label37"), path.toStdString());
    EXPECT_EQ(inFile(path), (std::vector<std::string>{"3.6", "50", "12", "-8", "3", "2.5", "1", "0.8", "1", "2"}));

    typeInputs(d, {"7.05", "50", "200", "0"});
    d.chooseWithMouse("Option2");
    d.chooseWithMouse("Option3");
    d.press("Command2");
    rftest::dialogs().answers.push_back(path);
    d.menu("mnuOpenItem");
    EXPECT_TRUE(rftest::messages().shown.empty());
    for (auto [box, text] : {std::pair{"Text1", "3.6"}, {"Text2", "50"}, {"Text3", "12"}, {"Text4", "-8"},
                             {"Text5", "3"}, {"Text7", "2.5"}, {"Text6", "1"}, {"Text8", "0.8"}})
        EXPECT_EQ(d.text(u(box)).toStdString(), text) << box;
    EXPECT_TRUE(d.value("Option1"));
    EXPECT_TRUE(d.value("Option4"));
    EXPECT_EQ(cap(d, "Label15"), kLowTitle);
    EXPECT_EQ(cap(d, "Label5"), lowPassX1);
    EXPECT_TRUE(d.visible("Label5"));
    EXPECT_EQ(rftest::dialogs().filters, QStringList({kFilter, kFilter}));
}

// A data file without Rk and without pitch keys: Text3 shows "0", the press
// after the open says so and takes 200; the pitch options stay as they were.
TEST_F(Form501Test, OpenOfAFileWithMissingKeys)
{
    const QString path = inFolder("partial.dp501");
    for (auto [key, value] : {std::pair{"F", "7.05"}, {"Rp", "50"}, {"Xk", "0"}, {"DP1", "2.5"}, {"DP2", "2.5"},
                              {"DSP1", "1"}, {"DSP2", "1"}})
        WriteDatFileValue(kFileSection, u(key), u(value), path);
    PageDriver d("Form501");
    d.chooseWithMouse("Option1");
    d.chooseWithMouse("Option3");
    rftest::dialogs().answers.push_back(path);
    expectInputMessage(" Δωσε Rk>0 ");
    d.menu("mnuOpenItem");
    EXPECT_EQ(d.text("Text3").toStdString(), "0");
    EXPECT_EQ(cap(d, "Label7"), "-115.47 Ω");
    EXPECT_TRUE(d.value("Option1"));
    EXPECT_TRUE(d.value("Option3"));
    EXPECT_EQ(cap(d, "Label34"), "7.75");   // wound close
}

// Cancel clears the file-name label and reads, writes and computes nothing.
TEST_F(Form501Test, CancelClearsTheLabelOnly)
{
    PageDriver d("Form501");
    const QString path = inFolder("first.dp501");
    rftest::dialogs().answers.push_back(path);
    d.menu("mnuSaveAsItem");
    ASSERT_EQ(cap(d, "Label37"), path.toStdString());
    QFile::remove(path);
    for (const char *item : {"mnuSaveAsItem", "mnuOpenItem"}) {
        SCOPED_TRACE(item);
        d.type("Text1", "14");
        d.menu(u(item));
        EXPECT_EQ(cap(d, "Label37"), "");
        EXPECT_FALSE(QFile::exists(path));
        EXPECT_EQ(d.text("Text1").toStdString(), "14");
        EXPECT_EQ(cap(d, "Label17"), "1.96 μΗ");
        EXPECT_EQ(rf::pages().get<Form501>().value(Form501::F), 7.05);
    }
}

// Saving writes only the page's section: another section of the file stays.
TEST_F(Form501Test, SaveKeepsTheFilesOtherSections)
{
    const QString path = inFolder("shared.dp501");
    WriteDatFileValue("ΔΙΚΤΥΩΜΑ ΤΥΠΟΥ T", "F", "21", path);
    PageDriver d("Form501");
    rftest::dialogs().answers.push_back(path);
    d.menu("mnuSaveAsItem");
    EXPECT_EQ(ReadDatFileValue("ΔΙΚΤΥΩΜΑ ΤΥΠΟΥ T", "F", path).toStdString(), "21");
    EXPECT_EQ(inFile(path), (std::vector<std::string>{"7.05", "50", "200", "0", "2.5", "2.5", "1", "1", "2", "2"}));
}

// A file that cannot be written says so once per save and once per close,
// not once per key.
TEST_F(Form501Test, UnwritableFilesShowOneMessage)
{
    PageDriver d("Form501");
    rftest::dialogs().answers.push_back(inFolder("no/such/folder/x.dp501"));
    rftest::expectMessage(u("ΠΡΟΣΟΧΗ"), u("Δεν μπορει να εντοπιστει η διαδρομη που πρεπει να ανοιχτει το .dat αρχειο"),
                          rf::MsgResult::OK, rf::MsgIcon::Critical);
    d.menu("mnuSaveAsItem");
    EXPECT_EQ(rftest::messages().shown.size(), 1u);

    // A folder standing where the settings file should be cannot be written.
    ASSERT_TRUE(QFile::remove(settingsFilePath()));
    ASSERT_TRUE(QDir().mkpath(settingsFilePath()));
    rftest::expectMessage(u("ΠΡΟΣΟΧΗ"), u("Δεν μπορει να εντοπιστει η διαδρομη που πρεπει να ανοιχτει το .ini αρχειο"),
                          rf::MsgResult::OK, rf::MsgIcon::Critical);
    d.close();
    EXPECT_EQ(rftest::messages().shown.size(), 2u);
    EXPECT_FALSE(d.page().isLoaded());
}

// Closing at program end stores the section as the exit menu does.
TEST_F(Form501Test, ProgramEndStoresTheSection)
{
    PageDriver d("Form501");
    typeInputs(d, {"21.2", "50", "600", "40"});
    d.chooseWithMouse("Option1");
    d.press("Command1");
    rf::pages().unloadAll();
    EXPECT_EQ(stored(), (std::vector<std::string>{"21.2", "50", "600", "40", "2.5", "2.5", "1", "1", "1", "2"}));
}
