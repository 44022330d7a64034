#include "platform/picture_cache.h"

#include "platform/dispatch.h"
#include "platform/svg_raster.h"

#include <QCoreApplication>
#include <QApplication>
#include <QFont>
#include <QWidget>
#include <QScreen>
#include <QThreadPool>
#include <QPointer>
#include <QTimer>
#include <QFileInfo>
#include <QHash>
#include <QFile>
#include <QPainter>
#include <QSvgRenderer>
#include <cmath>
#include <list>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <sys/stat.h>

namespace rf {

namespace {

// What tells whether a picture's file changed since it was read: its time of
// last change and its size, from one look at the file. (The toolkit's file
// information would turn the time into local time as well, which costs more
// than the look, and a large page names some twenty pictures at every open.)
struct FileStamp {
    bool isFile = false;
    qint64 modifiedNs = 0;
    qint64 size = 0;
    bool operator==(const FileStamp &) const = default;
};

int g_fileLooks = 0;   // since the start or the cache's last reset

FileStamp lookAt(const QString &path)
{
    ++g_fileLooks;
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return {};
    return {true, qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec, qint64(st.st_size)};
}

// What was seen of each file while a OneLookAtEachFile scope is open (the
// main thread's: pages are built there).
int g_lookScopes = 0;
QHash<QString, FileStamp> &seenFiles()
{
    static QHash<QString, FileStamp> seen;
    return seen;
}

FileStamp stampOf(const QString &path)
{
    if (g_lookScopes == 0)
        return lookAt(path);
    QHash<QString, FileStamp> &seen = seenFiles();
    if (const auto it = seen.constFind(path); it != seen.constEnd())
        return *it;
    const FileStamp stamp = lookAt(path);
    seen.insert(path, stamp);
    return stamp;
}

struct PixmapKey {
    quint64 source;
    int width, height, dprMilli;
    bool operator==(const PixmapKey &o) const
    {
        return source == o.source && width == o.width && height == o.height && dprMilli == o.dprMilli;
    }
};
size_t qHash(const PixmapKey &k, size_t seed = 0) { return qHashMulti(seed, k.source, k.width, k.height, k.dprMilli); }

// A build-time file of a drawing, checked against the drawing's stamp and
// the size wanted, as premultiplied pixels ready to be drawn. Runs on
// worker threads too: touches nothing but its arguments.
QImage decodeRaster(const QString &file, const QString &stamp, QSize device)
{
    return readRaster(file, stamp.toLatin1(), device);
}

qint64 bytesOf(const QPixmap &pm) { return qint64(pm.width()) * pm.height() * std::max(1, pm.depth() / 8); }

} // namespace

// Both caches: a table for the lookups and a list in order of use, most
// recent at the front, for the evictions.
class PictureCache {
public:
    static PictureCache &instance()
    {
        // Never destroyed: pixmaps must not outlive the application object,
        // and the program's last pictures go with the process.
        static PictureCache *cache = new PictureCache;
        return *cache;
    }

    PicturePtr load(const QString &path, bool decodeNow);
    QPixmap pixmap(const PictureSource &src, QSize logical, qreal dpr);
    void forget(quint64 source);
    void prefetch(const PictureSource &src);
    void trimIdle(qint64 keepBytes);
    void dropUnusedSources();
    void evictPixmaps(qint64 budget);
    void evictSources();
    void reset();

    PictureCacheFigures figures;
    // Some twenty pages' pictures on screen at once; the parsed files of
    // some hundred pictures.
    qint64 pixmapBudget = 48ll * 1024 * 1024;
    int sourceCount = 128;
    qint64 sourceBytes = 16ll * 1024 * 1024;

private:
    struct Source {
        PicturePtr picture;
        FileStamp stamp;
        std::list<QString>::iterator use;
    };
    struct Rendered {
        QPixmap pixmap;
        bool fromFile = false;   // read from a build-time file: cheap to make again
        std::list<PixmapKey>::iterator use;
    };
    QHash<QString, Source> sources_;
    std::list<QString> sourceUse_;
    QHash<PixmapKey, Rendered> pixmaps_;
    std::list<PixmapKey> pixmapUse_;
    quint64 nextId_ = 1;

    void dropSource(const QString &key);
    void dropPixmap(QHash<PixmapKey, Rendered>::iterator it);
};

PicturePtr PictureCache::load(const QString &path, bool decodeNow)
{
    const QString key = QFileInfo(path).absoluteFilePath();
    const FileStamp stamp = stampOf(key);
    if (!stamp.isFile) {
        dropSource(key);
        return nullptr;
    }
    auto it = sources_.find(key);
    if (it != sources_.end()) {
        if (it->stamp == stamp) {
            sourceUse_.splice(sourceUse_.begin(), sourceUse_, it->use);
            if (decodeNow)
                prefetch(*it->picture);
            return it->picture;
        }
        dropSource(key);   // edited since: read it again
    }

    ToolkitCall call;   // parsing and decoding are the toolkit's arithmetic
    std::shared_ptr<PictureSource> src(new PictureSource);
    src->path_ = path;
    src->id_ = nextId_++;
    ++figures.parses;
    if (path.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive)) {
        src->isSvg_ = true;
        // Rendered at build time? Then the drawing waits unparsed until a
        // size the files do not hold is asked for.
        QFile file(path);
        if (file.open(QIODevice::ReadOnly)) {
            const QString drawingStamp = QString::fromLatin1(svgStamp(file.readAll()));
            QByteArray fileStamp;
            QSize size;
            if (readRasterHeader(rasterPath(path, 1), &fileStamp, &size) && fileStamp == drawingStamp.toLatin1()) {
                src->stamp_ = drawingStamp;
                src->natural_ = size;
                src->weight_ = 1024;
            }
        }
        if (!src->hasRasters()) {
            src->svg_ = std::make_unique<QSvgRenderer>(path);
            if (!src->svg_->isValid())
                return nullptr;
            src->animated_ = src->svg_->animated();
            src->natural_ = src->svg_->defaultSize();
            // The parsed document is some ten times the size of its text.
            src->weight_ = stamp.size * 10;
        }
    } else {
        src->image_ = QImage(path);
        if (src->image_.isNull())
            return nullptr;
        src->natural_ = src->image_.size();
        src->weight_ = src->image_.sizeInBytes();
    }
    // An animated drawing plays on its own renderer: each caller gets one.
    if (src->animated_)
        return src;
    sourceUse_.push_front(key);
    sources_.insert(key, Source{src, stamp, sourceUse_.begin()});
    figures.sources = int(sources_.size());
    figures.sourceBytes += src->weight_;
    evictSources();
    if (decodeNow)
        prefetch(*src);
    return src;
}

// One decoding thread: a page's pictures decode in a few milliseconds while
// its window is laid out and computed, and more threads opened no page
// faster. The thread ends soon after its last picture, before the idle
// release below, so that the freed blocks it keeps for its own reuse go
// back to the heap with it.
static QPointer<QThreadPool> &decoderPool()
{
    static QPointer<QThreadPool> pool;
    return pool;
}

static QThreadPool &decoders()
{
    // Owned by the application, which waits for a running decoding when it
    // ends (finishDecoding).
    QPointer<QThreadPool> &pool = decoderPool();
    if (!pool) {
        pool = new QThreadPool(QCoreApplication::instance());
        pool->setMaxThreadCount(1);
        pool->setExpiryTimeout(std::max(100, heapReleaseDelayMs() / 2));
    }
    return *pool;
}

void PictureCache::prefetch(const PictureSource &src)
{
    // Nearly every picture is shown at its own size: start decoding it now,
    // unless it is decoding already or a pixmap of it is at hand.
    if (!src.hasRasters() || src.prefetch_.valid() || !qGuiApp)
        return;
    const QScreen *screen = QGuiApplication::primaryScreen();
    const qreal dpr = screen ? screen->devicePixelRatio() : 1.0;
    if (std::find(std::begin(kRasterRatios), std::end(kRasterRatios), dpr) == std::end(kRasterRatios))
        return;
    const QSize natural = src.natural_;
    if (pixmaps_.contains(PixmapKey{src.id_, natural.width(), natural.height(), int(std::lround(dpr * 1000))}))
        return;
    auto promise = std::make_shared<std::promise<std::shared_ptr<QImage>>>();
    auto taken = std::make_shared<std::atomic_bool>(false);
    src.prefetch_ = promise->get_future().share();
    src.prefetchDpr_ = dpr;
    src.prefetchTaken_ = taken;
    ++figures.decodesAhead;
    decoders().start(
        [promise, taken, file = rasterPath(src.path_, int(dpr)), stamp = src.stamp_, device = deviceSize(natural, dpr)] {
            if (!taken->exchange(true))
                promise->set_value(std::make_shared<QImage>(decodeRaster(file, stamp, device)));
        });
}

void PictureCache::dropSource(const QString &key)
{
    auto it = sources_.find(key);
    if (it == sources_.end())
        return;
    figures.sourceBytes -= it->picture->weight_;
    sourceUse_.erase(it->use);
    sources_.erase(it);
    figures.sources = int(sources_.size());
}

void PictureCache::evictSources()
{
    // The newest stays, whatever its weight: it is about to be shown.
    while (sources_.size() > 1 && (sources_.size() > qsizetype(std::max(1, sourceCount)) || figures.sourceBytes > sourceBytes))
        dropSource(sourceUse_.back());
}

QPixmap PictureCache::pixmap(const PictureSource &src, QSize logical, qreal dpr)
{
    if (logical.isEmpty())
        return {};
    const PixmapKey key{src.id_, logical.width(), logical.height(), int(std::lround(dpr * 1000))};
    auto it = pixmaps_.find(key);
    if (it != pixmaps_.end()) {
        pixmapUse_.splice(pixmapUse_.begin(), pixmapUse_, it->use);
        return it->pixmap;
    }
    bool fromFile = false;
    const QPixmap pm = src.render(logical, dpr, &fromFile);
    ++(fromFile ? figures.rasterReads : figures.renders);
    const qint64 bytes = bytesOf(pm);
    if (pm.isNull() || bytes > pixmapBudget)
        return pm;   // larger than the whole budget: drawn, not kept
    evictPixmaps(pixmapBudget - bytes);
    pixmapUse_.push_front(key);
    pixmaps_.insert(key, Rendered{pm, fromFile, pixmapUse_.begin()});
    figures.pixmapBytes += bytes;
    figures.pixmaps = int(pixmaps_.size());
    return pm;
}

void PictureCache::dropPixmap(QHash<PixmapKey, Rendered>::iterator it)
{
    figures.pixmapBytes -= bytesOf(it->pixmap);
    pixmapUse_.erase(it->use);
    pixmaps_.erase(it);
    figures.pixmaps = int(pixmaps_.size());
}

void PictureCache::evictPixmaps(qint64 budget)
{
    while (!pixmapUse_.empty() && figures.pixmapBytes > budget)
        dropPixmap(pixmaps_.find(pixmapUse_.back()));
}

void PictureCache::trimIdle(qint64 keepBytes)
{
    // Decodings started for pictures no control holds any more.
    for (const Source &source : std::as_const(sources_))
        if (source.picture.use_count() == 1)
            source.picture->dropDecoding();
    // Walk from the most recent: the idle pixmaps within the reserve stay.
    qint64 idle = 0;
    for (auto use = pixmapUse_.begin(); use != pixmapUse_.end();) {
        auto it = pixmaps_.find(*use);
        ++use;
        if (!it->pixmap.isDetached())
            continue;   // a control shows it
        if (it->fromFile) {
            dropPixmap(it);   // decoded again in a moment when next shown
            continue;
        }
        idle += bytesOf(it->pixmap);
        if (idle > keepBytes)
            dropPixmap(it);
    }
}

void PictureCache::dropUnusedSources()
{
    QStringList unused;
    for (auto it = sources_.cbegin(); it != sources_.cend(); ++it)
        if (it->picture.use_count() == 1)
            unused.push_back(it.key());
    for (const QString &key : std::as_const(unused))
        dropSource(key);
}

void PictureCache::forget(quint64 source)
{
    for (auto use = pixmapUse_.begin(); use != pixmapUse_.end();) {
        const PixmapKey key = *use;
        ++use;
        if (key.source == source)
            dropPixmap(pixmaps_.find(key));
    }
}

void PictureCache::reset()
{
    pixmaps_.clear();
    pixmapUse_.clear();
    sources_.clear();
    sourceUse_.clear();
    figures = {};
    g_fileLooks = 0;
}

// ---- PictureSource ----------------------------------------------------------------------------
PictureSource::~PictureSource()
{
    dropDecoding();
    PictureCache::instance().forget(id_);
}

QPixmap PictureSource::pixmap(QSize logical, qreal dpr) const
{
    if (animated_)
        return render(logical, dpr);   // a frame of the moment: never kept
    return PictureCache::instance().pixmap(*this, logical, dpr);
}

QSvgRenderer *PictureSource::renderer() const
{
    if (!svg_ && isSvg_) {
        ToolkitCall call;   // parsing is the toolkit's arithmetic
        svg_ = std::make_unique<QSvgRenderer>(path_);
    }
    return svg_.get();
}

void PictureSource::dropDecoding() const
{
    if (prefetchTaken_)
        prefetchTaken_->store(true);   // a decoding not begun is not begun
    prefetchTaken_.reset();
    prefetch_ = {};
}

QPixmap PictureSource::readRaster(QSize logical, qreal dpr) const
{
    if (!hasRasters() || logical != natural_)
        return {};
    if (std::find(std::begin(kRasterRatios), std::end(kRasterRatios), dpr) == std::end(kRasterRatios))
        return {};
    QImage image;
    if (prefetch_.valid() && prefetchDpr_ == dpr && prefetchTaken_->exchange(true)) {
        image = std::move(*prefetch_.get());   // decoded meanwhile, or wait for the rest
        prefetch_ = {};
        prefetchTaken_.reset();
    } else {
        dropDecoding();   // not begun yet: no waiting for the files ahead of it
        image = decodeRaster(rasterPath(path_, int(dpr)), stamp_, deviceSize(logical, dpr));
    }
    if (image.isNull())
        return {};
    image.setDevicePixelRatio(dpr);
    return QPixmap::fromImage(std::move(image));
}

QPixmap PictureSource::render(QSize logical, qreal dpr, bool *fromFile) const
{
    ToolkitCall call;   // rendering and scaling are the toolkit's arithmetic
    if (dpr <= 0)
        dpr = 1;
    const QSize device = deviceSize(logical, dpr);
    QPixmap pm;
    if (isSvg_) {
        pm = readRaster(logical, dpr);
        if (!pm.isNull()) {
            if (fromFile)
                *fromFile = true;
            return pm;
        }
        if (QSvgRenderer *svg = renderer())
            pm = QPixmap::fromImage(renderSvg(*svg, logical, dpr));
    } else if (device == image_.size()) {
        pm = QPixmap::fromImage(image_);
        pm.setDevicePixelRatio(dpr);
    } else {
        pm = QPixmap::fromImage(image_.scaled(device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        pm.setDevicePixelRatio(dpr);
    }
    return pm;
}

// ---- the free functions ---------------------------------------------------------------------
PicturePtr loadPicture(const QString &path, Decode decode)
{
    if (path.isEmpty())
        return nullptr;
    return PictureCache::instance().load(path, decode == Decode::Now);
}

void decodeAhead(const PictureSource &picture) { PictureCache::instance().prefetch(picture); }

PictureCacheFigures pictureCacheFigures()
{
    PictureCacheFigures f = PictureCache::instance().figures;
    f.fileLooks = g_fileLooks;
    return f;
}

OneLookAtEachFile::OneLookAtEachFile() { ++g_lookScopes; }

OneLookAtEachFile::~OneLookAtEachFile()
{
    if (--g_lookScopes == 0)
        seenFiles().clear();
}

bool isFileThere(const QString &path) { return stampOf(path).isFile; }

void setPixmapBudget(qint64 bytes)
{
    PictureCache &c = PictureCache::instance();
    c.pixmapBudget = std::max<qint64>(0, bytes);
    c.evictPixmaps(c.pixmapBudget);
}

qint64 pixmapBudget() { return PictureCache::instance().pixmapBudget; }

void setSourceBudget(int count, qint64 bytes)
{
    PictureCache &c = PictureCache::instance();
    c.sourceCount = count;
    c.sourceBytes = bytes;
    c.evictSources();
}

void trimIdlePixmaps(qint64 keepBytes) { PictureCache::instance().trimIdle(keepBytes); }

int heapReleaseDelayMs() { return 1000; }

bool bookAtRest()
{
    int windows = 0;
    for (const QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->isWindow() && w->windowType() != Qt::Popup && w->windowType() != Qt::ToolTip)
            ++windows;
    return windows <= 1;
}

QHash<QString, QString> &foundPicturePaths()
{
    static QHash<QString, QString> found;
    return found;
}

void releaseMemoryAtRest()
{
    PictureCache &pictures = PictureCache::instance();
    pictures.trimIdle(0);
    pictures.dropUnusedSources();
    foundPicturePaths() = {};
    // The font engines and their glyphs of every size and face the pages
    // used. The fonts of the open window load theirs again as they draw.
    QFont::cleanup();
}

void releaseIdleMemorySoon()
{
    QCoreApplication *app = QCoreApplication::instance();
    if (!app)
        return;
    static bool pending = false;
    if (!pending) {
        pending = true;
        QTimer::singleShot(0, app, [] {
            pending = false;
            trimIdlePixmaps();
        });
    }
#ifdef __GLIBC__
    // The heap keeps what the window's many small objects freed; give the
    // free pages back, or a closed book stays at its open size. The trim
    // walks the whole heap (up to a fifth of a second after many windows),
    // so it waits until the program has been idle a moment rather than
    // running in the middle of the user's next action; every closing in
    // the meantime moves it on.
    static QPointer<QTimer> heapTrim;
    if (!heapTrim) {
        heapTrim = new QTimer(app);
        heapTrim->setSingleShot(true);
        heapTrim->setInterval(heapReleaseDelayMs());
        QObject::connect(heapTrim.data(), &QTimer::timeout, [] {
            if (bookAtRest())
                releaseMemoryAtRest();
            malloc_trim(0);
        });
    }
    heapTrim->start();
#endif
}

void resetPictureCache() { PictureCache::instance().reset(); }

void finishDecoding()
{
    if (QThreadPool *pool = decoderPool())
        pool->waitForDone();
}

} // namespace rf
