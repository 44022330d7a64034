#include "platform/system.h"

#include "platform/dispatch.h"
#include "platform/messages.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QUrl>
#include <QWidget>

namespace rf {

// ---- program folder --------------------------------------------------------
namespace {
QString g_folder;
}

QString programFolder()
{
    if (!g_folder.isEmpty())
        return g_folder;
    return QCoreApplication::applicationDirPath();
}

void setProgramFolder(const QString &folder) { g_folder = folder; }

QString programPath(const QString &relative)
{
    QString rel = relative;
    rel.replace(QLatin1Char('\\'), QLatin1Char('/'));
    while (rel.startsWith(QLatin1Char('/')))
        rel.remove(0, 1);
    return QDir(programFolder()).filePath(rel);
}

namespace {
// The entries of `dir` named `part` in another letter case than the exact
// spelling, in name order: a folder may hold both "pictures" and "Pictures".
// Listing a folder is the dear part of a lookup (the pictures folder holds
// hundreds of files), so it is done only when the exact spelling fails.
QStringList otherCaseVariants(const QDir &dir, const QString &part)
{
    QStringList found;
    if (part == QLatin1String(".") || part == QLatin1String(".."))
        return found;
    const QStringList entries = dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    for (const QString &e : entries)
        if (e != part && e.compare(part, Qt::CaseInsensitive) == 0)
            found << e;
    return found;
}

QString findBelow(const QDir &dir, const QStringList &parts, qsizetype i);

// `match` in `dir` followed by the rest of the parts, or empty.
QString findFrom(const QDir &dir, const QString &match, const QStringList &parts, qsizetype i)
{
    if (i + 1 == parts.size())
        return dir.filePath(match);
    QDir sub(dir);
    if (!sub.cd(match))
        return {};
    return findBelow(sub, parts, i + 1);
}

QString findBelow(const QDir &dir, const QStringList &parts, qsizetype i)
{
    const QString &part = parts[i];
    if (QFileInfo::exists(dir.filePath(part))) {
        const QString found = findFrom(dir, part, parts, i);
        if (!found.isEmpty())
            return found;
    }
    for (const QString &match : otherCaseVariants(dir, part)) {
        const QString found = findFrom(dir, match, parts, i);
        if (!found.isEmpty())
            return found;
    }
    return {};
}
} // namespace

QString findFileCaseInsensitive(const QString &path, const QString &base)
{
    QString p = path;
    p.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (p.isEmpty())
        return {};
    if (QFileInfo::exists(p) && QFileInfo(p).isAbsolute())
        return p;
    const QDir dir(QFileInfo(p).isAbsolute() ? QStringLiteral("/") : (base.isEmpty() ? programFolder() : base));
    QStringList parts = p.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    parts.removeAll(QStringLiteral("."));
    if (parts.isEmpty())
        return {};
    return findBelow(dir, parts, 0);
}

// ---- shell -----------------------------------------------------------------
namespace {
class RealShell final : public ShellService {
public:
    bool openDocument(const QString &pathOrUrl) override
    {
        ToolkitCall call;
        QString p = pathOrUrl;
        if (p.contains(QLatin1String("://")))
            return QDesktopServices::openUrl(QUrl(p));
        const QString found = findFileCaseInsensitive(p);
        if (found.isEmpty())
            return false;
        return QDesktopServices::openUrl(QUrl::fromLocalFile(found));
    }

    bool startProgram(const QString &name, const QString &arguments) override
    {
        ToolkitCall call;
        // The Windows programs the pages start by name, and their local
        // counterparts, first found wins.
        static const std::map<QString, QStringList> counterparts = {
            {QStringLiteral("calc.exe"), {QStringLiteral("gnome-calculator"), QStringLiteral("kcalc"),
                                          QStringLiteral("galculator"), QStringLiteral("mate-calc"),
                                          QStringLiteral("xcalc")}},
            {QStringLiteral("mspaint.exe"), {QStringLiteral("kolourpaint"), QStringLiteral("pinta"),
                                             QStringLiteral("gimp"), QStringLiteral("xdg-open")}},
        };
        QStringList candidates;
        auto it = counterparts.find(name.toLower());
        if (it != counterparts.end())
            candidates = it->second;
        else
            candidates << name;
        for (const QString &c : candidates) {
            const QString exe = QStandardPaths::findExecutable(c);
            if (exe.isEmpty())
                continue;
            QStringList args;
            if (!arguments.isEmpty())
                args << arguments;
            if (QProcess::startDetached(exe, args))
                return true;
        }
        return false;
    }
};

class RealDialogs final : public FileDialogService {
    static QString qtFilter(const QString &filter)
    {
        // "Description (*.ext)|*.ext" → "Description (*.ext)"
        const QStringList parts = filter.split(QLatin1Char('|'));
        if (parts.size() >= 2)
            return parts[0].contains(QLatin1Char('(')) ? parts[0] : QStringLiteral("%1 (%2)").arg(parts[0], parts[1]);
        return filter;
    }

    // The toolkit has no Greek for its dialogs: the program gives every
    // label it lets a program set, in the program's own style.
    static QString run(QWidget *parent, const QString &title, const QString &filter, bool save)
    {
        QFileDialog dialog(parent, title, QString(), qtFilter(filter));
        dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
        dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
        dialog.setLabelText(QFileDialog::LookIn, QStringLiteral("ΑΝΑΖΗΤΗΣΗ ΣΕ:"));
        dialog.setLabelText(QFileDialog::FileName, QStringLiteral("ΟΝΟΜΑ ΑΡΧΕΙΟΥ:"));
        dialog.setLabelText(QFileDialog::FileType, QStringLiteral("ΤΥΠΟΣ ΑΡΧΕΙΟΥ:"));
        dialog.setLabelText(QFileDialog::Accept, save ? QStringLiteral("ΑΠΟΘΗΚΕΥΣΗ") : QStringLiteral("ΑΝΟΙΓΜΑ"));
        dialog.setLabelText(QFileDialog::Reject, QStringLiteral("ΑΚΥΡΟ"));
        if (dialog.exec() != QDialog::Accepted)
            return {};
        const QStringList chosen = dialog.selectedFiles();
        return chosen.isEmpty() ? QString() : chosen.first();
    }

public:
    // A dialog runs its own event loop, as a message box does.
    QString openFile(QWidget *parent, const QString &title, const QString &filter) override
    {
        ModalScope scope;
        return run(parent, title, filter, false);
    }
    QString saveFile(QWidget *parent, const QString &title, const QString &filter) override
    {
        ModalScope scope;
        return run(parent, title, filter, true);
    }
};

class RealPrinter final : public PrinterService {
public:
    bool setLandscape() override
    {
        ToolkitCall call;
        if (QPrinterInfo::defaultPrinter().isNull())
            return false;
        landscape_ = true;
        return true;
    }
    bool printWidget(QWidget *widget) override
    {
        ToolkitCall call;   // rendering the window and the printer's own arithmetic
        if (!widget || QPrinterInfo::defaultPrinter().isNull())
            return false;
        QPrinter printer(QPrinterInfo::defaultPrinter(), QPrinter::HighResolution);
        if (landscape_)
            printer.setPageOrientation(QPageLayout::Landscape);
        if (!printer.isValid())
            return false;
        QPainter painter;
        if (!painter.begin(&printer))
            return false;
        const QPixmap image = widget->grab();
        const QRect page = painter.viewport();
        QSize size = image.size();
        size.scale(page.size(), Qt::KeepAspectRatio);
        painter.setViewport(page.x(), page.y(), size.width(), size.height());
        painter.setWindow(image.rect());
        painter.drawPixmap(0, 0, image);
        return painter.end();
    }

private:
    bool landscape_ = false;
};

ShellService *g_shell = nullptr;
FileDialogService *g_dialogs = nullptr;
PrinterService *g_printer = nullptr;
} // namespace

ShellService &shell()
{
    static RealShell real;
    return g_shell ? *g_shell : real;
}
void setShellService(ShellService *s) { g_shell = s; }

bool shellExecute(const QString &path)
{
    // A name with no folder, ending in .exe, that is not a file here is a
    // program for the system's program search, as the shell treats it.
    const bool bareProgram = !path.contains(QLatin1Char('/')) && !path.contains(QLatin1Char('\\')) &&
                             path.endsWith(QLatin1String(".exe"), Qt::CaseInsensitive);
    if (bareProgram && findFileCaseInsensitive(path).isEmpty())
        return shell().startProgram(path, QString());
    return shell().openDocument(path);
}

FileDialogService &fileDialogs()
{
    static RealDialogs real;
    return g_dialogs ? *g_dialogs : real;
}
void setFileDialogService(FileDialogService *s) { g_dialogs = s; }

PrinterService &printer()
{
    static RealPrinter real;
    return g_printer ? *g_printer : real;
}
void setPrinterService(PrinterService *s) { g_printer = s; }

// ---- screen ------------------------------------------------------------------
namespace {
QSize screenPixels()
{
    if (QScreen *s = QGuiApplication::primaryScreen())
        return s->geometry().size();
    return {1024, 768};
}
} // namespace

int screenWidthTw() { return screenPixels().width() * 15; }
int screenHeightTw() { return screenPixels().height() * 15; }

} // namespace rf
