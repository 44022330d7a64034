// Long and medium wave receiving loop (Form1602b): the start, the ranges,
// the scroll bars, reset, and the picture switch with its files.
#include "pages/loops/Form1602b.h"
#include "platform/controls.h"
#include "tests/support/driver.h"
#include "tests/support/scripted.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <gtest/gtest.h>

using rftest::PageDriver;

namespace {

// Builds the expected Text1 summary: F, A, B, N, L and C in that order, each with its unit, joined
// by CRLF.
QString lines(const char *F, const char *A, const char *B, const char *N, const char *L, const char *C)
{
    return QStringLiteral("F = %1 KHz\r\nA = %2 cm.\r\nB = %3 cm.\r\nN = %4 σπείρες\r\nL = %5 μH\r\nC = %6 pF")
        .arg(QString::fromUtf8(F), QString::fromUtf8(A), QString::fromUtf8(B), QString::fromUtf8(N),
             QString::fromUtf8(L), QString::fromUtf8(C));
}

const QString kAtLoad = lines("1840", "61", "4", "10", "164.91", "45.37");

// The one Form1602b instance in the page registry, used to reach pictureState and the ui widgets
// that the driver does not reach.
Form1602b &page() { return rf::pages().get<Form1602b>(); }

// A one-colour picture file in the program's folder.
void writePicture(const QString &relative, QColor colour)
{
    // Pictures go under the temporary program folder, where the page looks for them, and the
    // folder is created first.
    const QString path = QDir(rftest::tempProgramFolder()).filePath(relative);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QImage img(16, 12, QImage::Format_RGB32);
    img.fill(colour);
    // An ASSERT here ends only this helper, so a failed save does not by itself stop the calling
    // test.
    ASSERT_TRUE(img.save(path, "BMP"));
}

// Samples one pixel of the rendered picture box. Each written picture is a single colour, so that
// pixel tells which file is shown.
QColor shownColour() { return page().ui().Picture1File->grab().toImage().pixelColor(4, 4); }

} // namespace

TEST(Form1602b, StartsInTheTopRangeWithTheExampleLoop)
{
    rftest::resetPages();
    PageDriver d("Form1602b");
    EXPECT_EQ(d.text("Text1"), kAtLoad);
    EXPECT_EQ(d.text("txtA"), "61 cm.");
    EXPECT_EQ(d.text("txtB"), "4 cm.");
    EXPECT_EQ(d.text("txtN"), "10 σπείρες");
    EXPECT_EQ(d.text("txtF"), "1840 KHz");
    // Option1(2) is the top range, and state 1 keeps the loop drawing with Picture1File hidden.
    EXPECT_TRUE(d.value("Option1(2)"));
    EXPECT_EQ(page().pictureState(), 1);
    EXPECT_FALSE(d.visible("Picture1File"));
    struct Bar {
        const char *name;
        int min, max, large, value;
    };
    // Each bar moves by 1 per small step; the large steps are 10, 5, 10 and 100. The values match
    // the example loop.
    for (const Bar &b : {Bar{"hsbA", 10, 160, 10, 61}, Bar{"hsbB", 1, 20, 5, 4}, Bar{"hsbN", 1, 150, 10, 10},
                         Bar{"hsbF", 1000, 10000, 100, 1840}}) {
        auto &s = dynamic_cast<rf::ScrollBar &>(d.control(b.name));
        EXPECT_EQ(s.minimum(), b.min) << b.name;
        EXPECT_EQ(s.maximum(), b.max) << b.name;
        EXPECT_EQ(s.singleStep(), 1) << b.name;
        EXPECT_EQ(s.pageStep(), b.large) << b.name;
        EXPECT_EQ(s.value(), b.value) << b.name;
    }
}

TEST(Form1602b, TheRangesDivideTheFrequencyPosition)
{
    rftest::resetPages();
    PageDriver d("Form1602b");
    d.chooseWithMouse("Option1(1)");
    // Option1(1) divides the hsbF position by 10, giving 184 kHz. L stays the same and C grows as
    // 1/f²: 45.37 · 100 = 4537.17 pF.
    EXPECT_EQ(d.text("Text1"), lines("184", "61", "4", "10", "164.91", "4537.17"));
    EXPECT_EQ(d.text("txtF"), "184 KHz");
    d.chooseWithKeyboard("Option1(0)");
    // Option1(0) divides by 100, giving 18.4 kHz and a C ten thousand times larger, while the bar
    // itself keeps 1840.
    EXPECT_EQ(d.text("txtF"), "18.4 KHz");
    EXPECT_EQ(d.text("Text1"), lines("18.4", "61", "4", "10", "164.91", "453717.29"));
    EXPECT_EQ(d.scrollValue("hsbF"), 1840);
}

TEST(Form1602b, TheBarsComputeOnStepsAndOnTheReleaseOfTheThumb)
{
    rftest::resetPages();
    PageDriver d("Form1602b");
    // An arrow moves by the small step (A 61 to 62), a trough click by the large step (N 10 to
    // 20), and a key press by the small step (B 4 to 3).
    d.scrollArrow("hsbA", +1);
    EXPECT_EQ(d.text("txtA"), "62 cm.");
    d.scrollTrough("hsbN", +1);
    EXPECT_EQ(d.text("txtN"), "20 σπείρες");
    d.scrollKey("hsbB", -1);
    EXPECT_EQ(d.text("txtB"), "3 cm.");
    d.scrollArrow("hsbF", +1);
    EXPECT_EQ(d.text("txtF"), "1841 KHz");
    // Only the position at release, 5000, is computed, and the summary then carries every changed
    // value.
    d.dragThumb("hsbF", {2000, 3000, 5000});
    EXPECT_EQ(d.text("txtF"), "5000 KHz");
    EXPECT_TRUE(d.text("Text1").startsWith("F = 5000 KHz\r\nA = 62 cm.\r\nB = 3 cm.\r\nN = 20 σπείρες"));
}

TEST(Form1602b, TheBarsDoNotComputeWhileTheThumbIsDragged)
{
    rftest::resetPages();
    PageDriver d("Form1602b");
    auto &bar = dynamic_cast<rf::ScrollBar &>(d.control("hsbA"));
    // With no Scroll handler, the positions passed while dragging compute nothing; the change on
    // release sets A to 100.
    ASSERT_TRUE(bar.Scroll == nullptr);   // no handler while dragging
    d.dragThumb("hsbA", {100});
    EXPECT_EQ(d.text("txtA"), "100 cm.");
}

TEST(Form1602b, ResetReturnsToTheTopRangeAndTogglesThePicture)
{
    rftest::resetPages();
    // Both pictures are written before the page opens.
    writePicture("Pictures/Loop.bmp", Qt::blue);
    writePicture("Pictures/Loop1.bmp", Qt::yellow);
    PageDriver d("Form1602b");
    d.chooseWithMouse("Option1(1)");
    d.scrollArrow("hsbA", +1);
    // Reset selects the top range again, restores the load values and flips the picture state.
    // Here it goes from 1 to 0 and shows Loop1.bmp in yellow; a second reset flips back to
    // Loop.bmp in blue.
    d.press("Command3");
    EXPECT_TRUE(d.value("Option1(2)"));
    EXPECT_EQ(d.text("Text1"), kAtLoad);
    EXPECT_EQ(page().pictureState(), 0);
    EXPECT_EQ(shownColour(), QColor(Qt::yellow));
    d.press("Command3");
    EXPECT_EQ(d.text("Text1"), kAtLoad);
    EXPECT_EQ(page().pictureState(), 1);
    EXPECT_EQ(shownColour(), QColor(Qt::blue));
}

TEST(Form1602b, TheDiagramButtonTogglesBetweenTheTwoPictureFiles)
{
    rftest::resetPages();
    writePicture("Pictures/Loop.bmp", Qt::blue);
    writePicture("Pictures/Loop1.bmp", Qt::yellow);
    PageDriver d("Form1602b");
    EXPECT_EQ(d.control("Command2").widget()->toolTip(),
              "Πατείστε για να δείτε το δάγραμμα της κεραίας ,Ξαναπαρείστε για να δείτε την βροχοκεραία");
    // State 0 shows Loop1.bmp and state 1 shows Loop.bmp. The toggle leaves the results unchanged.
    d.press("Command2");
    EXPECT_EQ(page().pictureState(), 0);
    EXPECT_TRUE(d.visible("Picture1File"));
    EXPECT_EQ(shownColour(), QColor(Qt::yellow));
    d.press("Command2");
    EXPECT_EQ(page().pictureState(), 1);
    EXPECT_EQ(shownColour(), QColor(Qt::blue));
    EXPECT_EQ(d.text("Text1"), kAtLoad);
}

TEST(Form1602b, AMissingPictureFileKeepsThePictureAndItsState)
{
    rftest::resetPages();
    writePicture("Pictures/Loop1.bmp", Qt::yellow);   // no Loop.bmp
    PageDriver d("Form1602b");
    d.press("Command2");
    ASSERT_EQ(page().pictureState(), 0);
    // With Loop.bmp missing, the toggle to state 1 does not happen and the yellow picture stays.
    d.press("Command2");   // Loop.bmp is missing
    EXPECT_EQ(page().pictureState(), 0);
    EXPECT_EQ(shownColour(), QColor(Qt::yellow));
    // A file that holds no picture changes nothing either.
    QFile bad(QDir(rftest::tempProgramFolder()).filePath("Pictures/Loop.bmp"));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("no picture");
    bad.close();
    // Reset runs the failed picture switch, which keeps state 0 and the yellow picture, and still
    // restores the load values.
    d.press("Command3");   // its Command2 press fails; the rest runs
    EXPECT_EQ(page().pictureState(), 0);
    EXPECT_EQ(shownColour(), QColor(Qt::yellow));
    EXPECT_EQ(d.text("Text1"), kAtLoad);
}

TEST(Form1602b, NoPictureFilesAtAllKeepTheLoopDrawing)
{
    rftest::resetPages();
    PageDriver d("Form1602b");
    // Without Loop1.bmp the switch to state 0 fails, so the state stays 1 and the picture box
    // stays hidden.
    d.press("Command2");
    EXPECT_EQ(page().pictureState(), 1);
    EXPECT_FALSE(d.visible("Picture1File"));
}

TEST(Form1602b, PublicMethodsAndMenu)
{
    rftest::resetPages();
    PageDriver d("Form1602b");
    d.chooseWithMouse("Option1(0)");
    // Initialize, called from outside the page, brings back the top range and the load values as a
    // reset does.
    page().Initialize();
    EXPECT_EQ(d.text("Text1"), kAtLoad);
    EXPECT_TRUE(d.value("Option1(2)"));
    EXPECT_EQ(d.form().findMenuItem("mnuFileItem")->caption(), "Αρχείο");
    EXPECT_EQ(d.form().findMenuItem("mnuPrintItem")->caption(), "Εκτύπωση");
    EXPECT_EQ(d.form().findMenuItem("knuTipotaItem")->caption(), "-");
    EXPECT_EQ(d.form().findMenuItem("mnuExitItem")->caption(), "Εξοδος");
}
