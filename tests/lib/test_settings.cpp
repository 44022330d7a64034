// The settings file and the page data files, over the test's program folder.
#include "lib/settings.h"
#include "platform/dispatch.h"
#include "platform/inifile.h"
#include "platform/numbers.h"
#include "tests/support/scripted.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString kTitle = QStringLiteral("ΠΡΟΣΟΧΗ");
const QString kIniMissing = QStringLiteral("Το .ini Αρχειο δεν βρεθηκε");
const QString kDatMissing = QStringLiteral("Το .dat Αρχειο δεν βρεθηκε");
const QString kIniEmpty = QStringLiteral("Καποια μεταβλητη στο tervak.ini δεν εχει καθολου τιμη ,ΣΥΝΕΧΕΙΣΤΕ");
const QString kIniWriteFailed =
    QStringLiteral("Δεν μπορει να εντοπιστει η διαδρομη που πρεπει να ανοιχτει το .ini αρχειο");
const QString kDatWriteFailed =
    QStringLiteral("Δεν μπορει να εντοπιστει η διαδρομη που πρεπει να ανοιχτει το .dat αρχειο");

QString inFolder(const QString &name) { return QDir(rftest::tempProgramFolder()).filePath(name); }
QString settingsFile() { return inFolder("tervak.ini"); }

void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

std::string readBytes(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return "<missing>";
    return f.readAll().toStdString();
}

QStringList folderEntries(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
}

// Points the user's configuration folder somewhere else for one test.
class ConfigHomeOverride {
public:
    explicit ConfigHomeOverride(const QString &folder)
        : had_(qEnvironmentVariableIsSet("XDG_CONFIG_HOME")), old_(qgetenv("XDG_CONFIG_HOME"))
    {
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(folder));
    }
    ~ConfigHomeOverride()
    {
        if (had_)
            qputenv("XDG_CONFIG_HOME", old_);
        else
            qunsetenv("XDG_CONFIG_HOME");
    }
    ConfigHomeOverride(const ConfigHomeOverride &) = delete;
    ConfigHomeOverride &operator=(const ConfigHomeOverride &) = delete;

private:
    bool had_;
    QByteArray old_;
};

// ---- the settings file ---------------------------------------------------------

TEST(Settings, LivesInTheProgramFolderWhenThatCanBeWritten)
{
    EXPECT_EQ(settingsFilePath(), settingsFile());
}

TEST(Settings, NoFileReadsTheDefaultTextSilentlyAndCreatesNothing)
{
    EXPECT_EQ(ReadIniValue("Tip", "ss"), kIniMissing);
    EXPECT_EQ(rf::val(ReadIniValue("RG58", "a(1)")), 0.0);
    EXPECT_TRUE(rftest::messages().shown.empty());
    EXPECT_TRUE(folderEntries(rftest::tempProgramFolder()).isEmpty());
}

TEST(Settings, AbsentSectionOrKeyReadsTheDefaultText)
{
    writeBytes(settingsFile(), "[RG213]\r\na(1)=0.0077\r\n");
    EXPECT_EQ(ReadIniValue("Tip", "ss"), kIniMissing);
    EXPECT_EQ(ReadIniValue("RG213", "a(2)"), kIniMissing);
    EXPECT_EQ(ReadIniValue("RG213", "a(1)"), "0.0077");
    EXPECT_TRUE(rftest::messages().shown.empty());
}

// A table read at once reads as its values read one by one: each value, the
// default text of an absent one, the message of one without a value, in turn.
TEST(Settings, ATableReadsAsItsValuesOneByOne)
{
    writeBytes(settingsFile(), "[RG213]\r\na(1)=0.0077\r\na(3)=\r\na(4)= 0.02 \r\n[RG58]\r\na(2)=9\r\n");
    const QStringList keys = {"a(1)", "a(2)", "a(3)", "A(4)", "a(5)"};
    rftest::expectMessage(kTitle, kIniEmpty, rf::MsgResult::OK, rf::MsgIcon::Critical);
    QStringList oneByOne;
    for (const QString &key : keys)
        oneByOne << ReadIniValue("RG213", key);
    const auto shownOneByOne = rftest::messages().shown.size();
    rftest::expectMessage(kTitle, kIniEmpty, rf::MsgResult::OK, rf::MsgIcon::Critical);
    EXPECT_EQ(ReadIniValues("rg213", keys), oneByOne);
    EXPECT_EQ(oneByOne, QStringList({"0.0077", kIniMissing, QString(), "0.02", kIniMissing}));
    EXPECT_EQ(rftest::messages().shown.size(), 2 * shownOneByOne);
    EXPECT_EQ(ReadIniValues("Tip", {"ss"}), QStringList{kIniMissing});
}

TEST(Settings, WriteCreatesTheFileAndReadGivesTheValueBack)
{
    EXPECT_FALSE(WriteIniValue("Tip", "ss", "0"));   // always False, even on success
    EXPECT_EQ(readBytes(settingsFile()), "[Tip]\r\nss=0\r\n");
    WriteIniValue("Tip", "ss", "1");
    EXPECT_EQ(readBytes(settingsFile()), "[Tip]\r\nss=1\r\n");   // one line, the second value
    EXPECT_EQ(ReadIniValue("tip", "SS"), "1");
}

TEST(Settings, NewSectionKeepsTheOthersByteForByte)
{
    const QByteArray before = "; cables\r\n[RG213]\r\na(1)=0.0077\r\na(2)=0.011\r\n";
    writeBytes(settingsFile(), before);
    WriteIniValue("RG58", "a(3)", "0.038");
    WriteIniValue("RG58", "a(3)", "0.039");
    EXPECT_EQ(readBytes(settingsFile()), (before + "[RG58]\r\na(3)=0.039\r\n").toStdString());
}

TEST(Settings, LongValueComesBackCutTo29Characters)
{
    const QString value35 = QStringLiteral("12345678901234567890123456789ΑΒΓΔΕΖ");
    ASSERT_EQ(value35.size(), 35);
    WriteIniValue("ATFormas501L", "Text1", value35);
    EXPECT_EQ(ReadIniValue("ATFormas501L", "Text1"), value35.left(29));

    const QString path = inFolder("long.dp501");
    WriteDatFileValue("ΔΙΚΤΥΩΜΑ ΤΥΠΟΥ L", "Text1", value35, path);
    EXPECT_EQ(ReadDatFileValue("ΔΙΚΤΥΩΜΑ ΤΥΠΟΥ L", "Text1", path), value35.left(29));
}

TEST(Settings, KeyWithoutValueShowsTheMessageAndReadsEmpty)
{
    writeBytes(settingsFile(), "[Tip]\r\nss=\r\n");
    rftest::expectMessage(kTitle, kIniEmpty, rf::MsgResult::OK, rf::MsgIcon::Critical);
    EXPECT_EQ(ReadIniValue("Tip", "ss"), QString());
    EXPECT_EQ(rf::cint(rf::val(QString())), 0);
}

TEST(Settings, WrittenNowhereShowsTheIniWriteFailure)
{
    // Neither the program folder nor the user's configuration folder can be
    // made: both lie under a regular file.
    const QString regular = inFolder("plain.txt");
    writeBytes(regular, "x");
    rf::setProgramFolder(regular + "/program");
    ConfigHomeOverride config(regular + "/config");

    rftest::expectMessage(kTitle, kIniWriteFailed, rf::MsgResult::OK, rf::MsgIcon::Critical);
    EXPECT_FALSE(WriteIniValue("Tip", "ss", "0"));
    EXPECT_EQ(ReadIniValue("Tip", "ss"), kIniMissing);
    EXPECT_EQ(folderEntries(rftest::tempProgramFolder()), QStringList{"plain.txt"});
}

// Another copy of the program that holds the settings file's lock and does
// not let it go: the write gives up after a short wait with the message of
// an unwritable file, once in one user action however many values it
// writes, and the stored values stay as they were.
TEST(Settings, ALockThatIsNotFreedShowsTheWriteFailureOncePerAction)
{
    const QByteArray before = "[Tip]\r\nss=1\r\n[RG58]\r\na(1)=0.02\r\n";
    writeBytes(settingsFile(), before);
    QLockFile other(settingsFile() + ".lock");
    ASSERT_TRUE(other.tryLock(0));

    rftest::expectMessage(kTitle, kIniWriteFailed, rf::MsgResult::OK, rf::MsgIcon::Critical);
    {
        rf::MessageAction closing;   // a page writing its inputs as it closes
        WriteIniValue("Tip", "ss", "0");
        WriteIniValue("RG58", "a(1)", "0.5");
    }
    EXPECT_EQ(rftest::messages().shown.size(), 1u);
    EXPECT_EQ(readBytes(settingsFile()), before.toStdString());
    EXPECT_EQ(ReadIniValue("Tip", "ss"), "1");
}

// Another copy of the program, alive, holds the settings file's lock and
// keeps it. A page that stores seven values as it closes waits for it once:
// the first write gives up after the timeout, the other six fail at once,
// and the one message shows. The next action waits again (the other program
// may have let go since), and once that program is gone the lock it left is
// taken over.
TEST(Settings, AnActionWaitsForALockHeldByAnotherProgramOnlyOnce)
{
    const QByteArray before = "[ATFormas120Trap]\r\nText1=7.05\r\n";
    writeBytes(settingsFile(), before);
    QProcess holder;
    holder.start(RFBOOK_INI_WRITER, {"hold", settingsFile()});
    ASSERT_TRUE(holder.waitForReadyRead(30000));
    ASSERT_EQ(holder.readLine().trimmed(), QByteArray("held"));
    const qint64 timeout = rf::kIniLockWait.count();
    const auto storeInputs = [](const QString &value) {
        for (int i = 1; i <= 7; ++i)
            WriteIniValue("ATFormas120Trap", QStringLiteral("Text%1").arg(i), value);
    };

    rftest::expectMessage(kTitle, kIniWriteFailed, rf::MsgResult::OK, rf::MsgIcon::Critical);
    QElapsedTimer took;
    took.start();
    rf::dispatch([&] { storeInputs("1"); });
    const qint64 closing = took.elapsed();
    EXPECT_GE(closing, timeout);
    EXPECT_LT(closing, 2 * timeout) << "the action waited " << closing << " ms";
    EXPECT_EQ(rftest::messages().shown.size(), 1u);
    EXPECT_EQ(readBytes(settingsFile()), before.toStdString());

    rftest::expectMessage(kTitle, kIniWriteFailed, rf::MsgResult::OK, rf::MsgIcon::Critical);
    took.restart();
    rf::dispatch([&] { WriteIniValue("ATFormas120Trap", "Text1", "2"); });
    EXPECT_GE(took.elapsed(), timeout);
    EXPECT_EQ(rftest::messages().shown.size(), 2u);

    holder.kill();
    ASSERT_TRUE(holder.waitForFinished(30000));
    rf::dispatch([&] { storeInputs("3"); });
    EXPECT_EQ(rftest::messages().shown.size(), 2u);
    EXPECT_EQ(ReadIniValue("ATFormas120Trap", "Text1"), "3");
    EXPECT_EQ(ReadIniValue("ATFormas120Trap", "Text7"), "3");
}

TEST(Settings, UnwritableProgramFolderUsesTheUserConfigurationFolder)
{
    QTemporaryDir config;
    ASSERT_TRUE(config.isValid());
    const QString regular = inFolder("plain.txt");
    writeBytes(regular, "x");
    rf::setProgramFolder(regular + "/program");
    ConfigHomeOverride home(config.path());

    WriteIniValue("Tip", "ss", "1");
    EXPECT_TRUE(rftest::messages().shown.empty());
    const QString expected =
        QDir(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation)).filePath("tervak.ini");
    EXPECT_TRUE(expected.startsWith(config.path()));
    EXPECT_EQ(settingsFilePath(), expected);
    EXPECT_EQ(readBytes(expected), "[Tip]\r\nss=1\r\n");
    EXPECT_EQ(ReadIniValue("Tip", "ss"), "1");
}

TEST(Settings, UserCopyStartsFromTheDeliveredDefaultOnce)
{
    // The program folder is taken as read-only (an installed copy).
    const QString program = rftest::tempProgramFolder();
    writeBytes(inFolder("tervak.ini"), "[RG58]\r\na(1)=0.02\r\n");
    // An installed default is often read-only; the user's copy must not be.
    ASSERT_TRUE(QFile::setPermissions(inFolder("tervak.ini"), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    QTemporaryDir user;
    ASSERT_TRUE(user.isValid());
    const QString userFolder = QDir(user.path()).filePath("rfbook");

    const QString first = settingsFilePathFor(program, false, userFolder);
    EXPECT_EQ(first, QDir(userFolder).filePath("tervak.ini"));
    EXPECT_EQ(readBytes(first), "[RG58]\r\na(1)=0.02\r\n");
    EXPECT_TRUE(QFile::permissions(first) & QFile::WriteOwner);
    EXPECT_EQ(folderEntries(userFolder), QStringList{"tervak.ini"});   // its lock went with it

    ASSERT_TRUE(rf::iniWrite(first, "Tip", "ss", "1"));
    EXPECT_EQ(settingsFilePathFor(program, false, userFolder), first);
    EXPECT_EQ(rf::iniRead(first, "Tip", "ss"), QString("1"));   // the copy is not made again
    EXPECT_EQ(readBytes(inFolder("tervak.ini")), "[RG58]\r\na(1)=0.02\r\n");

    EXPECT_EQ(settingsFilePathFor(program, true, userFolder), inFolder("tervak.ini"));
}

// Makes `folder` read-only for this test process. A user is kept out by the
// folder's mode; root, whom no mode keeps out (and the CI machine runs the
// tests as root), by a read-only mount of the folder over itself in a mount
// table of this process's own, which nothing else sees.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(const QString &folder) : path_(QFile::encodeName(folder))
    {
        if (::geteuid() != 0) {
            made_ = ::chmod(path_.constData(), 0555) == 0;
            return;
        }
        mounted_ = ::unshare(CLONE_NEWNS) == 0
                && ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0
                && ::mount(path_.constData(), path_.constData(), nullptr, MS_BIND, nullptr) == 0;
        made_ = mounted_
             && ::mount(nullptr, path_.constData(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) == 0;
        if (!made_)
            error_ = errno;
    }
    ~ReadOnlyFolder()
    {
        if (mounted_)
            ::umount2(path_.constData(), MNT_DETACH);
        else
            ::chmod(path_.constData(), 0755);
    }
    ReadOnlyFolder(const ReadOnlyFolder &) = delete;
    ReadOnlyFolder &operator=(const ReadOnlyFolder &) = delete;

    bool made() const { return made_; }
    std::string error() const { return std::strerror(error_); }

private:
    QByteArray path_;
    bool mounted_ = false, made_ = false;
    int error_ = 0;
};

// A tervak.ini that someone made a link to a file in another folder (one
// settings file for several copies of the program) is written through the
// link even when the program's folder is read-only: the target's folder is
// the one that must take the new file. No copy goes to the user's
// configuration folder, and the link stays a link.
TEST(Settings, LinkedSettingsFileInAReadOnlyProgramFolderIsWrittenThroughTheLink)
{
    QTemporaryDir config;
    ASSERT_TRUE(config.isValid());
    ConfigHomeOverride home(config.path());
    const QString program = inFolder("program"), shared = inFolder("shared");
    ASSERT_TRUE(QDir().mkpath(program) && QDir().mkpath(shared));
    writeBytes(QDir(shared).filePath("tervak.ini"), "[RG58]\r\na(1)=0.02\r\n");
    const QString link = QDir(program).filePath("tervak.ini");
    ASSERT_TRUE(QFile::link("../shared/tervak.ini", link));
    ReadOnlyFolder readOnly(program);
    ASSERT_TRUE(readOnly.made()) << readOnly.error();
    ASSERT_FALSE(QFile(QDir(program).filePath("probe")).open(QIODevice::WriteOnly));   // it is read-only
    rf::setProgramFolder(program);

    EXPECT_EQ(settingsFilePath().toStdString(), link.toStdString());
    WriteIniValue("Tip", "ss", "1");
    EXPECT_TRUE(rftest::messages().shown.empty());
    EXPECT_EQ(readBytes(QDir(shared).filePath("tervak.ini")), "[RG58]\r\na(1)=0.02\r\n[Tip]\r\nss=1\r\n");
    EXPECT_EQ(ReadIniValue("Tip", "ss"), "1");
    EXPECT_EQ(ReadIniValue("RG58", "a(1)"), "0.02");
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_TRUE(folderEntries(config.path()).isEmpty());
}

// The program's folder turns read-only while two copies of the program run:
// at their next write both move to the user's copy, find it missing and
// make it at the same moment. It is made once, from the delivered file, and
// every value of both programs is in it, with no message from either. Each
// round starts with no user's copy; both programs (tests/support/ini_writer.cpp)
// begin writing at the same instant. The user's folder lives in memory
// (/dev/shm) where the machine has that: on a disk, flushing every write
// would take most of the time.
TEST(Settings, TwoProgramsMakingTheUserCopyAtOnceLoseNothing)
{
    QTemporaryDir config(QFileInfo(QStringLiteral("/dev/shm")).isWritable()
                             ? QStringLiteral("/dev/shm/rfbook-test-XXXXXX")
                             : QDir::temp().filePath(QStringLiteral("rfbook-test-XXXXXX")));
    ASSERT_TRUE(config.isValid());
    ConfigHomeOverride home(config.path());
    const QString program = inFolder("program");
    ASSERT_TRUE(QDir().mkpath(program));
    writeBytes(QDir(program).filePath("tervak.ini"), "[RG58]\r\na(1)=0.02\r\n");
    ReadOnlyFolder readOnly(program);
    ASSERT_TRUE(readOnly.made()) << readOnly.error();
    const QString userFolder = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    ASSERT_TRUE(userFolder.startsWith(config.path()));
    const QString userCopy = QDir(userFolder).filePath("tervak.ini");
    const QString go = inFolder("go");

    constexpr int kRounds = 30, kWrites = 8;
    int lost = 0;
    for (int round = 0; round < kRounds; ++round) {
        ASSERT_TRUE(QDir(userFolder).removeRecursively());
        QFile::remove(go);
        QProcess first, second;
        first.start(RFBOOK_INI_WRITER, {"settings", program, "A", QString::number(kWrites), go});
        second.start(RFBOOK_INI_WRITER, {"settings", program, "B", QString::number(kWrites), go});
        ASSERT_TRUE(first.waitForStarted(30000) && second.waitForStarted(30000));
        writeBytes(go, "");
        for (QProcess *p : {&first, &second}) {
            ASSERT_TRUE(p->waitForFinished(60000));
            EXPECT_EQ(p->exitStatus(), QProcess::NormalExit);
            EXPECT_EQ(p->exitCode(), 0) << "round " << round << ": " << p->readAllStandardError().toStdString();
        }
        EXPECT_EQ(rf::iniRead(userCopy, "RG58", "a(1)"), QString("0.02")) << "round " << round;
        for (const char *section : {"A", "B"})
            for (int i = 0; i < kWrites; ++i)
                if (rf::iniRead(userCopy, section, QStringLiteral("k%1").arg(i))
                    != QStringLiteral("%1-%2").arg(section).arg(i))
                    ++lost;
        if (HasFailure())
            break;
    }
    EXPECT_EQ(lost, 0);
    EXPECT_EQ(folderEntries(userFolder), QStringList{"tervak.ini"});
    EXPECT_EQ(readBytes(QDir(program).filePath("tervak.ini")), "[RG58]\r\na(1)=0.02\r\n");
}

// ---- page data files ------------------------------------------------------------

TEST(DataFile, GreekSectionIsWrittenInWindows1253AndFoundAgain)
{
    const QString path = inFolder("network.dp503");
    EXPECT_FALSE(WriteDatFileValue("ΔΙΚΤΥΩΜΑ ΤΥΠΟΥ Π", "Text1", "14.2", path));
    WriteDatFileValue("ΔΙΚΤΥΩΜΑ ΤΥΠΟΥ Π", "Text2", "50", path);
    EXPECT_EQ(readBytes(path),
              "[\xC4\xC9\xCA\xD4\xD5\xD9\xCC\xC1 \xD4\xD5\xD0\xCF\xD5 \xD0]\r\nText1=14.2\r\nText2=50\r\n");
    EXPECT_EQ(ReadDatFileValue("ΔΙΚΤΥΩΜΑ ΤΥΠΟΥ Π", "Text1", path), "14.2");
    EXPECT_EQ(ReadDatFileValue("ΔΙΚΤΥΩΜΑ ΤΥΠΟΥ Π", "Text3", path), kDatMissing);
    EXPECT_EQ(ReadDatFileValue("ΔΙΚΤΥΩΜΑ ΤΥΠΟΥ L", "Text1", path), kDatMissing);
    EXPECT_TRUE(rftest::messages().shown.empty());
}

TEST(DataFile, MissingFileReadsTheDefaultTextAndCreatesNothing)
{
    const QString path = inFolder("missing.k120");
    EXPECT_EQ(ReadDatFileValue("Dipolo me Traps", "Text1", path), kDatMissing);
    EXPECT_EQ(ReadDatFileValue("Dipolo me Traps", "Text1", QString()), kDatMissing);
    EXPECT_FALSE(QFileInfo::exists(path));
    EXPECT_TRUE(folderEntries(rftest::tempProgramFolder()).isEmpty());
    EXPECT_TRUE(rftest::messages().shown.empty());
}

TEST(DataFile, KeyWithoutValueShowsLathos)
{
    const QString path = inFolder("z.z740");
    writeBytes(path, "[OrganoZ]\r\nText1=\r\n");
    rftest::expectMessage(kTitle, QStringLiteral("ΛΑΘΟΣ"), rf::MsgResult::OK, rf::MsgIcon::Critical);
    EXPECT_EQ(ReadDatFileValue("OrganoZ", "Text1", path), QString());
}

TEST(DataFile, UnwritablePlaceShowsTheDatWriteFailure)
{
    const QString regular = inFolder("plain.txt");
    writeBytes(regular, "x");
    const QStringList places = {regular + "/x.dp501", inFolder("no/such/folder/x.dp501"), QString()};
    for (const QString &place : places) {
        rftest::expectMessage(kTitle, kDatWriteFailed, rf::MsgResult::OK, rf::MsgIcon::Critical);
        EXPECT_FALSE(WriteDatFileValue("ΔΙΚΤΥΩΜΑ ΤΥΠΟΥ L", "Text1", "1", place)) << place.toStdString();
    }
    EXPECT_EQ(rftest::messages().shown.size(), 3u);
    EXPECT_EQ(folderEntries(rftest::tempProgramFolder()), QStringList{"plain.txt"});
}

// ---- the delivered settings file ------------------------------------------------

TEST(DeliveredSettings, CableTableHasThirteenRisingBandsPerCable)
{
    // The file as delivered (the copy beside a built program may have been
    // written by a run of the program since).
    const QString delivered = QStringLiteral(RFBOOK_SOURCE_DIR "/resources/tervak.ini");
    ASSERT_TRUE(QFileInfo::exists(delivered)) << delivered.toStdString();
    ASSERT_TRUE(QFile::copy(delivered, QDir(rftest::tempProgramFolder()).filePath("tervak.ini")));
    EXPECT_EQ(ReadIniValue("Tip", "ss"), kIniMissing);   // first start shows no tips

    double previous58 = 0, previous213 = 0;
    for (int i = 1; i <= 13; ++i) {
        const QString key = QStringLiteral("a(%1)").arg(i);
        const double rg58 = rf::val(ReadIniValue("RG58", key));
        const double rg213 = rf::val(ReadIniValue("RG213", key));
        EXPECT_GT(rg58, previous58) << key.toStdString();
        EXPECT_GT(rg213, previous213) << key.toStdString();
        EXPECT_LT(rg213, rg58) << key.toStdString();   // the thicker cable loses less
        EXPECT_LT(rg58, 1.0) << key.toStdString();      // dB per metre, not per 100 m
        previous58 = rg58;
        previous213 = rg213;
    }
    EXPECT_TRUE(rftest::messages().shown.empty());
}

} // namespace
