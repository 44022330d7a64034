// 7.1 LC traps: worked examples, input messages and the coil hand-offs.
#include "tests/pages/baluns_filters/filter_page_cases.h"

namespace {

using filtertest::Case;

// The four values the shared runner compares after each press. Label3 and Label4 are the coil and
// capacitor for X = 250 Ω, Label1 and Label2 those for X = 1000 Ω. At 100 MHz, 250/(2π·100) =
// 0.3979 μΗ and 1000/(2π·100) = 1.5915 μΗ.
const std::vector<const char *> kResults = {"Label3", "Label4", "Label1", "Label2"};

TEST(Form7000, ComputesTrapsAndRejectsBadFrequencies)
{
    // A case that names a message lists no values and expects only that message for its press.
    const Case cases[] = {
        {"start-up frequency 100 MHz",
         {},
         {},
         {{"Label3", "0.3979 μΗ"}, {"Label4", "6.3662 pF"}, {"Label1", "1.5915 μΗ"}, {"Label2", "1.5915 pF"}}},
        // X = 250 Ω and 1000 Ω at 7.05 MHz: L = X/(2πf), C = 1/(2πfX).
        {"a decimal comma reads as a decimal point",
         {{"Text1", "7,05"}},
         {},
         {{"Label3", "5.6438 μΗ"}, {"Label4", "90.3007 pF"}, {"Label1", "22.5752 μΗ"}, {"Label2", "22.5752 pF"}}},
        {"zero frequency", {{"Text1", "0"}}, {" Δωστε συχνοτητα f > 0 "}, {}},
        {"negative frequency", {{"Text1", "-5"}}, {" Δωστε συχνοτητα f > 0 "}, {}},
        {"empty box", {{"Text1", ""}}, {" Δωστε συχνοτητα f > 0 "}, {}},
        {"text that is no number", {{"Text1", "MHz"}}, {" Δωστε συχνοτητα f > 0 "}, {}},
    };
    for (const Case &c : cases)
        filtertest::run("Form7000", kResults, c);
}

TEST(Form7000, OpensWithItsCaptionStartValueAndCoilPointers)
{
    rftest::resetPages();
    rftest::PageDriver d(QStringLiteral("Form7000"));
    EXPECT_EQ(d.form().caption().toStdString(), "7.1  Υπολογισμος Παγιδων σε παραλληλη και εν σειρα διαταξη ");
    EXPECT_EQ(d.text(QStringLiteral("Text1")).toStdString(), "100");
    EXPECT_EQ(d.caption(QStringLiteral("Frame2")).toStdString(), "Eν σειρα διαταξη L2C2 με XL2=1000Ω");
    // Only the two coil labels, Label3 and Label1, carry the hand-off tooltip and the pointing
    // hand.
    for (const char *l : {"Label3", "Label1"}) {
        QWidget *w = d.control(QString::fromUtf8(l)).widget();
        EXPECT_EQ(w->toolTip().toStdString(), "Πατειστε εδω για να υπολογισετε το πηνιο") << l;
        EXPECT_EQ(w->cursor().shape(), Qt::PointingHandCursor) << l;
    }
}

TEST(Form7000, CoilsGoToTheSolenoidPageAfterClearing)
{
    rftest::resetPages();
    rftest::PageDriver d(QStringLiteral("Form7000"));
    // Clearing first shows that the hand-off uses the value kept from the last computation, not
    // the caption now shown.
    d.press(QStringLiteral("Command2"));
    for (const char *l : {"Label1", "Label2", "Label3", "Label4"})
        EXPECT_TRUE(d.caption(QString::fromUtf8(l)).isEmpty()) << l;

    // Label3 hands over the 100 MHz coil for 250 Ω, shown to three decimals as 0.398.
    d.press(QStringLiteral("Label3"));
    filtertest::expectCoil({"0.398", "1"});

    // A later bad frequency keeps the coils of the last good computation.
    rftest::expectMessage(QStringLiteral("ΠΡΟΣΟΧΗ "), QStringLiteral(" Δωστε συχνοτητα f > 0 "));
    d.type(QStringLiteral("Text1"), QStringLiteral("0"));
    d.press(QStringLiteral("Command1"));
    // Filling the coil page with other values first means 1.592 can only come from the press on
    // Label1.
    filtertest::openForm11WithOtherValues();
    d.press(QStringLiteral("Label1"));
    // 1.592 is the 1000 Ω coil at 100 MHz, still kept after the rejected 0.
    filtertest::expectCoil({"1.592", "1"});
}

} // namespace

namespace {

// Every page of the chapter 7 index opens from its entry with its caption.
TEST(Chapter7Index, OpensEveryFilterAndDiplexerPage)
{
    // List positions 3 and 4 open Form7004 and Form7003, so list order does not follow page
    // numbering.
    const std::pair<int, const char *> entries[] = {
        {0, "Form7000"}, {1, "Form7001"}, {2, "Form7002"}, {3, "Form7004"}, {4, "Form7003"},
        {5, "Form7005"}, {6, "Form7007"}, {7, "Form7008"}, {8, "Form7009"},
    };
    for (const auto &[position, page] : entries) {
        SCOPED_TRACE(page);
        rftest::resetPages();
        // A fresh index after each reset, so no page opened by an earlier entry is already built.
        rftest::PageDriver index(QStringLiteral("Form10017"));
        index.select(QStringLiteral("List1"), position);
        rf::Page &opened = rftest::PageDriver::pageNamed(QString::fromUtf8(page));
        EXPECT_TRUE(rf::pages().isBuilt(QString::fromUtf8(page)));
        EXPECT_TRUE(opened.isShown());
    }
}

} // namespace
