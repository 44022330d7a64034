// The dipole length page: worked examples of both constructions, the
// messages and what stays on the page after each, clearing, activation, the
// balun hand-off, and the chapter 1.1 index opening the dipole pages.
#include "lib/module1.h"
#include "pages/baluns_filters/Form6005.h"
#include "pages/dipoles/Form110c.h"
#include "platform/dispatch.h"
#include "platform/numbers.h"
#include "tests/pages/dipoles/dipole_page_cases.h"

#include <QLineEdit>
#include <gtest/gtest.h>

using rftest::PageDriver;

namespace {

using dipole_cases::chooseOnChapterIndex;
using dipole_cases::expectBalunHandOff;
using dipole_cases::kTitle;
using dipole_cases::u;
const char *const kFrequencyMessage = " Δωστε συχνοτητα f > 0 ";
const char *const kDiameterMessage = " Δωστε διαμετρο αγωγου d > 0 σε mm";
const char *const kThickMessage = " Μικρυνατε την  διαμετρο του αγωγου d(σε mm)";
const char *const kWireNote = "Διπολο με μονωτηρες στα ακρα και αγωγους διατομης 1,5 mm^2 ή 2,5 mm^2 κλπ";
const char *const kSelfNote = "Διπολο χωρις μονωτηρες στα ακρα αυτοστηριζομενο";
// The balun page's own frequency message (two blanks before ">").
const char *const kBalunFrequencyMessage = " Δωστε συχνοτητα f  > 0 ";

class Form110cTest : public ::testing::Test {
protected:
    void SetUp() override { rftest::resetPages(); }
    void TearDown() override { rftest::resetPages(); }
};

QWidget *editorOf(PageDriver &d, const char *box)
{
    return dynamic_cast<rf::TextBox &>(d.control(u(box))).lineEdit();
}

struct Results {
    const char *A, *lambda, *half, *quarter, *ratio, *k, *note;
};

void expectResults(PageDriver &d, const Results &r)
{
    EXPECT_EQ(d.caption("Label4").toStdString(), r.A);
    EXPECT_EQ(d.caption("Label1").toStdString(), r.lambda);
    EXPECT_EQ(d.caption("Label2").toStdString(), r.half);
    EXPECT_EQ(d.caption("Label3").toStdString(), r.quarter);
    EXPECT_EQ(d.caption("Label10").toStdString(), r.ratio);
    EXPECT_EQ(d.caption("Label11").toStdString(), r.k);
    EXPECT_EQ(d.caption("Label14").toStdString(), r.note);
}

const Results kAtOpening = {"13.29 m", "55.970 m", "27.985 m", "13.993 m", "", "", kWireNote};

// ---- worked examples ---------------------------------------------------------------------

struct ExampleCase {
    const char *what;
    const char *f, *d;   // typed before pressing Command1; nullptr: the page as opened
    Results expected;
    bool selfSupporting;
};

// A = 0.95 · λ/4 for wires; above 30 MHz A = k · λ/4 with k from λ/d,
// worked out by hand from λ = 300 / f.
const ExampleCase kExamples[] = {
    {"at opening, 5.36 MHz", nullptr, nullptr, kAtOpening, false},
    {"7.1 MHz", "7.1", "", {"10.04 m", "42.254 m", "21.127 m", "10.563 m", "", "", kWireNote}, false},
    {"decimal comma", "7,1", "", {"10.04 m", "42.254 m", "21.127 m", "10.563 m", "", "", kWireNote}, false},
    {"30 MHz is still a wire dipole, the diameter unused", "30", "10",
     {"2.38 m", "10.000 m", "5.000 m", "2.500 m", "", "", kWireNote}, false},
    {"144 MHz, 10 mm", "144", "10", {"0.485 m", "2.083 m", "1.042 m", "0.521 m", "208", "0.931", kSelfNote}, true},
    {"100 MHz, 100 mm: r = 30 exactly is accepted", "100", "100",
     {"0.640 m", "3.000 m", "1.500 m", "0.750 m", "30", "0.853", kSelfNote}, true},
    {"50 MHz, 3 mm", "50", "3", {"1.455 m", "6.000 m", "3.000 m", "1.500 m", "2000", "0.970", kSelfNote}, true},
    {"just above 30 MHz", "30.01", "2",
     {"2.445 m", "9.997 m", "4.998 m", "2.499 m", "4998", "0.978", kSelfNote}, true},
};

TEST_F(Form110cTest, WorkedExamples)
{
    for (const ExampleCase &c : kExamples) {
        SCOPED_TRACE(c.what);
        rftest::resetPages();
        PageDriver d("Form110c");
        if (c.f) {
            d.type("Text1", u(c.f));
            d.type("Text2", u(c.d));
            d.press("Command1");
        }
        expectResults(d, c.expected);
        EXPECT_EQ(d.visible("Frame3"), c.selfSupporting);
        EXPECT_EQ(d.form().focusWidget(), editorOf(d, c.selfSupporting ? "Text2" : "Text1"));
        EXPECT_TRUE(rftest::messages().shown.empty());
    }
}

TEST_F(Form110cTest, OpensWithTheDefaultFrequencyAndNoDiameter)
{
    PageDriver d("Form110c");
    EXPECT_EQ(d.text("Text1").toStdString(), "5.36");
    EXPECT_EQ(d.text("Text2").toStdString(), "");
    EXPECT_FALSE(d.visible("Frame3"));
    EXPECT_DOUBLE_EQ(rf::pages().get<Form110c>().frequency(), 5.36);
}

// ---- messages: the first failing check stops; what the page keeps ---------------------

struct MessageCase {
    const char *what;
    const char *f, *d;
    const char *message;
    const char *lambda;   // λ shown after the message
    bool frameVisible;
};

// Frequency errors change nothing; diameter errors come after the new
// wavelengths are shown and the diameter frame is up, and leave A, λ/d, k
// and the note of the earlier computation.
const MessageCase kMessages[] = {
    {"frequency 0", "0", "10", kFrequencyMessage, "55.970 m", false},
    {"frequency empty", "", "10", kFrequencyMessage, "55.970 m", false},
    {"frequency not a number", "abc", "10", kFrequencyMessage, "55.970 m", false},
    {"negative frequency", "-144", "10", kFrequencyMessage, "55.970 m", false},
    {"diameter empty above 30 MHz", "144", "", kDiameterMessage, "2.083 m", true},
    {"diameter 0", "144", "0", kDiameterMessage, "2.083 m", true},
    {"negative diameter", "144", "-10", kDiameterMessage, "2.083 m", true},
    {"r just below 30", "100", "101", kThickMessage, "3.000 m", true},
    {"diameter far too thick", "144", "1e6", kThickMessage, "2.083 m", true},
};

TEST_F(Form110cTest, MessagesAndWhatStaysOnThePage)
{
    for (const MessageCase &c : kMessages) {
        SCOPED_TRACE(c.what);
        rftest::resetPages();
        PageDriver d("Form110c");
        d.type("Text1", u(c.f));
        d.type("Text2", u(c.d));
        const size_t before = rftest::messages().shown.size();
        rftest::expectMessage(u(kTitle), u(c.message), rf::MsgResult::OK, rf::MsgIcon::Information);
        d.press("Command1");
        EXPECT_EQ(rftest::messages().shown.size(), before + 1);
        EXPECT_EQ(d.caption("Label1").toStdString(), c.lambda);
        EXPECT_EQ(d.caption("Label4").toStdString(), "13.29 m");
        EXPECT_EQ(d.caption("Label14").toStdString(), kWireNote);
        EXPECT_EQ(d.caption("Label10").toStdString(), "");
        EXPECT_EQ(d.caption("Label11").toStdString(), "");
        EXPECT_EQ(d.visible("Frame3"), c.frameVisible);
        if (c.frameVisible) {
            EXPECT_EQ(d.form().focusWidget(), editorOf(d, "Text2"));
        }
    }
}

// A thick element after a good one keeps the good one's results beside the
// new wavelengths.
TEST_F(Form110cTest, RefusedDiameterKeepsTheLastSelfSupportingResult)
{
    PageDriver d("Form110c");
    d.type("Text1", "144");
    d.type("Text2", "10");
    d.press("Command1");
    d.type("Text1", "100");
    d.type("Text2", "101");
    rftest::expectMessage(u(kTitle), u(kThickMessage));
    d.press("Command1");
    expectResults(d, {"0.485 m", "3.000 m", "1.500 m", "0.750 m", "208", "0.931", kSelfNote});
}

// The diameter typed below 30 MHz is neither checked nor used, and stays in
// the hidden box until a frequency above 30 MHz needs it; back below 30 MHz
// the frame hides again and A has two decimals.
TEST_F(Form110cTest, DiameterWaitsInTheHiddenBox)
{
    PageDriver d("Form110c");
    d.type("Text2", "10");
    d.type("Text1", "7.1");
    d.press("Command1");
    EXPECT_FALSE(d.visible("Frame3"));
    EXPECT_EQ(d.text("Text2").toStdString(), "10");
    d.type("Text1", "144");
    d.press("Command1");
    EXPECT_TRUE(d.visible("Frame3"));
    EXPECT_EQ(d.caption("Label4").toStdString(), "0.485 m");
    d.type("Text1", "14.2");
    d.press("Command1");
    EXPECT_FALSE(d.visible("Frame3"));
    EXPECT_EQ(d.caption("Label4").toStdString(), "5.02 m");
    EXPECT_EQ(d.caption("Label11").toStdString(), "0.931");   // untouched below 30 MHz
}

// Each activation presses the results button, so an unmended diameter is
// asked for again; the cursor then goes to the frequency box.
TEST_F(Form110cTest, ActivationRecomputesAndAsksAgain)
{
    PageDriver d("Form110c");
    d.type("Text1", "144");
    rftest::expectMessage(u(kTitle), u(kDiameterMessage));
    d.press("Command1");
    EXPECT_EQ(d.form().focusWidget(), editorOf(d, "Text2"));
    rftest::expectMessage(u(kTitle), u(kDiameterMessage));
    d.activate();
    EXPECT_EQ(d.form().focusWidget(), editorOf(d, "Text1"));
    d.type("Text2", "10");
    d.activate();
    EXPECT_EQ(d.caption("Label4").toStdString(), "0.485 m");
    EXPECT_EQ(d.form().focusWidget(), editorOf(d, "Text1"));
    EXPECT_EQ(rftest::messages().shown.size(), 2u);
}

TEST_F(Form110cTest, ClearEmptiesTheResultsOnly)
{
    PageDriver d("Form110c");
    d.type("Text1", "144");
    d.type("Text2", "10");
    d.press("Command1");
    d.press("Command2");
    expectResults(d, {"", "", "", "", "", "", ""});
    EXPECT_EQ(d.text("Text1").toStdString(), "144");
    EXPECT_EQ(d.text("Text2").toStdString(), "10");
    EXPECT_TRUE(d.visible("Frame3"));
    EXPECT_DOUBLE_EQ(rf::pages().get<Form110c>().frequency(), 144);
}

// Overflow for a tiny frequency or diameter: one fault message, the page
// goes on.
TEST_F(Form110cTest, ExtremeInputsFaultOnce)
{
    const struct {
        const char *f, *d;
    } cases[] = {{"1e-307", ""}, {"144", "1e-307"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.f);
        rftest::resetPages();
        PageDriver d("Form110c");
        d.type("Text1", u(c.f));
        d.type("Text2", u(c.d));
        const size_t before = rftest::messages().shown.size();
        rftest::expectMessage(u(rf::kFaultTitle), u(rf::kFaultText));
        d.press("Command1");
        EXPECT_EQ(rftest::messages().shown.size(), before + 1);
        EXPECT_EQ(d.caption("Label4").toStdString(), "13.29 m");   // nothing computed from infinity
        EXPECT_EQ(d.caption("Label10").toStdString(), "");
    }
}

// ---- the balun hand-off ---------------------------------------------------------------------

struct BalunCase {
    const char *what;
    const char *typed;          // typed into Text1 …
    bool press;                 // … and computed
    const char *pressMessage;   // shown by that computation
    bool clear;                 // then cleared
    const char *trigger;        // menu item or label
    const char *handed;         // frequency written into the balun page
};

const BalunCase kBalun[] = {
    {"menu after opening", nullptr, false, nullptr, false, "mnuCurrentBalUnItem", "5.36"},
    {"label after opening", nullptr, false, nullptr, false, "Label9", "5.36"},
    {"typed but not computed: the last computed frequency", "14.2", false, nullptr, false, "Label9", "5.36"},
    {"computed", "14.2", true, nullptr, false, "mnuCurrentBalUnItem", "14.2"},
    {"after clearing, still the last frequency read", "28", true, nullptr, true, "Label9", "28"},
    {"after a refused frequency, that frequency", "0", true, kFrequencyMessage, false, "mnuCurrentBalUnItem", "0"},
};

TEST_F(Form110cTest, BalunHandOffPassesTheLastFrequencyRead)
{
    for (const BalunCase &c : kBalun) {
        SCOPED_TRACE(c.what);
        rftest::resetPages();
        Freq = 99;   // left by another page: never passed on
        PageDriver d("Form110c");
        if (c.typed)
            d.type("Text1", u(c.typed));
        if (c.press) {
            if (c.pressMessage)
                rftest::expectMessage(u(kTitle), u(c.pressMessage));
            d.press("Command1");
        }
        if (c.clear)
            d.press("Command2");
        const bool refused = rf::val(u(c.handed)) <= 0;
        if (refused)   // the balun page computes at once and refuses it in turn
            rftest::expectMessage(u(kTitle), u(kBalunFrequencyMessage));
        if (u(c.trigger).startsWith(QLatin1String("mnu")))
            d.menu(u(c.trigger));
        else
            d.press(u(c.trigger));

        expectBalunHandOff(c.handed);
        EXPECT_DOUBLE_EQ(Freq, rf::val(u(c.handed)));   // the balun page computed with it
        if (!refused) {
            EXPECT_FALSE(PageDriver("Form6005", false).caption("Label1").isEmpty());
        }
        EXPECT_TRUE(d.page().isShown());   // the dipole page stays open
    }
}

// An open balun page keeps what the hand-off does not write: its cable.
TEST_F(Form110cTest, BalunHandOffToAnOpenPageKeepsItsCable)
{
    PageDriver balun("Form6005");
    balun.choose("Option2");
    PageDriver d("Form110c");
    d.type("Text1", "7.1");
    d.press("Command1");
    d.menu("mnuCurrentBalUnItem");
    EXPECT_TRUE(balun.value("Option2"));
    EXPECT_DOUBLE_EQ(rf::pages().get<Form6005>().cableDiameter(), 4.953);
    EXPECT_EQ(balun.text("Text1").toStdString(), "7.1");
    EXPECT_EQ(balun.caption("Label16").toStdString(), "4.953 mm");
}

// A page reloaded after closing starts again at 5.36 MHz.
TEST_F(Form110cTest, ReopeningStartsAfresh)
{
    PageDriver d("Form110c");
    d.type("Text1", "144");
    d.type("Text2", "10");
    d.press("Command1");
    d.close();
    EXPECT_FALSE(d.page().isLoaded());
    d.open();
    expectResults(d, kAtOpening);
    EXPECT_EQ(d.text("Text2").toStdString(), "");
    EXPECT_FALSE(d.visible("Frame3"));
}

// ---- the chapter 1.1 index opens the pages of this group ---------------------------------

TEST(Chapter11Index, OpensTheDipolePages)
{
    const struct {
        const char *page;
        const char *caption;
    } cases[] = {
        {"Form110c", "1.1.1 Υπολογισμος μηκων \" οριζοντιου διπολου \", \" διπολου μορφης  Λ  και Π\""},
        {"Form112", "1.1.10  Διπολο με ευρος λειτουργιας BW=13,3 % της συχνοτητας υπολογισμου"},
        {"Form131", "1.1.14  Πολυζωνικο διπολο με πηνια φορτισης για τα 80/40/20/10 μετρα"},
        {"Form131b", "1.1.16    To ευρυζωνο διπολο των Αυστραλων που καλυπτει απο τους 3 εως τους 30 Μc/s με "
                     "στασιμα  <  2,5/1"},
        {"Form132", "1.1.17  Οριζοντιο αναδιπλωμενο διπολο σε χαμηλο υψος  καταλληλο για τον Ελλαδικο χωρο (για "
                    "160 , 80  και 40 μετρα επικοινωνια σε μεγαλη γωνια ακτινοβολιας )"},
        {"Form122", "1.1.23  Διπολο με ανακλαστηρα υπερανω εδαφους, κεραια καταλληλη για τον Ελλαδικο χωρο, για "
                    "αποστασεις μεχρι 1500 km"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.page);
        rftest::resetPages();
        ASSERT_NO_FATAL_FAILURE(chooseOnChapterIndex(c.page));
        rf::Page &page = PageDriver::pageNamed(u(c.page));
        EXPECT_TRUE(page.isShown());
        EXPECT_EQ(page.form().caption().toStdString(), c.caption);
        EXPECT_TRUE(rftest::messages().shown.empty());
    }
    rftest::resetPages();
}

} // namespace
