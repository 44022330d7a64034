#include "platform/picture_files.h"

#include "platform/controls.h"
#include "platform/dispatch.h"
#include "platform/picture_cache.h"
#include "platform/system.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>

namespace rf {

QString findPictureFile(const QString &path) { return findFileCaseInsensitive(path); }

bool pictureFileOpens(const QString &path)
{
    const QString found = findPictureFile(path);
    if (found.isEmpty() || QFileInfo(found).isDir())
        return false;
    QFile f(found);
    return f.open(QIODevice::ReadOnly);
}

bool loadPictureFile(Image &image, const QString &path)
{
    const QString found = findPictureFile(path);
    if (found.isEmpty() || QFileInfo(found).isDir())
        return false;
    // Read it first: the image drops its picture as soon as it loads another.
    ToolkitCall call;   // decoding is the toolkit's arithmetic
    const bool readable = found.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive)
                              ? loadPicture(found) != nullptr
                              : QImageReader(found).canRead();
    return readable && image.loadFile(found);
}

} // namespace rf
