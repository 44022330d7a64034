#include "platform/inifile.h"

#include "platform/cp1253.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <vector>

namespace rf {

namespace {

// A settings file is a few kilobytes; anything beyond this is not one of
// ours, and is neither read into memory nor rewritten.
constexpr qint64 kMaxFileSize = 16 * 1024 * 1024;

struct Line {
    QByteArray text;         // without its line ending
    QByteArray ending;       // "\r\n", "\n" or empty for a last line without one
};

std::vector<Line> splitLines(const QByteArray &content)
{
    std::vector<Line> lines;
    qsizetype start = 0;
    const qsizetype n = content.size();
    while (start < n) {
        const qsizetype nl = content.indexOf('\n', start);
        if (nl < 0) {
            lines.push_back({content.mid(start), {}});
            break;
        }
        qsizetype end = nl;
        QByteArray ending("\n");
        if (end > start && content[end - 1] == '\r') {
            --end;
            ending = "\r\n";
        }
        lines.push_back({content.mid(start, end - start), ending});
        start = nl + 1;
    }
    return lines;
}

bool isBlank(QChar c) { return c == u' ' || c == u'\t' || c == u'\r' || c == u'\v' || c == u'\f'; }

QString trimBlanks(const QString &s)
{
    qsizetype b = 0, e = s.size();
    while (b < e && isBlank(s[b]))
        ++b;
    while (e > b && isBlank(s[e - 1]))
        --e;
    return s.mid(b, e - b);
}

bool sameName(const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// What one line of the file is, as far as the profile functions care.
struct Parsed {
    enum Kind { Other, Section, Key } kind = Other;
    QString name;    // section or key name, trimmed
    QString value;   // Key: trimmed value
};

Parsed parseLine(const QByteArray &raw)
{
    const QString line = trimBlanks(fromCp1253(raw));
    Parsed p;
    if (line.startsWith(u'[')) {
        const qsizetype close = line.indexOf(u']', 1);
        p.kind = Parsed::Section;
        p.name = trimBlanks(close < 0 ? line.mid(1) : line.mid(1, close - 1));
    } else if (!line.startsWith(u';')) {
        const qsizetype eq = line.indexOf(u'=');
        if (eq >= 0) {
            p.kind = Parsed::Key;
            p.name = trimBlanks(line.left(eq));
            p.value = trimBlanks(line.mid(eq + 1));
        }
    }
    return p;
}

enum class Load { Ok, Absent, Failed };

Load loadFile(const QString &path, QByteArray &content)
{
    content.clear();
    if (path.isEmpty())
        return Load::Failed;
    const QFileInfo info(path);
    if (!info.exists())
        return Load::Absent;
    if (!info.isFile() || info.size() > kMaxFileSize)
        return Load::Failed;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Load::Failed;
    content = file.readAll();
    return Load::Ok;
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

} // namespace

std::optional<QString> iniRead(const QString &path, const QString &section, const QString &key)
{
    QByteArray content;
    if (loadFile(path, content) != Load::Ok)
        return std::nullopt;

    const QString wantSection = trimBlanks(section);
    const QString wantKey = trimBlanks(key);
    bool inSection = false, seenSection = false;
    for (const Line &line : splitLines(content)) {
        const Parsed p = parseLine(line.text);
        if (p.kind == Parsed::Section) {
            if (seenSection)
                break;   // only the first section of that name counts
            inSection = sameName(p.name, wantSection);
            seenSection = inSection;
        } else if (inSection && p.kind == Parsed::Key && sameName(p.name, wantKey)) {
            return p.value;
        }
    }
    return std::nullopt;
}

bool iniWrite(const QString &path, const QString &section, const QString &key, const QString &value)
{
    QByteArray content;
    if (loadFile(path, content) == Load::Failed)
        return false;

    const QString wantSection = trimBlanks(singleLine(section));
    const QString wantKey = trimBlanks(singleLine(key));
    const QByteArray entry = toCp1253(wantKey) + '=' + toCp1253(singleLine(value));
    const QByteArray crlf("\r\n");

    std::vector<Line> lines = splitLines(content);
    // Locate the first section of that name, its last key line, and the key.
    qsizetype header = -1, lastKeyLine = -1, keyLine = -1;
    for (qsizetype i = 0; i < qsizetype(lines.size()); ++i) {
        const Parsed p = parseLine(lines[size_t(i)].text);
        if (p.kind == Parsed::Section) {
            if (header >= 0)
                break;
            if (sameName(p.name, wantSection))
                header = i;
        } else if (header >= 0 && p.kind == Parsed::Key) {
            lastKeyLine = i;
            if (sameName(p.name, wantKey)) {
                keyLine = i;
                break;
            }
        }
    }

    auto insertAfter = [&](qsizetype at, const QByteArray &text) {
        Line &before = lines[size_t(at)];
        if (before.ending.isEmpty())
            before.ending = crlf;
        lines.insert(lines.begin() + at + 1, Line{text, crlf});
    };

    if (keyLine >= 0) {
        lines[size_t(keyLine)].text = entry;   // keeps that line's own ending
    } else if (header >= 0) {
        insertAfter(lastKeyLine >= 0 ? lastKeyLine : header, entry);
    } else {
        if (!lines.empty() && lines.back().ending.isEmpty())
            lines.back().ending = crlf;
        lines.push_back({'[' + toCp1253(wantSection) + ']', crlf});
        lines.push_back({entry, crlf});
    }

    QByteArray out;
    out.reserve(content.size() + entry.size() + 64);
    for (const Line &line : lines)
        out += line.text + line.ending;

    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (file.write(out) != out.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

} // namespace rf
