// The older solenoid page: both directions of the calculation, the choices
// that lock and colour the boxes, the hand-off from the vertical page and
// the coil picture's hand-off to the Q page.
#include "pages/coils/Form720.h"
#include "platform/dispatch.h"
#include "platform/numbers.h"
#include "tests/support/driver.h"
#include "tests/support/scripted.h"

#include <gtest/gtest.h>

using rftest::PageDriver;

namespace {

QString u(const char *s) { return QString::fromUtf8(s); }

const char *const kTitle = "ΠΡΟΣΟΧΗ ";
const QColor kEntry(128, 255, 128);
const QColor kResult(255, 192, 255);

// The hand-off of the vertical page: inductance, "inductance known", p = 2,
// length from the pitch; inside the caller's click handler.
void verticalPageHandsOver(const QString &inductance)
{
    rf::dispatch([&] {
        auto &coil = rf::pages().get<Form720>();
        coil.ui().Text5->setText(inductance);
        coil.ui().Option2->setValue(true);
        coil.ui().Option4->setValue(true);
        coil.ui().Check1->setValue(0);
        coil.load();
        coil.show();
    });
}

bool entryBox(PageDriver &d, const char *box)
{
    auto *t = d.form().find<rf::TextBox>(u(box));
    return !t->locked() && t->backColor() == kEntry;
}

bool resultBox(PageDriver &d, const char *box)
{
    auto *t = d.form().find<rf::TextBox>(u(box));
    return t->locked() && t->backColor() == kResult;
}

struct Case {
    const char *what;
    const char *known;      // "Option1" turns known, "Option2" inductance known
    int lengthKnown;        // Check1
    const char *pitch;      // "Option3" p = 1, "Option4" p = 2
    const char *n, *d, *l, *ds, *L;   // typed into Text1 to Text5; nullptr: as they stand
    const char *title, *message;
    const char *turns, *length, *inductance, *wire;   // Text1, Text3, Text5, Label10; nullptr: unchanged
};

// Results not given as worked examples were computed independently from
// Wheeler's formula in cm, L = (D'·N)²/(101.6·l' + 45.72·D'), D' = d + dσ/10,
// and the wire length √((3.14·d)² + (p·dσ/10)²)·N/100.
const Case kCases[] = {
    {"turns and length known", "Option1", 1, "Option3", "10", "5", "2", "1", nullptr, nullptr, nullptr,
     "10", "2", "6.103 μΗ", "1.570 m"},
    {"turns known, length from p = 2: l' = 2.0", "Option1", 0, "Option4", "10", "5", nullptr, "1", nullptr,
     nullptr, nullptr, "10", "2.100 cm", "5.961 μΗ", "1.570 m"},
    {"turns known, length from p = 1", "Option1", 0, "Option3", "10", "5", nullptr, "1", nullptr, nullptr, nullptr,
     "10", "1.100 cm", "7.769 μΗ", "1.570 m"},
    {"inductance and length known: the length shown is that of the turns", "Option2", 1, "Option3", nullptr, "5",
     "2", "1", "20", nullptr, nullptr, "18.10 σπειρες", "1.910 cm", "20", "2.842 m"},
    {"inductance and length known, p = 2", "Option2", 1, "Option4", nullptr, "5", "2", "1", "20", nullptr, nullptr,
     "18.10 σπειρες", "3.721 cm", "20", "2.842 m"},
    {"inductance known, length from p = 2", "Option2", 0, "Option4", nullptr, "5", nullptr, "1", "20", nullptr,
     nullptr, "23.31 σπειρες", "4.763 cm", "20", "3.734 m"},
    {"inductance known, length from p = 1", "Option2", 0, "Option3", nullptr, "5", nullptr, "1", "20", nullptr,
     nullptr, "17.85 σπειρες", "1.885 cm", "20", "2.859 m"},
    {"a computed inductance read back with its unit", "Option2", 1, "Option3", nullptr, "5", "2", "1",
     "6.103 μΗ", nullptr, nullptr, "10.00 σπειρες", "1.100 cm", "6.103 μΗ", "1.570 m"},
    {"turns known, length 0", "Option1", 1, "Option3", "10", "5", "0", "1", nullptr, kTitle,
     " Δωστε μηκος πηνιου > 0 ", nullptr, nullptr, nullptr, nullptr},
    {"inductance known, length 0", "Option2", 1, "Option3", nullptr, "5", "0", "1", "20", kTitle,
     " Δωστε μηκος πηνιου > 0 ", nullptr, nullptr, nullptr, nullptr},
    {"turns 0", "Option1", 1, "Option3", "0", "5", "2", "1", nullptr, kTitle, " Δωστε σπειρες πηνιου N > 0 ",
     nullptr, nullptr, nullptr, nullptr},
    {"turns not a number, diameter 0: turns first", "Option1", 1, "Option3", "abc", "0", "2", "1", nullptr, kTitle,
     " Δωστε σπειρες πηνιου N > 0 ", nullptr, nullptr, nullptr, nullptr},
    {"turns known, diameter 0", "Option1", 1, "Option3", "10", "0", "2", "1", nullptr, kTitle,
     " Δωστε διαμετρο πηνιου dp  > 0 ", nullptr, nullptr, nullptr, nullptr},
    {"turns known, wire 0", "Option1", 0, "Option3", "10", "5", nullptr, "0", nullptr, kTitle,
     " Δωστε διαμετρος συρματος ds > 0 ", nullptr, nullptr, nullptr, nullptr},
    {"inductance known, diameter and inductance 0: diameter first", "Option2", 0, "Option3", nullptr, "0", nullptr,
     "1", "0", kTitle, " Δωστε διαμετρο πηνιου dp  > 0 ", nullptr, nullptr, nullptr, nullptr},
    {"inductance known, wire empty", "Option2", 0, "Option3", nullptr, "5", nullptr, "", "20", kTitle,
     " Δωστε διαμετρος συρματος ds > 0 ", nullptr, nullptr, nullptr, nullptr},
    {"inductance known, inductance 0", "Option2", 0, "Option4", nullptr, "5", nullptr, "1", "0", kTitle,
     " Δωστε αυτεπαγωγη πηνιου L > 0 ", nullptr, nullptr, nullptr, nullptr},
    // A length far shorter than the wire makes the formula's length so
    // negative that the turns would be the root of a negative number.
    {"inductance known, length shorter than the wire", "Option2", 1, "Option3", nullptr, "5", "0.01", "50", "20",
     rf::kFaultTitle, rf::kFaultText, nullptr, nullptr, nullptr, nullptr},
};

TEST(Form720, WorkedExamplesAndMessages)
{
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.what);
        rftest::resetPages();
        PageDriver d("Form720");
        // The choices first: the pitch presses the results button with the
        // start-up values, which compute.
        d.choose(u(c.known));
        d.check("Check1", c.lengthKnown);
        d.choose(u(c.pitch));
        const QStringList names = {"Text1", "Text3", "Text5", "Label10"};
        const std::pair<const char *, const char *> typed[] = {
            {"Text1", c.n}, {"Text2", c.d}, {"Text3", c.l}, {"Text4", c.ds}, {"Text5", c.L}};
        for (const auto &[box, text] : typed)
            if (text)
                d.type(box, u(text));
        QStringList before;
        for (const QString &n : names)
            before << d.text(n);
        if (c.title)
            rftest::expectMessage(u(c.title), u(c.message), rf::MsgResult::OK, rf::MsgIcon::Information);
        d.press("Command1");
        const char *expected[] = {c.turns, c.length, c.inductance, c.wire};
        for (int i = 0; i < names.size(); ++i) {
            SCOPED_TRACE(names[i].toStdString());
            EXPECT_EQ(d.text(names[i]).toStdString(), (expected[i] ? u(expected[i]) : before[i]).toStdString());
        }
    }
    rftest::resetPages();
}

TEST(Form720, StartUpComputesTheExampleFromItsTurns)
{
    rftest::resetPages();
    PageDriver d("Form720");
    EXPECT_TRUE(d.value("Option1"));
    EXPECT_TRUE(d.value("Check1"));
    EXPECT_TRUE(d.value("Option3"));
    EXPECT_EQ(d.text("Text1").toStdString(), "10");
    EXPECT_EQ(d.text("Text2").toStdString(), "5");
    EXPECT_EQ(d.text("Text3").toStdString(), "2");
    EXPECT_EQ(d.text("Text4").toStdString(), "1");
    EXPECT_EQ(d.text("Text5").toStdString(), "6.103 μΗ");
    EXPECT_EQ(d.caption("Label10").toStdString(), "1.570 m");
    EXPECT_TRUE(entryBox(d, "Text1"));
    EXPECT_TRUE(entryBox(d, "Text2"));
    EXPECT_TRUE(entryBox(d, "Text3"));
    EXPECT_TRUE(entryBox(d, "Text4"));
    EXPECT_TRUE(resultBox(d, "Text5"));
    // Turns and length given: the pitch plays no part and its row is hidden.
    EXPECT_FALSE(d.visible("Label6"));
    EXPECT_FALSE(d.visible("Label7"));
    EXPECT_FALSE(d.visible("Frame2"));
    rftest::resetPages();
}

TEST(Form720, ChoicesLockColourAndShowThePitchRow)
{
    rftest::resetPages();
    PageDriver d("Form720");
    d.choose("Option2");
    EXPECT_TRUE(resultBox(d, "Text1"));
    EXPECT_TRUE(entryBox(d, "Text5"));
    EXPECT_FALSE(d.visible("Frame2"));   // only unticking the length shows it
    d.check("Check1", 0);
    EXPECT_TRUE(resultBox(d, "Text3"));
    EXPECT_TRUE(d.visible("Label6"));
    EXPECT_TRUE(d.visible("Label7"));
    EXPECT_TRUE(d.visible("Frame2"));
    d.check("Check1", 1);
    EXPECT_TRUE(entryBox(d, "Text3"));
    EXPECT_TRUE(d.visible("Frame2"));    // inductance known: the pitch still counts
    d.choose("Option1");
    EXPECT_TRUE(entryBox(d, "Text1"));
    EXPECT_TRUE(resultBox(d, "Text5"));
    EXPECT_TRUE(d.visible("Frame2"));    // the row follows at the next calculation
    d.press("Command1");
    EXPECT_FALSE(d.visible("Frame2"));
    rftest::resetPages();
}

TEST(Form720, ClearingEmptiesOnlyTheWireLength)
{
    rftest::resetPages();
    PageDriver d("Form720");
    d.press("Command2");
    EXPECT_EQ(d.caption("Label10").toStdString(), "");
    EXPECT_EQ(d.text("Text1").toStdString(), "10");
    EXPECT_EQ(d.text("Text3").toStdString(), "2");
    EXPECT_EQ(d.text("Text5").toStdString(), "6.103 μΗ");
    rftest::resetPages();
}

TEST(Form720, ComingBackRecomputesFromTheBoxes)
{
    rftest::resetPages();
    PageDriver d("Form720");
    d.type("Text1", "20");
    d.activate();
    EXPECT_EQ(d.text("Text5").toStdString(), "24.410 μΗ");   // (5.1·20)²/(101.6·1.9 + 45.72·5.1)
    rftest::resetPages();
}

// ---- the hand-off from the vertical page ------------------------------------------

TEST(Form720, VerticalPageHandOffOnClosedPage)
{
    rftest::resetPages();
    verticalPageHandsOver(QStringLiteral("20"));
    PageDriver d("Form720", false);
    EXPECT_TRUE(d.page().isShown());
    EXPECT_TRUE(d.value("Option2"));
    EXPECT_FALSE(d.value("Check1"));
    EXPECT_TRUE(d.value("Option4"));
    EXPECT_TRUE(d.visible("Frame2"));
    EXPECT_TRUE(resultBox(d, "Text1"));
    EXPECT_TRUE(resultBox(d, "Text3"));
    EXPECT_TRUE(entryBox(d, "Text5"));
    EXPECT_EQ(d.text("Text2").toStdString(), "5");
    EXPECT_EQ(d.text("Text4").toStdString(), "1");
    EXPECT_EQ(d.text("Text5").toStdString(), "20");
    EXPECT_EQ(d.text("Text1").toStdString(), "23.31 σπειρες");
    EXPECT_EQ(d.text("Text3").toStdString(), "4.763 cm");
    EXPECT_EQ(d.caption("Label10").toStdString(), "3.734 m");
    rftest::resetPages();
}

TEST(Form720, VerticalPageHandOffOnOpenPageKeepsTheUsersDiameters)
{
    rftest::resetPages();
    PageDriver d("Form720");
    d.type("Text2", "3");
    d.type("Text4", "0.8");
    verticalPageHandsOver(QStringLiteral("20"));
    EXPECT_EQ(d.text("Text2").toStdString(), "3");
    EXPECT_EQ(d.text("Text4").toStdString(), "0.8");
    EXPECT_EQ(d.text("Text1").toStdString(), "41.44 σπειρες");
    EXPECT_EQ(d.text("Text3").toStdString(), "6.710 cm");
    EXPECT_EQ(d.caption("Label10").toStdString(), "4.008 m");
    rftest::resetPages();
}

// ---- the coil picture hands the coil to Form13 --------------------------------------

TEST(Form720, PictureHandsTheCoilWithItsMeanDiameterToTheQPage)
{
    rftest::resetPages();
    verticalPageHandsOver(QStringLiteral("20"));
    PageDriver d("Form720", false);
    d.press("Image1");
    PageDriver q("Form13", false);
    EXPECT_TRUE(q.page().isShown());
    EXPECT_EQ(q.caption("Label1").toStdString(), "20");
    EXPECT_EQ(q.caption("Label10").toStdString(), "5.1");   // d + dσ/10, not the former's 5
    EXPECT_EQ(q.caption("Label11").toStdString(), "1");
    EXPECT_NEAR(rf::val(q.caption("Label12")), 23.3148763, 1e-6);   // full precision
    EXPECT_EQ(q.caption("Label13").toStdString(), "2");
    EXPECT_EQ(q.text("Text1").toStdString(), "1.85");
    // ITT over l = 2·N·0.1 = 4.663 cm, D' = 5.2 cm at 1.85 MHz.
    EXPECT_EQ(q.caption("Label2").toStdString(), "275");
    rftest::resetPages();
}

TEST(Form720, PictureHandsTheFormerDiameterWhenTheTurnsAreKnown)
{
    rftest::resetPages();
    PageDriver d("Form720");
    d.press("Image1");
    PageDriver q("Form13", false);
    EXPECT_NEAR(rf::val(q.caption("Label1")), 6.1025974, 1e-6);   // L as computed, not as shown
    EXPECT_EQ(q.caption("Label10").toStdString(), "5");
    EXPECT_EQ(q.caption("Label12").toStdString(), "10");
    EXPECT_EQ(q.caption("Label13").toStdString(), "1");
    rftest::resetPages();
}

} // namespace
