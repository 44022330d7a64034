// The monopole impedance pages (Form750r with its calculator, Form750x):
// the worked examples, the refusals, K and ho that follow f and d only, the
// activation that moves no focus, the windows at their own size, and the
// index entry that opens both.
#include "tests/support/driver.h"
#include "tests/support/scripted.h"
#include "app/page_traits.h"

#include <QApplication>
#include <gtest/gtest.h>

using rftest::PageDriver;

namespace {

// Tests for the monopole pages Form750r and Form750x, with a fixture that resets all pages before
// and after each test. Form750r takes f in Text1, the height h in Text2 and the diameter in Text3.
// It shows wavelength figures, the electrical height, the impedance, K and ho, which are checked
// against kDefaults for the default inputs 1.845, 9.6 and 50. A refused press must leave kDefaults
// on screen.
QString u(const char *s) { return QString::fromUtf8(s); }

class Form750Test : public ::testing::Test {
protected:
    void SetUp() override { rftest::resetPages(); }
    void TearDown() override { rftest::resetPages(); }
};

const char *const kResults[] = {"Label1", "Label5", "Label6", "Label2", "Label3", "Label29", "Label30", "Label7", "Label8"};
// With f 1.845, λ = 300 / 1.845 = 162.60 m, followed by λ/2 and λ/4. The height 9.6 is 9.6 /
// 162.60 × 360 = 21.3 degrees, Label3 is 20 × 9.6 = 192.0, and ho = 0.974 × 40.65 = 39.59 m.
const char *const kDefaults[] = {"162.60 m", "81.30 m", "40.65 m", "21.3 μοιρες", "192.0",
                                 "1.4 Ω =Rμ", "-761.2 Ω =Xμ", "0.974", "39.59 m"};

void expectResults(PageDriver &d, const char *const (&expected)[9])
{
    for (int k = 0; k < 9; ++k)
        EXPECT_EQ(d.caption(kResults[k]), u(expected[k])) << kResults[k];
}

TEST_F(Form750Test, DefaultsGiveTheWorkedExample)
{
    PageDriver d("Form750r");
    EXPECT_EQ(d.text("Text1"), "1.845");
    EXPECT_EQ(d.text("Text2"), "9.6");
    EXPECT_EQ(d.text("Text3"), "50");
    expectResults(d, kDefaults);
    EXPECT_EQ(d.caption("Frame1"), u("Συνθετη αντισταση μονοπολου Ζμ=Rμ+jXμ (περιπου)"));
    EXPECT_EQ(d.caption("Label4"), u("Προσοχη : Ζδιπολου =2 * Ζμονοπολου"));
    EXPECT_EQ(d.form().control(u("Command2")), nullptr);
    EXPECT_TRUE(rftest::messages().shown.empty());
}

TEST_F(Form750Test, QuarterWaveHeight)
{
    PageDriver d("Form750r");
    // A height equal to λ/4 is accepted, giving 90 degrees and 20 × 40.65 = 813.0.
    d.type("Text2", "40.65");
    d.press("Command1");
    EXPECT_EQ(d.caption("Label2"), u("90.0 μοιρες"));
    EXPECT_EQ(d.caption("Label3"), u("813.0"));
    EXPECT_EQ(d.caption("Label29"), u("36.5 Ω =Rμ"));
    EXPECT_EQ(d.caption("Label30"), u("21.1 Ω =Xμ"));
}

TEST_F(Form750Test, RefusedInputsKeepTheResults)
{
    struct Case {
        const char *box, *text, *message;
    };
    const QString height = u(" Δωστε h(m) > 0 και <= λ/4  Για να εκτιμησετε την αντισταση εισοδου "
                             "χρησιμοποιηστε το διαγραμμα");
    const Case cases[] = {
        {"Text2", "41", nullptr}, {"Text2", "0", nullptr}, {"Text2", "", nullptr},
        {"Text1", "", " Δωστε συχνοτητα f(MHZ) > 0 "},
        // Kept: the diameter message says d(m) though the box takes mm.
        {"Text3", "0", " Δωστε d(m) > 0 "},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.box) + " " + c.text);
        rftest::resetPages();
        PageDriver d("Form750r");
        d.type(u(c.box), u(c.text));
        rftest::expectMessage(u("ΠΡΟΣΟΧΗ "), c.message ? u(c.message) : height, rf::MsgResult::OK,
                              rf::MsgIcon::Information);
        d.press("Command1");
        expectResults(d, kDefaults);
    }
}

TEST_F(Form750Test, HeightAloneLeavesKAndHo)
{
    PageDriver d("Form750r");
    d.type("Text2", "20");
    d.press("Command1");
    EXPECT_EQ(d.caption("Label3"), u("400.0"));
    // K and ho stay because only h changed; a new diameter then changes K.
    EXPECT_EQ(d.caption("Label7"), u("0.974"));
    EXPECT_EQ(d.caption("Label8"), u("39.59 m"));
    d.type("Text3", "5");
    d.press("Command1");
    EXPECT_NE(d.caption("Label7"), u("0.974"));
}

TEST_F(Form750Test, ActivationComputesAndMovesNoFocus)
{
    PageDriver d("Form750r");
    d.focus("Text3");
    d.type("Text2", "40.65");
    // Activation recomputes from the typed height without taking the focus from Text3.
    d.activate();
    EXPECT_EQ(d.caption("Label2"), u("90.0 μοιρες"));
    EXPECT_EQ(d.focusedControl(), "Text3");
}

TEST_F(Form750Test, WindowsAtTheirOwnSizeOnlyTheReactancePageCentres)
{
    for (const char *page : {"Form750r", "Form750x"}) {
        EXPECT_TRUE(rf::traits::opensAtDesignSize(u(page))) << page;
        PageDriver d(page);
        EXPECT_FALSE(d.form().isMaximized()) << page;
        EXPECT_TRUE(d.visible("Image1")) << page;
    }
    // Both pages open unmaximised at design size, but only Form750x is centred when loaded.
    EXPECT_FALSE(rf::traits::centresAtLoad(u("Form750r")));
    EXPECT_TRUE(rf::traits::centresAtLoad(u("Form750x")));
    PageDriver x("Form750x");
    EXPECT_EQ(x.form().findMenuItem(u("mnuPrintItem"))->caption(), u("Eκτυπωση"));
    EXPECT_NE(x.form().findMenuItem(u("nuTipota1Item")), nullptr);
}

TEST_F(Form750Test, IndexEntryBringsBothForwardAndRecomputes)
{
    PageDriver index("Form10020");
    index.select("List1", 3);
    rf::Page &x = *rf::pages().byName(u("Form750x"));
    rf::Page &r = *rf::pages().byName(u("Form750r"));
    ASSERT_TRUE(x.isShown());
    ASSERT_TRUE(r.isShown());
    PageDriver rd("Form750r", false);
    EXPECT_EQ(rd.caption("Label2"), u("21.3 μοιρες"));
    rd.type("Text2", "40.65");
    // Selecting another entry and then entry 3 again brings Form750r forward with its typed height
    // kept and recomputed.
    index.select("List1", 2);
    index.select("List1", 3);
    QApplication::processEvents();
    EXPECT_EQ(QApplication::activeWindow(), r.loadedForm());
    EXPECT_EQ(rd.text("Text2"), "40.65");
    EXPECT_EQ(rd.caption("Label2"), u("90.0 μοιρες"));
}

} // namespace
