// Test entry point: the program's application object on the offscreen platform, with the
// scripted services installed around every test.
#include "platform/application.h"

#include <gtest/gtest.h>
#include <cstdio>
#include <cstdlib>

namespace rftest { void installServiceListener(); }

// The offscreen platform says so whenever a window is raised or grabs input.
static void quietHandler(QtMsgType type, const QMessageLogContext &, const QString &msg)
{
    if (msg.startsWith(QLatin1String("This plugin does not support")))
        return;
    if (type != QtDebugMsg)
        fprintf(stderr, "%s\n", qPrintable(msg));
}

int main(int argc, char **argv)
{
    qInstallMessageHandler(quietHandler);
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    rf::Application app(argc, argv);
    rf::installApplicationDefaults();
    testing::InitGoogleTest(&argc, argv);
    rftest::installServiceListener();
    return RUN_ALL_TESTS();
}
