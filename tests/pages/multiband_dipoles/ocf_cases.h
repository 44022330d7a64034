#pragma once
// What the tests of the off-centre-fed pages and their resonance engine
// share: the settings file with a cable table, and the messages of the
// cable lookup.
#include "lib/settings.h"
#include "tests/support/driver.h"
#include "tests/support/page_test.h"
#include "tests/support/scripted.h"

#include <QFile>

namespace ocf_cases {

inline QString u(const char *s) { return QString::fromUtf8(s); }

inline const char *const kTitle = "ΠΡΟΣΟΧΗ ";
inline const char *const kOutOfRange =
    " Για την συχνοτητα αυτη το προγραμμα δεν γνωριζει τις απωλειες αν εσεις τις γνωριζετε πατειστε <Αλλος "
    "τυπος καλωδιου> και δωστε τα σχετικα στοιχεια μονοι σας";
inline const char *const kZeroFrequency = " Δωστε συχνοτητα διαφορη του μηδενος ";
inline const char *const kEmptyValue = "Καποια μεταβλητη στο tervak.ini δεν εχει καθολου τιμη ,ΣΥΝΕΧΕΙΣΤΕ";

// tervak.ini in the program's folder holds exactly `text`.
inline void writeSettings(const QByteArray &text)
{
    QFile f(settingsFilePath());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(text);
}

// The settings file delivered with the program.
inline void deliveredSettings()
{
    QFile::remove(settingsFilePath());
    ASSERT_TRUE(QFile::copy(QStringLiteral(RFBOOK_SOURCE_DIR "/resources/tervak.ini"), settingsFilePath()));
}

// Cable tables whose entries tell their band: RG58 a(k) = k / 100 and
// RG213 a(k) = k / 1000 dB/m. `emptyKey` is written without a value.
inline QByteArray numberedTables(const char *emptyKey = nullptr)
{
    QByteArray t;
    for (const auto &[section, scale] : {std::pair{"RG58", 100}, std::pair{"RG213", 1000}}) {
        t += QByteArray("[") + section + "]\r\n";
        for (int k = 1; k <= 13; ++k) {
            const QByteArray key = "a(" + QByteArray::number(k) + ")";
            t += key + "=";
            if (!emptyKey || key != emptyKey || QByteArray(section) != "RG213")
                t += QByteArray::number(double(k) / scale);
            t += "\r\n";
        }
    }
    return t;
}

} // namespace ocf_cases
