#pragma once
// Pictures are read once for the program and drawn once per size.
//
// A page shows many pictures, often the same file in several places (the
// same symbol on every network page), and a user opens the same pages again
// and again. Parsing an SVG file is the dearest part of showing it, and
// rendering it is the next: so a picture file is parsed once (`loadPicture`
// hands every control the same parsed picture while the file is unchanged),
// and each picture is rendered once per size and device-pixel ratio into a
// pixmap that every later paint copies (`PictureSource::pixmap`).
//
// Both caches are bounded, least recently used out: the parsed files by
// count and weight (`setSourceBudget`), the rendered pixmaps by bytes
// (`setPixmapBudget`). A control holds its own parsed picture and pixmap,
// so what a page shows stays with the page and goes with its window; the
// caches only keep copies for the next user. When pages close,
// `trimIdlePixmaps` lets go of the pixmaps nobody shows beyond a small
// reserve, so a closed book goes back to its idle size.
//
// A page drawing rendered at build time (platform/svg_raster.h) is not
// parsed at all for the sizes its files hold (its own size at 1× and
// 2×): the pixmap is decoded from the file, which holds the same pixels.
// The decoding starts on a worker thread as soon as the picture is loaded
// (for the primary screen's ratio), so it runs while the page is still
// being built and laid out; the first paint takes the result.
// Other sizes (a stretched `Image`) and ratios are rendered from the SVG,
// parsed when first needed. Decoded pixmaps are cheap to make again, so
// none of them is kept once no control shows it.
//
// An animated SVG is not shared: each control plays it on a renderer of its
// own (`PictureSource::animated`), and its frames are never cached.

#include <QImage>
#include <QPixmap>
#include <QSize>
#include <QHash>
#include <QString>
#include <future>
#include <atomic>
#include <memory>

class QSvgRenderer;

namespace rf {

class PictureSource {
public:
    ~PictureSource();
    PictureSource(const PictureSource &) = delete;
    PictureSource &operator=(const PictureSource &) = delete;

    const QString &path() const { return path_; }
    bool isSvg() const { return isSvg_; }
    bool animated() const { return animated_; }
    // The picture's own size in pixels (an SVG's default size).
    QSize naturalSize() const { return natural_; }
    // The picture at `logical` pixels on a screen of `dpr` device pixels
    // per pixel: rendered (SVG) or smoothly scaled (raster) at logical × dpr,
    // the pixmap's device-pixel ratio set, from the cache when it holds it.
    QPixmap pixmap(QSize logical, qreal dpr) const;
    // The parsed drawing (SVG only; parsed now if it was not yet), for
    // drawing it some other way.
    QSvgRenderer *renderer() const;
    // True when the drawing has build-time files that match it.
    bool hasRasters() const { return !stamp_.isEmpty(); }

private:
    friend class PictureCache;
    PictureSource() = default;
    QPixmap render(QSize logical, qreal dpr, bool *fromFile = nullptr) const;
    QPixmap readRaster(QSize logical, qreal dpr) const;
    void dropDecoding() const;

    QString path_;
    quint64 id_ = 0;
    bool isSvg_ = false;
    QString stamp_;   // the drawing's stamp when its files match it
    // A decoding of a build-time file under way on a worker thread, for `prefetchDpr_`.
    // The image travels in a slot of its own, so that taking it leaves no
    // second reference (which would make the pixmap a copy).
    mutable std::shared_future<std::shared_ptr<QImage>> prefetch_;
    mutable qreal prefetchDpr_ = 0;
    // Whoever sets it first decodes: the decoding thread when it comes to
    // the file, or a paint that needs the picture while the file still
    // waits its turn behind others.
    mutable std::shared_ptr<std::atomic_bool> prefetchTaken_;
    mutable std::unique_ptr<QSvgRenderer> svg_;
    QImage image_;
    QSize natural_;
    bool animated_ = false;
    qint64 weight_ = 0;   // its share of the parsed-file budget, bytes
};

using PicturePtr = std::shared_ptr<const PictureSource>;

// The parsed picture of a file (SVG, BMP, JPEG, PNG, GIF's first frame), or
// null when the file is missing or holds no picture. The same object for
// every caller while the file is unchanged on disk; an edited file is read
// again. Unless told otherwise, the decoding of a drawing's build-time file
// starts at once on the decoding thread.
enum class Decode { Now, WhenShown };
PicturePtr loadPicture(const QString &path, Decode decode = Decode::Now);
// Starts decoding the picture's own size for the primary screen, unless it
// is decoding already or its pixmap is at hand (a control about to show it).
void decodeAhead(const PictureSource &picture);

// ---- the caches' bounds and figures (tests, the benchmark) ---------------------------
struct PictureCacheFigures {
    int parses = 0;            // files parsed since the start (or the last reset)
    int sources = 0;           // parsed files held
    qint64 sourceBytes = 0;
    int renders = 0;           // pixmaps rendered (SVG drawn, raster scaled)
    int rasterReads = 0;       // pixmaps read from build-time files
    int decodesAhead = 0;      // decodings started on the decoding thread
    int pixmaps = 0;           // pixmaps held
    qint64 pixmapBytes = 0;
    int fileLooks = 0;         // looks at a picture's file on disk
};
PictureCacheFigures pictureCacheFigures();
void setPixmapBudget(qint64 bytes);
qint64 pixmapBudget();
void setSourceBudget(int count, qint64 bytes);
// Drops the cached pixmaps that no control shows any more: every one decoded
// from a build-time file, and the rendered ones least recently used first until at
// most `keepBytes` of them are left.
void trimIdlePixmaps(qint64 keepBytes = 4 * 1024 * 1024);
// After a window closes, once its closing is over: `trimIdlePixmaps`; and
// once the program has been idle for heapReleaseDelayMs(), the freed heap
// handed back to the system. Several closings in a row make one release.
// When only the main window is left open (the book at rest), the release
// goes further: every picture no control shows, and the font engines with
// their glyphs; the next page makes what it needs again in a few ms.
void releaseIdleMemorySoon();

// A page being built names the same few picture files again and again (a
// network drawing's coils and capacitors, one file each). While a scope like
// this is open, each file is looked at on disk once and what was seen of it
// holds until the outermost scope closes.
class OneLookAtEachFile {
public:
    OneLookAtEachFile();
    ~OneLookAtEachFile();
    OneLookAtEachFile(const OneLookAtEachFile &) = delete;
    OneLookAtEachFile &operator=(const OneLookAtEachFile &) = delete;
};
// Whether `path` names a file (not a folder), looked at once within such a scope.
bool isFileThere(const QString &path);

// Where picturePath found the pictures the pages named (by program folder
// and name), kept while pages are open and forgotten at rest with the rest
// of what they held: their many small entries would keep pages of the heap.
QHash<QString, QString> &foundPicturePaths();
int heapReleaseDelayMs();
bool bookAtRest();
void releaseMemoryAtRest();
// Empties both caches and zeroes the figures (tests).
void resetPictureCache();
// Waits for the decoding under way. The application calls it before the
// toolkit's own thread pools stop: a large picture's conversion on the
// decoding thread hands its stripes to them, and would wait for ever.
void finishDecoding();

} // namespace rf
