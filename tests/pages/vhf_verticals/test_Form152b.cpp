// The 2 m/70 cm vertical without radials (Form152b): the three versions'
// fixed texts, V+U chosen at every opening, and the construction picture
// that the menu-bar command asks the system to open.
#include "pages/vhf_verticals/Form152b.h"
#include "platform/system.h"
#include "tests/pages/vhf_verticals/simple_vertical_cases.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QImage>
#include <gtest/gtest.h>

using rftest::PageDriver;
using namespace simple_vertical_cases;

namespace {

class Form152bTest : public ::testing::Test {
protected:
    void SetUp() override { rftest::resetPages(); }
    void TearDown() override { rftest::resetPages(); }
};

const char *const kLongNote = "Φυλλο αλουμινιου κουζινας στερεωμενο εξωτερικα του πλαστικου σωληνα με ταινια ,που θα "
                              "απεχει το μεσον του απο το μεσο του ανω τμηματος του χαλκοσωληνα κατα :";
const char *const kShortNote = "To φυλλο αλουμινιου δεν χρειαζεται ";

void expectVersion(PageDriver &d, std::initializer_list<const char *> six, const char *note)
{
    const char *labels[] = {"Label2", "Label1", "Label3", "Label6", "Label4", "Label5"};
    int i = 0;
    for (const char *text : six) {
        EXPECT_EQ(d.caption(u(labels[i])).toStdString(), text) << labels[i];
        ++i;
    }
    EXPECT_EQ(d.caption("Label10").toStdString(), note);
}

TEST_F(Form152bTest, TheVersions)
{
    PageDriver d("Form152b");
    EXPECT_TRUE(d.value("Option3"));
    expectVersion(d, {"96.5 cm", "40.64 cm", "2 cm", "12.7 cm", "29.3 cm", "7.5 cm"}, kLongNote);
    d.chooseWithMouse("Option1");
    expectVersion(d, {"96.5 cm", "40.64 cm", "2 cm", "12.7 cm", "δεν χρειαζεται", "δεν χρειαζεται"}, kShortNote);
    d.chooseWithKeyboard("Option2");
    expectVersion(d, {"30.0 cm", "13.0 cm", "0.8 cm", "7.24 cm", "δεν χρειαζεται", "δεν χρειαζεται"}, kShortNote);
    d.chooseWithMouse("Option3");
    expectVersion(d, {"96.5 cm", "40.64 cm", "2 cm", "12.7 cm", "29.3 cm", "7.5 cm"}, kLongNote);
    // Every opening returns to V+U.
    d.chooseWithMouse("Option2");
    d.close();
    d.open();
    EXPECT_TRUE(d.value("Option3"));
    expectVersion(d, {"96.5 cm", "40.64 cm", "2 cm", "12.7 cm", "29.3 cm", "7.5 cm"}, kLongNote);
    EXPECT_TRUE(rftest::messages().shown.empty());
}

TEST_F(Form152bTest, TheConstructionPictureOpensFromTheProgramFolder)
{
    PageDriver d("Form152b");
    d.chooseWithMouse("Option2");
    d.menu("mnuKataskeviItem");
    ASSERT_EQ(rftest::shellStub().opened.size(), 1);
    EXPECT_EQ(rftest::shellStub().opened[0], rf::programFolder() + u("\\Kataskevi152b.jpg"));
    EXPECT_EQ(d.form().findMenuItem("mnuKataskeviItem")->caption(), u("Κατασκευη με ταινια"));
    // A missing picture or viewer changes nothing and says nothing.
    rftest::shellStub().documentsOpen = false;
    d.menu("mnuKataskeviItem");
    EXPECT_TRUE(rftest::messages().shown.empty());
    EXPECT_TRUE(d.value("Option2"));
    // The picture ships beside the program as a JPEG.
    const QString shipped = QCoreApplication::applicationDirPath() + u("/") + u(Form152b::kConstructionPicture);
    ASSERT_TRUE(QFileInfo::exists(shipped));
    QImage picture(shipped, "JPEG");
    EXPECT_FALSE(picture.isNull());
}

TEST_F(Form152bTest, OpensFromTheChapterIndexWithoutActivation)
{
    PageDriver index("Form1002");
    index.select("List1", 30);   // "1.2.31)"
    PageDriver d("Form152b", false);
    EXPECT_TRUE(d.page().isShown());
    EXPECT_EQ(d.caption("Label4").toStdString(), "29.3 cm");
}

} // namespace
