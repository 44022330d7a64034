// The short loaded dipole from the reactance table: worked examples, the
// no-data and frequency messages with what stays on the page, activation,
// clearing, closing, and the coil hand-off to the solenoid page.
#include "pages/coils/Form11.h"
#include "pages/dipoles/Form130b.h"
#include "platform/dispatch.h"
#include "platform/numbers.h"
#include "tests/support/driver.h"
#include "tests/support/scripted.h"

#include <gtest/gtest.h>

#include <cmath>

using rftest::PageDriver;

namespace {

QString u(const char *s) { return QString::fromUtf8(s); }

const char *const kTitle = "ΠΡΟΣΟΧΗ ";
const char *const kNoData = " Δεν διδονται στοιχεια για υπολογισμο ";
const char *const kFrequencyMessage = " Δωστε συχνοτητα αποκοπης f > 0 ";

// List1 entries: 5 10 20 30 40 50 60 70 80 90 95 98 100 (%).
// List2 entries: 0, 5, … 100 (%): entry k is 5·k %.
int lengthEntry(int percent)
{
    const int entries[] = {5, 10, 20, 30, 40, 50, 60, 70, 80, 90, 95, 98, 100};
    for (int i = 0; i < 13; ++i)
        if (entries[i] == percent)
            return i;
    return -1;
}
int positionEntry(int percent) { return percent / 5; }

class Form130bTest : public ::testing::Test {
protected:
    void SetUp() override { rftest::resetPages(); }
    void TearDown() override { rftest::resetPages(); }
};

struct Results {
    const char *A, *B, *XL, *L;
};

void expectResults(PageDriver &d, const Results &r)
{
    EXPECT_EQ(d.caption("Label1").toStdString(), r.A);
    EXPECT_EQ(d.caption("Label2").toStdString(), r.B);
    EXPECT_EQ(d.caption("Label3").toStdString(), r.XL);
    EXPECT_EQ(d.caption("Label4").toStdString(), r.L);
}

const Results kDefaults = {"19.31 m", "4.83 m", "950 Ω", "40.97 μΗ"};

// A = A% · 142.5 / f, B = B% · A / 2, L = XL / (2π f), XL from the table;
// worked out by hand.
TEST_F(Form130bTest, WorkedExamples)
{
    const struct {
        const char *what, *f;
        int a, b;   // percentages chosen, 0 < a
        Results expected;
    } cases[] = {
        {"defaults: 3.69 MHz, 50 %, 50 %", nullptr, 50, 50, kDefaults},
        {"full size: no coils, whatever the position", "3.69", 100, 50, {"38.62 m", "0.00 m", "0 Ω", "0.00 μΗ"}},
        {"full size with the coils asked at the tips", "3.69", 100, 100, {"38.62 m", "0.00 m", "0 Ω", "0.00 μΗ"}},
        {"coils at the feed point", "3.69", 50, 0, {"19.31 m", "0.00 m", "520 Ω", "22.43 μΗ"}},
        {"7.1 MHz, 30 %, 70 %", "7.1", 30, 70, {"6.02 m", "2.11 m", "2750 Ω", "61.64 μΗ"}},
        {"half-ohm reactance", "3.69", 98, 15, {"37.85 m", "2.84 m", "18 Ω", "0.75 μΗ"}},
        {"14.2 MHz, 10 %, 80 %", "14.2", 10, 80, {"1.00 m", "0.40 m", "10100 Ω", "113.20 μΗ"}},
        {"decimal comma", "3,69", 50, 50, kDefaults},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        rftest::resetPages();
        PageDriver d("Form130b");
        EXPECT_EQ(d.text("Text1").toStdString(), "3.69");
        if (c.f)
            d.type("Text1", u(c.f));
        d.select("List1", lengthEntry(c.a));
        d.select("List2", positionEntry(c.b));
        d.press("Command1");
        expectResults(d, c.expected);
        EXPECT_TRUE(rftest::messages().shown.empty());
    }
}

TEST_F(Form130bTest, OpensWithBothListsAtFiftyPercent)
{
    PageDriver d("Form130b");
    auto &l1 = dynamic_cast<rf::ListBox &>(d.control("List1"));
    auto &l2 = dynamic_cast<rf::ListBox &>(d.control("List2"));
    ASSERT_EQ(l1.listCount(), 13);
    ASSERT_EQ(l2.listCount(), 21);
    EXPECT_EQ(l1.text().toStdString(), "50%");
    EXPECT_EQ(l2.text().toStdString(), "50%");
    EXPECT_EQ(l1.list(0).toStdString(), "5%");
    EXPECT_EQ(l1.list(12).toStdString(), "100%");
    EXPECT_EQ(l2.list(0).toStdString(), "0%");
    EXPECT_EQ(l2.list(20).toStdString(), "100%");
    expectResults(d, kDefaults);
}

// A pair without data: the message; A and B follow the new pair, while the
// reactance and the inductance are blank (the table's last value belongs to
// another pair), and the coil link hands nothing on; a pair with data
// brings them back.
TEST_F(Form130bTest, PairsWithoutData)
{
    const struct {
        int a, b;
        Results expected;
    } cases[] = {
        {5, 60, {"1.93 m", "0.58 m", "", ""}},
        {5, 100, {"1.93 m", "0.97 m", "", ""}},
        {10, 85, {"3.86 m", "1.64 m", "", ""}},
        {20, 95, {"7.72 m", "3.67 m", "", ""}},
        {30, 95, {"11.59 m", "5.50 m", "", ""}},
        {98, 100, {"37.85 m", "18.92 m", "", ""}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << "% / " << c.b << "%");
        rftest::resetPages();
        PageDriver d("Form130b");
        d.select("List1", lengthEntry(c.a));   // still at 50 %: found
        rftest::expectMessage(u(kTitle), u(kNoData), rf::MsgResult::OK, rf::MsgIcon::Information);
        d.select("List2", positionEntry(c.b));
        expectResults(d, c.expected);
        // Every activation looks the pair up again.
        rftest::expectMessage(u(kTitle), u(kNoData));
        d.activate();
        expectResults(d, c.expected);
        // Neither the label nor the menu hands a coil on.
        d.press("Label4");
        d.menu("mnuLItem");
        EXPECT_FALSE(rftest::PageDriver::pageNamed(QStringLiteral("Form11")).isLoaded());
    }
}

// A new length with the coils where no data exists for it; then back to a
// pair with data.
TEST_F(Form130bTest, NoDataWhenTheLengthChanges)
{
    PageDriver d("Form130b");
    d.select("List2", positionEntry(90));   // 50 % / 90 %: 4100 Ω
    EXPECT_EQ(d.caption("Label3").toStdString(), "4100 Ω");
    // An open solenoid page keeps its coil: nothing is handed over.
    rf::dispatch([] { Form11::CoilLink(QStringLiteral("10"), QStringLiteral("3"), QStringLiteral("0.5"),
                                       Form11::CoilPitch::Spaced); });
    PageDriver coil("Form11", false);
    const QString before = coil.caption("Label23");
    rftest::expectMessage(u(kTitle), u(kNoData));
    d.select("List1", lengthEntry(10));     // 10 % / 90 %: no data
    expectResults(d, {"3.86 m", "1.74 m", "", ""});
    d.press("Label4");
    EXPECT_EQ(coil.caption("Label23"), before);
    EXPECT_EQ(coil.text("Text5").toStdString(), "3");
    d.select("List1", lengthEntry(20));     // 20 % / 90 %: 10000 Ω
    expectResults(d, {"7.72 m", "3.48 m", "10000 Ω", "431.31 μΗ"});
    d.press("Label4");
    EXPECT_EQ(coil.text("Text5").toStdString(), "5");
    EXPECT_NEAR(rf::val(coil.caption("Label23")), 10000 / (2 * M_PI * 3.69), 5e-4);
}

TEST_F(Form130bTest, RefusedFrequency)
{
    for (const char *f : {"0", "", "abc", "-3.69"}) {
        SCOPED_TRACE(f);
        rftest::resetPages();
        PageDriver d("Form130b");
        d.type("Text1", u(f));
        const size_t before = rftest::messages().shown.size();
        rftest::expectMessage(u(kTitle), u(kFrequencyMessage), rf::MsgResult::OK, rf::MsgIcon::Information);
        d.press("Command1");
        expectResults(d, kDefaults);
        // An activation presses the results button twice: one action, so
        // the message shows once.
        rftest::expectMessage(u(kTitle), u(kFrequencyMessage));
        d.activate();
        EXPECT_EQ(rftest::messages().shown.size(), before + 2);
        expectResults(d, kDefaults);
    }
}

// A new frequency counts at the next press, selection or activation.
TEST_F(Form130bTest, FrequencyCountsAtTheNextComputation)
{
    PageDriver d("Form130b");
    d.type("Text1", "7.1");
    expectResults(d, kDefaults);
    d.activate();
    expectResults(d, {"10.04 m", "2.51 m", "950 Ω", "21.30 μΗ"});
    d.type("Text1", "3.69");
    d.select("List2", positionEntry(0));
    expectResults(d, {"19.31 m", "0.00 m", "520 Ω", "22.43 μΗ"});
}

TEST_F(Form130bTest, ClearAndClose)
{
    PageDriver d("Form130b");
    d.press("Command2");
    expectResults(d, {"", "", "", ""});
    EXPECT_EQ(d.text("Text1").toStdString(), "3.69");
    auto &l1 = dynamic_cast<rf::ListBox &>(d.control("List1"));
    EXPECT_EQ(l1.text().toStdString(), "50%");
    EXPECT_EQ(d.form().focusWidget(), dynamic_cast<rf::TextBox &>(d.control("Text1")).lineEdit());
    d.press("Command3");
    EXPECT_FALSE(d.page().isLoaded());
    d.open();   // each opening starts from the defaults
    expectResults(d, kDefaults);
}

// The coil goes to the solenoid page unformatted, on a 5 cm former with
// 1 mm wire, close-wound, whatever the solenoid page showed; the solenoid
// page computes its winding at once.
TEST_F(Form130bTest, CoilHandOff)
{
    const double L = 950 / (2 * M_PI * 3.69);
    for (const char *trigger : {"Label4", "mnuLItem"}) {
        SCOPED_TRACE(trigger);
        rftest::resetPages();
        // An earlier caller left another coil, spaced, on the solenoid page.
        rf::dispatch([] { Form11::CoilLink(QStringLiteral("10"), QStringLiteral("3"), QStringLiteral("0.5"),
                                           Form11::CoilPitch::Spaced); });
        PageDriver coil("Form11", false);
        ASSERT_TRUE(coil.value("Option2"));
        PageDriver d("Form130b");
        d.press("Command2");   // the hand-off passes the last computation, not the labels
        if (u(trigger).startsWith(QLatin1String("mnu")))
            d.menu(u(trigger));
        else
            d.press(u(trigger));
        EXPECT_DOUBLE_EQ(rf::pages().get<Form130b>().inductance(), L);
        EXPECT_TRUE(coil.page().isShown());
        EXPECT_EQ(coil.text("Text5").toStdString(), "5");
        EXPECT_EQ(coil.text("Text6").toStdString(), "1");
        EXPECT_TRUE(coil.value("Option1"));
        EXPECT_FALSE(coil.value("Option2"));
        EXPECT_EQ(coil.caption("Label23").toStdString(), "40.975");   // recomputed there
        EXPECT_FALSE(coil.caption("Label33").isEmpty());
    }
}

TEST_F(Form130bTest, CoilHandOffToAClosedSolenoidPage)
{
    PageDriver d("Form130b");
    d.select("List1", lengthEntry(30));
    d.select("List2", positionEntry(70));
    d.press("Label4");
    PageDriver coil("Form11", false);
    EXPECT_TRUE(coil.page().isShown());
    EXPECT_EQ(coil.text("Text5").toStdString(), "5");
    EXPECT_EQ(coil.text("Text6").toStdString(), "1");   // its start-up's 1.2 replaced
    EXPECT_NEAR(rf::val(coil.caption("Label23")), 2750 / (2 * M_PI * 3.69), 5e-4);
}

} // namespace
