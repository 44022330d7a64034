// A second program that writes the same INI file as the test, for the tests
// of two programs at once.
//
//   ini_writer write <file> <section> <count>
//       writes keys k0 .. k<count-1> of <section>, key ki holding
//       "<section>-i", one write at a time; exit status 1 if one failed.
//   ini_writer hold <file>
//       takes the file's write lock, prints "held" and waits to be killed.
#include "platform/inifile.h"

#include <QCoreApplication>
#include <QLockFile>
#include <QThread>

#include <cstdio>
#include <random>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 5 && args[1] == "write") {
        const QString file = args[2], section = args[3];
        const int count = args[4].toInt();
        // A short pause of its own between writes, as a program has: two
        // writers that never pause would take turns only by chance.
        std::mt19937 random(std::random_device{}());
        std::uniform_int_distribution<int> pause(0, 400);
        int failed = 0;
        for (int i = 0; i < count; ++i) {
            if (!rf::iniWrite(file, section, QStringLiteral("k%1").arg(i), QStringLiteral("%1-%2").arg(section).arg(i)))
                ++failed;
            QThread::usleep(pause(random));
        }
        if (failed)
            std::fprintf(stderr, "%d of %d writes failed\n", failed, count);
        return failed ? 1 : 0;
    }
    if (args.size() == 3 && args[1] == "hold") {
        QLockFile lock(args[2] + QStringLiteral(".lock"));
        if (!lock.tryLock(0))
            return 1;
        std::printf("held\n");
        std::fflush(stdout);
        for (;;)
            QThread::sleep(1);
    }
    std::fprintf(stderr, "usage: ini_writer write <file> <section> <count> | hold <file>\n");
    return 2;
}
