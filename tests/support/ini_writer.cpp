// A second program that writes the same INI file as the test, for the tests
// of two programs at once.
//
//   ini_writer write <file> <section> <count>
//       writes keys k0 .. k<count-1> of <section>, key ki holding
//       "<section>-i", one write at a time; exit status 1 if one failed.
//   ini_writer hold <file>
//       takes the file's write lock, prints "held" and waits to be killed.
//   ini_writer settings <program folder> <section> <count> <go file>
//       the program as it stores values: with <program folder> as its
//       folder (the user's configuration folder is the one XDG_CONFIG_HOME
//       names), waits until <go file> exists, then stores keys k0 ..
//       k<count-1> of <section> as ini_writer write does, through the
//       settings procedures. Every message the program would have shown is
//       printed on stderr; exit status 1 if there was one.
#include "lib/settings.h"
#include "platform/inifile.h"
#include "platform/messages.h"
#include "platform/system.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QLockFile>
#include <QThread>

#include <cstdio>
#include <random>

namespace {

// A short pause of its own between writes, as a program has: two writers
// that never pause would take turns only by chance.
void pauseAWhile()
{
    static std::mt19937 random(std::random_device{}());
    static std::uniform_int_distribution<int> micros(0, 400);
    QThread::usleep(micros(random));
}

QString key(int i) { return QStringLiteral("k%1").arg(i); }
QString value(const QString &section, int i) { return QStringLiteral("%1-%2").arg(section).arg(i); }

class PrintedMessages final : public rf::MessageService {
public:
    rf::MsgResult show(const rf::MessageRequest &request) override
    {
        ++shown;
        std::fprintf(stderr, "message: %s\n", request.text.toUtf8().constData());
        return rf::MsgResult::OK;
    }
    int shown = 0;
};

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 5 && args[1] == "write") {
        const QString file = args[2], section = args[3];
        const int count = args[4].toInt();
        int failed = 0;
        for (int i = 0; i < count; ++i) {
            if (!rf::iniWrite(file, section, key(i), value(section, i)))
                ++failed;
            pauseAWhile();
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
    if (args.size() == 6 && args[1] == "settings") {
        // The program's name, which names its folder in the user's
        // configuration folder.
        QCoreApplication::setApplicationName(QStringLiteral("rfbook"));
        rf::setProgramFolder(args[2]);
        const QString section = args[3], go = args[5];
        const int count = args[4].toInt();
        PrintedMessages messages;
        rf::setMessageService(&messages);
        const QDeadlineTimer giveUp(60000);
        while (!QFileInfo::exists(go)) {
            if (giveUp.hasExpired())
                return 2;
            QThread::usleep(100);
        }
        for (int i = 0; i < count; ++i) {
            rf::MessageAction action;   // each value stored by an action of its own
            WriteIniValue(section, key(i), value(section, i));
            pauseAWhile();
        }
        rf::setMessageService(nullptr);
        return messages.shown ? 1 : 0;
    }
    std::fprintf(stderr, "usage: ini_writer write <file> <section> <count> | hold <file>"
                         " | settings <program folder> <section> <count> <go file>\n");
    return 2;
}
