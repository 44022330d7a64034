// The RCA2 network designer: the worked example, the Q test as it stands
// (strict, not against the shown Qc), Q ≤ 0 refused before anything is
// written, the panels, start-up without a section, data files, index entry.
#include "lib/settings.h"
#include "pages/networks_1/Form511.h"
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

// Settings section the page reads at start-up and writes on close; store and stored go through it.
const QString kSection = QStringLiteral("ATFormas511RCA2");
// Section name inside the .dp511 data files; ReadDatFileValue looks up Q under this name after a
// save.
const QString kFileSection = QStringLiteral("ΔΙΚΤΥΩΜΑ ΤΥΠΟΥ RCA2");
const char *const kTitle511 = "ΤΥΠΟΥ  CxLxCyLx";
// The key order is the position order used by store, stored and kExample: index 1 is Rp, index 2
// is Rk and index 9 is Q.
const QStringList kKeys = {"F", "Rp", "Rk", "DP1", "DP2", "DP3", "DSP1", "DSP2", "DSP3", "Q", "p1", "p2", "p3"};

// Writes the values by position into kKeys, so the vector lists F, Rp, Rk and so on in that order.
void store(const std::vector<const char *> &values)
{
    for (size_t i = 0; i < values.size(); ++i)
        WriteIniValue(kSection, kKeys[int(i)], u(values[i]));
}
// Reads every key in kKeys order, so an expected vector must follow the same order.
std::vector<std::string> stored()
{
    std::vector<std::string> v;
    for (const QString &k : kKeys)
        v.push_back(ReadIniValue(kSection, k).toStdString());
    return v;
}

// F 7.05, Rp 50, Rk 200, three diameters 2.5, three 1s, Q 3 and pitches 2: the design whose
// captions follow.
const std::vector<const char *> kExample = {"7.05", "50", "200", "2.5", "2.5", "2.5", "1", "1", "1", "3", "2", "2", "2"};
// Captions the page shows for kExample. Label12 is the Qc shown, "3", which is the value
// rca2GuideQ(50, 200) gives.
const std::map<std::string, std::string> kExampleCaptions = {
    {"Label12", "3"},          {"Label5", "-61.26 Ω"},   {"Label6", "150.00 Ω"},  {"Label7", "-105.41 Ω"},
    {"Label50", "38.74 Ω"},    {"Label16", "368.53 pF"}, {"Label17", "3.39 μΗ"},  {"Label25", "3.39 μΗ"},
    {"Label18", "214.17 pF"},  {"Label52", "0.87 μΗ"},   {"Label42", "0.87 μΗ"},  {"Label15", kTitle511}};

} // namespace

class Form511Test : public PageTest {
protected:
    // Each test starts from kExample already stored, so every PageDriver opens on the worked
    // example.
    void SetUp() override
    {
        PageTest::SetUp();
        store(kExample);
    }
};

TEST(Rca2Network, PresentsRpAtTheStage)
{
    // X1 + X2 in series with X3 ∥ (Rk + jX4) must be Rp + j0.
    const double Rp = 50, Rk = 200, Q = 3;
    const networks::FourReactances x = networks::rca2Network(Rp, Rk, Q);
    // jc ∥ (a + jb), multiplied through by the conjugate of a + j(b + c), gives the real and
    // imaginary parts below.
    const double a = Rk, b = x.X4, c = x.X3;   // Z = jc ∥ (a + jb)
    const double den = a * a + (b + c) * (b + c);
    const double re = c * c * a / den;
    const double im = c * (a * a + b * (b + c)) / den;
    EXPECT_NEAR(re, Rp, 1e-9);
    EXPECT_NEAR(im + x.X1 + x.X2, 0, 1e-9);
    // For Rp 50 and Rk 200 the guide Q equals the Q 3 used above.
    EXPECT_NEAR(networks::rca2GuideQ(Rp, Rk), 3, 1e-12);
}

TEST_F(Form511Test, WorkedExampleAndPanels)
{
    PageDriver d("Form511");
    EXPECT_TRUE(rftest::messages().shown.empty());
    for (const auto &[label, text] : kExampleCaptions)
        EXPECT_EQ(cap(d, label.c_str()), text) << label;
    EXPECT_FALSE(panelShown(d, 1));
    EXPECT_TRUE(panelShown(d, 2));
    EXPECT_TRUE(panelShown(d, 3));
    for (const char *shown : {"Image2", "Image3", "Image9", "Image13"})
        EXPECT_TRUE(d.visible(u(shown))) << shown;
    for (const char *hidden : {"Image4", "Image5", "Image10"})
        EXPECT_FALSE(d.visible(u(hidden))) << hidden;
}

// The test stays Q² + 1 > Rk/Rp, strict, whatever Qc shows: 1.8 runs under
// Qc "3", 1.7 is refused, Q 1 with Rk/Rp = 2 is refused.
TEST_F(Form511Test, QTestAsItStands)
{
    PageDriver d("Form511");
    // With Q 1.8, 1.8² + 1 = 4.24 > Rk/Rp = 4, so the press runs, and Qc still shows 3.
    d.type("Text9", "1.8");
    d.press("Command1");
    EXPECT_TRUE(rftest::messages().shown.empty());
    EXPECT_EQ(cap(d, "Label12"), "3");
    EXPECT_EQ(cap(d, "Label6"), "90.00 Ω");
    EXPECT_EQ(cap(d, "Label5"), "-3.38 Ω");

    // Rk 200 with Q 1.7 gives 3.89 < 4. Rk 100 with Q 1 gives 2, which equals Rk/Rp and fails the
    // strict test.
    for (auto [Rk, Q] : {std::pair{"200", "1.7"}, {"100", "1"}}) {
        SCOPED_TRACE(Q);
        d.type("Text3", u(Rk));
        d.type("Text9", u(Q));
        // The message is registered before the press that should show it.
        expectInputMessage(" Μεγαλωστε το Q > Qc ");
        d.press("Command1");
        EXPECT_EQ(cap(d, "Label6"), "90.00 Ω");   // the last design stays
        EXPECT_EQ(cap(d, "Label5"), "-3.38 Ω");
    }
    // One message per refused case, and none from the accepted 1.8.
    EXPECT_EQ(rftest::messages().shown.size(), 2u);
}

// Q ≤ 0: " Δωσε Q>0 " right after the checks, nothing written. Q 0 with
// Rk < Rp would pass the Q test and divide by zero; Q −3 would show an
// inductive X1 beside the capacitor picture.
TEST_F(Form511Test, NonPositiveQRefused)
{
    const struct {
        const char *Rk, *Q;
    } cases[] = {{"20", "0"}, {"200", "-3"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Q);
        PageDriver d("Form511");
        d.type("Text3", u(c.Rk));
        d.type("Text9", u(c.Q));
        // Clear the title to see that nothing is written.
        static_cast<rf::Label &>(d.control("Label15")).setCaption(QString());
        expectInputMessage(" Δωσε Q>0 ");
        d.press("Command1");
        EXPECT_EQ(rftest::messages().shown.size(), 1u);
        EXPECT_EQ(cap(d, "Label15"), "");
        for (const auto &[label, text] : kExampleCaptions)
            if (label != "Label15") {
                EXPECT_EQ(cap(d, label.c_str()), text) << label;
            }
        // Closing writes the page's values back, so the example is stored again and the message
        // log is cleared; the next case then opens on kExample and its count of one holds.
        d.close();
        store(kExample);
        rftest::messages().shown.clear();
    }
}

TEST_F(Form511Test, FirstOpenWithoutTheSection)
{
    // Without the settings file each input starts at its default and each of the six checks warns
    // once.
    QFile::remove(settingsFilePath());
    for (const char *m : {" Δωσε f>0 ", " Δωσε Rπ>0 ", " Δωσε Rk>0 ", " Δωσε dπ>0 ", " Δωσε dσ>0 ", " Δωσε Q>0 "})
        expectInputMessage(m);
    PageDriver d("Form511");
    EXPECT_EQ(rftest::messages().shown.size(), 6u);
    EXPECT_EQ(d.text("Text9").toStdString(), "0");
    EXPECT_TRUE(panelShown(d, 1));
    d.close();
    // Values written on close: F 7.05, Rp 2.88 and Rk 50 pass through, while Q and the pitches are
    // 0.
    EXPECT_EQ(stored(), (std::vector<std::string>{"7.05", "2.88", "50", "2.5", "2.5", "2.5", "1", "1", "1", "0", "0",
                                                  "0", "0"}));
}

TEST_F(Form511Test, DeliveredSettingsAndFiles)
{
    QFile::remove(settingsFilePath());
    // The delivered settings must open the page without any message.
    ASSERT_TRUE(QFile::copy(QStringLiteral(RFBOOK_SOURCE_DIR "/resources/tervak.ini"), settingsFilePath()));
    PageDriver d("Form511");
    EXPECT_TRUE(rftest::messages().shown.empty());
    EXPECT_EQ(cap(d, "Label52"), "0.87 μΗ");
    const QString path = inFolder("rca2.dp511");
    d.type("Text9", "1.8");
    d.press("Command1");
    // The dialog answer is queued before the menu that asks for it.
    rftest::dialogs().answers.push_back(path);
    d.menu("mnuSaveAsItem");
    EXPECT_EQ(cap(d, "Label13"), path.toStdString());
    EXPECT_EQ(ReadDatFileValue(kFileSection, QStringLiteral("Q"), path).toStdString(), "1.8");
    // Opening the file after a press with Q 3 brings back Q 1.8 and its design, whose X2 is 90.00
    // Ω.
    d.type("Text9", "3");
    d.press("Command1");
    rftest::dialogs().answers.push_back(path);
    d.menu("mnuOpenItem");
    EXPECT_EQ(d.text("Text9").toStdString(), "1.8");
    EXPECT_EQ(cap(d, "Label6"), "90.00 Ω");
    EXPECT_EQ(rftest::dialogs().filters.value(0).toStdString(), "Dat Files (*.dp511)|*.dp511");
}

TEST_F(Form511Test, CaptionsAndIndexEntry)
{
    {
        PageDriver d("Form511");
        EXPECT_EQ(d.form().caption().toStdString(), "3.11  Δικτυωμα τυπου RCA2");
        EXPECT_EQ(d.form().control("Text4"), nullptr);
        // Text4 and Image14 do not exist on this page.
        EXPECT_EQ(d.form().control("Image14"), nullptr);   // X4 has one coil picture only
        d.close();
    }
    rftest::resetPages();
    PageDriver index(QStringLiteral("Form10011"));
    index.select(QStringLiteral("List1"), -1);
    // Index entry 10 of the chapter 3 list opens this page, after a select of -1.
    index.select(QStringLiteral("List1"), 10);
    EXPECT_TRUE(PageDriver::pageNamed(QStringLiteral("Form511")).isShown());
    EXPECT_TRUE(rftest::messages().shown.empty());
}
