// The reference-design Yagi page: worked examples, the checks (a thin end
// of no diameter refused), the element rows and sketches, the remembered
// inputs and data files, and the seven matching hand-offs.
#include "lib/module1.h"
#include "lib/settings.h"
#include "pages/yagi_nbs/Form170.h"
#include "platform/numbers.h"
#include "tests/pages/matching_methods/matching_test_support.h"

#include <QDir>
#include <QFile>
#include <algorithm>
#include <functional>
#include <tuple>
#include <vector>

using namespace matching_test;
using rftest::PageDriver;

namespace {

const QString kSection = QStringLiteral("ATFormas170YagiUdaWexol");
const char *const kFreqMsg = " Δωστε συχνοτητα σε (MHZ)    f >0 ";
const char *const kDiameterMsg = " Δωστε διαμετρο στοιχειων σε (mm) dmax>dmin ";
const char *const kDminMsg = " Δωστε διαμετρο στοιχειων σε (mm) dmin>0 ";
const char *const kBoomMsg = " Δωστε διαμετρο δοκου στηριξης σε (mm) dδ > 0 ";
const QString kFilter = QStringLiteral("Dat Files (*.yg170)|*.yg170");

// The count options by N, and the mounting options.
const std::vector<std::pair<int, const char *>> kCounts = {{2, "Option10"}, {3, "Option1"},  {4, "Option11"},
                                                           {5, "Option2"},  {6, "Option3"},  {12, "Option4"},
                                                           {15, "Option6"}, {17, "Option5"}};
const char *countOption(int n)
{
    for (const auto &[count, option] : kCounts)
        if (count == n)
            return option;
    return nullptr;
}

QString inFolder(const QString &name) { return QDir(rftest::tempProgramFolder()).filePath(name); }

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

void store(const char *f, const char *dmax, const char *dmin, const char *dboom)
{
    for (auto [key, value] : {std::pair{"f", f}, {"dmax", dmax}, {"dmin", dmin}, {"dboom", dboom}})
        WriteIniValue(kSection, u(key), u(value));
}
std::string stored(const char *key) { return ReadIniValue(kSection, u(key)).toStdString(); }

Form170 &page() { return rf::pages().get<Form170>(); }

struct Inputs {
    const char *f, *dmax, *dmin, *dboom;
};

// Types the inputs, chooses the count and the mounting (each recomputes) and presses.
void compute(PageDriver &d, const Inputs &in, int n, const char *mounting = "Option7")
{
    for (auto [box, text] : {std::pair{"Text1", in.f}, {"Text2", in.dmax}, {"Text3", in.dmin}, {"Text4", in.dboom}})
        d.type(u(box), u(text));
    d.chooseWithMouse(u(countOption(n)));
    d.chooseWithMouse(u(mounting));
    d.press("Command1");
}

std::vector<std::string> captions(PageDriver &d, int from, int to)
{
    std::vector<std::string> v;
    for (int i = from; i <= to; ++i)
        v.push_back(cap(d, QStringLiteral("Label%1").arg(i).toUtf8().constData()));
    return v;
}

// Names of the visible bars and row labels.
std::vector<QString> visibleDrawing(PageDriver &d)
{
    std::vector<QString> v;
    for (int i = 1; i <= 18; ++i)
        if (d.visible(QStringLiteral("Line%1").arg(i)))
            v.push_back(QStringLiteral("Line%1").arg(i));
    for (int i = 1; i <= 33; ++i)
        if (d.visible(QStringLiteral("Label%1").arg(i)))
            v.push_back(QStringLiteral("Label%1").arg(i));
    return v;
}
std::vector<QString> drawingOf(int n)
{
    std::vector<QString> v;
    for (int k = 1; k <= n; ++k)
        v.push_back(QStringLiteral("Line%1").arg(k + 1));
    for (int k = 1; k <= n; ++k)
        v.push_back(QStringLiteral("Label%1").arg(k));
    for (int j = 1; j < n; ++j)
        v.push_back(QStringLiteral("Label%1").arg(17 + j));
    return v;
}

// Opens the page on stored inputs that pass the checks (144 MHz, 25.4 mm,
// 20 mm boom): the two-element design, insulated.
class Form170Test : public PageTest {
protected:
    void SetUp() override
    {
        PageTest::SetUp();
        store("144", "25.4", "25.4", "20");
    }
};

// ---- the page ------------------------------------------------------------------------------

TEST_F(Form170Test, OpensByNameWithItsDesignState)
{
    ASSERT_TRUE(rf::pages().isBuilt("Form170"));
    ASSERT_TRUE(rf::openPage("Form170"));
    PageDriver d("Form170", false);
    EXPECT_EQ(d.form().caption(), u("1.4.1  Υπολογισμος κεραιων Yagi-Uda  κατα ARRL και ΝΒS"));
    EXPECT_TRUE(d.value("Option10"));
    EXPECT_TRUE(d.value("Option7"));
    EXPECT_EQ(cap(d, "Label53"), "(ΒΕΛΤΙΣΤΟΠΟΙΗΜΕΝΗ)");
    // Count options left to right; mounting options Option7, Option9, Option8 from the top.
    double left = -1;
    for (const auto &[n, option] : kCounts) {
        EXPECT_GT(d.control(u(option)).leftTw(), left) << option;
        left = d.control(u(option)).leftTw();
    }
    EXPECT_LT(d.control("Option7").topTw(), d.control("Option9").topTw());
    EXPECT_LT(d.control("Option9").topTw(), d.control("Option8").topTw());
    EXPECT_EQ(d.control("Label2").widget()->toolTip(),
              u("Ενεργο Διπολο Πατειστε εδω για να υπολογισετε την προσαρμογη του"));
    EXPECT_EQ(d.control("Label8").widget()->toolTip(), u("6ος  Κατευθυντηρας"));
    EXPECT_EQ(d.control("Option3").widget()->toolTip(), u("Αφορα κεραια 6 στοιχειων ,Απολαβης 10.5 dbd. "));
    // Enter moves on from the first three boxes only.
    for (auto [box, next] : {std::pair{"Text1", "Text2"}, {"Text2", "Text3"}, {"Text3", "Text4"}, {"Text4", "Text4"}}) {
        d.focus(u(box));
        d.key(u(box), 13);
        EXPECT_EQ(d.focusedControl().toStdString(), next) << box;
    }
    EXPECT_TRUE(d.form().findMenuItem("mnuDambrelItem")->caption().startsWith(u("7.  Προσαρμογη")));
    EXPECT_GT(d.form().findMenuItem("mnuDambrelItem")->caption().size(), u("7.  Προσαρμογη").size() + 5);
}

TEST_F(Form170Test, WorkedExamples)
{
    const struct {
        const char *what;
        Inputs in;
        int n;
        const char *mounting;
        std::vector<std::pair<const char *, const char *>> shown;
    } cases[] = {
        {"2 elements, 25.4 mm: the table's lengths", {"144", "25.4", "25.4", "25.4"}, 2, "Option7",
         {{"Label1", "104.2"}, {"Label2", "97.4"}, {"Label18", "45.8"}, {"Label34", "50.9 cm"},
          {"Label40", "2 στοιχεια"}, {"Label43", "4.50 dbd"}, {"Label53", "(ΒΕΛΤΙΣΤΟΠΟΙΗΜΕΝΗ)"}}},
        {"through the boom: + 0.403 cm", {"144", "25.4", "25.4", "20"}, 2, "Option8",
         {{"Label1", "104.6"}, {"Label2", "97.8"}, {"Label18", "45.8"}, {"Label34", "50.9 cm"}}},
        {"on top of the boom: + 0.129 cm", {"144", "25.4", "25.4", "20"}, 2, "Option9",
         {{"Label1", "104.3"}, {"Label2", "97.6"}, {"Label18", "45.8"}}},
        {"3 elements, 10 mm", {"144", "10", "10", "20"}, 3, "Option7",
         {{"Label1", "106.2"}, {"Label2", "99.8"}, {"Label3", "94.7"}, {"Label18", "28.7"}, {"Label19", "30.0"},
          {"Label34", "64.5 cm"}}},
        {"5 elements", {"144", "17.7", "17.7", "20"}, 5, "Option7",
         {{"Label40", "5 στοιχεια"}, {"Label43", "9.20 dbd"}, {"Label53", "(κατα N.B.S)"}}},
        {"6 elements: 10.2 dBd, not the tooltip's 10.5", {"144", "17.7", "17.7", "20"}, 6, "Option7",
         {{"Label40", "6 στοιχεια"}, {"Label43", "10.20 dbd"}, {"Label53", "(κατα NBS)"}, {"Label22", "52.0"}}},
        {"17 elements", {"432", "6", "6", "20"}, 17, "Option7",
         {{"Label40", "17 στοιχεια"}, {"Label43", "13.40 dbd"}, {"Label33", "13.9"}}},
        {"above 450 MHz computes all the same", {"1296", "4", "4", "15"}, 2, "Option8",
         {{"Label43", "4.50 dbd"}, {"Label18", "5.1"}}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        PageDriver d("Form170");
        compute(d, c.in, c.n, c.mounting);
        for (const auto &[label, text] : c.shown)
            EXPECT_EQ(cap(d, label), text) << label;
        rftest::resetPages();
    }
}

// dmax 12, dmin 8: the lengths of a 10 mm element, 1.1 % longer for the taper.
TEST_F(Form170Test, TaperCorrectsEveryElementAfterTheBoomCorrection)
{
    PageDriver d("Form170");
    compute(d, {"144", "10", "10", "20"}, 3, "Option8");
    const std::vector<std::string> even = captions(d, 18, 19);
    const yagi_nbs::Design straight = page().design();
    compute(d, {"144", "12", "8", "20"}, 3, "Option8");
    const yagi_nbs::Design &tapered = page().design();
    EXPECT_NEAR(tapered.TaperCorrection, 1.011, 1e-12);
    EXPECT_DOUBLE_EQ(page().Dmean(), 10);
    for (int k = 1; k <= 3; ++k) {
        EXPECT_DOUBLE_EQ(tapered.ElementLength[k - 1], straight.ElementLength[k - 1]);
        const double expected = (straight.ElementLength[k - 1] + straight.BoomCorrection) * 1.011;
        EXPECT_EQ(cap(d, QStringLiteral("Label%1").arg(k).toUtf8().constData()),
                  rf::fmt(expected, "####0.0").toStdString());
    }
    EXPECT_EQ(captions(d, 18, 19), even);   // spacings take no correction
}

// Each check stops the press with its message; the results, the drawing and
// the computed variables stay, while the inputs are kept as typed.
TEST_F(Form170Test, ChecksRefuseAndKeepTheLastResults)
{
    const struct {
        const char *what;
        Inputs in;
        const char *message;
    } cases[] = {
        {"no frequency", {"", "10", "10", "20"}, kFreqMsg},
        {"frequency 0", {"0", "10", "10", "20"}, kFreqMsg},
        {"dmax below dmin", {"50", "8", "12", "20"}, kDiameterMsg},
        {"dmin 0", {"50", "10", "0", "20"}, kDminMsg},
        {"dmin -2", {"50", "10", "-2", "20"}, kDminMsg},
        {"both 0", {"50", "0", "0", "20"}, kDminMsg},
        {"no boom", {"50", "10", "10", "0"}, kBoomMsg},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        PageDriver d("Form170");
        compute(d, {"144", "25.4", "25.4", "20"}, 5);
        const std::vector<std::string> before = captions(d, 1, 34);
        const double dmean = page().Dmean();
        for (auto [box, text] : {std::pair{"Text1", c.in.f}, {"Text2", c.in.dmax}, {"Text3", c.in.dmin},
                                 {"Text4", c.in.dboom}})
            d.type(u(box), u(text));
        expectInputMessage(c.message);
        d.press("Command1");
        EXPECT_EQ(rftest::messages().shown.size(), 1u);
        EXPECT_EQ(captions(d, 1, 34), before);
        EXPECT_EQ(visibleDrawing(d), drawingOf(5));
        EXPECT_EQ(page().Dmean(), dmean);
        EXPECT_EQ(page().design().ElementCount, 5);
        EXPECT_EQ(page().lastFrequency(), rf::val(u(c.in.f)));
        EXPECT_EQ(Freq, page().lastFrequency());
        EXPECT_EQ(page().Dmin(), rf::val(u(c.in.dmin)));
        rftest::resetPages();
        rftest::messages().shown.clear();
        store("144", "25.4", "25.4", "20");
    }
}

// A thin end of no diameter or less passed the checks: a zero taper (every
// element 0.0 cm) or a division by zero after the drawing had changed.
TEST_F(Form170Test, NonPositiveDminIsRefused)
{
    for (const char *dmin : {"-2", "0"}) {
        SCOPED_TRACE(dmin);
        PageDriver d("Form170");
        compute(d, {"144", "25.4", "25.4", "20"}, 2);
        d.type("Text2", "10");
        d.type("Text3", u(dmin));
        expectInputMessage(kDminMsg);
        d.chooseWithMouse("Option2");   // N = 5 clears, then refuses
        EXPECT_EQ(rftest::messages().shown.size(), 1u);
        EXPECT_EQ(cap(d, "Label1"), "");
        EXPECT_EQ(visibleDrawing(d), drawingOf(2));
        EXPECT_EQ(page().design().TaperCorrection, 1);
        rftest::resetPages();
        rftest::messages().shown.clear();
        store("144", "25.4", "25.4", "20");
    }
}

// ---- drawing and options --------------------------------------------------------------------

TEST_F(Form170Test, RowsFollowTheLastComputedCount)
{
    PageDriver d("Form170");
    EXPECT_EQ(visibleDrawing(d), drawingOf(2));   // no boom line after a success
    for (int n : {5, 17, 2, 12}) {
        SCOPED_TRACE(n);
        d.chooseWithMouse(u(countOption(n)));
        EXPECT_EQ(visibleDrawing(d), drawingOf(n));
    }
    // Bars and labels stand where the layout puts them.
    auto &bar = dynamic_cast<rf::Line &>(d.control("Line3"));
    EXPECT_EQ(bar.borderColor, QColor(Qt::red));
    EXPECT_EQ(dynamic_cast<rf::Line &>(d.control("Line2")).borderColor, QColor(Qt::cyan));
    EXPECT_EQ(dynamic_cast<rf::Line &>(d.control("Line9")).borderColor, QColor(Qt::blue));
    EXPECT_LT(d.control("Label1").topTw(), bar.y1);    // odd above
    EXPECT_GT(d.control("Label2").topTw(), bar.y2);    // even below
    const double mid = d.control("Label18").leftTw() + d.control("Label18").widthTw() / 2;
    EXPECT_NEAR(mid, (dynamic_cast<rf::Line &>(d.control("Line2")).x1 + bar.x1) / 2, 1);
}

// Every press writes the boom, the count and the gain, then all seventeen
// element labels and all sixteen spacing labels: 0.0 for the elements and
// spacings the chosen design does not have, so no row keeps its design
// caption or a longer design's value, whatever the mounting adds.
TEST_F(Form170Test, EveryPressWritesAllRows)
{
    PageDriver d("Form170");   // N = 2 at start-up
    auto expectUnusedRowsZero = [&](int n) {
        for (int k = n + 1; k <= 17; ++k)
            EXPECT_EQ(cap(d, QStringLiteral("Label%1").arg(k).toUtf8().constData()), "0.0") << "element " << k;
        for (int j = n; j <= 16; ++j)
            EXPECT_EQ(cap(d, QStringLiteral("Label%1").arg(17 + j).toUtf8().constData()), "0.0") << "spacing " << j;
    };
    {
        SCOPED_TRACE("start-up");
        expectUnusedRowsZero(2);
    }
    compute(d, {"144", "25.4", "25.4", "20"}, 17, "Option8");
    for (int i = 1; i <= 33; ++i)
        EXPECT_NE(cap(d, QStringLiteral("Label%1").arg(i).toUtf8().constData()), "0.0") << i;
    compute(d, {"144", "25.4", "25.4", "20"}, 3, "Option8");   // a boom correction on the three elements only
    {
        SCOPED_TRACE("after seventeen elements");
        expectUnusedRowsZero(3);
        for (int i : {1, 2, 3, 18, 19})
            EXPECT_NE(cap(d, QStringLiteral("Label%1").arg(i).toUtf8().constData()), "0.0") << i;
    }
    d.press("Command2");
    d.press("Command1");
    {
        SCOPED_TRACE("after a clear");
        expectUnusedRowsZero(3);
    }
}

// Options with a refused input: N = 3, 5, 6, 12, 17 clear first, N = 2, 4,
// 15 keep the results; the drawing keeps the last design either way.
TEST_F(Form170Test, CountOptionsWithABadInput)
{
    for (const auto &[n, option] : kCounts) {
        SCOPED_TRACE(option);
        PageDriver d("Form170");
        compute(d, {"144", "25.4", "25.4", "20"}, n == 17 ? 5 : 17);
        const int shownN = n == 17 ? 5 : 17;
        const std::vector<std::string> before = captions(d, 1, 43);
        const std::string source = cap(d, "Label53");
        d.type("Text1", "");
        expectInputMessage(kFreqMsg);
        d.chooseWithMouse(u(option));
        const bool clears = n == 3 || n == 5 || n == 6 || n == 12 || n == 17;
        if (clears) {
            for (int i : {1, 17, 18, 33, 34, 40, 43})
                EXPECT_EQ(cap(d, QStringLiteral("Label%1").arg(i).toUtf8().constData()), "") << i;
            EXPECT_EQ(cap(d, "Label53"), source);   // the design source stays
        } else {
            EXPECT_EQ(captions(d, 1, 43), before);
        }
        EXPECT_EQ(visibleDrawing(d), drawingOf(shownN));
        EXPECT_TRUE(d.value(u(option)));
        rftest::resetPages();
        store("144", "25.4", "25.4", "20");
    }
}

TEST_F(Form170Test, ClearKeepsBarsSketchAndSource)
{
    PageDriver d("Form170");
    compute(d, {"144", "25.4", "25.4", "20"}, 4, "Option9");
    d.press("Command2");
    for (int i = 1; i <= 34; ++i)
        EXPECT_EQ(cap(d, QStringLiteral("Label%1").arg(i).toUtf8().constData()), "") << i;
    EXPECT_EQ(cap(d, "Label40"), "");
    EXPECT_EQ(cap(d, "Label43"), "");
    EXPECT_EQ(cap(d, "Label53"), "(ΒΕΛΤΙΣΤΟΠΟΙΗΜΕΝΗ)");
    EXPECT_EQ(visibleDrawing(d), drawingOf(4));
    EXPECT_FALSE(d.visible("Frame5(0)"));
    EXPECT_EQ(d.text("Text1").toStdString(), "144");
}

// Each mounting uncovers its own sketch, also when its computation is refused.
TEST_F(Form170Test, EachMountingUncoversItsSketch)
{
    const struct {
        const char *option;
        bool frame3, frame4, frame5;
    } cases[] = {
        {"Option8", true, false, true},
        {"Option9", true, true, false},
        {"Option7", false, true, true},
    };
    PageDriver d("Form170");
    EXPECT_FALSE(d.visible("Frame3"));   // start-up: sketch 1
    d.type("Text4", "0");
    for (const auto &c : cases) {
        SCOPED_TRACE(c.option);
        expectInputMessage(kBoomMsg);
        d.chooseWithMouse(u(c.option));
        EXPECT_EQ(d.visible("Frame3"), c.frame3);
        EXPECT_EQ(d.visible("Frame4"), c.frame4);
        EXPECT_EQ(d.visible("Frame5(0)"), c.frame5);
    }
    // Each cover lies over its sketch.
    for (auto [frame, image] : {std::pair{"Frame3", "Image1"}, {"Frame4", "Image2"}, {"Frame5(0)", "Image3"}})
        EXPECT_TRUE(liesExactlyOver(d.control(u(frame)), d.control(u(image)))) << frame;
}

// ---- settings and data files ---------------------------------------------------------------

// No stored values: the boxes show 0, the three presses of start-up stop at
// the frequency check, which says so once, and the drawing keeps its design state.
TEST_F(Form170Test, FirstStartShowsZerosAndOneMessage)
{
    QFile::remove(settingsFilePath());
    expectInputMessage(kFreqMsg);
    PageDriver d("Form170");
    EXPECT_EQ(rftest::messages().shown.size(), 1u);
    for (const char *box : {"Text1", "Text2", "Text3", "Text4"})
        EXPECT_EQ(d.text(u(box)).toStdString(), "0") << box;
    EXPECT_EQ(visibleDrawing(d).size(), 18u + 33u);
    EXPECT_TRUE(d.visible("Line1"));
    EXPECT_EQ(cap(d, "Label7"), "Label7");
    EXPECT_EQ(cap(d, "Label34"), "Label34");
    EXPECT_FALSE(d.visible("Frame3"));
    EXPECT_TRUE(d.visible("Frame4"));
    EXPECT_TRUE(d.visible("Frame5(0)"));
}

// Stored values that fail a check show that check's message once per opening.
TEST_F(Form170Test, RefusedStoredValuesShowOneMessage)
{
    const struct {
        Inputs stored;
        const char *message;
    } cases[] = {
        {{"144", "8", "12", "20"}, kDiameterMsg},
        {{"144", "10", "0", "20"}, kDminMsg},
        {{"144", "10", "10", "-1"}, kBoomMsg},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.message);
        store(c.stored.f, c.stored.dmax, c.stored.dmin, c.stored.dboom);
        expectInputMessage(c.message);
        PageDriver d("Form170");
        EXPECT_EQ(rftest::messages().shown.size(), 1u);
        EXPECT_TRUE(d.visible("Line1"));
        rftest::resetPages();
        rftest::messages().shown.clear();
    }
}

// A key without a value: the settings file's message once, not once per key and press.
TEST_F(Form170Test, EmptyStoredValuesShowOneMessage)
{
    writeFile(settingsFilePath(), "[ATFormas170YagiUdaWexol]\r\nf=\r\ndmax=\r\ndmin=\r\ndboom=\r\n");
    rftest::expectMessage(u("ΠΡΟΣΟΧΗ"), u("Καποια μεταβλητη στο tervak.ini δεν εχει καθολου τιμη ,ΣΥΝΕΧΕΙΣΤΕ"),
                          rf::MsgResult::OK, rf::MsgIcon::Critical);
    expectInputMessage(kFreqMsg);
    PageDriver d("Form170");
    EXPECT_EQ(rftest::messages().shown.size(), 2u);
}

// Closing stores the last press's values, not what was typed since, and the
// page's own frequency, not the shared Freq that another page changed.
TEST_F(Form170Test, UnloadStoresTheLastPress)
{
    PageDriver d("Form170");
    compute(d, {"432", "12", "8", "30"}, 3);
    d.type("Text1", "50");
    d.type("Text2", "4");
    d.menu("mnuBitaItem");
    Freq = 14.2;   // another page has since changed the shared frequency
    d.close();
    EXPECT_EQ(stored("f"), "432");
    EXPECT_EQ(stored("dmax"), "12");
    EXPECT_EQ(stored("dmin"), "8");
    EXPECT_EQ(stored("dboom"), "30");
    // Reopened: the stored inputs, computed.
    PageDriver again("Form170");
    EXPECT_EQ(again.text("Text1").toStdString(), "432");
    EXPECT_EQ(cap(again, "Label40"), "2 στοιχεια");
}

// Refused inputs are stored all the same (kept as the page always did).
TEST_F(Form170Test, RefusedPressStillStoresItsInputs)
{
    PageDriver d("Form170");
    compute(d, {"144", "10", "10", "20"}, 2);
    d.type("Text1", "50");
    d.type("Text3", "12");
    expectInputMessage(kDiameterMsg);
    d.press("Command1");
    const QString path = inFolder("refused.yg170");
    rftest::dialogs().answers.push_back(path);
    d.menu("mnuSaveAsItem");
    EXPECT_EQ(ReadDatFileValue(kSection, "f", path).toStdString(), "50");
    EXPECT_EQ(ReadDatFileValue(kSection, "dst", path).toStdString(), "10");   // of the last success
    d.close();
    EXPECT_EQ(stored("f"), "50");
    EXPECT_EQ(stored("dmin"), "12");
}

TEST_F(Form170Test, SaveThenOpenRestoresAndComputes)
{
    PageDriver d("Form170");
    compute(d, {"432", "12", "8", "25"}, 4);
    const QString path = inFolder("antenna.yg170");
    rftest::dialogs().answers.push_back(path);
    d.menu("mnuSaveAsItem");
    EXPECT_EQ(cap(d, "Label48"), path.toStdString());
    EXPECT_EQ(ReadDatFileValue(kSection, "f", path).toStdString(), "432");
    EXPECT_EQ(ReadDatFileValue(kSection, "dst", path).toStdString(), "10");
    EXPECT_EQ(ReadDatFileValue(kSection, "dboom", path).toStdString(), "25");

    compute(d, {"144", "25.4", "25.4", "20"}, 4);
    rftest::dialogs().answers.push_back(path);
    d.menu("mnuOpenFileItem");   // no element-diameter message: dmin is the mean too
    EXPECT_EQ(rftest::messages().shown.size(), 0u);
    EXPECT_EQ(d.text("Text1").toStdString(), "432");
    EXPECT_EQ(d.text("Text2").toStdString(), "10");
    EXPECT_EQ(d.text("Text3").toStdString(), "10");
    EXPECT_EQ(d.text("Text4").toStdString(), "25");
    EXPECT_EQ(page().lastFrequency(), 432);
    EXPECT_EQ(page().design().ElementCount, 4);
    EXPECT_DOUBLE_EQ(page().design().Lamda, 299.8 / 432);
    EXPECT_EQ(rftest::dialogs().filters, QStringList({kFilter, kFilter}));
}

TEST_F(Form170Test, OpenOfAFileWithoutTheSection)
{
    const QString path = inFolder("other.yg170");
    writeFile(path, "[SomethingElse]\r\nf=7\r\n");
    PageDriver d("Form170");
    rftest::dialogs().answers.push_back(path);
    expectInputMessage(kFreqMsg);
    d.menu("mnuOpenFileItem");
    for (const char *box : {"Text1", "Text2", "Text4"})
        EXPECT_EQ(d.text(u(box)).toStdString(), "0") << box;
    EXPECT_EQ(cap(d, "Label1"), "104.2");   // the last results stay
}

TEST_F(Form170Test, OpenOfEmptyValuesShowsOneMessage)
{
    const QString path = inFolder("empty.yg170");
    writeFile(path, "[ATFormas170YagiUdaWexol]\r\nf=\r\ndst=\r\ndboom=\r\n");
    PageDriver d("Form170");
    rftest::dialogs().answers.push_back(path);
    rftest::expectMessage(u("ΠΡΟΣΟΧΗ"), u("ΛΑΘΟΣ"), rf::MsgResult::OK, rf::MsgIcon::Critical);
    expectInputMessage(kFreqMsg);
    d.menu("mnuOpenFileItem");
    EXPECT_EQ(rftest::messages().shown.size(), 2u);
}

// Cancel empties the path and reads or writes nothing, also after an earlier choice.
TEST_F(Form170Test, CancelEmptiesThePathAndDoesNothingElse)
{
    PageDriver d("Form170");
    const QString path = inFolder("first.yg170");
    rftest::dialogs().answers.push_back(path);
    d.menu("mnuSaveAsItem");
    QFile::remove(path);
    for (const char *item : {"mnuSaveAsItem", "mnuOpenFileItem"}) {
        SCOPED_TRACE(item);
        d.type("Text1", "7");
        d.menu(u(item));
        EXPECT_EQ(cap(d, "Label48"), "");
        EXPECT_FALSE(QFile::exists(path));
        EXPECT_EQ(d.text("Text1").toStdString(), "7");
        EXPECT_EQ(page().lastFrequency(), 144);
    }
}

// A write that fails shows the library's message once per action: closing
// writes four keys, Save As three.
TEST_F(Form170Test, FailingWritesShowOneMessage)
{
    PageDriver d("Form170");
    rftest::dialogs().answers.push_back(inFolder("no/such/folder/x.yg170"));
    rftest::expectMessage(u("ΠΡΟΣΟΧΗ"), u("Δεν μπορει να εντοπιστει η διαδρομη που πρεπει να ανοιχτει το .dat αρχειο"),
                          rf::MsgResult::OK, rf::MsgIcon::Critical);
    d.menu("mnuSaveAsItem");
    EXPECT_EQ(rftest::messages().shown.size(), 1u);

    // The settings file cannot be written where a folder stands in its place.
    ASSERT_TRUE(QFile::remove(settingsFilePath()));
    ASSERT_TRUE(QDir().mkpath(settingsFilePath()));
    rftest::expectMessage(u("ΠΡΟΣΟΧΗ"), u("Δεν μπορει να εντοπιστει η διαδρομη που πρεπει να ανοιχτει το .ini αρχειο"),
                          rf::MsgResult::OK, rf::MsgIcon::Critical);
    d.close();
    EXPECT_EQ(rftest::messages().shown.size(), 2u);
    EXPECT_FALSE(page().isLoaded());
}

// ---- matching hand-offs ----------------------------------------------------------------------

struct Target {
    const char *item, *page;
    std::vector<std::pair<const char *, std::string>> boxes;   // text handed
    std::vector<const char *> locked, unlocked;
    std::vector<std::tuple<const char *, std::string, const char *>> labels;   // visible, caption, lies over
    std::vector<const char *> hidden, disabled;
};

// After 144 MHz, 25.4 mm, insulated, 2 elements: Ld = 0.468 λ = 97.435 cm, R = 49 Ω.
std::vector<Target> targets()
{
    const double Ld = 0.468 * 299.8 / 144 * 100;
    auto cm = [](double v) { return rf::fmt(v, "####0.0 cm").toStdString(); };
    const double boom = 0.22 * (299.8 / 144) * 100 + 2 * 25.4 / 10;
    return {
        {"mnugammaItem", "Form162b", {{"Text1", "144"}, {"Text2", "25.4"}}, {"Text1", "Text2"}, {},
         {{"Label27", cm(Ld), "Label23"}}, {"Command2"}, {"Command1"}},
        {"mnuWmegaItem", "Form166b", {{"Text1", "144"}, {"Text2", "25.4"}}, {"Text1", "Text2"}, {},
         {{"Label31", cm(Ld), "Label17"}}, {"Command2"}, {"Command1"}},
        {"mnuBitaItem", "Form163", {{"Text1", "144"}, {"Text4", "25.4"}, {"Text5", "49"}}, {"Text1", "Text4"},
         {"Text5"},
         {{"Label9", cm(Ld * 0.978), "Label2"}, {"Label10", cm(Ld * 0.489), "Label3"},
          {"Label11", cm(Ld * 0.489), "Label4"}},
         {"Command2"}, {}},
        {"mnuHairpinItem", "Form165", {{"Text1", "144"}, {"Text2", "25.4"}, {"Text5", "49"}}, {"Text1", "Text2"},
         {"Text5"}, {{"Label20", cm(Ld * 0.978), "Label11"}}, {"Command2"}, {}},
        {"mnuClemensItem", "Form168", {{"Text1", "144"}, {"Text2", "25.4"}}, {"Text1", "Text2"}, {},
         {{"Label15", cm(Ld), "Label2"}, {"Label16", cm(Ld * 0.2 / 0.95), "Label1"},
          {"Label17", cm(Ld * 0.2 / 0.95 + 5), "Label8"}, {"Label18", cm(Ld * 0.039 / 0.95), "Label7"}},
         {"Command1", "Command2"}, {}},
        {"mnuDeltaItem", "Form164", {{"Text1", "144"}, {"Text2", "25.4"}}, {"Text1", "Text2"}, {},
         {{"Label15", cm(Ld), "Label1"}}, {"Command2"}, {}},
        {"mnuDambrelItem", "Form167", {{"Text1", "144"}}, {}, {"Text1"},
         {{"Label32", rf::numText(boom).toStdString(), nullptr}}, {}, {}},
    };
}

TEST_F(Form170Test, EachMatchingItemFillsItsTarget)
{
    for (const Target &t : targets()) {
        SCOPED_TRACE(t.item);
        PageDriver d("Form170");
        d.menu(u(t.item));
        PageDriver target(u(t.page), false);
        ASSERT_TRUE(target.page().isShown());
        for (const auto &[box, text] : t.boxes)
            EXPECT_EQ(target.text(u(box)).toStdString(), text) << box;
        for (const char *box : t.locked)
            EXPECT_TRUE(dynamic_cast<rf::TextBox &>(target.control(u(box))).locked()) << box;
        for (const char *box : t.unlocked)
            EXPECT_FALSE(dynamic_cast<rf::TextBox &>(target.control(u(box))).locked()) << box;
        for (const auto &[label, text, under] : t.labels) {
            EXPECT_TRUE(target.visible(u(label))) << label;
            EXPECT_EQ(cap(target, label), text) << label;
            if (under) {
                EXPECT_TRUE(liesExactlyOver(target.control(u(label)), target.control(u(under)))) << label;
            }
        }
        for (const char *button : {"Command1", "Command2"}) {
            const bool hidden = std::find_if(t.hidden.begin(), t.hidden.end(), [&](const char *b) {
                                    return std::string(b) == button;
                                }) != t.hidden.end();
            const bool disabled = std::find_if(t.disabled.begin(), t.disabled.end(), [&](const char *b) {
                                      return std::string(b) == button;
                                  }) != t.disabled.end();
            EXPECT_EQ(target.visible(u(button)), !hidden) << button;
            EXPECT_EQ(target.enabled(u(button)), !disabled) << button;
        }
        rftest::resetPages();
        store("144", "25.4", "25.4", "20");
    }
}

// The beta, delta and line-section pages set Freq at their start-up (14.2,
// 144.3, 183): opened first from the index, then closed, and then filled by
// the Yagi page, they show its own frequency, not their start-up one.
TEST_F(Form170Test, HandOffsCarryThePagesOwnFrequency)
{
    const struct {
        const char *item, *target;
        int indexEntry;
    } cases[] = {{"mnuBitaItem", "Form163", 5}, {"mnuDeltaItem", "Form164", 7}, {"mnuDambrelItem", "Form167", 8}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.item);
        PageDriver d("Form170");
        compute(d, {"432", "10", "10", "20"}, 2);
        openFromIndex(c.indexEntry);
        PageDriver target(u(c.target), false);
        target.close();
        ASSERT_NE(Freq, 432);
        d.menu(u(c.item));
        EXPECT_EQ(target.text("Text1").toStdString(), "432");
        rftest::resetPages();
        store("144", "25.4", "25.4", "20");
    }
}

// A refused press hands on the last computed design with the refused frequency.
TEST_F(Form170Test, RefusedPressHandsTheLastDesignWithItsFrequency)
{
    PageDriver d("Form170");
    d.type("Text1", "50");
    d.type("Text2", "8");
    d.type("Text3", "12");
    expectInputMessage(kDiameterMsg);
    d.press("Command1");
    d.menu("mnuDeltaItem");
    PageDriver delta("Form164", false);
    EXPECT_EQ(delta.text("Text1").toStdString(), "50");
    EXPECT_EQ(delta.text("Text2").toStdString(), "25.4");
    EXPECT_EQ(cap(delta, "Label15"), rf::fmt(0.468 * 299.8 / 144 * 100, "####0.0 cm").toStdString());
}

TEST_F(Form170Test, DrivenElementClickIsTheGammaItem)
{
    PageDriver d("Form170");
    compute(d, {"144", "12", "8", "20"}, 3, "Option8");
    d.click("Label2");
    PageDriver gamma("Form162b", false);
    ASSERT_TRUE(gamma.page().isShown());
    EXPECT_EQ(gamma.text("Text2").toStdString(), "10");
    EXPECT_EQ(cap(gamma, "Label27"), cap(d, "Label2") + " cm");
    EXPECT_FALSE(gamma.enabled("Command1"));
}

} // namespace
