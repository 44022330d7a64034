// The log-periodic array page: the 7.5 dBd start-up design, the gain table,
// the 25-dipole limit with results and rows kept, the input checks in their
// order, the thick-element refusal, clear, activation and the drawing rows.
#include "pages/beam_arrays/Form3404.h"
#include "pages/beam_arrays/beam_arrays_calc.h"
#include "tests/support/driver.h"
#include "tests/support/page_test.h"
#include "tests/support/scripted.h"

#include <cmath>
#include <gtest/gtest.h>

using rftest::PageDriver;

namespace {

// Checks the log-periodic array page: its 7.5 dBd start-up design, the gain options, the refusal
// of designs above 25 dipoles, the ordered input checks, the clear button and activation. Row k's
// number, half-length and spacing labels come from rowLabels. screen() snapshots every result
// caption, row caption and row visibility. Tests that expect a message compare snapshots taken
// before and after, proving a refused input changes nothing on screen. The thick-element limit is
// also checked directly through beam_arrays::lpdaElementsTooThick.
const char *const kTitle = "ΠΡΟΣΟΧΗ ";
const char *const kTooMany =
    " Με τα δεδομενα που δωσατε προκυπτει κεραια με περισσοτερα απο 25 διπολα .Παρακαλω αλλαξτε τα δεδομενα ";

class Form3404Test : public rftest::PageTest {};

// Converts to std::string so gtest prints the Greek captions readably on failure.
std::string cap(PageDriver &d, const QString &label) { return d.caption(label).toStdString(); }

// Row k's labels: number, half-length, spacing.
struct RowLabels {
    QString number, length, spacing;
};
// Rows 1 to 16 come from the table; rows 17 to 25 follow three runs of consecutive labels. For
// example, row 13 is Label62, Label35 and Label34, and row 25 is Label77, Label86 and Label95.
RowLabels rowLabels(int k)
{
    static const int small[17][3] = {{0, 0, 0},    {50, 2, 1},   {51, 4, 3},   {52, 6, 5},   {53, 8, 7},   {54, 10, 9},
                                     {55, 12, 11}, {56, 14, 13}, {57, 16, 15}, {58, 18, 17}, {59, 20, 19}, {60, 31, 30},
                                     {61, 33, 32}, {62, 35, 34}, {63, 37, 36}, {64, 39, 38}, {65, 41, 40}};
    auto l = [](int n) { return QStringLiteral("Label%1").arg(n); };
    if (k <= 16)
        return {l(small[k][0]), l(small[k][1]), l(small[k][2])};
    // For k = 17 this yields Label69, Label78 and Label87, and for k = 25 it yields Label77,
    // Label86 and Label95.
    return {l(69 + k - 17), l(78 + k - 17), l(87 + k - 17)};
}

// The eleven single-value results the clear button blanks and screen() records first.
const char *const kResults[] = {"Label29", "Label28", "Label96", "Label97", "Label46", "Label98",
                                "Label45", "Label99", "Label106", "Label26", "Label100"};

// Everything the page shows: result captions, row captions, visibility.
QStringList screen(PageDriver &d)
{
    QStringList s;
    for (const char *r : kResults)
        s << d.caption(r);
    for (int k = 1; k <= 25; ++k) {
        const RowLabels r = rowLabels(k);
        s << d.caption(r.length) << d.caption(r.spacing) << QString::number(d.visible(r.number));
    }
    s << QString::number(d.visible("Frame5"));
    return s;
}

// Checks all three labels of every row against the count n, with Frame5 shown only once more than
// 16 rows are in use.
void expectRowsShown(PageDriver &d, int n)
{
    for (int k = 1; k <= 25; ++k) {
        const RowLabels r = rowLabels(k);
        for (const QString &l : {r.number, r.length, r.spacing})
            EXPECT_EQ(d.visible(l), k <= n) << "row " << k << " " << l.toStdString();
    }
    EXPECT_EQ(d.visible("Frame5"), n > 16);
}

TEST_F(Form3404Test, StartUpIsTheSevenAndAHalfDbdDesign)
{
    PageDriver d("Form3404");
    // The five input boxes as loaded, which every later result in this test derives from.
    const char *boxes[][2] = {{"Text1", "140"}, {"Text2", "450"}, {"Text3", "10"}, {"Text4", "20"}, {"Text5", "50"}};
    for (const auto &b : boxes)
        EXPECT_EQ(d.text(b[0]).toStdString(), b[1]);
    EXPECT_TRUE(d.value("Option7"));
    const char *shown[][2] = {
        {"Label29", "13"},          {"Label28", "12.13 μοιρες"}, {"Label96", "7.54 dbd=Απολαβη"},
        {"Label97", "15.00 db"},    {"Label45", "26.3 mm"},      {"Label99", "6.3 mm"},
        {"Label46", "1.14 /1"},     {"Label98", "53.6"},         {"Label26", "6.5 mm"},
        {"Label100", "3.6 mm"},     {"Label106", "2.323 m"},
        // rows 1, 2 and 13: half-length, spacing (row 1's from the bar, λmax/8)
        {"Label2", "0.536 m"},      {"Label1", "0.268 m"},       {"Label4", "0.463 m"},
        {"Label3", "0.336 m"},      {"Label35", "0.094 m"},      {"Label34", "0.068 m"},
    };
    for (const auto &s : shown)
        EXPECT_EQ(cap(d, s[0]), s[1]) << s[0];
    // Label29 reads 13, so rows 1 to 13 are shown and 14 to 25 hidden.
    expectRowsShown(d, 13);
    // The dipole's two lines go with its row.
    EXPECT_TRUE(d.visible("Line85"));
    EXPECT_TRUE(d.visible("Line56"));
    EXPECT_FALSE(d.visible("Line86"));
    EXPECT_FALSE(d.visible("Line93"));
    // Hidden rows hold their values too.
    EXPECT_FALSE(d.caption("Label95").isEmpty());
}

TEST_F(Form3404Test, GainOptionsStoreTheirRowAndCompute)
{
    PageDriver d("Form3404");
    d.chooseWithMouse("Option4");   // 9 dBd
    EXPECT_EQ(cap(d, "Label29"), "23");
    EXPECT_EQ(cap(d, "Label106"), "4.491 m");
    EXPECT_EQ(cap(d, "Label96"), "9.04 dbd=Απολαβη");
    EXPECT_EQ(cap(d, "Label78"), "0.168 m");   // row 17
    EXPECT_EQ(cap(d, "Label87"), "0.125 m");
    expectRowsShown(d, 23);

    d.chooseWithMouse("Option1");   // 6 dBd: fewer rows again, the frame hidden
    EXPECT_EQ(cap(d, "Label96"), "6.04 dbd=Απολαβη");
    // The dipole count is read back from the page rather than fixed, so the check holds whatever 6
    // dBd yields, provided it is 16 or fewer.
    const int n = d.caption("Label29").toInt();
    EXPECT_LE(n, 16);
    expectRowsShown(d, n);
}

TEST_F(Form3404Test, MoreThanTwentyFiveDipolesKeepsTheLastDesign)
{
    PageDriver d("Form3404");
    d.chooseWithMouse("Option4");
    const QStringList before = screen(d);
    // Each option is still selected after the message, but the previous 9 dBd screen, with its 23
    // rows, must remain exactly.
    for (const char *option : {"Option9", "Option5", "Option10"}) {   // 9.5, 10, 10.5 dBd: 28, 33, 48 dipoles
        SCOPED_TRACE(option);
        rftest::expectMessage(kTitle, kTooMany);
        d.chooseWithMouse(option);
        EXPECT_TRUE(d.value(option));
        EXPECT_EQ(screen(d), before);
    }
}

TEST_F(Form3404Test, TwentyFiveDipolesAtMostByTheRange)
{
    PageDriver d("Form3404");
    // Raising the upper frequency to 2500 lands exactly on 25 dipoles, all rows shown, including
    // row 25 through Label95.
    d.type("Text2", "2500");
    d.press("Command1");
    EXPECT_EQ(cap(d, "Label29"), "25");
    expectRowsShown(d, 25);
    EXPECT_FALSE(d.caption("Label95").isEmpty());   // row 25's spacing

    const QStringList before = screen(d);
    // 2600 needs one dipole more than the 25 rows, so the page refuses and keeps the 25-row
    // screen.
    d.type("Text2", "2600");
    rftest::expectMessage(kTitle, kTooMany);
    d.press("Command1");
    EXPECT_EQ(screen(d), before);
}

TEST_F(Form3404Test, ChecksInTheirOrderChangeNothing)
{
    struct Case {
        const char *box, *text, *message;
    };
    // Each case breaks one box of a fresh page, so every earlier check passes and only the one
    // under test fires. A maximum of 140 equals the default minimum of 140 and so fails the strict
    // greater-than.
    const Case cases[] = {
        {"Text1", "", " Δωστε συχνοτητα f1 > 0 "},
        {"Text2", "140", " Δωστε συχνοτητα fμεγιστη > fελαχιστη "},
        {"Text3", "0", " Δωστε διαμετρο στοιχειων  dι > 0 "},
        {"Text4", "-1", " Δωστε πλευρα δοκων  > 0 "},
        {"Text5", "abc", " Δωστε την κυματικη αντισταση της γραμμης μεταφορας Ζο  > 0 "},
        // Elements so thick that the mean dipole impedance is not positive.
        {"Text3", "120", " Δωστε μικροτερη διαμετρο στοιχειων  dι "},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.box);
        // A new page per case, closed at the end, stops one case's typed value from reaching the
        // next.
        PageDriver d("Form3404");
        const QStringList before = screen(d);
        d.type(c.box, c.text);
        rftest::expectMessage(kTitle, c.message);
        d.press("Command1");
        EXPECT_EQ(screen(d), before);
        d.close();
    }
}

TEST_F(Form3404Test, ThickElementsUpToTheImpedanceLimit)
{
    PageDriver d("Form3404");
    d.type("Text3", "100");
    d.press("Command1");
    EXPECT_EQ(cap(d, "Label98"), "5.4");
    // A 100 mm diameter is still accepted, and the computed mean impedance Za stays positive.
    EXPECT_GT(static_cast<Form3404 &>(d.page()).design().Za, 0);

    // The limit is e^2.25 diameters in the longest dipole's length.
    EXPECT_FALSE(beam_arrays::lpdaElementsTooThick(140, 112.9));
    EXPECT_TRUE(beam_arrays::lpdaElementsTooThick(140, 113));
    // At 150 MHz the half-length is 1000 mm, and this diameter is twice the 105.4 mm limit.
    EXPECT_TRUE(beam_arrays::lpdaElementsTooThick(150, 1000 * 2 / std::exp(2.25)));
}

TEST_F(Form3404Test, ClearBlanksEveryResultAndKeepsTheRows)
{
    PageDriver d("Form3404");
    d.chooseWithMouse("Option4");
    // Clearing after 9 dBd shows that row visibility, the selected option and the input boxes
    // survive while every caption empties.
    d.press("Command2");
    for (const char *r : kResults)
        EXPECT_EQ(cap(d, r), "") << r;
    for (int k = 1; k <= 25; ++k) {
        EXPECT_EQ(cap(d, rowLabels(k).length), "") << k;
        EXPECT_EQ(cap(d, rowLabels(k).spacing), "") << k;
    }
    expectRowsShown(d, 23);
    EXPECT_TRUE(d.value("Option4"));
    EXPECT_EQ(d.text("Text1").toStdString(), "140");
}

// Kept as the page was designed: every return to it brings back 7.5 dBd.
TEST_F(Form3404Test, ActivationBringsBackSevenAndAHalfDbd)
{
    PageDriver d("Form3404");
    // Option3 is 8 dBd here, so the later 7.5 dBd result proves activation replaced it.
    d.chooseWithMouse("Option3");
    EXPECT_EQ(cap(d, "Label96"), "8.04 dbd=Απολαβη");
    d.type("Text1", "144");
    // Activation reselects Option7 and recomputes, yet keeps the typed 144 in Text1 and puts the
    // focus there.
    d.activate();
    EXPECT_TRUE(d.value("Option7"));
    EXPECT_EQ(cap(d, "Label96"), "7.54 dbd=Απολαβη");
    EXPECT_EQ(d.focusedControl().toStdString(), "Text1");
    EXPECT_EQ(d.text("Text1").toStdString(), "144");
}

TEST_F(Form3404Test, TooltipsMenusAndDrawing)
{
    PageDriver d("Form3404");
    // The diameter box and Label21 share one tooltip, while Label26 and Label100 carry the
    // second-group texts.
    const QString tip1 = d.control("Text3").widget()->toolTip();
    EXPECT_TRUE(tip1.startsWith(QStringLiteral("Την 1η ομαδα διπολων")));
    EXPECT_EQ(d.control("Label21").widget()->toolTip(), tip1);
    EXPECT_TRUE(d.control("Label26").widget()->toolTip().startsWith(QStringLiteral("Την 2η ομαδα διπολων")));
    EXPECT_TRUE(d.control("Label100").widget()->toolTip().contains(QStringLiteral("n/3 περιπου διπολα")));
    EXPECT_NE(d.form().findMenuItem("mnuTheoryItem"), nullptr);
    EXPECT_NE(d.form().findMenuItem("mnuAboutItem"), nullptr);
    EXPECT_EQ(d.caption("Label77").toStdString(), "25ον");
    EXPECT_TRUE(d.visible("Image1"));
    // The ten gain options listed in pairs; every caption ends in the dBd unit.
    for (const char *option : {"Option1", "Option6", "Option2", "Option7", "Option3", "Option8", "Option4",
                               "Option9", "Option5", "Option10"})
        EXPECT_TRUE(d.caption(option).endsWith(QStringLiteral("dbd"))) << option;
}

} // namespace
