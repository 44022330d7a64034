// The coaxial-construction page: its results after loading line by line,
// every check, the refusal of a dielectric that cannot exist and of an
// exponent beyond a finite 10^n, the material options, the scroll bars, the
// clear button, the keyboard and the menu.
#include "pages/line_calculators/Form499.h"
#include "tests/pages/line_calculators/line_impedance_test_support.h"

#include <QStringList>

using namespace line_test;
using rftest::PageDriver;

namespace {

// Empty fixture; all setup and teardown come from rftest::PageTest.
class Form499Test : public rftest::PageTest {};

std::vector<std::string> lines(PageDriver &d, const char *label)
{
    std::vector<std::string> out;
    for (const QString &l : d.caption(u(label)).split(QStringLiteral("\r\n")))
        out.push_back(l.toStdString());
    return out;
}

// Label1 as it stands after loading with the default boxes; blank entries are the empty separator
// lines. Index 21 is the dielectric loss line and 22 the conductance line, which the tests read on
// their own.
const std::vector<std::string> kLoaded = {
    "  Συχνοτητα    f = 1296.2 MHz.",
    "   Μήκος κύματος       λ = 0.2314 m",
    "",
    "   Χαρακτηριστική αντίσταση coaxial:  Zo = 49.96 Ω",
    "   Λόγος διαμέτρων coaxial  d2/d1 = 2.3 ",
    "",
    "   Χωρητικότητα Ομοαξονικής γραμμής Co = 66.737 pF/m",
    "   Αυτεπαγωγή Ομοαξονικής γραμμής Lo = 166.582 nH/m",
    "   Συχνότητα αποκοπής καλωδίου σε ρυθμούς ΤΕΜ   fc = 3.71 GHZ",
    "",
    "   Βάθος διείσδυσης RF στον εσωτ. αγωγό: δ1 = 1.808 μm",
    "   Βάθος διείσδυσης RF στον αγωγό θωράκισης: δ2 = 1.808 μm",
    "",
    "   Aντίσταση στην RF του εσωτερικού αγωγού R1 = 0.21 Ω/m",
    "   Aντίσταση στην RF του εξωτερικού αγωγού R2 = 0.091 Ω/m",
    "   Ολική αντίσταση στην RF (R=R1+R2)   R = 0.302 Ω/m",
    "",
    "   Απόσβεση επιδερμικού φαινομένου στον έσω αγωγό α1 = 0.018 db/m",
    "   Απόσβεση επιδερμικού φαινομένου στον έξω αγωγό α2 = 0.008 db/m",
    "   Ολική Απόσβεση επιδερμικού φαινομένου (αμ=α1+α2)   αμ = 0.026 db/m",
    "",
    "   Απόσβεση λόγω διηλεκτρικών απωλειών αδ = 0.012 db/m",
    "   Απόσβεση λόγω αγώγιμότητας διηλεκτρικού αg = 1636.831",
};

// Everything a computation writes, to tell that nothing changed.
std::vector<std::string> allResults(PageDriver &d)
{
    // Label14 is included even though Command2 leaves it, so a refused compute that changed the
    // impedance would also show here.
    std::vector<std::string> r;
    for (const char *c : {"Label1", "Label7", "Label10", "Label11", "Label13", "Label14"})
        r.push_back(cap(d, c));
    return r;
}

TEST_F(Form499Test, OpensFromTheIndexWithTheExampleLine)
{
    openFromChapter2(20);   // 2.21
    PageDriver d("Form499", false);
    ASSERT_TRUE(d.page().isShown());
    EXPECT_EQ(d.form().caption(),
              u("2.21 Yπολογισμός απωλειών και της χαρακτηριστικής αντίστασης ομοαξονικής γραμμής  "));
    // The full result text is present at opening, before any button is pressed.
    EXPECT_EQ(lines(d, "Label1"), kLoaded);
    EXPECT_EQ(cap(d, "Label13"), "*10^-16 db/m");
    EXPECT_EQ(lines(d, "Label7"), (std::vector<std::string>{"  Ολικη απόσβεση α=αμ+αδ+αg = 0.038 db/m", "",
                                                            "   Για το συνολικό μήκος του καλωδίου η απόσβεση "
                                                            "είναι Α = 0.038 db"}));
    EXPECT_EQ(cap(d, "Label14"), "49.96Ω");
    EXPECT_EQ(cap(d, "Label10"), "0.079505974 mm^2=A1");
    EXPECT_EQ(cap(d, "Label11"), "0.182931529 mm^2=A2");
    // Default inputs; Text7 is the εr box and Text11 the velocity-factor box, whose locks swap
    // when Option14 is chosen.
    const std::pair<const char *, const char *> boxes[] = {
        {"Text1", "14"},      {"Text2", "32.2"},    {"Text12", "35"},     {"Text3", "1.673"}, {"Text4", "0.999991"},
        {"Text5", "1.673"},   {"Text6", "0.999991"}, {"Text7", "1.00054"}, {"Text8", "0.0001"}, {"Text13", "16"},
        {"Text11", "1.000"}, {"Text9", "1296.2"},   {"Text10", "1"}};
    for (const auto &[box, value] : boxes)
        EXPECT_EQ(txt(d, box), value) << box;
    for (const char *option : {"Option13", "Option3", "Option6", "Option10"})
        EXPECT_TRUE(d.value(u(option))) << option;
    // Both bars hold ten times their box: 12962 for 1296.2 MHz and 10 for a length of 1.
    EXPECT_EQ(d.scrollValue("hsbF"), 12962);
    EXPECT_EQ(d.scrollValue("HScroll1"), 10);
    EXPECT_TRUE(d.form().find<rf::TextBox>("Text11")->locked());
    EXPECT_FALSE(d.form().find<rf::TextBox>("Text7")->locked());
    // No activation behaviour: coming back computes nothing.
    d.press("Command2");
    d.activate();
    EXPECT_EQ(cap(d, "Label7"), "");
}

TEST_F(Form499Test, ChecksInTheirOrderChangeNothing)
{
    // Same message for every refused exponent, whether too small, not a whole number or too large.
    const char *exponent = " Δωστε τον ακέραιο εκθετη του 10 στην ειδική αντίσταση του μονωτικού.Τυπικές τιμές 16 ή "
                           " 18 ανάλογα με την ποιότητα του μονωτικού ";
    const struct {
        std::vector<std::pair<const char *, const char *>> inputs;
        const char *message;
    } cases[] = {
        {{{"Text9", "0"}, {"Text1", "0"}}, " Δωστε συχνοτητα f > 0 "},
        {{{"Text1", ""}}, " Δωστε διαμετρο d1 >0   "},
        {{{"Text2", "14"}}, " Δωστε διαμετρο d2 >d1>0   "},
        {{{"Text12", "32.2"}}, " Δωστε διαμετρο d3>d2 >d1>0   "},
        {{{"Text3", "0"}}, " Δωστε ρ1 > 0 "},
        {{{"Text4", "-1"}}, " Δωστε  μr1> 0 "},
        {{{"Text5", ""}}, " Δωστε ρ2 > 0 "},
        {{{"Text6", "0"}}, " Δωστε  μr2> 0 "},
        {{{"Text8", "-0.001"}}, " Δωστε tand >= 0 "},
        {{{"Text13", "9"}}, exponent},
        {{{"Text13", "9.4"}}, exponent},
        // Beyond 10^308 the leakage line has no value.
        {{{"Text13", "309"}}, exponent},
        {{{"Text13", "1000"}}, exponent},
        {{{"Text10", "-1"}}, " Δωστε μηκoς γραμμής L > 0 "},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.message);
        rftest::resetPages();
        PageDriver d("Form499");
        // Snapshot of the defaults taken before typing, since typing alone computes nothing.
        const auto before = allResults(d);
        for (const auto &[box, value] : c.inputs)
            d.type(u(box), u(value));
        expectInputMessage(c.message);
        d.press("Command3");
        EXPECT_EQ(allResults(d), before);
    }
}

TEST_F(Form499Test, AcceptedEdges)
{
    PageDriver d("Form499");
    // tan δ = 0 passes the >= 0 check and the dielectric loss line prints as "0.".
    d.type("Text8", "0");
    d.press("Command3");
    EXPECT_EQ(lines(d, "Label1")[21], "   Απόσβεση λόγω διηλεκτρικών απωλειών αδ = 0. db/m");
    // A length of 0 is accepted too, giving a total loss of "0." on Label7's third line.
    d.type("Text10", "0");
    d.press("Command3");
    EXPECT_EQ(lines(d, "Label7")[2], "   Για το συνολικό μήκος του καλωδίου η απόσβεση είναι Α = 0. db");
    // n rounds half to even; the leakage line does not depend on n.
    for (const auto &[typed, label] : std::vector<std::pair<const char *, const char *>>{
             {"9.5", "*10^-10 db/m"}, {"10.5", "*10^-10 db/m"}, {"18", "*10^-18 db/m"}, {"308", "*10^-308 db/m"}}) {
        // Half to even: 9.5 and 10.5 both become 10 and show "*10^-10".
        d.type("Text13", u(typed));
        d.press("Command3");
        EXPECT_EQ(cap(d, "Label13"), label) << typed;
        // The conductance line stays at kLoaded[22] for every accepted n.
        EXPECT_EQ(lines(d, "Label1")[22], kLoaded[22]) << typed;
    }
}

// Computing on after these messages would give results for a dielectric
// that does not exist (εr 0.8), or reach 1/√0 (an empty εr).
TEST_F(Form499Test, ImpossibleDielectricStopsTheComputation)
{
    {
        PageDriver d("Form499");
        const auto before = allResults(d);
        d.type("Text7", "0.8");
        expectInputMessage(" Δωστε την σχετική διηλεκτρικη σταθερα εr > =1 ");
        d.press("Command3");
        EXPECT_EQ(allResults(d), before);
        // The refusal leaves the velocity-factor box at its default as well.
        EXPECT_EQ(txt(d, "Text11"), "1.000");
        d.type("Text7", "");
        expectInputMessage(" Δωστε την σχετική διηλεκτρικη σταθερα εr > =1 ");
        d.press("Command3");
        EXPECT_EQ(allResults(d), before);
    }
    rftest::resetPages();
    PageDriver d("Form499");
    const auto before = allResults(d);
    // Option14 locks εr and unlocks vf, without computing anything.
    d.choose("Option14");
    EXPECT_TRUE(d.form().find<rf::TextBox>("Text7")->locked());
    EXPECT_FALSE(d.form().find<rf::TextBox>("Text11")->locked());
    EXPECT_EQ(allResults(d), before);   // choosing computes nothing
    // vf above 1, zero and empty are each refused, and εr keeps its typed 1.00054.
    for (const char *vf : {"1.2", "0", ""}) {
        d.type("Text11", u(vf));
        expectInputMessage(" Δωστε  vf>0 και vf <=1 ");
        d.press("Command3");
        EXPECT_EQ(allResults(d), before) << vf;
        EXPECT_EQ(txt(d, "Text7"), "1.00054");
    }
    // Under Option14 εr is derived from vf: vf = 1 gives εr 1.000 and Zo 49.97 Ω against 49.96 Ω
    // at 1.00054; vf = 0.66 gives 1/0.66² = 1/0.4356 ≈ 2.296.
    d.type("Text11", "1");
    d.press("Command3");
    EXPECT_EQ(txt(d, "Text7"), "1.000");
    EXPECT_EQ(cap(d, "Label14"), "49.97Ω");
    d.type("Text11", "0.66");
    d.press("Command3");
    EXPECT_EQ(txt(d, "Text7"), "2.296");
}

// "Άλλο" for the insulation empties its boxes; a conductor chosen next
// meets the εr message and stops there.
TEST_F(Form499Test, OtherInsulationThenAConductor)
{
    PageDriver d("Form499");
    const auto before = allResults(d);
    // Emptying εr, tan δ, n and vf writes no result.
    d.choose("Option9");
    for (const char *box : {"Text7", "Text8", "Text13", "Text11"})
        EXPECT_EQ(txt(d, box), "") << box;
    EXPECT_EQ(allResults(d), before);
    expectInputMessage(" Δωστε την σχετική διηλεκτρικη σταθερα εr > =1 ");
    // A conductor option fills its own boxes and then computes, which stops at the empty εr.
    d.choose("Option4");
    EXPECT_EQ(txt(d, "Text3"), "2.65");
    EXPECT_EQ(allResults(d), before);
}

TEST_F(Form499Test, MaterialOptions)
{
    PageDriver d("Form499");
    // Option4 fills ρ1 and μr1 and recomputes: R1 moves from 0.21 to 0.265 Ω/m.
    d.choose("Option4");
    EXPECT_EQ(txt(d, "Text3"), "2.65");
    EXPECT_EQ(txt(d, "Text4"), "1.00002");
    EXPECT_EQ(lines(d, "Label1")[13], "   Aντίσταση στην RF του εσωτερικού αγωγού R1 = 0.265 Ω/m");
    // Option12 fills the outer conductor's boxes the same way.
    d.choose("Option12");
    EXPECT_EQ(txt(d, "Text5"), "5.88");
    EXPECT_EQ(txt(d, "Text6"), "1");
    const auto computed = allResults(d);
    // Option5 and Option8 empty both conductors' boxes.
    d.choose("Option5");
    d.choose("Option8");
    for (const char *box : {"Text3", "Text4", "Text5", "Text6"})
        EXPECT_EQ(txt(d, box), "") << box;
    EXPECT_EQ(allResults(d), computed);   // "Άλλο" computes nothing
    expectInputMessage(" Δωστε ρ1 > 0 ");   // PTFE computes, with the conductors now empty
    d.choose("Option2");
    EXPECT_EQ(txt(d, "Text7"), "2.1");
    EXPECT_EQ(txt(d, "Text8"), "0.00015");
    EXPECT_EQ(txt(d, "Text13"), "18");
}

// Under Option14 an insulation option's εr is overwritten at once from the
// velocity factor: only its tan δ and n take effect.
TEST_F(Form499Test, InsulationUnderKnownVelocityFactor)
{
    PageDriver d("Form499");
    d.choose("Option14");
    // Option1 sets tan δ to 0.00031, but its εr is replaced at once from vf = 1.000, so Zo is the
    // vf-based 49.97 Ω.
    d.choose("Option1");
    EXPECT_EQ(txt(d, "Text7"), "1.000");
    EXPECT_EQ(txt(d, "Text8"), "0.00031");
    EXPECT_EQ(cap(d, "Label14"), "49.97Ω");
}

TEST_F(Form499Test, ScrollBarsWriteTheirBoxesAndCompute)
{
    PageDriver d("Form499");
    // A thumb at 1 is 0.1 MHz, a tenth of the bar value, and the page computes with it.
    d.dragThumb("hsbF", {1});
    EXPECT_EQ(txt(d, "Text9"), "0.1");
    EXPECT_EQ(lines(d, "Label1")[0], "  Συχνοτητα    f = 0.1 MHz.");
    d.dragThumb("HScroll1", {1000});
    EXPECT_EQ(txt(d, "Text10"), "100");
    // Typing moves no bar and computes nothing.
    const auto before = allResults(d);
    d.type("Text9", "50");
    EXPECT_EQ(d.scrollValue("hsbF"), 1);
    EXPECT_EQ(allResults(d), before);
    // The arrow steps from the bar's own 1 to 2, giving 0.2 MHz: the typed 50 never reached the
    // bar.
    d.scrollArrow("hsbF", 1);
    EXPECT_EQ(txt(d, "Text9"), "0.2");
}

TEST_F(Form499Test, ClearKeepsTheImpedanceAndInputs)
{
    PageDriver d("Form499");
    d.focus("Text1");
    // Clearing empties every result except the impedance in Label14, keeps the inputs and moves
    // the focus to Text9.
    d.press("Command2");
    for (const char *label : {"Label1", "Label7", "Label10", "Label11", "Label13"})
        EXPECT_EQ(cap(d, label), "") << label;
    EXPECT_EQ(cap(d, "Label14"), "49.96Ω");
    EXPECT_EQ(txt(d, "Text1"), "14");
    EXPECT_EQ(d.focusedControl().toStdString(), "Text9");
    // Recomputing from the untouched inputs brings back the loaded text exactly.
    d.press("Command3");
    EXPECT_EQ(lines(d, "Label1"), kLoaded);
}

TEST_F(Form499Test, KeyboardTooltipsAndMenu)
{
    PageDriver d("Form499");
    const std::vector<std::string> order = {"Text1", "Text2", "Text12", "Text3", "Text4",    "Text5",   "Text6",
                                            "Text7", "Text8", "Text11", "Text13", "Text9", "Text10", "Command3",
                                            "Command2"};
    // Text7 stays in the tab order while locked.
    d.choose("Option14");   // Text11 unlocked, Text7 locked: both still in the order
    d.focus("Text1");
    for (size_t i = 1; i < order.size(); ++i) {
        d.tab();
        EXPECT_EQ(d.focusedControl().toStdString(), order[i]) << "after " << order[i - 1];
    }
    // Enter moves on in every box, tan δ included.
    for (size_t i = 0; i + 1 < 13; ++i) {
        d.focus(u(order[i].c_str()));
        d.key(u(order[i].c_str()), 13);
        EXPECT_EQ(d.focusedControl().toStdString(), order[i + 1]) << "Enter in " << order[i];
    }
    EXPECT_EQ(d.control("Text9").widget()->toolTip(), u("Δώστε την συχνότητα λειτουργίας σε ΜΗΖ"));
    EXPECT_EQ(d.control("Text5").widget()->toolTip(), u("Δώστε την ειδική αντισταση του υλικου σε  μΩ Cm"));
    // Text1 has no tooltip.
    EXPECT_EQ(d.control("Text1").widget()->toolTip(), u(""));
    const auto &bar = d.form().menus();
    ASSERT_EQ(bar.size(), 1u);
    EXPECT_EQ(bar[0]->caption(), u("Αρχειο"));
    EXPECT_EQ(d.form().findMenuItem(u("mnuAboutItem")), nullptr);
    // Exit, with no about item in the menu, unloads the page.
    d.menu("mnuExitItem");
    EXPECT_FALSE(d.page().isLoaded());
}

} // namespace
