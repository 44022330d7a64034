// Renders a page to PNG offscreen, as it shows on a 1024 × 768 screen:
//   QT_QPA_PLATFORM=offscreen build/snapshot Form110c out.png [Command1]
// Optional further arguments name buttons to press before the picture.
#include "app/page.h"
#include "app/page_traits.h"
#include "platform/application.h"
#include "platform/messages.h"
#include "platform/system.h"
#include "tools/offscreen_services.h"

#include <QApplication>
#include <QTemporaryFile>
#include <QTimer>
#include <cstdio>

namespace {
// Messages are printed, not shown: there is nobody to answer them.
class PrintedMessages final : public rf::MessageService {
public:
    rf::MsgResult show(const rf::MessageRequest &r) override
    {
        std::fprintf(stderr, "message [%s] %s\n", qPrintable(r.title), qPrintable(r.text));
        return rf::MsgResult::OK;
    }
};

// A snapshot starts and opens nothing (a page that launches the paint
// program at load): what would be started is printed.
class PrintedShell final : public rf::ShellService {
public:
    bool openDocument(const QString &path) override
    {
        std::fprintf(stderr, "open %s\n", qPrintable(path));
        return true;
    }
    bool startProgram(const QString &name, const QString &arguments) override
    {
        std::fprintf(stderr, "start %s %s\n", qPrintable(name), qPrintable(arguments));
        return true;
    }
};
} // namespace

int main(int argc, char **argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: snapshot PageName out.png [button or menu item ...]\n");
        return 2;
    }
    const rftools::DesignScreen screen;
    rf::Application app(argc, argv);
    rf::installApplicationDefaults();
    PrintedMessages messages;
    rf::setMessageService(&messages);
    PrintedShell shell;
    rf::setShellService(&shell);
    const QString name = QString::fromLocal8Bit(argv[1]);
    rf::Page *page = rf::pages().byName(name);
    if (!page) {
        std::fprintf(stderr, "unknown page %s\n", argv[1]);
        return 2;
    }
    page->show();
    for (int i = 3; i < argc; ++i)
        if (auto *b = page->form().find<rf::CommandButton>(QString::fromLocal8Bit(argv[i])))
            b->click();
        else if (auto *item = page->form().findMenuItem(QString::fromLocal8Bit(argv[i])))
            item->click();
        else if (auto *image = page->form().find<rf::Image>(QString::fromLocal8Bit(argv[i])); image && image->Click)
            image->Click();
    rf::Form &f = page->form();
    if (!rf::traits::opensAtDesignSize(name)) {
        f.setWindowState(Qt::WindowNoState);
        f.resize(1024, 768 - 30);
    }
    QApplication::processEvents();
    const QPixmap shot = f.grab();
    if (!shot.save(QString::fromLocal8Bit(argv[2]))) {
        std::fprintf(stderr, "cannot write %s\n", argv[2]);
        return 1;
    }
    rf::pages().reset();
    return 0;
}
