// The LyCxCyLx network designer: its two worked designs, the Rp > Rk rule,
// bad inputs replaced by their defaults, the hidden third coil panel, the
// settings section, data files and the chapter 3 index entry.
#include "lib/settings.h"
#include "pages/networks_1/Form509.h"
#include "pages/networks_1/networks_calc.h"
#include "tests/pages/networks_1/network_test_support.h"

#include <QFile>
#include <map>
#include <string>
#include <vector>

using namespace matching_test;
using namespace network_test;
using rftest::PageDriver;

namespace {

// The settings section that store() and stored() write and read. The page loads its inputs from it
// at open and writes them back at unload.
const QString kSection = QStringLiteral("ATFormas509LyCxCyLx");
// The section name inside a .dp509 data file, which SaveThenOpen reads key by key.
const QString kFileSection = QStringLiteral("ΔΙΚΤΥΩΜΑ ΤΥΠΟΥ LyCxCyLx");
const char *const kTitle509 = "ΤΥΠΟΥ  LyCxCyLx";
// The order matters: store() and stored() work by position, so index 1 is Rp (Text2) and index 2
// is Rk. p1 reads 1 after Option1 is chosen and 2 with Option2.
const QStringList kKeys = {"F", "Rp", "Rk", "DP1", "DP2", "DP3", "DSP1", "DSP2", "DSP3", "p1", "p2", "p3"};

// Writes each value to the key at the same position. A shorter list leaves the later keys as they
// already are.
void store(const std::vector<const char *> &values)
{
    for (size_t i = 0; i < values.size(); ++i)
        WriteIniValue(kSection, kKeys[int(i)], u(values[i]));
}
// Returns all twelve stored values in kKeys order, so a test can compare the whole section at
// once.
std::vector<std::string> stored()
{
    std::vector<std::string> v;
    for (const QString &k : kKeys)
        v.push_back(ReadIniValue(kSection, k).toStdString());
    return v;
}

// The design with Rp 300 and Rk 50 is the second row of Designs. It is why several tests expect
// Label5 to read -147.45 Ω right after opening the page.
const std::vector<const char *> kExample = {"7.05", "300", "50", "2.5", "2.5", "2.5", "1", "1", "1", "2", "2", "2"};

// The pictures a design leaves: capacitors at X1 and X3, coils at X2 and X4.
void expectFinalDrawing(PageDriver &d)
{
    // These are the pictures a finished design shows. Both lists are checked, so a picture left
    // over from the initial drawing would fail the test.
    for (const char *shown : {"Image2", "Image9", "Image3", "Image13"})
        EXPECT_TRUE(d.visible(u(shown))) << shown;
    for (const char *hidden : {"Image4", "Image10", "Image5", "Image14"})
        EXPECT_FALSE(d.visible(u(hidden))) << hidden;
}

} // namespace

class Form509Test : public PageTest {
protected:
    // Rewrites the example before every test, because a page stores whatever was typed when it
    // unloads and an earlier test may have left other values.
    void SetUp() override
    {
        PageTest::SetUp();
        store(kExample);
    }
};

// Two L sections meeting at √(Rp·Rk) with the same Q: n = 4 gives q = 1.
TEST(LyCxCyLxNetwork, TwoEqualQSections)
{
    // Rp 200 and Rk 50 give q = 1. The numbers then fit X4 = Rp/q = 200 and X2 = q·Rk = 50, with
    // both capacitive parts at −√(Rp·Rk) = −100.
    const networks::FourReactances x = networks::lycxcylxNetwork(200, 50);
    EXPECT_NEAR(x.X1, -100, 1e-9);
    EXPECT_NEAR(x.X2, 50, 1e-9);
    EXPECT_NEAR(x.X3, -100, 1e-9);
    EXPECT_NEAR(x.X4, 200, 1e-9);
}

TEST_F(Form509Test, Designs)
{
    // Each case types its own Rp and the same Rk of 50, then lists the captions the design must
    // produce.
    const struct {
        const char *Rp;
        std::map<std::string, std::string> captions;
    } cases[] = {
        {"200",
         {{"Label5", "-100.00 Ω"}, {"Label6", "50.00 Ω"}, {"Label7", "-100.00 Ω"}, {"Label49", "200.00 Ω"},
          {"Label16", "225.75 pF"}, {"Label18", "225.75 pF"}, {"Label17", "1.13 μΗ"}, {"Label25", "1.13 μΗ"},
          {"Label50", "4.52 μΗ"}, {"Label23", "4.52 μΗ"}}},
        {"300",
         {{"Label5", "-147.45 Ω"}, {"Label6", "60.20 Ω"}, {"Label7", "-101.73 Ω"}, {"Label49", "249.18 Ω"},
          {"Label16", "153.10 pF"}, {"Label17", "1.36 μΗ"}, {"Label18", "221.92 pF"}, {"Label50", "5.63 μΗ"}}},
    };
    PageDriver d("Form509");
    // Both designs use one open page, so the second press must overwrite every caption the first
    // one set.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Rp);
        d.type("Text2", u(c.Rp));
        d.type("Text3", "50");
        d.press("Command1");
        EXPECT_TRUE(rftest::messages().shown.empty());
        EXPECT_EQ(cap(d, "Label15"), kTitle509);
        for (const auto &[label, text] : c.captions)
            EXPECT_EQ(cap(d, label.c_str()), text) << label;
        // Only checked as filled; their text is not fixed by this test.
        EXPECT_FALSE(cap(d, "Label33").empty());
        EXPECT_FALSE(cap(d, "Label34").empty());
        expectFinalDrawing(d);
        // A design leaves panels 1 and 2 shown and panel 3 hidden.
        EXPECT_TRUE(panelShown(d, 1));
        EXPECT_TRUE(panelShown(d, 2));
        EXPECT_FALSE(panelShown(d, 3));
    }
}

// Rp = Rk and Rp < Rk: the message, the title set, all else as it was.
TEST_F(Form509Test, RpNotAboveRkRefused)
{
    // A fresh page for each Rp, so each refusal starts from the stored example design.
    for (const char *Rp : {"50", "40"}) {
        SCOPED_TRACE(Rp);
        PageDriver d("Form509");
        // Read before the press. The page has already designed the stored example at open, so a
        // refusal must leave this -147.45 Ω in place.
        const std::string x1 = cap(d, "Label5");
        d.type("Text2", u(Rp));
        // The expected message is registered before the press that shows it.
        expectInputMessage(" Δωσε Rp>Rk ");
        d.press("Command1");
        EXPECT_EQ(rftest::messages().shown.size(), 1u);
        EXPECT_EQ(cap(d, "Label15"), kTitle509);
        EXPECT_EQ(cap(d, "Label5"), x1);
        EXPECT_EQ(cap(d, "Label5"), "-147.45 Ω");
        expectFinalDrawing(d);
        EXPECT_FALSE(panelShown(d, 3));
        d.close();
        store(kExample);   // the refused Rp was stored at unload
        // Clearing here makes the next pass's count of one cover only its own message.
        rftest::messages().shown.clear();
    }
}

// Before any design every picture and all three panels show; a refused
// first press (Rp < Rk stored) leaves them so and changes only the title.
TEST_F(Form509Test, RefusedAtStartKeepsTheInitialDrawing)
{
    // Rp 40 is below Rk 50, and the page designs at open. So the message is expected before the
    // driver is even created.
    store({"7.05", "40", "50", "2.5", "2.5", "2.5", "1", "1", "1", "2", "2", "2"});
    expectInputMessage(" Δωσε Rp>Rk ");
    PageDriver d("Form509");
    EXPECT_EQ(cap(d, "Label15"), kTitle509);
    // No design ran, so the X1 caption is still blank.
    EXPECT_EQ(cap(d, "Label5"), "");
    for (const char *i : {"Image2", "Image4", "Image3", "Image5", "Image9", "Image10", "Image13", "Image14"})
        EXPECT_TRUE(d.visible(u(i))) << i;
    EXPECT_TRUE(panelShown(d, 3));
}

// A bad value gives its message and the design runs on the default; the
// box keeps what was typed and the default is stored.
TEST_F(Form509Test, BadValuesTakeTheirDefaults)
{
    {
        PageDriver d("Form509");
        // Rp 0 shows its message, and the design then runs on the default Rp of 300, giving
        // -147.45 Ω.
        d.type("Text2", "0");
        expectInputMessage(" Δωσε Rπ>0 ");
        d.press("Command1");
        EXPECT_EQ(rftest::messages().shown.size(), 1u);
        EXPECT_EQ(cap(d, "Label5"), "-147.45 Ω");
        EXPECT_EQ(d.text("Text2").toStdString(), "0");
        d.close();
    }
    // After unload, the stored Rp is the default 300, not the 0 left in the box.
    EXPECT_EQ(stored()[1], "300");
    rftest::messages().shown.clear();

    PageDriver d("Form509");
    // Rk 0 is replaced by its default of 50. Rp 40 is then below it, so a second message follows
    // the first.
    d.type("Text2", "40");
    d.type("Text3", "0");
    expectInputMessage(" Δωσε Rk>0 ");
    expectInputMessage(" Δωσε Rp>Rk ");
    d.press("Command1");
    EXPECT_EQ(rftest::messages().shown.size(), 2u);
}

// The third panel's inputs are still checked at every press though the panel stays hidden.
TEST_F(Form509Test, HiddenPanelThreeStillChecked)
{
    PageDriver d("Form509");
    // Text10 is one of the third panel's inputs. A bad value there is reported even though the
    // panel is never shown.
    d.type("Text10", "0");
    expectInputMessage(" Δωσε dπ>0 ");
    d.press("Command1");
    EXPECT_EQ(rftest::messages().shown.size(), 1u);
    EXPECT_FALSE(panelShown(d, 3));
    // Label42 stays empty after this refused press.
    EXPECT_EQ(cap(d, "Label42"), "");
}

TEST_F(Form509Test, FirstOpenWithoutTheSection)
{
    // With no settings file, every key is missing. The repeated dπ and dσ checks still add only
    // one message each, which makes five in all.
    QFile::remove(settingsFilePath());
    // A message already shown in one action is not shown again: dπ and dσ once each.
    for (const char *m : {" Δωσε f>0 ", " Δωσε Rπ>0 ", " Δωσε Rk>0 ", " Δωσε dπ>0 ", " Δωσε dσ>0 "})
        expectInputMessage(m);
    PageDriver d("Form509");
    EXPECT_EQ(rftest::messages().shown.size(), 5u);
    // The box keeps the 0 it loaded, while the design runs on the default 300.
    EXPECT_EQ(d.text("Text2").toStdString(), "0");
    EXPECT_EQ(cap(d, "Label5"), "-147.45 Ω");
    d.close();
    // Every default is stored except p3, which is stored as 0 while p1 and p2 are 2.
    EXPECT_EQ(stored(), (std::vector<std::string>{"7.05", "300", "50", "2.5", "2.5", "2.5", "1", "1", "1", "2", "2",
                                                  "0"}));
}

TEST_F(Form509Test, DeliveredSettingsOpenOnTheDefaults)
{
    QFile::remove(settingsFilePath());
    // Starts from the settings file shipped in the source tree, whose section must open with no
    // message.
    ASSERT_TRUE(QFile::copy(QStringLiteral(RFBOOK_SOURCE_DIR "/resources/tervak.ini"), settingsFilePath()));
    PageDriver d("Form509");
    EXPECT_TRUE(rftest::messages().shown.empty());
    EXPECT_EQ(d.text("Text2").toStdString(), "300");
    EXPECT_EQ(cap(d, "Label50"), "5.63 μΗ");
    for (const char *o : {"Option2", "Option4", "Option6"})
        EXPECT_TRUE(d.value(u(o))) << o;
}

TEST_F(Form509Test, SaveThenOpen)
{
    PageDriver d("Form509");
    d.type("Text2", "200");
    // Choosing Option1 is what makes p1 read 1 in the saved file.
    d.chooseWithMouse("Option1");
    d.press("Command1");
    const QString path = inFolder("design.dp509");
    // The dialog answer is queued before the menu command that asks for it.
    rftest::dialogs().answers.push_back(path);
    d.menu("mnuSaveAsItem");
    EXPECT_EQ(cap(d, "Label2"), path.toStdString());
    std::vector<std::string> inFile;
    for (const QString &k : kKeys)
        inFile.push_back(ReadDatFileValue(kFileSection, k, path).toStdString());
    EXPECT_EQ(inFile, (std::vector<std::string>{"7.05", "200", "50", "2.5", "2.5", "2.5", "1", "1", "1", "1", "2",
                                                "2"}));
    // Designing with 300 first means the 200 restored by Open is a visible change.
    d.type("Text2", "300");
    d.press("Command1");
    rftest::dialogs().answers.push_back(path);
    d.menu("mnuOpenItem");
    EXPECT_TRUE(rftest::messages().shown.empty());
    EXPECT_EQ(d.text("Text2").toStdString(), "200");
    EXPECT_EQ(cap(d, "Label5"), "-100.00 Ω");
    // The save and open dialogs both got the same .dp509 filter.
    EXPECT_EQ(rftest::dialogs().filters,
              QStringList({QStringLiteral("Dat Files (*.dp509)|*.dp509"), QStringLiteral("Dat Files (*.dp509)|*.dp509")}));
}

TEST_F(Form509Test, CaptionsMenusAndIndexEntry)
{
    {
        PageDriver d("Form509");
        EXPECT_EQ(d.form().caption().toStdString(), "3.9 Δικτυωμα Προσαρμογης  τυπου LyCxCyLx");
        EXPECT_EQ(cap(d, "Command1"), "ΥΠΟΛΟΓΙΣΜΟΣ ");
        EXPECT_EQ(d.form().findMenuItem("mnuTheoryItem")->caption().toStdString(), "Oλιγη Θεωρια για την Εφαρμογη");
        EXPECT_EQ(d.form().findMenuItem("mnuSaveAsItem")->caption().toStdString(), "Αποθηκευση ως...");
        EXPECT_EQ(cap(d, "Frame1"), "Βημα ");
        EXPECT_EQ(cap(d, "Frame2"), "Βημα");
        // Text4 and Text9 do not exist on this page.
        EXPECT_EQ(d.form().control("Text4"), nullptr);
        EXPECT_EQ(d.form().control("Text9"), nullptr);
        d.close();
    }
    // Pages are reset so that the index opens Form509 fresh, not a copy left from the block above.
    rftest::resetPages();
    PageDriver index(QStringLiteral("Form10011"));
    index.select(QStringLiteral("List1"), -1);
    // Entry 8 of the chapter 3 index opens Form509 without any message.
    index.select(QStringLiteral("List1"), 8);
    rf::Page &opened = PageDriver::pageNamed(QStringLiteral("Form509"));
    EXPECT_TRUE(opened.isShown());
    EXPECT_TRUE(rftest::messages().shown.empty());
}
