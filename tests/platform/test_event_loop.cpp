// The program's event loop wakes once for a burst of posted events: building
// and showing a page posts thousands, and a loop that made a system call for
// each spent a tenth of the page's opening in the kernel.
#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QObject>
#include <gtest/gtest.h>

namespace {

// The write system calls this process has made so far.
long long writeCalls()
{
    QFile io(QStringLiteral("/proc/self/io"));
    if (!io.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : io.readAll().split('\n'))
        if (line.startsWith("syscw:"))
            return line.mid(6).trimmed().toLongLong();
    return -1;
}

class Counter final : public QObject {
public:
    int seen = 0;
    bool event(QEvent *e) override
    {
        if (e->type() != QEvent::User)
            return QObject::event(e);
        ++seen;
        return true;
    }
};

TEST(EventLoop, ABurstOfPostedEventsWakesTheLoopOnce)
{
    Counter target;
    QCoreApplication::processEvents();
    const long long before = writeCalls();
    ASSERT_GE(before, 0);
    constexpr int kPosted = 2000;
    for (int i = 0; i < kPosted; ++i)
        QCoreApplication::postEvent(&target, new QEvent(QEvent::User));
    const long long during = writeCalls() - before;
    QCoreApplication::processEvents();
    EXPECT_EQ(target.seen, kPosted);
    // A wake-up a post was 2000 here; other threads of the process may write
    // a little meanwhile.
    EXPECT_LT(during, 20);
}

} // namespace
