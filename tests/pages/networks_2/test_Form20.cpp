// The two-section matching page: worked examples, the three input
// messages, clearing, and the colours that tie each cable to its sections.
#include "lib/module1.h"
#include "pages/networks_2/Form20.h"
#include "tests/support/driver.h"
#include "tests/support/page_test.h"
#include "tests/support/scripted.h"

#include <gtest/gtest.h>

using rftest::PageDriver;

namespace {

// Turns the source's UTF-8 literals (the Greek messages, the "Ω") into QString, so they compare
// equal to the captions the page writes.
QString u(const char *s) { return QString::fromUtf8(s); }
// Title that every refusal message must carry; the trailing space is part of it.
const char *const kTitle = "ΠΡΟΣΟΧΗ ";

class Form20Test : public rftest::PageTest {};

// What the page shows: the wavelength, the length of a 50 Ω section and of a 75 Ω section.
struct Lengths {
    const char *lambda, *l50, *l75;
};

// Each section is shown twice, once per pair of labels: Label3 and Label4 carry the 50 Ω length,
// Label1 and Label2 the 75 Ω one, Label5 the wavelength.
void expectLengths(PageDriver &d, const Lengths &l)
{
    EXPECT_EQ(d.caption("Label5"), u(l.lambda));
    EXPECT_EQ(d.caption("Label3"), u(l.l50));
    EXPECT_EQ(d.caption("Label4"), u(l.l50));
    EXPECT_EQ(d.caption("Label1"), u(l.l75));
    EXPECT_EQ(d.caption("Label2"), u(l.l75));
}

// Computed as the page opens with f 145, vf1 0.66 and vf2 0.82; refused presses must leave exactly
// these.
const Lengths kAtOpening = {"2.0675 m", "0.1112 m", "0.1382 m"};

TEST_F(Form20Test, WorkedExamples)
{
    // A null f means no press, so that case checks the start-up computation; a null vf1 keeps the
    // start velocity factors.
    const struct {
        const char *what, *f, *vf1, *vf2;
        Lengths expected;
    } cases[] = {
        {"at opening, 145 MHz", nullptr, nullptr, nullptr, kAtOpening},
        {"14.2 MHz", "14.2", nullptr, nullptr, {"21.1121 m", "1.1356 m", "1.4109 m"}},
        {"decimal comma", "14,2", nullptr, nullptr, {"21.1121 m", "1.1356 m", "1.4109 m"}},
        // no upper bound on the velocity factors
        {"velocity factors 1 and 1.5", "14.2", "1", "1.5", {"21.1121 m", "1.7206 m", "2.5810 m"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // Pages are reset so that each case opens Form20 afresh with its start values.
        rftest::resetPages();
        PageDriver d("Form20");
        EXPECT_EQ(d.text("Text1"), u("145"));
        EXPECT_EQ(d.text("Text2"), u("0.66"));
        EXPECT_EQ(d.text("Text3"), u("0.82"));
        if (c.f) {
            d.type("Text1", u(c.f));
            if (c.vf1) {
                d.type("Text2", u(c.vf1));
                d.type("Text3", u(c.vf2));
            }
            d.press("Command1");
        }
        expectLengths(d, c.expected);
    }
}

// The first failing check speaks; every result stays as it was.
TEST_F(Form20Test, RefusedInputsChangeNoResult)
{
    // The rows pin the order of the checks: f, then vf1, then vf2. The two-zero rows show that
    // only the first failing check gives a message, and the "vf2 empty" row shows that an empty
    // box is refused like 0.
    const struct {
        const char *what, *f, *vf1, *vf2, *message;
    } cases[] = {
        {"f 0", "0", "0.66", "0.82", " Δωστε συχνοτητα f(ΜΗΖ) > 0 "},
        {"f 0 before vf1 0", "0", "0", "0.82", " Δωστε συχνοτητα f(ΜΗΖ) > 0 "},
        {"vf1 0: the 50 Ω cable", "14.2", "0", "0.82", " Δωστε τον vf1 του καλωδιου 50Ω"},
        {"vf1 0 before vf2 0", "14.2", "0", "0", " Δωστε τον vf1 του καλωδιου 50Ω"},
        {"vf2 0: the 75 Ω cable", "14.2", "0.66", "0", " Δωστε τον vf2 του καλωδιου 75Ω"},
        {"vf2 empty", "14.2", "0.66", "", " Δωστε τον vf2 του καλωδιου 75Ω"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        rftest::resetPages();
        PageDriver d("Form20");
        d.type("Text1", u(c.f));
        d.type("Text2", u(c.vf1));
        d.type("Text3", u(c.vf2));
        // Expected before the press: exactly this text, with one OK button and the information
        // icon.
        rftest::expectMessage(u(kTitle), u(c.message), rf::MsgResult::OK, rf::MsgIcon::Information);
        d.press("Command1");
        // The opening lengths remain, so a refused press writes none of the five labels.
        expectLengths(d, kAtOpening);
    }
}

TEST_F(Form20Test, ClearEmptiesTheResultsAndFocusesTheFrequency)
{
    PageDriver d("Form20");
    d.type("Text1", "14.2");
    // Focus is moved away from Text1 first, so that the check after the clear proves that Command2
    // moves it back.
    d.focus("Text3");
    d.press("Command2");
    expectLengths(d, {"", "", ""});
    EXPECT_EQ(d.focusedControl(), u("Text1"));
    EXPECT_EQ(d.text("Text1"), u("14.2"));
    d.activate();   // computes the boxes as they stand
    // Text1 still holds 14.2, so activation gives the same lengths as the 14.2 MHz worked example.
    expectLengths(d, {"21.1121 m", "1.1356 m", "1.4109 m"});
}

// Light green for the 50 Ω cable, yellow for the 75 Ω cable: each
// velocity-factor box and the sections cut from that cable.
TEST_F(Form20Test, ColoursTieEachCableToItsSections)
{
    PageDriver d("Form20");
    const QColor green(128, 255, 128), yellow(255, 255, 0);
    for (const char *c : {"Text2", "Label3", "Label4"})
        EXPECT_EQ(d.control(u(c)).backColor(), green) << c;
    for (const char *c : {"Text3", "Label1", "Label2"})
        EXPECT_EQ(d.control(u(c)).backColor(), yellow) << c;
    // The wavelength belongs to neither cable, so its label stays white.
    EXPECT_EQ(d.control("Label5").backColor(), QColor(Qt::white));
}

// The note starts and ends with a line break, its six lines in order.
TEST_F(Form20Test, NoteLines)
{
    PageDriver d("Form20");
    const QString note = d.text("Text4");
    EXPECT_TRUE(note.startsWith(CrLf()));
    EXPECT_TRUE(note.endsWith(CrLf()));
    // The leading and trailing breaks give empty first and last parts, so the six lines split into
    // eight parts, with the text at indexes 1 to 6.
    QStringList lines = note.split(CrLf());
    ASSERT_EQ(lines.size(), 8);
    EXPECT_EQ(lines[1].trimmed(), u("Με την ιδέα αυτή μπορούμε να προσαρμόσουμε 50Ω"));
    EXPECT_EQ(lines[3].trimmed(), u("κεραία κάνοντας χρήση 75 Ω καλώδια  πχ καλώδια TV."));
    EXPECT_EQ(lines[6].trimmed(), u("υπολογισμού f"));
}

} // namespace
