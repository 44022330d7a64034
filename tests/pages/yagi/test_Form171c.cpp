// The long-Yagi designer: the start-up design through the page, the
// mountings (the hidden one included), every element count with its boom,
// gain, beamwidths and rows, the long counts and their result pages, the
// checks and what a refused press leaves, the remembered inputs, the index
// entries that open the page, and the hand-offs from its menus.
#include "lib/module1.h"
#include "pages/yagi/Form171c.h"
#include "pages/yagi/dl6wu_calc.h"
#include "pages/yagi/long_yagi_result_page.h"
#include "platform/system.h"
#include "tests/support/driver.h"
#include "tests/support/scripted.h"
#include "tests/pages/yagi/yagi_designer_cases.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <vector>

using rftest::PageDriver;

namespace {

QString u(const char *s) { return QString::fromUtf8(s); }
std::string cap(PageDriver &d, const QString &label) { return d.caption(label).toStdString(); }
std::string cap(PageDriver &d, const char *label) { return cap(d, u(label)); }
QString labelName(int n) { return QStringLiteral("Label%1").arg(n); }
QString lineName(int n) { return QStringLiteral("Line%1").arg(n); }
QString resultPageName(int n) { return QStringLiteral("Form171c%1").arg(n); }

const QString kSection = QStringLiteral("ATFormas171cYagiUda");
const char *const kFreqMessage = " Δωστε συχνοτητα σε (MHZ)    f >0 MhZ ";
const char *const kDstMessage = " Δωστε διαμετρο στοιχειων σε (mm) dst>0 ";
const char *const kBoomMessage = " Δωστε διαμετρο δοκου στηριξης σε (mm) dδ > 0 ";
const char *const kOwnCaption =
    "1.6.6   Υπολογισμος μακριων κεραιων Yagi-Uda   κατα  DL6WU  (για περισσοτερα απο 8 στοιχεια)";

// The result labels that a count choice empties.
const char *const kResultLabels[] = {"Label34", "Label40", "Label43", "Label51",
                                     "Label56", "Label57", "Label59", "Label61"};

void expectInput(const char *text)
{
    rftest::expectMessage(QStringLiteral("ΠΡΟΣΟΧΗ "), u(text), rf::MsgResult::OK, rf::MsgIcon::Information);
}

namespace cases = yagi_designer_cases;

// The settings file with the page's section as given (none: no file).
void storeSettings(const std::optional<QByteArray> &lines) { cases::storeSettings("ATFormas171cYagiUda", lines); }

void expectStored(const char *f, const char *dst, const char *dboom)
{
    EXPECT_EQ(ReadIniValue(kSection, "f"), u(f));
    EXPECT_EQ(ReadIniValue(kSection, "dst"), u(dst));
    EXPECT_EQ(ReadIniValue(kSection, "dboom"), u(dboom));
}

bool loaded(int n) { return rf::pages().byName(resultPageName(n))->isLoaded(); }

class Form171cTest : public cases::FreshProgram {
protected:
    static void typeInputs(PageDriver &d, const char *f, const char *dst, const char *dboom)
    {
        d.type("Text1", u(f));
        d.type("Text2", u(dst));
        d.type("Text4", u(dboom));
    }
    static Form171c &page() { return rf::pages().get<Form171c>(); }
    static void expectRows(PageDriver &d, int n)
    {
        SCOPED_TRACE(n);
        for (int k = 1; k <= 17; ++k) {
            EXPECT_EQ(d.visible(labelName(k)), k <= n) << "length " << k;
            EXPECT_EQ(d.visible(lineName(k + 1)), k <= n) << "bar " << k;
        }
        for (int j = 1; j <= 16; ++j)
            EXPECT_EQ(d.visible(labelName(17 + j)), j < n) << "spacing " << j;
    }
};

// ---- the design through the page -------------------------------------------------------

// No settings file: 2450 MHz, 2 mm, boom 5 mm, through the boom in contact,
// 17 elements. The first of the three start-up presses runs with no count
// chosen yet; it shows no message and the two after it replace its results.
TEST_F(Form171cTest, StartUpWorkedExample)
{
    PageDriver d("Form171c");
    EXPECT_TRUE(rftest::messages().shown.empty());
    EXPECT_EQ(d.text("Text1"), "2450");
    EXPECT_EQ(d.text("Text2"), "2");
    EXPECT_EQ(d.text("Text4"), "5");
    EXPECT_TRUE(d.value("Option28"));
    EXPECT_TRUE(d.value("Option5"));
    EXPECT_TRUE(d.visible("Frame3"));
    EXPECT_FALSE(d.visible("Frame4"));
    EXPECT_TRUE(d.visible("Frame5"));
    const std::pair<const char *, const char *> summary[] = {
        {"Label57", "24.5 MHZ"},       {"Label59", "0.37 mm"},      {"Label51", "0.32 cm"},
        {"Label56", "27.3 μοιρες"},    {"Label61", "30.4 μοιρες"},  {"Label34", "59.16cm"},
        {"Label40", "17 στοιχεια"},    {"Label43", "14.5 dbd"},
    };
    for (const auto &[label, text] : summary)
        EXPECT_EQ(cap(d, label), text) << label;
    const char *lengths[] = {"5.78", "5.62", "5.38", "5.31", "5.25", "5.18", "5.13", "5.08", "5.03",
                             "4.98", "4.94", "4.90", "4.86", "4.83", "4.80", "4.77", "4.74"};
    const char *spacings[] = {"2.94", "0.92", "2.20", "2.63", "3.06", "3.43", "3.67", "3.85",
                              "4.04", "4.22", "4.41", "4.59", "4.71", "4.77", "4.83", "4.89"};
    for (int k = 1; k <= 17; ++k)
        EXPECT_EQ(cap(d, labelName(k)), lengths[k - 1]) << "element " << k;
    for (int j = 1; j <= 16; ++j)
        EXPECT_EQ(cap(d, labelName(17 + j)), spacings[j - 1]) << "spacing " << j;
    expectRows(d, 17);
    EXPECT_DOUBLE_EQ(Freq, 2450);
    EXPECT_DOUBLE_EQ(Lamda, 29980.0 / 2450);   // centimetres
    EXPECT_EQ(page().design().n, 17);
}

// The mounting correction of each option, and the sketch it uncovers.
// Option8 has no rule of its own: it takes the full correction, as Option28,
// also after the boom changed (a kept c would stay 0.32 cm from boom 5).
TEST_F(Form171cTest, Mountings)
{
    const struct {
        const char *what;
        const char *f, *dst, *dboom;
        std::vector<const char *> choices;
        const char *c;
        std::vector<const char *> lengths;   // Label1, Label2, Label3
        bool frame3, frame4, frame5;
    } cases[] = {
        {"on the boom or rings", "2450", "2", "5", {"Option9"}, "0.16 cm", {"5.62", "5.46", "5.22"}, true, true, false},
        {"insulated", "2450", "2", "5", {"Option7"}, "0.00 cm", {"5.46"}, false, true, true},
        {"through: capped", "1296", "4", "15", {"Option7", "Option28"}, "1.00 cm", {}, true, false, true},
        {"rings: half the cap", "1296", "4", "15", {"Option9"}, "0.50 cm", {}, true, true, false},
        {"through, boom 20", "2450", "2", "20", {"Option7", "Option28"}, "1.33 cm", {"6.80"}, true, false, true},
        // The start-up's c is 0.32 cm (boom 5): Option8 must not keep it.
        {"ARRL, boom 20", "2450", "2", "20", {"Option8"}, "1.33 cm", {"6.80"}, true, false, true},
        {"ARRL, 1296", "1296", "4", "15", {"Option9", "Option8"}, "1.00 cm", {}, true, false, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        fresh();
        PageDriver d("Form171c");
        typeInputs(d, c.f, c.dst, c.dboom);
        for (const char *o : c.choices)
            d.choose(u(o));
        EXPECT_EQ(cap(d, "Label51"), c.c);
        for (std::size_t k = 0; k < c.lengths.size(); ++k)
            EXPECT_EQ(cap(d, labelName(int(k) + 1)), c.lengths[k]);
        EXPECT_EQ(d.visible("Frame3"), c.frame3);
        EXPECT_EQ(d.visible("Frame4"), c.frame4);
        EXPECT_EQ(d.visible("Frame5"), c.frame5);
        EXPECT_EQ(cap(d, "Label40"), "17 στοιχεια");   // a mounting press does not clear
    }
}

// Option8 lies under Option28, at its place and narrower: the mouse finds
// Option28 there, the keyboard still reaches Option8.
TEST_F(Form171cTest, HiddenArrlOptionUnderOption28)
{
    PageDriver d("Form171c");
    rf::Control &arrl = d.control("Option8");
    rf::Control &through = d.control("Option28");
    EXPECT_EQ(arrl.leftTw(), through.leftTw());
    EXPECT_EQ(arrl.topTw(), through.topTw());
    EXPECT_LT(arrl.widthTw(), through.widthTw());
    QWidget *w = arrl.widget();
    EXPECT_EQ(w->parentWidget()->childAt(w->geometry().center()), through.widget());
    EXPECT_TRUE(d.visible("Option8"));
    EXPECT_TRUE(w->focusPolicy() & Qt::TabFocus);
    typeInputs(d, "2450", "2", "20");
    d.chooseWithKeyboard("Option8");
    EXPECT_TRUE(d.value("Option8"));
    EXPECT_FALSE(d.value("Option28"));
    EXPECT_EQ(cap(d, "Label51"), "1.33 cm");
}

// Every count: boom λ × factor, gain, φE, φH, and the rows on the page
// (none for a count that has a result page).
TEST_F(Form171cTest, CountTable)
{
    const struct {
        const char *option;
        int n;
        double factor;
        const char *gain, *phiE, *phiH;
    } counts[] = {
        {"Option10", 2, 0.24, "4.4 dbd", "88.0 μοιρες", "103.2 μοιρες"},
        {"Option1", 3, 0.315, "5.3 dbd", "79.1 μοιρες", "92.7 μοιρες"},
        {"Option11", 4, 0.495, "6.8 dbd", "66.3 μοιρες", "77.6 μοιρες"},
        {"Option2", 5, 0.71, "8.0 dbd", "57.6 μοιρες", "67.2 μοιρες"},
        {"Option3", 6, 0.96, "9.1 dbd", "51.2 μοιρες", "59.6 μοιρες"},
        {"Option14", 7, 1.24, "9.9 dbd", "46.4 μοιρες", "53.8 μοιρες"},
        {"Option15", 8, 1.54, "10.7 dbd", "42.6 μοιρες", "49.2 μοιρες"},
        {"Option16", 9, 1.855, "11.3 dbd", "39.6 μοιρες", "45.6 μοιρες"},
        {"Option17", 10, 2.185, "11.8 dbd", "37.2 μοιρες", "42.6 μοιρες"},
        {"Option18", 11, 2.53, "12.3 dbd", "35.1 μοιρες", "40.1 μοιρες"},
        {"Option4", 12, 2.89, "12.8 dbd", "33.3 μοιρες", "37.9 μοιρες"},
        {"Option19", 13, 3.265, "13.2 dbd", "31.8 μοιρες", "36.0 μοιρες"},
        {"Option20", 14, 3.65, "13.6 dbd", "30.4 μοιρες", "34.3 μοιρες"},
        {"Option21", 15, 4.04, "13.9 dbd", "29.2 μοιρες", "32.8 μοιρες"},
        {"Option6", 16, 4.435, "14.2 dbd", "28.2 μοιρες", "31.5 μοιρες"},
        {"Option5", 17, 4.835, "14.5 dbd", "27.3 μοιρες", "30.4 μοιρες"},
        {"Option22", 19, 5.635, "15.1 dbd", "25.7 μοιρες", "28.3 μοιρες"},
        {"Option23", 21, 6.435, "15.5 dbd", "24.4 μοιρες", "26.7 μοιρες"},
        {"Option24", 27, 8.835, "16.6 dbd", "21.6 μοιρες", "23.0 μοιρες"},
        {"Option25", 30, 10.035, "17.0 dbd", "20.5 μοιρες", "21.6 μοιρες"},
        {"Option26", 34, 11.635, "17.5 dbd", "19.4 μοιρες", "20.0 μοιρες"},
        {"Option12", 39, 13.635, "18.1 dbd", "18.2 μοιρες", "18.5 μοιρες"},
        {"Option27", 44, 15.635, "18.5 dbd", "17.3 μοιρες", "17.3 μοιρες"},
        {"Option13", 50, 18.035, "19.0 dbd", "16.3 μοιρες", "16.3 μοιρες"},
    };
    PageDriver d("Form171c");
    const double lambda = 29980.0 / 2450;
    for (const auto &c : counts) {
        SCOPED_TRACE(c.n);
        d.choose(u(c.option));
        EXPECT_EQ(d.caption("Label34"), rf::fmt(lambda * c.factor, "####0.00cm"));
        EXPECT_EQ(cap(d, "Label40"), std::to_string(c.n) + " στοιχεια");
        EXPECT_EQ(cap(d, "Label43"), c.gain);
        EXPECT_EQ(cap(d, "Label56"), c.phiE);
        EXPECT_EQ(cap(d, "Label61"), c.phiH);
        expectRows(d, c.n <= 17 ? c.n : 0);
        if (c.n > 17) {
            EXPECT_TRUE(rf::pages().byName(resultPageName(c.n))->isShown());
        }
        // All 33 row labels are written whatever the count.
        for (int k = 1; k <= 33; ++k)
            EXPECT_FALSE(d.caption(labelName(k)).isEmpty()) << k;
    }
    // Eight columns of three in rising N, each with its colour and tooltip.
    for (int i = 0; i < Form171c::kCountOptions; ++i) {
        rf::Control &o = d.control(Form171c::countOptionName(i));
        rf::Control &first = d.control(Form171c::countOptionName(i - i % 3));
        EXPECT_EQ(o.leftTw(), first.leftTw()) << i;
        if (i >= 3) {
            EXPECT_GT(o.leftTw(), d.control(Form171c::countOptionName(i - 3)).leftTw()) << i;
        }
        if (i % 3) {
            EXPECT_GT(o.topTw(), d.control(Form171c::countOptionName(i - 1)).topTw()) << i;
        }
        const int n = Form171c::countAt(i);
        EXPECT_EQ(o.widget()->toolTip(), QStringLiteral("Αφορα κεραια %1 στοιχειων").arg(n));
        const QColor back = n <= 7 ? QColor(255, 255, 0) : n <= 17 ? QColor(128, 255, 128) : QColor(224, 224, 224);
        EXPECT_EQ(o.widget()->palette().color(QPalette::Window), back) << n;
    }
    EXPECT_EQ(cap(d, "Option11"), "Ν=4");
    EXPECT_EQ(d.caption("Option11").front().unicode(), 0x039D);   // a Greek capital Nu
}

// ---- long counts ---------------------------------------------------------------------------

// 19 elements at 144 MHz: the result page opens centred with the table;
// the page itself keeps the summary with the long boom and hides its rows.
TEST_F(Form171cTest, NineteenElementsAt144MHz)
{
    PageDriver d("Form171c");
    d.type("Text1", "144");
    d.choose("Option22");
    rf::Page &result = *rf::pages().byName("Form171c19");
    ASSERT_TRUE(result.isShown());
    rf::Form &f = result.form();
    // Centred by its start-up (within the few pixels its frame adds later).
    EXPECT_NEAR(f.topTw(), (rf::screenHeightTw() - f.outerHeightTw()) / 2, 60);
    EXPECT_NEAR(f.leftTw(), (rf::screenWidthTw() - f.outerWidthTw()) / 2, 60);
    auto resultCaption = [&](int label) { return f.find<rf::Label>(labelName(label))->caption(); };
    EXPECT_EQ(resultCaption(18), "49.97");
    EXPECT_EQ(resultCaption(19), "15.61");
    for (int l = 33; l <= 35; ++l)
        EXPECT_EQ(resultCaption(l), "83.28") << l;
    // Element 19 (director 17) by the label rule: Label69.
    const double lambda = 29980.0 / 144;
    const double c = dl6wu::mountingCorrection(dl6wu::Mounting::Full, 5, lambda, 0);
    const auto formula = dl6wu::directorFormula(0.2 / lambda);
    EXPECT_EQ(resultCaption(69), rf::fmt(dl6wu::cutLength(formula.ratio(17), lambda, c), "####0.00"));
    EXPECT_EQ(cap(d, "Label34"), "1173.18cm");
    EXPECT_EQ(cap(d, "Label40"), "19 στοιχεια");
    expectRows(d, 0);
}

// 50 elements fill up to director 48 (Label100) and spacing 49 (Label66);
// 44 elements fill 44 elements and 43 spacings.
TEST_F(Form171cTest, FiftyAndFortyFourElements)
{
    PageDriver d("Form171c");
    d.type("Text1", "144");
    d.choose("Option13");
    const double lambda = 29980.0 / 144;
    const double c = dl6wu::mountingCorrection(dl6wu::Mounting::Full, 5, lambda, 0);
    const auto formula = dl6wu::directorFormula(0.2 / lambda);
    auto director = [&](int k) { return rf::fmt(dl6wu::cutLength(formula.ratio(k), lambda, c), "####0.00"); };
    rf::Form &fifty = rf::pages().byName("Form171c50")->form();
    EXPECT_EQ(fifty.find<rf::Label>("Label100")->caption(), director(48));
    EXPECT_EQ(fifty.find<rf::Label>("Label66")->caption(), "83.28");

    d.choose("Option27");
    auto &fortyFour = *long_yagi::resultPageFor(44);
    EXPECT_EQ(fortyFour.elementCount(), 44);
    EXPECT_EQ(fortyFour.valueLabel(94)->caption(), director(42));   // element 44
    EXPECT_EQ(fortyFour.valueLabel(60)->caption(), "83.28");        // spacing 43
    EXPECT_EQ(fortyFour.spacingLabel(44), nullptr);
    EXPECT_EQ(cap(d, "Label34"), rf::fmt(lambda * 15.635, "####0.00cm").toStdString());
    EXPECT_FALSE(loaded(50));
}

// A long count closes the other seven result pages after its own is shown;
// the results button closes none, and a short count leaves them alone.
TEST_F(Form171cTest, LongCountClosesTheOtherResultPages)
{
    PageDriver d("Form171c");
    d.choose("Option22");   // 19
    EXPECT_TRUE(loaded(19));
    d.choose("Option12");   // 39
    EXPECT_TRUE(rf::pages().byName("Form171c39")->isShown());
    for (int n : long_yagi::kCounts)
        EXPECT_EQ(loaded(n), n == 39) << n;

    // Opened again from elsewhere, then the button: nothing closes.
    rf::pages().byName("Form171c21")->show();
    d.press("Command1");
    EXPECT_TRUE(loaded(21));
    EXPECT_TRUE(loaded(39));
    d.choose("Option3");   // 6 elements: the result pages stay
    EXPECT_TRUE(loaded(21));
    EXPECT_TRUE(loaded(39));
    expectRows(d, 6);

    // An invalid input: the message, no page written or shown, the other
    // seven (39 among them) closed all the same.
    d.type("Text1", "");
    expectInput(kFreqMessage);
    d.choose("Option24");   // 27
    for (int n : long_yagi::kCounts)
        EXPECT_FALSE(loaded(n)) << n;
    for (const char *l : kResultLabels)
        EXPECT_EQ(cap(d, l), "") << l;
}

// The result page is shown while the press still runs, before the page
// writes its own summary (which a count choice has emptied first).
TEST_F(Form171cTest, ResultPageShownBeforeTheSummary)
{
    PageDriver d("Form171c");
    struct ShowWatcher : QObject {
        std::function<void()> onShow;
        bool eventFilter(QObject *o, QEvent *e) override
        {
            if (e->type() == QEvent::Show && o->isWidgetType() && static_cast<QWidget *>(o)->isWindow())
                onShow();
            return false;
        }
    } watcher;
    QString gainAtShow = QStringLiteral("not shown");
    watcher.onShow = [&] {
        if (rf::pages().byName("Form171c30")->isLoaded() && gainAtShow == QStringLiteral("not shown"))
            gainAtShow = page().ui().Label43->caption();
    };
    qApp->installEventFilter(&watcher);
    d.choose("Option25");
    qApp->removeEventFilter(&watcher);
    EXPECT_EQ(gainAtShow, QString());
    EXPECT_EQ(cap(d, "Label43"), "17.0 dbd");
}

// ---- checks, clearing ------------------------------------------------------------------------

// Each check stops the press with its message; the results stay; Freq and
// the page's frequency take the value read, Lamda only after the checks.
TEST_F(Form171cTest, ChecksInOrder)
{
    const struct {
        const char *f, *dst, *dboom, *message;
        double freq;
    } cases[] = {
        {"", "2", "5", kFreqMessage, 0},
        {"-3", "0", "0", kFreqMessage, -3},
        {"0", "2", "5", kFreqMessage, 0},
        {"144", "0", "5", kDstMessage, 144},
        {"144", "-1", "0", kDstMessage, 144},
        {"144", "2", "0", kBoomMessage, 144},
        {"144", "2", "abc", kBoomMessage, 144},
    };
    PageDriver d("Form171c");
    for (const auto &c : cases) {
        SCOPED_TRACE(c.message);
        Lamda = 7;
        typeInputs(d, c.f, c.dst, c.dboom);
        expectInput(c.message);
        d.press("Command1");
        EXPECT_DOUBLE_EQ(Freq, c.freq);
        EXPECT_EQ(Lamda, 7);
        EXPECT_EQ(cap(d, "Label57"), "24.5 MHZ");
        EXPECT_EQ(cap(d, "Label1"), "5.78");
        EXPECT_EQ(cap(d, "Label34"), "59.16cm");
        expectRows(d, 17);
    }
}

// With an empty Text1 a count choice shows the message: N = 12 has emptied
// the results first, N = 16 keeps them on view.
TEST_F(Form171cTest, InvalidCountChoiceClearsExceptSixteen)
{
    PageDriver d("Form171c");
    d.type("Text1", "");
    expectInput(kFreqMessage);
    d.choose("Option6");   // 16
    EXPECT_EQ(cap(d, "Label43"), "14.5 dbd");
    EXPECT_EQ(cap(d, "Label1"), "5.78");
    expectRows(d, 17);
    expectInput(kFreqMessage);
    d.choose("Option4");   // 12
    for (const char *l : kResultLabels)
        EXPECT_EQ(cap(d, l), "") << l;
    for (int k = 1; k <= 33; ++k)
        EXPECT_EQ(cap(d, labelName(k)), "") << k;
    expectRows(d, 17);   // a refused press leaves the rows as they were
}

// Clearing empties the values and leaves the rows and the boxes.
TEST_F(Form171cTest, ClearKeepsTheRows)
{
    PageDriver d("Form171c");
    d.choose("Option10");
    d.press("Command2");
    for (const char *l : kResultLabels)
        EXPECT_EQ(cap(d, l), "") << l;
    for (int k = 1; k <= 33; ++k)
        EXPECT_EQ(cap(d, labelName(k)), "") << k;
    expectRows(d, 2);
    EXPECT_EQ(d.text("Text1"), "2450");
}

// ---- the controls as designed ----------------------------------------------------------------

TEST_F(Form171cTest, CaptionsTooltipsAndMenus)
{
    PageDriver d("Form171c");
    EXPECT_EQ(d.form().caption(), u(kOwnCaption));
    const std::pair<const char *, const char *> captions[] = {
        {"Label35", "Συχνοτητα λειτουργιας σε (ΜΗΖ) :  f=                                                      (+/- )"},
        {"Label36", "Διαμετρος  στοιχειων σε (mm) :   dστ  ="},
        {"Label37", "Διαμετρος κυκλικης ή πλευρα τετραγωνικης, διατομης δοκου σε (mm): dδ="},
        {"Label38", "ΔΕΔΟΜΕΝΑ"},
        {"Label39", "Συνολικο πληθος στοιχειων κεραιας: Ν="},
        {"Label55", "Ευρος δεσμης  (στα -3db) ,περιπου σε (μοιρες)  φE="},
        {"Label60", "Ευρος δεσμης  (στα -3db) ,περιπου σε (μοιρες)  φH="},
        {"Label58", "Tα μηκη των στοιχειων να κοπουν με ακριβεια :  +/-"},
        {"Label48", ""},
        {"Option8", "Περαστα  εν επαφη  ARRL"},
        {"Frame2", "Τροπος στερεωσης των στοιχειων στην μεταλλικη δοκο στηριξης"},
        {"Label45", "Παχος μονωτικου >= dστ"},
        {"Label54", "dστ"},
        {"Label46", "Περαστα σε επαφη με δοκο"},
        {"Label50", "dστ"},
        {"Label47", "Σε επαφη με την μεταλλικη δοκο"},
        {"Label44", "Mονωτικο υλικο"},
        {"Label52", "dστ"},
    };
    for (const auto &[control, caption] : captions)
        EXPECT_EQ(cap(d, control), caption) << control;
    const std::pair<const char *, const char *> tips[] = {
        {"Text1", " Δωστε την συχνοτητα λειτουργιας σε ΜΗΖ"},
        {"Text2", "Δωστε την διαμετρο  στοιχειου σε (mm)"},
        {"Option8", "Ταστοιχεια εινα περαστα στη μεταλλικη δοκο στηριξης  ΜΕΓΙΣΤΗ ΠΡΟΣΑΥΞΗΣΗ"},
        {"Option28", ""},
        {"Command1", "Πατειστε εδω για να υπολογισετε τα στοιχεια της κεραιας."},
        {"Label1", "Ανακλαστηρας"},
    };
    for (const auto &[control, tip] : tips)
        EXPECT_EQ(d.control(u(control)).widget()->toolTip(), u(tip)) << control;
    // The sketch covers are light cyan.
    for (const char *frame : {"Frame3", "Frame4", "Frame5"})
        EXPECT_EQ(d.control(u(frame)).widget()->palette().color(QPalette::Window), QColor(192, 255, 255)) << frame;
    // The frequency box stands inside the blanks of its caption, the band after it.
    EXPECT_GT(d.control("Text1").leftTw(), d.control("Label35").leftTw());
    EXPECT_LT(d.control("Text1").leftTw() + d.control("Text1").widthTw(),
              d.control("Label57").leftTw());

    QStringList bar;
    for (const rf::MenuItem *m : d.form().menus()) {
        QStringList items;
        for (const rf::MenuItem *item : m->items())
            items << item->name + "=" + item->caption();
        bar << m->name + "=" + m->caption() + (items.isEmpty() ? QString() : "[" + items.join(", ") + "]");
    }
    EXPECT_EQ(bar, QStringList({u("mnuFileItem=Αρχειο[mnuprintItem=Εκτυπωση, mnuTipota1Item=-, mnuExitItem=Εξοδος]"),
                                u("mnuMatcingItem=Προσαρμογες[mnuGammaItem=Διπολο Γ, mnuTipota2Item=-, "
                                  "mnuFoldedItem=Αναδιπλωμενο διπολο]"),
                                u("mnuStackingItem=Κεραιες σε φαση")}));
}

// ---- remembered inputs ------------------------------------------------------------------------

TEST_F(Form171cTest, StoredValuesAtStartUp)
{
    const struct {
        const char *what;
        std::optional<QByteArray> section;
        const char *f, *dst, *dboom;
    } cases[] = {
        {"no file", std::nullopt, "2450", "2", "5"},
        {"all three", QByteArray("f=144.3\r\ndst=6\r\ndboom=20\r\n"), "144.3", "6", "20"},
        {"dst 0", QByteArray("f=432\r\ndst=0\r\ndboom=20\r\n"), "2450", "2", "5"},
        {"dboom missing", QByteArray("f=432\r\ndst=4\r\n"), "2450", "2", "5"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        rftest::resetPages();
        storeSettings(c.section);
        PageDriver d("Form171c");
        EXPECT_EQ(d.text("Text1"), u(c.f));
        EXPECT_EQ(d.text("Text2"), u(c.dst));
        EXPECT_EQ(d.text("Text4"), u(c.dboom));
        EXPECT_DOUBLE_EQ(page().remembered().f, rf::val(u(c.f)));
        EXPECT_EQ(cap(d, "Label40"), "17 στοιχεια");
        d.close();
        expectStored(c.f, c.dst, c.dboom);
    }
}

TEST_F(Form171cTest, TypedButNotPressedIsNotStored)
{
    PageDriver d("Form171c");
    typeInputs(d, "144.3", "6", "15");
    d.press("Command1");
    d.type("Text1", "1296");
    d.close();
    expectStored("144.3", "6", "15");
}

// A refused press changes neither what closing stores nor what the next
// opening shows; Freq still takes the frequency read.
TEST_F(Form171cTest, RefusedPressKeepsTheLastValidSet)
{
    PageDriver d("Form171c");
    typeInputs(d, "144.3", "6", "15");
    d.press("Command1");
    const struct {
        const char *f, *dst, *dboom, *message;
    } refused[] = {
        {"", "6", "15", kFreqMessage},
        {"432", "", "15", kDstMessage},
        {"432", "6", "-2", kBoomMessage},
    };
    for (const auto &r : refused) {
        SCOPED_TRACE(r.message);
        typeInputs(d, r.f, r.dst, r.dboom);
        expectInput(r.message);
        d.press("Command1");
        EXPECT_DOUBLE_EQ(Freq, rf::val(u(r.f)));
        EXPECT_DOUBLE_EQ(page().remembered().f, 144.3);
        EXPECT_DOUBLE_EQ(page().remembered().dst, 6);
        EXPECT_DOUBLE_EQ(page().remembered().dboom, 15);
    }
    d.close();
    expectStored("144.3", "6", "15");
    PageDriver again("Form171c");
    EXPECT_EQ(again.text("Text1"), "144.3");
    EXPECT_EQ(cap(again, "Label51"), "0.35 cm");
}

// Each settings-file message appears once per opening and once per closing.
TEST_F(Form171cTest, SettingsMessagesOncePerOpeningAndClosing)
{
    storeSettings(QByteArray("f=\r\ndst=\r\ndboom=\r\n"));
    cases::expectEmptyValueMessage();
    PageDriver d("Form171c");
    EXPECT_EQ(rftest::messages().shown.size(), 1u);
    EXPECT_EQ(d.text("Text1"), "2450");
    cases::UnwritableSettings nowhere;
    cases::expectUnwritableMessage();
    d.close();
    EXPECT_EQ(rftest::messages().shown.size(), 2u);
}

// The main window's exit unloads the open pages first: the page stores its
// last valid set.
TEST_F(Form171cTest, EndingTheProgramStoresTheValues)
{
    cases::MainWindowExit program;
    PageDriver d("Form171c");
    typeInputs(d, "144.3", "6", "20");
    d.press("Command1");
    d.type("Text2", "0");
    expectInput(kDstMessage);
    d.press("Command1");
    program.exit();
    EXPECT_EQ(program.ends(), 1);
    EXPECT_FALSE(page().isLoaded());
    expectStored("144.3", "6", "20");
}

// ---- the index entries -----------------------------------------------------------------------

// 1.4.8 and 1.6.6 open the page as it is; 1.4.14 also gives it its caption,
// on an open page too, keeping inputs and results.
TEST_F(Form171cTest, IndexEntriesAndCaptions)
{
    PageDriver chapter14(QStringLiteral("Form1004"));
    chapter14.select("List1", 7);   // 1.4.8
    ASSERT_TRUE(rf::pages().isBuilt("Form171c"));
    ASSERT_TRUE(page().isShown());
    EXPECT_EQ(page().form().caption(), u(kOwnCaption));
    PageDriver d("Form171c", false);
    typeInputs(d, "144.3", "6", "15");
    d.choose("Option3");

    const QString retitled = u("1.4.14   Υπολογισμός κεραιών Yagi - Uda  κατά DL6WU");
    chapter14.select("List1", 13);   // 1.4.14
    EXPECT_EQ(page().form().caption(), retitled);
    EXPECT_EQ(d.text("Text1"), "144.3");
    EXPECT_TRUE(d.value("Option3"));
    EXPECT_EQ(cap(d, "Label40"), "6 στοιχεια");
    EXPECT_EQ(cap(d, "Label51"), "0.35 cm");

    PageDriver chapter16(QStringLiteral("Form1006"));
    chapter16.select("List1", 5);   // 1.6.6
    EXPECT_TRUE(page().isShown());
    EXPECT_EQ(page().form().caption(), retitled);
    EXPECT_EQ(cap(d, "Label40"), "6 στοιχεια");

    // Closed, then opened from 1.6.6: the design caption and the start-up.
    d.close();
    chapter16.select("List1", -1);
    chapter16.select("List1", 5);
    EXPECT_EQ(page().form().caption(), u(kOwnCaption));
    EXPECT_EQ(page().ui().Text1->text(), "144.3");
    EXPECT_TRUE(page().ui().counts[15]->value());

    // 1.4.14 on a closed page opens it with the new caption.
    page().mnuExitItem_Click();
    chapter14.select("List1", -1);
    chapter14.select("List1", 13);
    EXPECT_TRUE(page().isShown());
    EXPECT_EQ(page().form().caption(), retitled);
}

// ---- hand-offs -------------------------------------------------------------------------------

// 144.3 MHz, 6 mm, boom 15 mm, through the boom: L(DE) 97.85 cm, c 0.35 cm.
class Form171cHandOffs : public Form171cTest {
protected:
    void SetUp() override
    {
        Form171cTest::SetUp();
        designer.emplace("Form171c");
        typeInputs(*designer, "144.3", "6", "15");
        designer->press("Command1");
        ASSERT_EQ(cap(*designer, "Label2"), "97.85");
        ASSERT_EQ(cap(*designer, "Label51"), "0.35 cm");
    }
    std::optional<PageDriver> designer;
};

TEST_F(Form171cHandOffs, Gamma)
{
    designer->menu("mnuGammaItem");
    PageDriver gamma("Form162b", false);
    EXPECT_TRUE(gamma.page().isShown());
    EXPECT_EQ(gamma.text("Text1"), "144.3");
    EXPECT_EQ(gamma.text("Text2"), "6");
    EXPECT_TRUE(gamma.form().find<rf::TextBox>("Text1")->locked());
    EXPECT_TRUE(gamma.form().find<rf::TextBox>("Text2")->locked());
    EXPECT_EQ(cap(gamma, "Label27"), "97.85 cm");
    EXPECT_TRUE(gamma.visible("Label27"));
    EXPECT_FALSE(gamma.enabled("Command1"));
    EXPECT_FALSE(gamma.visible("Command2"));
}

TEST_F(Form171cHandOffs, FoldedDipoleWithEitherMounting)
{
    for (const char *mounting : {"Option28", "Option7"}) {
        SCOPED_TRACE(mounting);
        designer->choose(u(mounting));
        designer->menu("mnuFoldedItem");
        PageDriver folded("Form169", false);
        EXPECT_TRUE(folded.page().isShown());
        const std::pair<const char *, const char *> labels[] = {
            {"Label2", "30.0 mm"}, {"Label6", "15.0 mm"}, {"Label5", "7.5 mm"},
            {"Label7", "7.5 mm"},  {"Label3", "6.00 mm"}, {"Label1", "974.9 mm"},
        };
        for (const auto &[label, text] : labels)
            EXPECT_EQ(cap(folded, label), text) << label;
        EXPECT_EQ(folded.text("Text1"), "144.3");
        EXPECT_TRUE(folded.form().find<rf::TextBox>("Text1")->locked());
    }
}

TEST_F(Form171cHandOffs, Stacking)
{
    designer->menu("mnuStackingItem");
    PageDriver stack("Form3405", false);
    EXPECT_TRUE(stack.page().isShown());
    EXPECT_EQ(stack.text("Text1"), "144.3");
    EXPECT_EQ(stack.text("Text3"), "27.3");
    EXPECT_EQ(stack.text("Text4"), "30.4");
}

// The boxes edited since the last computation are not handed on, nor are
// the values of a refused press.
TEST_F(Form171cHandOffs, OnlyTheLastComputationIsHandedOn)
{
    designer->type("Text1", "432");
    designer->menu("mnuGammaItem");
    EXPECT_EQ(rf::pages().byName("Form162b")->form().find<rf::TextBox>("Text1")->text(), "144.3");

    designer->type("Text2", "");
    expectInput(kDstMessage);
    designer->press("Command1");
    designer->menu("mnuStackingItem");
    EXPECT_EQ(rf::pages().byName("Form3405")->form().find<rf::TextBox>("Text1")->text(), "144.3");
    designer->menu("mnuFoldedItem");
    EXPECT_EQ(rf::pages().byName("Form169")->form().find<rf::Label>("Label3")->caption(), "6.00 mm");
    EXPECT_EQ(rf::pages().byName("Form169")->form().find<rf::Label>("Label1")->caption(), "974.9 mm");
}

} // namespace
