// The shared solenoid page: the CoilLink hand-off from other pages, the
// winding it shows, and the hand-off of the coil to the Q page.
#include "lib/module1.h"
#include "pages/coils/Form11.h"
#include "pages/coils/Form13b.h"
#include "platform/dispatch.h"
#include "tests/support/driver.h"
#include "tests/support/scripted.h"

#include <gtest/gtest.h>
#include <optional>

using rftest::PageDriver;
using CoilPitch = Form11::CoilPitch;

namespace {

// Converts a UTF-8 literal to a QString. The Greek captions and messages below must go through
// this to compare equal to what the page shows.
QString u(const char *s) { return QString::fromUtf8(s); }

// The title every Form11 check message carries in these tests, trailing space included; message
// expectations compare the text exactly.
const char *const kTitle = "ΠΡΟΣΟΧΗ ";
// Must match the page's former-diameter message character for character, spaces and asterisks
// included.
const char *const kFormerMessage = " Δωστε**** διαμετρο στελεχους πηνιου dπ > 0 ";
const char *const kWireMessage = " Δωστε * διαμετρο συρματος dσ > 0 ";

// A calling page's click handler: the hand-off runs inside it.
void callerHandsOver(const char *inductance, const char *former, const char *wire = nullptr,
                     CoilPitch pitch = CoilPitch::Unchanged)
{
    // A wire of nullptr becomes std::nullopt, so the page keeps whatever Text6 already holds. On a
    // closed page that is the start-up's 1.2 mm, as the kHandOffs rows show.
    rf::dispatch([&] {
        Form11::CoilLink(u(inductance), u(former),
                         wire ? std::optional<QString>(u(wire)) : std::nullopt, pitch);
    });
}

class Form11Test : public ::testing::Test {
protected:
    // Resetting on both sides means each test starts with no page loaded and leaves none behind
    // for the next.
    void SetUp() override { rftest::resetPages(); }
    void TearDown() override { rftest::resetPages(); }
    // The same Form11 instance the dispatched hand-offs reach through rf::pages(). Tests use it
    // for load and show state and for direct ui access.
    Form11 &page() { return rf::pages().get<Form11>(); }
};

// ---- the CoilLink hand-off: closed or open page × what the caller writes ----

struct HandOffCase {
    const char *what;
    bool pageOpen;        // open, with the user's 0.8 mm wire and p = 2
    const char *former;   // nullptr: the caller does not write Text5
    const char *wire;     // nullptr: the caller does not write Text6
    CoilPitch pitch;
    // afterwards
    const char *text5, *text6;
    bool spaced;          // Option2 selected
    const char *turns;    // Label33; nullptr: the former-diameter message instead
};

// Turns from Wheeler's formula in cm, L·(45.72·D' + 101.6·l) = D'²N² with
// D' = d + dσ/10 and l = (p·N + 1)·dσ/10, solved independently.
const HandOffCase kHandOffs[] = {
    {"closed, inductance only", false, nullptr, nullptr, CoilPitch::Unchanged, "Text5", "1.2", false, nullptr},
    {"closed, with former", false, "2.5", nullptr, CoilPitch::Unchanged, "2.5", "1.2", false, "397.34"},
    {"closed, with wire", false, "2.5", "1", CoilPitch::Unchanged, "2.5", "1", false, "339.56"},
    {"closed, with p=1", false, "2.5", "1", CoilPitch::Close, "2.5", "1", false, "339.56"},
    {"closed, with p=2", false, "2.5", "1", CoilPitch::Spaced, "2.5", "1", true, "660.92"},
    {"open, inductance only", true, nullptr, nullptr, CoilPitch::Unchanged, "5", "0.8", true, "150.65"},
    {"open, with former", true, "2.5", nullptr, CoilPitch::Unchanged, "2.5", "0.8", true, "539.50"},
    {"open, with wire", true, "2.5", "1", CoilPitch::Unchanged, "2.5", "1", true, "660.92"},
    {"open, with p=1", true, "2.5", "1", CoilPitch::Close, "2.5", "1", false, "339.56"},
    {"open, with p=2", true, "2.5", "1", CoilPitch::Spaced, "2.5", "1", true, "660.92"},
};

// Each row simulates a calling page's handler. It writes Label23 as 217.78, then writes the
// former, wire and option as the row says, then calls show(). The checks that follow are made once
// that has returned.
TEST_F(Form11Test, CoilLinkOnClosedAndOpenPage)
{
    for (const HandOffCase &c : kHandOffs) {
        SCOPED_TRACE(c.what);
        rftest::resetPages();
        if (c.pageOpen) {
            // The open state is reached the way a user would reach it. A 10 µH hand-off is
            // followed by typing a 0.8 mm wire and choosing spaced winding. The assertion on 13.30
            // turns confirms that starting point before the real hand-off.
            callerHandsOver("10", "5", "1", CoilPitch::Close);
            PageDriver d("Form11", false);
            d.type("Text6", "0.8");
            d.choose("Option2");   // runs the calculation at once
            ASSERT_EQ(d.caption("Label33").toStdString(), "13.30");
        } else {
            // The page must be unloaded here, so that show() loads it and runs its start-up, which
            // sets Text6 to 1.2 and selects Option1.
            ASSERT_FALSE(page().isLoaded());
        }
        // Only the closed-page row with no former expects a message. Its Text5 still holds the
        // design text "Text5", which the page rejects.
        if (!c.turns)
            rftest::expectMessage(u(kTitle), u(kFormerMessage));
        // Counted before the hand-off, so the check in the else-branch below sees exactly the one
        // message this hand-off produced.
        const size_t before = rftest::messages().shown.size();

        rf::dispatch([&] {
            auto &coil = rf::pages().get<Form11>();
            // Label23 is written before the inputs, as a caller would. The page reads it back as
            // the inductance and rewrites it with three decimals, 217.780.
            coil.ui().Label23->setCaption(QStringLiteral("217.78"));
            if (c.former)
                coil.ui().Text5->setText(u(c.former));
            if (c.wire)
                coil.ui().Text6->setText(u(c.wire));
            // Unchanged touches neither option. An open page therefore keeps the Option2 chosen
            // during setup, while a freshly loaded page keeps Option1.
            if (c.pitch == CoilPitch::Close)
                coil.ui().Option1->setValue(true);
            if (c.pitch == CoilPitch::Spaced)
                coil.ui().Option2->setValue(true);
            coil.show();
        });

        PageDriver d("Form11", false);
        EXPECT_TRUE(page().isShown());
        EXPECT_EQ(d.text("Text5").toStdString(), c.text5);
        EXPECT_EQ(d.text("Text6").toStdString(), c.text6);   // "1.2" only where the start-up ran
        EXPECT_EQ(d.value("Option2"), c.spaced);
        // The two options are exclusive, so each must be the complement of the other.
        EXPECT_EQ(d.value("Option1"), !c.spaced);
        if (c.turns) {
            EXPECT_EQ(d.caption("Label33").toStdString(), c.turns);
            EXPECT_EQ(d.caption("Label23").toStdString(), "217.780");
        } else {
            // Label33 still showing its design caption proves no winding result was written.
            EXPECT_EQ(d.caption("Label33").toStdString(), "Label33");
            EXPECT_EQ(rftest::messages().shown.size() - before, 1u);
        }
    }
}

// Here the caller bypasses CoilLink and sets the former before the inductance. The page still
// loads with its 1.2 mm wire and close winding, giving the same 12.29 turns as a fresh CoilLink
// hand-off.
TEST_F(Form11Test, CoilLinkWritingTheDiameterFirstWorksTheSame)
{
    rf::dispatch([] {
        auto &coil = rf::pages().get<Form11>();
        coil.ui().Text5->setText(QStringLiteral("5"));
        coil.ui().Label23->setCaption(QStringLiteral("10"));
        coil.show();
    });
    PageDriver d("Form11", false);
    EXPECT_EQ(d.text("Text6").toStdString(), "1.2");
    EXPECT_EQ(d.caption("Label33").toStdString(), "12.29");   // 10 µH, 5 cm, 1.2 mm, p = 1
}

// ---- worked examples and messages --------------------------------------------

struct Example {
    const char *what;
    // label23 goes straight into the caption and is parsed from there. Row three shows that a
    // trailing unit is accepted.
    const char *label23, *text5, *text6;
    bool spaced;
    const char *title, *message;   // expected message, or nullptr
    // Label33, Label36, Label41, Label23, Label6; nullptr: unchanged
    const char *turns, *length, *wire, *inductance, *resonance;
};

// The page's text for a calculation that faults at run time, expected in the empty-inductance row.
const char *const kFault = rf::kFaultText;

// Traced check for the first two rows. Close-wound N = 11.82 gives l = (11.82 + 1)·0.1 = 1.28 cm
// and wire π·5.1·11.82 cm = 1.89 m. Spaced N = 14.34 gives l = (2·14.34 + 1)·0.1 = 2.97 cm. An
// empty inductance winds N = 0, leaving l = 0.10 cm.
const Example kExamples[] = {
    {"10 µH close-wound", "10", "5", "1", false, nullptr, nullptr,
     "11.82", "1.28 cm", "1.89 m", "10.000", "37.59 MHZ"},
    {"10 µH spaced", "10", "5", "1", true, nullptr, nullptr,
     "14.34", "2.97 cm", "2.30 m", "10.000", "36.66 MHZ"},
    {"a caller's result label with its unit", "217.78 μΗ", "5", "1", false, nullptr, nullptr,
     "104.56", "10.56 cm", "16.74 m", "217.780", "6.48 MHZ"},
    {"decimal comma in the former", "10", "5,0", "1", false, nullptr, nullptr,
     "11.82", "1.28 cm", "1.89 m", "10.000", "37.59 MHZ"},
    {"former left as its design text", "10", "Text5", "1", false, kTitle, kFormerMessage,
     nullptr, nullptr, nullptr, nullptr, nullptr},
    {"former 0", "10", "0", "1", false, kTitle, kFormerMessage, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"former negative, wire 0: the former is checked first", "10", "-2", "0", false, kTitle, kFormerMessage,
     nullptr, nullptr, nullptr, nullptr, nullptr},
    {"wire 0", "10", "5", "0", false, kTitle, kWireMessage, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"wire empty", "10", "5", "", false, kTitle, kWireMessage, nullptr, nullptr, nullptr, nullptr, nullptr},
    // L = 0 winds no turns: the self-resonance divides by zero after the
    // winding labels were written.
    {"empty inductance", "", "5", "1", false, "ΠΡΟΣΟΧΗ ", kFault,
     "0.00", "0.10 cm", "0.00 m", "0.000", nullptr},
};

// Each row starts from a handed-over 1.5 µH coil, so every label already holds a result. A nullptr
// column is then checked against that earlier caption.
TEST_F(Form11Test, WorkedExamplesAndMessages)
{
    for (const Example &e : kExamples) {
        SCOPED_TRACE(e.what);
        rftest::resetPages();
        callerHandsOver("1.5", "5", "1", CoilPitch::Close);   // a coil on screen to compare with
        PageDriver d("Form11", false);
        if (e.spaced)
            d.choose("Option2");
        // Label23 is a label, not a box, so it is set directly rather than typed.
        page().ui().Label23->setCaption(u(e.label23));
        d.type("Text5", u(e.text5));
        d.type("Text6", u(e.text6));
        // The order must match the expected array built after the press, index for index.
        const QStringList names = {"Label33", "Label36", "Label41", "Label23", "Label6"};
        QStringList before;
        for (const QString &n : names)
            before << d.caption(n);
        // The expectation is registered before the press because the message box is raised during
        // it.
        if (e.title)
            rftest::expectMessage(u(e.title), u(e.message), rf::MsgResult::OK, rf::MsgIcon::Information);
        d.press("Command1");

        const char *expected[] = {e.turns, e.length, e.wire, e.inductance, e.resonance};
        for (int i = 0; i < names.size(); ++i) {
            SCOPED_TRACE(names[i].toStdString());
            const QString want = expected[i] ? u(expected[i]) : before[i];
            EXPECT_EQ(d.caption(names[i]).toStdString(), want.toStdString());
        }
    }
}

// The first winding uses the full 0.12345 µH. A later press parses the rounded caption 0.123, so
// the smaller inductance yields a slightly higher self-resonance.
TEST_F(Form11Test, RoundedInductanceIsReadBackByLaterCalculations)
{
    callerHandsOver("0.12345", "5", "1", CoilPitch::Close);
    PageDriver d("Form11", false);
    EXPECT_EQ(d.text("Text6").toStdString(), "1");
    EXPECT_EQ(d.caption("Label23").toStdString(), "0.123");
    EXPECT_EQ(d.caption("Label6").toStdString(), "281.54 MHZ");   // wound for 0.12345 µH
    d.press("Command1");
    EXPECT_EQ(d.caption("Label6").toStdString(), "282.01 MHZ");   // wound for 0.123 µH
}

// Typing a new wire does not recompute, so 11.82 still stands. Activating the page recomputes with
// 1.2 mm, giving 12.29.
TEST_F(Form11Test, ComingBackFromAnotherPageRecomputes)
{
    callerHandsOver("10", "5", "1", CoilPitch::Close);
    PageDriver d("Form11", false);
    d.type("Text6", "1.2");
    EXPECT_EQ(d.caption("Label33").toStdString(), "11.82");
    d.activate();
    EXPECT_EQ(d.caption("Label33").toStdString(), "12.29");
}

TEST_F(Form11Test, NegativeInductanceShowsTheWindingMessageAndGoesOn)
{
    callerHandsOver("10", "5", "1", CoilPitch::Close);
    PageDriver d("Form11", false);
    page().ui().Label23->setCaption(QStringLiteral("-1"));
    // Whatever the last winding of any page left in the shared results is
    // shown again, with its self-resonance.
    CoilN = 3;
    // The labels show these shared results in the units they hold: 0.4 reads as "0.40 cm" and 0.5
    // as "0.50 m".
    CoilLength = 0.4;
    CoilWireLength = 0.5;
    // This message uses its own title, not kTitle.
    rftest::expectMessage(u("ΠΡΟΣΟΧΗ Δ<0"), u("Μη αποδεκτο αποτελεσμα , Αλλαξε την τελευταια εισαγωγη"));
    d.press("Command1");
    EXPECT_EQ(d.caption("Label33").toStdString(), "3.00");
    EXPECT_EQ(d.caption("Label36").toStdString(), "0.40 cm");
    EXPECT_EQ(d.caption("Label41").toStdString(), "0.50 m");
    EXPECT_EQ(d.caption("Label23").toStdString(), "-1.000");
    EXPECT_EQ(d.caption("Label6").toStdString(), "117.34 MHZ");   // 2987.04·(0.4/5.1)^0.2/(5.1·3)
}

// Closing unloads the page. The next hand-off passes no wire and an unchanged pitch, yet gets the
// start-up's 1.2 mm and close winding, not the previous coil's 0.8 mm and spaced winding.
TEST_F(Form11Test, CloseButtonUnloadsAndTheNextCallerStartsAfresh)
{
    callerHandsOver("10", "5", "0.8", CoilPitch::Spaced);
    PageDriver d("Form11", false);
    d.press("Command2");
    EXPECT_FALSE(page().isLoaded());
    callerHandsOver("10", "5");
    EXPECT_EQ(d.text("Text6").toStdString(), "1.2");
    EXPECT_TRUE(d.value("Option1"));
    EXPECT_EQ(d.caption("Label33").toStdString(), "12.29");
}

// ---- the "Q" hand-off to Form13b ----------------------------------------------

TEST_F(Form11Test, QHandsTheCoilAsShownToTheQPage)
{
    // 8.193 µH close-wound on 5 cm with 1 mm wire shows N = 10.50 and
    // l = 1.15 cm: z = 1.15/10.5/0.1 = 1.10 passes the spacing check.
    callerHandsOver("8.193", "5", "1", CoilPitch::Close);
    PageDriver coil("Form11", false);
    ASSERT_EQ(coil.caption("Label33").toStdString(), "10.50");
    // Command3 copies the coil's shown values into Form13b: former, wire, turns, length and
    // inductance.
    coil.press("Command3");

    PageDriver q("Form13b", false);
    EXPECT_TRUE(q.page().isShown());
    EXPECT_EQ(q.text("Text2").toStdString(), "5");
    EXPECT_EQ(q.text("Text4").toStdString(), "1");
    EXPECT_EQ(q.text("Text5").toStdString(), "10.5");
    EXPECT_EQ(q.caption("Label1").toStdString(), "8.193");
    EXPECT_EQ(q.text("Text3").toStdString(), "1.15");
    EXPECT_EQ(q.text("Text1").toStdString(), "1.845");
    EXPECT_TRUE(q.visible("Label1"));
    EXPECT_TRUE(q.visible("Label4"));
    // ITT: x = 1.15/5.1, K = 20.10, Q = K·5.1·√1.845 = 139.
    EXPECT_EQ(q.caption("Label2").toStdString(), "139");
    // x = 1.15/5.1 = 0.2255, shown rounded to two places.
    EXPECT_EQ(q.caption("Label18").toStdString(), "0.23");
}

TEST_F(Form11Test, QKeepsTheFrequencyOfAnOpenQPage)
{
    PageDriver q("Form13b");
    q.type("Text1", "7");
    callerHandsOver("8.193", "5", "1", CoilPitch::Close);
    PageDriver coil("Form11", false);
    coil.press("Command3");
    EXPECT_EQ(q.text("Text1").toStdString(), "7");
    // With Text1 kept at 7, Q scales by √(7/1.845): 139·1.948 ≈ 271.
    EXPECT_EQ(q.caption("Label2").toStdString(), "271");
    EXPECT_EQ(q.caption("Label3").toStdString(), "0.0250 mm");
}

TEST_F(Form11Test, QBeforeAnySuccessfulCalculationPassesZeros)
{
    // Registered before the page opens, because opening with no caller computes at once and
    // rejects the design text in Text5.
    rftest::expectMessage(u(kTitle), u(kFormerMessage));
    PageDriver coil("Form11");   // no caller: the former reads "Text5"
    // Command3 raises its own message with a different wording before handing over values that no
    // successful calculation has set.
    rftest::expectMessage(u(kTitle), u(" Δωστε διαμετρο πηνιου dπ(cm) > 0 "));
    coil.press("Command3");
    PageDriver q("Form13b", false);
    EXPECT_EQ(q.text("Text2").toStdString(), "0");
    EXPECT_EQ(q.text("Text5").toStdString(), "0");
    EXPECT_EQ(q.text("Text3").toStdString(), "0");
    EXPECT_EQ(q.caption("Label1").toStdString(), "0");
}

TEST_F(Form11Test, InductanceRowOfTheQPageHidesAgainWhenOpenedFromTheIndex)
{
    callerHandsOver("8.193", "5", "1", CoilPitch::Close);
    PageDriver coil("Form11", false);
    coil.press("Command3");
    PageDriver q("Form13b", false);
    ASSERT_TRUE(q.visible("Label4"));
    q.close();
    // Opened from the index instead of from Form11, the page hides the inductance row shown by the
    // hand-off.
    ASSERT_TRUE(rf::openPage(QStringLiteral("Form13b")));
    EXPECT_FALSE(q.visible("Label1"));
    EXPECT_FALSE(q.visible("Label4"));
}

} // namespace
