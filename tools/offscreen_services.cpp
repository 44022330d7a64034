/*
 * Implements the services declared in the header. DefaultAnswers answers a message with the button
 * its request marks as default. OffscreenWorld installs its four member services while it lives
 * and uninstalls them when destroyed. prepareProgramFolder fills a folder from the program's
 * folder. DesignScreen writes a screen description and points the offscreen platform at it. It
 * must be made before the application object reads the platform variable.
 */
#include "tools/offscreen_services.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <vector>

namespace rftools {

rf::MsgResult DefaultAnswers::show(const rf::MessageRequest &r)
{
    if (onMessage)
        onMessage(r);
    return defaultAnswer(r);
}

// Lists the request's button set in order and uses defaultButton() as an index into it. For
// example, YesNoCancel with default 1 gives No. An index past the end gives the first button, and
// an unlisted set gives OK.
rf::MsgResult DefaultAnswers::defaultAnswer(const rf::MessageRequest &r)
{
    using R = rf::MsgResult;
    std::vector<R> buttons;
    switch (r.buttons()) {
    case rf::OKCancel: buttons = {R::OK, R::Cancel}; break;
    case rf::AbortRetryIgnore: buttons = {R::Abort, R::Retry, R::Ignore}; break;
    case rf::YesNoCancel: buttons = {R::Yes, R::No, R::Cancel}; break;
    case rf::YesNo: buttons = {R::Yes, R::No}; break;
    case rf::RetryCancel: buttons = {R::Retry, R::Cancel}; break;
    default: buttons = {R::OK}; break;
    }
    const size_t d = size_t(r.defaultButton());
    return d < buttons.size() ? buttons[d] : buttons.front();
}

OffscreenWorld::OffscreenWorld()
{
    rf::setMessageService(&messages);
    rf::setFileDialogService(&dialogs);
    rf::setPrinterService(&printer);
    rf::setShellService(&shell);
}

OffscreenWorld::~OffscreenWorld()
{
    // Resets each service, so none is left pointing at the members being destroyed.
    rf::setMessageService(nullptr);
    rf::setFileDialogService(nullptr);
    rf::setPrinterService(nullptr);
    rf::setShellService(nullptr);
}

bool prepareProgramFolder(const QString &target, const QString &source)
{
    const QDir from(source.isEmpty() ? QCoreApplication::applicationDirPath() : source);
    for (const QFileInfo &e : from.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)) {
        const QString to = QDir(target).filePath(e.fileName());
        // Files under 4 MB that are not executable are copied and made owner-writable, so settings
        // can be written. Folders, executables and larger files are linked. A name already present
        // in `target` makes copy or link fail, and the function returns false.
        const bool copy = e.isFile() && !e.isExecutable() && e.size() < 4 * 1024 * 1024;
        if (!(copy ? QFile::copy(e.absoluteFilePath(), to) : QFile::link(e.absoluteFilePath(), to)))
            return false;
        if (copy)
            QFile(to).setPermissions(QFile(to).permissions() | QFileDevice::WriteOwner);
    }
    return true;
}

DesignScreen::DesignScreen()
{
    // Acts only when the platform is exactly "offscreen" and the file opens. A platform that
    // already carries options is left alone.
    if (qgetenv("QT_QPA_PLATFORM") != "offscreen" || !file_.open())
        return;
    file_.write(R"({"screens": [{"name": "design", "x": 0, "y": 0, "width": 1024, "height": 768}]})");
    file_.flush();
    // The file must still exist when the application reads this variable, so the object has to
    // outlive the application's start.
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + file_.fileName().toLocal8Bit());
}

} // namespace rftools
