// Private-profile INI files in Windows-1253.
#include "platform/cp1253.h"
#include "platform/inifile.h"
#include "platform/messages.h"
#include "tests/support/scripted.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString pathIn(const QString &name) { return QDir(rftest::tempProgramFolder()).filePath(name); }

void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

QByteArray readBytes(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return "<missing>";
    return f.readAll();
}

std::string show(const QByteArray &b) { return b.toStdString(); }

// ---- Windows-1253 -------------------------------------------------------------

TEST(Cp1253, EveryDefinedByteSurvivesTheRoundTrip)
{
    const QList<int> undefined = {0x81, 0x88, 0x8A, 0x8C, 0x8D, 0x8E, 0x8F, 0x90, 0x98,
                                  0x9A, 0x9C, 0x9D, 0x9E, 0x9F, 0xAA, 0xD2, 0xFF};
    for (int b = 0; b < 256; ++b) {
        const QByteArray one(1, char(b));
        const QString text = rf::fromCp1253(one);
        ASSERT_EQ(text.size(), 1);
        if (undefined.contains(b)) {
            EXPECT_EQ(text[0].unicode(), 0xFFFD) << "byte " << b;
            EXPECT_EQ(rf::toCp1253(text), QByteArray("?"));
        } else {
            EXPECT_EQ(rf::toCp1253(text), one) << "byte " << b;
        }
    }
}

struct CharCase {
    const char *utf8;
    const char *cp1253;
};

class Cp1253Chars : public testing::TestWithParam<CharCase> {};

TEST_P(Cp1253Chars, MapsToItsByte)
{
    const QString text = QString::fromUtf8(GetParam().utf8);
    EXPECT_EQ(show(rf::toCp1253(text)), GetParam().cp1253) << GetParam().utf8;
}

INSTANTIATE_TEST_SUITE_P(Table, Cp1253Chars, testing::Values(
    CharCase{"Α", "\xC1"}, CharCase{"Ρ", "\xD1"}, CharCase{"Σ", "\xD3"}, CharCase{"Ω", "\xD9"},
    CharCase{"ά", "\xDC"}, CharCase{"ς", "\xF2"}, CharCase{"ώ", "\xFE"}, CharCase{"Ά", "\xA2"},
    CharCase{"μ", "\xEC"}, CharCase{"µ", "\xB5"}, CharCase{"€", "\x80"}, CharCase{"’", "\x92"},
    CharCase{"ΐ", "\xC0"}, CharCase{"°", "\xB0"},
    // no Windows-1253 form: one "?" per character
    CharCase{"é", "?"}, CharCase{"Ж", "?"}, CharCase{"😀", "?"}, CharCase{"a😀b", "a?b"}));

// ---- reading --------------------------------------------------------------------

TEST(IniRead, AbsentFileSectionOrKeyIsNoValueAndCreatesNothing)
{
    const QString path = pathIn("none.ini");
    EXPECT_FALSE(rf::iniRead(path, "Tip", "ss"));
    EXPECT_FALSE(QFileInfo::exists(path));
    EXPECT_FALSE(rf::iniRead(QString(), "Tip", "ss"));
    EXPECT_FALSE(rf::iniRead(rftest::tempProgramFolder(), "Tip", "ss"));   // a folder

    writeBytes(path, "[Tip]\r\nss=1\r\n[Other]\r\nkey=2\r\n");
    EXPECT_FALSE(rf::iniRead(path, "Nope", "ss"));
    EXPECT_FALSE(rf::iniRead(path, "Tip", "key"));   // key of another section
    EXPECT_EQ(rf::iniRead(path, "Other", "key"), QString("2"));
}

// A file read again and again is parsed once per content, never kept
// longer: an edit of the same size in the same instant, a file removed, a
// file that grew past what is read whole, and files read in turn.
TEST(IniRead, RepeatedReadsSeeEveryEdit)
{
    const QString path = pathIn("again.ini"), other = pathIn("other.ini");
    writeBytes(path, "[Cable]\r\na(1)=0.1\r\na(2)=0.2\r\n");
    writeBytes(other, "[Cable]\r\na(1)=9\r\n");
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(rf::iniRead(path, "Cable", "a(1)"), QString("0.1"));
        EXPECT_EQ(rf::iniRead(other, "cable", "A(1)"), QString("9"));
    }
    QFile inPlace(path);   // same size, same inode, within the same clock tick
    ASSERT_TRUE(inPlace.open(QIODevice::ReadWrite));
    ASSERT_TRUE(inPlace.seek(16));
    ASSERT_EQ(inPlace.write("7"), 1);
    inPlace.close();
    EXPECT_EQ(rf::iniRead(path, "Cable", "a(1)"), QString("0.7"));
    EXPECT_EQ(rf::iniRead(path, "Cable", "a(2)"), QString("0.2"));

    QByteArray big = "[Pad]\r\n";
    while (big.size() < 100 * 1024)
        big += "filler=0123456789012345678901234567890123456789\r\n";
    writeBytes(path, big + "[Cable]\r\na(1)=0.5\r\n");
    EXPECT_EQ(rf::iniRead(path, "Cable", "a(1)"), QString("0.5"));
    writeBytes(path, "[Cable]\r\na(1)=0.3\r\n");
    EXPECT_EQ(rf::iniRead(path, "Cable", "a(1)"), QString("0.3"));
    ASSERT_TRUE(QFile::remove(path));
    EXPECT_FALSE(rf::iniRead(path, "Cable", "a(1)"));
    EXPECT_EQ(rf::iniRead(other, "Cable", "a(1)"), QString("9"));
}

struct ReadCase {
    const char *name;
    QByteArray content;
    const char *section;
    const char *key;
    std::optional<QString> expected;
};

class IniReadTable : public testing::TestWithParam<ReadCase> {};

TEST_P(IniReadTable, FindsTheValue)
{
    const ReadCase &c = GetParam();
    const QString path = pathIn("read.ini");
    writeBytes(path, c.content);
    EXPECT_EQ(rf::iniRead(path, QString::fromUtf8(c.section), QString::fromUtf8(c.key)), c.expected) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Profile, IniReadTable, testing::Values(
    ReadCase{"blanks and letter case are ignored in names, value trimmed",
             "  [ TIP ]  \r\n  SS  =  1  \r\n", "tip", " ss ", QString("1")},
    ReadCase{"lines ending in LF only", "[a]\nx=1\ny=2\n", "a", "y", QString("2")},
    ReadCase{"lines ending in a lone CR", "[a]\rx=1\ry=2\r", "a", "y", QString("2")},
    ReadCase{"LF then CR is an empty line between", "[a]\nx=1\n\ry=2\r\n", "a", "y", QString("2")},
    ReadCase{"a lone CR ends the value", "[a]\r\nx=1\ry=2", "a", "x", QString("1")},
    ReadCase{"a byte-order mark before the first header is skipped", "\xEF\xBB\xBF[Tip]\r\nss=1\r\n", "Tip", "ss",
             QString("1")},
    ReadCase{"a byte-order mark anywhere else is text", "[a]\r\n\xEF\xBB\xBFx=1\r\n", "a", "x", std::nullopt},
    ReadCase{"last line without a line ending", "[a]\r\nx=7.5", "a", "x", QString("7.5")},
    ReadCase{"present key without value reads empty", "[Tip]\r\nss=\r\n", "Tip", "ss", QString("")},
    ReadCase{"value of blanks reads empty", "[Tip]\r\nss=   \r\n", "Tip", "ss", QString("")},
    ReadCase{"value keeps its inner blanks and later '='", "[a]\r\nx= 1 = 2 \r\n", "a", "x", QString("1 = 2")},
    ReadCase{"commented key is no key", "[a]\r\n;x=1\r\n", "a", "x", std::nullopt},
    ReadCase{"keys before any section belong to none", "x=1\r\n[a]\r\ny=2\r\n", "a", "x", std::nullopt},
    ReadCase{"first section of a name counts", "[a]\r\nx=1\r\n[a]\r\nx=2\r\ny=3\r\n", "a", "y", std::nullopt},
    ReadCase{"first key of a name counts", "[a]\r\nx=1\r\nX=2\r\n", "a", "x", QString("1")},
    ReadCase{"a line without '=' is not a key", "[a]\r\nx\r\n", "a", "x", std::nullopt},
    ReadCase{"Greek names in either case", "[\xC4\xC9\xCA\xD4\xD5\xD9\xCC\xC1 \xD4\xD5\xD0\xCF\xD5 \xD0]\r\nf=14.2\r\n",
             "δικτυωμα τυπου π", "f", QString("14.2")},
    ReadCase{"Greek value", "[a]\r\nx=\xC1\xE2\r\n", "a", "x", QString("Αβ")},
    ReadCase{"undefined bytes read as replacement characters", "[a]\r\nx=\xFF\r\n", "a", "x",
             QString(QChar(0xFFFD))}));

// ---- writing --------------------------------------------------------------------

struct WriteCase {
    const char *name;
    QByteArray before;
    const char *section;
    const char *key;
    const char *value;
    QByteArray after;
};

class IniWriteTable : public testing::TestWithParam<WriteCase> {};

TEST_P(IniWriteTable, ChangesOnlyTheOneEntry)
{
    const WriteCase &c = GetParam();
    const QString path = pathIn("write.ini");
    writeBytes(path, c.before);
    ASSERT_TRUE(rf::iniWrite(path, QString::fromUtf8(c.section), QString::fromUtf8(c.key), QString::fromUtf8(c.value)))
        << c.name;
    EXPECT_EQ(show(readBytes(path)), show(c.after)) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Profile, IniWriteTable, testing::Values(
    WriteCase{"replacing a key keeps the bytes of every other line, each ended by CR LF",
              "; cable data\r\n[RG58]\r\na(1)=0.02\n  A(2) = 0.03  \r\nodd line\r\n\r\n[RG213]\r\na(2)=9\r\n\xFF\xAA\r\n",
              "rg58", "a(2)", "0.04",
              "; cable data\r\n[RG58]\r\na(1)=0.02\r\na(2)=0.04\r\nodd line\r\n\r\n[RG213]\r\na(2)=9\r\n\xFF\xAA\r\n"},
    WriteCase{"LF line ends are written as CR LF",
              "[a]\nx=1\ny=2\n", "a", "x", "5", "[a]\r\nx=5\r\ny=2\r\n"},
    WriteCase{"a replaced last line without ending keeps having none",
              "[a]\rx=1", "a", "x", "5", "[a]\r\nx=5"},
    WriteCase{"a new key goes after the last key line, before blanks and comments of the next section",
              "[a]\r\nx=1\r\n\r\n; about b\r\n[b]\r\ny=2\r\n", "a", "z", "3",
              "[a]\r\nx=1\r\nz=3\r\n\r\n; about b\r\n[b]\r\ny=2\r\n"},
    WriteCase{"a new key in a section without keys goes under its header",
              "[a]\r\n\r\n[b]\r\n", "a", "z", "3", "[a]\r\nz=3\r\n\r\n[b]\r\n"},
    WriteCase{"a new key after a last line without ending",
              "[a]\r\nx=1", "a", "y", "2", "[a]\r\nx=1\r\ny=2\r\n"},
    WriteCase{"a new section goes at the end and keeps the others",
              "[RG213]\r\na(1)=0.0077\r\n", "RG58", "a(3)", "0.038",
              "[RG213]\r\na(1)=0.0077\r\n[RG58]\r\na(3)=0.038\r\n"},
    WriteCase{"a new section after a last line without ending",
              "[a]\r\nx=1", "b", "y", "2", "[a]\r\nx=1\r\n[b]\r\ny=2\r\n"},
    WriteCase{"writing into an empty file", "", "Tip", "ss", "1", "[Tip]\r\nss=1\r\n"},
    WriteCase{"only the first section of a name is written",
              "[a]\r\nx=1\r\n[a]\r\ny=2\r\n", "a", "y", "3", "[a]\r\nx=1\r\ny=3\r\n[a]\r\ny=2\r\n"},
    WriteCase{"an empty value is written as such", "[a]\r\nx=1\r\n", "a", "x", "", "[a]\r\nx=\r\n"},
    WriteCase{"line breaks in a value cannot split the entry",
              "[a]\r\n", "a", "x", "1\r\n[b]", "[a]\r\nx=1  [b]\r\n"},
    WriteCase{"Greek section, key and value in Windows-1253",
              "", "ΔΙΚΤΥΩΜΑ ΤΥΠΟΥ Π", "Συχνότητα", "Ωμ €",
              "[\xC4\xC9\xCA\xD4\xD5\xD9\xCC\xC1 \xD4\xD5\xD0\xCF\xD5 \xD0]\r\n\xD3\xF5\xF7\xED\xFC\xF4\xE7\xF4\xE1=\xD9\xEC \x80\r\n"}));

TEST(IniWrite, CreatesTheFileAndReadsBackWhatItWrote)
{
    const QString path = pathIn("new.dp503");
    ASSERT_TRUE(rf::iniWrite(path, "ΔΙΚΤΥΩΜΑ ΤΥΠΟΥ Π", "f", "14.2"));
    EXPECT_EQ(show(readBytes(path)), "[\xC4\xC9\xCA\xD4\xD5\xD9\xCC\xC1 \xD4\xD5\xD0\xCF\xD5 \xD0]\r\nf=14.2\r\n");
    ASSERT_TRUE(rf::iniWrite(path, "ΔΙΚΤΥΩΜΑ ΤΥΠΟΥ Π", "f", "7"));
    ASSERT_TRUE(rf::iniWrite(path, "ΔΙΚΤΥΩΜΑ ΤΥΠΟΥ Π", "Rin", "50"));
    EXPECT_EQ(rf::iniRead(path, "ΔΙΚΤΥΩΜΑ ΤΥΠΟΥ Π", "f"), QString("7"));
    EXPECT_EQ(rf::iniRead(path, "ΔΙΚΤΥΩΜΑ ΤΥΠΟΥ Π", "rin"), QString("50"));
    // the same name with a Latin P is another section
    EXPECT_FALSE(rf::iniRead(path, "ΔΙΚΤΥΩΜΑ ΤΥΠΟΥ P", "f"));
    // characters outside the code page come back as "?"
    ASSERT_TRUE(rf::iniWrite(path, "x", "y", "Жé"));
    EXPECT_EQ(rf::iniRead(path, "x", "y"), QString("??"));
}

// A write never rewrites the settings file in place: the new content goes
// into a file of its own that then takes the old one's name in one step. A
// second name for the old file (a reader that opened it before) still sees
// the old content whole, never a half-written mix.
TEST(IniWrite, ReplacesTheFileInOneStepAndNeverRewritesItInPlace)
{
    const QString path = pathIn("whole.ini");
    const QString oldCopy = pathIn("whole.old");
    const QByteArray before = "[RG58]\r\na(1)=0.02\r\na(2)=0.03\r\n";
    writeBytes(path, before);
    ASSERT_EQ(::link(QFile::encodeName(path).constData(), QFile::encodeName(oldCopy).constData()), 0);

    ASSERT_TRUE(rf::iniWrite(path, "RG58", "a(1)", "0.5"));
    EXPECT_EQ(show(readBytes(path)), "[RG58]\r\na(1)=0.5\r\na(2)=0.03\r\n");
    EXPECT_EQ(show(readBytes(oldCopy)), show(before));
    EXPECT_EQ(QDir(rftest::tempProgramFolder()).entryList(QDir::Files | QDir::Hidden),
              (QStringList{"whole.ini", "whole.old"}));
}

TEST(IniWrite, FailsWhereNoFileCanBeWrittenAndLeavesNoTrace)
{
    const QString folder = rftest::tempProgramFolder();
    const QString regular = pathIn("plain.txt");
    writeBytes(regular, "not a folder");

    EXPECT_FALSE(rf::iniWrite(QString(), "a", "x", "1"));
    EXPECT_FALSE(rf::iniWrite(folder, "a", "x", "1"));                        // a folder
    EXPECT_FALSE(rf::iniWrite(regular + "/x.ini", "a", "x", "1"));            // under a file
    EXPECT_FALSE(rf::iniWrite(pathIn("no/such/deep/x.ini"), "a", "x", "1"));  // missing folders
    EXPECT_FALSE(QFileInfo::exists(pathIn("no")));
    EXPECT_EQ(show(readBytes(regular)), "not a folder");
    // no temporary file is left behind
    EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList{"plain.txt"});
}

// ---- files as people edit them ------------------------------------------------
//
// The same stored values in the forms a settings or page data file takes when
// someone edits it by hand or copies it from another machine. Whatever the
// form, a key is found, a write changes only its own line (or adds one),
// every other line keeps its bytes, every line end is written as CR LF, a
// byte-order mark is not written back, and no second section appears.

const QByteArray kAfterWrite = "[RG58]\r\na(1)=0.02\r\na(2)=0.5\r\n; \xC3\xF1\xE1\xEC\xEC\xDE \xFF\xAA\r\n\r\n"
                               "[RG213]\r\na(2)=9\r\n";
const QByteArray kAfterNewKey = "[RG58]\r\na(1)=0.02\r\na(2)=0.03\r\na(9)=7\r\n; \xC3\xF1\xE1\xEC\xEC\xDE \xFF\xAA\r\n\r\n"
                                "[RG213]\r\na(2)=9\r\n";

enum class Where {
    Plain,   // the file itself
    Large,   // the same lines after more than 16 MiB of other sections
    Link,    // a symbolic link, in a read-only folder, to the file in another folder
};

struct EditedFile {
    const char *name;
    QByteArray before;
    Where where;
};

const EditedFile kEditedFiles[] = {
    {"ByteOrderMark",
     "\xEF\xBB\xBF[RG58]\r\na(1)=0.02\r\na(2)=0.03\r\n; \xC3\xF1\xE1\xEC\xEC\xDE \xFF\xAA\r\n\r\n[RG213]\r\na(2)=9\r\n",
     Where::Plain},
    {"CrOnly", "[RG58]\ra(1)=0.02\ra(2)=0.03\r; \xC3\xF1\xE1\xEC\xEC\xDE \xFF\xAA\r\r[RG213]\ra(2)=9\r", Where::Plain},
    // CR LF, LF and lone CR in turn; "\n\r" is the end of one line and an empty line
    {"MixedEnds", "[RG58]\na(1)=0.02\ra(2)=0.03\r\n; \xC3\xF1\xE1\xEC\xEC\xDE \xFF\xAA\n\r[RG213]\r\na(2)=9\n",
     Where::Plain},
    {"MarkAndCrOnly", "\xEF\xBB\xBF[RG58]\ra(1)=0.02\ra(2)=0.03\r; \xC3\xF1\xE1\xEC\xEC\xDE \xFF\xAA\r\r[RG213]\ra(2)=9\r",
     Where::Plain},
    {"Over16MiB", "[RG58]\r\na(1)=0.02\r\na(2)=0.03\r\n; \xC3\xF1\xE1\xEC\xEC\xDE \xFF\xAA\r\n\r\n[RG213]\r\na(2)=9\r\n",
     Where::Large},
    {"LinkToAnotherFolder",
     "[RG58]\na(1)=0.02\na(2)=0.03\n; \xC3\xF1\xE1\xEC\xEC\xDE \xFF\xAA\n\n[RG213]\na(2)=9\n", Where::Link},
};

enum class Act { ReadKey, WriteKey, WriteNewKey };

// More than 16 MiB of lines that are neither the section nor the key: a
// section of its own with keys of a kilobyte each, made in one piece.
const QByteArray &largePrefix()
{
    static const QByteArray prefix = [] {
        const QByteArray line = "pad=" + QByteArray(1018, 'x') + "\r\n";   // 1024 bytes
        QByteArray all = "[Padding]\r\n";
        all.reserve(all.size() + 17 * 1024 * line.size());
        for (int i = 0; i < 17 * 1024; ++i)
            all += line;
        return all;
    }();
    return prefix;
}

// Equal bytes, or where they first differ (a 17 MiB file is not printed).
testing::AssertionResult sameBytes(const QByteArray &actual, const QByteArray &expected)
{
    if (actual == expected)
        return testing::AssertionSuccess();
    qsizetype at = 0;
    while (at < actual.size() && at < expected.size() && actual[at] == expected[at])
        ++at;
    const qsizetype from = qMax<qsizetype>(0, at - 20);
    return testing::AssertionFailure() << "sizes " << actual.size() << " and " << expected.size()
                                       << ", first difference at byte " << at << ":\n  actual   \""
                                       << actual.mid(from, 60).toStdString() << "\"\n  expected \""
                                       << expected.mid(from, 60).toStdString() << "\"";
}

timespec modified(const QString &path)
{
    struct stat st {};
    ::stat(QFile::encodeName(path).constData(), &st);
    return st.st_mtim;
}

class EditedFiles : public testing::TestWithParam<std::tuple<EditedFile, Act>> {};

TEST_P(EditedFiles, KeepAndFindTheStoredValues)
{
    const auto &[file, act] = GetParam();
    const QString folder = rftest::tempProgramFolder();
    const QByteArray prefix = file.where == Where::Large ? largePrefix() : QByteArray();

    // For a link: the file lives in "shared", the link in "program" points
    // there by a relative path, and "program" is read-only.
    QString path = pathIn("tervak.ini"), stored = path;
    const QString linkFolder = pathIn("program"), linkText = "../shared/data.ini";
    if (file.where == Where::Link) {
        ASSERT_TRUE(QDir(folder).mkpath("program") && QDir(folder).mkpath("shared"));
        stored = pathIn("shared/data.ini");
        path = pathIn("program/tervak.ini");
        ASSERT_TRUE(QFile::link(linkText, path));
    }
    writeBytes(stored, prefix + file.before);
    if (file.where == Where::Link) {
        ASSERT_EQ(::chmod(QFile::encodeName(linkFolder).constData(), 0555), 0);
        // As root the folder can be written all the same; that no file was
        // made in it shows in its time of change, set far back first.
        const timespec past[2] = {{978307200, 0}, {978307200, 0}};
        ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(linkFolder).constData(), past, 0), 0);
    }
    const timespec linkFolderBefore = modified(linkFolder);

    switch (act) {
    case Act::ReadKey:
        EXPECT_EQ(rf::iniRead(path, "rg58", "A(2)"), QString("0.03"));
        EXPECT_EQ(rf::iniRead(path, "RG213", "a(2)"), QString("9"));
        EXPECT_EQ(rf::iniRead(path, "RG58", "a(9)"), std::nullopt);
        EXPECT_TRUE(sameBytes(readBytes(stored), prefix + file.before));   // a read writes nothing
        break;
    case Act::WriteKey:
        ASSERT_TRUE(rf::iniWrite(path, "RG58", "a(2)", "0.5"));
        EXPECT_TRUE(sameBytes(readBytes(stored), prefix + kAfterWrite));
        EXPECT_EQ(rf::iniRead(path, "RG58", "a(2)"), QString("0.5"));
        break;
    case Act::WriteNewKey:
        ASSERT_TRUE(rf::iniWrite(path, "RG58", "a(9)", "7"));
        EXPECT_TRUE(sameBytes(readBytes(stored), prefix + kAfterNewKey));
        EXPECT_EQ(rf::iniRead(path, "RG58", "a(9)"), QString("7"));
        EXPECT_EQ(rf::iniRead(path, "RG58", "a(2)"), QString("0.03"));
        break;
    }
    EXPECT_EQ(readBytes(stored).count("[RG58]"), 1);

    if (file.where == Where::Link) {
        EXPECT_TRUE(QFileInfo(path).isSymLink());
        char target[256] = {};
        ASSERT_GT(::readlink(QFile::encodeName(path).constData(), target, sizeof target - 1), 0);
        EXPECT_EQ(QByteArray(target), linkText.toUtf8());
        EXPECT_EQ(rf::iniWritePlace(path), pathIn("shared/data.ini"));
        // Nothing was made in the link's folder, not even for a moment, and
        // no temporary file stayed beside the target.
        const timespec linkFolderAfter = modified(linkFolder);
        EXPECT_EQ(linkFolderAfter.tv_sec, linkFolderBefore.tv_sec);
        EXPECT_EQ(linkFolderAfter.tv_nsec, linkFolderBefore.tv_nsec);
        EXPECT_EQ(QDir(linkFolder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System),
                  QStringList{"tervak.ini"});
        EXPECT_EQ(QDir(pathIn("shared")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                  QStringList{"data.ini"});
        ::chmod(QFile::encodeName(linkFolder).constData(), 0755);
    } else {
        EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                  QStringList{"tervak.ini"});
    }
}

std::string editedFileCaseName(const testing::TestParamInfo<EditedFiles::ParamType> &info)
{
    static const char *const acts[] = {"ReadKey", "WriteKey", "WriteNewKey"};
    return std::string(std::get<0>(info.param).name) + "_" + acts[int(std::get<1>(info.param))];
}

INSTANTIATE_TEST_SUITE_P(Table, EditedFiles,
                         testing::Combine(testing::ValuesIn(kEditedFiles),
                                          testing::Values(Act::ReadKey, Act::WriteKey, Act::WriteNewKey)),
                         editedFileCaseName);

// Files are read in pieces of 64 KiB: a CR that is the last byte of a piece
// may be the first half of a CR LF or a line end of its own.
TEST(IniWrite, ALineEndAtTheEdgeOfAReadIsOneEnd)
{
    const QString path = pathIn("edge.ini");
    for (const QByteArray &end : {QByteArray("\r\n"), QByteArray("\r")}) {
        const QByteArray head = "[a]\r\n; ";
        const QByteArray comment = head + QByteArray(65535 - head.size(), '-');   // its end starts at byte 65535
        writeBytes(path, comment + end + "x=1" + end + "y=2" + end);
        ASSERT_TRUE(rf::iniWrite(path, "a", "x", "5"));
        EXPECT_TRUE(readBytes(path) == comment + "\r\nx=5\r\ny=2\r\n") << "end " << end.size();
        EXPECT_EQ(rf::iniRead(path, "a", "y"), QString("2"));
    }
}

// A chain of links that never ends is no place to write; a link to a file
// not made yet leads to where the file is made.
TEST(IniWrite, LinksInACircleOrToNothingYet)
{
    const QString loop = pathIn("loop.ini");
    ASSERT_TRUE(QFile::link("loop.ini", loop));
    EXPECT_EQ(rf::iniWritePlace(loop), QString());
    EXPECT_FALSE(rf::iniWrite(loop, "a", "x", "1"));
    EXPECT_FALSE(rf::iniRead(loop, "a", "x"));
    EXPECT_TRUE(QFileInfo(loop).isSymLink());

    // A link to a file not made yet: the write makes the target, the link stays.
    ASSERT_TRUE(QDir(rftest::tempProgramFolder()).mkpath("shared"));
    const QString ahead = pathIn("ahead.ini");
    ASSERT_TRUE(QFile::link("shared/later.ini", ahead));
    EXPECT_FALSE(rf::iniRead(ahead, "a", "x"));
    ASSERT_TRUE(rf::iniWrite(ahead, "a", "x", "1"));
    EXPECT_TRUE(QFileInfo(ahead).isSymLink());
    EXPECT_EQ(show(readBytes(pathIn("shared/later.ini"))), "[a]\r\nx=1\r\n");
}

// ---- two programs writing one file ----------------------------------------------
//
// The program may run twice; both copies write the settings file, and a write
// reads the file, changes one line and replaces the file. Two real programs
// (tests/support/ini_writer.cpp) write keys of their own sections into one
// file at the same time: every value each of them wrote is in the file at
// the end. Without the lock one program replaces the file with a copy read
// before the other's write, and that value is gone.
//
// The file lives in memory (/dev/shm) where the machine has that: every write
// is flushed to the disk before it replaces the file, and on a disk the
// thousands of flushes, not the lock, would take most of a minute.
TEST(IniWriteLock, TwoProgramsWritingOneFileAtOnceKeepEveryValue)
{
    QTemporaryDir folder(QFileInfo(QStringLiteral("/dev/shm")).isWritable()
                             ? QStringLiteral("/dev/shm/rfbook-test-XXXXXX")
                             : QDir::temp().filePath(QStringLiteral("rfbook-test-XXXXXX")));
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath("tervak.ini");
    constexpr int kWrites = 1500;
    QProcess first, second;
    for (QProcess *p : {&first, &second})
        p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    first.start(RFBOOK_INI_WRITER, {"write", path, "A", QString::number(kWrites)});
    second.start(RFBOOK_INI_WRITER, {"write", path, "B", QString::number(kWrites)});
    for (QProcess *p : {&first, &second}) {
        ASSERT_TRUE(p->waitForFinished(120000));
        EXPECT_EQ(p->exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(p->exitCode(), 0) << "a write failed";
    }
    int lost = 0;
    for (const char *section : {"A", "B"})
        for (int i = 0; i < kWrites; ++i) {
            const QString want = QStringLiteral("%1-%2").arg(section).arg(i);
            if (rf::iniRead(path, section, QStringLiteral("k%1").arg(i)) != want && ++lost <= 5)
                ADD_FAILURE() << "k" << i << " of " << section << " is lost";
        }
    EXPECT_EQ(lost, 0);
    // The lock went with the last write.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"tervak.ini"});
}

// A program killed while it held the lock leaves the lock file behind: the
// next write takes it over at once instead of failing.
TEST(IniWriteLock, ALockLeftByAKilledProgramIsTakenOver)
{
    const QString path = pathIn("tervak.ini");
    writeBytes(path, "[Tip]\r\nss=1\r\n");
    QProcess holder;
    holder.start(RFBOOK_INI_WRITER, {"hold", path});
    ASSERT_TRUE(holder.waitForReadyRead(30000));
    ASSERT_EQ(holder.readLine().trimmed(), QByteArray("held"));
    holder.kill();
    ASSERT_TRUE(holder.waitForFinished(30000));
    ASSERT_TRUE(QFileInfo::exists(path + ".lock"));

    QElapsedTimer took;
    took.start();
    ASSERT_TRUE(rf::iniWrite(path, "Tip", "ss", "0"));
    EXPECT_LT(took.elapsed(), rf::kIniLockWait.count());
    EXPECT_EQ(show(readBytes(path)), "[Tip]\r\nss=0\r\n");
    EXPECT_EQ(QDir(rftest::tempProgramFolder()).entryList(QDir::Files | QDir::Hidden), QStringList{"tervak.ini"});
}

// While another program holds the lock the write waits for it; one that is
// not given up in time makes the write fail and leaves the file as it was.
// Once the lock is free the same write goes through.
TEST(IniWriteLock, ALockHeldTooLongFailsTheWriteAndChangesNothing)
{
    const QString path = pathIn("tervak.ini");
    const QByteArray before = "[Tip]\r\nss=1\r\n";
    writeBytes(path, before);
    QLockFile other(path + ".lock");
    ASSERT_TRUE(other.tryLock(0));

    QElapsedTimer took;
    took.start();
    EXPECT_FALSE(rf::iniWrite(path, "Tip", "ss", "0", std::chrono::milliseconds(300)));
    EXPECT_GE(took.elapsed(), 300);
    EXPECT_EQ(show(readBytes(path)), show(before));

    other.unlock();
    ASSERT_TRUE(rf::iniWrite(path, "Tip", "ss", "0", std::chrono::milliseconds(300)));
    EXPECT_EQ(show(readBytes(path)), "[Tip]\r\nss=0\r\n");
}

// Within one user action, once a write has given up on a lock that another
// program keeps, the action's later writes of that file do not wait for it
// again: an action waits one timeout at most. A file whose lock is free is
// still written in that action, and the next action waits again.
TEST(IniWriteLock, AnActionGivesUpOnAHeldLockOnce)
{
    const QString path = pathIn("tervak.ini"), other = pathIn("other.dp501");
    const QByteArray before = "[Tip]\r\nss=1\r\n";
    writeBytes(path, before);
    QLockFile held(path + ".lock");
    ASSERT_TRUE(held.tryLock(0));
    const qint64 timeout = rf::kIniLockWait.count();

    QElapsedTimer took;
    {
        rf::MessageAction action;
        took.start();
        EXPECT_FALSE(rf::iniWrite(path, "Tip", "ss", "0"));
        EXPECT_GE(took.elapsed(), timeout);
        took.restart();
        EXPECT_FALSE(rf::iniWrite(path, "Tip", "ss", "0"));
        EXPECT_FALSE(rf::iniWrite(path, "RG58", "a(1)", "0.5"));
        EXPECT_LT(took.elapsed(), timeout / 2) << "a later write waited again";
        EXPECT_TRUE(rf::iniWrite(other, "OrganoZ", "Text1", "5"));
    }
    EXPECT_EQ(show(readBytes(path)), show(before));
    EXPECT_EQ(show(readBytes(other)), "[OrganoZ]\r\nText1=5\r\n");

    rf::MessageAction next;
    took.restart();
    EXPECT_FALSE(rf::iniWrite(path, "Tip", "ss", "0", std::chrono::milliseconds(300)));
    EXPECT_GE(took.elapsed(), 300);
}

// A program killed after creating the lock file and before writing its
// process id into it leaves a lock that names no process. Once it is older
// than the write timeout it is abandoned: the write takes it over at once.
// A younger one may be a program taking the lock right now, and the write
// waits for it as for any other (and leaves it alone); so does an old lock
// that names a program still running.
struct AbandonedLock {
    const char *content;
    int ageSeconds;
    bool takenOver;
};

class IniWriteAbandonedLock : public testing::TestWithParam<AbandonedLock> {};

TEST_P(IniWriteAbandonedLock, IsTakenOverOnlyWhenOldAndNamingNoProcess)
{
    const AbandonedLock &c = GetParam();
    const QString path = pathIn("tervak.ini"), lockPath = path + ".lock";
    const QByteArray before = "[Tip]\r\nss=1\r\n";
    writeBytes(path, before);
    QLockFile live(lockPath);
    if (c.content) {
        writeBytes(lockPath, c.content);
    } else {
        ASSERT_TRUE(live.tryLock(0));   // names this test's process
    }
    const QByteArray lockBytes = readBytes(lockPath);
    {
        QFile lock(lockPath);
        ASSERT_TRUE(lock.open(QIODevice::ReadWrite));
        ASSERT_TRUE(lock.setFileTime(QDateTime::currentDateTimeUtc().addSecs(-c.ageSeconds),
                                     QFileDevice::FileModificationTime));
    }

    QElapsedTimer took;
    took.start();
    const bool written = c.takenOver ? rf::iniWrite(path, "Tip", "ss", "0")
                                     : rf::iniWrite(path, "Tip", "ss", "0", std::chrono::milliseconds(300));
    const qint64 elapsed = took.elapsed();
    if (c.takenOver) {
        EXPECT_TRUE(written);
        EXPECT_LT(elapsed, rf::kIniLockWait.count() / 2);
        EXPECT_EQ(show(readBytes(path)), "[Tip]\r\nss=0\r\n");
        EXPECT_EQ(QDir(rftest::tempProgramFolder()).entryList(QDir::Files | QDir::Hidden).join(' ').toStdString(),
                  "tervak.ini");
    } else {
        EXPECT_FALSE(written);
        EXPECT_GE(elapsed, 300);
        EXPECT_EQ(show(readBytes(path)), show(before));
        EXPECT_EQ(show(readBytes(lockPath)), show(lockBytes));
    }
}

INSTANTIATE_TEST_SUITE_P(Table, IniWriteAbandonedLock, testing::Values(
    AbandonedLock{"", 10, true},
    AbandonedLock{"\n", 10, true},
    AbandonedLock{"rfbook\nhost\n", 10, true},
    AbandonedLock{"0\nrfbook\n", 10, true},
    AbandonedLock{"", 0, false},
    AbandonedLock{"\n", 0, false},
    AbandonedLock{nullptr, 10, false}));

} // namespace
