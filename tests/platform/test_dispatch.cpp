// The handler dispatcher: one message of each kind per user action, and
// arithmetic faults that are the program's own, never the toolkit's.
#include "platform/dispatch.h"
#include "platform/fault_steps.h"
#include "platform/form.h"
#include "platform/messages.h"
#include "platform/numbers.h"
#include "platform/quiet_step.h"
#include "tests/support/scripted.h"

#include <QApplication>
#include <QPainter>
#include <cfenv>
#include <gtest/gtest.h>

namespace {

constexpr int kWatched = FE_DIVBYZERO | FE_INVALID | FE_OVERFLOW;

// Real arithmetic, not optimised away: 0/0 raises "invalid", 1/0 "division
// by zero".
volatile double g_quotient;
double divide(double a, double b)
{
    volatile double x = a, y = b;
    g_quotient = x / y;
    return g_quotient;
}

QString q(const char *s) { return QString::fromUtf8(s); }

std::vector<QString> shownTexts()
{
    std::vector<QString> r;
    for (const rf::MessageRequest &m : rftest::messages().shown)
        r.push_back(m.text);
    return r;
}

// ---- one action, one message of each kind -------------------------------------------

TEST(MessagesOncePerAction, SameMessageShowsOnceAndRepeatsTheFirstAnswer)
{
    rf::Form form(QStringLiteral("FormTestMessages"));
    rf::CommandButton *button = form.button(QStringLiteral("Command1"), 0, 0, 1200, 400, QStringLiteral("OK"));
    const QString text = q(" Δωστε R1>0");
    std::vector<rf::MsgResult> answers;
    auto ask = [&] { answers.push_back(rf::msgBox(text, rf::YesNo | rf::Question, q("ΠΡΟΣΟΧΗ "))); };
    // The same message from the handler, from a click raised by code and from
    // a nested handler: all one action.
    button->Click = ask;
    rftest::expectMessage(q("ΠΡΟΣΟΧΗ "), text, rf::MsgResult::No, rf::MsgIcon::Question);
    rf::dispatch([&] {
        ask();
        button->click();
        rf::dispatch(ask);
        ask();
    });
    EXPECT_EQ(rftest::messages().shown.size(), 1u);
    ASSERT_EQ(answers.size(), 4u);
    for (rf::MsgResult a : answers)
        EXPECT_EQ(a, rf::MsgResult::No);
}

TEST(MessagesOncePerAction, TheNextActionShowsItAgain)
{
    const QString text = q(" Δωστε συχνοτητα αποκοπης f > 0 ");
    auto twice = [&] {
        rf::msgBox(text, rf::Information, q("ΠΡΟΣΟΧΗ "));
        rf::msgBox(text, rf::Information, q("ΠΡΟΣΟΧΗ "));
    };
    rftest::expectMessage(q("ΠΡΟΣΟΧΗ "), text);
    rf::dispatch(twice);
    rftest::expectMessage(q("ΠΡΟΣΟΧΗ "), text);
    rf::dispatch(twice);
    EXPECT_EQ(rftest::messages().shown.size(), 2u);
}

TEST(MessagesOncePerAction, DifferentMessagesAllShow)
{
    // Text, title and icon each make a message another one.
    rftest::expectMessage(q("ΠΡΟΣΟΧΗ "), q(" Δωστε R1>0"), rf::MsgResult::OK, rf::MsgIcon::Information);
    rftest::expectMessage(q("ΠΡΟΣΟΧΗ "), q(" Δωστε R3>0"), rf::MsgResult::OK, rf::MsgIcon::Information);
    rftest::expectMessage(q("ΠΡΟΣΟΧΗ"), q(" Δωστε R3>0"), rf::MsgResult::OK, rf::MsgIcon::Information);
    rftest::expectMessage(q("ΠΡΟΣΟΧΗ"), q(" Δωστε R3>0"), rf::MsgResult::OK, rf::MsgIcon::Critical);
    rf::dispatch([] {
        rf::msgBox(q(" Δωστε R1>0"), rf::Information, q("ΠΡΟΣΟΧΗ "));
        rf::msgBox(q(" Δωστε R3>0"), rf::Information, q("ΠΡΟΣΟΧΗ "));
        rf::msgBox(q(" Δωστε R3>0"), rf::Information, q("ΠΡΟΣΟΧΗ"));
        rf::msgBox(q(" Δωστε R3>0"), rf::Critical, q("ΠΡΟΣΟΧΗ"));
        rf::msgBox(q(" Δωστε R1>0"), rf::Information, q("ΠΡΟΣΟΧΗ "));   // the first again
    });
    EXPECT_EQ(rftest::messages().shown.size(), 4u);
}

// A handler that says the fault message itself and then faults: one box.
TEST(MessagesOncePerAction, TheFaultMessageCountsAsOneOfTheAction)
{
    rftest::expectMessage(q(rf::kFaultTitle), q(rf::kFaultText), rf::MsgResult::OK, rf::MsgIcon::Information);
    rf::dispatch([] {
        rf::msgBox(q(rf::kFaultText), rf::Information, q(rf::kFaultTitle));
        throw rf::ArithmeticFault();
    });
    EXPECT_EQ(rftest::messages().shown.size(), 1u);
}

TEST(MessagesOncePerAction, OutsideAnyActionEveryMessageShows)
{
    rftest::expectMessage(q("ΠΡΟΣΟΧΗ "), q(" Δωστε R1>0"));
    rftest::expectMessage(q("ΠΡΟΣΟΧΗ "), q(" Δωστε R1>0"));
    rf::msgBox(q(" Δωστε R1>0"), rf::Information, q("ΠΡΟΣΟΧΗ "));
    rf::msgBox(q(" Δωστε R1>0"), rf::Information, q("ΠΡΟΣΟΧΗ "));
    EXPECT_EQ(rftest::messages().shown.size(), 2u);
}

// While a box is open its event loop runs other handlers (a timer tick):
// each is an action of its own, and the action that opened the box goes on
// with what it had shown.
TEST(MessagesOncePerAction, AHandlerRunWhileABoxIsOpenIsAnotherAction)
{
    class TickingBox final : public rf::MessageService {
    public:
        rf::MsgResult show(const rf::MessageRequest &r) override
        {
            if (!ticked) {
                ticked = true;
                rf::dispatch([] { rf::msgBox(q(" Δωστε R1>0"), rf::Information, q("ΠΡΟΣΟΧΗ ")); });
            }
            return rftest::messages().show(r);
        }
        bool ticked = false;
    } box;
    rf::setMessageService(&box);
    for (int i = 0; i < 2; ++i)
        rftest::expectMessage(q("ΠΡΟΣΟΧΗ "), q(" Δωστε R1>0"));
    rf::dispatch([] {
        rf::msgBox(q(" Δωστε R1>0"), rf::Information, q("ΠΡΟΣΟΧΗ "));
        rf::msgBox(q(" Δωστε R1>0"), rf::Information, q("ΠΡΟΣΟΧΗ "));
    });
    rf::setMessageService(&rftest::messages());
    EXPECT_EQ(rftest::messages().shown.size(), 2u);
}

// ---- the floating-point flags belong to the program ---------------------------------

// Stands for the toolkit's own code: its event handlers raise the flags (as
// the X11 platform does when it gives a new window its icon).
class ToolkitWidget final : public QWidget {
public:
    using QWidget::QWidget;
    std::function<void()> onShow;   // our code reached from the toolkit

protected:
    void showEvent(QShowEvent *) override
    {
        divide(0, 0);
        if (onShow)
            rf::dispatch(onShow);
    }
    void resizeEvent(QResizeEvent *) override { divide(1, 0); }
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.fillRect(rect(), Qt::white);
        divide(0, 0);
    }
};

TEST(ToolkitFlags, WhatTheToolkitRaisesIsNoFault)
{
    ToolkitWidget w;
    bool cleanAfterEachCall = true;
    rf::dispatch([&] {
        w.show();
        cleanAfterEachCall = cleanAfterEachCall && !std::fetestexcept(kWatched);
        w.resize(321, 123);
        cleanAfterEachCall = cleanAfterEachCall && !std::fetestexcept(kWatched);
        w.repaint();
        cleanAfterEachCall = cleanAfterEachCall && !std::fetestexcept(kWatched);
    });
    EXPECT_TRUE(rftest::messages().shown.empty()) << shownTexts().front().toStdString();
    // A step that checks the flags in the middle of a handler sees only the
    // handler's own arithmetic.
    EXPECT_TRUE(cleanAfterEachCall);
}

TEST(ToolkitFlags, APageWindowShownFromAHandlerIsNoFault)
{
    rf::Form form(QStringLiteral("FormTestFlags"));
    auto *inside = new ToolkitWidget(form.surface());
    inside->resize(50, 50);
    rf::dispatch([&] {
        form.show();
        form.moveTw(300, 300);
        form.setClientSize(4800, 3600);
        form.hide();
    });
    EXPECT_TRUE(rftest::messages().shown.empty()) << shownTexts().front().toStdString();
}

TEST(ToolkitFlags, OwnFaultIsReportedOnceAroundToolkitCalls)
{
    struct Case {
        const char *what;
        std::function<void(ToolkitWidget &)> handler;
    };
    const Case cases[] = {
        // Raised before the call: the call keeps what it found.
        {"own division, then a toolkit call", [](ToolkitWidget &w) { divide(1, 0); w.show(); }},
        {"a toolkit call, then own 0/0", [](ToolkitWidget &w) { w.show(); divide(0, 0); }},
        // Our handler run by the toolkit inside the call keeps its fault.
        {"own handler faulting inside the toolkit call",
         [](ToolkitWidget &w) {
             w.onShow = [] { divide(1, 0); };
             w.show();
         }},
        {"own handler throwing inside the toolkit call",
         [](ToolkitWidget &w) {
             w.onShow = [] { rf::fmt(divide(1, 0), QStringLiteral("0.00")); };
             w.show();
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        rftest::messages().shown.clear();
        ToolkitWidget w;
        rftest::expectMessage(q(rf::kFaultTitle), q(rf::kFaultText), rf::MsgResult::OK, rf::MsgIcon::Information);
        rf::dispatch([&] { c.handler(w); });
        EXPECT_EQ(rftest::messages().shown.size(), 1u);
    }
}

// ---- a fault ends the handler where it shows ----------------------------------------

TEST(FaultEndsTheHandler, NoNumberIsShownAfterAFault)
{
    const struct {
        const char *what;
        std::function<void()> fault;
    } cases[] = {
        {"an overflow carried on as infinity",
         [] {
             volatile double big = 1e200;
             g_quotient = big * big;
         }},
        {"a division by zero", [] { divide(1, 0); }},
        {"an invalid operation", [] { divide(0, 0); }},
        {"a handler it set off faulted", [] { rf::dispatch([] { throw rf::ArithmeticFault(); }); }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        rftest::messages().shown.clear();
        rftest::expectMessage(q(rf::kFaultTitle), q(rf::kFaultText), rf::MsgResult::OK, rf::MsgIcon::Information);
        QString before, after = QStringLiteral("untouched"), drawn = QStringLiteral("untouched");
        rf::dispatch([&] {
            before = rf::fmt(1, QStringLiteral("0.00"));
            c.fault();
            drawn = rf::numText(0);   // 1/∞: a finite number made from the fault
            after = rf::fmt(0, QStringLiteral("0.00"));
        });
        EXPECT_EQ(before, QStringLiteral("1.00"));
        EXPECT_EQ(drawn, QStringLiteral("untouched"));
        EXPECT_EQ(after, QStringLiteral("untouched"));
        EXPECT_EQ(rftest::messages().shown.size(), 1u);
    }
}

// Steps with a rule of their own see only their own faults, before and after
// the handler's.
TEST(FaultEndsTheHandler, StepsKeepTheirOwnRule)
{
    QString quiet, stepped, next;
    bool quietRan = false;
    rftest::expectMessage(q("ΠΡΟΣΟΧΗ "), q(" Αλλαξτε τις τιμες "));
    rftest::expectMessage(q(rf::kFaultTitle), q(rf::kFaultText), rf::MsgResult::OK, rf::MsgIcon::Information);
    rf::dispatch([&] {
        rf::FaultSteps steps(q(" Αλλαξτε τις τιμες "));
        steps.run([] { divide(1, 0); });
        steps.run([&] { stepped = rf::fmt(2, QStringLiteral("0.00")); });
        divide(0, 0);
        quietRan = rf::runQuietly([&] { quiet = rf::fmt(3, QStringLiteral("0.00")); });
    });
    EXPECT_EQ(stepped, QStringLiteral("2.00"));
    EXPECT_TRUE(quietRan);
    EXPECT_EQ(quiet, QStringLiteral("3.00"));
    // The handler's own fault after the steps is reported as usual.
    ASSERT_EQ(rftest::messages().shown.size(), 2u);
    EXPECT_EQ(rftest::messages().shown[1].text, q(rf::kFaultText));
}

} // namespace
