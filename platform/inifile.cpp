#include "platform/inifile.h"

#include "platform/cp1253.h"
#include "platform/messages.h"

#include <QBuffer>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>
#include <QThread>

#include <cstdlib>
#include <cstring>
#include <list>
#include <vector>

namespace rf {

namespace {

// Files are read and written a piece at a time, so a file of any size costs
// no more memory than its longest line and these buffers.
constexpr qint64 kReadChunk = 64 * 1024;
constexpr qsizetype kWriteChunk = 256 * 1024;

// Several editors put the UTF-8 byte-order mark in front of a file they
// save. The content is Windows-1253 all the same; the mark is no part of the
// first line (else the first section header would not be one).
const QByteArray kBom("\xEF\xBB\xBF");

const QByteArray kCrLf("\r\n");

// Lines of a file in order. A line ends at CR LF, at LF or at a lone CR
// (files from an old Mac editor, or with mixed ends after copying between
// machines); the last line may have no end.
class LineReader {
public:
    explicit LineReader(QIODevice &file) : file_(file) {}

    // The next line without its end; `ended` tells whether an end followed.
    // The view holds until the next call. False at the end of the file and
    // after a read error (see failed()).
    bool next(QByteArrayView &text, bool &ended)
    {
        if (!started_) {
            started_ = true;
            fill(kBom.size());
            if (buffer_.startsWith(kBom)) {
                pos_ = kBom.size();
                consumed_ = kBom.size();
            }
        }
        for (;;) {
            const char *begin = buffer_.constData() + pos_;
            const qsizetype avail = buffer_.size() - pos_;
            // Bytes before scanned_ were searched before more was read.
            const char *from = begin + scanned_;
            const size_t rest = size_t(avail - scanned_);
            const char *cr = static_cast<const char *>(std::memchr(from, '\r', rest));
            const char *lf = static_cast<const char *>(std::memchr(from, '\n', cr ? size_t(cr - from) : rest));
            if (lf || cr) {
                const qsizetype len = (lf ? lf : cr) - begin;
                qsizetype endLen = 1;
                if (!lf) {
                    if (len + 1 == avail && !atEnd_) {
                        scanned_ = len;
                        fill(avail + 1);   // the LF of a CR LF may not be read yet
                        continue;
                    }
                    if (len + 1 < avail && begin[len + 1] == '\n')
                        endLen = 2;
                }
                return take(text, ended, len, endLen);
            }
            if (!atEnd_) {
                scanned_ = avail;
                fill(avail + 1);
                continue;
            }
            return avail > 0 && take(text, ended, avail, 0);
        }
    }

    bool failed() const { return failed_; }
    // Bytes of the file passed so far, the byte-order mark included.
    qint64 consumed() const { return consumed_; }

private:
    bool take(QByteArrayView &text, bool &ended, qsizetype len, qsizetype endLen)
    {
        text = QByteArrayView(buffer_.constData() + pos_, len);
        ended = endLen > 0;
        scanned_ = 0;
        pos_ += len + endLen;
        consumed_ += len + endLen;
        return true;
    }

    // Reads until at least `want` unused bytes are buffered or the file ends.
    void fill(qsizetype want)
    {
        if (pos_ > 0) {
            buffer_.remove(0, pos_);
            pos_ = 0;
        }
        while (!atEnd_ && buffer_.size() < want) {
            const qsizetype had = buffer_.size();
            buffer_.resize(had + kReadChunk);
            const qint64 got = file_.read(buffer_.data() + had, kReadChunk);
            buffer_.resize(had + qMax<qint64>(got, 0));
            if (got < 0)
                failed_ = true;
            if (got <= 0)
                atEnd_ = true;
        }
    }

    QIODevice &file_;
    QByteArray buffer_;
    qsizetype pos_ = 0, scanned_ = 0;
    qint64 consumed_ = 0;
    bool started_ = false, atEnd_ = false, failed_ = false;
};

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

QByteArrayView trimBlanks(QByteArrayView s)
{
    qsizetype b = 0, e = s.size();
    while (b < e && isBlank(s[b]))
        ++b;
    while (e > b && isBlank(s[e - 1]))
        --e;
    return s.sliced(b, e - b);
}

QString trimBlanks(const QString &s)
{
    auto blank = [](QChar c) { return c.unicode() < 0x80 && isBlank(char(c.unicode())); };
    qsizetype b = 0, e = s.size();
    while (b < e && blank(s[b]))
        ++b;
    while (e > b && blank(s[e - 1]))
        --e;
    return s.mid(b, e - b);
}

bool sameName(const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

QString decoded(QByteArrayView bytes) { return fromCp1253(bytes.toByteArray()); }

// What one line of the file is, as far as the profile functions care. The
// markers "[", "]", "=" and ";" are ASCII, so they are found in the
// Windows-1253 bytes themselves; only names and values are converted.
struct Parsed {
    enum Kind { Other, Section, Key } kind = Other;
    QString name;   // section or key name, trimmed
    QByteArrayView value;   // Key: the value's bytes, trimmed (a view into the line)
};

Parsed parseLine(QByteArrayView raw)
{
    const QByteArrayView line = trimBlanks(raw);
    Parsed p;
    if (line.startsWith('[')) {
        const qsizetype close = line.indexOf(']', 1);
        p.kind = Parsed::Section;
        p.name = decoded(trimBlanks(close < 0 ? line.sliced(1) : line.sliced(1, close - 1)));
    } else if (!line.startsWith(';')) {
        const qsizetype eq = line.indexOf('=');
        if (eq >= 0) {
            p.kind = Parsed::Key;
            p.name = decoded(trimBlanks(line.first(eq)));
            p.value = trimBlanks(line.sliced(eq + 1));
        }
    }
    return p;
}

// A line break inside a name or a value would split the entry into lines
// that mean something else on the next read.
QString singleLine(const QString &s)
{
    QString out = s;
    out.replace(u'\r', u' ');
    out.replace(u'\n', u' ');
    return out;
}

// Where the first section of a name is, and in it the key or the line after
// which a new key goes, by line number.
struct Places {
    qint64 header = -1, lastKeyLine = -1, keyLine = -1;
    qint64 lines = 0;   // lines of the file
    qint64 bytes = 0;   // bytes of the file, as read
};

bool locate(QFile &file, const QString &section, const QString &key, Places &at)
{
    LineReader reader(file);
    QByteArrayView line;
    bool ended = false;
    bool searching = true;
    while (reader.next(line, ended)) {
        if (searching) {
            const Parsed p = parseLine(line);
            if (p.kind == Parsed::Section) {
                if (at.header >= 0)
                    searching = false;
                else if (sameName(p.name, section))
                    at.header = at.lines;
            } else if (at.header >= 0 && p.kind == Parsed::Key) {
                at.lastKeyLine = at.lines;
                if (sameName(p.name, key)) {
                    at.keyLine = at.lines;
                    searching = false;
                }
            }
        }
        ++at.lines;
    }
    at.bytes = reader.consumed();
    return !reader.failed() && at.bytes == file.size();
}

// Whether the lock file at `path` names no process and was made more than
// the write timeout ago. QLockFile creates the file and then writes the
// holder's process id on its first line: a program killed between the two
// steps leaves a file that no process will ever free, and that QLockFile
// itself would wait half a minute for. A file that young may be a program
// in the middle of taking the lock, and is waited for as any other.
bool abandonedNameless(const QString &path)
{
    const QDateTime made = QFileInfo(path).lastModified();
    if (!made.isValid() || std::abs(made.msecsTo(QDateTime::currentDateTime())) <= kIniLockWait.count())
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;   // cannot tell: not ours to remove
    QByteArray first = file.read(256);
    if (const qsizetype end = first.indexOf('\n'); end >= 0)
        first.truncate(end);
    bool named = false;
    const qint64 pid = first.toLongLong(&named);
    return !named || pid <= 0;
}

// Removes an abandoned nameless lock file. Two programs finding it at once
// must not both remove it, the second one removing the lock the first has
// taken since: the removal is done holding "<lock>.rmlock", as QLockFile
// does with the locks of dead programs, and looks again under it.
bool removeAbandoned(const QString &path)
{
    QLockFile removing(path + QStringLiteral(".rmlock"));
    return removing.tryLock(0) && abandonedNameless(path) && QFile::remove(path);
}

// The action in which a write last gave up on another program's lock: the
// action's later writes do not wait again, so a page that stores seven
// values as it closes waits one timeout, not seven.
unsigned long long g_gaveUpIn = 0;

// Takes the lock, trying again every millisecond until `wait` has passed.
// (QLockFile's own waiting sleeps a tenth of a second and more between
// tries: two programs saving a page's inputs one after the other would wait
// on each other far longer than the writes take.) A lock whose program is
// gone is taken over by tryLock itself, one that names no program once it
// is older than the timeout here. Within an action that has already given
// up waiting, the lock is tried once.
bool takeLock(QLockFile &lock, const QString &path, std::chrono::milliseconds wait)
{
    const unsigned long long action = MessageAction::number();
    if (action && action == g_gaveUpIn)
        wait = std::chrono::milliseconds(0);
    const QDeadlineTimer deadline(wait);
    for (;;) {
        if (lock.tryLock(0))
            return true;
        if (lock.error() != QLockFile::LockFailedError)
            return false;
        if (abandonedNameless(path) && removeAbandoned(path))
            continue;
        if (deadline.hasExpired()) {
            g_gaveUpIn = action;
            return false;
        }
        QThread::usleep(1000);
    }
}

} // namespace

QString iniWritePlace(const QString &path)
{
    // A link may lead to another link; the kernel gives up after 40 as well.
    QFileInfo info(path);
    for (int hop = 0; hop < 40; ++hop) {
        if (!info.isSymLink())
            return info.filePath();
        info.setFile(info.symLinkTarget());
    }
    return QString();
}

namespace {

// Some pages read a table of a dozen values at every step of a computation
// (the cable losses, at each of sixteen resonances): splitting the lines
// and decoding the names of the whole file every time was most of their
// time. A small file is therefore read whole at every call, as before, so
// an edit counts at the next read; but its lines are parsed again only when
// its bytes differ from those of the last read. The sections and keys keep
// the file's order, and a lookup takes the first match of each, as the
// reading line by line does.
constexpr qint64 kIndexedLimit = 64 * 1024;   // larger files are read line by line
constexpr size_t kIndexedFiles = 4;           // the files of the last reads

struct IndexedFile {
    struct Key {
        QString name;
        QByteArray value;
    };
    struct Section {
        QString name;
        std::vector<Key> keys;
    };
    QString path;
    QByteArray bytes;
    std::vector<Section> sections;   // keys before any section are never read
};

IndexedFile indexed(const QString &path, QByteArray bytes)
{
    IndexedFile f;
    f.path = path;
    f.bytes = std::move(bytes);
    QBuffer buffer(&f.bytes);
    buffer.open(QIODevice::ReadOnly);
    LineReader reader(buffer);
    QByteArrayView line;
    bool ended = false;
    while (reader.next(line, ended)) {
        Parsed p = parseLine(line);
        if (p.kind == Parsed::Section)
            f.sections.push_back({std::move(p.name), {}});
        else if (p.kind == Parsed::Key && !f.sections.empty())
            f.sections.back().keys.push_back({std::move(p.name), p.value.toByteArray()});
    }
    return f;
}

// The index of the file whose content is `bytes`, made now when it is not
// among the last ones.
const IndexedFile &indexFor(const QString &path, QByteArray bytes)
{
    thread_local std::list<IndexedFile> recent;
    for (auto it = recent.begin(); it != recent.end(); ++it)
        if (it->path == path) {
            if (it->bytes != bytes)
                *it = indexed(path, std::move(bytes));
            recent.splice(recent.begin(), recent, it);
            return recent.front();
        }
    recent.push_front(indexed(path, std::move(bytes)));
    if (recent.size() > kIndexedFiles)
        recent.pop_back();
    return recent.front();
}

std::optional<QString> lookUp(const IndexedFile &f, const QString &section, const QString &key)
{
    for (const IndexedFile::Section &s : f.sections)
        if (sameName(s.name, section)) {
            for (const IndexedFile::Key &k : s.keys)
                if (sameName(k.name, key))
                    return decoded(k.value);
            return std::nullopt;   // only the first section of that name counts
        }
    return std::nullopt;
}

} // namespace

std::optional<QString> iniRead(const QString &path, const QString &section, const QString &key)
{
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;

    const QString wantSection = trimBlanks(section);
    const QString wantKey = trimBlanks(key);
    if (file.size() <= kIndexedLimit) {
        QByteArray bytes = file.read(kIndexedLimit + 1);
        if (bytes.size() <= kIndexedLimit && file.error() == QFileDevice::NoError)
            return lookUp(indexFor(path, std::move(bytes)), wantSection, wantKey);
        if (!file.seek(0))   // it grew meanwhile, or failed: line by line
            return std::nullopt;
    }
    LineReader reader(file);
    QByteArrayView line;
    bool ended = false;
    bool inSection = false, seenSection = false;
    while (reader.next(line, ended)) {
        const Parsed p = parseLine(line);
        if (p.kind == Parsed::Section) {
            if (seenSection)
                break;   // only the first section of that name counts
            inSection = sameName(p.name, wantSection);
            seenSection = inSection;
        } else if (inSection && p.kind == Parsed::Key && sameName(p.name, wantKey)) {
            return decoded(p.value);
        }
    }
    return std::nullopt;
}

bool iniCopyOnce(const QString &source, const QString &path, std::chrono::milliseconds lockWait)
{
    const QString target = path.isEmpty() ? QString() : iniWritePlace(path);
    if (target.isEmpty())
        return false;
    if (QFileInfo::exists(target))
        return true;
    const QString lockPath = target + QStringLiteral(".lock");
    QLockFile lock(lockPath);
    if (!takeLock(lock, lockPath, lockWait))
        return false;
    if (QFileInfo::exists(target))
        return true;   // the other program made it while this one waited

    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    QSaveFile out(target);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    QByteArray chunk;
    for (;;) {
        chunk = in.read(kReadChunk);
        if (in.error() != QFileDevice::NoError || out.write(chunk) != chunk.size()) {
            out.cancelWriting();
            return false;
        }
        if (chunk.isEmpty())
            break;
    }
    return out.commit();
}

bool iniWrite(const QString &path, const QString &section, const QString &key, const QString &value,
              std::chrono::milliseconds lockWait)
{
    if (path.isEmpty())
        return false;
    // The new file replaces the link's target, not the link: the link stays,
    // and only the target's folder needs to take the temporary file.
    const QString target = iniWritePlace(path);
    if (target.isEmpty())
        return false;

    // The program may run twice, and both copies write the settings file.
    // Each write reads the file, changes its one line and replaces the file:
    // the lock keeps another program from replacing it between this read and
    // this replacement, which would drop one of the two values.
    const QString lockPath = target + QStringLiteral(".lock");
    QLockFile lock(lockPath);
    if (!takeLock(lock, lockPath, lockWait))
        return false;

    const QString wantSection = trimBlanks(singleLine(section));
    const QString wantKey = trimBlanks(singleLine(key));
    const QByteArray entry = toCp1253(wantKey) + '=' + toCp1253(singleLine(value));

    QFile source(target);
    const QFileInfo info(target);
    Places at;
    if (info.exists()) {
        if (!info.isFile() || !source.open(QIODevice::ReadOnly))
            return false;
        if (!locate(source, wantSection, wantKey, at) || !source.seek(0))
            return false;   // never rewrite a file that was not read whole
    }

    QSaveFile out(target);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    QByteArray pending;
    bool writeFailed = false;
    auto put = [&](QByteArrayView bytes) {
        pending += bytes;
        if (pending.size() >= kWriteChunk) {
            writeFailed |= out.write(pending) != pending.size();
            pending.clear();
        }
    };

    // Every other line keeps its bytes; every line end is written as CR LF,
    // as these are Windows files. A last line without an end keeps having
    // none unless something now follows it.
    const qint64 insertAfter = at.keyLine >= 0 ? -1 : at.header < 0 ? -1
                             : at.lastKeyLine >= 0 ? at.lastKeyLine : at.header;
    const bool appendSection = at.header < 0;
    qint64 lines = 0;
    if (source.isOpen()) {
        LineReader reader(source);
        QByteArrayView line;
        bool ended = false;
        while (reader.next(line, ended)) {
            const bool last = lines + 1 == at.lines;
            put(lines == at.keyLine ? QByteArrayView(entry) : line);
            if (ended || lines == insertAfter || (last && appendSection))
                put(kCrLf);
            if (lines == insertAfter) {
                put(entry);
                put(kCrLf);
            }
            ++lines;
        }
        // The same open file twice: anything else means it was changed in
        // place meanwhile, and a mix of two versions is not written.
        if (reader.failed() || lines != at.lines || reader.consumed() != at.bytes) {
            out.cancelWriting();
            return false;
        }
    }
    if (appendSection) {
        put(QByteArray('[' + toCp1253(wantSection) + ']'));
        put(kCrLf);
        put(entry);
        put(kCrLf);
    }
    if (!pending.isEmpty())
        writeFailed |= out.write(pending) != pending.size();
    if (writeFailed) {
        out.cancelWriting();
        return false;
    }
    return out.commit();
}

} // namespace rf
