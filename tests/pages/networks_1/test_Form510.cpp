// The series-parallel conversion page: both conversions for each kind, the
// round trip, the option table, the checks that stop one conversion, one
// run of each conversion at start-up, and the data files.
#include "lib/settings.h"
#include "pages/networks_1/Form510.h"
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

// Section read at open and written at unload; store() and stored() use the same section.
const QString kSection = QStringLiteral("ATFormas510SP");
// The section name inside a .dp510 data file.
const QString kFileSection = QStringLiteral("ΔΙΚΤΥΩΜΑ ΤΥΠΟΥ SP");
// Same positions as the boxes: F in Text1, Rs through Ls in Text2 to Text4, and Rp through Lp in
// Text5 to Text7.
const QStringList kKeys = {"F", "Rs", "Cs", "Ls", "Rpp", "Cpp", "Lpp"};

// Writes each value to the key at the same position. A shorter list leaves the later keys
// untouched.
void store(const std::vector<const char *> &values)
{
    for (size_t i = 0; i < values.size(); ++i)
        WriteIniValue(kSection, kKeys[int(i)], u(values[i]));
}
// Returns all seven stored values in kKeys order.
std::vector<std::string> stored()
{
    std::vector<std::string> v;
    for (const QString &k : kKeys)
        v.push_back(ReadIniValue(kSection, k).toStdString());
    return v;
}

// Units are MHz, Ω, pF and µH. At open, these values give the Cs conversion's Label13 of 60.964 Ω
// and Label16 of 835.968 pF.
const std::vector<const char *> kDelivered = {"7.05", "10", "1000", "1", "200", "1000", "2"};

} // namespace

class Form510Test : public PageTest {
protected:
    // Reseeds the delivered values before each test, because a page's unload writes back whatever
    // was typed.
    void SetUp() override
    {
        PageTest::SetUp();
        store(kDelivered);
    }
};

// Same impedance both ways: Q = Xs/Rs = Rp/Xp, and the way back returns the start.
TEST(SeriesParallel, EquivalentsAndRoundTrip)
{
    // Traced: Rs 10 and Xs 20 give Q = 2. Then Rp = 10·(1+4) = 50 and Xp = 50/2 = 25. On the way
    // back, Q = 50/25 = 2, Rs = 50/5 = 10 and Xs = 2·10 = 20.
    const networks::ResistanceReactance p = networks::seriesToParallel(10, 20);
    EXPECT_NEAR(p.R, 50, 1e-9);
    EXPECT_NEAR(p.X, 25, 1e-9);
    const networks::ResistanceReactance s = networks::parallelToSeries(p.R, p.X);
    EXPECT_NEAR(s.R, 10, 1e-9);
    EXPECT_NEAR(s.X, 20, 1e-9);
}

TEST_F(Form510Test, Conversions)
{
    // Each case names the boxes to type, the option to click and the result captions expected
    // after the click.
    const struct {
        const char *name, *option;
        std::map<std::string, const char *> boxes, captions;
    } cases[] = {
        // Each option is chosen from the other one, so its click runs.
        {"Rs 10 + Ls 1 µH", "Option2", {{"Text2", "10"}, {"Text4", "1"}},
         {{"Label10", "44.296 Ω"}, {"Label13", "206.218 Ω"}, {"Label19", "1.051 μΗ"}, {"Label22", "46.554 Ω"}}},
        {"Rs 10 + Cs 1000 pF", "Option1", {{"Text2", "10"}, {"Text3", "1000"}},
         {{"Label10", "22.575 Ω"}, {"Label13", "60.964 Ω"}, {"Label16", "835.968 pF"}, {"Label22", "27.005 Ω"}}},
        {"Rp 200 ∥ Lp 2 µH", "Option4", {{"Text5", "200"}, {"Text7", "2"}},
         {{"Label26", "88.593 Ω"}, {"Label28", "32.806 Ω"}, {"Label32", "1.672 μΗ"}, {"Label34", "74.061 Ω"}}},
        {"round trip", "Option3", {{"Text5", "60.964"}, {"Text6", "835.968"}},
         {{"Label26", "27.005 Ω"}, {"Label28", "10.000 Ω"}, {"Label30", "999.999 pF"}, {"Label34", "22.575 Ω"}}},
    };
    PageDriver d("Form510");
    EXPECT_TRUE(rftest::messages().shown.empty());
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // The boxes are typed first, because the option click runs the conversion on what the
        // boxes hold.
        for (const auto &[box, text] : c.boxes)
            d.type(u(box.c_str()), u(text));
        // In the round trip, the second case's parallel results (60.964 Ω, 835.968 pF) come back
        // as Rs 10.000 Ω and Cs 999.999 pF, off only by rounding.
        d.chooseWithMouse(u(c.option));
        EXPECT_TRUE(rftest::messages().shown.empty());
        for (const auto &[label, text] : c.captions)
            EXPECT_EQ(cap(d, label.c_str()), text) << label;
    }
}

// The option table: what each choice shows and hides.
TEST_F(Form510Test, OptionsSwitchTheirConversion)
{
    PageDriver d("Form510");
    // Each list holds one element's caption, box, unit, two pictures and two result labels. An
    // option shows one list and hides its partner.
    const std::vector<const char *> cs = {"Label5", "Text3", "Label6", "Image2", "Image5", "Label15", "Label16"};
    const std::vector<const char *> ls = {"Label7", "Text4", "Label8", "Image3", "Image6", "Label18", "Label19"};
    const std::vector<const char *> cp = {"Label35", "Text6", "Label36", "Image8", "Image11", "Label29", "Label30"};
    const std::vector<const char *> lp = {"Label38", "Text7", "Label39", "Image9", "Image12", "Label31", "Label32"};
    auto expectShown = [&](const std::vector<const char *> &names, bool shown) {
        for (const char *n : names)
            EXPECT_EQ(d.visible(u(n)), shown) << n;
    };
    // At open, Cs is chosen for the series side and Cp for the parallel side.
    EXPECT_TRUE(d.value("Option1"));
    EXPECT_TRUE(d.value("Option3"));
    expectShown(cs, true);
    expectShown(ls, false);
    expectShown(cp, true);
    expectShown(lp, false);
    d.chooseWithMouse("Option2");
    expectShown(cs, false);
    expectShown(ls, true);
    expectShown(cp, true);   // the other conversion is left alone
    d.chooseWithMouse("Option4");
    expectShown(cp, false);
    expectShown(lp, true);
    // Clicking Option4 also ran conversion 2: 88.593 Ω is the result for Rp 200 with Lp 2 µH.
    EXPECT_EQ(cap(d, "Label26"), "88.593 Ω");
}

// The other kind with 0 in its box: the message, the two reactance labels
// left empty, the resistance and element labels as they were.
TEST_F(Form510Test, OtherKindWithZeroStopsItsConversion)
{
    PageDriver d("Form510");
    // Ls is set to 0 before Option2 is clicked, so the click itself meets the bad value.
    d.type("Text4", "0");
    expectInputMessage(" Δωστε Ls>0 ");
    d.chooseWithMouse("Option2");
    EXPECT_EQ(rftest::messages().shown.size(), 1u);
    // Only the two reactance labels are blanked. The resistance and element labels keep the Cs
    // results from open.
    EXPECT_EQ(cap(d, "Label10"), "");
    EXPECT_EQ(cap(d, "Label22"), "");
    EXPECT_EQ(cap(d, "Label13"), "60.964 Ω");
    EXPECT_EQ(cap(d, "Label16"), "835.968 pF");
    EXPECT_EQ(cap(d, "Label26"), "22.575 Ω");   // conversion 2 untouched

    d.type("Text6", "0");
    expectInputMessage(" Δωστε Cp>0 ");
    d.chooseWithMouse("Option4");   // Lp 2: runs
    d.chooseWithMouse("Option3");   // Cp 0: stops
    EXPECT_EQ(rftest::messages().shown.size(), 2u);
    EXPECT_EQ(cap(d, "Label26"), "");
    EXPECT_EQ(cap(d, "Label34"), "");
    // Still the result of the Lp run; the Cp refusal did not touch it.
    EXPECT_EQ(cap(d, "Label28"), "32.806 Ω");
}

// Each check stops only its own conversion; f alone is replaced by 7.05.
TEST_F(Form510Test, ChecksStopTheirConversion)
{
    // untouched names a result label that the refused conversion must leave as it was.
    const struct {
        const char *box, *button, *message, *untouched;
    } cases[] = {
        {"Text2", "Command1", " Δωστε Rs>0 ", "Label13"},
        {"Text3", "Command1", " Δωστε Cs>0 ", "Label16"},
        {"Text5", "Command2", " Δωστε Rp>0 ", "Label28"},
        {"Text6", "Command2", " Δωστε Cp>0 ", "Label30"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.message);
        PageDriver d("Form510");
        const std::string before = cap(d, c.untouched);
        // -1 fails the greater-than-zero check that each of these boxes has.
        d.type(u(c.box), "-1");
        expectInputMessage(c.message);
        d.press(u(c.button));
        EXPECT_EQ(rftest::messages().shown.size(), 1u);
        EXPECT_EQ(cap(d, c.untouched), before);
        d.close();
        store(kDelivered);   // the refused value was stored at unload
        rftest::messages().shown.clear();
    }
    PageDriver d("Form510");
    // An f of 0 does not stop the conversion. It runs on 7.05, which gives the same 22.575 Ω as at
    // open, while the box keeps the 0.
    d.type("Text1", "0");
    expectInputMessage(" Δωσε f>0 ");
    d.press("Command1");
    EXPECT_EQ(cap(d, "Label10"), "22.575 Ω");
    EXPECT_EQ(d.text("Text1").toStdString(), "0");
}

// Start-up runs each conversion once: a bad stored value shows its message once.
TEST_F(Form510Test, FirstOpenWithoutTheSection)
{
    QFile::remove(settingsFilePath());
    // Every stored value is 0, yet only the Rs and Rp messages appear besides f's; Cs and Cp, also
    // 0, add none.
    for (const char *m : {" Δωσε f>0 ", " Δωστε Rs>0 ", " Δωστε Rp>0 "})
        expectInputMessage(m);
    PageDriver d("Form510");
    EXPECT_EQ(rftest::messages().shown.size(), 3u);
    for (const char *box : {"Text1", "Text2", "Text3", "Text4", "Text5", "Text6", "Text7"})
        EXPECT_EQ(d.text(u(box)).toStdString(), "0") << box;
    d.close();
    // Only f is stored as its default. The other six zeros are stored as they are.
    EXPECT_EQ(stored(), (std::vector<std::string>{"7.05", "0", "0", "0", "0", "0", "0"}));
}

// Start-up chooses Cs and Cp whatever was chosen before.
TEST_F(Form510Test, StartUpChoosesCsAndCp)
{
    {
        PageDriver d("Form510");
        // Ls and Lp are chosen and the page is closed, so the reopened page must go back to Cs and
        // Cp.
        d.chooseWithMouse("Option2");
        d.chooseWithMouse("Option4");
        d.close();
    }
    PageDriver d("Form510");
    EXPECT_TRUE(d.value("Option1"));
    EXPECT_TRUE(d.value("Option3"));
    // 835.968 pF is the Cs conversion's result, so start-up ran the Cs side.
    EXPECT_EQ(cap(d, "Label16"), "835.968 pF");
    EXPECT_TRUE(rftest::messages().shown.empty());
}

TEST_F(Form510Test, DeliveredSettings)
{
    QFile::remove(settingsFilePath());
    // Copies the settings file shipped in the source tree before opening.
    ASSERT_TRUE(QFile::copy(QStringLiteral(RFBOOK_SOURCE_DIR "/resources/tervak.ini"), settingsFilePath()));
    PageDriver d("Form510");
    EXPECT_TRUE(rftest::messages().shown.empty());
    EXPECT_EQ(cap(d, "Label13"), "60.964 Ω");
    EXPECT_EQ(d.text("Text7").toStdString(), "2");
}

// Save writes the seven values of the last presses; open presses both
// conversions once each and leaves the options as they are.
TEST_F(Form510Test, SaveThenOpen)
{
    PageDriver d("Form510");
    d.type("Text2", "20");
    // The pressed Rs of 20 is what Save writes. Text5's 0 is typed after the press and is not
    // saved.
    d.press("Command1");
    d.type("Text5", "0");   // typed, never pressed: not saved
    const QString path = inFolder("sp.dp510");
    rftest::dialogs().answers.push_back(path);
    d.menu("mnuSaveAsItem");
    EXPECT_EQ(cap(d, "Label37"), path.toStdString());
    std::vector<std::string> inFile;
    for (const QString &k : kKeys)
        inFile.push_back(ReadDatFileValue(kFileSection, k, path).toStdString());
    EXPECT_EQ(inFile, (std::vector<std::string>{"7.05", "20", "1000", "1", "200", "1000", "2"}));

    // Rs in the file is set to 0, so opening it must show the Rs message.
    WriteDatFileValue(kFileSection, QStringLiteral("Rs"), QStringLiteral("0"), path);
    // Rp is restored and Lp chosen before Open, to show that Open leaves the options as they are.
    d.type("Text5", "200");
    d.chooseWithMouse("Option4");
    rftest::messages().shown.clear();
    expectInputMessage(" Δωστε Rs>0 ");
    rftest::dialogs().answers.push_back(path);
    d.menu("mnuOpenItem");
    EXPECT_EQ(rftest::messages().shown.size(), 1u);
    EXPECT_EQ(d.text("Text5").toStdString(), "200");
    EXPECT_TRUE(d.value("Option4"));
    EXPECT_TRUE(d.value("Option1"));
    // The Lp result is present again, so Open ran conversion 2 with Lp still chosen.
    EXPECT_EQ(cap(d, "Label32"), "1.672 μΗ");
}

TEST_F(Form510Test, CaptionsTabOrderAndIndexEntries)
{
    {
        PageDriver d("Form510");
        EXPECT_EQ(d.form().caption().toStdString(), "3.10  Μετατροπη Δικτυωματος Σειρας σε Παραλληλο και Αντιστροφα");
        for (auto [c, text] : {std::pair{"Command1", ">=>"}, {"Command2", ">=>"}, {"Option1", "Cs "}, {"Option2", "Ls"},
                               {"Option3", "Cp"}, {"Option4", "Lp"}, {"Frame1", "Επιλεξτε"}})
            EXPECT_EQ(cap(d, c), text) << c;
        EXPECT_EQ(d.form().findMenuItem("mnuTheoryItem")->caption().toStdString(), "Ολιγη Θεωρια για την Εφαρμογη");
        // Starting at Text1, each Tab must land on the next name in this list.
        d.focus("Text1");
        for (const char *next : {"Option1", "Text2", "Option3", "Text5", "Text3", "Command1", "Text6", "Command2"}) {
            d.tab();
            EXPECT_EQ(d.focusedControl().toStdString(), next);
        }
        d.close();
    }
    // The page appears at entry 9 in Form10011 and at entry 3 in Form10012. Each opens Form510
    // with no message.
    for (auto [index, entry] : {std::pair{"Form10011", 9}, {"Form10012", 3}}) {
        SCOPED_TRACE(index);
        rftest::resetPages();
        PageDriver i{QString::fromUtf8(index)};
        i.select(QStringLiteral("List1"), -1);
        i.select(QStringLiteral("List1"), entry);
        EXPECT_TRUE(PageDriver::pageNamed(QStringLiteral("Form510")).isShown());
        EXPECT_TRUE(rftest::messages().shown.empty());
    }
}
