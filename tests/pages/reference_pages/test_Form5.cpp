// The colour-code page: one group of charts at a time, chosen from the
// component menu; it opens, and reopens, on the resistors with their note.
#include "tests/pages/reference_pages/chart_page_checks.h"
#include "tests/support/driver.h"

#include <array>

namespace form5_test {

using chart_checks::u;
using rftest::PageDriver;

class Form5Test : public ::testing::Test {
protected:
    void SetUp() override { rftest::resetPages(); }
    void TearDown() override { rftest::resetPages(); }
};

using Shown = std::array<bool, 3>;   // Frame1, Frame2, Frame3

Shown framesShown(PageDriver &d) { return {d.visible("Frame1"), d.visible("Frame2"), d.visible("Frame3")}; }

const Shown kResistors = {true, false, false};
const Shown kCapacitors = {false, true, false};
const Shown kInductors = {false, false, true};

TEST_F(Form5Test, CaptionMenusAndPictures)
{
    PageDriver d("Form5");
    EXPECT_EQ(d.form().caption(), u("18.  ΧΡΩΜΑΤΙΚΟΙ ΚΩΔΙΚΕΣ ΕΞΑΡΤΗΜΑΤΩΝ"));
    rftest::expectMenus(d.form(), {{"mnuFileItem", "Αρχειο",
                                          {{"mnuPrintItem", "Εκτυπωση"}, {"mnuTipotaItem", "-"},
                                           {"mnuExitItem", "Εξοδος"}}},
                                         {"mnuylikoItem", "ΕΠΙΛΟΓΗ ΥΛΙΚΟΥ",
                                          {{"mnuRItem", "Αντιστάσεις"}, {"mnuTipota1Item", "-"},
                                           {"mnuCItem", "Πυκνωτές"}, {"mnuTipota2Item", "-"},
                                           {"mnuLItem", "Πηνία"}}}});
    EXPECT_EQ(chart_checks::expectPicturesShip(d.form()),
              QStringList({"Form5_Image1.svg", "Form5_Image2.svg", "Form5_Image3.svg", "Form5_Image4.svg",
                           "Form5_Image5.svg"}));
    // The charts belong to their groups' frames.
    for (auto [image, frame] : {std::pair{"Image1", "Frame1"}, {"Text1", "Frame1"}, {"Image2", "Frame2"},
                                {"Image3", "Frame2"}, {"Image4", "Frame2"}, {"Image5", "Frame3"}}) {
        SCOPED_TRACE(image);
        EXPECT_EQ(d.control(u(image)).widget()->parentWidget(), d.control(u(frame)).widget());
    }
    // The capacitor and inductor frames share one place; the resistor frame
    // is narrower and lies within it.
    const QRect capacitors = d.control("Frame2").widget()->geometry();
    EXPECT_EQ(d.control("Frame3").widget()->geometry(), capacitors);
    const QRect resistors = d.control("Frame1").widget()->geometry();
    EXPECT_TRUE(capacitors.contains(resistors));
    EXPECT_LT(resistors.width(), capacitors.width());
}

TEST_F(Form5Test, NoteOnThePreferredSeriesReadsItsFiveLines)
{
    PageDriver d("Form5");
    EXPECT_EQ(d.text("Text1"),
              u("Σημείωση\r\n"
                "Στο εμπόριο κυκλοφορούν συνήθως αντιστάσεις των  δυο παρακάτω σειρών παραγωγής:\r\n"
                "Ε12 : με τιμες ανα δεκαδα : 1.0 - 1.2 - 1.5 - 1.8 - 2.2 - 2.7 - 3.3 - 3.9 - 4.7 - 5.6 - 6.8 - 8.2\r\n"
                "Ε24 : με τιμες ανα δεκαδα : 1.0 - 1.1 - 1.2 - 1.3 - 1.5 - 1.6 - 1.8 - 2.0 - 2.2 - 2.4 - 2.7 - 3.0"
                " - 3.3 - 3.6 - 3.9 - 4.3 - 4.7 - 5.1 - 5.6 - 6.2 - 6.8 - 7.5 - 8.2 - 9.1\r\n"
                "Ως και τα πολλαπλάσια αυτών Χ 10,100,1000 κοκ"));
    // The series are named with the Greek capital epsilon, the multiplier
    // with the Greek chi.
    EXPECT_TRUE(d.text("Text1").contains(QChar(0x0395) + u("12 ")));
    EXPECT_TRUE(d.text("Text1").contains(QChar(0x0395) + u("24 ")));
    EXPECT_TRUE(d.text("Text1").contains(QChar(0x03A7) + u(" 10,")));
    EXPECT_TRUE(d.form().find<rf::TextBox>(u("Text1"))->locked());
}

TEST_F(Form5Test, OpensOnTheResistorsAndEachGroupItemShowsOneFrame)
{
    struct Case {
        const char *item;
        Shown shown;
    };
    const Case cases[] = {{"mnuRItem", kResistors}, {"mnuCItem", kCapacitors}, {"mnuLItem", kInductors}};
    // From every group shown, every item (the group already shown too).
    for (const Case &from : cases) {
        for (const Case &to : cases) {
            SCOPED_TRACE(std::string(from.item) + " then " + to.item);
            rftest::resetPages();
            PageDriver d("Form5");
            EXPECT_EQ(framesShown(d), kResistors);
            d.menu(u(from.item));
            EXPECT_EQ(framesShown(d), from.shown);
            d.menu(u(to.item));
            EXPECT_EQ(framesShown(d), to.shown);
        }
    }
}

TEST_F(Form5Test, ReopenedAfterExitShowsTheResistorsShownAgainKeepsTheGroup)
{
    for (const char *item : {"mnuCItem", "mnuLItem"}) {
        SCOPED_TRACE(item);
        PageDriver d("Form5");
        d.menu(u(item));
        const Shown chosen = framesShown(d);
        // Opened again from the contents menu while open: only brought forward.
        d.open();
        EXPECT_EQ(framesShown(d), chosen);
        d.activate();
        EXPECT_EQ(framesShown(d), chosen);
        d.menu("mnuExitItem");
        EXPECT_FALSE(d.page().isLoaded());
        d.open();
        EXPECT_EQ(framesShown(d), kResistors);
        d.close();
    }
}

TEST_F(Form5Test, RightButtonOnTheBackgroundPopsUpTheContentsMenu)
{
    chart_checks::ContentsMenuProbe contents;
    PageDriver d("Form5");
    EXPECT_TRUE(contents.popsUpOver(d.form().surface()));
    // The frame and its chart take their own mouse events.
    EXPECT_FALSE(contents.popsUpOver(d.control("Frame1").widget()));
    EXPECT_FALSE(contents.popsUpOver(d.control("Image1").widget()));
}

TEST_F(Form5Test, OpensFromTheContentsMenu)
{
    PageDriver main("Form1");
    main.menu("mnuCodeItem", 18);
    rf::Page &page = PageDriver::pageNamed("Form5");
    ASSERT_TRUE(page.isShown());
    PageDriver d("Form5", false);
    EXPECT_EQ(framesShown(d), kResistors);
}

} // namespace form5_test
