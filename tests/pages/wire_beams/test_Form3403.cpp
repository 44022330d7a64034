// The Moxon page by fixed fractions of λ: the defaults, 50.1 MHz, the
// diameter scaling (C unscaled), the messages, clearing, and the balun
// hand-off by the menu item and by the "BalUn" frame.
#include "pages/wire_beams/Form3403.h"
#include "platform/numbers.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include "tests/pages/wire_beams/moxon_cases.h"

using rftest::PageDriver;

namespace {
using namespace moxon_cases;

using Form3403Test = PageTest;

// A, A/2, B, C, D, E, reflector total, driven total.
const char *const kLabels[] = {"Label2", "Label3", "Label4", "Label6", "Label5", "Label9", "Label7", "Label18"};
using Results = std::array<const char *, 8>;

// Walks the eight result labels in kLabels order against the expected captions. Each failure names
// its label, so a mismatch shows which control differs.
void expectResults(PageDriver &d, const Results &r)
{
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(d.caption(u(kLabels[i])), u(r[i])) << kLabels[i];
}

// Turns a result caption such as "0.513 m" into a number through rf::val, so that one size can be
// compared as larger or smaller than another.
double metres(PageDriver &d, const char *label) { return rf::val(d.caption(u(label))); }

// These are the results at the page's start-up inputs, 28.4 MHz and 19.05 mm, in kLabels order.
// A/2 is 3.874 / 2 = 1.937, and the driven total matches A + 2·B = 3.874 + 2 × 0.513 = 4.900.
const Results kDefaults = {"3.874 m", "1.937 m", "0.513 m", "0.157 m", "0.732 m", "1.402 m", "5.337 m", "4.900 m"};

TEST_F(Form3403Test, OpensWithItsDefaults)
{
    // The page is reached through the two-element page's Command3 button, and the driver below
    // then checks the page that the button has shown.
    PageDriver b("Form3403b");
    b.press("Command3");
    PageDriver d("Form3403", false);
    ASSERT_TRUE(d.page().isShown());
    EXPECT_EQ(d.form().caption(), u("1.4.4   H Αναδιπλουμενη κατευθυνομενη  κεραια δυο στοιχειων"));
    EXPECT_EQ(d.text("Text1"), u("28.4"));
    EXPECT_EQ(d.text("Text2"), u("19.05"));
    expectResults(d, kDefaults);
    const struct {
        const char *control, *text;
    } fixed[] = {{"Label26", "SWR=1.1/1"}, {"Label24", "Aπολαβη=5dbd"},  {"Label25", "E/O=15db"},
                 {"Label27", "Κατοψη κεραιας"}, {"Label8", "Μονωτικο"}, {"Label1", "Ζο=50Ω"},
                 {"Frame1", "BalUn"}, {"Frame2", "Γραμμη"}, {"Frame4", "Ολικο μηκος ανακλαστηρα"},
                 {"Frame11", "Ολικο μηκος διπολου"}, {"Command4", "ΥΠΟΛΟΓΙΣΜΟΣ"}};
    for (const auto &f : fixed)
        EXPECT_EQ(d.caption(u(f.control)), u(f.text)) << f.control;
    EXPECT_EQ(d.form().findMenuItem(u("mnuCurrentBalUnItem"))->caption(), u("Υπολογισμος BalUn"));
}

// Over the "BalUn" frame the mouse shows the page's own pointer; the
// drawings are there to load.
TEST_F(Form3403Test, PicturesAndTheBalunPointer)
{
    // The drawings must sit in pictures/ beside the test binary, and each missing file is named in
    // its failure.
    const QString pictures = QCoreApplication::applicationDirPath() + u("/pictures/");
    for (const char *file : {"Form3403_Frame1_MouseIcon.svg", "Form3403_Image1.svg", "Form3403b_Image1.svg",
                             "Form3403b_Image2.svg", "Form3403c_Image1.svg"})
        EXPECT_TRUE(QFileInfo::exists(pictures + u(file))) << file;
    // The test's program folder gets its own copy of the pointer drawing before the page opens, so
    // Frame1 has a mouse icon to load; Frame2 is expected to have none.
    const QString folder = rftest::tempProgramFolder() + u("/pictures");
    QDir().mkpath(folder);
    QFile::copy(pictures + u("Form3403_Frame1_MouseIcon.svg"), folder + u("/Form3403_Frame1_MouseIcon.svg"));
    PageDriver d("Form3403");
    EXPECT_TRUE(d.control("Frame1").hasMouseIcon());
    EXPECT_FALSE(d.control("Frame2").hasMouseIcon());
}

TEST_F(Form3403Test, WorkedExamples)
{
    // The start-up inputs reproduce kDefaults. At 50.1 MHz every length shrinks by 28.4 / 50.1, so
    // C goes from 0.157 to 0.089 m. "28,4" takes the comma as a decimal point, and 2 mm, being
    // thinner than 19.05 mm, lengthens A from 3.874 to 3.905 m while C stays 0.157 m.
    const struct {
        const char *f, *d;
        Results expected;
    } cases[] = {
        {"28.4", "19.05", kDefaults},
        {"50.1", "19.05", {"2.196 m", "1.098 m", "0.291 m", "0.089 m", "0.415 m", "0.795 m", "3.025 m", "2.778 m"}},
        {"28,4", "2", {"3.905 m", "1.953 m", "0.517 m", "0.157 m", "0.737 m", "1.412 m", "5.380 m", "4.940 m"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.f << " MHz, " << c.d << " mm");
        // Each case starts from freshly loaded pages, so no earlier inputs or results carry over.
        rftest::resetPages();
        PageDriver d("Form3403");
        computeWith(d, "Command4", c.f, c.d);
        expectResults(d, c.expected);
    }
}

// Against 19.05 mm a thinner conductor lengthens A, B and D (K ≥ 1), a
// thicker one shortens them (K ≤ 1); the gap C stays 0.0149086 λ.
TEST_F(Form3403Test, DiameterScalesAllButTheGap)
{
    const struct {
        const char *d;
        bool thinner;
    } cases[] = {{"1", true}, {"6", true}, {"25", false}, {"50", false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.d);
        rftest::resetPages();
        PageDriver d("Form3403");
        computeWith(d, "Command4", "14.2", "19.05");
        // Records A, B and D (Label2, Label4, Label5) at the 19.05 mm reference and 14.2 MHz.
        const double reference[] = {metres(d, "Label2"), metres(d, "Label4"), metres(d, "Label5")};
        const QString gap = d.caption(u("Label6"));
        // Only the diameter is given now, so the frequency stays at 14.2 MHz and any change comes
        // from the diameter alone.
        computeWith(d, "Command4", nullptr, c.d);
        const char *scaled[] = {"Label2", "Label4", "Label5"};
        for (int i = 0; i < 3; ++i) {
            if (c.thinner)
                EXPECT_GT(metres(d, scaled[i]), reference[i]) << scaled[i];
            else
                EXPECT_LT(metres(d, scaled[i]), reference[i]) << scaled[i];
        }
        EXPECT_EQ(d.caption(u("Label6")), gap);
        // C is 0.0149086 λ whatever the diameter: λ = 300 / 14.2 = 21.127 m, and 21.127 ×
        // 0.0149086 gives 0.3150 m.
        EXPECT_EQ(gap, u("0.315 m"));
    }
}

TEST_F(Form3403Test, RefusedInputsKeepTheResults)
{
    // "-2" with "0" brings only the frequency message, so the frequency is checked before the
    // diameter. Each refusal leaves the start-up results in place.
    const struct {
        const char *f, *d, *message;
    } cases[] = {
        {"", "19.05", kFrequencyMessage},
        {"abc", "19.05", kFrequencyMessage},
        {"-2", "0", kFrequencyMessage},
        {"28.4", "0", kDiameterMessage},
        {"28.4", "-3", kDiameterMessage},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "'" << c.f << "', '" << c.d << "'");
        rftest::resetPages();
        PageDriver d("Form3403");
        expectNotice(c.message);
        computeWith(d, "Command4", c.f, c.d);
        expectResults(d, kDefaults);
    }
}

TEST_F(Form3403Test, ClearEmptiesTheEightLabels)
{
    PageDriver d("Form3403");
    // Command2 empties the eight result labels, while the typed frequency and the fixed captions
    // stay.
    d.press("Command2");
    expectResults(d, {"", "", "", "", "", "", "", ""});
    EXPECT_EQ(d.text("Text1"), u("28.4"));
    EXPECT_EQ(d.caption("Label26"), u("SWR=1.1/1"));
}

// Clear, then the balun item: the frequency of the last results run; the
// frame's click does what the item does, a refused frequency included.
TEST_F(Form3403Test, BalunByMenuAndByFrame)
{
    for (const char *how : {"menu", "frame"}) {
        SCOPED_TRACE(how);
        // Both routes to the balun page run the same steps, which holds the frame's click to what
        // the menu item does.
        auto handOff = [&](PageDriver &d) {
            if (QLatin1String(how) == QLatin1String("menu"))
                d.menu("mnuCurrentBalUnItem");
            else
                d.click("Frame1");
        };
        rftest::resetPages();
        PageDriver d("Form3403");
        computeWith(d, "Command4", "50.1", nullptr);
        d.type("Text1", u("7.1"));   // typed, not computed
        d.press("Command2");
        // The balun page gets 50.1, the frequency last computed, rather than the 7.1 typed
        // afterwards, and clearing does not drop it.
        handOff(d);
        expectBalun("50.1");
        // Back on the Moxon page, a refused frequency is computed; the hand-off then warns and
        // passes 0.
        d.activate();
        expectNotice(kFrequencyMessage);
        computeWith(d, "Command4", "abc", nullptr);
        expectNotice(kBalunFrequencyMessage);
        handOff(d);
        expectBalun("0");
    }
}

} // namespace
