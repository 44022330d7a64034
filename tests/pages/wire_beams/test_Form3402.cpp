// The X-beam: the two versions with the diameter correction of the arms,
// the messages (also from a version click), clearing, and the balun
// hand-off from the menu and from the balun of the drawing.
#include "pages/wire_beams/Form3402.h"
#include "tests/pages/wire_beams/wire_beam_cases.h"

using rftest::PageDriver;

namespace {
using namespace wire_beam_cases;

using Form3402Test = PageTest;

// Arm, driven tail, director tail, director total, driven total, side,
// front-to-back and SWR texts.
struct Results {
    const char *arm, *drivenTail, *directorTail, *director, *driven, *side, *fb, *swr;
};

void expectResults(PageDriver &d, const Results &r)
{
    EXPECT_EQ(d.caption("Label6"), u(r.arm));
    EXPECT_EQ(d.caption("Label10"), u(r.drivenTail));
    EXPECT_EQ(d.caption("Label4"), u(r.drivenTail));
    EXPECT_EQ(d.caption("Label2"), u(r.directorTail));
    EXPECT_EQ(d.caption("Label8"), u(r.directorTail));
    EXPECT_EQ(d.caption("Label7"), u(r.director));
    EXPECT_EQ(d.caption("Label18"), u(r.driven));
    EXPECT_EQ(d.caption("Label29"), u(r.side));
    EXPECT_EQ(d.caption("Label25"), u(r.fb));
    EXPECT_EQ(d.caption("Label26"), u(r.swr));
}

const Results kOpening = {"2.03 m", "1.10 m", "0.95 m", "5.97 m", "6.27 m", "2.93 m", "Ε/Ο=18 db", "1/1"};

TEST_F(Form3402Test, OpensFromTheIndexWithTheLargeVersion)
{
    openFromChapterIndex("Form3402");
    PageDriver d("Form3402", false);
    ASSERT_TRUE(d.page().isShown());
    EXPECT_EQ(d.form().caption(), u("1.4.3   Η Κατευθυνομενη κεραια σχηματος Χ δυο στοιχειων "));
    EXPECT_EQ(d.text("Text1"), u("29.3"));
    EXPECT_EQ(d.text("Text2"), u("10"));
    EXPECT_TRUE(d.value("Option2"));
    EXPECT_FALSE(d.value("Option1"));
    expectResults(d, kOpening);
    EXPECT_EQ(d.caption("Label24"), u("Aπολαβη=4,72 dbi"));
    EXPECT_EQ(d.caption("Label11"), u("1.5 mm2"));
    EXPECT_EQ(d.caption("Label1"), u("Ζο=50Ω"));
}

TEST_F(Form3402Test, VersionsAndDiameters)
{
    const struct {
        const char *f, *d, *version;
        Results expected;
    } cases[] = {
        // At 25.4 mm the correction is exactly 1.
        {"14", "25.4", "Option2", {"4.25 m", "2.32 m", "2.00 m", "12.50 m", "13.13 m", "6.12 m", "Ε/Ο=18 db", "1/1"}},
        {"14", "25.4", "Option1", {"3.85 m", "2.71 m", "2.41 m", "12.52 m", "13.13 m", "5.55 m", "Ε/Ο=15 db", "1.4/1"}},
        // Thinner arms are longer, thicker ones shorter; the totals stay.
        {"14", "5", "Option2", {"4.27 m", "2.29 m", "1.98 m", "12.50 m", "13.13 m", "6.16 m", "Ε/Ο=18 db", "1/1"}},
        {"14", "50", "Option2", {"4.24 m", "2.33 m", "2.01 m", "12.50 m", "13.13 m", "6.10 m", "Ε/Ο=18 db", "1/1"}},
        {"14,0", "25,4", "Option1", {"3.85 m", "2.71 m", "2.41 m", "12.52 m", "13.13 m", "5.55 m", "Ε/Ο=15 db", "1.4/1"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.f) + " / " + c.d + " / " + c.version);
        rftest::resetPages();
        PageDriver d("Form3402");
        d.type("Text1", u(c.f));
        d.type("Text2", u(c.d));
        if (d.value(u(c.version)))
            d.press("Command1");
        else
            d.chooseWithMouse(u(c.version));   // a version computes at once
        expectResults(d, c.expected);
    }
}

// A bad box gives its message, the frequency first, also from a version
// click; the results stay.
TEST_F(Form3402Test, RefusedInputs)
{
    const struct {
        const char *f, *d, *message;
    } cases[] = {
        {"", "10", kFrequencyMessage},
        {"0", "", kFrequencyMessage},
        {"29.3", "", " Δωστε διαμετρο βραχιονων  d > 0 "},
        {"29.3", "-1", " Δωστε διαμετρο βραχιονων  d > 0 "},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.f) + " / " + c.d);
        rftest::resetPages();
        PageDriver d("Form3402");
        d.type("Text1", u(c.f));
        d.type("Text2", u(c.d));
        expectNotice(c.message);
        d.chooseWithMouse("Option1");
        expectResults(d, kOpening);
    }
}

TEST_F(Form3402Test, ClearLeavesSideAndTexts)
{
    PageDriver d("Form3402");
    d.press("Command2");
    expectResults(d, {"", "", "", "", "", "2.93 m", "Ε/Ο=18 db", "1/1"});
    EXPECT_EQ(d.text("Text1"), u("29.3"));
    EXPECT_EQ(d.text("Text2"), u("10"));
}

// The balun of the drawing and the balun item hand over the frequency last
// read (not the box's text) with a 15 cm former.
TEST_F(Form3402Test, FrameClickEqualsTheBalunItem)
{
    for (bool frame : {false, true}) {
        SCOPED_TRACE(frame ? "Frame1" : "menu");
        rftest::resetPages();
        PageDriver d("Form3402");
        compute(d, "14.2");
        d.type("Text1", u("21"));
        if (frame)
            d.click("Frame1");
        else
            d.menu("mnuCurrentBalUnItem");
        expectBalun("14.2");
    }
    // A refused frequency is handed on as read.
    rftest::resetPages();
    PageDriver d("Form3402");
    expectNotice(kFrequencyMessage);
    compute(d, "abc");
    expectNotice(kBalunFrequencyMessage);
    d.click("Frame1");
    expectBalun("0");
}

TEST_F(Form3402Test, MenusAndTooltips)
{
    PageDriver d("Form3402");
    QStringList items;
    for (rf::MenuItem *m : d.form().menus())
        items << m->name;
    EXPECT_EQ(items, QStringList({"mnuFileItem", "mnuCurrentBalUnItem", "mnuHelpItem"}));
    EXPECT_TRUE(d.control("Frame3").widget()->toolTip().startsWith(u("ΠΡΟΣΟΧΗ:Μην χρησιμοποιειται")));
    EXPECT_EQ(d.control("Frame1").widget()->toolTip(),
              u("Balun ρευματος (12 σπειρες απο το coaxial σε διαμετρο 15cm για τα 20 και 15 m , ή 6 σπειρες για "
                "τα 10 m)"));
    d.menu("mnuAboutItem");
    EXPECT_TRUE(PageDriver::pageNamed("Form9").isShown());
}

} // namespace
