// The five-voltmeter impedance page: both methods on the worked examples,
// their retry rules and the faults that end a press, the capacitor
// suggestion, the leads, the remembered readings and the data files.
#include "lib/settings.h"
#include "pages/measurements/Form740.h"
#include "platform/numbers.h"
#include "tests/support/driver.h"
#include "tests/support/file_dialog_probe.h"
#include "tests/support/page_test.h"
#include "tests/support/scripted.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <gtest/gtest.h>

using rftest::PageDriver;

namespace {

// Tests for the page that computes an antenna impedance R + jX from five voltmeter readings,
// driven through PageDriver on Form740. Most tests start from rememberExample, which writes
// readings for 30 + j20 Ω into the OrganoZ settings section, so the page opens already computed.
// Results and intermediate values are then read back from label captions. Readings are kept
// normalised so that E2 becomes 50, and the boxes show them rescaled to E2 = 5. A message that a
// press should raise is queued with expectInfo before the press, and the page instance is reached
// through page() for its working values and raise count.
QString u(const char *s) { return QString::fromUtf8(s); }

using Form740Test = rftest::PageTest;
// Both the remembered readings and the saved data files use this section; keys are written in
// kKeys order, f then E1 to E5, and the tests read workingValues() with E1 at index 1 and E3 at
// index 3.
const QString kSection = QStringLiteral("OrganoZ");
const char *const kKeys[] = {"f", "E1", "E2", "E3", "E4", "E5"};
// Text2 to Text6 hold E1 to E5 in that order, while Text1 holds f.
const char *const kReadingBoxes[] = {"Text2", "Text3", "Text4", "Text5", "Text6"};
const char *const kAttempts =
    "Εγιναν σφαλματα στις μετρησεις τασεων παρακληση να τις επαναλαβετε αλλαζοντας την σταθμη τασεως Ε2";
const char *const kNotAboveZero = " Δωστε τασεις Ε1,Ε2,Ε3,Ε4,Ε5 > 0 ";
const char *const kNegative =
    " Με τα δεδομενα που δοθηκαν υπολογιστηκε αρνητικη αντισταση κεραιας πραγμα αδυνατον,Παρακληση να επαλαβατε "
    "τις μετρησεις αλλαζοντας την σταθμη της τασεως Ε2 ";
const char *const kSurfaceLine = "Επαναλαβατε τις 5 μετρησεις ξανα";

// Queues the message a press is expected to show, with the title, OK button and information icon
// that the refusals here use; it must be called before the action that shows the message.
void expectInfo(const char *text)
{
    rftest::expectMessage(u("ΠΡΟΣΟΧΗ "), u(text), rf::MsgResult::OK, rf::MsgIcon::Information);
}

Form740 &page() { return rf::pages().get<Form740>(); }

// The readings of 30 + j20 Ω remembered as a press leaves them (E2 = 50),
// so the page opens computing them.
void rememberExample()
{
    // Each reading is the box value times 10, so that E2 is 50, for example E1 8.544 × 10 = 85.44;
    // f is 14.2.
    const char *stored[] = {"14.2", "85.44", "50", "42.426", "50", "36.056"};
    for (int i = 0; i < 6; ++i)
        WriteIniValue(kSection, u(kKeys[i]), u(stored[i]));
}

PageDriver openWithExample()
{
    rememberExample();
    return PageDriver("Form740");
}

struct Readings {
    const char *E1, *E2, *E3, *E4, *E5;
};

// Types the readings in E1 to E5 order; an empty string leaves the box empty, which the page
// treats as a reading not above zero.
void typeReadings(PageDriver &d, const Readings &r)
{
    const char *texts[] = {r.E1, r.E2, r.E3, r.E4, r.E5};
    for (int i = 0; i < 5; ++i)
        d.type(u(kReadingBoxes[i]), u(texts[i]));
}

QString stored(const char *key) { return ReadIniValue(kSection, u(key)); }

// 30 + j20 Ω read with E2 = 5, which is the remembered example divided by 10.
constexpr Readings k30j20{"8.544", "5", "4.2426", "5", "3.6056"};
// E3 is raised to 9, so both the main and the angle method end with kAttempts; the normalised E3
// is 9 × 10 = 90.
constexpr Readings kE3High{"8.544", "5", "9", "5", "3.6056"};
// A resistance below zero comes out of these readings; the normalised E3 is 2 × 10 = 20.
constexpr Readings kNegativeR{"5", "5", "2", "5", "3"};

// Label8 holds R, Label10 holds X and Label47 holds the SWR; Label11's "J  Ω" is present only
// while results are shown, since first use and Clear leave it empty.
void expectResults(PageDriver &d, const char *R, const char *X, const char *swr)
{
    EXPECT_EQ(d.caption("Label8"), u(R));
    EXPECT_EQ(d.caption("Label10"), u(X));
    EXPECT_EQ(d.caption("Label47"), u(swr));
    EXPECT_EQ(d.caption("Label11"), u("J  Ω"));
}

// ---- both methods on worked examples --------------------------------------------------------

struct Example {
    const char *what;
    Readings readings;
    const char *R, *X, *swr, *e3;
    int raises;
};
// Scaled readings give the same results: at a tenth (E2 = 0.5) and times 37 (E2 = 185) they
// normalise back to E2 = 50, so E3 shows 42.4. The last case's figures fit a normalised E3 raised
// by 0.1 per raise: 3.4426 × 10 = 34.426, plus 11 × 0.1, gives 35.5.
const Example kExamples[] = {
    {"30 + j20", k30j20, "30.0 Ω", "20.0", "2.0 /1 ", "42.4 =E3", 0},
    {"30 + j20 at a tenth", {"0.8544", "0.5", "0.42426", "0.5", "0.36056"}, "30.0 Ω", "20.0", "2.0 /1 ", "42.4 =E3", 0},
    {"30 + j20 times 37", {"316.128", "185", "156.9762", "185", "133.4072"}, "30.0 Ω", "20.0", "2.0 /1 ", "42.4 =E3", 0},
    {"30 - j20", {"10.6301", "5", "7.6158", "5", "3.6056"}, "30.0 Ω", "-20.0", "2.0 /1 ", "76.2 =E3", 0},
    {"E3 read too low", {"8.544", "5", "3.4426", "5", "3.6056"}, "30.3 Ω", "30.7", "2.5 /1 ", "35.5 =E3", 11},
};

// Each example typed and computed by `button` on one page.
template <std::size_t N> void computeExamples(const char *button, const Example (&examples)[N])
{
    // One page serves all the cases, so each press must overwrite the previous results and raise
    // count.
    PageDriver d = openWithExample();
    for (const Example &c : examples) {
        SCOPED_TRACE(c.what);
        typeReadings(d, c.readings);
        d.press(u(button));
        expectResults(d, c.R, c.X, c.swr);
        EXPECT_EQ(d.caption("Label34"), u(c.e3));
        // lastRaises is the number of raises the last press needed; zero means the readings were
        // consistent as typed.
        EXPECT_EQ(page().lastRaises(), c.raises);
    }
}

TEST_F(Form740Test, MainMethodExamples) { computeExamples("Command1", kExamples); }

TEST_F(Form740Test, MainMethodShowsTheIntermediateValues)
{
    PageDriver d = openWithExample();
    typeReadings(d, k30j20);
    d.press("Command1");
    // The main method shows three estimates each of R and X, all equal for consistent readings,
    // and the normalised readings to one decimal, so E5 36.056 shows as 36.1.
    const std::pair<const char *, const char *> shown[] = {
        {"Label38", "30.0 Ω=R1"}, {"Label39", "30.0 Ω=R2"}, {"Label40", "30.0 Ω=R3"},
        {"Label41", "20.0 Ω=X1"}, {"Label42", "20.0 Ω=X2"}, {"Label43", "20.0 Ω=X3"},
        {"Label32", "85.4 =E1"},  {"Label33", "50.0 =E2"},  {"Label34", "42.4 =E3"},
        {"Label35", "50.0 =E4"},  {"Label36", "36.1 =E5"}};
    for (const auto &[label, text] : shown)
        EXPECT_EQ(d.caption(u(label)), u(text)) << label;
}

// The last case has E1 9.5 above 5 + 4.2426 and needs raises; it fits the same 0.1 step: 42.426 +
// 26 × 0.1 = 45.0.
const Example kAngleExamples[] = {
    {"30 + j20", k30j20, "30.0 Ω", "20.0", "2.0 /1 ", "42.4 =E3", 0},
    {"30 - j20", {"10.6301", "5", "7.6158", "5", "3.6056"}, "30.0 Ω", "-20.0", "2.0 /1 ", "76.2 =E3", 0},
    {"75 Ω", {"13.4629", "5", "9.0139", "5", "7.5"}, "75.0 Ω", "0.0", "1.5 /1 ", "90.1 =E3", 0},
    {"E1 above E2 + E3", {"9.5", "5", "4.2426", "5", "3.6056"}, "37.2 Ω", "24.5", "1.9 /1 ", "45.0 =E3", 26},
};

TEST_F(Form740Test, AngleMethodExamples) { computeExamples("Command3", kAngleExamples); }

// The angle button: 9 × 9 pixels, no caption, over Command1's lower right corner.
TEST_F(Form740Test, AngleButtonSitsOnTheResultsButtonsCorner)
{
    PageDriver d = openWithExample();
    rf::Control &c1 = d.control("Command1"), &c3 = d.control("Command3");
    // Sizes are in twips at 15 to the pixel, so 135 is 9 pixels; the right and bottom edges must
    // equal Command1's.
    EXPECT_EQ(c3.widthTw(), 135);
    EXPECT_EQ(c3.heightTw(), 135);
    EXPECT_EQ(c3.leftTw() + c3.widthTw(), c1.leftTw() + c1.widthTw());
    EXPECT_EQ(c3.topTw() + c3.heightTw(), c1.topTw() + c1.heightTw());
    EXPECT_EQ(d.caption("Command3"), QString());
}

// ---- presses that end without results -------------------------------------------------------

// Each ends with its one message (or the surface line), writes no result,
// and leaves the working readings at the normalised box values.
TEST_F(Form740Test, FailedPressesWriteNothing)
{
    const struct {
        const char *what, *button;
        Readings readings;
        const char *message;     // nullptr: the surface line instead
        // workingE3 is index 3 of workingValues() after the press. It is the typed E3 times 10
        // when all readings are above zero (9 → 90, 2 → 20), and the typed 4.2426 unscaled when
        // the check for readings above zero refuses.
        double workingE3;
    } cases[] = {
        {"main, E3 too high", "Command1", kE3High, kAttempts, 90},
        {"angle, E3 too high", "Command3", kE3High, kAttempts, 90},
        {"angle, E3 too low", "Command3", {"8.544", "5", "2", "5", "3.6056"}, nullptr, 20},
        {"main, negative R", "Command1", kNegativeR, kNegative, 20},
        {"angle, negative R", "Command3", kNegativeR, kNegative, 20},
        {"main, E2 empty", "Command1", {"8.544", "", "4.2426", "5", "3.6056"}, kNotAboveZero, 4.2426},
        {"angle, E2 empty", "Command3", {"8.544", "", "4.2426", "5", "3.6056"}, kNotAboveZero, 4.2426},
        {"main, E5 zero", "Command1", {"8.544", "5", "4.2426", "5", "0"}, kNotAboveZero, 4.2426},
        {"angle, E1 negative", "Command3", {"-8.544", "5", "4.2426", "5", "3.6056"}, kNotAboveZero, 4.2426},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh page for each case, so no printed line or raise state is left over from an
        // earlier case.
        rftest::resetPages();
        PageDriver d = openWithExample();
        typeReadings(d, c.readings);
        if (c.message)
            expectInfo(c.message);
        // Counting from here excludes messages shown before the press.
        const std::size_t before = rftest::messages().shown.size();
        d.press(u(c.button));
        EXPECT_EQ(rftest::messages().shown.size() - before, c.message ? 1u : 0u);
        // The remembered example's results must survive every failed press.
        expectResults(d, "30.0 Ω", "20.0", "2.0 /1 ");
        EXPECT_EQ(d.caption("Label34"), u("42.4 =E3"));
        EXPECT_DOUBLE_EQ(page().workingValues()[3], c.workingE3);
        const auto printed = d.form().surface()->printedTexts();
        // Only the case without a message prints on the page surface.
        EXPECT_EQ(printed.size(), c.message ? 0u : 1u);
    }
}

// A failed search's raises are not kept: closing stores the normalised reading.
TEST_F(Form740Test, FailedSearchStoresTheNormalisedReading)
{
    PageDriver d = openWithExample();
    typeReadings(d, kE3High);
    expectInfo(kAttempts);
    d.press("Command1");
    d.close();
    // 9 × 10 = 90, not the value that the failed raises reached.
    EXPECT_EQ(stored("E3"), "90");
    expectInfo(kAttempts);   // reopening presses Command1 on the same readings
    PageDriver again("Form740");
    // 90 / 10 = 9 in the box.
    EXPECT_EQ(again.text("Text4"), u("9"));
}

// The angle method's 100th fault writes its line on the page, one line lower
// each time; it stays over a repaint and a reloaded page starts at the top.
TEST_F(Form740Test, AngleMethodsLastFaultPrintsOnThePage)
{
    PageDriver d = openWithExample();
    typeReadings(d, {"8.544", "5", "2", "5", "3.6056"});
    d.press("Command3");
    // Each press prints one line.
    d.press("Command3");
    auto printed = d.form().surface()->printedTexts();
    ASSERT_EQ(printed.size(), 2u);
    EXPECT_EQ(printed[0].text, u(kSurfaceLine));
    EXPECT_EQ(printed[0].x, 0);
    EXPECT_EQ(printed[0].y, 0);
    EXPECT_EQ(printed[1].x, 0);
    EXPECT_GT(printed[1].y, 0);
    d.form().surface()->repaint();
    QApplication::processEvents();
    EXPECT_EQ(d.form().surface()->printedTexts().size(), 2u);

    d.close();
    expectInfo(kAttempts);   // reopening presses Command1 on the same readings
    PageDriver again("Form740");
    typeReadings(again, {"8.544", "5", "2", "5", "3.6056"});
    again.press("Command3");
    printed = again.form().surface()->printedTexts();
    ASSERT_EQ(printed.size(), 1u);
    EXPECT_EQ(printed[0].y, 0);
}

// First use: nothing remembered, every reading 0. Coming to the page
// computes nothing and says nothing, also when the user comes back with a
// reading still missing (the typed ones are taken all the same); a press of
// the results button asks for the readings.
TEST_F(Form740Test, FirstUseWaitsQuietlyForTheReadings)
{
    PageDriver d("Form740");
    EXPECT_EQ(d.text("Text3"), u("0"));
    EXPECT_EQ(d.caption("Label8"), QString());
    EXPECT_EQ(d.caption("Label11"), QString());
    typeReadings(d, {"8.544", "", "4.2426", "5", "3.6056"});
    // Coming back with E2 empty takes the typed E1 8.544 into the working values unscaled, but
    // computes nothing and shows no message.
    d.activate();
    EXPECT_TRUE(rftest::messages().shown.empty());
    EXPECT_DOUBLE_EQ(page().workingValues()[1], 8.544);
    EXPECT_EQ(d.caption("Label8"), QString());
    expectInfo(kNotAboveZero);
    // Only the button press shows the refusal, so exactly one message is shown in all.
    d.press("Command1");
    EXPECT_EQ(rftest::messages().shown.size(), 1u);
}

// Clear empties the readings and the frame's results; the rest stays.
TEST_F(Form740Test, ClearEmptiesReadingsAndResults)
{
    PageDriver d = openWithExample();
    // Command2 is Clear.
    d.press("Command2");
    for (const char *box : kReadingBoxes)
        EXPECT_EQ(d.text(u(box)), QString()) << box;
    for (const char *label : {"Label8", "Label10", "Label11", "Label47"})
        EXPECT_EQ(d.caption(u(label)), QString()) << label;
    // f, the shown E3 and the capacitor suggestion keep their values.
    EXPECT_EQ(d.text("Text1"), u("14.2"));
    EXPECT_EQ(d.caption("Label34"), u("42.4 =E3"));
    EXPECT_EQ(d.caption("Label28"), u("390pF"));
}

// ---- the capacitor suggestion and the leads -------------------------------------------------

TEST_F(Form740Test, CapacitorSuggestion)
{
    PageDriver d = openWithExample();
    // Fixed captions such as "390pF" have no space before the unit, and computed ones such as "318
    // pF" do; the sign follows f (10 gives 318 pF and -10 gives -318 pF). 29.7 still gets 100pF
    // while 29.8 is computed. Empty and 0 both ask for a non-zero value, and "7,05" gives the same
    // 560pF as 7.05, so a comma is read as the decimal point.
    const std::pair<const char *, const char *> cases[] = {
        {"14.2", "390pF"}, {"10", "318 pF"}, {"0", "Δωσε τιμη =/= 0"}, {"29.7", "100pF"}, {"29.8", "107 pF"},
        {"1.8", "2nF"},    {"3.8", "1nF"},   {"7.1", "560pF"},         {"21", "180pF"},  {"50.1", "49pF"},
        {"146", "22pF"},   {"", "Δωσε τιμη =/= 0"}, {"-10", "-318 pF"},  {"7,05", "560pF"}};
    for (const auto &[f, text] : cases) {
        d.type("Text1", u(f));
        EXPECT_EQ(d.caption("Label28"), u(text)) << f;
    }
}

TEST_F(Form740Test, EachBoxShowsItsLead)
{
    PageDriver d = openWithExample();
    // shown() joins the names of the visible leads, so a single name means that exactly one lead
    // is visible.
    const char *leads[] = {"Line66", "Line67", "Line68", "Line69", "Line70"};
    auto shown = [&] {
        QString s;
        for (const char *l : leads)
            if (d.visible(u(l)))
                s += u(l);
        return s;
    };
    EXPECT_EQ(shown(), u("Line67"));   // a new page
    // Text1 (f) and Text3 (E2) both show Line67, the same lead a new page shows; each other box
    // shows its own.
    const std::pair<const char *, const char *> cases[] = {{"Text2", "Line66"}, {"Text1", "Line67"},
                                                           {"Text4", "Line68"}, {"Text5", "Line69"},
                                                           {"Text6", "Line70"}, {"Text3", "Line67"}};
    for (const auto &[box, lead] : cases) {
        d.click(u(box));
        EXPECT_EQ(shown(), u(lead)) << box;
    }
}

// ---- remembered readings and data files -----------------------------------------------------

TEST_F(Form740Test, ClosingRemembersTheNormalisedReadings)
{
    PageDriver d = openWithExample();
    typeReadings(d, {"4.272", "2.5", "2.1213", "2.5", "1.8028"});
    d.press("Command1");
    d.close();
    // Typed with E2 = 2.5, so normalising multiplies by 20: 2.5 × 20 = 50 and 4.272 × 20 = 85.44.
    EXPECT_EQ(stored("E2"), "50");
    EXPECT_EQ(stored("E1"), "85.44");
    PageDriver again("Form740");
    // The reopened boxes show the stored values divided by 10.
    const char *shown[] = {"8.544", "5", "4.2426", "5", "3.6056"};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(again.text(u(kReadingBoxes[i])), u(shown[i])) << kReadingBoxes[i];
    expectResults(again, "30.0 Ω", "20.0", "2.0 /1 ");
}

QString inFolder(const QString &name) { return QDir(rftest::tempProgramFolder()).filePath(name); }
// Reads one key from a data file, in the same section that the settings use.
QString inFile(const QString &path, const char *key) { return ReadDatFileValue(kSection, u(key), path); }

// Save as writes the readings in the boxes, typed after the last press,
// normalised; opening reads them back and computes.
TEST_F(Form740Test, SaveAsThenOpen)
{
    PageDriver d = openWithExample();
    d.type("Text1", "7.05");
    // E2 = 2.5 gives a factor of 20: 5.31505 × 20 = 106.301 and 3.8079 × 20 = 76.158.
    typeReadings(d, {"5.31505", "2.5", "3.8079", "2.5", "1.8028"});
    const QString path = inFolder("antenna.z740");
    rftest::dialogs().answers.push_back(path);
    d.menu("mnuSaveAsItem");
    EXPECT_EQ(d.caption("Label48"), path);
    const char *want[] = {"7.05", "106.301", "50", "76.158", "50", "36.056"};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(inFile(path, kKeys[i]), u(want[i])) << kKeys[i];
    EXPECT_EQ(d.caption("Label10"), u("20.0"));   // nothing computed

    typeReadings(d, k30j20);
    rftest::dialogs().answers.push_back(path);
    d.menu("mnuOpenFileItem");
    // Opening shows the file's values divided by 10 (106.301 → 10.6301) and computes, giving the
    // 30 - j20 result.
    EXPECT_EQ(d.text("Text2"), u("10.6301"));
    EXPECT_EQ(d.text("Text3"), u("5"));
    EXPECT_EQ(d.caption("Label28"), u("560pF"));
    EXPECT_EQ(d.caption("Label10"), u("-20.0"));
    // Both the save dialog and the open dialog were given the page's extension filter.
    EXPECT_EQ(rftest::dialogs().filters, QStringList({u("Dat Files (*.z740)|*.z740"), u("Dat Files (*.z740)|*.z740")}));
}

TEST_F(Form740Test, SaveAsRefusesAReadingNotAboveZero)
{
    PageDriver d = openWithExample();
    // Text5 is E4.
    d.type("Text5", "0");
    const QString path = inFolder("refused.z740");
    rftest::dialogs().answers.push_back(path);
    expectInfo(kNotAboveZero);
    d.menu("mnuSaveAsItem");
    // The refusal comes before any file is written.
    EXPECT_FALSE(QFile::exists(path));
}

// Cancel empties the name shown and reads or writes nothing.
TEST_F(Form740Test, CancelReadsAndWritesNothing)
{
    PageDriver d = openWithExample();
    const QString path = inFolder("kept.z740");
    // A first save creates the file and removal follows, so any later write would make the file
    // exist again.
    rftest::dialogs().answers.push_back(path);
    d.menu("mnuSaveAsItem");
    QFile::remove(path);
    for (const char *item : {"mnuSaveAsItem", "mnuOpenFileItem"}) {
        SCOPED_TRACE(item);
        d.type("Text2", "9");
        // No answer is queued for this dialog.
        d.menu(u(item));
        EXPECT_EQ(d.caption("Label48"), QString());
        EXPECT_FALSE(QFile::exists(path));
        EXPECT_EQ(d.text("Text2"), u("9"));
        // The remembered result is unchanged, so neither menu computed.
        EXPECT_EQ(d.caption("Label8"), u("30.0 Ω"));
    }
}

// A name typed without the page's extension is saved with it, and the
// page's open dialog, which lists only its own extension, lists the file.
TEST_F(Form740Test, SaveAsTypedNameGetsThePagesExtension)
{
    PageDriver d = openWithExample();
    const QString saved = inFolder("mymeter.z740");
    bool listed = false;
    // Drives real dialogs: a bare name is typed into the save dialog, and the open dialog only
    // reports whether the saved file is listed before it is dismissed.
    rftest::RealFileDialogs real([&](QFileDialog &dialog) {
        if (dialog.acceptMode() == QFileDialog::AcceptSave) {
            dialog.setDirectory(rftest::tempProgramFolder());
            rftest::typeFileName(dialog, QStringLiteral("mymeter"));
            rftest::acceptButton(dialog)->click();
        } else {
            listed = rftest::showFolder(dialog, rftest::tempProgramFolder(), {QStringLiteral("mymeter.z740")});
            dialog.reject();
        }
    });
    d.menu("mnuSaveAsItem");
    EXPECT_EQ(d.caption("Label48"), saved);
    EXPECT_EQ(inFile(saved, "E2"), u("50"));
    EXPECT_FALSE(QFile::exists(inFolder("mymeter")));
    d.menu("mnuOpenFileItem");
    EXPECT_TRUE(listed);
    // Both dialogs, save and then open, were actually shown.
    EXPECT_EQ(real.shown(), 2);
}

TEST_F(Form740Test, Menus)
{
    PageDriver d = openWithExample();
    EXPECT_EQ(d.form().caption(), u("10.1  Μετρηση Συνθετης Αντιστασης Κεραιας Z=R+jX με 5 βολτομετρησεις"));
    const std::pair<const char *, const char *> items[] = {{"mnuOpenFileItem", "Ανοιγμα Αρχειου"},
                                                           {"mnuSaveAsItem", "Αποθηκευση ως..."},
                                                           {"mnuTheoryItem", "Ολιγη Θεωρια για την Εφαρμογη"},
                                                           {"mnuAboutItem", "Περι του προγραμματος"}};
    for (const auto &[name, caption] : items) {
        rf::MenuItem *item = d.form().findMenuItem(u(name));
        ASSERT_NE(item, nullptr) << name;
        EXPECT_EQ(item->caption(), u(caption)) << name;
    }
}

} // namespace
