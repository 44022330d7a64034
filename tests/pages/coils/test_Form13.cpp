// Coil Q of the older solenoid page: three formulas over the coil that
// Form720 leaves in the hidden labels.
#include "lib/module1.h"
#include "pages/coils/Form13.h"
#include "platform/dispatch.h"
#include "tests/support/driver.h"
#include "tests/support/scripted.h"

#include <gtest/gtest.h>

using rftest::PageDriver;

namespace {

// Decodes a UTF-8 literal, because the expected Greek captions and messages are written as UTF-8
// in this source and must compare equal to the page's QString text.
QString u(const char *s) { return QString::fromUtf8(s); }

// Title of the input-check messages; its trailing space is part of the text that is compared.
const char *const kTitle = "ΠΡΟΣΟΧΗ ";
// Expected for an empty, zero or negative frequency on any of the three buttons, as the cases
// typing "", "0" and "-1" show.
const char *const kNoFrequency = " Δωστε την συχνοτητα f > 0 ";
// This page's spacing of the range message differs from Form13b's.
const char *const kRange =
    " για να εκτιμηθει το Q του πηνιου αερος πρεπει ( 0,2<μηκος/διαμετρο <5,0 ) ,αλλαξτε ενα απο τα δυο στοιχεια ";

// One scripted run: reload the page, overwrite some hidden coil labels, type the frequency, press
// one button, then check the message and three captions.
struct Case {
    const char *what;
    // Each non-null string replaces that hidden label's caption before the press. The start-up
    // coil (1, 1, 10, 1) gives l = 1·10·1/10 = 1 and D' = 1 + 0.1 = 1.1, hence ITT's x = l/D' =
    // 0.909 and the polynomial's x = D'/l = 1.1.
    const char *d, *ds, *n, *p;   // Label10 to Label13; nullptr: as loaded (1, 1, 10, 1)
    // An empty string is still typed, and it is refused like 0.
    const char *f;                // Text1; nullptr: 1.85
    const char *button;           // Command1 ITT, Command2 closed formula, Command3 polynomial
    // When set, the message is registered with the scripted service before the press. The fault
    // title and text mark a run-time error, not an input check.
    const char *title, *message;
    // Expected text of Label2, Label3 and Label8 after the press, with the page's own rounding.
    const char *q, *depth, *minWire;   // nullptr: unchanged
};

// Each case starts from the page as loaded, with the ITT estimate (58)
// shown. l = p·N·dσ/10 and D' = d + dσ/10; values not given as worked
// examples were computed independently from the three formulas.
const Case kCases[] = {
    {"start-up coil, ITT: x = 0.909", nullptr, nullptr, nullptr, nullptr, nullptr, "Command1",
     nullptr, nullptr, "58", "0.0487 mm", "0.1217 mm"},
    {"start-up coil, polynomial: x = 1.1", nullptr, nullptr, nullptr, nullptr, nullptr, "Command3",
     nullptr, nullptr, "61", "0.0487 mm", "0.1217 mm"},
    {"start-up coil, closed formula: 0.076", nullptr, nullptr, nullptr, nullptr, nullptr, "Command2",
     nullptr, nullptr, "0", "0.0487 mm", "0.1217 mm"},
    {"f = 0, ITT", nullptr, nullptr, nullptr, nullptr, "0", "Command1", kTitle, kNoFrequency, nullptr, nullptr, nullptr},
    {"f = 0, closed formula", nullptr, nullptr, nullptr, nullptr, "", "Command2", kTitle, kNoFrequency,
     nullptr, nullptr, nullptr},
    {"f = -1, polynomial", nullptr, nullptr, nullptr, nullptr, "-1", "Command3", kTitle, kNoFrequency,
     nullptr, nullptr, nullptr},
    {"polynomial at x = 1 exactly", "1.5", "5", "4", "1", nullptr, "Command3",
     nullptr, nullptr, "102", "0.0487 mm", "0.1217 mm"},
    {"polynomial at x = 5", "4", "10", "1", "1", nullptr, "Command3", nullptr, nullptr, "368", "0.0487 mm", "0.1217 mm"},
    {"polynomial at x = 5.01", "4.01", "10", "1", "1", nullptr, "Command3", "0.20 = μηκος/διαμετρο", kRange,
     "0", "0.0487 mm", "0.1217 mm"},
    {"ITT below the curve: x = 0.083", "0.5", "1", "0.5", "1", nullptr, "Command1",
     nullptr, nullptr, "10", "0.0487 mm", "0.1217 mm"},
    {"ITT beyond the curve: x = 18.2", "1", "1", "100", "2", nullptr, "Command1",
     nullptr, nullptr, "82", "0.0487 mm", "0.1217 mm"},
    {"a spaced coil from the older solenoid page, ITT", "5.1", "1", "23.3148763183018", "2", nullptr, "Command1",
     nullptr, nullptr, "275", "0.0487 mm", "0.1217 mm"},
    {"the same, polynomial", "5.1", "1", "23.3148763183018", "2", nullptr, "Command3",
     nullptr, nullptr, "292", "0.0487 mm", "0.1217 mm"},
    {"the same at 3.5 MHz, ITT", "5.1", "1", "21.86", "2", "3.5", "Command1",
     nullptr, nullptr, "368", "0.0354 mm", "0.0885 mm"},
    // No winding length: ITT reads the curve's first value, the closed
    // formula gives 0 and the polynomial divides by zero.
    {"N = 0, ITT", nullptr, nullptr, "0", nullptr, nullptr, "Command1", nullptr, nullptr, "18", "0.0487 mm", "0.1217 mm"},
    {"N = 0, closed formula", nullptr, nullptr, "0", nullptr, nullptr, "Command2",
     nullptr, nullptr, "0", "0.0487 mm", "0.1217 mm"},
    {"N = 0, polynomial", nullptr, nullptr, "0", nullptr, nullptr, "Command3",
     rf::kFaultTitle, rf::kFaultText, nullptr, nullptr, nullptr},
    {"mean diameter 0, ITT", "0", "0", nullptr, nullptr, nullptr, "Command1",
     rf::kFaultTitle, rf::kFaultText, nullptr, nullptr, nullptr},
    {"mean diameter 0, closed formula", "0", "0", nullptr, nullptr, nullptr, "Command2",
     rf::kFaultTitle, rf::kFaultText, nullptr, nullptr, nullptr},
};

TEST(Form13, WorkedExamplesAndMessages)
{
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.what);
        // Each case reloads the pages, so no caption or typed value from the previous case carries
        // over.
        rftest::resetPages();
        PageDriver d("Form13");
        const QStringList names = {"Label2", "Label3", "Label8"};
        // Captions taken before anything changes, so a nullptr expectation means that the press
        // left the label as it was.
        QStringList before;
        for (const QString &n : names)
            before << d.caption(n);
        // The hidden labels are reached through the page object and set as captions, since they
        // are not boxes the driver types into.
        auto &page = rf::pages().get<Form13>();
        const std::pair<rf::Label *, const char *> hidden[] = {
            {page.ui().Label10, c.d}, {page.ui().Label11, c.ds}, {page.ui().Label12, c.n}, {page.ui().Label13, c.p}};
        for (const auto &[label, text] : hidden)
            if (text)
                label->setCaption(u(text));
        if (c.f)
            d.type("Text1", u(c.f));
        if (c.title)
            rftest::expectMessage(u(c.title), u(c.message), rf::MsgResult::OK, rf::MsgIcon::Information);
        // The range case shows that the handler goes on after its message and writes Q as 0. An
        // input check leaves all three captions as they were.
        d.press(c.button);
        const char *expected[] = {c.q, c.depth, c.minWire};
        for (int i = 0; i < names.size(); ++i) {
            SCOPED_TRACE(names[i].toStdString());
            EXPECT_EQ(d.caption(names[i]).toStdString(), (expected[i] ? u(expected[i]) : before[i]).toStdString());
        }
    }
    // Leaves the pages freshly loaded for the tests that follow.
    rftest::resetPages();
}

TEST(Form13, StartUpCoilAndTheSharedValuesItReads)
{
    rftest::resetPages();
    PageDriver d("Form13");
    // The page opens with a frequency of 1.85 and a caption of 2 in Label1.
    EXPECT_EQ(d.text("Text1").toStdString(), "1.85");
    EXPECT_EQ(d.caption("Label1").toStdString(), "2");
    // The inputs are read before the frequency is checked.
    d.form().find<rf::Label>(QStringLiteral("Label1"))->setCaption(QStringLiteral("7.5"));
    // Label1, Label12 and Label13 get new captions, then a zero frequency is pressed. The shared
    // values below must still take these captions even though the press is refused.
    d.form().find<rf::Label>(QStringLiteral("Label12"))->setCaption(QStringLiteral("12"));
    d.form().find<rf::Label>(QStringLiteral("Label13"))->setCaption(QStringLiteral("2"));
    d.type("Text1", "0");
    rftest::expectMessage(u(kTitle), u(kNoFrequency));
    d.press("Command1");
    // Label1 goes to CoilL, Label12 to CoilN and Label13 to Pitch.
    EXPECT_DOUBLE_EQ(CoilL, 7.5);
    EXPECT_DOUBLE_EQ(CoilN, 12);
    EXPECT_EQ(Pitch, 2);
    rftest::resetPages();
}

} // namespace
