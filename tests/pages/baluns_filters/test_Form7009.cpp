// 7.9 Diplexer ideas: Form7009 and the page its menu opens, Form7009a.
#include "tests/pages/baluns_filters/filter_page_cases.h"

namespace {

TEST(Form7009, MenuItemOpensMoreIdeasOnce)
{
    rftest::resetPages();
    rftest::PageDriver d(QStringLiteral("Form7009"));
    EXPECT_EQ(d.form().caption().toStdString(), "7.9     Πολλές ιδέες για μίκτες 2m/70cm");
    EXPECT_EQ(d.form().findMenuItem(QStringLiteral("mnuFileItem"))->caption().toStdString(), "Αρχείο");
    EXPECT_EQ(d.form().findMenuItem(QStringLiteral("mnuPrintItem"))->caption().toStdString(), "Εκτυπωση");
    // The first choice loads and shows Form7009a.
    d.menu(QStringLiteral("mnuAllesIdees"));
    rf::Page &more = rftest::PageDriver::pageNamed(QStringLiteral("Form7009a"));
    ASSERT_TRUE(more.isShown());
    // The loaded form is remembered so the second choice can be compared against the same pointer.
    rf::Form *before = more.loadedForm();
    d.menu(QStringLiteral("mnuAllesIdees"));
    EXPECT_EQ(more.loadedForm(), before);   // brought to the front, not loaded again
}

TEST(Form7009, NeitherPagePopsUpTheContentsMenu)
{
    for (const char *page : {"Form7009", "Form7009a"}) {
        SCOPED_TRACE(page);
        rftest::resetPages();
        rftest::PageDriver d(QString::fromUtf8(page));
        // Unlike Form7007 and Form7008, neither page sets a right-release handler on its surface.
        EXPECT_FALSE(d.form().surface()->onRightRelease);
    }
}

TEST(Form7009a, ShowsTheCrossoverNote)
{
    rftest::resetPages();
    rftest::PageDriver d(QStringLiteral("Form7009a"));
    EXPECT_EQ(d.form().caption().toStdString(), "Αλλες Ιδέες Μικτών");
    EXPECT_EQ(d.caption(QStringLiteral("Label1")).toStdString(),
              "Ρυθμιση στο μεσο της ζωνης:                       (146+ 430)/2  =288ΜΗΖ ");
    // All three lines of the crossover drawing must be visible when the page loads.
    for (const char *l : {"Line1", "Line2", "Line3"})
        EXPECT_TRUE(d.visible(QString::fromUtf8(l))) << l;
}

} // namespace
