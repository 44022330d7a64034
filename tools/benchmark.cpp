// How fast the pages open and how much memory they hold, in one process on
// the offscreen platform:
//
//     QT_QPA_PLATFORM=offscreen build/benchmark [--reps N] [--csv out.csv]
//         [--top N] [--typical N] [--startup-runs N] [--pages Form6001,Form14]
//         [--list] [--no-lock] [--verbose]
//
// With the main window open, as in the program, for every other built
// page: open it as the contents menu does (load, show,
// activate), press its results button (Command1) with the inputs it starts
// with unless the activation did, and let the window paint; then close every page. The first round
// opens each page for the first time in the process; the later rounds are
// warm. Per page and over all pages: median, 95th percentile, maximum.
// Memory (resident set): idle, with `--typical` pages open at once, with
// every page open, and after closing them all. Start-up: the main window
// loaded, shown and painted, timed inside fresh child processes.
//
// A report, never a test: the exit status is 0 whatever the figures are.
// Message boxes are answered with their default button, file dialogs
// cancelled, nothing printed or started; settings go to a private copy of
// the program's folder.
#include "app/Form1.h"
#include "app/page.h"
#include "app/page_traits.h"
#include "platform/application.h"
#include "platform/controls.h"
#include "platform/dispatch.h"
#include "platform/form.h"
#include "platform/picture_cache.h"
#include "platform/system.h"
#include "tools/benchmark_report.h"
#include "tools/offscreen_services.h"

#include <QApplication>
#include <QThread>
#include <QWidget>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>
#include <algorithm>
#include <cctype>
#include <malloc.h>
#include <dlfcn.h>
#include <cstring>
#include <sys/mman.h>
#include <ctime>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <vector>

namespace {

// Targets of the report (ms, MB, a ratio): shown beside the figures, never
// enforced (tools/benchmark_report.h judges them).
const rfbench::Targets kTargets;
const double kTargetMax = kTargets.max;

bool g_verbose = false;   // --verbose: where the time of a slow open went

// Field `index` (0 = state) of /proc/self/stat.
long statField(int index)
{
    QFile f(QStringLiteral("/proc/self/stat"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray stat = f.readAll();
    const QList<QByteArray> fields = stat.mid(stat.lastIndexOf(')') + 2).split(' ');
    return index < fields.size() ? fields[index].toLong() : 0;
}

double threadCpuMs()
{
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) / 1e6;
}

long majorFaults()
{
    QFile f(QStringLiteral("/proc/self/stat"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray stat = f.readAll();
    // The fields after the command name (which may hold blanks): state is
    // field 3, majflt field 12.
    const QList<QByteArray> fields = stat.mid(stat.lastIndexOf(')') + 2).split(' ');
    return fields.size() > 9 ? fields[9].toLong() : 0;
}

// A figure of /proc/self/status in MB: VmRSS (all resident), RssAnon (the
// heap and other memory of the process's own), RssFile (code and mapped files).
double statusMegabytes(const QByteArray &field = "VmRSS:")
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : f.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(field.size()).trimmed().split(' ').front().toDouble() / 1024.0;
    return 0;
}

double rssMegabytes() { return statusMegabytes(); }

struct Stats {
    double median = 0, p95 = 0, max = 0;
    size_t count = 0;
};

// Nearest-rank percentiles.
Stats statsOf(std::vector<double> v)
{
    Stats s;
    s.count = v.size();
    if (v.empty())
        return s;
    std::sort(v.begin(), v.end());
    auto rank = [&](double q) { return v[std::min(v.size() - 1, size_t(std::max(1.0, std::ceil(q * double(v.size())))) - 1)]; };
    s.median = rank(0.5);
    s.p95 = rank(0.95);
    s.max = v.back();
    return s;
}

// Windows closed from a handler go at the end of its event: let them go.
void flush()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
    }
}

// The program waiting for the user: its event loop runs, its timers fire.
void idleFor(int ms)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms) {
        QApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
}

// Every page but the main window, which stays as in the program.
void closeAll()
{
    rf::pages().unloadAll({QStringLiteral("Form1")});
    flush();
}

// The program waiting at its main window, as main() leaves it once the
// about page it shows first has closed.
void startAtMainWindow()
{
    Form1 &mainWindow = rf::pages().get<Form1>();
    mainWindow.load();
    mainWindow.openStartPages();   // the tips and about pages, without waiting for its paint
    closeAll();
}

// Opens a page as the contents menu does, presses its results button and
// lets the window paint. Returns the time in ms.
double openAndCompute(const QString &name)
{
    const long minorBefore = g_verbose ? statField(7) : 0;
    const double cpuBefore = threadCpuMs();
    QElapsedTimer t;
    t.start();
    rf::dispatch([&] { rf::openPage(name); });
    const qint64 opened = t.nsecsElapsed();
    rf::Page *page = rf::pages().byName(name);
    // A page with the common activation pressed it already.
    if (page && page->isLoaded() && !rf::traits::hasCommonActivation(name))
        if (auto *b = page->form().find<rf::CommandButton>(QStringLiteral("Command1")))
            if (b->isEnabled() && !b->isHidden())
                b->click();
    const qint64 computed = t.nsecsElapsed();
    QApplication::processEvents();   // expose and paint
    const double ms = double(t.nsecsElapsed()) / 1e6;
    if (g_verbose && ms > kTargetMax)
    {
        // The monotonic clock's time at the end, to find the open in a
        // profiler's record (perf record -k CLOCK_MONOTONIC).
        timespec now{};
        clock_gettime(CLOCK_MONOTONIC, &now);
        std::fprintf(stderr, "slow %s: open %.1f compute %.1f paint %.1f ms, on the processor %.1f ms, %ld minor faults"
                     " (ended at %.6f s)\n",
                     qPrintable(name), double(opened) / 1e6, double(computed - opened) / 1e6,
                     ms - double(computed) / 1e6, threadCpuMs() - cpuBefore, statField(7) - minorBefore,
                     double(now.tv_sec) + double(now.tv_nsec) / 1e9);
    }
    return ms;
}

// A child process of the benchmark: the program's application with its
// defaults, the offscreen stand-ins, and the program folder to work in.
struct ChildProcess {
    ChildProcess(int &argc, char **argv, const QString &folder) : app(argc, argv)
    {
        rf::setProgramFolder(folder);
    }
    rf::Application app;
    bool defaults = (rf::installApplicationDefaults(), true);
    rftools::OffscreenWorld world;
};

// Sees the first paint that reaches a widget of the watched window.
class FirstPaint final : public QObject {
public:
    explicit FirstPaint(std::function<bool(QWidget *)> isWindow) : isWindow_(std::move(isWindow))
    {
        qApp->installEventFilter(this);
    }
    ~FirstPaint() override { qApp->removeEventFilter(this); }
    bool painted = false;

    // The time since main() once the watched window has painted, in ms.
    double wait(const QElapsedTimer &sinceMain)
    {
        QElapsedTimer guard;
        guard.start();
        while (!painted && guard.elapsed() < 10000)
            QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        return double(sinceMain.nsecsElapsed()) / 1e6;
    }

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::Paint && o->isWidgetType() && isWindow_(static_cast<QWidget *>(o)->window()))
            painted = true;
        return false;
    }

private:
    std::function<bool(QWidget *)> isWindow_;
};

// The start-up of main(): the main window loaded, shown and painted, timed
// from the start of the process's main() to the end of the event-loop pass
// that painted it. Prints the time in ms.
int startupChild(int argc, char **argv, const QString &folder, const QElapsedTimer &sinceMain)
{
    ChildProcess child(argc, argv, folder);
    rf::Page *mainWindow = rf::pages().byName(QStringLiteral("Form1"));
    if (!mainWindow)
        return 2;
    FirstPaint paint([](QWidget *w) {
        auto *form = dynamic_cast<rf::Form *>(w);
        return form && form->pageName() == QLatin1String("Form1");
    });
    mainWindow->load();
    const double ms = paint.wait(sinceMain);
    std::printf("startup_ms %.3f\n", ms);
    std::fflush(stdout);
    rf::pages().reset();
    return 0;
}

// The floor of the start-up: the barest window of the main window's size,
// a plain top-level window of its design client area on the program's
// application object, from main() to the end of the event-loop pass that
// painted it once, timed the same way. No program with that window starts
// sooner.
int peerStartupChild(int argc, char **argv, const QElapsedTimer &sinceMain)
{
    rf::Application app(argc, argv);
    QWidget window;
    FirstPaint paint([&window](QWidget *w) { return w == &window; });
    window.resize(rf::toPx(Form1::kClientWidthTw), rf::toPx(Form1::kClientHeightTw));
    window.show();
    const double ms = paint.wait(sinceMain);
    std::printf("startup_ms %.3f\n", ms);
    std::fflush(stdout);
    return 0;
}

// The mappings that hold the most resident memory, from /proc/self/smaps.
void printLargestMappings()
{
    QFile f(QStringLiteral("/proc/self/smaps"));
    if (!f.open(QIODevice::ReadOnly))
        return;
    std::vector<std::pair<long, QByteArray>> maps;
    QByteArray name;
    for (const QByteArray &line : f.readAll().split('\n')) {
        if (!line.isEmpty() && std::isxdigit(static_cast<unsigned char>(line[0])) && line.contains('-')) {
            const QList<QByteArray> parts = line.simplified().split(' ');
            name = parts.value(0) + ' ' + (parts.size() > 5 ? parts.value(5) : QByteArray("[anon]"));
        } else if (line.startsWith("Rss:")) {
            maps.emplace_back(line.mid(4).trimmed().split(' ').front().toLong(), name);
        }
    }
    std::sort(maps.begin(), maps.end(), [](const auto &a, const auto &b) { return a.first > b.first; });
    for (std::size_t i = 0; i < std::min<std::size_t>(12, maps.size()); ++i)
        std::fprintf(stderr, "  %7ld kB %s\n", maps[i].first, maps[i].second.constData());
}

// "48 bytes", "up to 384 bytes", "over 1 KB": a block's size, coarsely.
QByteArray sizeClass(std::size_t size)
{
    if (size <= 64)
        return QByteArray::number(qulonglong(size)) + " bytes";
    if (size <= 1024)
        return "up to " + QByteArray::number(qulonglong((size + 127) / 128 * 128)) + " bytes";
    return "over 1 KB";
}

// Walks the main heap's chunks and tells what live objects sit on the
// resident pages (glibc's chunk layout; a diagnostic only). Nothing is
// allocated on the heap during the walk.
void printHeapPinning()
{
    QFile f(QStringLiteral("/proc/self/maps"));
    if (!f.open(QIODevice::ReadOnly))
        return;
    quintptr lo = 0, hi = 0;
    for (const QByteArray &line : f.readAll().split('\n'))
        if (line.endsWith("[heap]")) {
            const QList<QByteArray> r = line.split(' ').front().split('-');
            lo = r[0].toULongLong(nullptr, 16);
            hi = r[1].toULongLong(nullptr, 16);
        }
    if (!lo)
        return;
    struct Chunk { quintptr at; std::size_t size; };
    const std::size_t cap = 1 << 21;
    auto *chunks = static_cast<Chunk *>(mmap(nullptr, cap * sizeof(Chunk), PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0));
    const std::size_t pages = (hi - lo) / 4096;
    auto *resident = static_cast<unsigned char *>(mmap(nullptr, pages, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0));
    mincore(reinterpret_cast<void *>(lo), hi - lo, resident);
    std::size_t n = 0;
    for (quintptr p = lo; p + 16 < hi && n < cap;) {
        const std::size_t size = *reinterpret_cast<std::size_t *>(p + 8) & ~std::size_t(7);
        if (size < 16 || p + size + 16 > hi)
            break;
        if (*reinterpret_cast<std::size_t *>(p + size + 8) & 1)
            chunks[n++] = {p, size};
        p += size;
    }
    std::map<QByteArray, std::pair<long, long>> kinds;   // kind -> pages it is on, chunks
    long res = 0;
    for (std::size_t i = 0; i < pages; ++i)
        res += resident[i] & 1;
    std::map<QByteArray, long> lastPage;
    for (std::size_t c = 0; c < n; ++c) {
        const auto [p, size] = chunks[c];
        QByteArray kind;
        Dl_info info{};
        const void *first = *reinterpret_cast<void **>(p + 16);
        if (size >= 32 && dladdr(first, &info) && info.dli_sname && std::strncmp(info.dli_sname, "_ZTV", 4) == 0)
            kind = QByteArray(info.dli_sname + 4);
        else if (*reinterpret_cast<const qint32 *>(p + 16) > 0 && *reinterpret_cast<const qint32 *>(p + 16) < 1000
                 && *reinterpret_cast<const qint64 *>(p + 24) > 0 && 16 + *reinterpret_cast<const qint64 *>(p + 24) * 2 <= qint64(size))
            kind = "array data, " + sizeClass(size);   // a reference count and a capacity that fits
        else
            kind = "blocks of " + sizeClass(size);
        auto &k = kinds[kind];
        k.second++;
        long &last = lastPage[kind];
        for (quintptr q = (p + 16) / 4096; q <= (p + size - 1) / 4096; ++q) {
            const std::size_t i = q - lo / 4096;
            if (i < pages && (resident[i] & 1) && long(i) + 1 != last) {
                k.first++;
                last = long(i) + 1;
            }
        }
    }
    std::size_t liveBytes = 0;
    for (std::size_t c = 0; c < n; ++c)
        liveBytes += chunks[c].size;
    std::fprintf(stderr, "heap: %ld resident pages, %zu blocks in use (%.2f MB); the kinds on most pages:\n", res, n,
                 double(liveBytes) / 1048576.0);
    std::vector<std::pair<long, QByteArray>> order;
    for (const auto &[k, v] : kinds)
        order.emplace_back(v.first, k + " (" + QByteArray::number(qlonglong(v.second)) + " chunks)");
    std::sort(order.begin(), order.end(), [](const auto &a, const auto &b) { return a.first > b.first; });
    for (std::size_t i = 0; i < std::min<std::size_t>(30, order.size()); ++i)
        std::fprintf(stderr, "  on %5ld pages: %s\n", order[i].first, order[i].second.constData());
    munmap(chunks, cap * sizeof(Chunk));
    munmap(resident, pages);
}

// One page's first open in a fresh process, with the main window open.
// Prints "first_ms <ms>".
int firstOpenChild(int argc, char **argv, const QString &folder, const QString &name)
{
    ChildProcess child(argc, argv, folder);
    startAtMainWindow();
    std::printf("first_ms %.3f\n", openAndCompute(name));
    std::fflush(stdout);
    closeAll();
    rf::pages().reset();
    return 0;
}

// Memory in a fresh process: idle at the main window, with `typical` pages
// spread over the book open, with every page open, after closing them all. Prints
// "memory <idle> <typical> <all> <closed> <windows>".
int memoryChild(int argc, char **argv, const QString &folder, int typical, const QStringList &names)
{
    ChildProcess child(argc, argv, folder);
    startAtMainWindow();
    const double idle = rssMegabytes();
    const double idleAnon = statusMegabytes("RssAnon:"), idleFile = statusMegabytes("RssFile:");
    const double idleHeap = double(mallinfo2().uordblks) / 1048576.0;
    if (g_verbose) {
        std::fprintf(stderr, "idle: %.1f MB\n", idle);
        printLargestMappings();
        printHeapPinning();
    }
    const int want = std::min<int>(typical, int(names.size()));
    for (int k = 0; k < want; ++k)
        openAndCompute(names[int(qint64(k) * names.size() / want)]);
    flush();
    const double typicalOpen = rssMegabytes();
    for (const QString &n : names)
        openAndCompute(n);
    flush();
    int windows = 0;
    for (const QString &n : names)
        if (rf::Page *p = rf::pages().byName(n); p && p->isLoaded())
            ++windows;
    const double all = rssMegabytes();
    closeAll();
    idleFor(rf::heapReleaseDelayMs() + 200);   // the program at rest after the closings
    const double closed = rssMegabytes();
    if (g_verbose) {
        std::fprintf(stderr, "after closing, on idle: %+.1f MB of the process's own, %+.1f MB of code and files\n",
                     statusMegabytes("RssAnon:") - idleAnon, statusMegabytes("RssFile:") - idleFile);
        const rf::PictureCacheFigures c = rf::pictureCacheFigures();
        std::fprintf(stderr, "picture cache: %d files (%.1f MB), %d pixmaps (%.1f MB), %d parses, %d renders, %d read from build-time files\n",
                     c.sources, double(c.sourceBytes) / 1048576.0, c.pixmaps, double(c.pixmapBytes) / 1048576.0,
                     c.parses, c.renders, c.rasterReads);
        // What is left is either live (objects the toolkit or the pages keep)
        // or free memory of the heap on pages that a live object still
        // holds, which no trim can give back.
        const struct mallinfo2 heap = mallinfo2();
        std::fprintf(stderr, "the heap: %+.1f MB in use on idle, %.1f MB free inside it\n",
                     double(heap.uordblks) / 1048576.0 - idleHeap, double(heap.fordblks) / 1048576.0);
        printLargestMappings();
        printHeapPinning();
    }
    std::printf("memory %.3f %.3f %.3f %.3f %d\n", idle, typicalOpen, all, closed, windows);
    std::fflush(stdout);
    rf::pages().reset();
    return 0;
}

struct Memory {
    double idle = -1, typical = -1, all = -1, closed = -1;
    int windows = 0;
};

// Runs this tool again with `args`; its standard output, or empty.
QByteArray runChild(const QStringList &args)
{
    QProcess child;
    // A verbose child tells its findings on its standard error.
    child.setProcessChannelMode(g_verbose ? QProcess::ForwardedErrorChannel : QProcess::SeparateChannels);
    child.start(QCoreApplication::applicationFilePath(), g_verbose ? args + QStringList{QStringLiteral("--verbose")} : args);
    if (!child.waitForFinished(600000) || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0)
        return {};
    return child.readAllStandardOutput();
}

Memory measureMemory(const QString &folder, int typical, const QStringList &names)
{
    Memory m;
    const QByteArray out = runChild({QStringLiteral("--memory-child"), folder, QString::number(typical),
                                     QStringLiteral("--pages"), names.join(QLatin1Char(','))});
    for (const QByteArray &line : out.split('\n'))
        if (line.startsWith("memory ")) {
            const QList<QByteArray> v = line.split(' ');
            if (v.size() == 6) {
                m.idle = v[1].toDouble();
                m.typical = v[2].toDouble();
                m.all = v[3].toDouble();
                m.closed = v[4].toDouble();
                m.windows = v[5].toInt();
            }
        }
    return m;
}

// The start-up of the program and of its floor, a plain window of the
// same size (peerStartupChild): medians of `runs`
// fresh processes each, the two interleaved so that the machine's moments
// fall on both; -1 when none ran.
struct Startup {
    double program = -1, peer = -1;
    rfbench::Figures asFigures() const
    {
        rfbench::Figures f;
        f.startupMs = program;
        f.peerStartupMs = peer;
        return f;
    }
};
Startup startupMedians(int runs, const QString &folder)
{
    std::vector<double> program, peer;
    auto timeChild = [](const QStringList &args, std::vector<double> &into) {
        for (const QByteArray &line : runChild(args).split('\n'))
            if (line.startsWith("startup_ms "))
                into.push_back(line.mid(11).toDouble());
    };
    for (int i = 0; i < runs; ++i) {
        timeChild({QStringLiteral("--startup-child"), folder}, program);
        timeChild({QStringLiteral("--peer-startup-child")}, peer);
    }
    Startup s;
    if (!program.empty())
        s.program = statsOf(program).median;
    if (!peer.empty())
        s.peer = statsOf(peer).median;
    return s;
}

struct PageFigures {
    QString name;
    double first = 0;
    Stats warm;
    double worst() const { return std::max(first, warm.max); }
};

// A constant piece of arithmetic, timed: run between the opens, it shows what
// the machine itself does to the same work in the same minutes (a virtual
// machine whose host takes the processor away now and then shows it as
// spikes that no program can avoid).
double fixedWorkMs(long loops)
{
    volatile double sum = 0;
    QElapsedTimer t;
    t.start();
    for (long k = 0; k < loops; ++k)
        sum = sum + double(k) * 1e-9;
    return double(t.nsecsElapsed()) / 1e6;
}

// Loops that take about a millisecond here.
long loopsPerMs()
{
    constexpr long probe = 1000000;
    std::vector<double> t;
    for (int i = 0; i < 9; ++i)
        t.push_back(fixedWorkMs(probe));
    std::sort(t.begin(), t.end());
    return std::max(1000L, long(double(probe) / std::max(t[4], 1e-3)));
}

void usage()
{
    std::fprintf(stderr, "usage: benchmark [--reps N] [--csv FILE] [--top N] [--typical N] "
                         "[--startup-runs N] [--pages A,B,...] [--list] [--no-lock] [--verbose]\n");
}

} // namespace

// The offscreen platform says at every window that it cannot raise it or
// pass on size hints: true, and nothing to report.
void quietPlatform(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (text.startsWith(QLatin1String("This plugin does not support")))
        return;
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, text)));
}

int main(int argc, char **argv)
{
    QElapsedTimer sinceMain;
    sinceMain.start();
    qInstallMessageHandler(quietPlatform);
    // Pages open as on the smallest screen they are made for, in this
    // process and in its children.
    const rftools::DesignScreen screen;
    int reps = 5, top = 20, typical = 20, startupRuns = 5;
    QString csvPath, only, memoryFolder;
    bool list = false, lock = true;
    for (int i = 1; i < argc; ++i) {
        const QByteArray a = argv[i];
        auto next = [&]() -> QByteArray {
            if (i + 1 >= argc) {
                usage();
                std::exit(2);
            }
            return argv[++i];
        };
        if (a == "--startup-child")
            return startupChild(argc, argv, QString::fromLocal8Bit(next()), sinceMain);
        if (a == "--peer-startup-child")
            return peerStartupChild(argc, argv, sinceMain);
        if (a == "--first-child") {
            const QString folder = QString::fromLocal8Bit(next());
            return firstOpenChild(argc, argv, folder, QString::fromLocal8Bit(next()));
        }
        if (a == "--memory-child") {
            memoryFolder = QString::fromLocal8Bit(next());
            typical = std::max(0, next().toInt());
        } else if (a == "--reps")
            reps = std::max(1, next().toInt());
        else if (a == "--csv")
            csvPath = QString::fromLocal8Bit(next());
        else if (a == "--top")
            top = next().toInt();
        else if (a == "--typical")
            typical = std::max(0, next().toInt());
        else if (a == "--startup-runs")
            startupRuns = std::max(0, next().toInt());
        else if (a == "--pages")
            only = QString::fromLocal8Bit(next());
        else if (a == "--list")
            list = true;
        else if (a == "--no-lock")
            lock = false;
        else if (a == "--verbose")
            g_verbose = true;
        else if (a == "--help" || a == "-h") {
            usage();
            return 0;
        } else {
            usage();
            return 2;
        }
    }

    // The main window is the program itself: its start-up is timed alone.
    QStringList names = rf::pages().builtPages();
    names.removeAll(QStringLiteral("Form1"));
    if (!only.isEmpty()) {
        const QStringList wanted = only.split(QLatin1Char(','), Qt::SkipEmptyParts);
        names.erase(std::remove_if(names.begin(), names.end(), [&](const QString &n) { return !wanted.contains(n); }),
                    names.end());
    }
    if (list) {
        for (const QString &n : names)
            std::printf("%s\n", qPrintable(n));
        return 0;
    }
    if (names.isEmpty()) {
        std::fprintf(stderr, "benchmark: no pages\n");
        return 2;
    }
    if (!memoryFolder.isEmpty())
        return memoryChild(argc, argv, memoryFolder, typical, names);

    rf::Application app(argc, argv);
    rf::installApplicationDefaults();
    rftools::OffscreenWorld world;
    QTemporaryDir folder;
    if (!folder.isValid() || !rftools::prepareProgramFolder(folder.path())) {
        std::fprintf(stderr, "benchmark: cannot prepare a program folder\n");
        return 2;
    }
    rf::setProgramFolder(folder.path());
    startAtMainWindow();

    // Some hosts page the code of an idle process out on their own (proactive
    // reclaim), and a page's code then comes back from disk at its next
    // open: that is the host's cost, not the program's. The code mapped now
    // (the program and its libraries) stays in memory for the timing; the
    // memory figures come from a process of their own that is not locked.
    const bool locked = lock && mlockall(MCL_CURRENT) == 0;
    const long faultsBefore = majorFaults();

    // Round 0 is every page's first open; the later rounds are warm. Rounds
    // go over all pages, so a warm open comes after the others, as a user's
    // second visit does.
    std::map<QString, std::vector<double>> times;
    std::vector<double> machine;
    const long loops = loopsPerMs();
    QElapsedTimer wall;
    double machineMs = 0;
    wall.start();
    for (int r = 0; r < reps; ++r)
        for (const QString &name : names) {
            times[name].push_back(openAndCompute(name));
            closeAll();
            machine.push_back(fixedWorkMs(loops));
            machineMs += machine.back();
        }
    const double timedSeconds = (double(wall.elapsed()) - machineMs) / 1000.0;
    const Stats sMachine = statsOf(machine);
    const long faults = majorFaults() - faultsBefore;
    if (locked)
        munlockall();

    const Memory memory = measureMemory(folder.path(), typical, names);
    const int sampled = std::min<int>(typical, int(names.size()));
    const Startup startupFigures = startupMedians(startupRuns, folder.path());
    const double startup = startupFigures.program;

    // Every open over the target is tried again, once the memory and the
    // start-up have been measured (seconds later): a warm one five times
    // more, a first one in three fresh processes. A page whose median of
    // those is over the target is slow; one that is not met a moment of
    // the machine's (the fixed computation shows those), and the table
    // still shows its time.
    QStringList slow, slowAgain;
    double repeatedMax = 0;   // the slowest median of the tries again
    std::vector<double> retriedMedians;
    for (const QString &name : names) {
        const std::vector<double> &t = times[name];
        const bool firstSlow = t.front() > kTargetMax;
        const bool warmSlow = std::any_of(t.begin() + 1, t.end(), [](double ms) { return ms > kTargetMax; });
        if (!firstSlow && !warmSlow)
            continue;
        slow.push_back(name);
        double again = 0;
        if (warmSlow) {
            std::vector<double> tries;
            for (int k = 0; k < 5; ++k) {
                tries.push_back(openAndCompute(name));
                closeAll();
            }
            again = statsOf(tries).median;
        }
        if (firstSlow) {
            std::vector<double> tries;
            for (int k = 0; k < 3; ++k)
                for (const QByteArray &line : runChild({QStringLiteral("--first-child"), folder.path(), name}).split('\n'))
                    if (line.startsWith("first_ms "))
                        tries.push_back(line.mid(9).toDouble());
            if (!tries.empty())
                again = std::max(again, statsOf(tries).median);
        }
        repeatedMax = std::max(repeatedMax, again);
        retriedMedians.push_back(again);
        if (again > kTargetMax)
            slowAgain.push_back(name);
    }

    // Figures.
    std::vector<PageFigures> rows;
    std::vector<double> all, first, warm;
    for (const QString &n : names) {
        const std::vector<double> &t = times[n];
        PageFigures f;
        f.name = n;
        f.first = t.front();
        f.warm = statsOf(std::vector<double>(t.begin() + (t.size() > 1 ? 1 : 0), t.end()));
        rows.push_back(f);
        first.push_back(t.front());
        all.insert(all.end(), t.begin(), t.end());
        warm.insert(warm.end(), t.begin() + 1, t.end());
    }
    std::sort(rows.begin(), rows.end(), [](const PageFigures &a, const PageFigures &b) { return a.worst() > b.worst(); });
    const Stats sAll = statsOf(all), sFirst = statsOf(first), sWarm = statsOf(warm);

    std::printf("benchmark: %d pages, %d rounds, %.1f s of opening; open + compute + paint, ms\n",
                int(names.size()), reps, timedSeconds);
    std::printf("(code pages %s; %ld major page faults while timing)\n", locked ? "locked" : "not locked", faults);
    std::printf("%-22s %9s %9s %9s %9s\n", "page (slowest first)", "first", "median", "p95", "max");
    const int shown = top <= 0 ? int(rows.size()) : std::min<int>(top, int(rows.size()));
    for (int i = 0; i < shown; ++i)
        std::printf("%-22s %9.2f %9.2f %9.2f %9.2f\n", qPrintable(rows[size_t(i)].name), rows[size_t(i)].first,
                    rows[size_t(i)].warm.median, rows[size_t(i)].warm.p95, rows[size_t(i)].warm.max);
    if (shown < int(rows.size()))
        std::printf("... %d more pages in the CSV\n", int(rows.size()) - shown);
    std::printf("\n%-22s %9s %9s %9s %9s\n", "overall", "opens", "median", "p95", "max");
    std::printf("%-22s %9zu %9.2f %9.2f %9.2f\n", "all opens", sAll.count, sAll.median, sAll.p95, sAll.max);
    std::printf("%-22s %9zu %9.2f %9.2f %9.2f\n", "first opens", sFirst.count, sFirst.median, sFirst.p95, sFirst.max);
    std::printf("%-22s %9zu %9.2f %9.2f %9.2f\n", "warm opens", sWarm.count, sWarm.median, sWarm.p95, sWarm.max);
    std::printf("%-22s %9zu %9.2f %9.2f %9.2f  (the machine: a fixed computation between the opens)\n",
                "fixed 1 ms of work", sMachine.count, sMachine.median, sMachine.p95, sMachine.max);
    const double rssIdle = memory.idle, rssTypical = memory.typical, rssClosed = memory.closed;
    std::printf("\nmemory (resident, MB, a fresh process)\n");
    std::printf("  idle                         %8.1f\n", rssIdle);
    std::printf("  %3d typical pages open        %8.1f\n", sampled, rssTypical);
    std::printf("  every page open (%3d windows) %8.1f\n", memory.windows, memory.all);
    std::printf("  after closing them all       %8.1f  (%+.1f on idle)\n", rssClosed, rssClosed - rssIdle);
    if (startupRuns > 0)
        std::printf("\n%s\n", rfbench::startupLine(startupFigures.asFigures(), startupRuns).c_str());
    if (!slow.isEmpty())
        std::printf("\nopens over %.0f ms on %d pages, tried again (5 warm opens, 3 first opens in fresh processes):"
                    " slowest median %.1f ms; slow again on %d%s%s\n",
                    kTargetMax, int(slow.size()), repeatedMax, int(slowAgain.size()), slowAgain.isEmpty() ? "" : ": ",
                    qPrintable(slowAgain.join(QStringLiteral(", "))));
    // Each target is judged on the figure as timed; the repeat-filtered
    // figure stands beside the largest open under its own name.
    rfbench::Figures figures;
    figures.p95 = sAll.p95;
    figures.max = sAll.max;
    if (!slow.isEmpty())
        figures.repeatFilteredMax = rfbench::repeatFilteredMax(all, kTargetMax, retriedMedians);
    figures.triedAgain = int(slow.size());
    // A page's own figure is the median of its warm opens (its first open
    // when there is no warm one); the ratio compares the slowest of those
    // with the median page, both from this run.
    std::vector<double> pageMedians;
    for (const PageFigures &r : rows) {
        const double ms = r.warm.count > 0 ? r.warm.median : r.first;
        pageMedians.push_back(ms);
        if (ms > figures.slowestPageMs) {
            figures.slowestPageMs = ms;
            figures.slowestPage = r.name.toStdString();
        }
    }
    figures.medianPageMs = statsOf(pageMedians).median;
    figures.typicalPages = sampled;
    figures.typicalRss = rssTypical;
    figures.closedOverIdle = rssClosed - rssIdle;
    figures.startupMs = startupFigures.program;
    figures.peerStartupMs = startupFigures.peer;
    std::printf("\ntargets (each judged on the figure as measured; a report, never a test):\n%s",
                rfbench::formatTargets(rfbench::targetLines(figures, kTargets)).c_str());
    if (sAll.max > kTargetMax && sMachine.median > 0)
        std::printf("  (while the pages were opened, the fixed computation's slowest run took %.1f times its median)\n",
                    sMachine.max / sMachine.median);
    std::fflush(stdout);

    if (!csvPath.isEmpty()) {
        QFile f(csvPath);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
            std::fprintf(stderr, "benchmark: cannot write %s\n", qPrintable(csvPath));
        } else {
            QTextStream out(&f);
            out << "kind,name,first_ms,median_ms,p95_ms,max_ms,value\n";
            for (const PageFigures &r : rows)
                out << "page," << r.name << ',' << r.first << ',' << r.warm.median << ',' << r.warm.p95 << ','
                    << r.warm.max << ",\n";
            const std::pair<const char *, Stats> overall[] = {{"all", sAll}, {"first", sFirst}, {"warm", sWarm}};
            for (const auto &[n, s] : overall)
                out << "overall," << n << ",," << s.median << ',' << s.p95 << ',' << s.max << ',' << s.count << '\n';
            out << "rss_mb,idle,,,,," << rssIdle << '\n';
            out << "rss_mb,typical_open,,,,," << rssTypical << '\n';
            out << "rss_mb,all_open,,,,," << memory.all << '\n';
            out << "rss_mb,after_close,,,,," << rssClosed << '\n';
            out << "startup_ms,main_window,,,,," << startup << '\n';
            out << "startup_ms,peer,,,,," << startupFigures.peer << '\n';
            out << "slow_pages,over_target,,,,," << slow.size() << '\n';
            out << "slow_pages,slow_again,,,,," << slowAgain.size() << '\n';
            out << "max_ms,largest_open,,,,," << sAll.max << '\n';
            out << "max_ms,repeat_filtered,,,,," << figures.repeatFilteredMax << '\n';
            out << "page_ratio,slowest_over_median," << QString::fromStdString(figures.slowestPage) << ",,,,"
                << (figures.medianPageMs > 0 ? figures.slowestPageMs / figures.medianPageMs : -1) << '\n';
            out << "machine,fixed_1ms,," << sMachine.median << ',' << sMachine.p95 << ',' << sMachine.max << ','
                << sMachine.count << '\n';
        }
    }
    rf::pages().reset();
    return 0;
}
