// 7.3 High-Q box cavities: worked examples, the frequency message and the
// cylindrical page it opens.
#include "platform/dispatch.h"
#include "tests/pages/baluns_filters/filter_page_cases.h"

namespace {

using filtertest::Case;

// Fourteen captions, seven for each cavity. Indices (0) and (1) select the cavity, with Label16
// going to the first and Label18 to the second.
const std::vector<const char *> kResults = {
    "Label1(0)", "Label2(0)", "Label3(0)", "Label4(0)", "Label5(0)", "Label14(0)", "Label16",
    "Label1(1)", "Label2(1)", "Label3(1)", "Label4(1)", "Label5(1)", "Label14(1)", "Label18"};

// The same width message is expected by the zero, negative and empty width cases.
const char *const kWidthMessage = " Δωστε πλατος κουτιου A(mm) > 0 ";

TEST(Form7002, ScalesBothCavitiesWithFrequencyAndWidth)
{
    // Lengths scale as 1/f: 79.93 mm at 145 MHz gives 79.93·145/435 = 26.64 mm at 435 MHz, and
    // 10.0 pF becomes 3.3 pF. The box section depends only on A: Label3 = A/2, Label4 = A/5,
    // Label5 = A/8, so 50 mm gives 25, 10 and 6.25.
    const Case cases[] = {
        {"start-up values: 145 MHz, A = 50 mm",
         {},
         {},
         {{"Label1(0)", "79.93 mm"}, {"Label2(0)", "319.72 mm"}, {"Label3(0)", "25.00 mm"}, {"Label4(0)", "10.00 mm"},
          {"Label5(0)", "6.25 mm"}, {"Label14(0)", "10.0 pF"}, {"Label16", "355.60 mm"}, {"Label1(1)", "73.78 mm"},
          {"Label2(1)", "491.88 mm"}, {"Label3(1)", "25.00 mm"}, {"Label4(1)", "10.00 mm"}, {"Label5(1)", "6.25 mm"},
          {"Label14(1)", "10.0 pF"}, {"Label18", "491.88 mm"}}},
        {"A = 30 mm changes only the box section",
         {{"Text2", "30"}},
         {},
         {{"Label3(0)", "15.00 mm"}, {"Label4(0)", "6.00 mm"}, {"Label5(0)", "3.75 mm"}, {"Label3(1)", "15.00 mm"},
          {"Label4(1)", "6.00 mm"}, {"Label5(1)", "3.75 mm"}}},
        {"435 MHz",
         {{"Text1", "435"}},
         {},
         {{"Label1(0)", "26.64 mm"}, {"Label2(0)", "106.57 mm"}, {"Label14(0)", "3.3 pF"}, {"Label16", "118.53 mm"},
          {"Label1(1)", "24.59 mm"}, {"Label2(1)", "163.96 mm"}, {"Label14(1)", "3.3 pF"}, {"Label18", "163.96 mm"}}},
        {"decimal comma: 145,5 MHz",
         {{"Text1", "145,5"}},
         {},
         {{"Label1(0)", "79.66 mm"}, {"Label2(0)", "318.63 mm"}, {"Label16", "354.38 mm"}, {"Label1(1)", "73.53 mm"},
          {"Label2(1)", "490.19 mm"}, {"Label18", "490.19 mm"}}},
        // Both steps check the frequency; one message for the press, nothing written.
        {"zero frequency", {{"Text1", "0"}}, {" Δωστε συχνοτητα f > 0 "}, {}},
        {"empty frequency", {{"Text1", ""}, {"Text2", "30"}}, {" Δωστε συχνοτητα f > 0 "}, {}},
        // A box without width is refused after the frequency, and no
        // dimension shows 0.00 mm or a negative length.
        {"zero box width", {{"Text2", "0"}}, {kWidthMessage}, {}},
        {"negative box width", {{"Text2", "-50"}}, {kWidthMessage}, {}},
        {"empty box width", {{"Text2", ""}}, {kWidthMessage}, {}},
        {"the frequency is asked first", {{"Text1", "0"}, {"Text2", "0"}}, {" Δωστε συχνοτητα f > 0 "}, {}},
    };
    for (const Case &c : cases)
        filtertest::run("Form7002", kResults, c);
}

// A frequency that passes the check but is so small that the line lengths
// overflow: the press stops with one fault message before any of the
// fourteen values changes.
TEST(Form7002, AFrequencyTooSmallForItsLinesStopsThePressOnce)
{
    // Both values are above zero, so they pass the frequency check, yet they are small enough for
    // the line lengths to overflow.
    for (const char *f : {"1e-307", "2e-306"}) {
        SCOPED_TRACE(f);
        rftest::resetPages();
        rftest::PageDriver d(QStringLiteral("Form7002"));
        // The captions are saved before typing, so that any caption the press writes would show up
        // as a difference.
        std::vector<QString> before;
        for (const char *l : kResults)
            before.push_back(d.caption(QString::fromUtf8(l)));
        d.type(QStringLiteral("Text1"), QString::fromUtf8(f));
        rftest::expectMessage(QString::fromUtf8(rf::kFaultTitle), QString::fromUtf8(rf::kFaultText));
        // Counting the messages already shown lets the check after the press count only the ones
        // this press adds.
        const size_t shown = rftest::messages().shown.size();
        d.press(QStringLiteral("Command1"));
        EXPECT_EQ(rftest::messages().shown.size() - shown, 1u);
        for (size_t i = 0; i < kResults.size(); ++i)
            EXPECT_EQ(d.caption(QString::fromUtf8(kResults[i])), before[i]) << kResults[i];
    }
}

TEST(Form7002, ClearEmptiesAllFourteenValues)
{
    rftest::resetPages();
    rftest::PageDriver d(QStringLiteral("Form7002"));
    // After clearing, only the value captions are empty. The prefix captions Label15 and
    // Label13(0) keep their text.
    d.press(QStringLiteral("Command2"));
    for (const char *l : kResults)
        EXPECT_TRUE(d.caption(QString::fromUtf8(l)).isEmpty()) << l;
    EXPECT_EQ(d.caption(QStringLiteral("Label15")).toStdString(), "Y=");
    EXPECT_EQ(d.caption(QStringLiteral("Label13(0)")).toStdString(), "Cμεγ=");
}

TEST(Form7002, CarriesItsNotesAsToolTips)
{
    rftest::resetPages();
    rftest::PageDriver d(QStringLiteral("Form7002"));
    const std::string loss = "Οι απωλειες του φιλτρου ειναι μεταξυ 0,1 - 0,5 db αναλογα με το ποσο κοντα ειναι οι "
                             "αγωγοι συζευξης M1 , M2";
    EXPECT_EQ(d.control(QStringLiteral("Image1")).widget()->toolTip().toStdString(), loss);
    EXPECT_EQ(d.control(QStringLiteral("Image2")).widget()->toolTip().toStdString(), loss);
    for (const char *l : {"Label1(0)", "Label1(1)"})
        EXPECT_EQ(d.control(QString::fromUtf8(l)).widget()->toolTip().toStdString(),
                  "Η διαμετρος των αγωγων διεγερσεως ειναι >=2 mm");
    // The two capacitor notes differ only by a doubled space after "δυο" at index 0, so each is
    // compared with its own exact text.
    EXPECT_EQ(d.control(QStringLiteral("Label14(0)")).widget()->toolTip().toStdString(),
              "Πυκνωτης 10 pF μπορει να κατασκευαστει απο δυο  αγωγιμες επιφανειες, διαστασεων 20mm χ 38 mm ");
    EXPECT_EQ(d.control(QStringLiteral("Label14(1)")).widget()->toolTip().toStdString(),
              "Πυκνωτης 10 pF μπορει να κατασκευαστει απο δυο αγωγιμες επιφανειες, διαστασεων 20mm χ 38 mm ");
    EXPECT_EQ(d.form().caption().toStdString(), " 7.3  Ζωνοπερατο φιλτρο υψηλου Q λ/4 και λ/2 για τα Vhf+Uhf");
}

TEST(Form7002, OpensTheCylindricalCavityWithoutValues)
{
    rftest::resetPages();
    rftest::PageDriver d(QStringLiteral("Form7002"));
    // The box page first computes at 432 MHz. The cylinder page still opens with its own 144 MHz
    // and 355.6 mm, so it takes no value from this page.
    d.type(QStringLiteral("Text1"), QStringLiteral("432"));
    d.press(QStringLiteral("Command1"));
    d.press(QStringLiteral("Command3"));
    rf::Page &cylinder = rftest::PageDriver::pageNamed(QStringLiteral("Form7002b"));
    ASSERT_TRUE(cylinder.isShown());
    // A second driver, built with false, reads and drives the Form7002b page that Command3 showed.
    rftest::PageDriver c(QStringLiteral("Form7002b"), false);
    EXPECT_EQ(c.text(QStringLiteral("Text1")).toStdString(), "144");
    EXPECT_EQ(c.caption(QStringLiteral("Label1")).toStdString(), "355.6 mm");

    // Already open: it keeps its own values, and stays open when Form7002 closes.
    c.type(QStringLiteral("Text1"), QStringLiteral("432"));
    c.press(QStringLiteral("Command1"));
    // A second Command3 on an open cylinder page leaves its 432 MHz result, 355.6·144/432 = 118.5
    // mm, in place.
    d.press(QStringLiteral("Command3"));
    EXPECT_EQ(c.caption(QStringLiteral("Label1")).toStdString(), "118.5 mm");
    // Closing the box page does not close the cylinder page it opened.
    d.close();
    EXPECT_TRUE(cylinder.isShown());
}

TEST(Form7002b, ComputesTheCylinderFromFrequency)
{
    const std::vector<const char *> results = {"Label1", "Label2", "Label3", "Label4", "Label5",
                                               "Label6", "Label7", "Label8", "Label11"};
    // Most lengths scale as 1/f, and 15.0 pF becomes 5.0 pF. Label11 falls only by about √3, from
    // 38.2 to 22.1 mm.
    const Case cases[] = {
        {"start-up frequency 144 MHz",
         {},
         {},
         {{"Label1", "355.6 mm"}, {"Label2", "317.5 mm"}, {"Label3", "88.9 mm"}, {"Label4", "101.6 mm"},
          {"Label5", "22.2 mm"}, {"Label6", "6.4 mm"}, {"Label7", "2.0 mm"}, {"Label8", "15.0 pF"},
          {"Label11", "38.2 mm=d"}}},
        {"432 MHz",
         {{"Text1", "432"}},
         {},
         {{"Label1", "118.5 mm"}, {"Label2", "105.8 mm"}, {"Label3", "29.6 mm"}, {"Label4", "33.9 mm"},
          {"Label5", "7.4 mm"}, {"Label6", "2.1 mm"}, {"Label7", "0.7 mm"}, {"Label8", "5.0 pF"},
          {"Label11", "22.1 mm=d"}}},
        {"zero frequency", {{"Text1", "0"}}, {" Δωστε συχνοτητα f > 0 "}, {}},
        {"not a number", {{"Text1", "x"}}, {" Δωστε συχνοτητα f > 0 "}, {}},
    };
    for (const Case &c : cases)
        filtertest::run("Form7002b", results, c);

    // After the cases, a fresh page checks that Command2 empties all nine values.
    rftest::resetPages();
    rftest::PageDriver d(QStringLiteral("Form7002b"));
    d.press(QStringLiteral("Command2"));
    for (const char *l : results)
        EXPECT_TRUE(d.caption(QString::fromUtf8(l)).isEmpty()) << l;
}

} // namespace
