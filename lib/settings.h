#pragma once
// The settings file tervak.ini and the page data files: every page stores
// and recalls values through these procedures, and nothing else touches
// those files. Values are text; callers read numbers from them with
// rf::val.

#include <QString>
#include <QStringList>

// Writes `value` under `key` in `section` of the settings file. A failed
// write shows its message; the result is False either way.
bool WriteIniValue(const QString &section, const QString &key, const QString &value);

// The stored value (at most 29 characters), "Το .ini Αρχειο δεν βρεθηκε" when
// the file, section or key is absent, or "" after a message when the key is
// present without a value.
QString ReadIniValue(const QString &section, const QString &key);

// ReadIniValue of each key in turn, messages and all, with the settings file
// found once for them all: a table of values read on every press.
QStringList ReadIniValues(const QString &section, const QStringList &keys);

// As WriteIniValue, on the page data file at path `file`.
bool WriteDatFileValue(const QString &section, const QString &key, const QString &value, const QString &file);

// As ReadIniValue, on the page data file at path `file`, with the default
// text "Το .dat Αρχειο δεν βρεθηκε".
QString ReadDatFileValue(const QString &section, const QString &key, const QString &file);

// Where the settings file lives: tervak.ini in the program's folder; when
// that folder cannot be written (an installed copy), tervak.ini in the
// user's configuration folder, copied there from the delivered default the
// first time it is needed (once, however many copies of the program need it
// at the same moment). When neither can be written, the program's copy
// is still read and every write fails.
QString settingsFilePath();

// The same choice with its inputs spelled out.
QString settingsFilePathFor(const QString &programFolder, bool programFolderWritable,
                            const QString &userFolder);
