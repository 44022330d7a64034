// The line-section page: worked examples, the boom check against the page's
// own 100000 cm, the refusal of a line narrower than its conductor, the
// shared Freq, clearing, caption and tool tip.
#include "lib/module1.h"
#include "tests/pages/matching_methods/matching_test_support.h"

using namespace matching_test;
using rftest::PageDriver;

namespace {

struct Shown {
    const char *length, *width, *feed, *Rin, *loop, *Z0;
};

void expectShown(PageDriver &d, const Shown &s)
{
    EXPECT_EQ(cap(d, "Label13"), s.length);
    EXPECT_EQ(cap(d, "Label14"), s.width);
    EXPECT_EQ(cap(d, "Label15"), s.feed);
    EXPECT_EQ(cap(d, "Label22"), s.Rin);
    EXPECT_EQ(cap(d, "Label26"), s.loop);
    EXPECT_EQ(cap(d, "Label30"), s.Z0);
}

const Shown kAtOpening = {"74.8 cm", "6.2 cm", "3.9 cm", "200.00 Ω", "54.1 cm", "440.67 Ω"};
const char *const kBoom = " Για αυτη την κεραια δεν μπορει να εφαρμοστει η μεθοδος, γιατι η δοκος ειναι κοντοτερη "
                          "απο την γραμμη οδηγησης   ";
const char *const kTooThick = " Δωστε διαμετρο d μικροτερη απο το πλατος Α1Α2 της γραμμης ";

class Form167Test : public PageTest {};

TEST_F(Form167Test, WorkedExamples)
{
    const struct {
        const char *f, *d, *vf;
        Shown shown;
    } cases[] = {
        {"183", "3.175", "0.66", kAtOpening},
        {"183", "3.175", "0.8", {"74.8 cm", "6.2 cm", "3.9 cm", "200.00 Ω", "65.6 cm", "440.67 Ω"}},
        {"183", "6", "0.66", {"74.8 cm", "6.2 cm", "3.9 cm", "200.00 Ω", "54.1 cm", "364.09 Ω"}},
        {"145", "3.175", "0.66", {"94.4 cm", "7.9 cm", "5.0 cm", "200.00 Ω", "68.3 cm", "468.63 Ω"}},
        {"145", "3.175", "1", {"94.4 cm", "7.9 cm", "5.0 cm", "200.00 Ω", "103.4 cm", "468.63 Ω"}},
        {"0.2", "3.175", "0.66", {"68443.5 cm", "5718.0 cm", "3611.8 cm", "200.00 Ω", "49500.0 cm", "1259.02 Ω"}},
        // The line is still a little wider than a 3.175 mm conductor.
        {"3600", "3.175", "0.66", {"3.8 cm", "0.3 cm", "0.2 cm", "200.00 Ω", "2.8 cm", "3.89 Ω"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.f);
        rftest::resetPages();
        PageDriver d("Form167");
        d.type("Text1", u(c.f));
        d.type("Text2", u(c.d));
        d.type("Text3", u(c.vf));
        d.press("Command1");
        expectShown(d, c.shown);
        EXPECT_DOUBLE_EQ(Freq, rf::val(u(c.f)));
    }
}

// In order; a refused press writes no result, but Freq has the new value.
TEST_F(Form167Test, ChecksInOrder)
{
    const struct {
        const char *f, *d, *vf, *message;
    } cases[] = {
        {"", "0", "0", " Δωστε συχνοτητα f > 0 "},
        {"183", "0", "0", " Δωστε διαμετρο του αγωγου της γραμμης οδηγησης της κεραιας  > 0 "},
        {"183", "3.175", "0", " Δωστε τον συντελεστη βραχυνσης του καλωδιου του BalUn 4/1 πχ για RG-213 ή RG-8  vf=0.66  "},
        {"183", "3.175", "1.01", " Δωστε τον συντελεστη βραχυνσης του καλωδιου του BalUn 4/1 πχ για RG-213 ή RG-8  vf=0.66  "},
        // Line 136887 cm against the page's 100000 cm boom.
        {"0.1", "3.175", "0.66", kBoom},
        {"0.1", "200000", "0.66", kBoom},
        // Narrower than its conductor: a negative root, or 0 Ω at equality.
        {"3700", "3.175", "0.66", kTooThick},
        {"183", "62.5", "0.66", kTooThick},
        {"183", "100", "0.66", kTooThick},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.f) + " " + c.d + " " + c.vf);
        rftest::resetPages();
        PageDriver d("Form167");
        d.type("Text1", u(c.f));
        d.type("Text2", u(c.d));
        d.type("Text3", u(c.vf));
        expectInputMessage(c.message);
        d.press("Command1");
        expectShown(d, kAtOpening);
        EXPECT_DOUBLE_EQ(Freq, rf::val(u(c.f)));
    }
}

// The caller's boom label is shown only: the check uses the page's 100000 cm.
TEST_F(Form167Test, BoomCheckIgnoresTheCallersBoom)
{
    PageDriver d("Form167");
    d.form().find<rf::Label>("Label32")->setCaption("200000");
    d.type("Text1", "0.1");
    expectInputMessage(kBoom);
    d.press("Command1");
    d.form().find<rf::Label>("Label32")->setCaption("10");
    d.type("Text1", "183");
    d.press("Command1");
    expectShown(d, kAtOpening);
    EXPECT_EQ(cap(d, "Label32"), "10");
}

TEST_F(Form167Test, ClearCaptionAndToolTip)
{
    Freq = 0;
    PageDriver d("Form167");
    EXPECT_DOUBLE_EQ(Freq, 183);
    EXPECT_TRUE(d.form().caption().startsWith(
        QStringLiteral("5.9   Προσαρμογη ενεργου στοιχειου κεραιας Yangi-Uda  με διαταξη")));
    EXPECT_GT(d.form().caption().size(), 66);
    EXPECT_EQ(d.control("Label13").widget()->toolTip().toStdString(),
              "Η μεθοδος εφαρμοζετε σε κεραιες με πολλα στοιχεια , πρεπει μηκος δοκου > απο μηκος Α1Γ1");
    d.focus("Text3");
    d.press("Command2");
    expectShown(d, {"", "", "", "", "", ""});
    EXPECT_EQ(d.focusedControl().toStdString(), "Text1");
}

} // namespace
