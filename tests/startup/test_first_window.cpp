// What a process opening its first window loads. A test binary of its own:
// a test run earlier in the same process could have loaded them already.

#include <QApplication>
#include <QFile>
#include <QGroupBox>
#include <QMainWindow>
#include <QMenuBar>
#include <gtest/gtest.h>

namespace {

bool mapped(const char *what)
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(what);
}

// A window with a menu bar and a frame opens and paints without loading the
// toolkit's picture plug-ins: the frame's picture is read as the PNG it is,
// and the menu bar's overflow button reads its icon only when it shows.
TEST(FirstWindow, PaintsWithoutThePicturePlugins)
{
    QMainWindow window;
    window.menuBar()->addMenu(QStringLiteral("Αρχειο"));
    auto *box = new QGroupBox(QStringLiteral("Δεδομενα"));
    window.setCentralWidget(box);
    window.resize(300, 200);
    window.show();
    QApplication::processEvents();
    (void)window.grab();
    EXPECT_FALSE(mapped("plugins/imageformats/"));
    EXPECT_FALSE(mapped("plugins/iconengines/"));
}

} // namespace
