#include "platform/system.h"

#include "platform/dispatch.h"
#include "platform/messages.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QGuiApplication>
#include <QIdentityProxyModel>
#include <QLineEdit>
#include <QLocale>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QRegularExpression>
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

// The details of the listed files as a Greek system shows them: the
// toolkit writes sizes and dates in the system's language and names a file's
// type after its contents, in English.
class GreekFileDetails final : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex &index, int role) const override
    {
        auto *files = qobject_cast<QFileSystemModel *>(sourceModel());
        if (role != Qt::DisplayRole || !files || index.column() < 1 || index.column() > 3)
            return QIdentityProxyModel::data(index, role);
        static const QLocale greek(QLocale::Greek, QLocale::Greece);
        const QModelIndex source = mapToSource(index);
        const QFileInfo info = files->fileInfo(source);
        switch (index.column()) {
        case 1:   // whole kilobytes, rounded up
            if (files->isDir(source))
                return QString();
            return QStringLiteral("%1 KB").arg(greek.toString((files->size(source) + 1023) / 1024));
        case 2:
            if (info.isRoot())
                return QStringLiteral("Μονάδα δίσκου");
            if (info.isDir())
                return QStringLiteral("Φάκελος αρχείων");
            return info.suffix().isEmpty() ? QStringLiteral("Αρχείο")
                                           : QStringLiteral("Αρχείο %1").arg(info.suffix().toUpper());
        default:
            return greek.toString(files->lastModified(source), QLocale::ShortFormat);
        }
    }
};

// "Description (*.ext)|*.ext" → "ext"; empty when the pattern is not one
// plain extension.
QString filterExtension(const QString &filter)
{
    const QStringList parts = filter.split(QLatin1Char('|'));
    if (parts.size() < 2)
        return {};
    static const QRegularExpression single(QStringLiteral("^\\*\\.([^*?.;\\s]+)$"));
    const QRegularExpressionMatch m = single.match(parts[1].trimmed());
    return m.hasMatch() ? m.captured(1) : QString();
}

class BookFileDialog final : public QFileDialog {
public:
    BookFileDialog(QWidget *parent, const QString &title, const QString &filter, bool save)
        : QFileDialog(parent, title, QString(), qtFilter(filter)), extension_(save ? filterExtension(filter) : QString())
    {
        // The toolkit's own dialog on every desktop: a desktop's dialog would
        // speak the desktop's language and name the file as typed.
        setOption(QFileDialog::DontUseNativeDialog);
        setProxyModel(new GreekFileDetails(this));
        setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
        setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
        // Every label a program may set is the program's own, in its style;
        // the toolkit's other texts come from the program's translator
        // (toolkit_greek.h).
        setLabelText(QFileDialog::LookIn, QStringLiteral("ΑΝΑΖΗΤΗΣΗ ΣΕ:"));
        setLabelText(QFileDialog::FileName, QStringLiteral("ΟΝΟΜΑ ΑΡΧΕΙΟΥ:"));
        setLabelText(QFileDialog::FileType, QStringLiteral("ΤΥΠΟΣ ΑΡΧΕΙΟΥ:"));
        setLabelText(QFileDialog::Accept, save ? QStringLiteral("ΑΠΟΘΗΚΕΥΣΗ") : QStringLiteral("ΑΝΟΙΓΜΑ"));
        setLabelText(QFileDialog::Reject, QStringLiteral("ΑΚΥΡΟ"));
    }

    // A name saved without the page's extension gets it, before the dialog
    // asks whether to replace a file of that name: the page's open dialog
    // lists only files with its extension. A name with another extension
    // keeps it and gets the page's after it.
    void accept() override
    {
        auto *edit = findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        const QStringList files = selectedFiles();
        if (!extension_.isEmpty() && edit && !edit->text().isEmpty() && files.size() == 1) {
            const QFileInfo info(files.first());
            const QString name = info.fileName();
            if (!name.isEmpty() && !info.isDir() &&
                !name.endsWith(QLatin1Char('.') + extension_, Qt::CaseInsensitive) && name != QLatin1String(".."))
                edit->setText(edit->text() + (edit->text().endsWith(QLatin1Char('.')) ? QString() : QStringLiteral("."))
                              + extension_);
        }
        QFileDialog::accept();
    }

private:
    static QString qtFilter(const QString &filter)
    {
        // "Description (*.ext)|*.ext" → "Description (*.ext)"
        const QStringList parts = filter.split(QLatin1Char('|'));
        if (parts.size() >= 2)
            return parts[0].contains(QLatin1Char('(')) ? parts[0] : QStringLiteral("%1 (%2)").arg(parts[0], parts[1]);
        return filter;
    }

    QString extension_;   // the page's, without the dot; empty when opening
};

class RealDialogs final : public FileDialogService {
    static QString run(QWidget *parent, const QString &title, const QString &filter, bool save)
    {
        BookFileDialog dialog(parent, title, filter, save);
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
