// The pages of the open-line dipoles that compute nothing: the ZS6BKW page
// (its fixed texts, its button, no popup, not centred, nothing on
// activation), the 10/18/24 MHz page and the tuner and radiation pages of
// the general-coverage dipole (titles, file menu, pictures, popup,
// centring), and the graph and pattern pictures shared with the G5RV page.
#include "app/page_traits.h"
#include "platform/system.h"
#include "tests/pages/dipoles/dipole_page_cases.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <cmath>

using rftest::PageDriver;

namespace {

using namespace dipole_cases;
using OpenLinePicturesTest = PageTest;

// Tells whether the form sits at the centre of the screen: the centred top and left are half the
// spare room on each axis, and each may be off by up to 60 units. For example, a screen height of
// 11520 and an outer height of 6000 give a top of 2760, so a top of 2800 still counts as centred.
bool centred(rf::Form &f)
{
    const double top = (rf::screenHeightTw() - f.outerHeightTw()) / 2;
    const double left = (rf::screenWidthTw() - f.outerWidthTw()) / 2;
    return std::abs(f.topTw() - top) <= 60 && std::abs(f.leftTw() - left) <= 60;
}

// Gives the file name that the named image shows, which the shared-picture test compares with the
// svg names.
QString picture(PageDriver &d, const char *image) { return d.form().find<rf::Image>(u(image))->picture(); }

// Each image must exist on the page, and its picture file must lie in the pictures folder beside
// the executable. A missing image ends this helper at the assertion, so the images after it go
// unchecked.
void expectShipped(PageDriver &d, std::initializer_list<const char *> images)
{
    for (const char *name : images) {
        SCOPED_TRACE(name);
        auto *img = d.form().find<rf::Image>(u(name));
        ASSERT_NE(img, nullptr);
        // On failure the picture name is printed, so a wrong name can be told apart from an absent
        // file.
        EXPECT_TRUE(QFileInfo::exists(QCoreApplication::applicationDirPath() + u("/pictures/") + img->picture()))
            << img->picture().toStdString();
    }
}

// The page must offer only the File, Print and Exit items. The theory and about items that the
// designer pages carry must be absent.
void expectFileMenuOnly(PageDriver &d)
{
    ASSERT_NE(d.form().findMenuItem("mnuFileItem"), nullptr);
    EXPECT_EQ(d.form().findMenuItem("mnuFileItem")->caption(), u("Αρχειο"));
    EXPECT_EQ(d.form().findMenuItem("mnuPrintItem")->caption(), u("Εκτυπωση"));
    EXPECT_EQ(d.form().findMenuItem("mnuExitItem")->caption(), u("Εξοδος"));
    EXPECT_EQ(d.form().findMenuItem("mnuTheoryItem"), nullptr);
    EXPECT_EQ(d.form().findMenuItem("mnuAboutItem"), nullptr);
}

// Runs each picture page through the same checks. Each case starts from reset pages, so a page
// loaded by an earlier case does not carry its state into the next one.
TEST_F(OpenLinePicturesTest, PicturePagesTitlesMenusPopupAndCentring)
{
    const struct {
        const char *page, *title;
        std::initializer_list<const char *> images;
    } cases[] = {
        {"Form114", "1.1.13  Πολυζωνικη κεραια για τους 10/18/24 ΜΗΖ", {"Image1", "Image2"}},
        {"Form3104T", "1.1.25a   Tuner για ανοιχτες γραμμες", {"Image1", "Image2", "Image3", "Image4"}},
        {"Form3104VDiagramma", "1.1.25b  Aκτινοβολια κεραιων πολων μηκων κυματος λ", {"Image1", "Image2"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.page);
        rftest::resetPages();
        PageDriver d(u(c.page));
        EXPECT_EQ(d.form().caption(), u(c.title));
        expectFileMenuOnly(d);
        // A handler on the right-button release of the form surface stands for the contents popup.
        // The ZS6BKW test expects it to be absent there.
        EXPECT_TRUE(bool(d.form().surface()->onRightRelease));
        EXPECT_TRUE(centred(d.form()));
        expectShipped(d, c.images);
        // Closing must also unload the page, not just hide it.
        d.close();
        EXPECT_FALSE(d.page().isLoaded());
    }
}

TEST_F(OpenLinePicturesTest, TunerPageCaption)
{
    PageDriver d("Form3104T");
    EXPECT_EQ(d.caption("Label1"), u("Ηλεκτρικο διαγραμμα Tuner καταλληλο για συμμετρικη γραμμη τροφοδοσιας"));
    // The caption must be pure red.
    EXPECT_EQ(d.control("Label1").foreColor(), QColor(0xFF, 0, 0));
}

// The graph and the patterns are one pair of pictures on the three pages,
// with the same title and captions.
TEST_F(OpenLinePicturesTest, RadiationPicturesAreShared)
{
    // The three pages show the same two pictures, but under different label names. Each row maps
    // the title and the two end captions of the graph to that page's labels.
    const struct {
        const char *page, *title, *halfWave, *tenWaves;
    } cases[] = {
        {"Form3104", "Label9", "Label18", "Label19"},
        {"Form23", "Label9", "Label13", "Label14"},
        {"Form3104VDiagramma", "Label1", "Label2", "Label3"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.page);
        rftest::resetPages();
        PageDriver d(u(c.page));
        // All three pages must point at the same two svg files.
        EXPECT_EQ(picture(d, "Image1"), u("LongWire_GainAngle.svg"));
        EXPECT_EQ(picture(d, "Image2"), u("LongWire_Patterns.svg"));
        EXPECT_EQ(d.caption(u(c.title)), u("Απολαβη κεραιας σε db,Ως και γωνια σε μοιρες πρωτευοντος λοβου ως προς "
                                           "τον αγωγο της κεραιας"));
        EXPECT_EQ(d.caption(u(c.halfWave)), u("λ/2"));
        EXPECT_EQ(d.caption(u(c.tenWaves)), u("10λ"));
        expectShipped(d, {"Image1", "Image2"});
    }
}

TEST_F(OpenLinePicturesTest, Zs6bkwFixedTexts)
{
    PageDriver d("Form23");
    EXPECT_EQ(d.form().caption(),
              u("1.1.22   Πολυζωνικη κεραια που εργαζεται στα 40/20//17/12/10 και 6 m  (κεραια του ZS6BKW)"));
    expectCaptions(d, {{"Label1", "27.5 m"},
                       {"Label2", "13.75 m"},
                       {"Label3", "13.75 m"},
                       {"Label6", "καθε διατομη "},
                       {"Label7", "καθε διατομη "},
                       {"Label12", "13.4 * VF"},
                       {"Label4", "13.4 m / 450 Ω/vf= 1"},
                       {"Label11", "12.2 m/450Ω/VF = 0.91"},
                       {"Label10", "Με  αυξηση του μηκους της γραμμης η συχνοτητες λειτουργιας ελαχιστων στασιμων "
                                   "χαμηλωνει και αντιθετα"},
                       {"Frame4", "BalUn 1/1"},
                       {"Label8", "επιθυμητο"},
                       {"Label5", "Ζο=50Ω"},
                       {"Frame5", "TUNER"},
                       {"Command1", "Κεραια G5RV"}});
    // The cast to a reference throws std::bad_cast if the control is not a widget.
    EXPECT_EQ(dynamic_cast<QWidget &>(d.control("Label5")).toolTip(), u("Γραμμη 50Ω τυχαιου μηκους"));
    EXPECT_TRUE(d.text("Text1").contains(u("2007")));
    expectFileMenuOnly(d);
    expectShipped(d, {"Image3"});
}

// No popup, the window system's place, nothing on activation.
TEST_F(OpenLinePicturesTest, Zs6bkwHasNoPopupAndIsNotCentred)
{
    PageDriver d("Form23");
    // This page has no contents popup, and the page traits agree. It also keeps the place the
    // window system gives it rather than being centred.
    EXPECT_FALSE(bool(d.form().surface()->onRightRelease));
    EXPECT_FALSE(rf::traits::hasContentsPopup(u("Form23")));
    EXPECT_FALSE(rf::traits::centresAtLoad(u("Form23")));
    EXPECT_FALSE(centred(d.form()));
    // The visible texts taken before activation must come back unchanged afterwards. So activation
    // recomputes nothing, and it must not load Form3104.
    const QStringList before = rftest::visibleTexts(d.form());
    d.activate();
    EXPECT_EQ(rftest::visibleTexts(d.form()), before);
    EXPECT_FALSE(rf::pages().byName(u("Form3104"))->isLoaded());
}

TEST_F(OpenLinePicturesTest, IndexEntriesOpenThePictureAndZs6bkwPages)
{
    // Choosing each entry on the chapter index must show its page. The pages are reset between
    // entries, so the second page is not already shown.
    for (const char *page : {"Form23", "Form114"}) {
        SCOPED_TRACE(page);
        rftest::resetPages();
        chooseOnChapterIndex(page);
        EXPECT_TRUE(rf::pages().byName(u(page))->isShown());
    }
}

} // namespace
