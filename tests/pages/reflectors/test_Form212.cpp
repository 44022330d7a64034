// The offset reflector: its worked example, the input checks in order, the
// depth refused, the failed search reported once, the major-axis angle past
// the focal plane, the per-axis F/D toggle, the clear button, and the four
// feed hand-offs with the checks of the older pyramidal horn and the can.
#include "pages/horns/Form208.h"
#include "pages/reflectors/Form212.h"
#include "pages/reflectors/offset_reflector.h"
#include "platform/dispatch.h"
#include "tests/support/page_test.h"
#include "tests/support/scripted.h"

#include <gtest/gtest.h>

using rftest::PageDriver;

namespace {

QString u(const char *s) { return QString::fromUtf8(s); }

// The message a failed vertex search raises on this page.
const char *const kTrap = " Με τα δεδομενα που δοθηκαν κατι δεν πηγε καλα,Παρακληση να τα  αλλαξετε ";

void expect(const char *text)
{
    rftest::expectMessage(u("ΠΡΟΣΟΧΗ "), u(text), rf::MsgResult::OK, rf::MsgIcon::Information);
}

using Captions = std::vector<std::pair<const char *, const char *>>;
void expectCaptions(PageDriver &d, const Captions &captions)
{
    for (const auto &[name, text] : captions)
        EXPECT_EQ(d.caption(u(name)), u(text)) << name;
}

// Captions of the default run. Label55/56 and Label53/54 each split one coordinate pair over two
// labels, hence the trailing comma and parenthesis.
const Captions kDefaults = {
    {"Label29", "467.5 mm"}, {"Label30", "1503.2 mm"}, {"Label31", "0.311 "},    {"Label32", "467.5 mm"},
    {"Label47", "467.5 mm"}, {"Label33", "769.6 mm"},  {"Label45", "769.6 mm"},  {"Label34", "21.9 μρς"},
    {"Label35", "77.6 μρς"}, {"Label36", "74.7 μρς"},  {"Label39", "22.54 dbi"}, {"Label38", "0.70"},
    {"Label55", "302.0 ,"},  {"Label56", "751.6)"},    {"Label53", "0.0  ,"},    {"Label54", "4.0)"},
    {"Label51", "810.0 mm"}, {"Label62", "750.0 mm"},  {"Label50", "750.0 mm"},
};

class Form212Test : public rftest::PageTest {};

TEST_F(Form212Test, DefaultsGiveTheWorkedExample)
{
    PageDriver d("Form212");
    expectCaptions(d, kDefaults);
    // The page's default run counts 38206 constructions, the same as findVertex({810, 70, 390}) in
    // the next test.
    EXPECT_EQ(static_cast<Form212 &>(d.page()).constructions(), 38206);
    for (const char *l : {"Label37", "Label59", "Label48"})
        EXPECT_FALSE(d.visible(u(l))) << l;
    // Command4 toggles Label37, Label59 and Label48 together. After a third press they are shown,
    // but closing and reopening the page hides them again, so the toggle is not kept across loads.
    d.press(u("Command4"));
    for (const char *l : {"Label37", "Label59", "Label48"})
        EXPECT_TRUE(d.visible(u(l))) << l;
    expectCaptions(d, {{"Label37", "0.67"}, {"Label48", "0.72"}});
    d.press(u("Command4"));
    EXPECT_FALSE(d.visible(u("Label37")));
    d.press(u("Command4"));
    d.close();
    PageDriver again("Form212");
    for (const char *l : {"Label37", "Label59", "Label48"})
        EXPECT_FALSE(again.visible(u(l))) << l;
}

TEST_F(Form212Test, SearchIsBoundedAndPure)
{
    namespace geo = offset_reflector;
    // findVertex runs without any page. The first input finds the vertex in 38206 constructions,
    // while depth 98 ends unfound after 157079.
    const geo::Search s = geo::findVertex({810, 70, 390});
    EXPECT_TRUE(s.found);
    EXPECT_EQ(s.constructions, 38206);
    const geo::Search none = geo::findVertex({810, 98, 390});
    EXPECT_FALSE(none.found);
    EXPECT_EQ(none.constructions, 157079);
}

TEST_F(Form212Test, InputChecksStopBeforeTheGeometry)
{
    const struct {
        const char *box, *value, *text;
    } cases[] = {
        {"Text1", "0", " Δωστε συχνοτητα f > 0 "},
        {"Text2", "0", " Δωστε μεγαλη διαμετρο κατροπτρου σε mm > 0 "},
        {"Text3", "0", " Δωστε μικρη διαμετρο κατροπτρου σε mm > 0 "},
        {"Text3", "810", " Δωστε μικρη διαμετρο κατροπτρου < μεγαλη διαμετρο σε mm > 0 "},
        {"Text4", "0", " Δωστε βαθος ΖΗ σε mm > 0 "},
        {"Text4", "", " Δωστε βαθος ΖΗ σε mm > 0 "},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.box << "=" << c.value);
        PageDriver d("Form212");
        // Clearing first empties the result labels, so an empty Label29 and Label39 after the
        // press show the run stopped before writing them. Each refusal must show exactly one
        // message and use up the scripted queue.
        d.press(u("Command2"));
        d.type(u(c.box), u(c.value));
        expect(c.text);
        const std::size_t before = rftest::messages().shown.size();
        d.press(u("Command1"));
        EXPECT_TRUE(rftest::messages().expected.empty());
        EXPECT_EQ(rftest::messages().shown.size() - before, 1u);
        EXPECT_TRUE(d.caption(u("Label29")).isEmpty());
        EXPECT_TRUE(d.caption(u("Label39")).isEmpty());
        rftest::resetPages();
    }
    // Equal diameters: the diameters are already on the drawing.
    PageDriver d("Form212");
    d.press(u("Command2"));
    d.type(u("Text3"), u("810"));
    expect(" Δωστε μικρη διαμετρο κατροπτρου < μεγαλη διαμετρο σε mm > 0 ");
    d.press(u("Command1"));
    // A small diameter equal to the large one is refused, yet Label51, Label62 and Label50 already
    // read 810.0 mm. The drawing is therefore written before this check.
    expectCaptions(d, {{"Label51", "810.0 mm"}, {"Label62", "810.0 mm"}, {"Label50", "810.0 mm"}});
}

TEST_F(Form212Test, EfficiencyOutOfRangeComesAfterTheGeometry)
{
    for (const char *eta : {"0", "1.5"}) {
        SCOPED_TRACE(eta);
        PageDriver d("Form212");
        d.press(u("Command2"));
        // An η of 0 or 1.5 is refused only after the geometry. Label29 and Label38 are written,
        // while the gain in Label39 stays empty from the clear.
        d.type(u("Text6"), u(eta));
        expect(" Δωστε αποδοση κατροπτρου η > 0 και < =1 ");
        d.press(u("Command1"));
        EXPECT_TRUE(rftest::messages().expected.empty());
        expectCaptions(d, {{"Label29", "467.5 mm"}, {"Label38", "0.70"}, {"Label39", ""}});
        rftest::resetPages();
    }
    PageDriver d("Form212");
    // η 1 gives 25.55 dbi, 3.01 dB above the default 22.54, that is, twice the default run's gain.
    d.type(u("Text6"), u("1"));
    d.press(u("Command1"));
    EXPECT_EQ(d.caption(u("Label39")), u("25.55 dbi"));
}

TEST_F(Form212Test, MajorAngleBeyondTheFocalPlane)
{
    PageDriver d("Form212");
    // Depth 90 mm moves the major-axis angle in Label35 from 77.6 to 102.5, past 90.
    d.type(u("Text4"), u("90"));
    d.press(u("Command1"));
    EXPECT_EQ(d.caption(u("Label35")), u("102.5 μρς"));
}

TEST_F(Form212Test, FailedSearchIsReportedOnceAndChangesNoResult)
{
    const std::pair<const char *, const char *> cases[] = {{"Text4", "98"}, {"Text5", "0"}, {"Text5", "810"}};
    for (const auto &[box, value] : cases) {
        SCOPED_TRACE(testing::Message() << box << "=" << value);
        PageDriver d("Form212");
        // Depth 98, a Text5 of 0 and a Text5 of 810 each make the search fail. The page raises
        // kTrap once and keeps the default results.
        d.type(u(box), u(value));
        expect(kTrap);
        const std::size_t before = rftest::messages().shown.size();
        d.press(u("Command1"));
        EXPECT_TRUE(rftest::messages().expected.empty());
        EXPECT_EQ(rftest::messages().shown.size() - before, 1u);
        expectCaptions(d, {{"Label29", "467.5 mm"}, {"Label34", "21.9 μρς"}, {"Label39", "22.54 dbi"},
                           {"Label38", "0.70"}});
        // The stored F/D stays that of the worked example.
        d.press(u("Command9"));
        // Form212d still receives 86.6, so the failed run stored no new value.
        PageDriver feed("Form212d", false);
        EXPECT_EQ(feed.text(u("Text2")), u("86.6"));
        rftest::resetPages();
    }
}

TEST_F(Form212Test, ClearLeavesTheCoordinates)
{
    PageDriver d("Form212");
    d.press(u("Command2"));
    for (const char *l : {"Label29", "Label30", "Label31", "Label32", "Label33", "Label34", "Label35", "Label36",
                          "Label37", "Label38", "Label39", "Label48", "Label45", "Label47", "Label50", "Label51",
                          "Label62"})
        EXPECT_TRUE(d.caption(u(l)).isEmpty()) << l;
    expectCaptions(d, {{"Label53", "0.0  ,"}, {"Label54", "4.0)"}, {"Label55", "302.0 ,"}, {"Label56", "751.6)"}});
}

TEST_F(Form212Test, HandOffsFillTheFeedPages)
{
    PageDriver d("Form212");
    // Command3 fills the can page Form208 with 2412 and 13.9. That page's own run then writes
    // Label7 and the Frame4 caption.
    d.press(u("Command3"));
    PageDriver can("Form208", false);
    EXPECT_EQ(can.text(u("Text1")), u("2412"));
    EXPECT_EQ(can.text(u("Text2")), u("13.9"));
    // Label7 gets "8.2"; the can page's own run then writes its length.
    EXPECT_EQ(can.caption(u("Label7")), u("8.2 cm"));
    EXPECT_EQ(can.caption(u("Frame4")), u("L=0.5625 λg"));

    // Command7 fills the older pyramidal horn page Form212b. Its Label54 gets 0.70, the value of
    // Label38 here.
    d.press(u("Command7"));
    PageDriver old("Form212b", false);
    for (const auto &[box, text] : std::vector<std::pair<const char *, const char *>>{
             {"Text1", "2.412"}, {"Text2", "7.8"}, {"Text6", "3.9"}, {"Text3", "17.7"}, {"Text7", "13.4"},
             {"Text8", "14.1"}})
        EXPECT_EQ(old.text(u(box)), u(text)) << box;
    // Label55 gets "11.0 cm"; the horn page's own run then replaces it.
    expectCaptions(old, {{"Label54", "0.70"}});

    // Command9 and Command8 pass the same 86.6, to Text2 of Form212d and to Text3 of Form212c.
    d.press(u("Command9"));
    EXPECT_EQ(PageDriver("Form212d", false).text(u("Text2")), u("86.6"));
    d.press(u("Command8"));
    EXPECT_EQ(PageDriver("Form212c", false).text(u("Text3")), u("86.6"));
}

// The F/D limits of the older pyramidal horn: the curves' ends pass.
TEST_F(Form212Test, OlderPyramidalHornLimits)
{
    namespace geo = offset_reflector;
    const struct {
        double fd;
        bool fits, tooLow;
        double A, B;   // in wavelengths
    } cases[] = {
        {0.35, true, false, 0.4, 0.46}, {1.05, true, false, 2.25, 1.65},
        {0.3499, false, true, 0, 0},    {1.0501, false, false, 0, 0},
    };
    // olderPyramidFeed scales A and B by its second argument, 10 here, so an A of 0.4 is checked
    // as 4. Below 0.35 the feed does not fit and tooLow is set. Above 1.05 it does not fit and
    // tooLow stays false.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.fd);
        const geo::PyramidFeed p = geo::olderPyramidFeed(c.fd, 10);
        EXPECT_EQ(p.fits, c.fits);
        EXPECT_EQ(p.tooLow, c.tooLow);
        if (c.fits) {
            EXPECT_NEAR(p.A, c.A * 10, 1e-9);
            EXPECT_NEAR(p.B, c.B * 10, 1e-9);
        }
    }
}

TEST_F(Form212Test, CanBelowCutOffIsRefused)
{
    PageDriver d("Form212");
    // A small diameter of 300 mm gives a per-axis F/D of 0.27 in Label37. Clicking it for the can
    // hand-off raises the f/D message and leaves Form208 unloaded.
    d.type(u("Text3"), u("300"));
    d.press(u("Command1"));
    d.press(u("Command4"));
    EXPECT_EQ(d.caption(u("Label37")), u("0.27"));
    expect(" Αυξηστε τον λογο  f/D  ");
    d.click(u("Label37"));
    EXPECT_TRUE(rftest::messages().expected.empty());
    EXPECT_FALSE(rf::pages().get<Form208>().isLoaded());
}

} // namespace
