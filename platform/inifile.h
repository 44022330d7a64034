#pragma once
// Private-profile INI files, one value at a time, as the classic profile
// functions read and write them:
//   [section]
//   key=value
// Section and key names match without regard to letter case and surrounding
// blanks; the first matching section and, in it, the first matching key
// count. File content is Windows-1253; paths are used as given. Files as
// people edit them are read as well: a leading UTF-8 byte-order mark is
// skipped, lines may end in CR LF, LF or a lone CR, and a file of any size
// is read in pieces.

#include <QString>
#include <chrono>
#include <optional>

namespace rf {

// How long a write waits for another program's write of the same file.
inline constexpr std::chrono::milliseconds kIniLockWait{2000};

// The value of `key` in `section`, trimmed of surrounding blanks; an empty
// text when the key is present without a value; nullopt when the file, the
// section or the key is absent (or the file cannot be read). Never creates
// anything.
std::optional<QString> iniRead(const QString &path, const QString &section, const QString &key);

// Writes `key`=`value` into `section`: creates the file or the section when
// absent (a new section goes at the end), replaces the line of an existing
// key in place, or adds the key after the last key line of its section.
// Every other line keeps its bytes; every line end is written as CR LF (these
// are Windows files), a last line without an end keeps having none unless
// something now follows it, and a byte-order mark is not written back. The
// file is replaced through a temporary file in the same folder, so a failure
// never leaves it half written; a file that cannot be read whole is not
// replaced at all. A path that is a symbolic link writes the file the link
// leads to, through a temporary file in that file's folder: the link stays
// a link. False when the write cannot be done.
//
// Other programs (a second copy of this one) may write the same file at the
// same time: from the read to the replacement the write holds the lock file
// "<file>.lock" beside it, so every write keeps what the others wrote. A lock
// left by a program that was killed is taken over, as is a lock file that
// names no process and is older than kIniLockWait; a lock that another
// program still holds after `lockWait` makes the write fail, changing
// nothing. After that, the later writes of the same user action (see
// MessageAction) try the lock once and do not wait: an action waits one
// timeout at most.
bool iniWrite(const QString &path, const QString &section, const QString &key, const QString &value,
              std::chrono::milliseconds lockWait = kIniLockWait);

// Makes the file `path` a copy of the file `source` unless it is there
// already. Two programs may find it missing at the same moment: the copy is
// made holding the write lock of `path` and only when `path` is still
// missing under it, so it is made once, and no write of `path` by the other
// program comes between (it waits for the lock, then finds the copy). The
// copy is made through a temporary file and can be written, whatever the
// permissions of `source`. False when `path` could not be made.
bool iniCopyOnce(const QString &source, const QString &path, std::chrono::milliseconds lockWait = kIniLockWait);

// The file that iniWrite(path, ...) replaces: `path` itself, or the end of
// the chain of symbolic links that starts there (whether or not that file
// exists yet). Empty for a chain that does not end.
QString iniWritePlace(const QString &path);

} // namespace rf
