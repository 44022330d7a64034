#pragma once
// Private-profile INI files, one value at a time, as the classic profile
// functions read and write them:
//   [section]
//   key=value
// Section and key names match without regard to letter case and surrounding
// blanks; the first matching section and, in it, the first matching key
// count. File content is Windows-1253; paths are used as given.

#include <QString>
#include <optional>

namespace rf {

// The value of `key` in `section`, trimmed of surrounding blanks; an empty
// text when the key is present without a value; nullopt when the file, the
// section or the key is absent (or the file cannot be read). Never creates
// anything.
std::optional<QString> iniRead(const QString &path, const QString &section, const QString &key);

// Writes `key`=`value` into `section`: creates the file or the section when
// absent (a new section goes at the end), replaces the line of an existing
// key in place, or adds the key after the last key line of its section.
// Every other line stays byte for byte as it was. The file is replaced
// through a temporary file in the same folder, so a failure never leaves it
// half written. False when the write cannot be done.
bool iniWrite(const QString &path, const QString &section, const QString &key, const QString &value);

} // namespace rf
