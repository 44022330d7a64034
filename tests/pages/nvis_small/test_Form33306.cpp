// The Hula-Hoop page (Form33306): the 10 m row at opening, every band's row
// through its option, 70 cm in its own units and back, the band forgotten
// when the page is closed, the hidden display button, and the photograph
// page (Form33306b) with its menu.
#include "tests/support/captions.h"
#include "tests/support/driver.h"
#include "tests/support/scripted.h"

#include <gtest/gtest.h>

using caption_checks::Captions;
using caption_checks::expectCaptions;
using rftest::PageDriver;

namespace {

// Drives the Form33306 page through PageDriver, choosing bands by mouse, by keyboard or with a
// plain choose call, and reads back the checked option and the label captions with expectCaptions.
// The fixture calls rftest::resetPages both before and after each test, so every test opens the
// page fresh and no shown page or chosen option carries into the next test. Tests that expect no
// dialog check at the end that rftest::messages().shown is empty. The photograph and index tests
// reach the other pages through PageDriver::pageNamed.
class Form33306Test : public ::testing::Test {
protected:
    void SetUp() override { rftest::resetPages(); }
    void TearDown() override { rftest::resetPages(); }
};

TEST_F(Form33306Test, OpensWithTheTenMetreRow)
{
    PageDriver d("Form33306");
    EXPECT_EQ(d.form().caption(), QStringLiteral("1.3.6  H κεραια Hula-Hoop   (κατακορυφου πολωσεως)"));
    // Option6 is the option selected on opening, and its row gives the captions checked below; the
    // next test's table shows the same 5.08 cm and 15 pF for Option6.
    EXPECT_TRUE(d.value("Option6"));
    expectCaptions(d, {{"Label1", "0.711 m"}, {"Label3", "7.62 cm"}, {"Label4", "5.08 cm"},
                       {"Label5", "7.62 cm"}, {"Label6", "15 pF"}});
    // Command2 exists on the page but starts hidden.
    EXPECT_FALSE(d.visible("Command2"));
    EXPECT_EQ(d.form().findMenuItem("mnuPrintItem")->caption(), "Εκτυπωση");
    // The separator here is spelled mnutipotaItem in lower case, unlike mnuTipotaItem on the
    // photograph page, so the exact name is part of the lookup.
    EXPECT_EQ(d.form().findMenuItem("mnutipotaItem")->caption(), "-");
    EXPECT_TRUE(rftest::messages().shown.empty());
}

TEST_F(Form33306Test, EveryBandShowsItsRow)
{
    struct Case {
        const char *option, *A, *C;
    };
    const Case cases[] = {
        {"Option1", "40.64 cm", "150 pF"}, {"Option2", "17.78 cm", "100 pF"}, {"Option3", "12.70 cm", "70 pF"},
        {"Option4", "7.62 cm", "35 pF"},   {"Option5", "6.35 cm", "15 pF"},   {"Option6", "5.08 cm", "15 pF"},
        {"Option7", "3.81 cm", "10 pF"},   {"Option8", "2.54 cm", "5 pF"},    {"Option9", "8.30 mm", "2 pF"},
    };
    PageDriver d("Form33306");
    for (const Case &c : cases) {
        // All nine cases share one page and one set of assertions, so the trace tags any failure
        // with the option that caused it.
        SCOPED_TRACE(c.option);
        d.chooseWithMouse(c.option);
        // Only the A and C columns are checked for each band. Every choice is made on the same
        // open page, so each row must replace the previous one.
        expectCaptions(d, {{"Label4", c.A}, {"Label6", c.C}});
    }
    // The keyboard chooses as well.
    d.chooseWithKeyboard("Option2");
    expectCaptions(d, {{"Label4", "17.78 cm"}});
}

TEST_F(Form33306Test, LongestBandAndSeventyCentimetresInTheirUnits)
{
    PageDriver d("Form33306");
    d.choose("Option1");
    expectCaptions(d, {{"Label1", "10.973 m"}, {"Label2", "12.70 cm"}, {"Label3", "121.92 cm"},
                       {"Label4", "40.64 cm"}, {"Label5", "30.48 cm"}, {"Label6", "150 pF"},
                       {"Label7", "35.267 m"}});
    // Option9 switches Label1 to Label5 to millimetres and Label7 to centimetres. Choosing Option8
    // next must bring metres and centimetres back, which fails if the unit change sticks.
    d.choose("Option9");
    expectCaptions(d, {{"Label1", "50.93 mm"}, {"Label2", "2.10 mm"}, {"Label3", "8.30 mm"},
                       {"Label4", "8.30 mm"}, {"Label5", "4.20 mm"}, {"Label6", "2 pF"},
                       {"Label7", "15.69 cm"}});
    d.choose("Option8");
    expectCaptions(d, {{"Label1", "0.152 m"}, {"Label3", "2.54 cm"}, {"Label4", "2.54 cm"},
                       {"Label5", "1.27 cm"}, {"Label6", "5 pF"}});
}

TEST_F(Form33306Test, ReopenedAfterAnotherBandShowsTenMetres)
{
    PageDriver d("Form33306");
    d.choose("Option9");
    // Closing and reopening the same driver after choosing Option9 must restore Option6 and its 15
    // pF row, so the band choice does not survive a close.
    d.close();
    d.open();
    EXPECT_TRUE(d.value("Option6"));
    EXPECT_FALSE(d.value("Option9"));
    expectCaptions(d, {{"Label1", "0.711 m"}, {"Label6", "15 pF"}});
}

TEST_F(Form33306Test, PhotographButtonOpensThePhotographPage)
{
    PageDriver d("Form33306");
    d.press("Command1");
    // The button is pressed twice, and the photograph page must still be shown after the second
    // press.
    d.press("Command1");
    rf::Page &photo = PageDriver::pageNamed("Form33306b");
    EXPECT_TRUE(photo.isShown());
    EXPECT_EQ(photo.form().caption(),
              QStringLiteral("1.3.6  Φωτογραφια κεραιας Hula-Hoop   (κατακορυφου πολωσεως) "));
    EXPECT_EQ(photo.form().findMenuItem("mnuPrintItem")->caption(), "Eκτυπωση");   // Latin E
    EXPECT_EQ(photo.form().findMenuItem("mnuTipotaItem")->caption(), "-");
    EXPECT_EQ(photo.form().findMenuItem("mnuExitItem")->caption(), "Εξοδος");
    // The photograph surface has no right-release handler set.
    EXPECT_FALSE(bool(photo.form().surface()->onRightRelease));
    EXPECT_TRUE(rftest::messages().shown.empty());
}

TEST_F(Form33306Test, OpensFromTheChapterIndex)
{
    PageDriver index("Form1003");
    // Position 5 in List1 of the chapter index page Form1003 must open this page.
    index.select("List1", 5);   // "1.3.6)   Η κεραία Hoola - Hoop (κατακόρυφης πόλωσης)"
    EXPECT_TRUE(PageDriver::pageNamed("Form33306").isShown());
}

} // namespace
