#pragma once
// Fixtures of the wire-antenna catalogue tests: the catalogue pictures a
// test puts beside the program (the test's own program folder starts
// empty), and the catalogue's results read as lines.

#include "platform/system.h"
#include "tests/support/driver.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

namespace catalogue_cases {

inline QString u(const char *s) { return QString::fromUtf8(s); }

inline const QString kTitle = QStringLiteral("ΠΡΟΣΟΧΗ ");
inline const QString kFrequencyMessage = QStringLiteral(" Δωστε συχνοτητα f > 0 ");

// Every test starts as the program does.
class FreshPages : public ::testing::Test {
protected:
    void SetUp() override { rftest::resetPages(); }
    void TearDown() override { rftest::resetPages(); }
};

// The full path of a file under the program folder ("Pictures/W3.BMP").
inline QString programFile(const QString &relative) { return rf::programFolder() + QLatin1Char('/') + relative; }

// A small picture in the format its extension names (BMP, JPEG).
inline void putPicture(const QString &relative, const QColor &colour = Qt::red)
{
    const QString path = programFile(relative);
    QDir().mkpath(QFileInfo(path).path());
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(colour);
    image.save(path);
}

// A file of that name that holds no picture.
inline void putGarbage(const QString &relative)
{
    const QString path = programFile(relative);
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    if (f.open(QIODevice::WriteOnly))
        f.write("no picture in here");
}

inline void removeFile(const QString &relative) { QFile::remove(programFile(relative)); }

// The results label's text as its lines.
inline QStringList lines(const QString &caption) { return caption.split(QStringLiteral("\r\n")); }

} // namespace catalogue_cases
