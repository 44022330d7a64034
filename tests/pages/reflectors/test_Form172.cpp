// The plane and corner reflector page: the worked examples of both angles
// and both bands, 450 MHz in the upper band, the frequency message, clear
// and its refill, and the two index entries that open it.
#include "pages/reflectors/Form172.h"
#include "tests/support/captions.h"
#include "tests/support/page_test.h"
#include "tests/support/scripted.h"

#include <gtest/gtest.h>

using caption_checks::Captions;
using caption_checks::expectCaptions;
using rftest::PageDriver;

namespace {

QString u(const char *s) { return QString::fromUtf8(s); }
// Captions the page shows when it opens with Text1 at 2442 and Option1 chosen. The message and
// clear tests reuse them to check that nothing changed or that a compute refilled everything.
const Captions kOpening = {
    {"Label23", "12.3 cm"},    {"Label16", "2.5 mm"},     {"Label11", "2.5 mm"}, {"Label5", "2.5 mm"},
    {"Label6", "2.5 mm"},      {"Label15", "5.3 cm"},     {"Label21", "5.3 cm"}, {"Label12", "14.7 cm"},
    {"Label9", "13.9 cm"},     {"Label8", "3.7 cm"},      {"Label10", "0.7 cm"}, {"Label4", "0.7 cm"},
    {"Label19", "37 τεμαχ."}, {"Label2", "14.7 cm"},     {"Label1", "24.6 cm"}, {"Label3", "2.1 cm"},
    {"Label7", "33 τεμαχ."},
};

// The plane section: the same for either angle.
const Captions kPlane = {
    {"Label5", "2.5 mm"},  {"Label6", "2.5 mm"}, {"Label21", "5.3 cm"}, {"Label2", "14.7 cm"},
    {"Label1", "24.6 cm"}, {"Label3", "2.1 cm"}, {"Label4", "0.7 cm"},  {"Label7", "33 τεμαχ."},
};

class Form172Test : public rftest::PageTest {};

TEST_F(Form172Test, OpensWithTheNinetyDegreeExample)
{
    PageDriver d("Form172");
    EXPECT_EQ(d.form().caption(), u("1.6.9   Διπολο με ανακλαστικη επιφανεια"));
    EXPECT_EQ(d.text(u("Text1")), u("2442"));
    EXPECT_TRUE(d.value(u("Option1")));
    EXPECT_FALSE(d.value(u("Option2")));
    expectCaptions(d, kOpening);
}

// Each option recomputes at once; the plane section does not follow it.
TEST_F(Form172Test, AngleOptionsRecomputeTheCornerOnly)
{
    PageDriver d("Form172");
    // The angle is changed once with the mouse and changed back with the keyboard, so both ways of
    // choosing must recompute. The corner labels move to the Option2 values.
    d.chooseWithMouse(u("Option2"));
    expectCaptions(d, {{"Label12", "16.0 cm"}, {"Label9", "36.8 cm"}, {"Label8", "5.5 cm"},
                       {"Label19", "98 τεμαχ."}, {"Label10", "0.7 cm"}, {"Label15", "5.3 cm"}});
    expectCaptions(d, kPlane);
    d.chooseWithKeyboard(u("Option1"));
    // Going back to Option1 restores every opening caption, corner and plane alike. So the Option2
    // run leaves nothing behind.
    expectCaptions(d, kOpening);
}

TEST_F(Form172Test, BandsAndTheirDiameters)
{
    PageDriver d("Form172");
    // One driver serves all three cases, so each run follows the one before. "449,9" uses a comma
    // decimal and still gets the thick 6.0 mm elements, like 432.
    const struct {
        const char *f, *lamda, *diameter, *dipole, *spacing;
    } cases[] = {
        {"432", "69.4 cm", "6.0 mm", "31.1 cm", "4.2 cm"},
        {"1296", "23.1 cm", "2.5 mm", "10.3 cm", "1.4 cm"},
        {"449,9", "66.6 cm", "6.0 mm", "29.8 cm", "4.1 cm"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.f);
        d.type(u("Text1"), u(c.f));
        d.press(u("Command1"));
        // The counts in Label19 and Label7 stay at 37 and 33 in every band. Only the wavelength,
        // diameters, dipole and spacing follow the frequency.
        expectCaptions(d, {{"Label23", c.lamda}, {"Label16", c.diameter}, {"Label11", c.diameter},
                           {"Label5", c.diameter}, {"Label6", c.diameter}, {"Label15", c.dipole},
                           {"Label21", c.dipole}, {"Label4", c.spacing}, {"Label10", c.spacing},
                           {"Label19", "37 τεμαχ."}, {"Label7", "33 τεμαχ."}});
    }
}

// 450 MHz belongs to the upper band whatever ran before it.
TEST_F(Form172Test, FourHundredFiftyTakesTheThinElements)
{
    PageDriver d("Form172");
    d.type(u("Text1"), u("432"));
    d.press(u("Command1"));
    ASSERT_EQ(d.caption(u("Label16")), u("6.0 mm"));
    // After a 432 run has set 6.0 mm, 450 must drop to 2.5 mm. So the element size comes from this
    // run's frequency and not from the previous one. 449,9 and 450 fall on either side of the
    // change.
    d.type(u("Text1"), u("450"));
    d.press(u("Command1"));
    expectCaptions(d, {{"Label23", "66.6 cm"}, {"Label16", "2.5 mm"}, {"Label11", "2.5 mm"}, {"Label5", "2.5 mm"},
                       {"Label6", "2.5 mm"}, {"Label15", "31.0 cm"}, {"Label21", "31.0 cm"}});
}

TEST_F(Form172Test, FrequencyNotAboveZeroKeepsEveryResult)
{
    PageDriver d("Form172");
    // Empty, zero, negative and non-numeric text each raise the same message. The message is set
    // up before the press that raises it, and every opening caption survives each refusal.
    for (const char *f : {"", "0", "-5", "abc"}) {
        SCOPED_TRACE(f);
        d.type(u("Text1"), u(f));
        rftest::expectMessage(u("ΠΡΟΣΟΧΗ "), u(" Δωστε συχνοτητα f > 0 "), rf::MsgResult::OK,
                              rf::MsgIcon::Information);
        d.press(u("Command1"));
        expectCaptions(d, kOpening);
    }
}

TEST_F(Form172Test, ClearKeepsTheWavelengthAndComputeRefills)
{
    PageDriver d("Form172");
    // Focus is put on the clear button first, so the check that it moves to Text1 afterwards means
    // something.
    d.focus(u("Command2"));
    d.press(u("Command2"));
    // Clear empties every opening label except Label23, the wavelength.
    for (const auto &[label, text] : kOpening) {
        const bool kept = u(label) == u("Label23");
        EXPECT_EQ(d.caption(u(label)).toStdString(), kept ? std::string(text) : std::string()) << label;
    }
    EXPECT_EQ(d.focusedControl(), u("Text1"));
    // Clear leaves the frequency box as it was. The next compute therefore reproduces the opening
    // captions exactly.
    EXPECT_EQ(d.text(u("Text1")), u("2442"));
    d.press(u("Command1"));
    expectCaptions(d, kOpening);
}

TEST_F(Form172Test, OpensFromBothIndexEntries)
{
    const struct {
        const char *index;
        int entry;
    } entries[] = {{"Form1006", 8}, {"Form1004", 8}};
    for (const auto &e : entries) {
        SCOPED_TRACE(e.index);
        // The pages are reset between the two indexes, so each entry is checked against a closed
        // page.
        rftest::resetPages();
        PageDriver index(u(e.index));
        index.select(u("List1"), e.entry);
        PageDriver d("Form172", false);
        ASSERT_TRUE(d.page().isShown());
        expectCaptions(d, kOpening);
    }
}

TEST_F(Form172Test, FileMenu)
{
    PageDriver d("Form172");
    // The Captions pairs are reused here as menu-item names and their captions.
    const Captions items = {{"mnuFileItem", "Αρχειο"}, {"mnuPrintItem", "Εκτυπωση"}, {"mnuExitItem", "Εξοδος"}};
    for (const auto &[item, caption] : items) {
        rf::MenuItem *m = d.form().findMenuItem(u(item));
        ASSERT_NE(m, nullptr) << item;
        EXPECT_EQ(m->caption().toStdString(), caption) << item;
    }
}

} // namespace
