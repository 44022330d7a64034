#pragma once
// Checks shared by the tests of the colour-code and RF-protection pages:
// the menu bar as designed, the pictures shipped beside the program at
// their natural size, and whether a right-button release pops up the
// contents menu.

#include "app/page.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "tests/support/contents_probe.h"
#include "tests/support/menu_checks.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFileInfo>
#include <QMenu>
#include <QMouseEvent>
#include <QSvgRenderer>
#include <gtest/gtest.h>
#include <vector>

namespace chart_checks {

inline QString u(const char *s) { return QString::fromUtf8(s); }


// Every picture of the page is a valid drawing beside the program, shown at
// its natural size; returns the names of the pictures found.
inline QStringList expectPicturesShip(rf::Form &form)
{
    QStringList names;
    for (rf::Control *ctl : form.controls()) {
        auto *img = dynamic_cast<rf::Image *>(ctl);
        if (!img)
            continue;
        names << img->picture();
        SCOPED_TRACE(img->picture().toStdString());
        const QString path = QCoreApplication::applicationDirPath() + u("/pictures/") + img->picture();
        EXPECT_TRUE(QFileInfo::exists(path));
        QSvgRenderer svg(path);
        EXPECT_TRUE(svg.isValid());
        EXPECT_EQ(img->size(), svg.defaultSize());
    }
    names.sort();
    return names;
}

using rftest::ContentsMenuProbe;

} // namespace chart_checks
