// The cantenna: the worked example, the diameter limit with its title in
// cm, the TM01 warning, the efficiency within 0 … 1, clear, and the caller
// interface of the offset reflector (loaded or open page).
#include "pages/horns/Form208.h"
#include "tests/pages/horns/circular_guide_cases.h"

using rftest::PageDriver;
using namespace circular_guide_cases;

namespace {

const char *const kDiameterMessage = " Αλλαξτε την διαμετρο Cantennas d σε τιμη μεγαλυτερη ";
const char *const kEtaMessage = " Δωστε Αποδοση κατροπτου μεταξυ 0.2 και 0.8 > 0 ";

const Captions kDefaults = {
    {"Label4", "12.4 cm"},      {"Label16", "7.5 cm"},      {"Label18", "9.5 cm"},       {"Label22", "0.724"},
    {"Label5", "21.2 cm"},      {"Label10", "1953 MHZ"},    {"Label11", "2552 MHZ"},     {"Label14", kBlackVerdict},
    {"Label6", "5.3 cm"},       {"Label7", "11.9 cm"},      {"Label3", "4.5 dbi"},       {"Label20", "69.1 μοιρες"},
    {"Label1", "40.6 μοιρες"},  {"Label25", "121.6 μοιρες"}, {"Label27", "0.379"},
};

class Form208Test : public rftest::PageTest {};

TEST_F(Form208Test, OpensWithTheWorkedExample)
{
    PageDriver d("Form208");
    EXPECT_EQ(d.form().caption(), u("1.6.13  Κεραια κυλινδρικου κυματοδηγου (Cantenna)"));
    const Captions boxes = {{"Text1", "2412"}, {"Text2", "9"}, {"Text3", "2"}, {"Text4", "0.55"}};
    expectTexts(d, boxes);
    expectCaptions(d, kDefaults);
    EXPECT_FALSE(d.caption(u("Label8")).isEmpty());
    EXPECT_EQ(d.control(u("Label14")).foreColor(), QColor(0, 0, 0));
    EXPECT_EQ(d.caption(u("Frame4")), u("L>= 0.56*λg"));
    EXPECT_EQ(pageFocus(d), u("Text1"));
}

// 0.6·λ itself passes; below it the message is titled with 0.6·λ in cm.
TEST_F(Form208Test, DiameterLimitAndVerdict)
{
    PageDriver d("Form208");
    d.type(u("Text1"), u("3000"));
    d.type(u("Text2"), u("6"));
    d.press(u("Command1"));
    EXPECT_EQ(d.caption(u("Label22")), u("0.600"));
    d.press(u("Command2"));
    d.type(u("Text2"), u("5.99"));
    expectInfo(kDiameterMessage, "6.0 cm < d");
    d.press(u("Command1"));
    expectCaptions(d, {{"Label4", "10.0 cm"}, {"Label16", "6.0 cm"}, {"Label5", ""}});

    d.type(u("Text1"), u("2412"));
    d.type(u("Text2"), u("4"));
    expectInfo(kDiameterMessage, "7.5 cm < d");
    d.press(u("Command1"));

    d.type(u("Text2"), u("11"));
    d.press(u("Command1"));
    expectCaptions(d, {{"Label14", kRedVerdict}, {"Label11", "2088 MHZ"}});
    EXPECT_EQ(d.control(u("Label14")).foreColor(), QColor(0xFF, 0, 0));
    EXPECT_FALSE(d.caption(u("Label27")).isEmpty());
}

// The checks come before any result, in their order; η above 1 is refused.
TEST_F(Form208Test, InputChecks)
{
    PageDriver d("Form208");
    const struct {
        const char *box, *text, *message;
    } cases[] = {
        {"Text1", "0", " Δωστε συχνοτητα f > 0 "},
        {"Text3", "0", " Δωστε dμ μαστιγιου > 0 "},
        {"Text4", "0", kEtaMessage},
        {"Text4", "5", kEtaMessage},
        {"Text4", "1.01", kEtaMessage},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.box) + " " + c.text);
        for (const auto &[box, text] : Captions{{"Text1", "2412"}, {"Text3", "2"}, {"Text4", "0.55"}})
            d.type(u(box), u(text));
        d.press(u("Command2"));
        d.type(u(c.box), u(c.text));
        expectInfo(c.message);
        d.press(u("Command1"));
        EXPECT_EQ(d.caption(u("Label4")), QString());
    }
    d.type(u("Text4"), u("1"));
    d.press(u("Command1"));
    EXPECT_EQ(d.caption(u("Label3")), u("7.1 dbi"));
}

TEST_F(Form208Test, ClearKeepsRatioBeamAndFrame)
{
    PageDriver d("Form208");
    d.focus(u("Text3"));
    d.press(u("Command2"));
    for (const auto &[label, text] : kDefaults) {
        const QString name = u(label);
        const bool kept = name == u("Label22") || name == u("Label25") || name == u("Label27");
        EXPECT_EQ(d.caption(name).toStdString(), kept ? std::string(text) : std::string()) << label;
    }
    EXPECT_EQ(d.caption(u("Label8")), QString());
    EXPECT_EQ(pageFocus(d), u("Text1"));
}

// The offset reflector's hand-off: an open page keeps the user's probe wire
// and efficiency, computes with them, and keeps the caller's frame caption;
// a run that stops early keeps the caller's length text.
TEST_F(Form208Test, CallerInterface)
{
    PageDriver d("Form208");
    d.type(u("Text3"), u("3"));
    d.type(u("Text4"), u("0.7"));
    auto &can = rf::pages().get<Form208>();
    can.openAsFeed({QStringLiteral("2412"), QStringLiteral("9.0"), u("11.9 cm"), u("L=0.5625 λg")});
    EXPECT_EQ(d.text(u("Text3")), u("3"));
    EXPECT_EQ(d.text(u("Text4")), u("0.7"));
    expectCaptions(d, {{"Frame4", "L=0.5625 λg"}, {"Label3", "5.6 dbi"}, {"Label7", "11.9 cm"}, {"Label8", "2.6 cm"}});

    expectInfo(kDiameterMessage, "7.5 cm < d");
    can.openAsFeed({QStringLiteral("2412"), QStringLiteral("4.0"), u("caller's"), std::nullopt});
    expectCaptions(d, {{"Label7", "caller's"}, {"Frame4", "L=0.5625 λg"}});
    d.press(u("Command2"));
    EXPECT_EQ(d.caption(u("Frame4")), u("L=0.5625 λg"));

    // A new load shows the design caption again and its own start-up values.
    d.close();
    can.openAsFeed({QStringLiteral("2450"), QStringLiteral("9.0"), std::nullopt, std::nullopt});
    PageDriver again("Form208", false);
    EXPECT_EQ(again.caption(u("Frame4")), u("L>= 0.56*λg"));
    EXPECT_EQ(again.text(u("Text1")), u("2450"));
    EXPECT_EQ(again.text(u("Text3")), u("2"));
    EXPECT_EQ(again.text(u("Text4")), u("0.55"));
}

} // namespace
