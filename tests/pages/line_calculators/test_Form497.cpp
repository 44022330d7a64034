// The splitter page: the section lengths as the frequency is typed, and the
// hand-off of every construction to the page that sizes its tube.
#include "pages/line_calculators/Form497.h"
#include "tests/pages/line_calculators/line_impedance_test_support.h"

#include <QApplication>

using namespace line_test;
using rftest::PageDriver;

namespace {

class Form497Test : public rftest::PageTest {};

void expectLengths(PageDriver &d, const char *quarter, const char *half)
{
    for (const char *l : {"Label1", "Label2", "Label3", "Label4", "Label5", "Label6"})
        EXPECT_EQ(cap(d, l), quarter) << l;
    for (const char *l : {"Label7", "Label8"})
        EXPECT_EQ(cap(d, l), half) << l;
}

// Typed one character at a time, as the lengths follow every keystroke.
void typeKeys(PageDriver &d, const char *text)
{
    const QString all = u(text);
    for (int n = 1; n <= all.size(); ++n)
        d.type(QStringLiteral("Text1"), all.left(n));
}

TEST_F(Form497Test, LengthsFollowTheFrequency)
{
    PageDriver d("Form497");
    EXPECT_EQ(txt(d, "Text1"), "2442");
    EXPECT_TRUE(d.value("Option1"));
    EXPECT_FALSE(d.visible("Command5"));
    expectLengths(d, "3.07", "6.14");
    const struct {
        const char *f, *quarter, *half;
    } cases[] = {{"144", "52.05", "104.10"}, {"432", "17.35", "34.70"}, {"2442", "3.07", "6.14"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.f);
        d.type("Text1", "");
        typeKeys(d, c.f);
        expectLengths(d, c.quarter, c.half);
    }
}

// A frequency whose leading number is not positive, as it passes while the
// user types "0.5" or "-144", leaves the lengths as they were, with no
// message at any keystroke; an emptied box too.
TEST_F(Form497Test, NoFrequencyYetLeavesTheLengths)
{
    PageDriver d("Form497");
    for (const char *text : {"0", "0.", "-", "-144", ",", "x", ""}) {
        SCOPED_TRACE(text);
        d.type("Text1", u(text));
        expectLengths(d, "3.07", "6.14");
        d.activate();
        expectLengths(d, "3.07", "6.14");
    }
    d.type("Text1", "");
    typeKeys(d, "0.5");
    expectLengths(d, "14990.00", "29980.00");
    EXPECT_TRUE(rftest::messages().shown.empty());
}

// Every construction, by its button and by its impedance label, onto the
// page that fits the tube: the required impedance in its splitter frame,
// air in its insulation box, and the line computed with it.
TEST_F(Form497Test, EveryConstructionOpensTheSizingPage)
{
    const struct {
        int index;
        const char *label, *handed;
    } constructions[] = {{0, "Label11", "35.35"}, {1, "Label12", "25"}, {2, "Label13", "50"}, {3, "Label14", "35"}};
    const struct {
        const char *option, *target, *frame, *result;
    } tubes[] = {{"Option1", "Form494", "Frame9", "147.98 Ω"}, {"Option2", "Form493", "Frame10", "76.86 Ω"}};
    for (const auto &tube : tubes) {
        for (const auto &c : constructions) {
            for (bool byLabel : {false, true}) {
                SCOPED_TRACE(std::string(tube.target) + " " + std::to_string(c.index) + (byLabel ? " label" : ""));
                rftest::resetPages();
                PageDriver d("Form497");
                d.choose(u(tube.option));
                if (byLabel) {
                    EXPECT_EQ(d.control(u(c.label)).widget()->cursor().shape(), Qt::PointingHandCursor);
                    d.click(u(c.label));
                } else {
                    const QString button = QStringLiteral("Command1(%1)").arg(c.index);
                    EXPECT_EQ(d.control(button).widget()->cursor().shape(), Qt::PointingHandCursor);
                    d.press(button);
                }
                PageDriver target(u(tube.target), false);
                EXPECT_TRUE(target.page().isShown());
                EXPECT_TRUE(target.visible(u(tube.frame)));
                EXPECT_EQ(cap(target, "Label7"), c.handed);
                EXPECT_EQ(txt(target, "Text3"), "1");
                EXPECT_EQ(cap(target, "Label1"), tube.result);
                EXPECT_TRUE(d.page().isShown());   // the splitter page stays open behind
            }
        }
    }
}

TEST_F(Form497Test, TheLabelsShowTheirImpedance)
{
    PageDriver d("Form497");
    EXPECT_EQ(cap(d, "Label11"), "35.35 Ω");
    EXPECT_EQ(cap(d, "Label12"), "25 Ω");
    EXPECT_EQ(cap(d, "Label13"), "50 Ω");
    EXPECT_EQ(cap(d, "Label14"), "35.35 Ω");
    EXPECT_EQ(cap(d, "Command1(3)"), "8:1   Διαχωριστης μηκους λ/2");
}

// The tube choice lasts while the page is open; another choice opens the
// other page, and the page opened before stays open.
TEST_F(Form497Test, TubeChoiceLastsAndBothTargetsStayOpen)
{
    PageDriver d("Form497");
    d.choose("Option2");
    d.activate();
    EXPECT_TRUE(d.value("Option2"));
    d.press("Command1(1)");
    d.activate();
    d.choose("Option1");
    d.press("Command1(2)");
    EXPECT_TRUE(PageDriver::pageNamed("Form493").isShown());
    EXPECT_TRUE(PageDriver::pageNamed("Form494").isShown());
    PageDriver circular("Form493", false);
    EXPECT_EQ(cap(circular, "Label7"), "25");
    // Closed with the window's close box, it opens again at 2442 MHz with
    // the square tube.
    d.form().close();
    QApplication::processEvents();
    EXPECT_FALSE(d.page().isLoaded());
    PageDriver again("Form497");
    EXPECT_TRUE(again.value("Option1"));
    EXPECT_EQ(txt(again, "Text1"), "2442");
    const auto &bar = again.form().menus();
    ASSERT_EQ(bar.size(), 1u);
    EXPECT_EQ(bar[0]->caption(), u("Εκτυπωση"));
}

} // namespace
