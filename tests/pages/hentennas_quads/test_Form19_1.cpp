// The quad beams of one to four elements: the worked example of each
// count, the fit-range warnings (results still shown), the input messages,
// the element options and their pictures, clearing, reopening, and the
// hand-offs to the current-balun and gamma-match pages.
#include "pages/matching_methods/Form162b.h"
#include "tests/pages/hentennas_quads/hentenna_quad_cases.h"

using rftest::PageDriver;

namespace {
using namespace hentenna_quad_cases;

using Form19_1Test = PageTest;

// Refuses a diameter: InputMessages expects it for 0 and for an empty box. A diameter above λ/100
// (150 mm in FitRangeWarnings) gets only a warning, and its results are still written.
const char *const kDiameterMessage = " Δωστε διαμετρο αγωγου κεραιας d > 0 και οπωσδηποτε d<λ/100";
const char *const kBelow6 = " Διαμετρος αγωγου μικροτερη απο  λ/10^6 αποτελεσμα απροσδιοριστο";
// Used for two or more elements, with λ/10^5 ≈ 0.102 mm at 29.3 MHz, so 0.05 mm warns on Option2
// and 0.005 mm on Option4.
const char *const kBelow5 = " Διαμετρος αγωγου μικροτερη απο  λ/10^5 αποτελεσμα απροσδιοριστο";
const char *const kAbove = " Διαμετρος αγωγου μεγαλυτερη απο λ/100 αποτελεσμα απροσδιοριστο";

// Same for one and two elements: λ/4 · 0.66 = 10.232 / 4 · 0.66 = 1.688 m.
const QString kLine = u("Στο σημειο τροφοδοσιας παρεμβαλουμε γραμμη 75Ω μήκους λ/4 * (vf=0.66)= 1.688 m");
// Each element count's SWR after matching follows this prefix: 1.12, 1.22 and, for three elements,
// 1.46.
const QString kAfter = u("Οποτε τα στασιμα στον πομπο θα πεσουν στα = ");

const QStringList kOneElement = {
    u("   Μηκος κυματος λ = 10.232 m"),
    u("    Μήκος καθε πλευρας A  = 2.7107 m"),
    u("    Σημείο τροφοδοσίας B = 1.3554 m"),
    u("    Ολικό μήκος συρ  4*A = 10.8429 m"),
    u("    Λόγος Ολικό μήκος συρμ/λ = 1.0597"),
    u("    Αντισταση Εισ.στο συντονισμο R = 125.51 Ω"),
    u("    Απολαβη G = 3.29 dbi"),
    u("    Στασιμα στα 50Ω SWR = 2.51 /1"),
    QString(),
    u("ΠΡΟΣΑΡΜΟΓΗ:"),
    kLine,
    kAfter + u("1.12 /1"),
};
// Option2 at the opening values. Fifteen lines, with the driven element's and the reflector's
// sides each followed by their 4× length and ratio to λ.
const QStringList kTwoElements = {
    u("   Μηκος κυματος λ = 10.232 m"),
    u("    Μήκος πλευρας οδηγου στοιχ. A  = 2.5914 m"),
    u("    Ολικό μήκος συρ οδηγου στοιχ. 4*A = 10.3657 m"),
    u("    Λόγος Ολικό μήκος συρμ/λ = 1.0131"),
    u("    Μήκος πλευρας ανακλαστηρα. Β  = 2.7466 m"),
    u("    Ολικό μήκος συρ ανακλαστηρα 4*Β = 10.9865 m"),
    u("    Λόγος Ολικό μήκος συρμ/λ = 1.0738"),
    u("    Αποσταση ανακλαστηρα οδηγου στ. S  = 1.6273 m"),
    u("    Αντισταση Εισ.στο συντονισμο R = 136.86 Ω"),
    u("    Απολαβη G = 7.1 dbi"),
    u("    Στασιμα στα 50Ω SWR = 2.74 /1"),
    QString(),
    u("ΠΡΟΣΑΡΜΟΓΗ:"),
    kLine,
    kAfter + u("1.22 /1"),
};

// Lines of the three- and four-element texts, by their place in the text.
struct Line {
    // Zero-based index into Label1 split into lines.
    int at;
    const char *text;
};

// Label2 holds λ/d with λ in millimetres from the unrounded λ: 10231.8 / 2 = 5115.9.
TEST_F(Form19_1Test, OpensFromTheIndexWithOneElement)
{
    openFromChapterIndex("Form19_1");
    PageDriver d("Form19_1", false);
    ASSERT_TRUE(d.page().isShown());
    EXPECT_EQ(d.text("Text1"), u("29.3"));
    EXPECT_EQ(d.text("Text2"), u("2"));
    EXPECT_TRUE(d.value("Option1"));
    EXPECT_EQ(d.caption("Label2"), u("5115.9"));
    EXPECT_EQ(linesOf(d, "Label1"), kOneElement);
}

// The three- and four-element texts are checked by their line count and a few chosen lines only.
TEST_F(Form19_1Test, EachElementCountAt293MHzAnd2mm)
{
    const struct {
        const char *option;
        int lines;
        std::vector<Line> shown;
    } cases[] = {
        {"Option3",
         18,
         {{1, "    Μήκος πλευρας οδηγου στοιχ. A  = 2.5905 m"},
          {4, "    Μήκος πλευρας ανακλαστηρα. Β  = 2.7161 m"},
          {7, "    Μήκος πλευρας κατευθυντηρα C  = 2.4039 m"},
          {10, "    Αποσταση ανακλαστηρα οδηγου στ. Sr  = 1.6287 m"},
          {11, "    Αποσταση κατευθυντηρα οδηγου στ.Sd  = 3.0548 m"},
          {12, "    Αντισταση Εισ.στο συντονισμο R = 77.24 Ω"},
          {13, "    Απολαβη G = 8.7 dbi"},
          {14, "    Στασιμα στα 50Ω SWR = 1.54 /1"},
          {15, "ΠΡΟΣΑΡΜΟΓΗ:"},   // no empty line before it
          {17, "Οποτε τα στασιμα στον πομπο θα πεσουν στα = 1.46 /1"}}},
        {"Option4",
         19,
         {{1, "    Μήκος πλευρας οδηγου στοιχ. A  = 2.5976 m"},
          {4, "    Μήκος πλευρας ανακλαστηρα. Β  = 2.703 m"},
          {7, "    Μήκος πλευρας 1-ου κατευθυντηρα  C  = 2.4741 m"},
          {10, "    Μήκος πλευρας 2-ου κατευθυντηρα  D  = 2.395 m"},
          {13, "    Αποσταση οδηγου στοιχείου. So  = 1.6729 m"},
          {14, "    Αποσταση 1-ου κατευθυντηρα S1  = 4.9215 m"},
          {15, "    Αποσταση 2-ου κατευθυντηρα S2  = 8.677 m"},
          {16, "    Αντισταση Εισ.στο συντονισμο R = 62.74 Ω"},
          {17, "    Απολαβη G = 10.1 dbi"},
          {18, "    Στασιμα στα 50Ω SWR = 1.25 /1"}}},   // the text ends here
    };
    {
        // Runs first on the freshly opened page, so it starts from the opening values without a
        // reset.
        SCOPED_TRACE("Option2");
        PageDriver d("Form19_1");
        d.chooseWithMouse("Option2");
        EXPECT_EQ(linesOf(d, "Label1"), kTwoElements);
    }
    for (const auto &c : cases) {
        SCOPED_TRACE(c.option);
        // Each option starts from 29.3 MHz and 2 mm. Choosing it computes at once, with no press
        // of Command1.
        rftest::resetPages();
        PageDriver d("Form19_1");
        d.chooseWithMouse(c.option);
        const QStringList lines = linesOf(d, "Label1");
        // Asserted first, so a shorter text fails here instead of indexing past its end.
        ASSERT_EQ(lines.size(), c.lines);
        EXPECT_EQ(lines[0], u("   Μηκος κυματος λ = 10.232 m"));
        for (const Line &l : c.shown)
            EXPECT_EQ(lines[l.at], u(l.text)) << l.at;
    }
}

// Outside the range of the fits: one warning, then every result all the
// same (one element: the gain curve's ends).
TEST_F(Form19_1Test, FitRangeWarnings)
{
    // A null warning means no message is expected. A null gain leaves the gain line unchecked.
    const struct {
        const char *what, *option, *d, *warning, *gain;
    } cases[] = {
        {"thin, one element", "Option1", "0.005", kBelow6, "    Απολαβη G = 3.2 dbi"},
        {"thick, one element", "Option1", "150", kAbove, "    Απολαβη G = 3.58 dbi"},
        {"0.05 mm, one element", "Option1", "0.05", nullptr, nullptr},
        {"0.05 mm, two elements", "Option2", "0.05", kBelow5, nullptr},
        {"0.005 mm, four elements", "Option4", "0.005", kBelow5, nullptr},
        {"150 mm, three elements", "Option3", "150", kAbove, nullptr},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        rftest::resetPages();
        PageDriver d("Form19_1");
        d.chooseWithMouse(c.option);
        d.type("Text2", u(c.d));
        // The count taken before the press proves exactly one warning, or none, is shown.
        const std::size_t before = rftest::messages().shown.size();
        if (c.warning)
            expectNotice(c.warning);
        d.press("Command1");
        EXPECT_EQ(rftest::messages().shown.size() - before, c.warning ? 1u : 0u);
        const QStringList lines = linesOf(d, "Label1");
        // Twelve is the one-element length. Longer texts pass too, showing the results were
        // written despite the warning.
        EXPECT_GE(lines.size(), 12);
        if (c.gain) {
            EXPECT_EQ(lines[6], u(c.gain));
        }
    }
}

// A refused input: the message; λ/d and the results stay.
TEST_F(Form19_1Test, InputMessages)
{
    const struct {
        const char *f, *d, *message;
    } cases[] = {
        {"", "0", kFrequencyMessage},
        {"0", "2", kFrequencyMessage},
        {"29.3", "0", kDiameterMessage},
        {"29.3", "", kDiameterMessage},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.f) + " / " + c.d);
        rftest::resetPages();
        PageDriver d("Form19_1");
        // Set before the computation that shows the message.
        expectNotice(c.message);
        compute(d, c.f, c.d);
        // A refused input leaves both λ/d and the opening text in place.
        EXPECT_EQ(d.caption("Label2"), u("5115.9"));
        EXPECT_EQ(linesOf(d, "Label1"), kOneElement);
    }
}

// Each option computes at once and shows its own picture alone.
TEST_F(Form19_1Test, OptionsComputeAndSwapThePicture)
{
    PageDriver d("Form19_1");
    const char *options[] = {"Option1", "Option2", "Option3", "Option4"};
    const char *frames[] = {"Frame6", "Frame7", "Frame8", "Frame9"};
    // This order changes the selection at every step. Option1, already chosen at opening, comes
    // last.
    for (int i : {3, 1, 2, 0}) {
        SCOPED_TRACE(options[i]);
        // 14.2 is typed but not computed, so λ = 299.7925 / 14.2 = 21.112 m can only come from the
        // choice.
        d.type("Text1", u("14.2"));   // computed by the choice itself
        d.chooseWithKeyboard(options[i]);
        EXPECT_EQ(linesOf(d, "Label1")[0], u("   Μηκος κυματος λ = 21.112 m"));
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(d.visible(frames[k]), k == i) << frames[k];
        // Computing 29.3 again means the next choice again finds a different value typed.
        d.type("Text1", u("29.3"));
        d.press("Command1");
    }
}

TEST_F(Form19_1Test, ClearAndReopen)
{
    PageDriver d("Form19_1");
    d.chooseWithMouse("Option3");
    compute(d, "14.2", "4");
    d.press("Command2");
    EXPECT_EQ(d.caption("Label1"), QString());
    EXPECT_EQ(d.caption("Label2"), QString());
    EXPECT_EQ(d.text("Text1"), u("14.2"));
    expectFocusIn(d, "Text1");
    // Closing unloads the page. Reopening restores 29.3 MHz, 2 mm, Option1 with its picture, and
    // the opening text.
    d.close();
    d.open();
    EXPECT_EQ(d.text("Text1"), u("29.3"));
    EXPECT_EQ(d.text("Text2"), u("2"));
    EXPECT_TRUE(d.value("Option1"));
    EXPECT_TRUE(d.visible("Frame6"));
    EXPECT_FALSE(d.visible("Frame8"));
    EXPECT_EQ(linesOf(d, "Label1"), kOneElement);
}

// Both menus pass the values last read, not what the boxes hold now.
TEST_F(Form19_1Test, BalunPassesTheLastComputedFrequency)
{
    PageDriver d("Form19_1");
    compute(d, "14.2", "3");
    // Typed after the computation, so the hand-off must still pass 14.2.
    d.type("Text1", u("21"));
    d.menu("mnuCurrentBalUnItem");
    expectBalun("14.2", "15");
}

// The gamma page gets f and d, shows (its activation computes them), and
// only then its A row is blanked, Label27 shown empty over it and the d1
// caption renamed.
TEST_F(Form19_1Test, GammaHandOff)
{
    PageDriver d("Form19_1");
    compute(d, "14.2", "3");
    d.type("Text1", u("21"));
    d.type("Text2", u("9"));
    // The menu shows the gamma page itself. The driver below only attaches to it (false) and does
    // not open it.
    d.menu("mnugammaItem");
    PageDriver gamma("Form162b", false);
    ASSERT_TRUE(gamma.page().isShown());
    EXPECT_EQ(gamma.text("Text1"), u("14.2"));
    // 3 and not 9: the diameter last computed is passed, like the frequency.
    EXPECT_EQ(gamma.text("Text2"), u("3"));
    auto &page = rf::pages().get<Form162b>();
    EXPECT_DOUBLE_EQ(page.frequency(), 14.2);   // computed at its activation
    EXPECT_DOUBLE_EQ(page.diameter(), 3);
    EXPECT_EQ(gamma.caption("Label14"), QString());
    // Label23 was filled by the activation's computation, so empty here means it was blanked
    // afterwards.
    EXPECT_EQ(gamma.caption("Label23"), QString());   // blanked after the computation
    EXPECT_TRUE(gamma.visible("Label27"));
    EXPECT_EQ(gamma.caption("Label27"), QString());
    EXPECT_EQ(gamma.caption("Label16"), u("Διαμετρος στοιχειου d1(mm)="));
    EXPECT_EQ(d.form().findMenuItem("mnugammaItem")->caption(), u("Προσρμογη Γ"));
}

} // namespace
