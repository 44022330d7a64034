#include "platform/application.h"

#include "platform/controls.h"
#include "platform/dispatch.h"

#include <QApplication>
#include <QFontDatabase>
#include <QStyleFactory>

namespace rf {

Application::Application(int &argc, char **argv) : QApplication(argc, argv) {}

bool Application::notify(QObject *receiver, QEvent *event)
{
    ToolkitCall call;
    return QApplication::notify(receiver, event);
}

void installApplicationDefaults()
{
    QApplication::setApplicationName(QStringLiteral("rfbook"));
    QApplication::setApplicationDisplayName(QStringLiteral("ΥΠΟΛΟΓΙΣΜΟΙ ΡΑΔΙΟΕΡΑΣΙΤΕΧΝΩΝ"));
    if (QStyle *s = QStyleFactory::create(QStringLiteral("Fusion")))
        QApplication::setStyle(s);
    QApplication::setFont(pageFont());
}

} // namespace rf
