// Picture pages built from data: the small filled marks (shapes) on the
// page or in a frame.
#include "app/picture_page.h"
#include "tests/support/driver.h"

#include <QImage>
#include <gtest/gtest.h>

namespace {

using namespace rf::pictures;

const PictureSpec &marksSpec()
{
    // Built once on first use and shared by every caller.
    static const PictureSpec spec = [] {
        PictureSpec s{"marks", 300, 200, FileMenu::PrintOnly, false};
        s.frames = {{"Frame1", 150, 10, 140, 180, "frame"}};
        // Shape1 sits on the page with kind 3 and colour 0x0000C0; Shape2, kind 0, sits in Frame1;
        // the test expects 3 to give a circle and 0 a rectangle.
        s.shapes = {{"Shape1", 20, 30, 10, 10, 3, 0x0000C0}, {"Shape2", 40, 50, 12, 8, 0, 0xC00000, "Frame1"}};
        return s;
    }();
    return spec;
}

TEST(PicturePage, ShapesAreFilledMarksInTheirHolder)
{
    rftest::resetPages();
    PicturePage page(QStringLiteral("PictureMarksProbe"), marksSpec());
    page.load();
    rf::Form &f = page.form();
    auto *dot = f.find<rf::Shape>(QStringLiteral("Shape1"));
    auto *box = f.find<rf::Shape>(QStringLiteral("Shape2"));
    ASSERT_NE(dot, nullptr);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(dot->shape, int(rf::Shape::Circle));
    EXPECT_EQ(box->shape, int(rf::Shape::Rectangle));
    // A mark without a frame name belongs to the page surface; a named frame holds its own marks.
    EXPECT_EQ(dot->widget(), f.surface());
    EXPECT_EQ(box->widget(), f.control(QStringLiteral("Frame1"))->widget());
    EXPECT_EQ(dot->leftTw(), rf::px(20));
    EXPECT_EQ(dot->widthTw(), rf::px(10));
    for (rf::Shape *s : {dot, box}) {
        EXPECT_EQ(s->fillStyle, 0);
        EXPECT_EQ(s->fillColor, s->borderColor);
    }
    // Colours are given as BGR, so 0x0000C0 is red C0 and 0xC00000 is blue C0.
    EXPECT_EQ(dot->fillColor, QColor(0xC0, 0, 0));   // BGR 0x0000C0
    EXPECT_EQ(box->fillColor, QColor(0, 0, 0xC0));

    // Filled: the middle of each mark shows its colour.
    f.resize(320, 240);
    const QImage shot = f.surface()->grab().toImage();
    // (25, 35) is the centre of Shape1 (20 + 5, 30 + 5); (46, 54) is the centre of Shape2 inside
    // its frame (40 + 6, 50 + 4).
    EXPECT_EQ(shot.pixelColor(25, 35), dot->fillColor);
    QWidget *frame = f.control(QStringLiteral("Frame1"))->widget();
    const QImage inFrame = frame->grab().toImage();
    EXPECT_EQ(inFrame.pixelColor(46, 54), box->fillColor);
    page.unload();
}

} // namespace
