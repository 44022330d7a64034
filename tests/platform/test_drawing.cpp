// What the pages draw and show without a page of their own: the retained
// graphics of a picture box, the page's background picture, animated
// pictures, the steps that go on after a fault and the shell's "open".
#include "platform/controls.h"
#include "platform/dispatch.h"
#include "platform/fault_steps.h"
#include "platform/form.h"
#include "platform/system.h"
#include "tests/support/scripted.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QImage>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

namespace {

constexpr double kPi = 3.14159265358979;
const QColor kBlue(0, 0, 255), kRed(255, 0, 0);

// A white picture box of 200 × 100 pixels on a page of its own.
class PictureBoxDrawing : public ::testing::Test {
protected:
    void SetUp() override
    {
        form = std::make_unique<rf::Form>(QStringLiteral("FormTestDrawing"));
        pic = form->pictureBox(QStringLiteral("Picture1"), 0, 0, 3000, 1500);
        pic->setBorder(false);
        pic->setBackColor(Qt::white);
    }
    QImage image() { return pic->grab().toImage(); }
    // Whether any pixel within `radius` of (x, y) has about the colour.
    bool near(const QImage &img, int x, int y, const QColor &c, int radius = 1)
    {
        for (int dy = -radius; dy <= radius; ++dy)
            for (int dx = -radius; dx <= radius; ++dx) {
                const QColor p = img.pixelColor(std::clamp(x + dx, 0, img.width() - 1),
                                                std::clamp(y + dy, 0, img.height() - 1));
                if (std::abs(p.red() - c.red()) < 80 && std::abs(p.green() - c.green()) < 80 &&
                    std::abs(p.blue() - c.blue()) < 80)
                    return true;
            }
        return false;
    }
    bool blank(const QImage &img)
    {
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if (img.pixelColor(x, y) != QColor(Qt::white))
                    return false;
        return true;
    }
    std::unique_ptr<rf::Form> form;
    rf::PictureBox *pic = nullptr;
};

TEST_F(PictureBoxDrawing, UserScaleMapsCornersAndTheDrawingIsKeptUntilCls)
{
    pic->scale(0, 10, 2 * kPi, -10);   // x to the right, y upwards
    EXPECT_DOUBLE_EQ(pic->scaleLeft(), 0);
    EXPECT_DOUBLE_EQ(pic->scaleTop(), 10);
    EXPECT_DOUBLE_EQ(pic->scaleHeight(), -20);
    pic->drawWidth = 3;
    pic->pset(kPi, 0, kBlue);            // the middle
    pic->line(0, 5, 2 * kPi, 5, kRed);   // a quarter from the top
    EXPECT_DOUBLE_EQ(pic->currentX, 2 * kPi);
    EXPECT_DOUBLE_EQ(pic->currentY, 5);

    // Every grab paints afresh, as uncovering the window does: the drawing
    // is there each time.
    for (int i = 0; i < 2; ++i) {
        const QImage img = image();
        EXPECT_TRUE(near(img, 100, 50, kBlue));
        EXPECT_TRUE(near(img, 20, 25, kRed));
        EXPECT_TRUE(near(img, 180, 25, kRed));
        EXPECT_FALSE(near(img, 100, 75, kRed, 3));
    }

    // A new scale draws the next points in it; what is drawn stays put.
    pic->scale(0, 0, 1, 1);
    pic->pset(0.25, 0.75, kRed);
    QImage img = image();
    EXPECT_TRUE(near(img, 100, 50, kBlue));
    EXPECT_TRUE(near(img, 50, 75, kRed));

    pic->currentX = 0.5;
    pic->cls();
    EXPECT_TRUE(blank(image()));
    EXPECT_EQ(pic->currentX, 0);
    EXPECT_EQ(pic->currentY, 0);
    EXPECT_DOUBLE_EQ(pic->scaleWidth(), 1);   // the scale survives Cls
}

TEST_F(PictureBoxDrawing, PrintWritesAtTheRunningPositionAndMovesToTheNextLine)
{
    pic->scale(0, 10, 2 * kPi, -10);
    pic->line(0, 8, 0.1, 8);                  // leaves the position at (0.1, 8)
    pic->currentY = pic->currentY + 1.5;      // the text hangs down from y = 9.5
    pic->print(QStringLiteral("8"));
    EXPECT_DOUBLE_EQ(pic->currentX, 0);       // back to the left edge
    // One text line lower: in this upward scale, a smaller y.
    const double line = pic->textHeight();
    EXPECT_LT(line, 0);
    EXPECT_NEAR(pic->currentY, 9.5 + line, 1e-9);
    const QPointF top = pic->toPixels(0.1, 9.5);
    EXPECT_NEAR(pic->toPixels(0, pic->currentY).y() - top.y(), QFontMetricsF(pic->font()).height(), 1e-6);

    pic->print(QStringLiteral("7"));
    EXPECT_NEAR(pic->currentY, 9.5 + 2 * line, 1e-9);

    // Both digits are drawn, one under the other, below their positions.
    const QImage img = image();
    const double h = QFontMetricsF(pic->font()).height();
    auto inked = [&](double y0) {
        for (int y = int(y0); y < int(y0 + h); ++y)
            for (int x = 5; x < 20; ++x)   // the tick ends at x = 3
                if (img.pixelColor(x, y).lightness() < 128)
                    return true;
        return false;
    };
    EXPECT_TRUE(inked(top.y()));
    EXPECT_TRUE(inked(top.y() + h));
    EXPECT_FALSE(inked(top.y() + 3 * h));
}

TEST_F(PictureBoxDrawing, ACoordinateBeyondSinglePrecisionIsAnOverflowAndKeepsTheDrawing)
{
    pic->scale(0, 10, 2 * kPi, -10);
    pic->drawWidth = 3;
    pic->pset(kPi, 0, kBlue);
    const double cases[] = {1e39, -1e300, std::numeric_limits<double>::infinity(), std::nan("")};
    for (double v : cases) {
        SCOPED_TRACE(v);
        EXPECT_THROW(pic->pset(1, v, kRed), rf::ArithmeticFault);
        EXPECT_THROW(pic->line(0, 0, v, 1), rf::ArithmeticFault);
        EXPECT_THROW(pic->circle(1, 1, v), rf::ArithmeticFault);
    }
    // Far outside the box but a number: nothing to see, no fault.
    pic->pset(1, 1e30, kRed);
    pic->line(-1e30, -5, 1e30, -5, kRed);   // crosses the box three quarters down
    const QImage img = image();
    EXPECT_TRUE(near(img, 100, 50, kBlue));
    EXPECT_TRUE(near(img, 10, 75, kRed));
    EXPECT_TRUE(near(img, 190, 75, kRed));
}

TEST_F(PictureBoxDrawing, CircleRadiusIsInHorizontalUnits)
{
    pic->scale(0, 0, 20, 10);        // 10 pixels a unit both ways
    pic->drawWidth = 3;
    pic->circle(10, 5, 3, kRed);     // 30 pixels
    const QImage img = image();
    EXPECT_TRUE(near(img, 130, 50, kRed));
    EXPECT_TRUE(near(img, 100, 20, kRed));
    EXPECT_FALSE(near(img, 100, 50, kRed, 5));
}

// ---- the page's background picture -----------------------------------------
TEST(PageBackgroundPicture, DrawsBeneathFromTheTopLeftAndAMissingFileLeavesNone)
{
    const QString folder = rftest::tempProgramFolder();
    QDir(folder).mkpath(QStringLiteral("Orizonties"));
    QImage red(40, 30, QImage::Format_RGB32);
    red.fill(Qt::red);
    ASSERT_TRUE(red.save(folder + QStringLiteral("/Orizonties/Lobos1.bmp")));

    rf::Form form(QStringLiteral("FormTestBackground"));
    form.setClientSize(3000, 1500);
    form.setBackColor(Qt::white);
    rf::Label *label = form.label(QStringLiteral("Label1"), 0, 0, 300, 300, QStringLiteral("x"));
    label->setTransparent(false);
    label->setBackColor(Qt::green);

    // Any letter case, "\" separators, as the pages write the path.
    EXPECT_TRUE(form.loadPicture(QStringLiteral("orizonties\\LOBOS1.BMP")));
    QImage img = form.surface()->grab().toImage();
    EXPECT_EQ(img.pixelColor(35, 25), QColor(Qt::red));     // the picture at its natural size
    EXPECT_EQ(img.pixelColor(45, 25), QColor(Qt::white));   // and no larger
    EXPECT_EQ(img.pixelColor(10, 10), QColor(Qt::green));   // controls stand over it

    EXPECT_FALSE(form.loadPicture(QStringLiteral("Orizonties\\Lobos99.bmp")));
    img = form.surface()->grab().toImage();
    EXPECT_EQ(img.pixelColor(35, 25), QColor(Qt::white));
    EXPECT_FALSE(form.surface()->hasBackgroundPicture());
}

// ---- animated pictures -------------------------------------------------------
// A GIF of 4 × 4 pixels with two frames, red then blue, 20 ms each, looping.
// The image data is coded so that the code table never grows past 3 bits:
// a clear code before every pair of pixels.
QByteArray twoFrameGif()
{
    QByteArray g("GIF89a");
    auto word = [&](int v) { g.append(char(v & 0xFF)).append(char((v >> 8) & 0xFF)); };
    word(4);
    word(4);
    g.append(char(0x91)).append(char(0)).append(char(0));   // a global table of 4 colours
    const unsigned char colours[] = {255, 0, 0, 0, 0, 255, 0, 0, 0, 255, 255, 255};
    g.append(reinterpret_cast<const char *>(colours), sizeof colours);
    g.append("\x21\xFF\x0BNETSCAPE2.0\x03\x01\x00\x00\x00", 19);
    for (int colour : {0, 1}) {
        g.append("\x21\xF9\x04\x04", 4);   // graphic control: replace the frame
        word(2);                          // 20 ms
        g.append(char(0)).append(char(0));
        g.append(char(0x2C));
        word(0);
        word(0);
        word(4);
        word(4);
        g.append(char(0));
        g.append(char(2));   // minimum code size
        std::vector<int> codes;
        for (int pair = 0; pair < 8; ++pair)
            codes.insert(codes.end(), {4, colour, colour});
        codes.push_back(5);
        QByteArray data;
        int bits = 0, filled = 0;
        for (int c : codes) {
            bits |= c << filled;
            filled += 3;
            while (filled >= 8) {
                data.append(char(bits & 0xFF));
                bits >>= 8;
                filled -= 8;
            }
        }
        if (filled > 0)
            data.append(char(bits & 0xFF));
        g.append(char(data.size())).append(data).append(char(0));
    }
    g.append(char(0x3B));
    return g;
}

TEST(AnimatedPicture, AGifPlaysItsFramesInAnImage)
{
    const QString path = rftest::tempProgramFolder() + QStringLiteral("/pictures/Transceiver.gif");
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(twoFrameGif());
    f.close();

    rf::Form form(QStringLiteral("FormTestAnimation"));
    rf::Image *image = form.image(QStringLiteral("Image1"), 0, 0, 600, 600, QStringLiteral("transceiver.GIF"));
    ASSERT_TRUE(image->animated());
    form.show();
    // Both frames come on screen within a short while.
    bool sawRed = false, sawBlue = false;
    QElapsedTimer clock;
    clock.start();
    while (!(sawRed && sawBlue) && clock.elapsed() < 3000) {
        QApplication::processEvents(QEventLoop::AllEvents, 5);
        const QColor c = image->grab().toImage().pixelColor(20, 20);
        sawRed = sawRed || c == QColor(Qt::red);
        sawBlue = sawBlue || c == QColor(Qt::blue);
    }
    EXPECT_TRUE(sawRed);
    EXPECT_TRUE(sawBlue);
}

TEST(AnimatedPicture, AnAnimatedSvgPlaysAndAStillOneStays)
{
    const QString folder = rftest::tempProgramFolder();
    auto write = [&](const char *name, const char *svg) {
        QFile f(folder + QLatin1Char('/') + QLatin1String(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(svg);
    };
    // SVG Tiny animation: animateColor, animateTransform.
    write("moving.svg",
          "<svg xmlns='http://www.w3.org/2000/svg' version='1.2' baseProfile='tiny' width='40' height='40'>"
          "<rect width='40' height='40' fill='red'>"
          "<animateColor attributeName='fill' values='red;blue;red' dur='0.2s' repeatCount='indefinite'/>"
          "</rect></svg>");
    write("still.svg", "<svg xmlns='http://www.w3.org/2000/svg' width='40' height='40'>"
                       "<rect width='40' height='40' fill='red'/></svg>");
    rf::Form form(QStringLiteral("FormTestAnimation"));
    rf::Image *moving = form.image(QStringLiteral("Image1"), 0, 0, 600, 600, QStringLiteral("moving.svg"));
    rf::Image *still = form.image(QStringLiteral("Image2"), 600, 0, 600, 600, QStringLiteral("still.svg"));
    EXPECT_TRUE(moving->animated());
    EXPECT_FALSE(still->animated());
    form.show();
    bool sawBlueish = false;
    QElapsedTimer clock;
    clock.start();
    while (!sawBlueish && clock.elapsed() < 3000) {
        QApplication::processEvents(QEventLoop::AllEvents, 5);
        sawBlueish = moving->grab().toImage().pixelColor(20, 20).blue() > 128;
    }
    EXPECT_TRUE(sawBlueish);
    EXPECT_EQ(still->grab().toImage().pixelColor(20, 20), QColor(Qt::red));
}

// ---- steps that go on after a fault ----------------------------------------------
TEST(FaultSteps, AFaultingStepKeepsItsValuesSaysSoOnceAndTheNextStepRuns)
{
    const QString text = QStringLiteral(" Αλλαξτε τις τιμες ");
    rftest::expectMessage(QStringLiteral("ΠΡΟΣΟΧΗ "), text, rf::MsgResult::OK, rf::MsgIcon::Information);
    double a = 1, b = 2, c = 3;
    QString labelA = QStringLiteral("a"), labelC = QStringLiteral("c");
    std::vector<bool> completed;
    volatile double big = 1e308, zero = 0;
    // In a handler, as the pages run it: the dispatcher adds no message.
    rf::dispatch([&] {
        rf::FaultSteps steps(text);
        // An overflow: the step ends at the store, before its label.
        completed.push_back(steps.run([&] {
            steps.store(a, big * 10);
            labelA = rf::fmt(a, QStringLiteral("0.0"));
        }));
        completed.push_back(steps.run([&] { steps.store(b, 5); }));
        // What a step stored before its fault stays.
        completed.push_back(steps.run([&] {
            steps.store(c, 7);
            steps.store(c, 1 / zero);
            labelC = QStringLiteral("never");
        }));
        // A fault of a formatting function, and a flag raised with no store.
        completed.push_back(steps.run([&] { labelC = rf::fmt(std::sqrt(-b), QStringLiteral("0.0")); }));
        completed.push_back(steps.run([&] { volatile double x = big * big; (void)x; }));
        completed.push_back(steps.run([&] { b = b + 1; }));
        EXPECT_TRUE(steps.faulted());
    });
    EXPECT_EQ(completed, (std::vector<bool>{false, true, false, false, false, true}));
    EXPECT_EQ(a, 1);
    EXPECT_EQ(labelA, QStringLiteral("a"));
    EXPECT_EQ(b, 6);
    EXPECT_EQ(c, 7);
    EXPECT_EQ(labelC, QStringLiteral("c"));
    EXPECT_EQ(rftest::messages().shown.size(), 1u);
}

TEST(FaultSteps, AFaultAfterTheStepsIsStillTheDispatchersFault)
{
    rftest::expectMessage(QStringLiteral("ΠΡΟΣΟΧΗ "), QStringLiteral(" Αλλαξτε τις τιμες "));
    rftest::expectMessage(QString::fromUtf8(rf::kFaultTitle), QString::fromUtf8(rf::kFaultText));
    volatile double zero = 0;
    rf::dispatch([&] {
        rf::FaultSteps steps(QStringLiteral(" Αλλαξτε τις τιμες "));
        double x = 0;
        steps.run([&] { steps.store(x, 1 / zero); });
        (void)rf::fmt(1 / zero, QStringLiteral("0"));   // outside any step
    });
}

// ---- the shell's open ------------------------------------------------------------
TEST(ShellExecute, ABareProgramNameStartsTheProgramAndEverythingElseOpens)
{
    const QString folder = rftest::tempProgramFolder();
    QFile tool(folder + QStringLiteral("/Tool.exe"));
    ASSERT_TRUE(tool.open(QIODevice::WriteOnly));
    tool.close();
    struct Case {
        QString path;
        bool started;   // else opened as a document
    };
    const Case cases[] = {
        {QStringLiteral("Calc.exe"), true},
        {QStringLiteral("calc.EXE"), true},
        {QStringLiteral("mspaint.exe"), true},
        {QStringLiteral("tool.exe"), false},   // a file of the program's folder
        {folder + QStringLiteral("\\greek.txt"), false},
        {QStringLiteral("missing.pdf"), false},
        {QStringLiteral("https://www.example.org/"), false},
        {QStringLiteral("sub\\Calc.exe"), false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        auto &shell = rftest::shellStub();
        shell.opened.clear();
        shell.started.clear();
        EXPECT_TRUE(rf::shellExecute(c.path));
        EXPECT_EQ(shell.started, c.started ? QStringList{c.path} : QStringList{});
        EXPECT_EQ(shell.opened, c.started ? QStringList{} : QStringList{c.path});
    }
    // A program that cannot start: false, and no message.
    rftest::shellStub().programsStart = false;
    EXPECT_FALSE(rf::shellExecute(QStringLiteral("Calc.exe")));
}

} // namespace

// ---- lines in front of the pictures ------------------------------------------
// A rule brought to the front is ruled over the labels and pictures of its
// container, one pixel wide and unblended; an ordinary line stays beneath
// them. Neither takes the mouse from what lies under it.
TEST(FrontLines, RuleOverAPictureAndBeneathIt)
{
    rf::Form form(QStringLiteral("FormTestFrontLines"));
    form.setClientSize(3000, 1500);
    form.setBackColor(Qt::white);
    rf::Label *cover = form.label(QStringLiteral("Label1"), 0, 0, 3000, 1500, QStringLiteral(" "));
    cover->setTransparent(false);
    cover->setBackColor(Qt::green);
    rf::Line *front = form.line(QStringLiteral("Line1"), rf::px(10), rf::px(40), rf::px(150), rf::px(40), kRed);
    form.line(QStringLiteral("Line2"), rf::px(10), rf::px(60), rf::px(150), rf::px(60), kBlue);
    front->bringToFront();
    rf::Label *later = form.label(QStringLiteral("Label2"), rf::px(100), 0, rf::px(100), rf::px(100), QStringLiteral(" "));
    later->setTransparent(false);
    later->setBackColor(Qt::green);

    const QImage img = form.surface()->grab().toImage();
    EXPECT_EQ(img.pixelColor(50, 40), kRed);
    EXPECT_EQ(img.pixelColor(50, 39), QColor(Qt::green));   // one pixel, not smeared
    EXPECT_EQ(img.pixelColor(50, 41), QColor(Qt::green));
    EXPECT_EQ(img.pixelColor(120, 40), kRed);                // over a label made after it, too
    EXPECT_EQ(img.pixelColor(50, 60), QColor(Qt::green));    // the ordinary line is hidden
    EXPECT_TRUE(front->inFront());
    EXPECT_EQ(form.surface()->childAt(50, 40), static_cast<QWidget *>(cover));

    front->setVisible(false);
    EXPECT_EQ(form.surface()->grab().toImage().pixelColor(50, 40), QColor(Qt::green));
}

// A rule in front of the pictures is still drawn on its container: a button,
// made before or after the rule, covers it, and a label made later lies
// beneath it.
TEST(FrontLines, ButtonsStayAboveARule)
{
    rf::Form form(QStringLiteral("FormTestFrontLineButtons"));
    form.setClientSize(3000, 1500);
    form.setBackColor(Qt::white);
    rf::CommandButton *before = form.button(QStringLiteral("Command1"), 0, 0, rf::px(40), rf::px(80), QString());
    rf::Image *picture = form.image(QStringLiteral("Image1"), 0, 0, 3000, 1500);
    rf::Line *rule = form.line(QStringLiteral("Line1"), 0, rf::px(40), 3000, rf::px(40), kRed);
    rule->bringToFront();
    rf::CommandButton *after = form.button(QStringLiteral("Command2"), rf::px(100), 0, rf::px(40), rf::px(80), QString());
    for (rf::CommandButton *b : {before, after})
        b->setBackColor(Qt::yellow);
    rf::Label *later = form.label(QStringLiteral("Label1"), rf::px(160), 0, rf::px(40), rf::px(80), QStringLiteral(" "));
    later->setTransparent(false);
    later->setBackColor(Qt::green);

    const QImage img = form.surface()->grab().toImage();
    EXPECT_NE(img.pixelColor(20, 40), kRed);    // the button made before the rule
    EXPECT_NE(img.pixelColor(120, 40), kRed);   // the button made after it
    EXPECT_EQ(img.pixelColor(70, 40), kRed);    // over the picture
    EXPECT_EQ(img.pixelColor(180, 40), kRed);   // over the later label
    EXPECT_EQ(form.surface()->childAt(120, 40), static_cast<QWidget *>(after));
    EXPECT_EQ(form.surface()->childAt(70, 40), static_cast<QWidget *>(picture));
}

// ---- frames without a border ---------------------------------------------------
// A borderless frame inside a panel that stays hidden leaves the controls in
// it to the program's own style (the style sheet machinery that takes the
// border away makes every control under it dearer); once the panel shows,
// the frame looks as one that was borderless from the start.
TEST(BorderlessFrames, HiddenOnesCostNothingAndShownOnesLookTheSame)
{
    rf::Form form(QStringLiteral("FormTestBorderless"));
    form.setClientSize(8000, 3000);
    const auto panel = [&form](int n, double left, bool shown) {
        rf::Frame *p = form.frame(QStringLiteral("Panel%1").arg(n), left, 120, 3600, 2600, QStringLiteral("Πανελ"));
        p->setVisible(shown);
        rf::Frame *row = form.frame(QStringLiteral("Row%1").arg(n), 120, 300, 3000, 400,
                                    QStringLiteral("Πλατος W(m) ="), p);
        row->setBorderless(true);
        form.label(QStringLiteral("Label%1").arg(n), 1500, 0, 1320, 315, QStringLiteral("1.5"), row)->setBorder(true);
        return p;
    };
    rf::Frame *atOnce = panel(1, 120, true);
    rf::Frame *later = panel(2, 4000, false);
    form.show();
    QApplication::processEvents();
    EXPECT_EQ(form.find<rf::Label>(QStringLiteral("Label2"))->style(), QApplication::style());   // while hidden

    later->setVisible(true);
    QApplication::processEvents();
    EXPECT_TRUE(later->grab().toImage() == atOnce->grab().toImage());
    // And the border is gone: a frame that keeps it looks otherwise.
    form.find<rf::Frame>(QStringLiteral("Row1"))->setBorderless(false);
    QApplication::processEvents();
    EXPECT_FALSE(later->grab().toImage() == atOnce->grab().toImage());
}
