// The fault trap of the results handlers: a trapped step that faults is
// abandoned (no value, its label emptied), the message comes once per
// press, the next step runs, and a step that needs an abandoned quantity is
// abandoned quietly.
#include "platform/dispatch.h"
#include "platform/fault_trap.h"
#include "platform/form.h"
#include "platform/numbers.h"
#include "tests/support/scripted.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

const QString kText = QStringLiteral(" Με τα δεδομενα που δοθηκαν κατι δεν πηγε καλα,Παρακληση να τα  αλλαξετε ");
const QString kTitle = QStringLiteral("ΠΡΟΣΟΧΗ ");

// A small page: an input x, four results, and a press that runs them as
// trapped steps: 1/x, √(x − 1), log(x) and, depending on 1/x, 2·(1/x).
struct TrapPage {
    rf::Form form{QStringLiteral("FormTrapTest")};
    rf::Label *inverse = form.label(QStringLiteral("Label1"), 0, 0, 1500, 300, QStringLiteral("old"));
    rf::Label *root = form.label(QStringLiteral("Label2"), 0, 300, 1500, 300, QStringLiteral("old"));
    rf::Label *logarithm = form.label(QStringLiteral("Label3"), 0, 600, 1500, 300, QStringLiteral("old"));
    rf::Label *twice = form.label(QStringLiteral("Label4"), 0, 900, 1500, 300, QStringLiteral("old"));
    rf::CommandButton *press = form.button(QStringLiteral("Command1"), 0, 1200, 1500, 400, QStringLiteral("OK"));
    volatile double x = 0;
    bool faulted = false;

    TrapPage()
    {
        press->Click = [this] {
            rf::FaultTrap trap(kText);
            const QString mask = QStringLiteral("0.00");
            const rf::Quantity inv = trap.show(inverse, mask, {}, [&] { return 1 / x; });
            trap.show(root, mask, {}, [&] {
                if (x < 1)
                    throw rf::ArithmeticFault("square root of a negative number");
                return std::sqrt(x - 1);
            });
            trap.show(logarithm, mask, {}, [&] { return std::log(static_cast<double>(x)); });
            trap.show(twice, mask, {inv}, [&] { return 2 * *inv; });
            faulted = trap.faulted();
        };
    }
    void run(double value)
    {
        x = value;
        rf::dispatch([&] { press->click(); });
    }
    // Outside a dispatch, where nothing else keeps a repeated message back.
    void runAlone(double value)
    {
        x = value;
        press->Click();
    }
};

TEST(FaultTrap, TwoFaultingStepsGiveOneMessageAndTheDependentLabelIsEmptied)
{
    TrapPage page;
    // x = 0: 1/x divides by zero, √(x − 1) faults inside a called routine,
    // log 0 overflows to −∞; 2·(1/x) has nothing to work on.
    rftest::expectMessage(kTitle, kText, rf::MsgResult::OK, rf::MsgIcon::Information);
    page.runAlone(0);
    EXPECT_EQ(rftest::messages().shown.size(), 1u);
    EXPECT_TRUE(page.faulted);
    for (rf::Label *l : {page.inverse, page.root, page.logarithm, page.twice})
        EXPECT_EQ(l->caption(), QString()) << l->name.toStdString();
}

TEST(FaultTrap, AGoodPressShowsEveryStepAndALaterFaultEmptiesOnlyItsOwn)
{
    TrapPage page;
    page.run(5);
    EXPECT_TRUE(rftest::messages().shown.empty());
    EXPECT_FALSE(page.faulted);
    EXPECT_EQ(page.inverse->caption(), QStringLiteral("0.20"));
    EXPECT_EQ(page.root->caption(), QStringLiteral("2.00"));
    EXPECT_EQ(page.twice->caption(), QStringLiteral("0.40"));
    // x = 0.5: only the root faults; the other steps go on with this press's values.
    rftest::expectMessage(kTitle, kText);
    page.run(0.5);
    EXPECT_EQ(page.inverse->caption(), QStringLiteral("2.00"));
    EXPECT_EQ(page.root->caption(), QString());
    EXPECT_EQ(page.logarithm->caption(), QStringLiteral("-0.69"));
    EXPECT_EQ(page.twice->caption(), QStringLiteral("4.00"));
}

TEST(FaultTrap, AFaultOutsideTheStepsIsStillTheDispatchersFault)
{
    rftest::expectMessage(kTitle, kText);
    rftest::expectMessage(QString::fromUtf8(rf::kFaultTitle), QString::fromUtf8(rf::kFaultText));
    volatile double zero = 0;
    rf::dispatch([&] {
        rf::FaultTrap trap(kText);
        EXPECT_FALSE(trap.step({}, [&] { return 1 / zero; }).has_value());
        (void)rf::fmt(1 / zero, QStringLiteral("0"));   // outside any step
    });
}

} // namespace
