#include "platform/application.h"

#include "platform/controls.h"

#include <QApplication>
#include <QFontDatabase>
#include <QStyleFactory>

namespace rf {

void installApplicationDefaults()
{
    QApplication::setApplicationName(QStringLiteral("rfbook"));
    QApplication::setApplicationDisplayName(QStringLiteral("ΥΠΟΛΟΓΙΣΜΟΙ ΡΑΔΙΟΕΡΑΣΙΤΕΧΝΩΝ"));
    if (QStyle *s = QStyleFactory::create(QStringLiteral("Fusion")))
        QApplication::setStyle(s);
    QApplication::setFont(pageFont());
}

} // namespace rf
