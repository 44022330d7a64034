// The delta-match page: the band table at its edges, the worked examples,
// the velocity-factor limits, the blank results above the last band, the
// shared Freq, clearing.
#include "lib/module1.h"
#include "tests/pages/matching_methods/matching_test_support.h"

using namespace matching_test;
using rftest::PageDriver;

namespace {

struct Shown {
    const char *element, *taps, *half, *rod, *loop;
};

void expectShown(PageDriver &d, const Shown &s)
{
    EXPECT_EQ(cap(d, "Label1"), s.element);
    EXPECT_EQ(cap(d, "Label2"), s.taps);
    EXPECT_EQ(cap(d, "Label3"), s.half);
    EXPECT_EQ(cap(d, "Label4"), s.half);
    EXPECT_EQ(cap(d, "Label9"), s.rod);
    EXPECT_EQ(cap(d, "Label7"), s.loop);
}

const Shown kAtOpening = {"95.57 cm", "16.45 cm", "8.23 cm", "10.16 cm", "68.56 cm"};

class Form164Test : public PageTest {};

TEST_F(Form164Test, BandsAndWorkedExamples)
{
    const struct {
        const char *f, *d, *vf;
        Shown shown;
    } cases[] = {
        {"144.3", "10", "0.66", kAtOpening},
        {"100", "10", "0.66", {"139.93 cm", "27.49 cm", "13.75 cm", "19.04 cm", "98.93 cm"}},   // first band
        {"300", "10", "0.66", {"44.46 cm", "7.91 cm", "3.96 cm", "4.89 cm", "32.98 cm"}},       // second band
        {"300.001", "10", "0.66", {"44.46 cm", "10.94 cm", "5.47 cm", "5.47 cm", "32.98 cm"}},  // third band
        {"28.5", "10", "0.66", {"511.44 cm", "96.46 cm", "48.23 cm", "66.80 cm", "347.14 cm"}},
        {"144.3", "10", "1", {"95.57 cm", "16.45 cm", "8.23 cm", "10.16 cm", "103.88 cm"}},     // vf 1 accepted
        {"144.3", "20", "0.66", {"92.61 cm", "16.45 cm", "8.23 cm", "10.16 cm", "68.56 cm"}},   // d: only the element
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.f) + " " + c.d + " " + c.vf);
        rftest::resetPages();
        PageDriver d("Form164");
        d.type("Text1", u(c.f));
        d.type("Text2", u(c.d));
        d.type("Text3", u(c.vf));
        d.press("Command1");
        expectShown(d, c.shown);
        EXPECT_DOUBLE_EQ(Freq, rf::val(u(c.f)));
    }
}

// Above 5000 MHz there are no published factors: the element and U loop are
// shown, the four results of the taps and rods are blank, not an older design's.
TEST_F(Form164Test, AboveTheLastBandTheTapsAndRodsAreBlank)
{
    PageDriver d("Form164");
    d.type("Text1", "6000");
    d.press("Command1");
    expectShown(d, {"1.76 cm", "", "", "", "1.65 cm"});
    d.type("Text1", "5000");
    d.press("Command1");
    EXPECT_EQ(cap(d, "Label2"), "0.66 cm");
}

TEST_F(Form164Test, ChecksInOrder)
{
    const struct {
        const char *f, *d, *vf, *message;
    } cases[] = {
        {"", "0", "0", " Δωστε συχνοτητα f > 0 "},
        {"144.3", "0", "0", " Δωστε διαμετρο αγωγου κεραιας > 0 "},
        {"144.3", "10", "0", " Δωστε Δωστε τον συντελεστη βραχυνσης του RG  πχ 0.66 "},
        {"144.3", "10", "-0.5", " Δωστε Δωστε τον συντελεστη βραχυνσης του RG  πχ 0.66 "},
        {"144.3", "10", "1.01", " Δωστε Δωστε τον συντελεστη βραχυνσης του RG  πχ 0.66 "},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.message);
        rftest::resetPages();
        PageDriver d("Form164");
        d.type("Text1", u(c.f));
        d.type("Text2", u(c.d));
        d.type("Text3", u(c.vf));
        expectInputMessage(c.message);
        d.press("Command1");
        expectShown(d, kAtOpening);
        EXPECT_DOUBLE_EQ(Freq, rf::val(u(c.f)));
    }
}

TEST_F(Form164Test, ClearAndStartUp)
{
    Freq = 3;
    PageDriver d("Form164");
    EXPECT_EQ(d.text("Text3").toStdString(), "0.66");
    d.press("Command2");
    expectShown(d, {"", "", "", "", ""});
    EXPECT_DOUBLE_EQ(Freq, 144.3);
    EXPECT_FALSE(d.visible("Label15"));
    EXPECT_EQ(cap(d, "Label8"), "Ζο=50Ω");
    EXPECT_EQ(cap(d, "Label13"), "2.5 mm^2");
}

} // namespace
