// Q factor of an air solenoid: the ITT estimate with its checks, the
// polynomial estimate, and the small first button.
#include "pages/coils/Form13b.h"
#include "platform/dispatch.h"
#include "tests/support/driver.h"
#include "tests/support/scripted.h"

#include <QApplication>
#include <QKeyEvent>
#include <gtest/gtest.h>

using rftest::PageDriver;

namespace {

// Decodes a UTF-8 literal, so that the Greek expectations compare equal to the page's QString
// text.
QString u(const char *s) { return QString::fromUtf8(s); }

// Title of the input-check messages; its trailing space is compared too.
const char *const kTitle = "ΠΡΟΣΟΧΗ ";
// Refusal of the ITT button when z = 10·l/(N·dσ) leaves [1, 2.5]. Its title is z to two decimals:
// N = 19 with l = 5 cm and dσ = 1 mm gives 50/19 = 2.63. Both z = 1 and z = 2.5 are accepted.
const char *const kSpacing =
    " Για να υπολογιστει το Q , πρεπει [ ο λογος z=(10*l/Ν*dσ) να ειναι μεταξυ 1 και 2.5 ] αλλαξτε καποιο απο τα στοιχεια";
// Refusal of the polynomial button. Its title is l/D' to two decimals: l = 30 cm, d = 5 cm and dσ
// = 1 mm give D' = 5.1, and 30/5.1 = 5.88, that is x = D'/l = 0.17, below 0.2. The cases show x =
// 5 passing and 5.01 refused.
const char *const kRange =
    " για να εκτιμηθει το Q του πηνιου αερος πρεπει ( 0,2 <μηκος/διαμετρο < 5,0 ) ,αλλαξτε ενα απο τα δυο στοιχεια ";

// One run: reload the page, type the non-null inputs, press one button, then check the message and
// four captions.
struct Case {
    const char *what;
    // The fields are not in box order: d goes to Text2 and l goes to Text3.
    const char *f, *l, *d, *ds, *n;   // typed into Text1, Text3, Text2, Text4, Text5; nullptr: as loaded
    const char *button;
    // Registered before the press. The fault pair marks a run-time error such as a division by
    // zero, not an input check.
    const char *title, *message;      // expected message, or nullptr
    // Label18 shows l/d, not l/D'. With l = 30 and d = 5 it shows 6.00, while the refusal title
    // shows 5.88.
    const char *q, *depth, *minWire, *ratio;   // Label2, Label3, Label8, Label18; nullptr: unchanged
};

// Each case starts from the page as it opens (f = 1.845 MHz, l = 5 cm,
// d = 5 cm, dσ = 1 mm, N = 50, ITT estimate shown). Values not given as
// worked examples were computed independently from the ITT curve,
// Q = K_ITT(l/D')·D'·√f, and the polynomial Q = K_H(D'/l)/2.54·D'·√f.
const Case kCases[] = {
    {"start-up coil: z = 1 accepted, K = 39.93", nullptr, nullptr, nullptr, nullptr, nullptr, "Command1",
     nullptr, nullptr, "277", "0.0487 mm", "0.1218 mm", "1.00"},
    {"N = 19: z = 2.63", nullptr, nullptr, nullptr, nullptr, "19", "Command1",
     "2.63 = z ", kSpacing, nullptr, nullptr, nullptr, nullptr},
    {"N = 51: z = 0.98", nullptr, nullptr, nullptr, nullptr, "51", "Command1",
     "0.98 = z ", kSpacing, nullptr, nullptr, nullptr, nullptr},
    {"N = 20: z = 2.5 accepted", "7", nullptr, nullptr, nullptr, "20", "Command1",
     nullptr, nullptr, "539", "0.0250 mm", "0.0626 mm", "1.00"},
    {"handed coil N = 10.50, l = 1.15 cm: z = 1.10", nullptr, "1.15", nullptr, nullptr, "10.5", "Command1",
     nullptr, nullptr, "139", "0.0487 mm", "0.1218 mm", "0.23"},
    {"f = 0", "0", nullptr, nullptr, nullptr, nullptr, "Command1",
     kTitle, " Δωστε συχνοτητα λειτουργιας f > 0 ", nullptr, nullptr, nullptr, nullptr},
    {"f and d both 0: f first", "0", nullptr, "0", nullptr, nullptr, "Command1",
     kTitle, " Δωστε συχνοτητα λειτουργιας f > 0 ", nullptr, nullptr, nullptr, nullptr},
    {"d = 0", nullptr, nullptr, "0", nullptr, nullptr, "Command1",
     kTitle, " Δωστε διαμετρο πηνιου dπ(cm) > 0 ", nullptr, nullptr, nullptr, nullptr},
    {"l empty", nullptr, "", nullptr, nullptr, nullptr, "Command1",
     kTitle, " Δωστε μηκος πηνιου l(cm) > 0 ", nullptr, nullptr, nullptr, nullptr},
    {"dσ = 0", nullptr, nullptr, nullptr, "0", nullptr, "Command1",
     kTitle, " Δωστε διαμετρο συρματος πηνιου  dσ(mm) > 0 ", nullptr, nullptr, nullptr, nullptr},
    {"N = abc", nullptr, nullptr, nullptr, nullptr, "abc", "Command1",
     kTitle, " Δωστε αριθμο σπειρων πηνιου Ν > 0 ", nullptr, nullptr, nullptr, nullptr},

    {"polynomial, start-up coil: x = 1.02", nullptr, nullptr, nullptr, nullptr, nullptr, "Command3",
     nullptr, nullptr, "279", "0.0487 mm", "0.1218 mm", "1.00"},
    {"polynomial reads no turns", nullptr, nullptr, nullptr, nullptr, "0", "Command3",
     nullptr, nullptr, "279", "0.0487 mm", "0.1218 mm", "1.00"},
    {"polynomial, l = 30 cm: x = 0.17", nullptr, "30", nullptr, nullptr, nullptr, "Command3",
     "5.88 = μηκος/διαμετρο", kRange, "0", "0.0487 mm", "0.1218 mm", "6.00"},
    {"polynomial, x = 5 inside", nullptr, "1", "5", "0", nullptr, "Command3",
     nullptr, nullptr, "367", "0.0487 mm", "0.1218 mm", "0.20"},
    {"polynomial, x = 5.01 outside", nullptr, "1", "5.01", "0", nullptr, "Command3",
     "0.20 = μηκος/διαμετρο", kRange, "0", "0.0487 mm", "0.1218 mm", "0.20"},
    {"polynomial, x = 1 exactly", nullptr, "2", "1.5", "5", nullptr, "Command3",
     nullptr, nullptr, "101", "0.0487 mm", "0.1218 mm", "1.33"},
    {"polynomial, f = 0", "0", nullptr, nullptr, nullptr, nullptr, "Command3",
     kTitle, " Δωστε την συχνοτητα f > 0 ", nullptr, nullptr, nullptr, nullptr},
    {"polynomial, l = 0 divides by zero", nullptr, "0", nullptr, nullptr, nullptr, "Command3",
     rf::kFaultTitle, rf::kFaultText, nullptr, nullptr, nullptr, nullptr},
    // The estimate is written; only the ratio l/d divides by zero.
    {"polynomial, d = 0", nullptr, "1", "0", "10", nullptr, "Command3",
     rf::kFaultTitle, rf::kFaultText, "51", "0.0487 mm", "0.1218 mm", nullptr},
};

TEST(Form13b, WorkedExamplesAndMessages)
{
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.what);
        // Each case starts from the page as it opens, so values typed in earlier cases never leak
        // into a later one.
        rftest::resetPages();
        PageDriver d("Form13b");
        const QStringList names = {"Label2", "Label3", "Label8", "Label18"};
        // Captions read before typing, so a nullptr expectation means the press left that label
        // unchanged.
        QStringList before;
        for (const QString &n : names)
            before << d.caption(n);
        const std::pair<const char *, const char *> typed[] = {
            {"Text1", c.f}, {"Text3", c.l}, {"Text2", c.d}, {"Text4", c.ds}, {"Text5", c.n}};
        // Only non-null fields are typed. An empty string is typed on purpose to test an empty
        // box.
        for (const auto &[box, text] : typed)
            if (text)
                d.type(box, u(text));
        if (c.title)
            rftest::expectMessage(u(c.title), u(c.message), rf::MsgResult::OK, rf::MsgIcon::Information);
        // Typing alone does not compute, so only this press decides what the four labels show.
        d.press(c.button);
        const char *expected[] = {c.q, c.depth, c.minWire, c.ratio};
        for (int i = 0; i < names.size(); ++i) {
            SCOPED_TRACE(names[i].toStdString());
            // Compared as text, so the page's rounding is part of each expectation.
            EXPECT_EQ(d.caption(names[i]).toStdString(), (expected[i] ? u(expected[i]) : before[i]).toStdString());
        }
    }
    rftest::resetPages();
}

TEST(Form13b, StartUpValuesAndHiddenInductanceRow)
{
    rftest::resetPages();
    PageDriver d("Form13b");
    // The page opens with f = 1.845, d = 5, l = 5, dσ = 1 and N = 50. This is the start-up coil of
    // the table, with z = 10·5/(50·1) = 1.
    EXPECT_EQ(d.text("Text1").toStdString(), "1.845");
    EXPECT_EQ(d.text("Text2").toStdString(), "5");
    EXPECT_EQ(d.text("Text3").toStdString(), "5");
    EXPECT_EQ(d.text("Text4").toStdString(), "1");
    EXPECT_EQ(d.text("Text5").toStdString(), "50");
    // The inductance row stays hidden on this page.
    EXPECT_FALSE(d.visible("Label1"));
    EXPECT_FALSE(d.visible("Label4"));
    // Command4 unloads the page.
    d.press("Command4");
    EXPECT_FALSE(d.page().isLoaded());
    rftest::resetPages();
}

TEST(Form13b, EnterRightAfterOpeningRunsThePolynomialEstimate)
{
    rftest::resetPages();
    PageDriver d("Form13b");
    // l = 30 takes x out of the polynomial's range, so its refusal message is what proves the
    // button ran.
    d.type("Text3", "30");   // out of the polynomial's range: its message shows it ran
    // The small button leads the tab order, so it has the focus at opening.
    QWidget *first = d.form().nextInFocusChain();
    // Walks the focus chain from the form to the first widget that accepts Tab focus. The bound of
    // 100 steps ends the walk if the chain holds no such widget.
    for (int i = 0; i < 100 && !(first->focusPolicy() & Qt::TabFocus); ++i)
        first = first->nextInFocusChain();
    EXPECT_EQ(first, d.control("Command3").widget());

    // Title 5.88 is 30/5.1, the same ratio as in the table's l = 30 case.
    rftest::expectMessage(QStringLiteral("5.88 = μηκος/διαμετρο"), u(kRange));
    // A Return key press carrying "\r" as its text, sent straight to the button that has the focus
    // at opening.
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QApplication::sendEvent(d.control("Command3").widget(), &enter);
    // Lets any queued event handling finish before the caption is read.
    QApplication::processEvents();
    // After the range message Q is written as 0, as in the table's out-of-range cases.
    EXPECT_EQ(d.caption("Label2").toStdString(), "0");
    rftest::resetPages();
}

TEST(Form13b, ComingBackRunsTheIttEstimateAgain)
{
    rftest::resetPages();
    PageDriver d("Form13b");
    // Typing a new frequency does not recompute: Label2 still shows the start-up 277.
    d.type("Text1", "7");
    EXPECT_EQ(d.caption("Label2").toStdString(), "277");
    // Activation reruns the ITT estimate with f = 7. Q grows with √f, and z = 1 is still accepted.
    d.activate();
    EXPECT_EQ(d.caption("Label2").toStdString(), "539");   // 277·√(7/1.845)
    rftest::resetPages();
}

} // namespace
