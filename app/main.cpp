#include "app/page.h"
#include "platform/application.h"

#include <QApplication>

int main(int argc, char **argv)
{
    rf::Application app(argc, argv);
    rf::installApplicationDefaults();
    // Loading the main window is the whole start-up: it shows itself, then
    // the tips page when asked for, then the about page in front of both.
    // It ends the program itself when it closes.
    rf::Page *mainWindow = rf::pages().byName(QStringLiteral("Form1"));
    if (!mainWindow)
        return 1;
    mainWindow->load();
    const int rc = app.exec();
    // Windows must go before the application object does; a page still
    // open here (the session ended under the program) closes normally.
    rf::pages().reset();
    return rc;
}
