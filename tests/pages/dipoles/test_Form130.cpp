// The short dipole with loading coils in free space: worked examples with
// both windings, the messages in their order with the refusals of coil
// positions the coil formula cannot take, a winding the library refuses, the
// input-resistance checks of the page operations, the hand-offs to the balun
// page and to the table-based page, the menus, and the chapter 1.1 index
// opening the three loaded-dipole pages.
#include "lib/module1.h"
#include "pages/baluns_filters/Form6005.h"
#include "pages/dipoles/Form130.h"
#include "platform/dispatch.h"
#include "tests/pages/dipoles/loaded_dipole_cases.h"

#include <array>
#include <cmath>
#include <numbers>
#include <gtest/gtest.h>

using rftest::PageDriver;

namespace {

using namespace loaded_dipole_cases;

const char *const kBLimitMessage = " Δωσε Β < 71.32/f ";
const char *const kFormerMessage = " Δωσε διαμετρο πηνιων >0 ";
const char *const kNegativeInputTitle = "ΠΡΟΣΟΧΗ";
const char *const kNegativeInputMessage = "Αρνητικη αντισταση εισοδου δεν εχει νοημα ";
const char *const kNoWindingTitle = "ΠΡΟΣΟΧΗ Δ<0";
const char *const kNoWindingMessage = "Μη αποδεκτο αποτελεσμα , Αλλαξε την τελευταια εισαγωγη";

using Form130Test = LoadedPageTest<Form130>;

// f, A, B, d, D, dw: Text1 to Text6.
using Inputs = std::array<const char *, 6>;

const Results kDefaults = {"190.3", "93.4", "9.4", "15", "3.3", "45.8", "1.1", "7.1"};

// ---- worked examples ---------------------------------------------------------------------

struct ExampleCase {
    const char *what;
    Inputs inputs;   // typed; inputs[0] == nullptr: the page as opened
    bool spaced;     // p = 2, chosen after typing: the choice computes at once
    Results expected;
    double XL;       // Ω, coil reactance
};

// Every figure worked out independently from the formulas (FNXP for XL,
// Wheeler's coil formula for the winding, the radiation and loss formulas),
// rounded to one decimal, halves up.
const ExampleCase kExamples[] = {
    {"as opened: 1.849 MHz, p = 1", {}, false, kDefaults, 2210.6234},
    {"p = 2 recomputes at once: L and radiation stay", {}, true,
     {"190.3", "159.8", "32.1", "25.6", "3.3", "17.5", "2.9", "18.7"}, 2210.6234},
    {"7.05 MHz, A 8 m, B 4 m, 2 mm wire, 4 cm former, 1.5 mm coil wire",
     {"7.05", "8", "4", "2", "4", "1.5"}, false, {"6.7", "12.4", "2", "1.6", "38.6", "42.7", "1.2", "90.4"},
     298.7584},
    {"the same spaced", {"7.05", "8", "4", "2", "4", "1.5"}, true,
     {"6.7", "16.7", "5.2", "2.2", "38.6", "40", "1.3", "96.6"}, 298.7584},
    {"decimal commas", {"7,05", "8", "4", "2", "4", "1,5"}, false,
     {"6.7", "12.4", "2", "1.6", "38.6", "42.7", "1.2", "90.4"}, 298.7584},
    // Just inside 71.32/f the formula still answers (a large negative
    // reactance, so a capacitor's worth of "turns"): nothing faults there.
    {"coils just inside 71.32/f", {"0.5", "149", "142.6", "1.785", "5", "1"}, false,
     {"-125114.2", "-24", "-2.3", "-3.8", "73.1", "26", "1.9", "281.4"}, -393057.98},
};

TEST_F(Form130Test, WorkedExamples)
{
    eachCase("Form130", kExamples, [&](PageDriver &d, const ExampleCase &c) {
        compute(d, c.inputs, c.spaced);
        expectResults(d, c.expected);
        EXPECT_NEAR(XLoad, c.XL, std::abs(c.XL) * 1e-6);
        EXPECT_TRUE(rftest::messages().shown.empty());
    });
}

TEST_F(Form130Test, OpensWithItsDefaultsAndKeepsTheFormerDiameterAsTyped)
{
    PageDriver d("Form130");
    const char *const defaults[] = {"1.849", "10", "5", "1.785", "5", "1"};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(d.text(QStringLiteral("Text%1").arg(1 + i)).toStdString(), defaults[i]);
    EXPECT_TRUE(d.value("Option1"));
    EXPECT_FALSE(d.value("Option2"));
    // The winding library widens its diameter argument by dw/10: the page
    // passes a copy, so its own D stays 5 cm.
    EXPECT_DOUBLE_EQ(CoilD, 5);
    EXPECT_DOUBLE_EQ(page().frequency(), 1.849);
    // Page values: half the radiation and input resistance of the dipole.
    EXPECT_NEAR(2 * page().RAKM, 3.3, 0.05);
    EXPECT_NEAR(2 * page().Reisodu, 45.8, 0.05);
    EXPECT_NEAR(page().Reisodu, page().RAKM + page().RapwlB, 1e-12);
}

TEST_F(Form130Test, BackToCloseWoundRecomputes)
{
    PageDriver d("Form130");
    d.choose("Option2");
    d.choose("Option1");
    expectResults(d, kDefaults);
}

// ---- messages: the first failing check stops and changes nothing ---------------------------

using MessageCase = loaded_dipole_cases::MessageCase<6>;

const MessageCase kMessages[] = {
    {"frequency 0 comes first, whatever else", {"0", "-1", "-2", "0", "0", "0"}, kFrequencyMessage},
    {"frequency empty", {"", "10", "5", "1.785", "5", "1"}, kFrequencyMessage},
    {"negative frequency", {"-7", "10", "5", "1.785", "5", "1"}, kFrequencyMessage},
    {"A equal to λ/4", {"1.5", "50", "5", "1.785", "5", "1"}, kQuarterMessage},
    {"A beyond λ/4", {"7.05", "11", "5", "1.785", "5", "1"}, kQuarterMessage},
    {"B equal to A", {"1.849", "10", "10", "1.785", "5", "1"}, kBBelowAMessage},
    {"B beyond A", {"1.849", "10", "12", "0", "5", "1"}, kBBelowAMessage},
    // Coil positions the coil formula cannot take: refused before it runs.
    {"B = 0", {"1.849", "10", "0", "1.785", "5", "1"}, kBPositiveMessage},
    {"B empty", {"1.849", "10", "", "1.785", "5", "1"}, kBPositiveMessage},
    {"B negative", {"1.849", "10", "-5", "1.785", "5", "1"}, kBPositiveMessage},
    {"A and B negative", {"1.849", "-1", "-2", "1.785", "5", "1"}, kBPositiveMessage},
    {"A = 0", {"1.849", "0", "-1", "1.785", "5", "1"}, kBPositiveMessage},
    {"B exactly 71.32/f", {"0.5", "149", "142.64", "1.785", "5", "1"}, kBLimitMessage},
    {"71.32/f < B < A < λ/4", {"1.849", "40", "39", "1.785", "5", "1"}, kBLimitMessage},
    {"antenna wire 0", {"1.849", "10", "5", "0", "0", "0"}, kWireMessage},
    {"former 0", {"1.849", "10", "5", "1.785", "0", "0"}, kFormerMessage},
    {"former negative", {"1.849", "10", "5", "1.785", "-5", "1"}, kFormerMessage},
    {"coil wire 0", {"1.849", "10", "5", "1.785", "5", ""}, kCoilWireMessage},
};

TEST_F(Form130Test, MessagesStopTheComputation)
{
    eachCase("Form130", kMessages, [&](PageDriver &d, const MessageCase &c) {
        refuse(d, c.inputs, c.message);
        expectResults(d, kDefaults);   // the previous results stay
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(d.text(QStringLiteral("Text%1").arg(1 + i)).toStdString(), c.inputs[size_t(i)]);
        // The refused frequency is still the page's last frequency.
        EXPECT_DOUBLE_EQ(page().frequency(), rf::val(u(c.inputs[0])));
    });
}

// A dipole near full size needs a small negative reactance: the winding
// library finds no winding for it. The winding labels are emptied rather
// than left with some other coil's winding; the other results are those of
// this dipole, worked out independently.
TEST_F(Form130Test, NoWindingForASmallNegativeInductance)
{
    PageDriver d("Form130");
    CoilN = 12.5;   // what the library holds from an earlier winding
    typeInputs(d, Inputs{"1.849", "40", "20", "1.785", "5", "1"});
    rftest::expectMessage(u(kNoWindingTitle), u(kNoWindingMessage), rf::MsgResult::OK, rf::MsgIcon::Information);
    d.press("Command1");
    expectResults(d, {"-5.3", "", "", "", "71", "70.3", "1.4", "100.9"});
    EXPECT_DOUBLE_EQ(CoilN, 12.5);   // left as it was
    EXPECT_EQ(rftest::messages().shown.size(), 1u);
}

// Apodosis and Stasima are the page's public operations. An input
// resistance of exactly 0 would divide the efficiency by zero: it shows 0
// with no efficiency, and Stasima refuses it with its message. A negative
// one shows its (negative) efficiency, 100 · 1 / (1 − 3) = −50 %, and is
// refused the same way; the VSWR keeps its text in both.
TEST_F(Form130Test, InputResistanceMustBePositive)
{
    const struct {
        const char *what;
        double rakm, rapwlB;
        const char *input, *efficiency;
    } cases[] = {
        {"zero", 1.5, -1.5, "0", ""},
        {"negative", 1, -3, "-4", "-50"},
    };
    eachCase("Form130", cases, [&](PageDriver &d, const auto &c) {
        page().Apodosis(c.rakm, c.rapwlB);
        EXPECT_DOUBLE_EQ(page().Reisodu, c.rakm + c.rapwlB);
        EXPECT_EQ(d.caption("Label34").toStdString(), c.input);
        EXPECT_EQ(d.caption("Label36").toStdString(), c.efficiency);
        const size_t before = rftest::messages().shown.size();
        rftest::expectMessage(u(kNegativeInputTitle), u(kNegativeInputMessage), rf::MsgResult::OK,
                              rf::MsgIcon::Information);
        page().Stasima(page().Reisodu);
        EXPECT_EQ(d.caption("Label35").toStdString(), "1.1");
        EXPECT_EQ(rftest::messages().shown.size(), before + 1);
    });
}

TEST_F(Form130Test, PageOperationsShowWhatTheyCompute)
{
    PageDriver d("Form130");
    const double lamda = 300 / 7.05;
    page().RAktinoboliasM(lamda, 4, 4);
    // 36.6 · (1 − cos(2π·4/λ) + sin(2π·4/λ))², independently.
    const double x = 2 * std::numbers::pi * 4 / lamda;
    const double expected = 36.6 * std::pow(1 - std::cos(x) + std::sin(x), 2);
    EXPECT_NEAR(page().RAKM, expected, 1e-9);
    EXPECT_EQ(d.caption("Label33").toStdString(), "38.6");
    page().RapwlBasews(lamda, 4, 2, 300);
    EXPECT_NEAR(page().RapwlB, 300.0 / 300 * std::pow(std::cos(x), 2), 1e-9);
    page().Stasima(10);   // 20 Ω: 50 / 20
    EXPECT_EQ(d.caption("Label35").toStdString(), "2.5");
    page().Stasima(50);   // 100 Ω: 100 / 50
    EXPECT_EQ(d.caption("Label35").toStdString(), "2");
    EXPECT_NEAR(page().FNXP(1.849, 10, 5, 1.785), 2210.6234, 1e-3);
}

// ---- hand-offs -------------------------------------------------------------------------------

struct BalunCase {
    const char *what;
    const char *typed;          // typed into Text1 …
    bool press;                 // … and computed
    const char *pressMessage;   // shown by that computation
    const char *handed;         // frequency written into the balun page
};

const BalunCase kBalun[] = {
    {"after opening", nullptr, false, nullptr, "1.849"},
    {"computed at 7.05 MHz", "7.05", true, nullptr, "7.05"},
    {"typed but not computed: the last computed frequency", "14.2", false, nullptr, "1.849"},
    {"a refused frequency is still the last one read", "0", true, kFrequencyMessage, "0"},
};

TEST_F(Form130Test, BalunHandOffPassesTheLastFrequency)
{
    eachCase("Form130", kBalun, [&](PageDriver &d, const BalunCase &c) {
        if (c.typed) {
            d.type("Text1", u(c.typed));
            d.type("Text2", "8");
            d.type("Text3", "4");
        }
        if (c.press) {
            if (c.pressMessage)
                rftest::expectMessage(u(kTitle), u(c.pressMessage));
            d.press("Command1");
        }
        // Another page computes meanwhile and leaves its frequency in Freq.
        PageDriver("Form140");
        ASSERT_DOUBLE_EQ(Freq, 1.849);
        Freq = 99;
        ASSERT_FALSE(rf::pages().get<Form6005>().isLoaded());
        const bool refused = rf::val(u(c.handed)) <= 0;
        if (refused)   // the balun page computes at once and refuses it in turn
            rftest::expectMessage(u(kTitle), u(" Δωστε συχνοτητα f  > 0 "));
        d.menu("mnuCurrentBalUnItem");
        expectBalunHandOff(c.handed);
        if (!refused) {
            EXPECT_DOUBLE_EQ(Freq, rf::val(u(c.handed)));   // the balun page computed with it
        }
        EXPECT_TRUE(d.page().isShown());
    });
}

// An open balun page keeps what the hand-off does not write: its cable.
TEST_F(Form130Test, BalunHandOffToAnOpenPageKeepsItsCable)
{
    PageDriver balun("Form6005");
    balun.choose("Option2");
    PageDriver d("Form130");
    d.type("Text1", "3.6");
    d.press("Command1");
    d.menu("mnuCurrentBalUnItem");
    EXPECT_TRUE(balun.value("Option2"));
    EXPECT_EQ(balun.text("Text1").toStdString(), "3.6");
    EXPECT_EQ(balun.text("Text2").toStdString(), "15");
    EXPECT_DOUBLE_EQ(rf::pages().get<Form6005>().cableDiameter(), 4.953);
}

TEST_F(Form130Test, OtherPresentationOpensTheTablePage)
{
    PageDriver d("Form130");
    d.press("Command4");
    rf::Page *table = rf::pages().byName(QStringLiteral("Form130b"));
    ASSERT_NE(table, nullptr);
    EXPECT_TRUE(table->isShown());
    EXPECT_TRUE(d.page().isShown());
    EXPECT_TRUE(rftest::messages().shown.empty());
}

TEST_F(Form130Test, ReopeningStartsAfresh)
{
    PageDriver d("Form130");
    typeInputs(d, Inputs{"7.05", "8", "4", "2", "4", "1.5"});
    d.choose("Option2");
    d.close();
    EXPECT_FALSE(d.page().isLoaded());
    EXPECT_DOUBLE_EQ(page().frequency(), 7.05);   // kept while closed
    d.open();
    EXPECT_EQ(d.text("Text1").toStdString(), "1.849");
    EXPECT_TRUE(d.value("Option1"));
    expectResults(d, kDefaults);
}

// ---- menus of the three loaded-dipole pages ---------------------------------------------------

TEST(LoadedDipoleMenus, CaptionsOfEachPage)
{
    const struct {
        const char *page;
        const char *print;
        const char *balun;
        bool help;
    } cases[] = {
        {"Form130", "Εκτυπωση", "Υπολογισμος BalUn", true},
        {"Form140", "Ekτυπωση", "Υπολογισμος BalUn", true},
        {"Form141", "Εκτυπωση", "ΒalUn", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.page);
        rftest::resetPages();
        PageDriver d(u(c.page));
        rf::Form &f = d.form();
        ASSERT_NE(f.findMenuItem(QStringLiteral("mnuPrintItem")), nullptr);
        EXPECT_EQ(f.findMenuItem(QStringLiteral("mnuPrintItem"))->caption().toStdString(), c.print);
        EXPECT_EQ(f.findMenuItem(QStringLiteral("mnuExitItem"))->caption().toStdString(), "Εξοδος");
        EXPECT_EQ(f.findMenuItem(QStringLiteral("mnuCurrentBalUnItem"))->caption().toStdString(), c.balun);
        EXPECT_EQ(f.findMenuItem(QStringLiteral("mnuTheoryItem")) != nullptr, c.help);
        EXPECT_EQ(f.findMenuItem(QStringLiteral("mnuAboutItem")) != nullptr, c.help);
        if (c.help) {
            EXPECT_EQ(f.findMenuItem(QStringLiteral("mnuTheoryItem"))->caption().toStdString(), "Ολιγη θεωρια");
            EXPECT_EQ(f.findMenuItem(QStringLiteral("mnuAboutItem"))->caption().toStdString(),
                      "Περι του προγραμματος");
        }
    }
    rftest::resetPages();
}

// ---- the chapter 1.1 index opens the three pages -------------------------------------------------

TEST(Chapter11Index, OpensTheLoadedDipolePages)
{
    const struct {
        const char *page;
        const char *caption;
        const char *firstResult;   // Label29 of the defaults
    } cases[] = {
        {"Form130", "1.1.3  ΥΠΟΛΟΓΙΣΜΟΣ ΚΟΝΤΟΥ ΔΙΠΟΛΟΥ ME ΠΗΝΙΑ ΦΟΡΤΙΣΗΣ", "190.3"},
        {"Form140", "1.1.4  ΥΠΟΛΟΓΙΣΜΟΣ ΚΟΝΤΟΥ ΔΙΠΟΛΟΥ ME ΠΗΝΙΑ ΦΟΡΤΙΣΗΣ ΣΕ ΥΨΟΣ (Υ) AΠΟ ΤΟ ΕΔΑΦΟΣ", "213.3"},
        {"Form141",
         "1.1.18  Οριζοντιο διπολο που λειτουργει σε δυο συχνοτητες f1 και f2 ,με χρηση πηνιων φορτισης,  "
         "πρεπει f1<f2",
         "103.6"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.page);
        rftest::resetPages();
        ASSERT_NO_FATAL_FAILURE(dipole_cases::chooseOnChapterIndex(c.page));
        PageDriver d(u(c.page), false);
        EXPECT_TRUE(d.page().isShown());
        // The caption may carry trailing blanks.
        EXPECT_EQ(d.form().caption().trimmed().toStdString(), c.caption);
        EXPECT_EQ(d.caption("Label29").toStdString(), c.firstResult);
        EXPECT_TRUE(rftest::messages().shown.empty());
    }
    rftest::resetPages();
}

} // namespace
