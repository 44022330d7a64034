// The coaxial-trap dipole: worked examples on both branches of the cubic,
// the eight checks in their order, the cable options, start-up from the
// settings (stored cable codes in and out of range), the settings and data
// files, and the hand-offs to the balun, coil and capacitor pages.
#include "lib/settings.h"
#include "pages/coils/Form11.h"
#include "pages/line_calculators/Form12.h"
#include "pages/multiband_dipoles/Form120.h"
#include "platform/numbers.h"
#include "tests/pages/dipoles/dipole_page_cases.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using rftest::PageDriver;

namespace {

using namespace dipole_cases;
using Form120Test = PageTest;

const QString kSection = QStringLiteral("ATFormas120Trap");
const QString kFileSection = QStringLiteral("Dipolo me Traps");
const QString kFilter = QStringLiteral("Dat Files (*.k120)|*.k120");
const char *const kKeys[] = {"F1", "F2", "D1", "DA", "DB", "rg"};
const char *const kInputBoxes[] = {"Text1", "Text2", "Text3", "Text4", "Text5"};
const char *const kOptions[] = {"Option1", "Option2", "Option3", "Option4", "Option5"};
// The labels "Αλλο" empties.
const char *const kTrapLabels[] = {"Label2",  "Label23", "Label4",  "Label5",  "Label24", "Label3",
                                   "Label20", "Label21", "Label22", "Label33", "Label34"};

Form120 &page() { return rf::pages().get<Form120>(); }

// Program start without a settings file: closing the page writes one.
void freshStart()
{
    rftest::resetPages();
    QFile::remove(settingsFilePath());
}

void expectTexts(PageDriver &d, std::initializer_list<std::pair<const char *, const char *>> shown)
{
    for (const auto &[label, text] : shown)
        EXPECT_EQ(d.caption(u(label)).toStdString(), text) << label;
}
QString inFolder(const QString &name) { return QDir(rftest::tempProgramFolder()).filePath(name); }

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// f1, f2, d, dA, dB and rg as the settings or a data file hold them.
struct Stored {
    const char *F1, *F2, *D1, *DA, *DB, *rg;
};
void store(const Stored &s)
{
    const char *values[] = {s.F1, s.F2, s.D1, s.DA, s.DB, s.rg};
    for (int i = 0; i < 6; ++i)
        WriteIniValue(kSection, u(kKeys[i]), u(values[i]));
}
std::string stored(const char *key) { return ReadIniValue(kSection, u(key)).toStdString(); }
std::string inFile(const QString &path, const char *key)
{
    return ReadDatFileValue(kFileSection, u(key), path).toStdString();
}

void typeInputs(PageDriver &d, const char *f1, const char *f2, const char *dd, const char *dA, const char *dB)
{
    const char *values[] = {f1, f2, dd, dA, dB};
    for (int i = 0; i < 5; ++i)
        d.type(u(kInputBoxes[i]), u(values[i]));
}

int selectedOption(PageDriver &d)
{
    for (int i = 0; i < 5; ++i)
        if (d.value(u(kOptions[i])))
            return i + 1;
    return 0;
}

struct Results {
    const char *N, *cable, *coil, *C, *L, *LC, *ratio, *A, *B, *f1, *f2;
};
// 7.05 / 14.15 MHz, d 5 cm, dA = dB = 2 mm, RG58: one real root (E > 0).
const Results k40and20 = {"5.09",   "87.85 cm", "3.02 cm", "82.146 pF", "1.541 μΗ",  "18757.705",
                          "1.658",  "5.18 m",   "4.46 m",  "7.05 MHZ",  "14.15 MHZ"};
// 1.85 / 3.6 MHz, d 2 cm: three real roots (E ≤ 0), the largest used.
const Results k160and80 = {"47.51",  "372.96 cm", "24.02 cm", "348.733 pF", "5.607 μΗ", "16079.348",
                           "0.083",  "20.40 m",   "16.02 m",  "1.85 MHZ",   "3.60 MHZ"};

void expectResults(PageDriver &d, const Results &r)
{
    expectTexts(d, {{"Label20", r.N},     {"Label21", r.cable}, {"Label22", r.coil}, {"Label23", r.coil},
                       {"Label24", r.coil},  {"Label33", r.C},     {"Label34", r.L},    {"Label41", r.LC},
                       {"Label43", r.ratio}, {"Label4", r.A},      {"Label5", r.A},     {"Label2", r.B},
                       {"Label3", r.B},      {"Label11", r.f1},    {"Label10", r.f2}});
}

// The page as it opens without settings, with the 40/20 m design computed
// through the RG58 option.
void compute40and20(PageDriver &d)
{
    typeInputs(d, "7.05", "14.15", "5", "2", "2");
    d.chooseWithMouse("Option1");
}

void expectInfo(const char *text)
{
    rftest::expectMessage(u(kTitle), u(text), rf::MsgResult::OK, rf::MsgIcon::Information);
}

// ---- computing ---------------------------------------------------------------------------

TEST_F(Form120Test, WorkedExamples)
{
    const struct {
        const char *what, *f1, *f2, *d;
        const Results &out;
    } cases[] = {
        {"40 and 20 m", "7.05", "14.15", "5", k40and20},
        {"160 and 80 m", "1.85", "3.6", "2", k160and80},
        {"decimal commas", "7,05", "14,15", "5", k40and20},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        freshStart();
        PageDriver d("Form120");
        typeInputs(d, c.f1, c.f2, c.d, "2", "2");
        d.chooseWithMouse("Option1");   // the cable's data, then a press
        EXPECT_EQ(d.text("Text6"), u("0.93504"));
        EXPECT_EQ(d.text("Text7"), u("4.953"));
        expectResults(d, c.out);
        // The same inputs pressed again give the same texts.
        d.press("Command1");
        expectResults(d, c.out);
    }
}

// The cable options write their data and compute; "Αλλο" empties the
// cable boxes and the trap's results, keeping the ratios and frequencies.
TEST_F(Form120Test, CableOptions)
{
    const struct {
        const char *option, *Ck, *dk, *C;
    } cables[] = {{"Option1", "0.93504", "4.953", "82.146 pF"},
                  {"Option2", "1.0105", "4.953", "86.060 pF"},
                  {"Option3", "0.68897", "6.1468", "71.890 pF"},
                  {"Option4", "1.0105", "10.287", "102.117 pF"}};
    PageDriver d("Form120");
    typeInputs(d, "7.05", "14.15", "5", "2", "2");
    for (const auto &c : cables) {
        SCOPED_TRACE(c.option);
        d.chooseWithMouse(u(c.option));
        EXPECT_EQ(d.text("Text6"), u(c.Ck));
        EXPECT_EQ(d.text("Text7"), u(c.dk));
        EXPECT_EQ(d.caption("Label33"), u(c.C));
    }
    d.chooseWithMouse("Option1");
    d.chooseWithKeyboard("Option5");
    EXPECT_EQ(d.text("Text6"), QString());
    EXPECT_EQ(d.text("Text7"), QString());
    for (const char *l : kTrapLabels)
        EXPECT_EQ(d.caption(u(l)), QString()) << l;
    expectTexts(d, {{"Label41", "18757.705"}, {"Label43", "1.658"}, {"Label11", "7.05 MHZ"},
                       {"Label10", "14.15 MHZ"}});
    EXPECT_NEAR(page().trapCapacitance(), 82.14553399618737, 1e-9);

    // The user's own cable, typed and pressed: RG58's data give RG58's trap.
    d.type("Text6", "0.93504");
    d.type("Text7", "4.953");
    d.press("Command1");
    expectResults(d, k40and20);
}

// All seven boxes are read before the checks, which stop at the first
// failure in their order; the results stay, the refused values are kept.
TEST_F(Form120Test, ChecksInTheirOrder)
{
    const struct {
        const char *what, *f1, *f2, *d, *dA, *dB, *Ck, *dk, *message;
    } cases[] = {
        {"f1 zero first", "0", "0", "0", "0", "0", "0", "0", " Δωστε συχνοτητα  f1 > 0 "},
        {"f2 zero", "7.05", "0", "0", "0", "0", "0", "0", " Δωστε συχνοτητα  f2 > 0 "},
        {"f2 equal to f1", "7.05", "7.05", "5", "2", "2", "0.93504", "4.953", " Δωστε συχνοτητα  f2 >f1 "},
        {"f2 below f1", "14.15", "7.05", "0", "0", "0", "0", "0", " Δωστε συχνοτητα  f2 >f1 "},
        {"pipe", "7.05", "14.15", "0", "0", "0", "0", "0", " Δωστε διαμετρο d > 0 "},
        {"dA", "7.05", "14.15", "5", "", "2", "0.93504", "4.953", " Δωστε διαμετρο dA > 0 "},
        {"dB", "7.05", "14.15", "5", "2", "-1", "0.93504", "4.953", " Δωστε διαμετρο dB > 0 "},
        {"Ck", "7.05", "14.15", "5", "2", "2", "", "4.953", " Δωστε την χωρητικοτητα του καλωδιου Ck > 0 "},
        {"dκ", "7.05", "14.15", "5", "2", "2", "0.93504", "0", " Δωστε την διαμετρο του καλωδιου dκ > 0 "},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        freshStart();
        PageDriver d("Form120");
        compute40and20(d);
        typeInputs(d, c.f1, c.f2, c.d, c.dA, c.dB);
        d.type("Text6", u(c.Ck));
        d.type("Text7", u(c.dk));
        expectInfo(c.message);
        const std::size_t before = rftest::messages().shown.size();
        d.press("Command1");
        EXPECT_EQ(rftest::messages().shown.size() - before, 1u);
        expectResults(d, k40and20);
        EXPECT_EQ(page().lowerFrequency(), rf::val(u(c.f1)));
        EXPECT_NEAR(page().trapInductance(), 1.5408616668910313, 1e-12);
    }
}

// ---- start-up and the settings ----------------------------------------------------------

// No settings file: zeros, no cable, no message, nothing computed.
TEST_F(Form120Test, StartsWithoutSettings)
{
    QFile::remove(settingsFilePath());
    chooseOnChapterIndex("Form120");
    PageDriver d("Form120", false);
    ASSERT_TRUE(d.page().isShown());
    EXPECT_TRUE(rftest::messages().shown.empty());
    for (const char *box : {"Text1", "Text2", "Text3", "Text4", "Text5", "Text6", "Text7"})
        EXPECT_EQ(d.text(u(box)), u("0")) << box;
    EXPECT_EQ(selectedOption(d), 0);
    for (const char *l : kTrapLabels)
        EXPECT_EQ(d.caption(u(l)), QString()) << l;
    EXPECT_EQ(d.caption("Label39"), QString());
}

// The stored code selects the cable of that number, to the nearest integer;
// any other code, also one beyond a 16-bit integer, selects none and says
// nothing.
TEST_F(Form120Test, StoredCableCodes)
{
    const struct {
        const char *rg;
        int option;
    } cases[] = {{"1", 1}, {"2", 2},  {"3", 3},     {"4", 4},      {"5", 5},           {"2.4", 2},
                 {"0.6", 1}, {"4.5", 4}, {"0", 0}, {"6", 0},      {"-1", 0},          {"", 0},
                 {"32767", 0}, {"70000", 0}, {"-70000", 0}, {"1e300", 0}, {"abc", 0}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.rg);
        rftest::resetPages();
        if (*c.rg) {
            store({"7.05", "14.15", "5", "2", "2", c.rg});
        } else {
            writeFile(settingsFilePath(), "[ATFormas120Trap]\r\nF1=7.05\r\nF2=14.15\r\nD1=5\r\nDA=2\r\nDB=2\r\nrg=\r\n");
            rftest::expectMessage(u("ΠΡΟΣΟΧΗ"), u("Καποια μεταβλητη στο tervak.ini δεν εχει καθολου τιμη ,ΣΥΝΕΧΕΙΣΤΕ"),
                                  rf::MsgResult::OK, rf::MsgIcon::Critical);
        }
        const std::size_t before = rftest::messages().shown.size();
        PageDriver d("Form120");
        EXPECT_EQ(rftest::messages().shown.size() - before, *c.rg ? 0u : 1u);
        EXPECT_EQ(selectedOption(d), c.option);
        if (c.option >= 1 && c.option <= 4) {
            EXPECT_FALSE(d.caption("Label33").isEmpty());   // computed at once
        } else {
            EXPECT_EQ(d.caption("Label33"), QString());
        }
    }
}

// A stored cable of the table computes at opening; with a stored f1 of 0
// that computation says so.
TEST_F(Form120Test, StartUpComputesAStoredCable)
{
    store({"7.05", "14.15", "5", "2", "2", "1"});
    PageDriver d("Form120");
    expectResults(d, k40and20);
    EXPECT_EQ(d.text("Text1"), u("7.05"));
    EXPECT_EQ(d.text("Text6"), u("0.93504"));

    for (const char *rg : {"5", "1"}) {
        SCOPED_TRACE(rg);
        rftest::resetPages();
        store({"0", "14.15", "5", "2", "2", rg});
        if (QByteArray(rg) == "1")
            expectInfo(" Δωστε συχνοτητα  f1 > 0 ");
        const std::size_t before = rftest::messages().shown.size();
        PageDriver z("Form120");
        EXPECT_EQ(rftest::messages().shown.size() - before, QByteArray(rg) == "1" ? 1u : 0u);
        EXPECT_EQ(z.caption("Label33"), QString());
    }
}

// "Αλλο" stored: nothing computed, and the cable boxes show the cable data
// of the run (0 at the first opening).
TEST_F(Form120Test, StoredOtherCableShowsTheRunsCableData)
{
    store({"7.05", "14.15", "5", "2", "2", "5"});
    {
        PageDriver d("Form120");
        EXPECT_TRUE(d.value("Option5"));
        EXPECT_EQ(d.text("Text6"), u("0"));
        EXPECT_EQ(d.text("Text7"), u("0"));
        for (const char *l : kTrapLabels)
            EXPECT_EQ(d.caption(u(l)), QString()) << l;
        d.chooseWithMouse("Option3");
        d.close();
    }
    WriteIniValue(kSection, u("rg"), u("5"));
    PageDriver d("Form120");
    EXPECT_TRUE(d.value("Option5"));
    EXPECT_EQ(d.text("Text6"), u("0.68897"));
    EXPECT_EQ(d.text("Text7"), u("6.1468"));
    EXPECT_EQ(d.caption("Label33"), QString());
}

// Closing stores the values of the last reading (not what was typed since)
// and the selected cable; reopening shows them, computed.
TEST_F(Form120Test, SettingsRoundTrip)
{
    PageDriver d("Form120");
    typeInputs(d, "7.05", "14.15", "5", "2", "2");
    d.chooseWithMouse("Option2");
    d.type("Text1", "9");
    d.close();
    const char *want[] = {"7.05", "14.15", "5", "2", "2", "2"};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(stored(kKeys[i]), want[i]) << kKeys[i];

    PageDriver again("Form120");
    EXPECT_EQ(again.text("Text1"), u("7.05"));
    EXPECT_TRUE(again.value("Option2"));
    EXPECT_EQ(again.caption("Label33"), u("86.060 pF"));

    // A refused press stores its values all the same; with no cable selected
    // the code read is written back.
    rftest::resetPages();
    store({"7.05", "14.15", "5", "2", "2", "6"});
    PageDriver third("Form120");
    third.type("Text2", "3");
    expectInfo(" Δωστε συχνοτητα  f2 >f1 ");
    third.press("Command1");
    third.close();
    EXPECT_EQ(stored("F2"), "3");
    EXPECT_EQ(stored("rg"), "6");
}

// ---- data files --------------------------------------------------------------------------

TEST_F(Form120Test, SaveAsThenOpen)
{
    PageDriver d("Form120");
    compute40and20(d);
    const QString path = inFolder("trap.k120");
    rftest::dialogs().answers.push_back(path);
    d.menu("mnuSaveAsItem");
    EXPECT_EQ(d.caption("Label39"), path);
    const char *want[] = {"7.05", "14.15", "5", "2", "2", "1"};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(inFile(path, kKeys[i]), want[i]) << kKeys[i];
    EXPECT_EQ(inFile(path, "Ck"), "Το .dat Αρχειο δεν βρεθηκε");   // no cable data in the file

    // Another design on another cable; opening the file selects RG58 again,
    // which computes the file's design.
    typeInputs(d, "1.85", "3.6", "2", "2", "2");
    d.chooseWithMouse("Option3");
    rftest::dialogs().answers.push_back(path);
    d.menu("mnuOpenItem");
    EXPECT_TRUE(d.value("Option1"));
    EXPECT_EQ(d.text("Text3"), u("5"));
    expectResults(d, k40and20);
    EXPECT_EQ(rftest::dialogs().filters, QStringList({kFilter, kFilter}));
}

// Opening a file whose cable is the one selected presses nothing: the
// results of the earlier inputs stay until the button is pressed.
TEST_F(Form120Test, OpenOnTheSameCableComputesNothing)
{
    const QString path = inFolder("same.k120");
    writeFile(path, "[Dipolo me Traps]\r\nF1=1.85\r\nF2=3.6\r\nD1=2\r\nDA=2\r\nDB=2\r\nrg=1\r\n");
    PageDriver d("Form120");
    compute40and20(d);
    rftest::dialogs().answers.push_back(path);
    d.menu("mnuOpenItem");
    EXPECT_EQ(d.text("Text1"), u("1.85"));
    EXPECT_EQ(page().lowerFrequency(), 1.85);
    expectResults(d, k40and20);
    d.press("Command1");
    expectResults(d, k160and80);
}

// A cancelled dialog reads and writes nothing and keeps the path shown.
TEST_F(Form120Test, CancelChangesNothing)
{
    PageDriver d("Form120");
    compute40and20(d);
    const QString path = inFolder("kept.k120");
    rftest::dialogs().answers.push_back(path);
    d.menu("mnuSaveAsItem");
    QFile::remove(path);
    for (const char *item : {"mnuSaveAsItem", "mnuOpenItem"}) {
        SCOPED_TRACE(item);
        d.type("Text1", "3.6");
        d.menu(u(item));
        EXPECT_EQ(d.caption("Label39"), path);
        EXPECT_FALSE(QFile::exists(path));
        EXPECT_EQ(d.text("Text1"), u("3.6"));
        EXPECT_EQ(page().lowerFrequency(), 7.05);
    }
}

// A file without the section reads as zeros and leaves the cable as it was.
TEST_F(Form120Test, OpenOfAFileWithoutTheSection)
{
    const QString path = inFolder("other.k120");
    writeFile(path, "[Something else]\r\nF1=7\r\n");
    PageDriver d("Form120");
    compute40and20(d);
    rftest::dialogs().answers.push_back(path);
    d.menu("mnuOpenItem");
    EXPECT_TRUE(rftest::messages().shown.empty());
    for (const char *box : kInputBoxes)
        EXPECT_EQ(d.text(u(box)), u("0")) << box;
    EXPECT_TRUE(d.value("Option1"));
    EXPECT_EQ(d.text("Text6"), u("0.93504"));
    expectResults(d, k40and20);
    EXPECT_EQ(d.caption("Label39"), path);
}

// ---- hand-offs ---------------------------------------------------------------------------

// The balun page gets f1 as last read, a refused one too, and the 15 cm pipe.
TEST_F(Form120Test, BalunHandOff)
{
    {
        store({"3.6", "7.05", "2", "2", "2", "0"});
        PageDriver d("Form120");
        d.menu("mnuCurrentBalUnItem");
        expectBalunHandOff("3.6");
    }
    freshStart();
    PageDriver d("Form120");
    compute40and20(d);
    d.type("Text1", "-7");
    expectInfo(" Δωστε συχνοτητα  f1 > 0 ");
    d.press("Command1");
    expectInfo(" Δωστε συχνοτητα f  > 0 ");   // the balun page refuses it in its turn
    d.menu("mnuCurrentBalUnItem");
    expectBalunHandOff("-7");
}

rf::OptionButton *capacitorCable(int n)
{
    Form12::Ui &ui = rf::pages().get<Form12>().ui();
    rf::OptionButton *options[] = {ui.Option1, ui.Option2, ui.Option3, ui.Option4, ui.Option5};
    return options[n - 1];
}

// The capacitor goes with the cable option of the same number.
TEST_F(Form120Test, CapacitorHandOff)
{
    for (int cable : {1, 2, 3, 4}) {
        SCOPED_TRACE(cable);
        freshStart();
        PageDriver d("Form120");
        typeInputs(d, "7.05", "14.15", "5", "2", "2");
        d.chooseWithMouse(u(kOptions[cable - 1]));
        d.press("Label33");
        PageDriver capacitor("Form12", false);
        ASSERT_TRUE(capacitor.page().isShown());
        EXPECT_TRUE(capacitorCable(cable)->value());
        EXPECT_EQ(capacitor.caption("Label3"), d.caption("Label33"));
        QApplication::processEvents();
        EXPECT_EQ(QApplication::activeWindow(), capacitor.page().loadedForm());
    }
}

// No cable selected here: the capacitor page keeps its own cable.
TEST_F(Form120Test, CapacitorHandOffWithoutACable)
{
    auto &capacitorPage = rf::pages().get<Form12>();
    capacitorPage.ui().Label3->setCaption(u("10"));
    capacitorCable(3)->setValue(true);
    capacitorPage.show();
    PageDriver d("Form120");
    typeInputs(d, "7.05", "14.15", "5", "2", "2");
    d.type("Text6", "0.93504");
    d.type("Text7", "4.953");
    d.press("Command1");
    d.press("Label33");
    PageDriver capacitor("Form12", false);
    EXPECT_TRUE(capacitorCable(3)->value());
    EXPECT_EQ(capacitor.text("Text1"), u("0.68897"));
    EXPECT_EQ(capacitor.caption("Label3"), u("82.146 pF"));
    EXPECT_EQ(capacitor.caption("Label1"), u("119.2 cm"));
}

// The coil goes with the pipe's diameter; the coil page keeps its wire and
// pitch.
TEST_F(Form120Test, CoilHandOff)
{
    auto &coilPage = rf::pages().get<Form11>();
    coilPage.ui().Label23->setCaption(u("3"));
    coilPage.ui().Text5->setText(u("3"));
    coilPage.ui().Text6->setText(u("2"));
    coilPage.ui().Option2->setValue(true);
    coilPage.show();
    PageDriver d("Form120");
    compute40and20(d);
    d.press("Label34");
    PageDriver coil("Form11", false);
    ASSERT_TRUE(coil.page().isShown());
    EXPECT_EQ(coil.caption("Label23"), u("1.541"));
    EXPECT_EQ(coil.text("Text5"), u("5"));
    EXPECT_EQ(coil.text("Text6"), u("2"));
    EXPECT_TRUE(coil.value("Option2"));
}

// After "Αλλο" the hand-offs pass the trap of the last computation.
TEST_F(Form120Test, HandOffsAfterOtherCablePassThePreviousTrap)
{
    PageDriver d("Form120");
    compute40and20(d);
    d.chooseWithMouse("Option5");
    d.press("Label34");
    EXPECT_EQ(PageDriver("Form11", false).caption("Label23"), u("1.541"));
    expectInfo(" Δωστε την χωρητικοτητα του καλωδιου Cκ > 0 σε pF/cm ");   // Αλλο there too: no Cκ
    d.press("Label33");
    PageDriver capacitor("Form12", false);
    EXPECT_TRUE(capacitorCable(5)->value());
    EXPECT_NEAR(rf::val(capacitor.caption("Label3")), 82.146, 0.0005);
}

// Either coil picture opens the capacitor page, then the coil page, which
// ends in front.
TEST_F(Form120Test, CoilPicturesOpenBothPagesCoilInFront)
{
    for (const char *picture : {"Image2", "Image3"}) {
        SCOPED_TRACE(picture);
        freshStart();
        PageDriver d("Form120");
        compute40and20(d);
        d.click(u(picture));
        PageDriver capacitor("Form12", false), coil("Form11", false);
        EXPECT_TRUE(capacitor.page().isShown());
        EXPECT_TRUE(capacitorCable(1)->value());
        EXPECT_EQ(capacitor.caption("Label3"), u("82.146 pF"));
        ASSERT_TRUE(coil.page().isShown());
        EXPECT_EQ(coil.caption("Label23"), u("1.541"));
        QApplication::processEvents();
        EXPECT_EQ(QApplication::activeWindow(), coil.page().loadedForm());
    }
}

// One click on a coil picture is one action: each of the two pages it shows
// says its message once, also when the window system reports their
// activations after the click.
TEST_F(Form120Test, CoilPictureClickSaysEachMessageOnce)
{
    for (const char *picture : {"Image2", "Image3"}) {
        SCOPED_TRACE(picture);
        freshStart();
        PageDriver d("Form120");
        // No pipe diameter (read by the press the first check stops) and no
        // cable data ("Αλλο"): both pages refuse what they are handed.
        typeInputs(d, "0", "0", "0", "0", "0");
        expectInfo(" Δωστε συχνοτητα  f1 > 0 ");
        d.press("Command1");
        d.chooseWithKeyboard("Option5");
        const std::size_t before = rftest::messages().shown.size();
        expectInfo(" Δωστε την χωρητικοτητα του καλωδιου Cκ > 0 σε pF/cm ");
        expectInfo(" Δωστε**** διαμετρο στελεχους πηνιου dπ > 0 ");
        d.click(u(picture));
        QApplication::processEvents();
        EXPECT_EQ(rftest::messages().shown.size() - before, 2u);
        EXPECT_EQ(QApplication::activeWindow(), PageDriver("Form11", false).page().loadedForm());
    }
}

TEST_F(Form120Test, PointersTipsAndMenus)
{
    PageDriver d("Form120");
    const struct {
        const char *control, *tip;
    } links[] = {{"Label33", "Πατειστε εδω για να υπολογισετε τον πυκνωτη απο το Coaxial"},
                 {"Label34", "Πατειστε εδω για να υπολογισετε το σωληνοειδες πηνιο"},
                 {"Image2", "Πατειστε εδω για υπολογισετε το πηνιο σωληνοειδους μορφης"},
                 {"Image3", "Πατειστε εδω για να υπολογισετε το  πηνιο σωληνοειδους μορφης"}};
    for (const auto &l : links) {
        QWidget *w = d.control(u(l.control)).widget();
        EXPECT_EQ(w->cursor().shape(), Qt::PointingHandCursor) << l.control;
        EXPECT_EQ(w->toolTip(), u(l.tip)) << l.control;
    }
    EXPECT_EQ(d.control("Text1").backColor(), QColor(255, 192, 255));
    EXPECT_EQ(d.control("Text2").backColor(), QColor(128, 255, 255));
    EXPECT_EQ(d.control("Command1").backColor(), QColor(0, 255, 0));
    const struct {
        const char *item, *caption;
    } items[] = {{"mnuOpenItem", "Ανοιγμα Αρχειου"},
                 {"mnuSaveAsItem", "Αποθηκευση ως..."},
                 {"mnuPrintItem", "Εκτυπωση"},
                 {"mnuExitItem", "Eξοδος"},
                 {"mnuCurrentBalUnItem", "Υπολογισμος BalUn"},
                 {"mnuTheoryItem", "Ολιγη Θεωρια για την Εφαρμογη"},
                 {"mnuAboutItem", "Περι του Προγραμματος"}};
    for (const auto &i : items)
        EXPECT_EQ(d.form().findMenuItem(u(i.item))->caption(), u(i.caption)) << i.item;
}

} // namespace
