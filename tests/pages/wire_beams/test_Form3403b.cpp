// The two-element Moxon page: opening from the index at 29.3 MHz / 2 mm,
// worked examples on and off the curve, the messages and their order, the
// thickness message after the results, clearing and the next activation,
// the buttons to the other two Moxon pages and the balun hand-off.
#include "pages/wire_beams/Form3403b.h"
#include "tests/pages/wire_beams/moxon_cases.h"

using rftest::PageDriver;

namespace {
using namespace moxon_cases;

using Form3403bTest = PageTest;

// Keeps the result text as it stood when a message appeared.
struct ResultsAtMessage final : rf::MessageService {
    explicit ResultsAtMessage(PageDriver &d) : d_(d) { rf::setMessageService(this); }
    ~ResultsAtMessage() override { rf::setMessageService(&rftest::messages()); }
    rf::MsgResult show(const rf::MessageRequest &request) override
    {
        results = d_.caption(u("Label1"));
        return rftest::messages().show(request);
    }
    QString results;

private:
    PageDriver &d_;
};

const QStringList kAt293 = lines({"   λ = 10.239 m μηκος κυμ", "    A  = 3.714 m", "    B = 0.547 m",
                                  "    C = 0.116 m", "    D = 0.698 m", "    E = 1.362 m", "    B+A+B = 4.809 m",
                                  "    D+A+D = 5.11 m", "    Απολαβη = 6. dbi", "    SWR = 1.1 /1",
                                  "    F/B = -30. db"});

TEST_F(Form3403bTest, OpensFromTheIndexAt293MHz)
{
    openFromChapterIndex("Form3403b");
    PageDriver d("Form3403b", false);
    ASSERT_TRUE(d.page().isShown());
    EXPECT_EQ(d.form().caption(), u("1.4.4b    H Αναδιπλουμενη κατευθυνομενη  κεραια δυο στοιχειων"));
    EXPECT_EQ(d.text("Text1"), u("29.3"));
    EXPECT_EQ(d.text("Text2"), u("2"));
    EXPECT_EQ(d.caption("Label2"), u("5119.5"));
    EXPECT_EQ(linesOf(d, "Label1"), kAt293);
}

TEST_F(Form3403bTest, WorkedExamples)
{
    const struct {
        const char *f, *d;
        bool thick;   // thicker than λ/100: the message after the results
        const char *ratio;
        QStringList expected;
    } cases[] = {
        {"29,3", "2", false, "5119.5", kAt293},
        {"28.5", "3", false, "3508.8",
         lines({"   λ = 10.526 m μηκος κυμ", "    A  = 3.818 m", "    B = 0.562 m", "    C = 0.12 m",
                "    D = 0.718 m", "    E = 1.4 m", "    B+A+B = 4.942 m", "    D+A+D = 5.254 m",
                "    Απολαβη = 6. dbi", "    SWR = 1.1 /1", "    F/B = -30. db"})},
        {"432", "8", true, "86.8",
         lines({"   λ = 0.694 m μηκος κυμ", "    A  = 0.247 m", "    B = 0.028 m", "    C = 0.016 m",
                "    D = 0.049 m", "    E = 0.093 m", "    B+A+B = 0.304 m", "    D+A+D = 0.345 m",
                "    Απολαβη = 6. dbi", "    SWR = 1.1 /1", "    F/B = -30. db"})},
        // Above the curve: the first row scaled, well below 0.3662 λ; d far below λ/100.
        {"1.8", "0.1", false, "1666666.7",
         lines({"   λ = 166.667 m μηκος κυμ", "    A  = 59.445 m", "    B = 6.759 m", "    C = 3.882 m",
                "    D = 11.662 m", "    E = 22.302 m", "    B+A+B = 72.964 m", "    D+A+D = 82.768 m",
                "    Απολαβη = 6. dbi", "    SWR = 1.1 /1", "    F/B = -30. db"})},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.f);
        rftest::resetPages();
        PageDriver d("Form3403b");
        d.type("Text1", u(c.f));
        d.type("Text2", u(c.d));
        if (c.thick)
            expectNotice(kThicknessMessage);
        ResultsAtMessage seen(d);
        d.press("Command1");
        // The thickness message comes with the results already written.
        if (c.thick) {
            EXPECT_EQ(seen.results, c.expected.join(u("\r\n")));
        }
        EXPECT_EQ(d.caption("Label2"), u(c.ratio));
        EXPECT_EQ(linesOf(d, "Label1"), c.expected);
    }
}

// At d = λ/100 exactly there is no message; just above it there is.
TEST_F(Form3403bTest, ThicknessMessageOnlyAboveLambdaOver100)
{
    PageDriver d("Form3403b");
    compute(d, "300", "10");
    EXPECT_EQ(d.caption("Label2"), u("100.0"));
    expectNotice(kThicknessMessage);
    compute(d, "300", "10.01");
}

// A thick conductor shows its message at every activation, once each.
TEST_F(Form3403bTest, ThickConductorWarnsAtEveryActivation)
{
    PageDriver d("Form3403b");
    expectNotice(kThicknessMessage);
    compute(d, "432", "8");
    for (int i = 0; i < 2; ++i) {
        expectNotice(kThicknessMessage);
        d.activate();
        EXPECT_EQ(d.caption("Label2"), u("86.8"));
    }
}

// Refused inputs: the first failing check's message, the labels as they
// were; f and d are stored before the checks, so the balun gets the
// refused frequency.
TEST_F(Form3403bTest, RefusedInputsKeepTheResults)
{
    const struct {
        const char *f, *d, *message, *handed;
    } cases[] = {
        {"", "2", kFrequencyMessage, "0"},
        {"abc", "2", kFrequencyMessage, "0"},
        {"-5", "2", kFrequencyMessage, "-5"},
        {"-5", "0", kFrequencyMessage, "-5"},   // the frequency first
        {"14.2", "0", kCurveDiameterMessage, "14.2"},
        {"14.2", "-1", kCurveDiameterMessage, "14.2"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "'" << c.f << "', '" << c.d << "'");
        rftest::resetPages();
        PageDriver d("Form3403b");
        expectNotice(c.message);
        compute(d, c.f, c.d);
        EXPECT_EQ(d.caption("Label2"), u("5119.5"));
        EXPECT_EQ(linesOf(d, "Label1"), kAt293);
        if (c.message == kFrequencyMessage)
            expectNotice(kBalunFrequencyMessage);
        d.menu("mnuCurrentBalUnItem");
        expectBalun(c.handed);
    }
}

TEST_F(Form3403bTest, ClearThenActivationRefills)
{
    PageDriver d("Form3403b");
    compute(d, "28.5", "3");
    d.focus("Command2");
    d.press("Command2");
    EXPECT_EQ(d.caption("Label1"), QString());
    EXPECT_EQ(d.caption("Label2"), QString());
    EXPECT_EQ(d.text("Text1"), u("28.5"));
    EXPECT_EQ(d.text("Text2"), u("3"));
    EXPECT_EQ(d.focusedControl(), u("Text1"));
    d.activate();
    EXPECT_EQ(d.caption("Label2"), u("3508.8"));
    EXPECT_EQ(linesOf(d, "Label1").value(1), u("    A  = 3.818 m"));
}

// The photograph's tiny button opens the page by fractions of λ, the
// other button the four-element page; neither writes into it.
TEST_F(Form3403bTest, ButtonsOpenTheOtherMoxonPages)
{
    const struct {
        const char *button, *page, *text1;
    } cases[] = {{"Command3", "Form3403", "28.4"}, {"Command4", "Form3403c", "144"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.button);
        rftest::resetPages();
        PageDriver d("Form3403b");
        compute(d, "50", "4");
        d.press(u(c.button));
        PageDriver target(u(c.page), false);
        EXPECT_TRUE(target.page().isShown());
        EXPECT_EQ(target.text("Text1"), u(c.text1));
    }
    PageDriver d("Form3403b", false);
    auto &b = d.control("Command3");
    EXPECT_LE(b.widget()->width(), 10);
    EXPECT_LE(b.widget()->height(), 14);
    EXPECT_EQ(d.caption("Command4"), u("Moxon 4 στοιχείων"));
}

// The balun item passes the frequency the results button read last, with a
// 15 cm former, also after clearing.
TEST_F(Form3403bTest, BalunPassesTheFrequencyLastRead)
{
    PageDriver d("Form3403b");
    EXPECT_EQ(d.form().findMenuItem(u("mnuCurrentBalUnItem"))->caption(), u("BalUn Ρευματος"));
    d.menu("mnuCurrentBalUnItem");
    expectBalun("29.3");
    d.type("Text1", u("21.2"));
    d.menu("mnuCurrentBalUnItem");
    expectBalun("29.3");   // typed, not computed
    d.press("Command1");
    d.press("Command2");
    d.menu("mnuCurrentBalUnItem");
    expectBalun("21.2");
}

// Exit unloads; the next opening starts at 29.3 MHz and 2 mm again.
TEST_F(Form3403bTest, ReopeningResetsTheInputs)
{
    PageDriver d("Form3403b");
    compute(d, "28.5", "3");
    d.close();
    d.open();
    EXPECT_EQ(d.text("Text1"), u("29.3"));
    EXPECT_EQ(linesOf(d, "Label1"), kAt293);
}

} // namespace
