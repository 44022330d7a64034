#include "platform/system.h"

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

QString findFileCaseInsensitive(const QString &path, const QString &base)
{
    QString p = path;
    p.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (p.isEmpty())
        return {};
    if (QFileInfo::exists(p) && QFileInfo(p).isAbsolute())
        return p;
    QDir dir(QFileInfo(p).isAbsolute() ? QStringLiteral("/") : (base.isEmpty() ? programFolder() : base));
    const QStringList parts = p.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (int i = 0; i < parts.size(); ++i) {
        const QString &part = parts[i];
        if (part == QLatin1String("."))
            continue;
        QString match;
        if (QFileInfo::exists(dir.filePath(part)))
            match = part;
        else {
            const QStringList entries = dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
            for (const QString &e : entries)
                if (e.compare(part, Qt::CaseInsensitive) == 0) {
                    match = e;
                    break;
                }
        }
        if (match.isEmpty())
            return {};
        if (i + 1 < parts.size()) {
            if (!dir.cd(match))
                return {};
        } else {
            return dir.filePath(match);
        }
    }
    return {};
}

// ---- shell -----------------------------------------------------------------
namespace {
class RealShell final : public ShellService {
public:
    bool openDocument(const QString &pathOrUrl) override
    {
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

public:
    QString openFile(QWidget *parent, const QString &title, const QString &filter) override
    {
        return QFileDialog::getOpenFileName(parent, title, QString(), qtFilter(filter));
    }
    QString saveFile(QWidget *parent, const QString &title, const QString &filter) override
    {
        return QFileDialog::getSaveFileName(parent, title, QString(), qtFilter(filter));
    }
};

class RealPrinter final : public PrinterService {
public:
    bool setLandscape() override
    {
        if (QPrinterInfo::defaultPrinter().isNull())
            return false;
        landscape_ = true;
        return true;
    }
    bool printWidget(QWidget *widget) override
    {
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
