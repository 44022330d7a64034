#include "lib/settings.h"

#include "platform/inifile.h"
#include "platform/messages.h"
#include "platform/system.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

const QString kSettingsName = QStringLiteral("tervak.ini");
const QString kTitle = QStringLiteral("ΠΡΟΣΟΧΗ");

// The profile functions were called with a 30-character buffer: 29
// characters and the terminator.
constexpr qsizetype kReadLimit = 29;

struct FileKind {
    QString missing;       // returned when file, section or key is absent
    QString emptyValue;    // message for a key without a value
    QString writeFailed;   // message for a failed write
};

const FileKind &settingsKind()
{
    static const FileKind kind{
        QStringLiteral("Το .ini Αρχειο δεν βρεθηκε"),
        QStringLiteral("Καποια μεταβλητη στο tervak.ini δεν εχει καθολου τιμη ,ΣΥΝΕΧΕΙΣΤΕ"),
        QStringLiteral("Δεν μπορει να εντοπιστει η διαδρομη που πρεπει να ανοιχτει το .ini αρχειο"),
    };
    return kind;
}

const FileKind &dataKind()
{
    static const FileKind kind{
        QStringLiteral("Το .dat Αρχειο δεν βρεθηκε"),
        QStringLiteral("ΛΑΘΟΣ"),
        QStringLiteral("Δεν μπορει να εντοπιστει η διαδρομη που πρεπει να ανοιχτει το .dat αρχειο"),
    };
    return kind;
}

bool writeValue(const FileKind &kind, const QString &path, const QString &section, const QString &key,
                const QString &value)
{
    if (!rf::iniWrite(path, section, key, value))
        rf::msgBox(kind.writeFailed, rf::OKOnly | rf::Critical, kTitle);
    return false;   // callers never rely on the result
}

QString readValue(const FileKind &kind, const QString &path, const QString &section, const QString &key)
{
    const std::optional<QString> stored = rf::iniRead(path, section, key);
    if (!stored)
        return kind.missing;
    if (stored->isEmpty()) {
        rf::msgBox(kind.emptyValue, rf::OKOnly | rf::Critical, kTitle);
        return QString();
    }
    return stored->left(kReadLimit);
}

// Whether the settings file of the program's folder can take a write. A
// tervak.ini that is a link to a file elsewhere is written beside the link's
// target, so that folder counts, not the program's own.
bool folderWritable(const QString &folder)
{
    if (!QFileInfo(folder).isDir())
        return false;
    const QString place = rf::iniWritePlace(QDir(folder).filePath(kSettingsName));
    if (place.isEmpty())
        return false;
    const QFileInfo file(place);
    const QFileInfo dir(file.absolutePath());
    return dir.isDir() && dir.isWritable() && (!file.exists() || file.isWritable());
}

} // namespace

QString settingsFilePathFor(const QString &programFolder, bool programFolderWritable, const QString &userFolder)
{
    const QString delivered = QDir(programFolder).filePath(kSettingsName);
    if (programFolderWritable || userFolder.isEmpty())
        return delivered;

    const QString own = QDir(userFolder).filePath(kSettingsName);
    if (QFileInfo(own).isFile())
        return own;
    if (!QDir().mkpath(userFolder) || !QFileInfo(userFolder).isWritable())
        return delivered;   // read the delivered copy; writes will fail
    // Another copy of the program may be making it at this very moment (both
    // found the program's folder read-only at once): iniCopyOnce makes it
    // once, under its lock, so both end up writing this one file.
    if (QFileInfo(delivered).isFile() && !rf::iniCopyOnce(delivered, own))
        return delivered;
    return own;
}

QString settingsFilePath()
{
    const QString folder = rf::programFolder();
    return settingsFilePathFor(folder, folderWritable(folder),
                               QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation));
}

bool WriteIniValue(const QString &section, const QString &key, const QString &value)
{
    return writeValue(settingsKind(), settingsFilePath(), section, key, value);
}

QString ReadIniValue(const QString &section, const QString &key)
{
    return readValue(settingsKind(), settingsFilePath(), section, key);
}

QStringList ReadIniValues(const QString &section, const QStringList &keys)
{
    const QString path = settingsFilePath();
    QStringList values;
    values.reserve(keys.size());
    for (const QString &key : keys)
        values << readValue(settingsKind(), path, section, key);
    return values;
}

bool WriteDatFileValue(const QString &section, const QString &key, const QString &value, const QString &file)
{
    return writeValue(dataKind(), file, section, key, value);
}

QString ReadDatFileValue(const QString &section, const QString &key, const QString &file)
{
    return readValue(dataKind(), file, section, key);
}
