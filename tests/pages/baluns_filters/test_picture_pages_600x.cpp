// The toroid transformer and coax balun picture pages: their titles, their
// file menu, their pictures, the contents popup; the button of the 1:1 page
// that opens the designer, and the panel of the coax balun page.
#include "app/index_page.h"
#include "pages/baluns_filters/Form6000.h"
#include "pages/baluns_filters/Form6001.h"
#include "pages/baluns_filters/Form6009.h"
#include "tests/support/driver.h"
#include "tests/support/scripted.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <gtest/gtest.h>

using rftest::PageDriver;

namespace {

// Converts a UTF-8 literal to a QString, so the Greek captions and the control names compare
// directly with what the pages return.
QString u(const char *s) { return QString::fromUtf8(s); }

// Calls rftest::resetPages both before and after each test, so every test starts from the same
// reset state whatever the one before it opened.
class PicturePagesTest : public ::testing::Test {
protected:
    void SetUp() override { rftest::resetPages(); }
    void TearDown() override { rftest::resetPages(); }
};

// One row per page: the exact title, or nullptr where only the prefix is checked; the name of the
// separator item, which is not the same on every page; whether a right-button release on the
// surface has a handler for the contents popup; and the Image controls whose pictures must exist
// on disk.
struct PictureCase {
    const char *page;
    const char *title;
    const char *separator;
    bool popup;
    std::initializer_list<const char *> images;
};

// Form6004 has a fourth picture. Form6009 has its title checked by prefix only, its separator
// named mnuTipotaItem and no popup.
const PictureCase kPages[] = {
    {"Form6001", "6.1  Ευρυζωνος Μετασχηματιστης 1:1 Ασυμμετρος/Συμμετρικος με δακτυλιοειδη πυρηνα ",
     "mnuTipota1Item", true, {"Image1", "Image2", "Image3"}},
    {"Form6002", "6.2  Ευρυζωνος Μετασχηματιστης 1:4 Ασυμμετρος/Συμμετρικος με δακτυλιοειδη πυρηνα ",
     "mnuTipota1Item", true, {"Image1", "Image2", "Image3"}},
    {"Form6003", "6.3  Ευρυζωνος Μετασχηματιστης 50/75 Ω  Ασυμμετρος/Aσυμμετρος με δακτυλιοειδη πυρηνα ",
     "mnuTipota1Item", true, {"Image1", "Image2", "Image3"}},
    {"Form6004",
     "6.4   Ευρυζωνος Μετασχηματιστης 8 λογων μετασχηματισμου  ( Ασυμμετρος/Aσυμμετρος)  με δακτυλιοειδη πυρηνα ",
     "mnuTipota1Item", true, {"Image1", "Image2", "Image3", "Image4"}},
    {"Form6009", nullptr, "mnuTipotaItem", false, {"Image1", "Image2", "Image3"}},
};

TEST_F(PicturePagesTest, TitlesMenusPicturesAndPopup)
{
    for (const PictureCase &c : kPages) {
        SCOPED_TRACE(c.page);
        // The reset inside the loop opens each page fresh, not as left by the page of the previous
        // row.
        rftest::resetPages();
        PageDriver d(u(c.page));
        if (c.title)
            EXPECT_EQ(d.form().caption(), u(c.title));
        else
            EXPECT_TRUE(d.form().caption().startsWith(u("6.9  HF Coax BalUn 4/1")));
        // Asserted first because the next line dereferences the returned item.
        ASSERT_NE(d.form().findMenuItem(u("mnuFileItem")), nullptr);
        EXPECT_EQ(d.form().findMenuItem(u("mnuFileItem"))->caption(), u("Αρχειο"));
        ASSERT_NE(d.form().findMenuItem(u("mnuPrintItem")), nullptr);
        EXPECT_EQ(d.form().findMenuItem(u("mnuPrintItem"))->caption(), u("Εκτυπωση"));
        EXPECT_NE(d.form().findMenuItem(u(c.separator)), nullptr);
        EXPECT_EQ(d.form().findMenuItem(u("mnuExitItem"))->caption(), u("Εξοδος"));
        // These pages have no Theory or About item, only File, Print, the separator and Exit.
        EXPECT_EQ(d.form().findMenuItem(u("mnuTheoryItem")), nullptr);
        EXPECT_EQ(d.form().findMenuItem(u("mnuAboutItem")), nullptr);
        // A set onRightRelease converts to true, which is how the popup's presence is told from
        // the page.
        EXPECT_EQ(bool(d.form().surface()->onRightRelease), c.popup);
        for (const char *name : c.images) {
            SCOPED_TRACE(name);
            auto *img = d.form().find<rf::Image>(u(name));
            ASSERT_NE(img, nullptr);
            // Pictures ship in the folder beside the program.
            EXPECT_TRUE(QFileInfo::exists(QCoreApplication::applicationDirPath() + u("/pictures/") + img->picture()))
                << img->picture().toStdString();
        }
        d.close();
        // Closing through the driver must unload the page, not merely hide it.
        EXPECT_FALSE(d.page().isLoaded());
    }
}

// The designer opens with its own values, whatever was typed into it before
// it was closed; an open designer is only brought to the front.
TEST_F(PicturePagesTest, Form6001OpensTheDesignerWithItsOwnValues)
{
    PageDriver designer("Form6000");
    designer.type("Text1", "7");
    designer.choose("Option2");
    designer.press("Command3");
    // The designer must be unloaded here, so the next opening goes through loading again rather
    // than showing the values typed above.
    ASSERT_FALSE(designer.page().isLoaded());

    PageDriver d("Form6001");
    EXPECT_EQ(d.caption("Command1"), u("ΥΠΟΛΟΓΙΣΜΟΙ"));
    d.press("Command1");
    // The designer shows its loading values of 1.8 and Option1, and 42.9 turns, rather than the 7
    // and Option2 typed before it was closed.
    ASSERT_TRUE(designer.page().isShown());
    EXPECT_EQ(designer.text("Text1").toStdString(), "1.8");
    EXPECT_TRUE(designer.value("Option1"));
    EXPECT_EQ(designer.caption("Label1").toStdString(), "42.9 σπειρες");

    // Pressing while the designer is open keeps the typed 10 in Text7, yet activation recomputes
    // Label1 from it, from 42.9 to 60.7 turns.
    designer.type("Text7", "10");
    d.press("Command1");
    EXPECT_EQ(designer.text("Text7").toStdString(), "10");
    EXPECT_EQ(designer.caption("Label1").toStdString(), "60.7 σπειρες");   // activation recomputed
}

TEST_F(PicturePagesTest, Form6009PanelTogglesAndIsHiddenAtEveryOpening)
{
    PageDriver d("Form6009");
    EXPECT_EQ(d.caption("Command1"), u("Κατασκευη γραμμων διαφορετικης αντιστασης με χρηση καλωδιων RG"));
    EXPECT_EQ(d.caption("Label1"), u("Προσοχη στη φορα περιελειξης των δυο πηνιων γιατι ειναι αντιθετες"));
    // The frame is checked before each press, so it starts hidden and alternates. After four
    // presses it is hidden again.
    for (bool shown : {false, true, false, true}) {
        EXPECT_EQ(d.visible("Frame1"), shown);
        d.press("Command1");
    }
    EXPECT_FALSE(d.visible("Frame1"));
    d.press("Command1");
    ASSERT_TRUE(d.visible("Frame1"));
    d.close();
    // Reopening hides the frame even though it was shown at closing.
    d.open();
    EXPECT_FALSE(d.visible("Frame1"));
    d.press("Command1");
    EXPECT_TRUE(d.visible("Frame1"));
}

// The chapter 6 index opens each page by name; the designer Form6000 is
// reached through the 1:1 page.
TEST_F(PicturePagesTest, ChapterSixIndexOpensThePages)
{
    // Form6000 is left out because the index opens it only through Form6001.
    for (const char *name : {"Form6001", "Form6002", "Form6003", "Form6004", "Form6005", "Form6009"}) {
        SCOPED_TRACE(name);
        rftest::resetPages();
        ASSERT_TRUE(rf::pages().isBuilt(u(name)));
        auto &index = static_cast<rf::IndexPage &>(PageDriver("Form10016").page());
        const auto entries = index.data().entries;
        int row = -1;
        // Rows without a target are skipped. If several rows name the page, the last one found is
        // used.
        for (size_t i = 0; i < entries.size(); ++i)
            if (entries[i].action.target && u(entries[i].action.target) == u(name))
                row = int(i);
        ASSERT_GE(row, 0);
        // Selecting the row is enough to open the page; no button is pressed.
        index.ui().List1->setListIndex(row);
        EXPECT_TRUE(PageDriver::pageNamed(u(name)).isShown());
    }
}

} // namespace
