// Memory a closed book gives back: what the program lets go of once only the
// main window is left, without changing what any window shows, and the
// toolkit caches it keeps out of.
#include "platform/controls.h"
#include "platform/picture_cache.h"
#include "tests/support/scripted.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>
#include <gtest/gtest.h>
#include <malloc.h>
#include <memory>

namespace {

int visibleWindows()
{
    int n = 0;
    for (const QWidget *w : QApplication::topLevelWidgets())
        n += w->isVisible() && w->isWindow();
    return n;
}

TEST(MemoryAtRest, TheBookRestsWhenOnlyOneWindowIsOpen)
{
    ASSERT_EQ(visibleWindows(), 0) << "another test left a window open";
    QWidget main, page;
    main.show();
    EXPECT_TRUE(rf::bookAtRest());
    page.show();
    EXPECT_FALSE(rf::bookAtRest());
    page.hide();
    EXPECT_TRUE(rf::bookAtRest());
}

// A window of Greek text in several faces and sizes, as a page has.
std::unique_ptr<QWidget> textWindow(int firstSize)
{
    auto w = std::make_unique<QWidget>();
    auto *layout = new QVBoxLayout(w.get());
    for (int size = firstSize; size < firstSize + 4; ++size) {
        auto *l = new QLabel(QStringLiteral("Συχνοτητα f = 7,05 MHz  Ωμ λ/4"), w.get());
        QFont f = l->font();
        f.setPointSize(size);
        f.setBold(size % 2 == 0);
        f.setItalic(size % 3 == 0);
        l->setFont(f);
        layout->addWidget(l);
    }
    w->resize(360, 160);
    return w;
}

TEST(MemoryAtRest, ReleasingTheFontsChangesNoPixelOfAnOpenOrALaterWindow)
{
    const auto open = textWindow(9);
    open->show();
    const QImage openBefore = open->grab().toImage();
    const QImage laterBefore = textWindow(13)->grab().toImage();

    rf::releaseMemoryAtRest();

    // The open window repaints with fonts loaded afresh, the same as before;
    // so does a window made afterwards in faces the release let go of.
    open->update();
    EXPECT_EQ(open->grab().toImage(), openBefore);
    EXPECT_EQ(textWindow(13)->grab().toImage(), laterBefore);
    // And again, with the fonts of the first release in use.
    rf::releaseMemoryAtRest();
    EXPECT_EQ(open->grab().toImage(), openBefore);
}

TEST(MemoryAtRest, ButtonsOfEverySizeLeaveNothingBehindOnceGone)
{
    // The style could keep a drawing of every button size it painted, with
    // a name for each that the toolkit never lets go of.
    auto paintButtons = [](int from, int to) {
        QWidget w;
        QPushButton b(QStringLiteral("Αποτελεσματα"), &w);
        w.resize(500, 100);
        for (int width = from; width < to; ++width) {
            b.setGeometry(0, 0, width, 23 + width % 7);
            b.grab();
        }
    };
    paintButtons(60, 70);   // fonts, the style and the painter's own start-up
    malloc_trim(0);
    const std::size_t before = mallinfo2().uordblks;
    paintButtons(70, 470);
    malloc_trim(0);
    const std::size_t after = mallinfo2().uordblks;
    EXPECT_LT(after, before + 64 * 1024) << "kept " << (after - before) / 1024 << " KB after 400 button sizes";
}

// Where the pages' pictures were found is remembered while pages are open,
// and forgotten at rest: hundreds of small entries would keep heap pages.
TEST(MemoryAtRest, PicturesFoundAreForgottenAtRest)
{
    const QDir pictures(QDir(rftest::tempProgramFolder()).filePath(QStringLiteral("pictures")));
    ASSERT_TRUE(pictures.mkpath(QStringLiteral(".")));
    QStringList names;
    for (int i = 0; i < 400; ++i) {
        names << QStringLiteral("Form%1_Image%2.svg").arg(1000 + i).arg(i % 7);
        QFile f(pictures.filePath(names.back()));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    auto find = [&](qsizetype from, qsizetype to) {
        for (qsizetype i = from; i < to; ++i)
            ASSERT_EQ(rf::picturePath(names[i]), pictures.filePath(names[i]));
    };
    find(0, 10);   // the file system's and the folder's own start-up
    rf::releaseMemoryAtRest();
    malloc_trim(0);
    const std::size_t before = mallinfo2().uordblks;
    find(10, names.size());
    rf::releaseMemoryAtRest();
    malloc_trim(0);
    const std::size_t after = mallinfo2().uordblks;
    EXPECT_LT(after, before + 32 * 1024) << "kept " << (after - before) / 1024 << " KB after 390 pictures";
    for (const QString &name : std::as_const(names))   // found again, wherever they are then
        EXPECT_EQ(rf::picturePath(name), pictures.filePath(name));
    rf::releaseMemoryAtRest();
}

} // namespace
