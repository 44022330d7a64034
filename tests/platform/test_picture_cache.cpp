// The picture cache: a file parsed once for every control that shows it,
// a picture rendered once per size and screen, bounded caches, and files
// that change or vanish on disk behaving as they did when every control
// read its own copy.
#include "platform/controls.h"
#include "platform/picture_cache.h"
#include "platform/svg_raster.h"
#include "tests/support/scripted.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QSvgRenderer>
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

// `keep` shows `shown`; another Image showed `closed` and is gone again.
void showBothThenCloseOne(QWidget &page, rf::Image &keep, const QString &shown, const QString &closed, int side)
{
    keep.setGeometry(0, 0, side, side);
    ASSERT_TRUE(keep.loadFile(shown));
    centre(keep);
    rf::Image gone(&page);
    gone.setGeometry(0, 0, side, side);
    ASSERT_TRUE(gone.loadFile(closed));
    centre(gone);
}

TEST_F(PictureCache, ClosingLetsGoOfThePixmapsNoImageShows)
{
    const QString shown = writeSvg(QStringLiteral("shown.svg"), "#ff0000", 200);
    const QString closed = writeSvg(QStringLiteral("closed.svg"), "#00ff00", 200);
    rf::Image keep(&page_);
    showBothThenCloseOne(page_, keep, shown, closed, 200);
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

// A drawing with what the build-time files must carry over exactly: text,
// antialiased curves (half-covered pixels), and a hairline half a pixel
// wide at x = 10, which only a true 2× rendering draws as one solid column.
QString writeDetailedSvg(const QString &name)
{
    const QString path = inFolder(name);
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"60\" height=\"40\" viewBox=\"0 0 60 40\">"
            "<rect x=\"10\" y=\"0\" width=\"0.5\" height=\"40\" fill=\"#000000\"/>"
            "<circle cx=\"40\" cy=\"20\" r=\"12.3\" fill=\"none\" stroke=\"#c00000\" stroke-width=\"1.3\"/>"
            "<text x=\"14\" y=\"30\" font-family=\"DejaVu Sans\" font-size=\"9\">Ωμ 5,6</text></svg>");
    return path;
}

QImage premultiplied(const QImage &image) { return image.convertToFormat(QImage::Format_ARGB32_Premultiplied); }

TEST_F(PictureCache, BuildTimeFilesServeTheDrawingsOwnSizeWithTheSamePixels)
{
    const QString path = writeDetailedSvg(QStringLiteral("rastered.svg"));
    QString error;
    ASSERT_TRUE(rf::writeRasters(path, path, &error)) << error.toStdString();
    const rf::PicturePtr picture = rf::loadPicture(path);
    ASSERT_TRUE(picture);
    EXPECT_TRUE(picture->hasRasters());
    EXPECT_TRUE(picture->isSvg());
    EXPECT_EQ(picture->naturalSize(), QSize(60, 40));

    QSvgRenderer svg(path);
    for (const qreal dpr : {1.0, 2.0}) {
        SCOPED_TRACE(dpr);
        const QPixmap pm = picture->pixmap(QSize(60, 40), dpr);
        EXPECT_EQ(pm.size(), QSize(60, 40) * dpr);
        EXPECT_DOUBLE_EQ(pm.devicePixelRatio(), dpr);
        // Exactly what the program would have drawn from the SVG.
        EXPECT_EQ(premultiplied(pm.toImage()), premultiplied(rf::renderSvg(svg, QSize(60, 40), dpr)));
    }
    EXPECT_EQ(rf::pictureCacheFigures().rasterReads, 2);
    EXPECT_EQ(rf::pictureCacheFigures().renders, 0);

    // Crisp at 2×: the hairline fills one device column, where 1× can only
    // grey a whole pixel.
    const QImage one = picture->pixmap(QSize(60, 40), 1.0).toImage();
    const QImage two = picture->pixmap(QSize(60, 40), 2.0).toImage();
    EXPECT_LT(qAlpha(one.pixel(10, 5)), 200);
    EXPECT_EQ(qAlpha(two.pixel(20, 10)), 255);
    EXPECT_EQ(qAlpha(two.pixel(21, 10)), 0);
}

// A page-sized drawing is mostly paper: its file holds runs of equal
// pixels, packed, and reading it back fills the runs instead of inflating
// every byte of every pixel; a file damaged in any way is not used, and the
// drawing is drawn from the SVG with the same pixels.
TEST_F(PictureCache, BuildTimeFilesHoldRunsAndADamagedOneIsNotUsed)
{
    const QString path = writeDetailedSvg(QStringLiteral("runs.svg"));
    ASSERT_TRUE(rf::writeRasters(path, path));
    QSvgRenderer svg(path);
    const QImage drawn = premultiplied(rf::renderSvg(svg, QSize(60, 40), 1.0));
    QFile file(rf::rasterPath(path, 1));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray good = file.readAll();
    file.close();
    // 2 400 pixels of which few are not transparent paper.
    EXPECT_LT(good.size(), 60 * 40);

    const int header = int(good.indexOf("\n60 40\n")) + 7;
    ASSERT_GT(header, 7);
    QByteArray damaged = good;
    damaged[header + 12] = char(damaged[header + 12] ^ 0x5a);
    const struct {
        const char *name;
        QByteArray bytes;
        bool headerReads;
    } cases[] = {
        {"as written", good, true},
        {"cut short", good.left(good.size() - 9), true},
        {"body damaged", damaged, true},
        {"body of another size", good.left(header) + qCompress(QByteArray(4 * 10, '\0')), true},
        {"size changed", QByteArray(good).replace("\n60 40\n", "\n60 41\n"), true},
        {"no header", good.mid(header), false},
        {"empty", QByteArray(), false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        rf::resetPictureCache();
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(c.bytes);
        file.close();
        const bool asWritten = c.bytes == good;
        QByteArray stamp;
        QSize size;
        EXPECT_EQ(rf::readRasterHeader(file.fileName(), &stamp, &size), c.headerReads);
        EXPECT_EQ(rf::readRaster(file.fileName(), stamp, QSize(60, 40)).isNull(), !asWritten);
        const rf::PicturePtr picture = rf::loadPicture(path);
        ASSERT_TRUE(picture);
        EXPECT_EQ(premultiplied(picture->pixmap(QSize(60, 40), 1.0).toImage()), drawn);
        EXPECT_EQ(rf::pictureCacheFigures().rasterReads, asWritten ? 1 : 0);
        EXPECT_EQ(rf::pictureCacheFigures().renders, asWritten ? 0 : 1);
    }
}

TEST_F(PictureCache, OtherSizesRatiosAndEditedDrawingsAreDrawnFromTheSvg)
{
    const QString path = writeDetailedSvg(QStringLiteral("fallback.svg"));
    ASSERT_TRUE(rf::writeRasters(path, path));
    QSvgRenderer svg(path);
    const rf::PicturePtr picture = rf::loadPicture(path);
    ASSERT_TRUE(picture && picture->hasRasters());

    // A stretched Image and a screen of 1.5 device pixels per pixel.
    rf::Image stretched(&page_);
    stretched.setGeometry(0, 0, 90, 60);
    ASSERT_TRUE(stretched.loadFile(path));
    stretched.grab();
    EXPECT_EQ(rf::pictureCacheFigures().renders, 1);
    EXPECT_EQ(rf::pictureCacheFigures().rasterReads, 0);
    const QPixmap odd = picture->pixmap(QSize(60, 40), 1.5);
    EXPECT_EQ(odd.size(), QSize(90, 60));
    EXPECT_EQ(premultiplied(odd.toImage()), premultiplied(rf::renderSvg(svg, QSize(60, 40), 1.5)));
    EXPECT_EQ(rf::pictureCacheFigures().renders, 2);

    // An Image of the drawing's own size reads the file.
    rf::Image own(&page_);
    own.setGeometry(0, 0, 60, 40);
    ASSERT_TRUE(own.loadFile(path));
    own.grab();
    EXPECT_EQ(rf::pictureCacheFigures().rasterReads, 1);

    // Edited after its files were written: the files no longer match, the
    // new drawing is shown.
    QThread::msleep(20);
    writeSvg(QStringLiteral("fallback.svg"), "#0000ff", 60);
    const rf::PicturePtr edited = rf::loadPicture(path);
    ASSERT_TRUE(edited);
    EXPECT_FALSE(edited->hasRasters());
    EXPECT_EQ(edited->pixmap(QSize(60, 60), 1.0).toImage().pixelColor(30, 30), QColor(Qt::blue));
    EXPECT_EQ(rf::pictureCacheFigures().rasterReads, 1);

    // An animated drawing with files written beside it still plays.
    const QString animated = writeSvg(QStringLiteral("playing.svg"), "#ff0000", 40,
                                      "<animateColor attributeName=\"fill\" values=\"#ff0000;#0000ff\" "
                                      "dur=\"1s\" repeatCount=\"indefinite\"/>");
    ASSERT_TRUE(rf::writeRasters(animated, animated));
    const rf::PicturePtr playing = rf::loadPicture(animated);
    ASSERT_TRUE(playing);
    EXPECT_FALSE(playing->hasRasters());
    EXPECT_TRUE(playing->animated());
}

TEST_F(PictureCache, ClosingDropsEveryIdlePixmapDecodedFromAFile)
{
    const QString filed = writeDetailedSvg(QStringLiteral("filed.svg"));
    ASSERT_TRUE(rf::writeRasters(filed, filed));
    const QString drawn = writeSvg(QStringLiteral("drawn.svg"), "#00ff00", 40);
    {
        rf::Image a(&page_), b(&page_);
        a.setGeometry(0, 0, 60, 40);
        b.setGeometry(0, 0, 40, 40);
        ASSERT_TRUE(a.loadFile(filed));
        ASSERT_TRUE(b.loadFile(drawn));
        a.grab();
        b.grab();
    }
    EXPECT_EQ(rf::pictureCacheFigures().pixmaps, 2);
    // Within the reserve, only the rendered one stays: the decoded one is
    // read again cheaply when next shown.
    rf::trimIdlePixmaps();
    EXPECT_EQ(rf::pictureCacheFigures().pixmaps, 1);
    EXPECT_EQ(rf::pictureCacheFigures().pixmapBytes, 40 * 40 * 4);
}

TEST_F(PictureCache, AtRestEveryPictureNoImageShowsIsLetGoAndReadAgainWhenNeeded)
{
    const QString shown = writeSvg(QStringLiteral("rest_shown.svg"), "#ff0000");
    const QString closed = writeSvg(QStringLiteral("rest_closed.svg"), "#00ff00");
    rf::Image keep(&page_);
    showBothThenCloseOne(page_, keep, shown, closed, 40);
    ASSERT_EQ(rf::pictureCacheFigures().sources, 2);
    rf::releaseMemoryAtRest();
    // Within any reserve: the closed window's drawing goes, parsed file and
    // pixmap; the one still on screen stays as it was.
    EXPECT_EQ(rf::pictureCacheFigures().sources, 1);
    EXPECT_EQ(rf::pictureCacheFigures().pixmaps, 1);
    const rf::PictureCacheFigures before = rf::pictureCacheFigures();
    EXPECT_EQ(centre(keep), QColor(Qt::red));
    EXPECT_EQ(rf::pictureCacheFigures().renders, before.renders);
    rf::Image back(&page_);
    back.setGeometry(0, 0, 40, 40);
    ASSERT_TRUE(back.loadFile(closed));
    EXPECT_EQ(centre(back), QColor(Qt::green));
    EXPECT_EQ(rf::pictureCacheFigures().parses, before.parses + 1);
}

TEST_F(PictureCache, AFileIsDecodedAheadOnlyForAPictureOnScreenOrAboutToBe)
{
    const QString first = writeDetailedSvg(QStringLiteral("ahead1.svg"));
    const QString second = writeDetailedSvg(QStringLiteral("ahead2.svg"));
    ASSERT_TRUE(rf::writeRasters(first, first));
    ASSERT_TRUE(rf::writeRasters(second, second));
    // A page builds a figure in a panel it shows only when chosen.
    QWidget window;
    window.resize(200, 100);
    QWidget panel(&window);
    panel.setGeometry(0, 0, 100, 100);
    panel.hide();
    rf::Image figure(&panel);
    figure.setGeometry(0, 0, 60, 40);
    ASSERT_TRUE(figure.loadFile(first));
    window.show();
    EXPECT_EQ(rf::pictureCacheFigures().decodesAhead, 0);
    panel.show();
    EXPECT_EQ(rf::pictureCacheFigures().decodesAhead, 1);
    figure.grab();   // painted from the decoded file, not drawn
    EXPECT_EQ(rf::pictureCacheFigures().rasterReads, 1);
    EXPECT_EQ(rf::pictureCacheFigures().renders, 0);
    // A picture put on a control already on screen starts at once.
    ASSERT_TRUE(figure.loadFile(second));
    EXPECT_EQ(rf::pictureCacheFigures().decodesAhead, 2);
}

} // namespace
