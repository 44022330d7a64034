#pragma once
// What the tests of the Yagi designers that remember their inputs share:
// a fresh program for each test, the settings file with one section, the two settings-file messages, a
// program folder where nothing can be written, and the main window's exit
// with the page still open.
#include "app/Form1.h"
#include "lib/settings.h"
#include "platform/system.h"
#include "tests/support/driver.h"
#include "tests/support/scripted.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace yagi_designer_cases {

inline QString iniFile() { return QDir(rftest::tempProgramFolder()).filePath(QStringLiteral("tervak.ini")); }

// The settings file holding `section` with the given lines (none: no file).
inline void storeSettings(const char *section, const std::optional<QByteArray> &lines)
{
    QFile::remove(iniFile());
    if (!lines)
        return;
    QFile f(iniFile());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[" + QByteArray(section) + "]\r\n" + *lines);
}

// Each test starts as the program does, without a settings file, and
// leaves no page behind.
class FreshProgram : public ::testing::Test {
protected:
    void SetUp() override { fresh(); }
    void TearDown() override { rftest::resetPages(); }
    static void fresh()
    {
        rftest::resetPages();
        QFile::remove(iniFile());
    }
};

inline void expectEmptyValueMessage()
{
    rftest::expectMessage(QStringLiteral("ΠΡΟΣΟΧΗ"),
                          QStringLiteral("Καποια μεταβλητη στο tervak.ini δεν εχει καθολου τιμη ,ΣΥΝΕΧΕΙΣΤΕ"),
                          rf::MsgResult::OK, rf::MsgIcon::Critical);
}

inline void expectUnwritableMessage()
{
    rftest::expectMessage(QStringLiteral("ΠΡΟΣΟΧΗ"),
                          QStringLiteral("Δεν μπορει να εντοπιστει η διαδρομη που πρεπει να ανοιχτει το .ini αρχειο"),
                          rf::MsgResult::OK, rf::MsgIcon::Critical);
}

// While it lives, the program folder and the configuration folder lie
// under a regular file: the settings file cannot be written anywhere.
class UnwritableSettings {
public:
    UnwritableSettings()
    {
        const QString regular = QDir(rftest::tempProgramFolder()).filePath("plain.txt");
        QFile f(regular);
        if (f.open(QIODevice::WriteOnly))
            f.write("x");
        rf::setProgramFolder(regular + "/program");
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(regular + "/config"));
    }
    ~UnwritableSettings()
    {
        if (hadConfig_)
            qputenv("XDG_CONFIG_HOME", oldConfig_);
        else
            qunsetenv("XDG_CONFIG_HOME");
        rf::setProgramFolder(rftest::tempProgramFolder());
    }
    UnwritableSettings(const UnwritableSettings &) = delete;
    UnwritableSettings &operator=(const UnwritableSettings &) = delete;

private:
    QByteArray oldConfig_ = qgetenv("XDG_CONFIG_HOME");
    bool hadConfig_ = qEnvironmentVariableIsSet("XDG_CONFIG_HOME");
};

// The main window loaded with its tip of the day off, and its program end
// counted instead of done; the pages are reset afterwards.
class MainWindowExit {
public:
    MainWindowExit()
    {
        Form1::endProgram = [this] { ++ends_; };
        QFile f(iniFile());
        if (f.open(QIODevice::WriteOnly))
            f.write("[Tip]\r\nss=0\r\n");
        rf::pages().get<Form1>().load();
        rf::pages().get<Form1>().openStartPages();
    }
    ~MainWindowExit()
    {
        rftest::resetPages();
        Form1::endProgram = saved_;
    }
    MainWindowExit(const MainWindowExit &) = delete;
    MainWindowExit &operator=(const MainWindowExit &) = delete;

    // The exit button of the main window.
    void exit() { rf::pages().get<Form1>().ui().Command2->click(); }
    int ends() const { return ends_; }

private:
    std::function<void()> saved_ = Form1::endProgram;
    int ends_ = 0;
};

} // namespace yagi_designer_cases
