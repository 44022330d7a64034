#include "app/page.h"
#include "platform/application.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    rf::installApplicationDefaults();
    if (!rf::openPage(QStringLiteral("Form1")))
        return 1;
    return app.exec();
}
