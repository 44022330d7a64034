// What the five network designers after a transistor stage share: the Cp
// switch and its refusal, the Q refusal, the pitch rule, their own stored
// values, the first start, the data files and the delivered settings.
#include "lib/settings.h"
#include "pages/networks_1/Form504.h"
#include "tests/pages/networks_1/stage_test_support.h"

#include <QDir>
#include <QFile>

using namespace stage_test;
using matching_test::expectInputMessage;

namespace {

struct Page {
    const char *name, *section, *fileSection, *extension, *fileLabel, *caption, *title;
    Inputs example;
    const char *xsCaption, *xsValue;
    bool xsFollowsCp;
    const char *x2;            // X2 of the example
    const char *qZeroMessage;  // what a press with Q = 0 says
};

const Page kPages[] = {
    {"Form504", "ATFormas504T1", "ΔΙΚΤΥΩΜΑ ΤΥΠΟΥ T1", "dp504", "Label62", "3.4 Δικτυωμα Προσαρμογης τυπου T1",
     "ΤΥΠΟΥ  T1", {"14.2", "12.5", "150", "50", "4"}, "Label60", "Label61", true, "50.67 Ω", " Δωσε Q > Qc "},
    {"Form505", "ATFormas505T2", "ΔΙΚΤΥΩΜΑ ΤΥΠΟΥ T2", "dp505", "Label61", "3.5 Δικτυωμα Προσαρμογης T2",
     "ΤΥΠΟΥ  T2", {"14.2", "12.5", "150", "50", "4"}, "Label59", "Label60", true, "50.67 Ω", " Δωσε Q>0 "},
    {"Form506", "ATFormas506L1", "ΔΙΚΤΥΩΜΑ ΤΥΠΟΥ L1", "dp506", "Label49", "3.6 Δικτυωμα Προσαρμογης τυπου L1",
     "ΤΥΠΟΥ  L1", {"14.2", "12.5", "150", "50", "5"}, "Label59", "Label60", false, "84.28 Ω", " Δωσε Q>0 "},
    {"Form507", "ATFormas507P1", "ΔΙΚΤΥΩΜΑ ΤΥΠΟΥ P1", "dp507", "Label5", "3.7 Δικτυωμα Προσαρμογης τυπου Π1",
     "ΤΥΠΟΥ  Π1", {"14.2", "1000", "20", "50", "12"}, "Label59", "Label60", false, "100.00 Ω", " Δωσε Q>0 "},
    {"Form508", "ATFormas508P2", "ΔΙΚΤΥΩΜΑ ΤΥΠΟΥ P2", "dp508", "Label61", "3.8 Δικτυωμα Προσαρμογης τυπου Π2",
     "ΤΥΠΟΥ  Π2", {"14.2", "10", "20", "50", "5"}, "Label59", "Label60", false, "70.00 Ω", " Δωσε Q>0 "},
};

const char *const kCpParts[] = {"Image11", "Line11", "Line46", "Line47", "Line48", "Image12", "Label57", "Label58"};

QString inFolder(const QString &name) { return QDir(rftest::tempProgramFolder()).filePath(name); }

} // namespace

class StageNetworksTest : public matching_test::PageTest {};

// Typing Cp switches its pictures at once; back to a positive Cp the Cs
// (and on T1/T2 the Xs) captions show again with the values of the last press.
TEST_F(StageNetworksTest, CpZeroThenPositiveShowsTheCaptionsAgain)
{
    for (const Page &p : kPages) {
        SCOPED_TRACE(p.name);
        store(p.section, p.example);
        PageDriver d(p.name);
        const std::string cs = cap(d, "Label58"), xs = cap(d, p.xsValue);
        d.type("Text4", "0");
        for (const char *c : kCpParts)
            EXPECT_FALSE(d.visible(u(c))) << c;
        EXPECT_TRUE(d.visible("Line51"));
        EXPECT_EQ(d.visible(u(p.xsCaption)), !p.xsFollowsCp);
        EXPECT_EQ(d.visible(u(p.xsValue)), !p.xsFollowsCp);
        d.type("Text4", "150");
        for (const char *c : kCpParts)
            EXPECT_TRUE(d.visible(u(c))) << c;
        EXPECT_FALSE(d.visible("Line51"));
        EXPECT_TRUE(d.visible(u(p.xsCaption)));
        EXPECT_TRUE(d.visible(u(p.xsValue)));
        EXPECT_EQ(cap(d, "Label58"), cs);
        EXPECT_EQ(cap(d, p.xsValue), xs);
        EXPECT_TRUE(rftest::messages().shown.empty());
        rftest::resetPages();
    }
}

// A negative Cp warns as it is typed, leaves the drawing, and the press
// refuses it: no result is written.
TEST_F(StageNetworksTest, NegativeCpIsRefusedByThePress)
{
    for (const Page &p : kPages) {
        SCOPED_TRACE(p.name);
        store(p.section, p.example);
        PageDriver d(p.name);
        d.type("Text2", "33");
        expectInputMessage(" Δωσε Cp >= 0 ");
        d.type("Text4", "-5");
        EXPECT_TRUE(d.visible("Image11"));
        EXPECT_FALSE(d.visible("Line51"));
        const std::string rs = cap(d, "Label56"), x2 = cap(d, "Label6");
        expectInputMessage(" Δωσε Cp >= 0 ");
        d.press("Command1");
        EXPECT_TRUE(rftest::messages().expected.empty());
        EXPECT_EQ(cap(d, "Label56"), rs);
        EXPECT_EQ(cap(d, "Label6"), x2);
        rftest::resetPages();
    }
}

// A negative Cp from the settings or a data file warns once, when it is
// written into the box; the press that follows refuses it without a word.
TEST_F(StageNetworksTest, NegativeStoredCpWarnsOnceAtStartUpAndOpen)
{
    for (const Page &p : kPages) {
        SCOPED_TRACE(p.name);
        Inputs negative = p.example;
        negative.Cp = "-5";
        store(p.section, negative);
        rftest::messages().shown.clear();
        expectInputMessage(" Δωσε Cp >= 0 ");
        {
            PageDriver d(p.name);
            EXPECT_EQ(rftest::messages().shown.size(), 1u);
            EXPECT_EQ(cap(d, "Label15"), "");
            EXPECT_EQ(cap(d, "Label56"), "");
            d.type("Text4", "150");
            d.press("Command1");
            EXPECT_EQ(cap(d, "Label15"), p.title);
            const QString path = inFolder(QStringLiteral("neg.") + p.extension);
            QFile::remove(path);
            for (int i = 0; i < kKeys.size(); ++i)
                WriteDatFileValue(u(p.fileSection), kKeys[i], ReadIniValue(u(p.section), kKeys[i]), path);
            rftest::messages().shown.clear();
            const std::string rs = cap(d, "Label56");
            expectInputMessage(" Δωσε Cp >= 0 ");
            rftest::dialogs().answers.push_back(path);
            d.menu("mnuOpenItem");
            EXPECT_EQ(rftest::messages().shown.size(), 1u);
            EXPECT_EQ(d.text("Text4").toStdString(), "-5");
            EXPECT_EQ(cap(d, "Label56"), rs);
        }
        rftest::resetPages();
    }
}

// Designs that divide by Q refuse Q ≤ 0 before anything is written.
TEST_F(StageNetworksTest, QAtOrBelowZeroIsRefused)
{
    for (const Page &p : kPages) {
        for (const char *q : {"0", "-5"}) {
            SCOPED_TRACE(std::string(p.name) + " Q " + q);
            store(p.section, p.example);
            PageDriver d(p.name);
            const std::string x2 = cap(d, "Label6"), x3 = cap(d, "Label7"), v2 = cap(d, "Label17");
            d.type("Text9", u(q));
            const bool t1 = std::string(p.name) == "Form504";
            if (!t1)
                d.type("Text2", "11");   // a new Rs that must not be shown
            const std::string rs = cap(d, "Label56");
            expectInputMessage(p.qZeroMessage);
            d.press("Command1");
            EXPECT_TRUE(rftest::messages().expected.empty());
            if (!t1) {
                EXPECT_EQ(cap(d, "Label56"), rs);
            }
            EXPECT_EQ(cap(d, "Label6"), x2);
            EXPECT_EQ(cap(d, "Label7"), x3);
            EXPECT_EQ(cap(d, "Label17"), v2);
            rftest::resetPages();
        }
    }
}

// With no pitch option selected a coil is wound with p = 2, which is stored;
// panels that wind nothing keep their pitch.
TEST_F(StageNetworksTest, NoPitchOptionWindsWithPitchTwoAndStoresIt)
{
    const struct {
        const char *page;
        const char *p1, *p3;   // stored after the first run
    } cases[] = {{"Form504", "0", "0"}, {"Form505", "0", "2"}, {"Form506", "0", "0"},
                 {"Form507", "0", "0"}, {"Form508", "2", "0"}};
    for (const auto &c : cases) {
        const Page &p = *std::find_if(std::begin(kPages), std::end(kPages),
                                      [&](const Page &x) { return std::string(x.name) == c.page; });
        SCOPED_TRACE(p.name);
        store(p.section, p.example, "0");
        std::string spaced;
        {
            PageDriver d(p.name);
            EXPECT_FALSE(d.value("Option3"));
            EXPECT_FALSE(d.value("Option4"));
            spaced = cap(d, "Label34");
            d.close();
        }
        const std::vector<std::string> s = stored(p.section);
        EXPECT_EQ(s[11], c.p1);
        EXPECT_EQ(s[12], "2");
        EXPECT_EQ(s[13], c.p3);
        rftest::resetPages();
        PageDriver d(p.name);
        EXPECT_TRUE(d.value("Option4"));
        EXPECT_EQ(cap(d, "Label34"), spaced);
        d.chooseWithMouse("Option3");
        d.press("Command1");
        EXPECT_NE(cap(d, "Label34"), spaced);   // close wound: fewer turns
        rftest::resetPages();
    }
}

// Each page stores its own Rp and Cp, whatever another page computes.
TEST_F(StageNetworksTest, AnotherPageDoesNotChangeWhatThisPageStores)
{
    rftest::messages().strict = false;   // the other pages' refusals of Rp 3 do not matter here
    for (const Page &p : kPages) {
        SCOPED_TRACE(p.name);
        for (const Page &q : kPages)
            store(q.section, q.example);
        PageDriver mine(p.name);
        for (const Page &other : kPages) {
            if (&other == &p)
                continue;
            PageDriver d(other.name);
            d.type("Text2", "3");
            d.type("Text4", "77");
            d.press("Command1");
        }
        const QString path = inFolder(QStringLiteral("mine.") + p.extension);
        rftest::dialogs().answers.push_back(path);
        mine.menu("mnuSaveAsItem");
        EXPECT_EQ(ReadDatFileValue(u(p.fileSection), "Rp", path).toStdString(), p.example.Rp);
        EXPECT_EQ(ReadDatFileValue(u(p.fileSection), "Cp", path).toStdString(), p.example.Cp);
        mine.close();
        EXPECT_EQ(stored(p.section)[1], p.example.Rp);
        EXPECT_EQ(stored(p.section)[10], p.example.Cp);
        rftest::resetPages();
    }
}

// No section: every check in its order with its default (a message repeated
// within one action shows once), the diameters of the unused panels
// included; the press then meets the page's own test.
TEST_F(StageNetworksTest, FirstStartWithoutTheSection)
{
    for (const Page &p : kPages) {
        SCOPED_TRACE(p.name);
        for (const char *m : {" Δωσε f>0 ", " Δωσε Rπ>0 ", " Δωσε Rk>0 ", " Δωσε dπ>0 ", " Δωσε dσ>0 ", p.qZeroMessage})
            expectInputMessage(m);
        PageDriver d(p.name);
        EXPECT_TRUE(rftest::messages().expected.empty());
        EXPECT_EQ(d.text("Text7").toStdString(), "0");
        EXPECT_FALSE(d.visible("Image11"));
        d.close();
        EXPECT_EQ(stored(p.section), (std::vector<std::string>{"7.05", "2.88", "250", "2.5", "2.5", "2.5", "1", "1",
                                                               "1", "0", "0", "0", "0", "0"}));
        rftest::resetPages();
    }
}

// Save as writes the page's section with its keys in key order; open reads
// them back (Cp last), fills the boxes and options and presses.
TEST_F(StageNetworksTest, SaveAndOpenTheDataFile)
{
    for (const Page &p : kPages) {
        SCOPED_TRACE(p.name);
        store(p.section, p.example);
        PageDriver d(p.name);
        d.chooseWithMouse("Option3");
        d.type("Text10", "3");
        d.press("Command1");
        const std::string x2 = cap(d, "Label6");
        const QString path = inFolder(QStringLiteral("design.") + p.extension);
        rftest::dialogs().answers.push_back(path);
        d.menu("mnuSaveAsItem");
        EXPECT_EQ(rftest::dialogs().filters.last(), QStringLiteral("Dat Files (*.%1)|*.%1").arg(p.extension));
        EXPECT_EQ(cap(d, p.fileLabel), path.toStdString());
        EXPECT_EQ(ReadDatFileValue(u(p.fileSection), "DP3", path).toStdString(), "3");
        EXPECT_EQ(ReadDatFileValue(u(p.fileSection), "p2", path).toStdString(), "1");
        EXPECT_EQ(ReadDatFileValue(u(p.fileSection), "Cp", path).toStdString(), p.example.Cp);

        typeInputs(d, {"7.05", "2.88", "0", "250", "30"});
        d.chooseWithMouse("Option4");
        d.press("Command1");
        rftest::dialogs().answers.push_back(path);
        d.menu("mnuOpenItem");
        EXPECT_TRUE(rftest::messages().shown.empty());
        EXPECT_EQ(d.text("Text2").toStdString(), p.example.Rp);
        EXPECT_EQ(d.text("Text4").toStdString(), p.example.Cp);
        EXPECT_EQ(d.text("Text10").toStdString(), "3");
        EXPECT_TRUE(d.value("Option3"));
        EXPECT_TRUE(d.visible("Image11"));
        EXPECT_EQ(cap(d, "Label6"), x2);
        rftest::resetPages();
    }
}

// The delivered settings open every page on its first worked example.
TEST_F(StageNetworksTest, DeliveredSettingsOpenOnTheFirstExamples)
{
    QFile::remove(settingsFilePath());
    ASSERT_TRUE(QFile::copy(QStringLiteral(RFBOOK_SOURCE_DIR "/resources/tervak.ini"), settingsFilePath()));
    for (const Page &p : kPages) {
        SCOPED_TRACE(p.name);
        PageDriver d(p.name);
        EXPECT_TRUE(rftest::messages().shown.empty());
        EXPECT_EQ(d.form().caption().toStdString(), p.caption);
        EXPECT_EQ(d.caption("Command1").toStdString(), "ΥΠΟΛΟΓΙΣΜΟΣ ");
        EXPECT_EQ(cap(d, "Label15"), p.title);
        EXPECT_EQ(cap(d, "Label6"), p.x2);
        EXPECT_EQ(d.text("Text7").toStdString(), "2.5");
        EXPECT_TRUE(d.value("Option4"));
        rftest::resetPages();
    }
}

// The Enter key and Tab run f, Rp, Cp, Q, Rk, then the shown panel's boxes.
TEST_F(StageNetworksTest, TabOrder)
{
    store("ATFormas504T1", kPages[0].example);
    PageDriver d("Form504");
    d.focus("Text1");
    for (const char *next : {"Text2", "Text4", "Text9", "Text3", "Text7", "Text8"}) {
        d.tab();
        EXPECT_EQ(d.focusedControl().toStdString(), next);
    }
}

// Entries 3.4 to 3.8 of the chapter 3 index open the five pages.
TEST_F(StageNetworksTest, ChapterThreeIndexOpensThePages)
{
    for (int i = 0; i < 5; ++i) {
        const Page &p = kPages[i];
        SCOPED_TRACE(p.name);
        store(p.section, p.example);
        PageDriver index(QStringLiteral("Form10011"));
        index.select(QStringLiteral("List1"), -1);
        index.select(QStringLiteral("List1"), 3 + i);
        rf::Page &opened = PageDriver::pageNamed(u(p.name));
        EXPECT_TRUE(opened.isShown());
        EXPECT_EQ(opened.form().caption().toStdString(), p.caption);
        EXPECT_TRUE(rftest::messages().shown.empty());
        rftest::resetPages();
    }
}
