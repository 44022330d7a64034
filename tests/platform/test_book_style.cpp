// The program's style draws what the toolkit's Fusion style draws.
#include "platform/book_style.h"

#include <QGroupBox>
#include <QImage>
#include <QPalette>
#include <QPixmap>
#include <QStyle>
#include <QStyleFactory>
#include <gtest/gtest.h>

#include <memory>

namespace {

// One group box to draw: its title, its size in pixels, whether it is checkable or flat, and any
// font size or background colour it gets.
struct BoxCase {
    const char *title;
    int width, height;
    bool checkable, flat;
    int pointSize;   // 0: the application's font
    // A default-constructed colour is invalid, so the box keeps its palette and does not fill its
    // background.
    QColor ground = QColor();   // a box's own background colour, if any
};

// Builds a box with the given style, renders it into a transparent pixmap of the box size times
// scale with that device pixel ratio, and returns the pixels; for example, 400×120 at 1.5 gives a
// 600×180 image.
QImage drawn(QStyle *style, const BoxCase &c, double scale)
{
    QGroupBox box(QString::fromUtf8(c.title));
    box.setStyle(style);
    box.setCheckable(c.checkable);
    box.setFlat(c.flat);
    if (c.pointSize > 0) {
        QFont f = box.font();
        f.setPointSize(c.pointSize);
        box.setFont(f);
    }
    if (c.ground.isValid()) {
        QPalette palette = box.palette();
        palette.setColor(QPalette::Window, c.ground);
        box.setPalette(palette);
        box.setAutoFillBackground(true);
    }
    box.resize(c.width, c.height);
    QPixmap picture(box.size() * scale);
    picture.setDevicePixelRatio(scale);
    // Pixels the style leaves unpainted stay transparent in both pictures, so they compare equal
    // instead of holding whatever the new pixmap held.
    picture.fill(Qt::transparent);
    box.render(&picture);
    return picture.toImage();
}

TEST(BookStyle, GroupBoxesArePixelForPixelFusions)
{
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    const std::unique_ptr<QStyle> book(rf::makeBookStyle());
    ASSERT_TRUE(fusion && book);
    // The sizes run from boxes smaller than their title, like 12×9, to large filled ones.
    const BoxCase cases[] = {
        {"Συχνοτητες λειτουργιας (ΜΗΖ)", 400, 120, false, false, 0},
        {"", 200, 80, false, false, 0},
        {"", 12, 9, false, false, 0},
        {"", 200, 80, true, false, 0},
        {"Bal-Un", 200, 72, false, false, 14},
        {"SWRπ", 120, 48, false, true, 0},
        {"Ομοαξονικη Γραμμη", 280, 224, true, false, 7},
        {"Τυπος", 30, 20, false, false, 0},
        {"Δεδομενα", 13, 40, false, false, 0},
        {"Αποτελεσματα", 900, 640, false, false, 0, QColor(255, 255, 192)},
        {"", 640, 480, false, false, 0, Qt::white},
        {"Συχνοτητα", 333, 177, false, false, 10, QColor(128, 255, 128)},
    };
    // Scale 1.5 checks a fractional device pixel ratio as well as plain pixels.
    for (const double scale : {1.0, 1.5})
        for (const BoxCase &c : cases) {
            SCOPED_TRACE(QStringLiteral("%1 %2×%3 at %4")
                             .arg(QString::fromUtf8(c.title))
                             .arg(c.width)
                             .arg(c.height)
                             .arg(scale)
                             .toStdString());
            const QImage expected = drawn(fusion.get(), c, scale);
            const QImage got = drawn(book.get(), c, scale);
            // A size mismatch ends the whole test here, before the image comparison.
            ASSERT_EQ(got.size(), expected.size());
            EXPECT_TRUE(got == expected);
        }
}

} // namespace

