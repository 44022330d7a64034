// The toolkit's drawing stays on the thread that draws: large fills,
// conversions and smooth scalings start no helper threads.
#include <QDir>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QRegion>
#include <gtest/gtest.h>

namespace {

qsizetype threadsOfThisProcess()
{
    return QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size();
}

TEST(DrawingThreads, LargeFillsConversionsAndScalingsStartNoThreads)
{
    QImage picture(900, 700, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::white);
    const qsizetype before = threadsOfThisProcess();
    ASSERT_GT(before, 0);
    {
        QPainter p(&picture);
        QLinearGradient ground(0, 0, 900, 700);
        ground.setColorAt(0, Qt::yellow);
        ground.setColorAt(1, Qt::blue);
        p.fillRect(picture.rect(), ground);   // one span a row: 700 spans
        QRegion holes(picture.rect());
        for (int i = 0; i < 20; ++i)
            holes -= QRegion(40 * i, 30 * i, 30, 25);   // a page's opaque controls cut out of the clip
        p.setClipRegion(holes);
        p.fillRect(picture.rect(), QColor(128, 255, 128));
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(QRect(0, 0, 850, 650), picture.copy(0, 0, 600, 500));
    }
    const QImage converted = picture.convertToFormat(QImage::Format_RGB888);
    const QImage scaled = picture.scaled(500, 400, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    EXPECT_FALSE(converted.isNull());
    EXPECT_FALSE(scaled.isNull());
    EXPECT_EQ(threadsOfThisProcess(), before);
}

} // namespace
