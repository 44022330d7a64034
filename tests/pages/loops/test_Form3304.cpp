// The multiband delta: the "BalUn 4/1" frame and the menu open the one 1:4
// balun page; the description box keeps Enter for new lines.
#include "pages/baluns_filters/Form6002.h"
#include "tests/pages/dipoles/dipole_page_cases.h"

#include <QCoreApplication>
#include <QSvgRenderer>

using dipole_cases::u;
using rftest::PageDriver;

namespace {

class Form3304Test : public rftest::PageTest {};

TEST_F(Form3304Test, FrameAndMenuOpenOneBalunPage)
{
    PageDriver d("Form3304");
    auto &balun = rf::pages().get<Form6002>();
    EXPECT_FALSE(balun.isLoaded());

    d.click("Frame1");
    ASSERT_TRUE(balun.isShown());
    rf::Form *opened = balun.loadedForm();

    d.menu("mnuBalUn41Item");   // the open page again, not a second one
    EXPECT_TRUE(balun.isShown());
    EXPECT_EQ(balun.loadedForm(), opened);

    PageDriver(u("Form6002"), false).close();
    d.menu("mnuBalUn41Item");   // and after it was closed
    EXPECT_TRUE(balun.isShown());
}

TEST_F(Form3304Test, FixedDrawingAndDescription)
{
    PageDriver d("Form3304");
    EXPECT_EQ(d.caption("Frame1"), u("BalUn 4/1"));
    EXPECT_EQ(d.caption("Frame2"), u("Ζωνες λειτουργιας λ σε m"));
    EXPECT_EQ(d.caption("Label2"), u("40/30/18/15/12/10 m"));
    EXPECT_TRUE(d.text("Text1").startsWith(u("ΠΕΡΙΓΡΑΦΗ:")));
    // The transceiver is our own animated drawing, beside the program.
    const auto &transceiver = dynamic_cast<rf::Image &>(d.control("Image1"));
    EXPECT_EQ(transceiver.picture(), u("Form3304_Image1.svg"));
    QSvgRenderer drawing(QCoreApplication::applicationDirPath() + u("/pictures/") + transceiver.picture());
    EXPECT_TRUE(drawing.isValid());
    EXPECT_TRUE(drawing.animated());

    d.type("Text1", u("σημειωση"));
    d.focus("Text1");
    d.key("Text1", 13);   // a new line, the focus stays
    EXPECT_EQ(d.focusedControl(), u("Text1"));
    EXPECT_TRUE(d.text("Text1").contains(u'\n') || d.text("Text1").contains(u'\r'));
}

} // namespace
