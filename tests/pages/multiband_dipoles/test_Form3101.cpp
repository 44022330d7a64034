// The off-centre-fed analysis page: the worked examples on both resonances,
// the checks and their order, the limits of S, the balun and the losses,
// the cable lookup at start-up and on the options (mouse versus keys), the
// lookup's messages once per computation, clearing, and the way back to
// the fixed designs.
#include "lib/module1.h"
#include "tests/pages/multiband_dipoles/ocf_cases.h"

#include <gtest/gtest.h>

using namespace ocf_cases;
using rftest::PageDriver;

namespace {

class Form3101Test : public rftest::PageTest {};

const char *const kSMessage = " Δωστε  Στασιμα στον πομπο μεταξυ 1.25 και 2 ";
const char *const kLossMessage = " Μειωστε τις απωλειες (db/m) ή το μηκος της γραμμης ";
const char *const kBalunMessage = " Αλλαξτε το Βalun απο 4/1 σε 6/1 ";

const char *const kFRow[] = {"Label11", "Label13", "Label15", "Label17", "Label19", "Label27", "Label29", "Label31",
                             "Label33", "Label35", "Label37", "Label39", "Label41", "Label43", "Label45", "Label47"};
const char *const kSwrpRow[] = {"Label12", "Label14", "Label16", "Label18", "Label26", "Label28",
                                "Label30", "Label32", "Label34", "Label36", "Label38", "Label40",
                                "Label42", "Label44", "Label46", "Label48"};
QString fLabel(int n) { return u(kFRow[n - 1]); }
QString swrpLabel(int n) { return u(kSwrpRow[n - 1]); }
QString swrkLabel(int n) { return QStringLiteral("Label%1").arg(49 + n); }

void expectInfo(const char *text)
{
    rftest::expectMessage(u(kTitle), u(text), rf::MsgResult::OK, rf::MsgIcon::Information);
}

void type(PageDriver &d, std::initializer_list<std::pair<const char *, const char *>> boxes)
{
    for (const auto &[box, text] : boxes)
        d.type(u(box), u(text));
}

// The page opened, then the cable "Αλλο" with its loss per metre typed.
void otherCable(PageDriver &d, const char *loss)
{
    d.chooseWithMouse("Option5");
    d.type("Text3", u(loss));
}

// Every result label of the page, to tell that a refused press changed none.
QStringList results(PageDriver &d)
{
    QStringList r;
    for (const char *l : {"Label4", "Label5", "Label6", "Label20", "Label22", "Label25"})
        r << d.caption(u(l));
    for (int n = 1; n <= 16; ++n)
        r << d.caption(fLabel(n)) << d.caption(swrpLabel(n)) << d.caption(swrkLabel(n));
    return r;
}

struct Column {
    int n;
    const char *f, *swrp, *swrk;
};
void expectColumns(PageDriver &d, std::initializer_list<Column> columns)
{
    for (const Column &c : columns) {
        SCOPED_TRACE(c.n);
        EXPECT_EQ(d.caption(fLabel(c.n)), u(c.f));
        EXPECT_EQ(d.caption(swrpLabel(c.n)), u(c.swrp));
        EXPECT_EQ(d.caption(swrkLabel(c.n)), u(c.swrk));
    }
}

// The worked example: 0.0015 dB/m typed, f 7.05, Z0 50, 35 m of line,
// balun 6/1 with 0.1 dB, S 1.97, on the second resonance.
TEST_F(Form3101Test, WorkedExampleOnTheSecondResonance)
{
    PageDriver d("Form3101");
    otherCable(d, "0.0015");
    d.press("Command1");
    EXPECT_EQ(d.text("Text3"), "0.0015");
    EXPECT_EQ(d.caption("Label5"), "41.48 m");
    EXPECT_EQ(d.caption("Label4"), "14.51 m");
    EXPECT_EQ(d.caption("Label6"), "26.97 m");
    EXPECT_EQ(d.caption("Label20"), "2.02 /1");
    EXPECT_EQ(d.caption("Label22"), "0.053 db");
    EXPECT_EQ(d.caption("Label25"), "0.153 db");
    EXPECT_DOUBLE_EQ(CoilL, 74.95032 / 7.05);
    expectColumns(d, {{1, "3.534", "3.13 /1", "3.29 /1"},
                      {2, "7.050", "1.97 /1", "2.02 /1"},
                      {4, "14.281", "2.31 /1", "2.39 /1"}});
    EXPECT_EQ(d.caption(fLabel(8)), "28.742");
    EXPECT_EQ(d.caption(fLabel(14)), "50.435");
    for (int n = 1; n <= 16; ++n) {
        const bool yellow = n == 1 || n == 2 || n == 4 || n == 8 || n == 14;
        EXPECT_EQ(d.control(fLabel(n)).backColor(), yellow ? QColor(255, 255, 0) : QColor(255, 192, 192)) << n;
    }
}

// The same inputs on the first resonance (a mouse choice of N=1 computes):
// the first column uses the engine's quarter wave and differs a little
// from the design.
TEST_F(Form3101Test, WorkedExampleOnTheFirstResonance)
{
    PageDriver d("Form3101");
    otherCable(d, "0.0015");
    d.chooseWithMouse("Option6");
    EXPECT_EQ(d.caption("Label5"), "20.79 m");
    EXPECT_EQ(d.caption("Label4"), "5.15 m");
    EXPECT_EQ(d.caption("Label6"), "15.65 m");
    EXPECT_EQ(d.caption("Label20"), "2.02 /1");
    EXPECT_DOUBLE_EQ(CoilL, 73.3 / 7.05);
    expectColumns(d, {{1, "7.050", "2.04 /1", "2.09 /1"}});
}

// S = 1: no reflection, Rf = b·Z0, and the design column shows it; S above
// 2 is accepted; below 1 refused with nothing changed.
TEST_F(Form3101Test, AllowedRatioAtTheTransmitter)
{
    PageDriver d("Form3101");
    otherCable(d, "0.0015");
    d.type("Text6", "1");
    d.press("Command1");
    EXPECT_EQ(d.caption("Label20"), "1.00 /1");
    expectColumns(d, {{2, "7.050", "1.00 /1", "1.00 /1"}});

    const QStringList before = results(d);
    d.type("Text6", "0.99");
    expectInfo(kSMessage);
    d.press("Command1");
    EXPECT_EQ(results(d), before);

    // With a 100 Ω line the 6/1 balun reaches S = 5: SWRa 5.46.
    type(d, {{"Text2", "100"}, {"Text6", "5"}});
    d.press("Command1");
    EXPECT_EQ(d.caption("Label20"), "5.46 /1");
    expectColumns(d, {{2, "7.050", "5.00 /1", "5.46 /1"}});
}

// The checks in their order, each stopping the press with nothing changed
// but the stored inputs.
TEST_F(Form3101Test, RefusedInputsInTheirOrder)
{
    const struct {
        std::initializer_list<std::pair<const char *, const char *>> boxes;
        const char *message;
    } cases[] = {
        {{{"Text1", "0"}, {"Text2", "0"}, {"Text4", "0"}, {"Text6", "0"}}, " Δωστε συχνοτητα f > 0 "},
        {{{"Text2", "-50"}, {"Text4", "0"}, {"Text6", "0"}}, " Δωστε κυματικη αντισταση καλωδιου Ζο > 0 "},
        {{{"Text4", "0"}, {"Text6", "0"}, {"Text5", "-1"}}, " Δωστε  μηκος γραμμης >0 "},
        {{{"Text6", "0,5"}, {"Text5", "-1"}}, kSMessage},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.message);
        PageDriver d("Form3101");
        otherCable(d, "-0.001");
        const QStringList before = results(d);
        type(d, c.boxes);
        expectInfo(c.message);
        d.press("Command1");
        EXPECT_EQ(results(d), before);
        EXPECT_EQ(d.text("Text3"), "-0.001");
        rftest::resetPages();
    }
}

// Negative losses are refused after the S check: the balun's always, the
// line's when it is typed ("Αλλο"). Unrefused, a balun loss of −0.5 dB
// gave column 11 a ratio of −47.4 at the transmitter.
TEST_F(Form3101Test, NegativeLossesAreRefused)
{
    PageDriver d("Form3101");
    otherCable(d, "0.0015");
    d.press("Command1");
    const QStringList before = results(d);

    d.type("Text5", "-0.5");
    expectInfo(" Δωστε απωλειες Balun >= 0 ");
    d.press("Command1");
    EXPECT_EQ(results(d), before);
    EXPECT_FALSE(d.caption(swrpLabel(11)).startsWith('-'));

    type(d, {{"Text5", "0.1"}, {"Text3", "-0.0015"}});
    expectInfo(" Δωστε απωλειες γραμμης (db/m) >= 0 ");
    d.press("Command1");
    EXPECT_EQ(results(d), before);

    // With a cable of the table the box is replaced by the lookup.
    d.chooseWithKeyboard("Option4");
    d.press("Command1");
    EXPECT_EQ(d.text("Text3"), "0");
}

// The balun message whichever balun is chosen: with 4/1 and 50 Ω the
// feed resistance reaches R0 at SWRa = 200/94 (N = 2) and 200/73 (N = 1).
// Without losses SWRa = S.
TEST_F(Form3101Test, BalunLimit)
{
    const struct {
        const char *N, *S;
        bool refused;
    } cases[] = {{"Option7", "2.12", false}, {"Option7", "2.13", true}, {"Option6", "2.73", false},
                 {"Option6", "2.75", true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.N) + " S " + c.S);
        PageDriver d("Form3101");
        otherCable(d, "0");
        type(d, {{"Text5", "0"}, {"Text6", c.S}});
        d.chooseWithKeyboard(u(c.N));
        d.press("Command1");
        const QStringList before = results(d);
        if (c.refused)
            expectInfo(kBalunMessage);
        d.choose("Option1");   // 4/1 computes
        if (c.refused) {
            EXPECT_EQ(results(d), before);
        } else {
            EXPECT_EQ(d.caption("Label20"), QStringLiteral("%1 /1").arg(u(c.S)));
        }
        rftest::resetPages();
    }
}

// Losses above 10·log10(2.97 / 0.97) ≈ 4.86 dB cannot give S = 1.97: the
// losses message for N = 2, the S message for N = 1. Text3 was written.
TEST_F(Form3101Test, LossesTooHighForS)
{
    for (const char *N : {"Option7", "Option6"}) {
        SCOPED_TRACE(N);
        PageDriver d("Form3101");
        otherCable(d, "0,0");
        d.chooseWithKeyboard(u(N));
        d.press("Command1");
        const QStringList before = results(d);
        d.type("Text5", "4.87");
        expectInfo(QByteArray(N) == "Option7" ? kLossMessage : kSMessage);
        d.press("Command1");
        EXPECT_EQ(results(d), before);
        EXPECT_EQ(d.text("Text3"), "0");
        // Just inside the limit the losses pass (the balun cannot follow).
        d.type("Text5", "4.85");
        expectInfo(kBalunMessage);
        d.press("Command1");
        rftest::resetPages();
    }
}

// Start-up: the defaults, RG213 looked up at 7.05 MHz ("a(4)"), N = 2,
// 6/1, computed; the activation puts the focus in Text4.
TEST_F(Form3101Test, StartUpWithRG213)
{
    deliveredSettings();
    PageDriver d("Form3101");
    EXPECT_TRUE(rftest::messages().shown.empty());
    EXPECT_EQ(d.form().caption(), u("1.1.5  Κεραια με  τροφοδοσια οχι στο μεσο της   (Κεραια Windom)  Θεωρητικη "
                                    "αναλυση ,Προσοχη ειναι υπο ερευνα"));
    const std::pair<const char *, const char *> boxes[] = {{"Text1", "7.05"}, {"Text2", "50"},  {"Text3", "0.0176"},
                                                           {"Text4", "35"},   {"Text5", "0.1"}, {"Text6", "1.97"}};
    for (const auto &[box, text] : boxes)
        EXPECT_EQ(d.text(u(box)), u(text)) << box;
    for (const char *o : {"Option4", "Option7", "Option2"})
        EXPECT_TRUE(d.value(u(o))) << o;
    EXPECT_EQ(d.caption("Label22"), "0.616 db");
    EXPECT_EQ(d.caption("Label25"), "0.716 db");
    EXPECT_EQ(d.caption(swrpLabel(2)), "1.97 /1");
    EXPECT_EQ(d.caption(fLabel(2)), "7.050");
    d.focus("Text1");
    d.activate();
    EXPECT_EQ(d.focusedControl(), "Text4");
}

// N and the cable: a mouse choice computes at its release; a choice made
// with the keys only stores it until the next press.
TEST_F(Form3101Test, KeysChooseMouseComputes)
{
    deliveredSettings();
    PageDriver d("Form3101");
    d.chooseWithKeyboard("Option6");
    EXPECT_EQ(d.caption("Label5"), "41.48 m");
    d.press("Command1");
    EXPECT_EQ(d.caption("Label5"), "20.79 m");
    d.chooseWithMouse("Option7");
    EXPECT_EQ(d.caption("Label5"), "41.48 m");

    d.chooseWithKeyboard("Option3");
    EXPECT_EQ(d.text("Text3"), "0.0176");
    d.press("Command1");
    EXPECT_EQ(d.text("Text3"), "0.0459");
    d.chooseWithMouse("Option4");
    EXPECT_EQ(d.text("Text3"), "0.0176");
    EXPECT_EQ(d.caption("Label22"), "0.616 db");

    // "Αλλο" empties the loss and waits for it.
    d.focus("Text1");
    d.chooseWithMouse("Option5");
    EXPECT_EQ(d.text("Text3"), "");
    EXPECT_EQ(d.focusedControl(), "Text3");
    EXPECT_EQ(d.caption("Label22"), "0.616 db");
}

// The cable options look the loss up at the frequency of the last press,
// not at the one in the box.
TEST_F(Form3101Test, CableOptionsUseTheStoredFrequency)
{
    deliveredSettings();
    PageDriver d("Form3101");
    d.type("Text1", "0");
    expectInfo(" Δωστε συχνοτητα f > 0 ");
    d.press("Command1");
    d.type("Text1", "7.05");
    expectInfo(kZeroFrequency);
    d.chooseWithKeyboard("Option3");
}

// A design whose upper resonances pass 1300 MHz: the lookup's message once
// per computation, and those resonances keep the loss of the one before:
// with 0.02 dB/m in every band of RG213 the table gives what 0.02 typed
// gives.
TEST_F(Form3101Test, OutOfRangeResonancesWarnOncePerComputation)
{
    QByteArray flat = "[RG213]\r\n";
    for (int k = 1; k <= 13; ++k)
        flat += "a(" + QByteArray::number(k) + ")=0.02\r\n";
    writeSettings(flat);
    PageDriver d("Form3101");
    d.type("Text1", "300");   // f(9) … f(16) above 1300 MHz
    expectInfo(kOutOfRange);
    d.press("Command1");
    EXPECT_EQ(rftest::messages().shown.size(), 1u);
    EXPECT_EQ(d.text("Text3"), "0.02");
    const QStringList fromTable = results(d);
    expectInfo(kOutOfRange);
    d.press("Command1");
    EXPECT_EQ(rftest::messages().shown.size(), 2u);

    d.chooseWithKeyboard("Option5");
    d.type("Text3", "0.02");
    d.press("Command1");
    EXPECT_EQ(results(d), fromTable);

    // A design frequency above 1300 MHz: the message, and the typed loss.
    d.chooseWithKeyboard("Option4");
    type(d, {{"Text1", "1400"}, {"Text3", "0.01"}});
    expectInfo(kOutOfRange);
    d.press("Command1");
    EXPECT_EQ(rftest::messages().shown.size(), 3u);
    EXPECT_EQ(d.text("Text3"), "0.01");
    EXPECT_EQ(d.caption("Label22"), "0.350 db");
}

// A cable key without a value: the settings message once per computation.
TEST_F(Form3101Test, EmptyCableValueWarnsOncePerComputation)
{
    writeSettings(numberedTables("a(5)"));
    rftest::expectMessage(QStringLiteral("ΠΡΟΣΟΧΗ"), u(kEmptyValue), rf::MsgResult::OK, rf::MsgIcon::Critical);
    PageDriver d("Form3101");
    EXPECT_EQ(rftest::messages().shown.size(), 1u);
    rftest::expectMessage(QStringLiteral("ΠΡΟΣΟΧΗ"), u(kEmptyValue), rf::MsgResult::OK, rf::MsgIcon::Critical);
    d.press("Command1");
    EXPECT_EQ(rftest::messages().shown.size(), 2u);
    EXPECT_EQ(d.text("Text3"), "0.004");
}

// Clearing empties the lengths, SWRa and the frequencies; the ratio rows
// and the losses stay.
TEST_F(Form3101Test, ClearKeepsTheRatioRows)
{
    PageDriver d("Form3101");
    otherCable(d, "0.0015");
    d.press("Command1");
    const QStringList before = results(d);
    d.focus("Command2");
    d.press("Command2");
    for (const char *l : {"Label4", "Label5", "Label6", "Label20"})
        EXPECT_EQ(d.caption(u(l)), "") << l;
    for (int n = 1; n <= 16; ++n) {
        EXPECT_EQ(d.caption(fLabel(n)), "") << n;
        EXPECT_EQ(d.control(fLabel(n)).backColor(), QColor(255, 192, 192)) << n;
        EXPECT_EQ(d.caption(swrpLabel(n)), before[6 + 3 * (n - 1) + 1]) << n;
        EXPECT_EQ(d.caption(swrkLabel(n)), before[6 + 3 * (n - 1) + 2]) << n;
    }
    EXPECT_EQ(d.caption("Label22"), "0.053 db");
    EXPECT_EQ(d.caption("Label25"), "0.153 db");
    EXPECT_EQ(d.focusedControl(), "Text1");
}

// The exit button selects the four-band design of Form3101b: an open page
// shows it, a closed one is loaded for it and stays hidden. Then this page
// unloads.
TEST_F(Form3101Test, ExitReturnsToTheFixedDesigns)
{
    {
        PageDriver designs("Form3101b");
        designs.chooseWithMouse("Option7");
        PageDriver d("Form3101", false);
        ASSERT_TRUE(d.page().isShown());
        d.press("Command3");
        EXPECT_FALSE(d.page().isLoaded());
        EXPECT_TRUE(designs.page().isShown());
        EXPECT_TRUE(designs.value("Option3"));
        EXPECT_EQ(designs.caption("Label5"), "41.50 m");
        EXPECT_FALSE(designs.visible("Frame5"));
    }
    rftest::resetPages();
    {
        PageDriver d("Form3101");
        d.press("Command3");
        EXPECT_FALSE(d.page().isLoaded());
        rf::Page &designs = PageDriver::pageNamed("Form3101b");
        EXPECT_TRUE(designs.isLoaded());
        EXPECT_FALSE(designs.isShown());
        PageDriver b("Form3101b", false);
        EXPECT_TRUE(b.value("Option3"));
        EXPECT_TRUE(b.value("Option1"));
        EXPECT_EQ(b.caption("Label1"), u("50 Ω"));
    }
}

} // namespace
