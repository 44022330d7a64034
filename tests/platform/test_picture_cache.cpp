// The picture cache: a file parsed once for every control that shows it,
// a picture rendered once per size and screen, bounded caches, and files
// that change or vanish on disk behaving as they did when every control
// read its own copy.
#include "platform/controls.h"
#include "platform/picture_cache.h"
#include "tests/support/scripted.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QThread>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

QString inFolder(const QString &name) { return QDir(rftest::tempProgramFolder()).filePath(name); }

// A square drawing of one colour.
QString writeSvg(const QString &name, const char *colour, int side = 40, const QByteArray &extra = {})
{
    const QString path = inFolder(name);
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(QByteArray("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"") + QByteArray::number(side) +
            "\" height=\"" + QByteArray::number(side) + "\" viewBox=\"0 0 " + QByteArray::number(side) + ' ' +
            QByteArray::number(side) + "\"><rect x=\"0\" y=\"0\" width=\"" + QByteArray::number(side) +
            "\" height=\"" + QByteArray::number(side) + "\" fill=\"" + colour + "\">" + extra + "</rect></svg>");
    return path;
}

QColor centre(QWidget &w)
{
    const QImage img = w.grab().toImage();
    return img.pixelColor(img.width() / 2, img.height() / 2);
}

class PictureCache : public ::testing::Test {
protected:
    void SetUp() override
    {
        rf::resetPictureCache();
        budget_ = rf::pixmapBudget();
    }
    void TearDown() override
    {
        rf::setPixmapBudget(budget_);
        rf::setSourceBudget(128, 16ll * 1024 * 1024);   // the program's bounds
        rf::resetPictureCache();
    }
    qint64 budget_ = 0;
    QWidget page_;
};

TEST_F(PictureCache, OneFileIsParsedOnceForEveryImageThatShowsIt)
{
    const QString path = writeSvg(QStringLiteral("shared.svg"), "#ff0000");
    rf::Image a(&page_), b(&page_);
    a.setGeometry(0, 0, 40, 40);
    b.setGeometry(0, 0, 40, 40);
    ASSERT_TRUE(a.loadFile(path));
    ASSERT_TRUE(b.loadFile(path));
    EXPECT_EQ(rf::pictureCacheFigures().parses, 1);
    EXPECT_EQ(rf::loadPicture(path).get(), rf::loadPicture(path).get());
    // Both show it, and the second paints from what the first rendered.
    EXPECT_EQ(centre(a), QColor(Qt::red));
    EXPECT_EQ(centre(b), QColor(Qt::red));
    EXPECT_EQ(rf::pictureCacheFigures().renders, 1);
    // Painting again renders nothing.
    centre(a);
    EXPECT_EQ(rf::pictureCacheFigures().renders, 1);
}

TEST_F(PictureCache, APictureIsRenderedAgainOnlyForANewSizeOrScreen)
{
    const QString path = writeSvg(QStringLiteral("sized.svg"), "#0000ff");
    rf::Image image(&page_);
    image.setGeometry(0, 0, 40, 40);
    ASSERT_TRUE(image.loadFile(path));
    centre(image);
    EXPECT_EQ(rf::pictureCacheFigures().renders, 1);
    image.resize(80, 60);   // stretched to its new size
    EXPECT_EQ(centre(image), QColor(Qt::blue));
    EXPECT_EQ(rf::pictureCacheFigures().renders, 2);
    image.resize(40, 40);   // back to the first size: still cached
    centre(image);
    EXPECT_EQ(rf::pictureCacheFigures().renders, 2);

    // A screen of two device pixels per pixel gets a pixmap of twice the
    // pixels, marked as such, so the drawing stays sharp.
    const rf::PicturePtr picture = rf::loadPicture(path);
    const QPixmap sharp = picture->pixmap(QSize(40, 40), 2.0);
    EXPECT_EQ(sharp.size(), QSize(80, 80));
    EXPECT_DOUBLE_EQ(sharp.devicePixelRatio(), 2.0);
    EXPECT_EQ(rf::pictureCacheFigures().renders, 3);
}

TEST_F(PictureCache, RenderedPixmapsStayWithinTheirBudgetLeastRecentlyUsedOut)
{
    const rf::PicturePtr picture = rf::loadPicture(writeSvg(QStringLiteral("budget.svg"), "#00ff00"));
    ASSERT_TRUE(picture);
    const qint64 one = 100 * 100 * 4;   // one 100 × 100 pixmap
    rf::setPixmapBudget(3 * one);
    for (int w = 100; w < 106; ++w) {
        picture->pixmap(QSize(w, 100), 1.0);
        EXPECT_LE(rf::pictureCacheFigures().pixmapBytes, 3 * one);
        EXPECT_LE(rf::pictureCacheFigures().pixmaps, 3);
    }
    const int renders = rf::pictureCacheFigures().renders;
    picture->pixmap(QSize(105, 100), 1.0);   // the newest is kept
    EXPECT_EQ(rf::pictureCacheFigures().renders, renders);
    picture->pixmap(QSize(100, 100), 1.0);   // the oldest went
    EXPECT_EQ(rf::pictureCacheFigures().renders, renders + 1);

    // A pixmap larger than the whole budget is drawn but not kept.
    rf::setPixmapBudget(one / 2);
    EXPECT_EQ(picture->pixmap(QSize(100, 100), 1.0).size(), QSize(100, 100));
    EXPECT_EQ(rf::pictureCacheFigures().pixmaps, 0);
    EXPECT_EQ(rf::pictureCacheFigures().pixmapBytes, 0);
}

TEST_F(PictureCache, ParsedFilesAreBoundedAndReadAgainAfterEviction)
{
    rf::setSourceBudget(2, 1 << 30);
    const QString a = writeSvg(QStringLiteral("a.svg"), "#ff0000");
    const QString b = writeSvg(QStringLiteral("b.svg"), "#00ff00");
    const QString c = writeSvg(QStringLiteral("c.svg"), "#0000ff");
    const rf::PicturePtr held = rf::loadPicture(a);
    rf::loadPicture(b);
    rf::loadPicture(c);
    EXPECT_EQ(rf::pictureCacheFigures().sources, 2);
    EXPECT_EQ(rf::pictureCacheFigures().parses, 3);
    // The evicted file is parsed again; who held it keeps a working picture.
    EXPECT_NE(rf::loadPicture(a).get(), held.get());
    EXPECT_EQ(rf::pictureCacheFigures().parses, 4);
    EXPECT_EQ(held->pixmap(QSize(10, 10), 1.0).toImage().pixelColor(5, 5), QColor(Qt::red));
}

TEST_F(PictureCache, AnEditedFileIsReadAgainAndAMissingOneFailsAsBefore)
{
    const QString path = writeSvg(QStringLiteral("edited.svg"), "#ff0000");
    rf::Image before(&page_);
    before.setGeometry(0, 0, 40, 40);
    ASSERT_TRUE(before.loadFile(path));
    EXPECT_EQ(centre(before), QColor(Qt::red));

    // Rewritten with another size (and a later time, where the file system
    // tells times that close apart): a new load shows the new drawing, the
    // image loaded before keeps what it read.
    QThread::msleep(20);
    writeSvg(QStringLiteral("edited.svg"), "#0000ff", 50);
    rf::Image after(&page_);
    after.setGeometry(0, 0, 40, 40);
    ASSERT_TRUE(after.loadFile(path));
    EXPECT_EQ(centre(after), QColor(Qt::blue));
    EXPECT_EQ(centre(before), QColor(Qt::red));
    EXPECT_EQ(rf::pictureCacheFigures().parses, 2);

    // Gone from the disk: loading fails, the images loaded keep showing.
    ASSERT_TRUE(QFile::remove(path));
    EXPECT_EQ(rf::loadPicture(path), nullptr);
    rf::Image missing(&page_);
    EXPECT_FALSE(missing.loadFile(path));
    EXPECT_EQ(centre(after), QColor(Qt::blue));

    // Not a drawing at all: no picture, as before.
    QFile junk(inFolder(QStringLiteral("junk.svg")));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("not a drawing");
    junk.close();
    EXPECT_EQ(rf::loadPicture(junk.fileName()), nullptr);
}

TEST_F(PictureCache, AnAnimatedDrawingPlaysOnItsOwnRendererAndIsNeverKept)
{
    const QString path = writeSvg(QStringLiteral("animated.svg"), "#ff0000", 40,
                                  "<animateColor attributeName=\"fill\" values=\"#ff0000;#0000ff;#ff0000\" "
                                  "dur=\"1s\" repeatCount=\"indefinite\"/>");
    rf::Image a(&page_), b(&page_);
    a.setGeometry(0, 0, 40, 40);
    ASSERT_TRUE(a.loadFile(path));
    ASSERT_TRUE(b.loadFile(path));
    EXPECT_TRUE(a.animated());
    EXPECT_TRUE(b.animated());
    const rf::PicturePtr one = rf::loadPicture(path), two = rf::loadPicture(path);
    EXPECT_NE(one.get(), two.get());
    EXPECT_EQ(rf::pictureCacheFigures().sources, 0);
    centre(a);
    centre(a);
    EXPECT_EQ(rf::pictureCacheFigures().pixmaps, 0);
}

TEST_F(PictureCache, ClosingLetsGoOfThePixmapsNoImageShows)
{
    const QString shown = writeSvg(QStringLiteral("shown.svg"), "#ff0000", 200);
    const QString closed = writeSvg(QStringLiteral("closed.svg"), "#00ff00", 200);
    rf::Image keep(&page_);
    keep.setGeometry(0, 0, 200, 200);
    ASSERT_TRUE(keep.loadFile(shown));
    centre(keep);
    {
        rf::Image gone(&page_);
        gone.setGeometry(0, 0, 200, 200);
        ASSERT_TRUE(gone.loadFile(closed));
        centre(gone);
    }
    EXPECT_EQ(rf::pictureCacheFigures().pixmaps, 2);
    rf::trimIdlePixmaps(0);
    EXPECT_EQ(rf::pictureCacheFigures().pixmaps, 1);
    // The one still shown is not rendered again.
    const int renders = rf::pictureCacheFigures().renders;
    rf::Image again(&page_);
    again.setGeometry(0, 0, 200, 200);
    ASSERT_TRUE(again.loadFile(shown));
    EXPECT_EQ(centre(again), QColor(Qt::red));
    EXPECT_EQ(rf::pictureCacheFigures().renders, renders);
}

} // namespace
