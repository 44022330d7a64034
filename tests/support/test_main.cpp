// Test entry point: a real QApplication on the offscreen platform, with the
// scripted services installed around every test.
#include <QApplication>
#include <gtest/gtest.h>
#include <cstdlib>

namespace rftest { void installServiceListener(); }
namespace rf { void installApplicationDefaults(); }

int main(int argc, char **argv)
{
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    rf::installApplicationDefaults();
    testing::InitGoogleTest(&argc, argv);
    rftest::installServiceListener();
    return RUN_ALL_TESTS();
}
