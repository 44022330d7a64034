// The two-band spiral dipole page: the dimensions of each band pair, the
// picture toggles and what a reload resets.
#include "tests/support/driver.h"
#include "tests/support/scripted.h"

#include <QImage>
#include <QWidget>
#include <gtest/gtest.h>

using rftest::PageDriver;

namespace {

QString u(const char *s) { return QString::fromUtf8(s); }

class Form131aTest : public ::testing::Test {
protected:
    void SetUp() override { rftest::resetPages(); }
    void TearDown() override { rftest::resetPages(); }
};

QString text(const char *bands, const char *a, const char *b, const char *c, const char *d, const char *e,
             const char *g)
{
    const QString crlf = QStringLiteral("\r\n");
    return u(" Ζώνες = ") + u(bands) + crlf +                                 //
           u("   Μήκος A  = ") + u(a) + u(" m κρίσιμο") + crlf +              //
           u("   Απόσταση Β = ") + u(b) + u(" cm όχι κρίσιμη") + crlf +       //
           u("   Απόσταση C = F = ") + u(c) + u(" cm όχι κρίσιμη") + crlf +   //
           u("   Απόσταση D = ") + u(d) + u(" cm όχι κρίσιμη") + crlf +       //
           u("   Απόσταση E = ") + u(e) + u(" m ρυθμιζόμενη") + crlf +        //
           u("   Απόσταση G = ") + u(g) + u(" m ρυθμιζόμενη");
}

// Whole values keep their decimal point under the "#" decimals: "10.".
const struct {
    const char *option;
    QString expected;
} kPairs[] = {
    {"Option1", text("160m/80m", "19.25", "8.5", "4.25", "10.", "1.42", "2.84")},
    {"Option2", text("80m/40m", "10.", "8.5", "4.25", "10.", "0.75", "1.42")},
    {"Option3", text("40m/20m", "4.9", "5.08", "2.54", "5.", "0.15", "0.3")},
    {"Option4", text("20m/10m", "2.45", "5.08", "2.54", "5.", "0.08", "0.2")},
};

TEST_F(Form131aTest, BandPairDimensions)
{
    PageDriver d("Form131a");
    EXPECT_TRUE(d.value("Option1"));
    EXPECT_EQ(d.caption("Label2"), kPairs[0].expected);
    // Each pair in turn, then back to the first.
    for (int i : {1, 2, 3, 0}) {
        SCOPED_TRACE(kPairs[i].option);
        d.choose(u(kPairs[i].option));
        EXPECT_EQ(d.caption("Label2"), kPairs[i].expected);
    }
}

// Command4 toggles the parallel-feed frame, Command5 the 160/80 frame that
// lies inside it: the 160/80 construction is seen only with both shown.
TEST_F(Form131aTest, PictureToggles)
{
    const struct {
        const char *what;
        std::vector<const char *> presses;
        bool frame6, frame7;
    } cases[] = {
        {"at opening", {}, false, false},
        {"parallel feed", {"Command4"}, true, false},
        {"parallel feed hidden again", {"Command4", "Command4"}, false, false},
        {"160/80 alone stays unseen", {"Command5"}, false, true},
        {"160/80 at once", {"Command5", "Command4"}, true, true},
        {"both hidden", {"Command5", "Command4", "Command4"}, false, true},
        {"160/80 again", {"Command5", "Command4", "Command4", "Command4"}, true, true},
        {"back to parallel feed", {"Command5", "Command4", "Command5"}, true, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        rftest::resetPages();
        PageDriver d("Form131a");
        for (const char *b : c.presses)
            d.press(u(b));
        EXPECT_EQ(d.visible("Frame6"), c.frame6);
        EXPECT_EQ(d.visible("Frame7"), c.frame7);
        EXPECT_TRUE(d.visible("Frame5"));
        EXPECT_TRUE(d.visible("Frame1"));
    }
}

// A picture frame, once shown, hides the main frame behind it: changing the
// texts beneath changes nothing that is seen inside the picture frame. With
// the pictures hidden the same change is seen, so the comparison can tell.
TEST_F(Form131aTest, AShownPictureFrameHidesTheTextsBeneathIt)
{
    const struct {
        const char *what;
        std::vector<const char *> presses;
        const char *frame;
        bool covered;
    } cases[] = {
        {"no picture", {}, "Frame6", false},
        {"parallel feed", {"Command4"}, "Frame6", true},
        {"160/80", {"Command5", "Command4"}, "Frame7", true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        rftest::resetPages();
        PageDriver d("Form131a");
        for (const char *b : c.presses)
            d.press(u(b));
        QWidget *surface = d.form().surface();
        QWidget *frame = d.control(u(c.frame)).widget();
        const QRect area(frame->mapTo(surface, QPoint(0, 0)), frame->size());
        const QImage before = surface->grab(area).toImage();
        for (const char *label : {"Label1", "Label2"})
            dynamic_cast<rf::Label &>(d.control(u(label))).setCaption(u("ΧΧΧΧ ΧΧΧΧ ΧΧΧΧ ΧΧΧΧ ΧΧΧΧ ΧΧΧΧ ΧΧΧΧ"));
        const QImage after = surface->grab(area).toImage();
        EXPECT_EQ(before == after, c.covered);
    }
}

TEST_F(Form131aTest, OptionBehindAPictureUpdatesTheText)
{
    PageDriver d("Form131a");
    d.press("Command5");
    d.press("Command4");
    d.choose("Option3");
    EXPECT_EQ(d.caption("Label2"), kPairs[2].expected);
    EXPECT_TRUE(d.visible("Frame7"));
}

// Leaving the page and opening it again: 160/80, both pictures hidden, the
// toggles back at their start (one press shows the parallel feed again).
TEST_F(Form131aTest, ReopenResets)
{
    PageDriver d("Form131a");
    d.choose("Option4");
    d.press("Command4");
    d.press("Command5");
    d.close();
    d.open();
    EXPECT_TRUE(d.value("Option1"));
    EXPECT_EQ(d.caption("Label2"), kPairs[0].expected);
    EXPECT_FALSE(d.visible("Frame6"));
    EXPECT_FALSE(d.visible("Frame7"));
    d.press("Command4");
    EXPECT_TRUE(d.visible("Frame6"));
    EXPECT_FALSE(d.visible("Frame7"));
}

TEST_F(Form131aTest, FileMenuCaptions)
{
    PageDriver d("Form131a");
    EXPECT_EQ(d.form().findMenuItem(QStringLiteral("mnuFileItem"))->caption(), u("Αρχείο"));
    EXPECT_EQ(d.form().findMenuItem(QStringLiteral("mnuPrintItem"))->caption(), u("Εκτύπωση"));
    EXPECT_EQ(d.form().findMenuItem(QStringLiteral("mnuExitItem"))->caption(), u("Εξοδος"));
    EXPECT_EQ(d.form().findMenuItem(QStringLiteral("mnuAboutItem")), nullptr);
    EXPECT_EQ(d.caption("Frame1"),
              u(" Διζωνικό σπειροειδές δίπολo που λειτουργεί σε δυο περιοχές συχνοτήτων f1 και f2 = 2*f1"));
}

} // namespace
