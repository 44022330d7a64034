#pragma once
// Windows-1253, the single-byte Greek code page of the settings file and the
// page data files. Our own table, so that the conversion does not depend on
// which codecs the system happens to carry.

#include <QByteArray>
#include <QString>

namespace rf {

// Bytes 0x00–0x7F are ASCII; the eleven positions the code page leaves
// undefined read as U+FFFD.
QString fromCp1253(const QByteArray &bytes);

// Characters with no Windows-1253 form are written as "?".
QByteArray toCp1253(const QString &text);

} // namespace rf
