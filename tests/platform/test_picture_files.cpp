// Pictures loaded by file name at run time: the lookup that ignores letter
// case and "\" separators, loading that keeps the old picture on failure,
// and the catalogue pictures that the build renders beside the program.
#include "platform/controls.h"
#include "platform/picture_files.h"
#include "platform/system.h"
#include "tests/support/scripted.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <gtest/gtest.h>

namespace {

QString inFolder(const QString &relative) { return QDir(rftest::tempProgramFolder()).filePath(relative); }

void writePicture(const QString &relative, const char *format, QColor colour)
{
    QDir().mkpath(QFileInfo(inFolder(relative)).absolutePath());
    QImage img(8, 6, QImage::Format_RGB32);
    img.fill(colour);
    ASSERT_TRUE(img.save(inFolder(relative), format)) << relative.toStdString();
}

void writeText(const QString &relative, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(inFolder(relative)).absolutePath());
    QFile f(inFolder(relative));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

QImage shown(rf::Image &image) { return image.grab().toImage(); }

TEST(PictureFiles, NamesAreFoundInAnyLetterCaseAndWithBackslashes)
{
    // The page pictures' folder "pictures" and the catalogue folder
    // "Pictures" may both exist: a name is looked for in each.
    writePicture(QStringLiteral("pictures/Form1_Image1.png"), "PNG", Qt::red);
    writePicture(QStringLiteral("Pictures/W3.BMP"), "BMP", Qt::blue);
    writePicture(QStringLiteral("Orizonties/H1.jpg"), "JPG", Qt::green);

    struct Case {
        const char *asked;
        const char *found;   // relative to the program folder; "" = none
    };
    const Case cases[] = {
        {".\\Pictures\\W3.BMP", "Pictures/W3.BMP"},
        {".\\pictures\\W3.BMP", "Pictures/W3.BMP"},
        {".\\PICTURES\\w3.bmp", "Pictures/W3.BMP"},
        {"Pictures/W3.BMP", "Pictures/W3.BMP"},
        {".\\Orizonties\\H1.jpg", "Orizonties/H1.jpg"},
        {".\\orizonties\\h1.JPG", "Orizonties/H1.jpg"},
        {".\\pictures\\Form1_Image1.png", "pictures/Form1_Image1.png"},
        {".\\Pictures\\Form1_Image1.png", "pictures/Form1_Image1.png"},
        {".\\Pictures\\W4.BMP", ""},
        {".\\Orizonties\\H1.bmp", ""},
        {".\\NoFolder\\W3.BMP", ""},
        {"", ""},
    };
    for (const Case &c : cases) {
        const QString want = *c.found ? inFolder(QString::fromUtf8(c.found)) : QString();
        EXPECT_EQ(rf::findPictureFile(QString::fromUtf8(c.asked)), want) << c.asked;
        EXPECT_EQ(rf::pictureFileOpens(QString::fromUtf8(c.asked)), *c.found != 0) << c.asked;
    }
    // A folder is no picture file.
    EXPECT_FALSE(rf::pictureFileOpens(QStringLiteral(".\\Pictures")));
}

// A page names its pictures again at every open: the name leads to the file
// as it is now, after a rename to another letter case or a removal.
TEST(PictureFiles, APictureNamedAgainIsFoundWhereItIsNow)
{
    writePicture(QStringLiteral("pictures/Moved.png"), "PNG", Qt::red);
    EXPECT_EQ(rf::picturePath(QStringLiteral("moved.PNG")), inFolder(QStringLiteral("pictures/Moved.png")));
    EXPECT_EQ(rf::picturePath(QStringLiteral("moved.PNG")), inFolder(QStringLiteral("pictures/Moved.png")));
    ASSERT_TRUE(QFile::rename(inFolder(QStringLiteral("pictures/Moved.png")), inFolder(QStringLiteral("pictures/MOVED.png"))));
    EXPECT_EQ(rf::picturePath(QStringLiteral("moved.PNG")), inFolder(QStringLiteral("pictures/MOVED.png")));
    ASSERT_TRUE(QFile::remove(inFolder(QStringLiteral("pictures/MOVED.png"))));
    EXPECT_EQ(rf::picturePath(QStringLiteral("moved.PNG")), QString());
    writePicture(QStringLiteral("Moved.png"), "PNG", Qt::blue);   // beside the program
    EXPECT_EQ(rf::picturePath(QStringLiteral("moved.PNG")), inFolder(QStringLiteral("Moved.png")));
    ASSERT_TRUE(QFile::remove(inFolder(QStringLiteral("Moved.png"))));
}

TEST(PictureFiles, AFailedLoadKeepsThePictureShownBefore)
{
    writePicture(QStringLiteral("Pictures/W1.BMP"), "BMP", Qt::blue);
    writePicture(QStringLiteral("Pictures/W2.BMP"), "BMP", Qt::yellow);
    writeText(QStringLiteral("Pictures/W5.BMP"), "no picture in here");

    QWidget page;
    rf::Image image(&page);
    image.resize(8, 6);
    const QImage blank = shown(image);

    ASSERT_TRUE(rf::loadPictureFile(image, QStringLiteral(".\\pictures\\w1.bmp")));
    const QImage first = shown(image);
    EXPECT_NE(first, blank);
    EXPECT_EQ(first.pixelColor(4, 3), QColor(Qt::blue));

    EXPECT_FALSE(rf::loadPictureFile(image, QStringLiteral(".\\Pictures\\W3.BMP")));   // missing
    EXPECT_EQ(shown(image), first);
    EXPECT_FALSE(rf::loadPictureFile(image, QStringLiteral(".\\Pictures\\W5.BMP")));   // no picture
    EXPECT_EQ(shown(image), first);
    EXPECT_FALSE(rf::loadPictureFile(image, QStringLiteral(".\\Pictures")));           // a folder
    EXPECT_EQ(shown(image), first);
    // A file that opens is not yet a picture: the pages' test only opens it.
    EXPECT_TRUE(rf::pictureFileOpens(QStringLiteral(".\\Pictures\\W5.BMP")));

    ASSERT_TRUE(rf::loadPictureFile(image, QStringLiteral(".\\Pictures\\W2.BMP")));
    EXPECT_EQ(shown(image).pixelColor(4, 3), QColor(Qt::yellow));
}

// Every picture the catalogue pages and the receiving-loop page name is
// delivered beside the program, in the format its extension says.
TEST(PictureFiles, TheBuildDeliversEveryCataloguePicture)
{
    struct Set {
        const char *stem;   // as the pages write it, before the entry number
        int entries;
        const char *extension;
        const char *format;
    };
    const Set sets[] = {
        {".\\Pictures\\W", 28, ".BMP", "bmp"},   {".\\Pictures\\APW", 28, ".BMP", "bmp"},
        {".\\Pictures\\V", 14, ".BMP", "bmp"},   {".\\pictures\\PV", 14, ".BMP", "bmp"},
        {".\\pictures\\B", 10, ".BMP", "bmp"},   {".\\pictures\\PB", 10, ".BMP", "bmp"},
        {".\\Orizonties\\H", 1, ".jpg", "jpeg"}, {".\\Orizonties\\PH", 1, ".jpg", "jpeg"},
    };
    QStringList names;
    QList<QByteArray> formats;
    for (const Set &s : sets)
        for (int n = 1; n <= s.entries; ++n) {
            names << QString::fromUtf8(s.stem) + QString::number(n) + QString::fromUtf8(s.extension);
            formats << s.format;
        }
    names << QStringLiteral(".\\Pictures\\Loop.bmp") << QStringLiteral(".\\Pictures\\Loop1.bmp");
    formats << "bmp" << "bmp";

    const QString program = QCoreApplication::applicationDirPath();
    for (qsizetype i = 0; i < names.size(); ++i) {
        const QString found = rf::findFileCaseInsensitive(names[i], program);
        ASSERT_FALSE(found.isEmpty()) << "not delivered: " << names[i].toStdString();
        QImageReader reader(found);
        EXPECT_EQ(reader.format(), formats[i]) << found.toStdString();
        const QImage img = reader.read();
        EXPECT_FALSE(img.isNull()) << found.toStdString();
        // A drawing, not an empty sheet: some dark line work on it.
        bool ink = false;
        for (int y = 0; y < img.height() && !ink; y += 2)
            for (int x = 0; x < img.width() && !ink; x += 2)
                ink = img.pixelColor(x, y).lightness() < 100;
        EXPECT_TRUE(ink) << found.toStdString();
    }
}

} // namespace
