// The relay-switched Γ unit: the two option groups redraw the relay arms
// and control switches independently, the button opens the Γ, T and Π
// designer without writing into it, and the coil value is a 20 µH link.
#include "platform/controls.h"
#include "tests/pages/networks_2/tank_test_support.h"
#include "tests/support/page_test.h"
#include "tests/support/scripted.h"

#include <set>
#include <string>
#include <vector>

using rftest::PageDriver;

namespace {

// Converts the UTF-8 literals used for Greek captions and control names into QString.
QString u(const char *s) { return QString::fromUtf8(s); }

// Adds nothing to rftest::PageTest.
class Form522bTest : public rftest::PageTest {};

// The switched lines, where they stand (twips of their container), and the
// option whose handler shows each.
const struct SwitchedLine {
    // The control name looked up on the page.
    const char *name;
    // Expected end points, compared exactly as doubles.
    double x1, y1, x2, y2;
    const char *container;   // "" the page, else the control box
    // Each option's handler shows its own lines. Option1 and Option2 share the page lines with
    // Picture1; Option3 and Option4 share them with Picture2.
    const char *shownBy;
} kLines[] = {
    {"Line25", 5760, 4080, 6240, 3600, "", "Option1"},   {"Line27", 5760, 5640, 6240, 6120, "", "Option1"},
    {"Line28", 10440, 4080, 10920, 3600, "", "Option1"}, {"Line37", 10440, 5640, 10920, 6120, "", "Option1"},
    {"Line62", 600, 240, 480, 360, "Picture1", "Option1"},
    {"Line1", 5760, 4080, 5280, 3600, "", "Option2"},    {"Line2", 5280, 6120, 5760, 5640, "", "Option2"},
    {"Line3", 10440, 4080, 9960, 3600, "", "Option2"},   {"Line4", 9960, 6120, 10440, 5640, "", "Option2"},
    {"Line76", 360, 240, 720, 240, "Picture1", "Option2"},
    {"Line77", 6240, 2160, 5760, 1680, "", "Option3"},   {"Line79", 10440, 1680, 10920, 2160, "", "Option3"},
    {"Line97", 3000, 480, 3120, 360, "Picture2", "Option3"},
    {"Line78", 6720, 1680, 6240, 2160, "", "Option4"},   {"Line80", 11400, 1680, 10920, 2160, "", "Option4"},
    {"Line98", 2880, 360, 3120, 360, "Picture2", "Option4"},
};

// The lines shown when these two options are selected; all others hidden.
void expectShown(PageDriver &d, const std::set<std::string> &selected)
{
    // A line must be visible exactly when the option that shows it is in the selected pair.
    for (const SwitchedLine &l : kLines)
        EXPECT_EQ(d.visible(u(l.name)), selected.count(l.shownBy) == 1) << l.name;
    // The option values must match the same pair, so a redraw and its selection cannot drift
    // apart.
    for (const char *option : {"Option1", "Option2", "Option3", "Option4"})
        EXPECT_EQ(d.value(u(option)), selected.count(option) == 1) << option;
}

TEST_F(Form522bTest, OpensLowPassForAShortAntenna)
{
    PageDriver d("Form522b");
    EXPECT_EQ(d.form().caption().toStdString(), "3.18   Eυελικτο δικτυωμα  Γ που συντονιζει σχεδον ολα τα μονοπολα");
    EXPECT_EQ(d.caption("Label27").toStdString(), "20 μΗ");
    EXPECT_EQ(d.caption("Label28").toStdString(), "1000 pF");
    // The page opens on low-pass (Option1) with the short antenna (Option3).
    expectShown(d, {"Option1", "Option3"});
    const std::pair<const char *, const char *> captions[] = {
        {"Frame1", "Τυπος Δικτυωματος"},   {"Option1", "Βαθυπερατο   Γ"},     {"Option2", "Υψηπερατο   Γ"},
        {"Frame2", "Μηκος κεραιας"},       {"Option3", "Κοντη κεραια < λ/4"}, {"Option4", "Μακρια κεραια >λ/4"},
        {"Frame3", "Πηνιο με ληψεις"},     {"Frame4", "Αεροφυλλος πυκνωτης"},
    };
    for (const auto &[control, caption] : captions)
        EXPECT_EQ(d.caption(u(control)).toStdString(), caption) << control;
    // Each switched line keeps its coordinates and the container it is drawn on.
    for (const SwitchedLine &l : kLines) {
        auto &line = static_cast<rf::Line &>(d.control(u(l.name)));
        EXPECT_EQ(std::vector<double>({line.x1, line.y1, line.x2, line.y2}),
                  std::vector<double>({l.x1, l.y1, l.x2, l.y2}))
            << l.name;
        // An empty container name means the form's drawing surface; otherwise it is the widget of
        // the named picture box.
        const QWidget *container = *l.container ? d.control(u(l.container)).widget() : d.form().surface();
        EXPECT_EQ(line.widget(), container) << l.name;
    }
    // Opening the page shows no message box.
    EXPECT_TRUE(rftest::messages().shown.empty());
}

// The two groups change independently, by mouse or keyboard, back and forth.
TEST_F(Form522bTest, OptionsRedrawTheirOwnRelaysOnly)
{
    const struct {
        const char *name;
        // Options chosen in this order. Only the last choice in each group should count.
        std::vector<const char *> choices;
        // The two options expected to be selected, one from each group, after the choices.
        std::set<std::string> selected;
    } cases[] = {
        {"high-pass", {"Option2"}, {"Option2", "Option3"}},
        {"long antenna", {"Option4"}, {"Option1", "Option4"}},
        {"high-pass, long antenna", {"Option4", "Option2"}, {"Option2", "Option4"}},
        {"back to low-pass", {"Option2", "Option4", "Option1"}, {"Option1", "Option4"}},
        {"back to the short antenna", {"Option2", "Option4", "Option3"}, {"Option2", "Option3"}},
    };
    // Every case runs once by mouse and once by keyboard.
    for (bool mouse : {true, false})
        for (const auto &c : cases) {
            SCOPED_TRACE(std::string(c.name) + (mouse ? " (mouse)" : " (keyboard)"));
            // Each case starts from a freshly opened page, so earlier choices do not carry over.
            rftest::resetPages();
            PageDriver d("Form522b");
            for (const char *option : c.choices)
                mouse ? d.chooseWithMouse(u(option)) : d.chooseWithKeyboard(u(option));
            expectShown(d, c.selected);
        }
}

// Choosing the option already selected runs nothing: a line its handler
// would hide stays as it is.
TEST_F(Form522bTest, TheSelectedOptionChangesNothing)
{
    // Each option is already selected at opening, paired with a line shown only by the other
    // option of its group.
    for (const auto &[option, foreign] : {std::pair{"Option1", "Line1"}, std::pair{"Option3", "Line78"}}) {
        SCOPED_TRACE(option);
        rftest::resetPages();
        PageDriver d("Form522b");
        // The line is forced visible by hand. Any run of the selected option's handler would hide
        // it again.
        static_cast<rf::Line &>(d.control(u(foreign))).setVisible(true);
        // All three ways of choosing are tried on the option already selected.
        d.choose(u(option));
        d.chooseWithMouse(u(option));
        d.chooseWithKeyboard(u(option));
        // The forced line is still visible, so none of the three choices ran a handler.
        EXPECT_TRUE(d.visible(u(foreign)));
    }
}

TEST_F(Form522bTest, ActivationDoesNothing)
{
    PageDriver d("Form522b");
    d.chooseWithMouse("Option2");
    // Activating the page keeps the high-pass choice and neither loads Form518 nor Form11.
    d.activate();
    expectShown(d, {"Option2", "Option3"});
    EXPECT_FALSE(PageDriver::pageNamed(QStringLiteral("Form518")).isLoaded());
    EXPECT_FALSE(PageDriver::pageNamed(QStringLiteral("Form11")).isLoaded());
}

TEST_F(Form522bTest, ButtonOpensTheDesignerAsItIs)
{
    PageDriver d("Form522b");
    EXPECT_EQ(d.caption("Command1").toStdString(), "Ακριβης υπολογισμος των    L και  C");
    d.press("Command1");
    // The designer is looked up as already open, not opened by the driver.
    PageDriver designer("Form518", false);
    EXPECT_TRUE(designer.page().isShown());
    // On a first open the designer shows its own start values.
    EXPECT_EQ(designer.text("Text10").toStdString(), "1500");
    EXPECT_EQ(designer.caption("Label43").toStdString(), "5.39");

    // An open designer keeps the user's inputs.
    designer.type("Text10", "100");
    designer.type("Text2", "150");
    d.press("Command1");
    EXPECT_EQ(designer.text("Text10").toStdString(), "100");
    EXPECT_EQ(designer.text("Text2").toStdString(), "150");
    // Label43 reflects the typed inputs, not the 5.39 of the start values, so the press did not
    // reload the designer.
    EXPECT_EQ(designer.caption("Label43").toStdString(), "1.00");
    EXPECT_TRUE(rftest::messages().shown.empty());
}

TEST_F(Form522bTest, CoilValueHandsTwentyMicrohenriesToTheSolenoidPage)
{
    // There is no menu entry here (nullptr); only Label27 opens the link, with 20 μH on a 5
    // former.
    tank_test::checkCoilLink({"Form522b", {"Label27"}, nullptr, "20.000", "5"});
    PageDriver d("Form522b");
    EXPECT_EQ(d.control("Label27").widget()->toolTip().toStdString(), "Πατειστε εδω για να υπολογισετε το πηνιο");
    EXPECT_EQ(d.control("Label27").widget()->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_TRUE(rftest::messages().shown.empty());
}

} // namespace
