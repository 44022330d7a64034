// The current balun page: its worked examples and messages, the presets,
// and the hand-in interface that the antenna pages use.
#include "lib/module1.h"
#include "pages/baluns_filters/Form6005.h"
#include "platform/dispatch.h"
#include "platform/system.h"
#include "tests/support/driver.h"
#include "tests/support/scripted.h"

#include <gtest/gtest.h>

using rftest::PageDriver;

namespace {

QString u(const char *s) { return QString::fromUtf8(s); }

const char *const kTitle = "ΠΡΟΣΟΧΗ ";
const char *const kFrequencyMessage = " Δωστε συχνοτητα f  > 0 ";
const char *const kPipeMessage =
    " Δωστε διαμετρο πηνιου dp  > 6 cm για RG58 και > 12.4 cm για το RG213 (δηλαδη dπηνιου=12*dkαλωδιου ) ";

class Form6005Test : public ::testing::Test {
protected:
    void SetUp() override { rftest::resetPages(); }
    void TearDown() override { rftest::resetPages(); }
    Form6005 &page() { return rf::pages().get<Form6005>(); }
};

struct Results {
    const char *turns, *cable, *coil, *diameter;
};

void expectResults(PageDriver &d, const Results &r)
{
    EXPECT_EQ(d.caption("Label1").toStdString(), r.turns);
    EXPECT_EQ(d.caption("Label2").toStdString(), r.cable);
    EXPECT_EQ(d.caption("Label5").toStdString(), r.coil);
    EXPECT_EQ(d.caption("Label16").toStdString(), r.diameter);
}

// ---- worked examples ----------------------------------------------------------

struct ExampleCase {
    const char *what;
    const char *preset;     // option to select, or nullptr
    const char *f, *pipe;   // typed before pressing Command1 (nullptr: untouched)
    const char *cable;      // cable option to select, or nullptr
    Results expected;
};

// Turns, helix length and coil length of the cable on its pipe by Wheeler's
// formula in cm for X = 500 Ω, worked out independently of the page.
const ExampleCase kExamples[] = {
    {"freshly loaded", nullptr, nullptr, nullptr, nullptr, {"11", "11.254 m", "12.3 cm", "10.280 mm"}},
    {"preset 3.5-30 MHz", "Option3", nullptr, nullptr, nullptr, {"7", "3.469 m", "8.2 cm", "10.280 mm"}},
    {"preset 3.5-10 MHz", "Option4", nullptr, nullptr, nullptr, {"10", "6.110 m", "11.3 cm", "10.280 mm"}},
    {"preset 14-30 MHz", "Option5", nullptr, nullptr, nullptr, {"7", "2.777 m", "8.2 cm", "10.280 mm"}},
    {"14 MHz, 15 cm, RG213", nullptr, "14", "15", nullptr, {"6", "3.171 m", "7.2 cm", "10.280 mm"}},
    {"14 MHz, 15 cm, RG58", nullptr, "14", "15", "Option2", {"5", "2.555 m", "3.0 cm", "4.953 mm"}},
    {"3.5 MHz, 15 cm, RG213", nullptr, "3.5", "15", nullptr, {"15", "7.928 m", "16.4 cm", "10.280 mm"}},
    {"6.2 cm pipe passes with RG213", nullptr, "14", "6.2", nullptr, {"15", "3.578 m", "16.4 cm", "10.280 mm"}},
    {"5 cm pipe with RG58", nullptr, "14", "5", "Option2", {"14", "2.538 m", "7.4 cm", "4.953 mm"}},
    {"decimal comma", nullptr, "14,0", "15", nullptr, {"6", "3.171 m", "7.2 cm", "10.280 mm"}},
};

TEST_F(Form6005Test, WorkedExamples)
{
    for (const ExampleCase &c : kExamples) {
        SCOPED_TRACE(c.what);
        rftest::resetPages();
        PageDriver d("Form6005");
        if (c.preset)
            d.choose(u(c.preset));
        if (c.f)
            d.type("Text1", u(c.f));
        if (c.pipe)
            d.type("Text2", u(c.pipe));
        if (c.cable)
            d.choose(u(c.cable));
        d.press("Command1");
        expectResults(d, c.expected);
        const bool preset = c.preset != nullptr;
        EXPECT_EQ(d.visible("Text1"), !preset);
        EXPECT_EQ(page().ui().Text2->locked(), preset);
        EXPECT_EQ(d.visible("Frame5"), preset);
    }
}

// ---- messages: the first failing check stops; what stays on the labels ----------

struct MessageCase {
    const char *what;
    const char *f, *pipe;
    const char *cableBefore;   // option selected (with a valid pipe) before the bad input
    const char *message;
    const char *label16;       // Label16 after the message
};

const MessageCase kMessages[] = {
    {"frequency 0", "0", "30", nullptr, kFrequencyMessage, "10.280 mm"},
    {"frequency empty", "", "30", nullptr, kFrequencyMessage, "10.280 mm"},
    {"frequency not a number", "abc", "30", nullptr, kFrequencyMessage, "10.280 mm"},
    {"negative frequency", "-7", "30", nullptr, kFrequencyMessage, "10.280 mm"},
    {"frequency checked before the pipe", "0", "0", nullptr, kFrequencyMessage, "10.280 mm"},
    {"6.16 cm with RG213 is under 6 cable diameters", "14", "6.16", nullptr, kPipeMessage, "10.280 mm"},
    {"pipe empty", "14", "", nullptr, kPipeMessage, "10.280 mm"},
    {"negative pipe", "14", "-30", nullptr, kPipeMessage, "10.280 mm"},
    {"2.9 cm with RG58", "14", "2.9", "Option2", kPipeMessage, "4.953 mm"},
};

TEST_F(Form6005Test, MessagesLeaveTheResultsOfTheLastComputation)
{
    for (const MessageCase &c : kMessages) {
        SCOPED_TRACE(c.what);
        rftest::resetPages();
        PageDriver d("Form6005");
        if (c.cableBefore)
            d.choose(u(c.cableBefore));
        const QString turns = d.caption("Label1"), cable = d.caption("Label2"), coil = d.caption("Label5");
        d.type("Text1", u(c.f));
        d.type("Text2", u(c.pipe));
        rftest::expectMessage(u(kTitle), u(c.message), rf::MsgResult::OK, rf::MsgIcon::Information);
        d.press("Command1");
        EXPECT_EQ(d.caption("Label1"), turns);
        EXPECT_EQ(d.caption("Label2"), cable);
        EXPECT_EQ(d.caption("Label5"), coil);
        EXPECT_EQ(d.caption("Label16").toStdString(), c.label16);
    }
}

// The check lets a pipe of 6 cable diameters pass (callers hand in 7 cm and
// 10 cm pipes, the 14-30 MHz preset 11 cm with RG213), while the message and
// the tool tip still speak of 12 diameters, as written.
TEST_F(Form6005Test, PipeCheckAsksSixCableDiametersWhileItsTextsSpeakOfTwelve)
{
    EXPECT_EQ(PageDriver("Form6005").control("Text2").widget()->toolTip().toStdString(),
              "H διαμετρος για το RG213 πρεπει να ειναι μεγαλυτερη απο 12.336 cm και "
              "μεγαλυτερη απο τα 6 cm για το RG58.");
    const struct {
        const char *pipe, *cable;
        bool passes;
    } cases[] = {{"6.2", nullptr, true},   {"11", nullptr, true},   {"12.3", nullptr, true},
                 {"6.16", nullptr, false}, {"3", "Option2", true}, {"2.9", "Option2", false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.pipe);
        rftest::resetPages();
        PageDriver p("Form6005");
        if (c.cable)
            p.choose(u(c.cable));
        p.press("Command2");
        p.type("Text1", "14");
        p.type("Text2", u(c.pipe));
        if (!c.passes)
            rftest::expectMessage(u(kTitle), u(kPipeMessage));
        p.press("Command1");
        EXPECT_EQ(p.caption("Label1").isEmpty(), !c.passes);
    }
}

// The cable diameter is shown before the pipe check: a newly chosen RG58 with
// a pipe too narrow for it shows 4.953 mm above the old RG213 results.
TEST_F(Form6005Test, CableDiameterShowsEvenWhenThePipeIsRefused)
{
    PageDriver d("Form6005");
    d.type("Text2", "2");
    rftest::expectMessage(u(kTitle), u(kPipeMessage));
    d.choose("Option2");
    expectResults(d, {"11", "11.254 m", "12.3 cm", "4.953 mm"});
}

// A frequency this small gives a finite equation whose root overflows: the
// computation ends there without a message and without ending the program.
TEST_F(Form6005Test, ExtremeFrequencyEndsQuietlyAtTheRoot)
{
    PageDriver d("Form6005");
    d.type("Text1", "1e-300");
    d.press("Command1");
    EXPECT_EQ(d.caption("Label1").toStdString(), "11");
    EXPECT_EQ(rftest::messages().shown.size(), 0u);
}

// From the root of the winding equation on, an overflow ends the computation
// without a message: a 5e153 cm pipe passes the checks and gives a finite
// equation, but the helix of its one turn overflows; the results stay as
// they were, the cable diameter (written before the root) shows.
TEST_F(Form6005Test, AnOverflowFromTheRootOnEndsQuietly)
{
    PageDriver d("Form6005");
    d.type("Text2", "5e153");
    d.choose("Option2");   // RG58: computes at once
    EXPECT_TRUE(rftest::messages().shown.empty());
    expectResults(d, {"11", "11.254 m", "12.3 cm", "4.953 mm"});
    d.press("Command1");
    EXPECT_TRUE(rftest::messages().shown.empty());
    d.type("Text2", "30");
    d.press("Command1");
    expectResults(d, {"10", "10.054 m", "5.4 cm", "4.953 mm"});
    // Before the root the fault message stays: Dm² of a 1e200 cm pipe overflows.
    d.type("Text2", "1e200");
    rftest::expectMessage(u(rf::kFaultTitle), u(rf::kFaultText));
    d.press("Command1");
    EXPECT_EQ(rftest::messages().shown.size(), 1u);
    expectResults(d, {"10", "10.054 m", "5.4 cm", "4.953 mm"});
}

// A hand-in of a number too large to read: the activation shows the fault
// message once, and the page goes on working.
TEST_F(Form6005Test, AHandInTooLargeToReadFaultsOnce)
{
    PageDriver d("Form6005");
    rftest::expectMessage(u(rf::kFaultTitle), u(rf::kFaultText));
    rf::dispatch([] {
        auto &balun = rf::pages().get<Form6005>();
        balun.ui().Text1->setText(QStringLiteral("1e999"));
        balun.ui().Text2->setText(QStringLiteral("15"));
        balun.show();
    });
    EXPECT_EQ(rftest::messages().shown.size(), 1u);
    expectResults(d, {"11", "11.254 m", "12.3 cm", "10.280 mm"});
    d.type("Text1", "14");
    d.press("Command1");
    expectResults(d, {"6", "3.171 m", "7.2 cm", "10.280 mm"});
}

// ---- presets, "Αλλη", clearing, the document -------------------------------------

// A preset computes with the RG213 diameter, so it marks RG213 too: the page
// never shows RG58 while it computes for RG213.
TEST_F(Form6005Test, PresetMarksTheCableItComputesWith)
{
    PageDriver d("Form6005");
    d.choose("Option2");
    ASSERT_EQ(d.caption("Label16").toStdString(), "4.953 mm");
    d.choose("Option3");
    EXPECT_TRUE(d.value("Option1"));
    EXPECT_FALSE(d.value("Option2"));
    EXPECT_DOUBLE_EQ(page().cableDiameter(), 10.28);
    expectResults(d, {"7", "3.469 m", "8.2 cm", "10.280 mm"});
    // "Αλλη" keeps the preset's values, now editable; RG58 computes for them.
    d.choose("Option6");
    EXPECT_EQ(d.text("Text1").toStdString(), "12");
    EXPECT_EQ(d.text("Text2").toStdString(), "14");
    EXPECT_TRUE(d.visible("Text1"));
    EXPECT_FALSE(page().ui().Text2->locked());
    EXPECT_FALSE(d.visible("Frame5"));
    EXPECT_EQ(d.caption("Label1").toStdString(), "7");   // no computation
    d.choose("Option2");
    expectResults(d, {"6", "2.868 m", "3.5 cm", "4.953 mm"});
}

TEST_F(Form6005Test, PresetSetsTheSharedFrequency)
{
    PageDriver d("Form6005");
    EXPECT_DOUBLE_EQ(Freq, 1.83);
    d.choose("Option5");
    EXPECT_DOUBLE_EQ(Freq, 18);
    d.choose("Option6");
    d.type("Text1", "7,05");
    d.press("Command1");
    EXPECT_DOUBLE_EQ(Freq, 7.05);
    d.type("Text1", "x");
    rftest::expectMessage(u(kTitle), u(kFrequencyMessage));
    d.press("Command1");
    EXPECT_DOUBLE_EQ(Freq, 0);   // set before the check
}

TEST_F(Form6005Test, ClearEmptiesTheResultsAndActivationRecomputes)
{
    PageDriver d("Form6005");
    d.press("Command2");
    expectResults(d, {"", "", "", "10.280 mm"});
    EXPECT_EQ(d.text("Text1").toStdString(), "1.83");
    EXPECT_EQ(d.text("Text2").toStdString(), "30");
    d.activate();
    expectResults(d, {"11", "11.254 m", "12.3 cm", "10.280 mm"});
}

TEST_F(Form6005Test, FerriteChokeButtonOpensTheDocumentBesideTheProgram)
{
    PageDriver d("Form6005");
    d.press("Command3");
    ASSERT_EQ(rftest::shellStub().opened.size(), 1);
    EXPECT_EQ(rftest::shellStub().opened.front(), rf::programFolder() + u("\\chokBalUn.pdf"));
    rftest::shellStub().documentsOpen = false;   // missing: nothing visible happens
    d.press("Command3");
    EXPECT_TRUE(rftest::messages().shown.empty());
}

// ---- the hand-in interface ----------------------------------------------------------

// A calling page's handler: the hand-in runs inside it.
template <class F> void inCaller(F f) { rf::dispatch(f); }

TEST_F(Form6005Test, HandInToClosedPageLoadsFirstThenComputesWhenShown)
{
    Freq = 99;   // left by another page; never read
    inCaller([] {
        Form6005 &b = rf::pages().get<Form6005>();
        b.ui().Text1->setText(QStringLiteral("14"));
        EXPECT_DOUBLE_EQ(Freq, 1.83);   // the first touch ran the start-up
        EXPECT_EQ(b.ui().Label1->caption().toStdString(), "11");
        b.ui().Text2->setText(QStringLiteral("15"));
        EXPECT_EQ(b.ui().Label1->caption().toStdString(), "11");   // writing computes nothing
        b.show();
    });
    PageDriver d("Form6005", false);
    expectResults(d, {"6", "3.171 m", "7.2 cm", "10.280 mm"});
    EXPECT_DOUBLE_EQ(Freq, 14);
    EXPECT_TRUE(d.value("Option1"));
    EXPECT_TRUE(d.value("Option6"));
}

TEST_F(Form6005Test, HandInHelperWritesFrequencyAndPipeThenShows)
{
    inCaller([] { Form6005::handIn(3.78, QStringLiteral("15")); });
    PageDriver d("Form6005", false);
    EXPECT_TRUE(page().isShown());
    EXPECT_EQ(d.text("Text1").toStdString(), "3.78");
    expectResults(d, {"14", "7.400 m", "15.4 cm", "10.280 mm"});
}

// Form121 and Form157: only the preset, no values.
TEST_F(Form6005Test, HandInOfThePresetToClosedPage)
{
    inCaller([] {
        Form6005 &b = rf::pages().get<Form6005>();
        b.ui().Option3->setValue(true);
        b.show();
    });
    PageDriver d("Form6005", false);
    expectResults(d, {"7", "3.469 m", "8.2 cm", "10.280 mm"});
    EXPECT_FALSE(d.visible("Text1"));
    EXPECT_TRUE(page().ui().Text2->locked());
    EXPECT_TRUE(d.visible("Frame5"));
}

// An open page that shows a preset keeps it; the written values are computed.
TEST_F(Form6005Test, HandInToOpenPageWithPresetKeepsThePreset)
{
    PageDriver d("Form6005");
    d.choose("Option4");
    inCaller([] { Form6005::handIn(14, QStringLiteral("15")); });
    expectResults(d, {"6", "3.171 m", "7.2 cm", "10.280 mm"});
    EXPECT_TRUE(d.value("Option4"));
    EXPECT_FALSE(d.visible("Text1"));
    EXPECT_TRUE(page().ui().Text2->locked());
    EXPECT_TRUE(d.visible("Frame5"));
}

// An open page keeps the user's cable and pipe unless the caller writes them.
TEST_F(Form6005Test, HandInToOpenPageKeepsWhatTheCallerDoesNotWrite)
{
    PageDriver d("Form6005");
    d.type("Text2", "14");
    d.choose("Option2");
    inCaller([] {
        Form6005 &b = rf::pages().get<Form6005>();
        b.ui().Text1->setText(QStringLiteral("12"));
        b.show();
    });
    EXPECT_TRUE(d.value("Option2"));
    expectResults(d, {"6", "2.868 m", "3.5 cm", "4.953 mm"});
}

// Form6: a 7 cm pipe and RG58 selected before the page is shown.
TEST_F(Form6005Test, HandInWithCableSelectedBeforeShowing)
{
    inCaller([] {
        Form6005 &b = rf::pages().get<Form6005>();
        b.ui().Text1->setText(QStringLiteral("7.05"));
        b.ui().Text2->setText(QStringLiteral("7"));
        b.ui().Option2->setValue(true);   // computes at once
        b.show();                          // and again
    });
    PageDriver d("Form6005", false);
    expectResults(d, {"16", "3.955 m", "8.4 cm", "4.953 mm"});
    EXPECT_DOUBLE_EQ(page().cableDiameter(), 4.953);
}

// Form181a: a 5 cm pipe is too narrow for RG213; "Αλλη" and RG58, selected
// after showing, compute the choke.
TEST_F(Form6005Test, HandInOfNarrowPipeThenRG58AfterShowing)
{
    rftest::expectMessage(u(kTitle), u(kPipeMessage));
    inCaller([] {
        Form6005 &b = rf::pages().get<Form6005>();
        b.ui().Text1->setText(QStringLiteral("3.5"));
        b.ui().Text2->setText(QStringLiteral("5"));
        b.show();
    });
    inCaller([] {
        Form6005 &b = rf::pages().get<Form6005>();
        b.ui().Option6->setValue(true);    // already selected: nothing happens
        b.ui().Option2->setValue(true);
    });
    PageDriver d("Form6005", false);
    expectResults(d, {"44", "7.975 m", "22.3 cm", "4.953 mm"});
    EXPECT_EQ(rftest::messages().shown.size(), 1u);
}

// Text written into a shown page waits for the next computation.
TEST_F(Form6005Test, TextWrittenIntoShownPageWaitsForActivation)
{
    PageDriver d("Form6005");
    d.type("Text1", "14");
    d.type("Text2", "10");
    EXPECT_EQ(d.caption("Label1").toStdString(), "11");
    d.activate();
    expectResults(d, {"9", "3.274 m", "10.3 cm", "10.280 mm"});
}

// Each load starts again from 1.83 MHz, 30 cm, RG213 and "Αλλη".
TEST_F(Form6005Test, ReloadResetsTheStartValues)
{
    PageDriver d("Form6005");
    d.choose("Option2");
    d.choose("Option5");
    d.close();
    EXPECT_FALSE(page().isLoaded());
    d.open();
    EXPECT_EQ(d.text("Text1").toStdString(), "1.83");
    EXPECT_EQ(d.text("Text2").toStdString(), "30");
    EXPECT_TRUE(d.value("Option1"));
    EXPECT_TRUE(d.value("Option6"));
    EXPECT_FALSE(d.visible("Frame5"));
    expectResults(d, {"11", "11.254 m", "12.3 cm", "10.280 mm"});
}

} // namespace
