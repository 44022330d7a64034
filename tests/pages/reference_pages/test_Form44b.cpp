// The RF-protection page: a fixed page of pictures and the choke recipe,
// reached from the contents menu and from the chapter-6 index as one page.
#include "app/index_page.h"
#include "tests/pages/reference_pages/chart_page_checks.h"
#include "tests/support/driver.h"

namespace form44b_test {

using chart_checks::u;
using rftest::PageDriver;

class Form44bTest : public ::testing::Test {
protected:
    void SetUp() override { rftest::resetPages(); }
    void TearDown() override { rftest::resetPages(); }
};

TEST_F(Form44bTest, CaptionMenuPicturesAndLabels)
{
    PageDriver d("Form44b");
    EXPECT_EQ(d.form().caption(), u("19.2  Αντιαρεφικη προστασια πομποδεκτων"));
    rftest::expectMenus(d.form(), {{"mnuFileItem", "Αρχειο",
                                          {{"mnuPrintItem", "Εκτυπωση"}, {"mnuTipotaItem", "-"},
                                           {"mnuExitItem", "Εξοδος"}}}});
    EXPECT_EQ(chart_checks::expectPicturesShip(d.form()),
              QStringList({"Form44b_Image1.svg", "Form44b_Image2.svg", "Form44b_Image3.svg", "Form44b_Image4.svg",
                           "Form44b_Image5.svg"}));
    EXPECT_EQ(d.caption("Label1"), u("Κουμπωτος φερριτης υλικο 31"));
    EXPECT_EQ(d.caption("Label2"), u("Δακτυλιοειδης φερριτης  FT240-31"));
    EXPECT_EQ(d.caption("Label3"), u("Cupler"));

    // Four pictures in two rows to the right, over the station drawing.
    auto at = [&d](const char *name) { return d.control(u(name)).widget()->geometry(); };
    const QRect station = at("Image1");
    for (const char *name : {"Image2", "Image3", "Image4", "Image5", "Text1"})
        EXPECT_TRUE(station.intersects(at(name))) << name;
    EXPECT_EQ(at("Image2").top(), at("Image3").top());
    EXPECT_LT(at("Image2").right(), at("Image3").left());
    EXPECT_EQ(at("Image5").top(), at("Image4").top());
    EXPECT_LT(at("Image5").right(), at("Image4").left());
    EXPECT_LE(at("Image2").bottom(), at("Image5").top());
    EXPECT_GT(at("Image2").left(), at("Text1").right());
    EXPECT_LT(at("Text1").top(), station.center().y());
    // Each label where it belongs: the coupler's at its left, the ferrites'
    // on their lower edges.
    EXPECT_LE(at("Label3").right(), at("Image2").left());
    EXPECT_TRUE(at("Image5").contains(at("Label2").center()) && at("Label2").bottom() >= at("Image5").bottom() - 2);
    EXPECT_TRUE(at("Image4").contains(at("Label1").center()) && at("Label1").bottom() >= at("Image4").bottom() - 2);
}

TEST_F(Form44bTest, RecipeNoteBeginsWithTheFourLinesOfChokes)
{
    PageDriver d("Form44b");
    EXPECT_TRUE(d.form().find<rf::TextBox>(u("Text1"))->locked());
    const QStringList lines = d.text("Text1").split(u("\r\n"));
    ASSERT_EQ(lines.size(), 8);
    EXPECT_EQ(lines[0], u("Για ισχύ μέχρι 400W SSB  HF από 160 έως 10 μέτρα:"));
    EXPECT_EQ(lines[1], u("Σημεία Α+Β:  2 τεμ FT240-31  8 σπειρες RG58 ή RG142."));
    EXPECT_EQ(lines[2], u("Σημεία Γ:  1 τεμ FT240-31  8 σπειρες RG58 ή RG142"));
    EXPECT_EQ(lines[3], u("Σημεία Δ+Ε+Ζ+Η: Κουμπωτοί φεριττες υλικο-31  "));
    // The points are Greek capitals.
    EXPECT_EQ(lines[1].mid(7, 3), QString::fromUtf16(u"\u0391+\u0392"));
    EXPECT_EQ(lines[3].mid(7, 7), QString::fromUtf16(u"\u0394+\u0395+\u0396+\u0397"));
}

TEST_F(Form44bTest, RightButtonOnTheBackgroundOpensNothing)
{
    chart_checks::ContentsMenuProbe contents;
    PageDriver d("Form44b");
    EXPECT_FALSE(contents.popsUpOver(d.form().surface()));
    EXPECT_FALSE(contents.popsUpOver(d.control("Image1").widget()));
    // The probe itself works: a page with the popup pops it up.
    PageDriver colours("Form5");
    EXPECT_TRUE(contents.popsUpOver(colours.form().surface()));
}

// The contents item 19.2 and entry 6.12 of the chapter-6 index open one
// page: the second opening brings the open page forward without loading it
// again, in either order.
TEST_F(Form44bTest, ContentsItemAndChapterSixEntryAreOnePage)
{
    auto fromContents = [] { PageDriver("Form1").menu("mnuAntiRfItem"); };
    auto fromIndex = [] {
        auto &index = static_cast<rf::IndexPage &>(PageDriver("Form10016").page());
        const auto entries = index.data().entries;
        int row = -1;
        for (size_t i = 0; i < entries.size(); ++i)
            if (entries[i].action.target && u(entries[i].action.target) == u("Form44b"))
                row = int(i);
        ASSERT_EQ(row, 11);   // 6.12)
        index.ui().List1->setListIndex(row);
    };
    struct Order {
        const char *name;
        std::function<void()> first, second;
    };
    for (const Order &o : {Order{"contents, then index", fromContents, fromIndex},
                           Order{"index, then contents", fromIndex, fromContents}}) {
        SCOPED_TRACE(o.name);
        rftest::resetPages();
        o.first();
        rf::Page &page = PageDriver::pageNamed("Form44b");
        ASSERT_TRUE(page.isShown());
        rf::Form *form = page.loadedForm();
        // A mark that a fresh load would not carry.
        rf::Label *label = form->find<rf::Label>(u("Label3"));
        label->setCaption(u("σημάδι"));
        o.second();
        EXPECT_TRUE(page.isShown());
        EXPECT_EQ(page.loadedForm(), form);
        EXPECT_EQ(form->find<rf::Label>(u("Label3"))->caption(), u("σημάδι"));
        EXPECT_EQ(&PageDriver::pageNamed("Form44b"), &page);
    }
}

} // namespace form44b_test
