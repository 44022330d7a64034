// The fixed off-centre-fed designs: each design's lengths, second legs and
// colours (what a design does not set stays from the one before), the
// balun options, clearing and the refill on activation, the notes, and
// the pages it opens.
#include "tests/pages/dipoles/dipole_page_cases.h"
#include "tests/pages/multiband_dipoles/ocf_cases.h"

#include <gtest/gtest.h>

using namespace ocf_cases;
using rftest::PageDriver;

namespace {

class Form3101bTest : public rftest::PageTest {};

const QColor kOrange(255, 128, 0), kYellow(255, 255, 0), kGreen(0, 192, 0), kMagenta(255, 0, 255);
const char *const kSecondLegParts[] = {"Frame5", "Frame6", "Shape6", "Shape7", "Line23", "Line24", "Line22"};

QColor lineColour(PageDriver &d, const char *line) { return d.form().find<rf::Line>(u(line))->borderColor; }

struct Design {
    const char *option;
    const char *shortLeg, *longLeg, *total, *secondShort, *secondLong;   // Label4, 6, 5, 3, 7
    bool secondLegs;
    QColor first, second;
};

void expectDesign(PageDriver &d, const Design &e)
{
    EXPECT_TRUE(d.value(u(e.option)));
    EXPECT_EQ(d.caption("Label4"), u(e.shortLeg));
    EXPECT_EQ(d.caption("Label6"), u(e.longLeg));
    EXPECT_EQ(d.caption("Label5"), u(e.total));
    EXPECT_EQ(d.caption("Label3"), u(e.secondShort));
    EXPECT_EQ(d.caption("Label7"), u(e.secondLong));
    for (const char *part : kSecondLegParts)
        EXPECT_EQ(d.visible(u(part)), e.secondLegs) << part;
    EXPECT_EQ(lineColour(d, "Line2"), e.first);
    EXPECT_EQ(lineColour(d, "Line5"), e.first);
    EXPECT_EQ(lineColour(d, "Line23"), e.second);
    EXPECT_EQ(lineColour(d, "Line24"), e.second);
}

// Start-up shows the eight-band design with the 6/1 balun; then each design
// in turn. Option3 leaves the second legs' values in their hidden frames;
// Option6 keeps the second legs' colour of the design before it.
TEST_F(Form3101bTest, DesignsInTurn)
{
    PageDriver d("Form3101b");
    EXPECT_EQ(d.form().caption(), u("1.1.5 b    Πολυζωνικη  Κεραια με  τροφοδοσια οχι στο μεσο της   (Κεραιες Windom)"));
    EXPECT_TRUE(d.value("Option1"));
    EXPECT_EQ(d.caption("Label1"), u("50 Ω"));
    expectDesign(d, {"Option5", "13.80 m", "27.70 m", "41.50 m", "4.69 m", "9.38 m", true, kOrange, kGreen});

    const Design steps[] = {
        {"Option4", "13.80 m", "27.70 m", "41.50 m", "4.50 m", "2.25 m", true, kOrange, kYellow},
        {"Option6", "25.88 m", "51.77 m", "77.65 m", "4.69 m", "9.38 m", true, kMagenta, kYellow},
        {"Option3", "13.80 m", "27.70 m", "41.50 m", "4.69 m", "9.38 m", false, kOrange, kYellow},
        {"Option5", "13.80 m", "27.70 m", "41.50 m", "4.69 m", "9.38 m", true, kOrange, kGreen},
        {"Option6", "25.88 m", "51.77 m", "77.65 m", "4.69 m", "9.38 m", true, kMagenta, kGreen},
        {"Option4", "13.80 m", "27.70 m", "41.50 m", "4.50 m", "2.25 m", true, kOrange, kYellow},
        {"Option3", "13.80 m", "27.70 m", "41.50 m", "4.50 m", "2.25 m", false, kOrange, kYellow},
        {"Option6", "25.88 m", "51.77 m", "77.65 m", "4.69 m", "9.38 m", true, kMagenta, kYellow},
    };
    for (const Design &s : steps) {
        SCOPED_TRACE(s.option);
        d.chooseWithMouse(u(s.option));
        expectDesign(d, s);
    }
    EXPECT_TRUE(rftest::messages().shown.empty());
}

// The balun choice only names the line.
TEST_F(Form3101bTest, BalunOptionsNameTheLine)
{
    PageDriver d("Form3101b");
    d.chooseWithMouse("Option2");
    EXPECT_EQ(d.caption("Label1"), u("75 Ω"));
    expectDesign(d, {"Option5", "13.80 m", "27.70 m", "41.50 m", "4.69 m", "9.38 m", true, kOrange, kGreen});
    d.chooseWithKeyboard("Option1");
    EXPECT_EQ(d.caption("Label1"), u("50 Ω"));
}

// Clearing empties the five lengths; coming back to the page fills them
// again (its hidden display button).
TEST_F(Form3101bTest, ClearThenActivationRefills)
{
    PageDriver d("Form3101b");
    EXPECT_FALSE(d.visible("Command1"));
    d.chooseWithMouse("Option4");
    d.press("Command2");
    for (const char *l : {"Label3", "Label4", "Label5", "Label6", "Label7"})
        EXPECT_EQ(d.caption(u(l)), "") << l;
    d.activate();
    expectDesign(d, {"Option4", "13.80 m", "27.70 m", "41.50 m", "4.50 m", "2.25 m", true, kOrange, kYellow});
}

// The fixed notes and values.
TEST_F(Form3101bTest, FixedNotes)
{
    PageDriver d("Form3101b");
    EXPECT_EQ(d.caption("Label2"), u("1.5  ή 2.5 "));
    EXPECT_EQ(d.caption("Label8"), u("8 μετρα"));
    EXPECT_EQ(d.caption("Label10"), "A");
    const QString crlf = QStringLiteral("\r\n");
    EXPECT_TRUE(d.text("Text1").startsWith(u("Σημειωση :Η κεραια μπορει να ") + crlf + u("τοποθετηθει")));
    EXPECT_TRUE(d.text("Text1").endsWith(u("σχεδον τις ζωνες ειναι   <1,5/1.")));
    EXPECT_TRUE(d.caption("Label11").endsWith(u("h=15~20m     6/1 BalUn")));
    EXPECT_TRUE(d.caption("Label9").startsWith(u("Προκειμένου να βελτιωθούν τα στάσιμα στην ζώνη των 80 μέτρων,") +
                                               crlf + u("οι πειραματιστές")));
}

// Entry 1.1.5 of the chapter index opens the designs; "Αλλη" opens the
// analysis, computed, whose exit comes back to the four-band design. The
// thanks item opens Form2.
TEST_F(Form3101bTest, FromTheChapterIndexToTheAnalysisAndBack)
{
    dipole_cases::chooseOnChapterIndex("Form3101b");
    PageDriver d("Form3101b", false);
    ASSERT_TRUE(d.page().isShown());
    d.chooseWithMouse("Option7");
    PageDriver a("Form3101", false);
    ASSERT_TRUE(a.page().isShown());
    EXPECT_EQ(a.caption("Label5"), "41.48 m");
    a.press("Command3");
    EXPECT_FALSE(a.page().isLoaded());
    EXPECT_TRUE(d.value("Option3"));
    EXPECT_FALSE(d.visible("Frame6"));

    d.menu("mnuThenksItem");
    EXPECT_TRUE(PageDriver::pageNamed("Form2").isShown());
}

} // namespace
