/*
 * Shows one of 21 stored loop-fed-array Yagi designs for 50, 70 or 144 MHz, picked by a band
 * option and an element-count option. build lays out the two option groups, the result texts and
 * the pictures, and routes every option through optionClick. optionClick blanks both texts, shows
 * only the counts the chosen band has designs for, and presses the results button. Command1_Click
 * reads the checked band and count and finds the matching LfaDesignTable row. It turns that row
 * into lines with designText and splits them over Label1 and Label2 when the design is too long
 * for one.
 */
#include "pages/beam_arrays/Form171LFAyagi.h"

#include "lib/module1.h"
#include "pages/beam_arrays/beam_arrays_page.h"
#include "platform/numbers.h"

using rf::px;

// Each row holds the band, N, the frequency text, the element diameter in mm, then s01, s02,
// reflector length A and loop side b in metres. Next come the director spacings s and lengths k,
// the input impedance text, SWR, front-to-back ratio and gain. designText reads s and k at indices
// 0 … N − 3, so each vector needs N − 2 entries; every row here has exactly that, and the
// two-element rows leave both empty.
const std::vector<LfaDesign> LfaDesignTable = {
    {50, 2, "50.13", 10, 0.416, 0.947, 1.484, 2.34, {}, {}, "65.69-j5.24", 1.3, 11.56, 6.61},
    {50, 3, "50.13", 10, 0.416, 0.947, 1.484, 2.436, {1.94}, {1.325}, "49.43+j1.44", 1.03, 26.9, 8.5},
    {50, 4, "50.15", 10, 0.346, 0.924, 1.488, 2.426, {1.902, 3.503}, {1.3605, 1.292}, "49.66+j5.62", 1.12, 18.85, 9.88},
    {50, 5, "50.15", 10, 0.311, 0.867, 1.486, 2.48, {1.283, 2.46, 4.141}, {1.411, 1.36, 1.296}, "49.89+j0.46", 1.01,
     29.11, 10.39},
    {50, 6, "50.15", 10, 0.298, 0.823, 1.49, 2.48, {1.428, 2.784, 4.561, 6.399}, {1.3875, 1.3485, 1.322, 1.2425},
     "48.7-j7.08", 1.1, 32.27, 11.63},
    {50, 7, "50.1", 10, 0.35, 0.916, 1.485, 2.464, {1.687, 3.375, 5.416, 7.597, 9.714},
     {1.387, 1.346, 1.329, 1.305, 1.26}, "50.58-j5.442", 1.1, 27.15, 13.16},
    {70, 2, "70.2", 10, 0.23, 0.67, 1.066, 1.65, {}, {}, "50.93+j1.494", 1.036, 11.64, 6.58},
    {70, 3, "70.2", 10, 0.409, 0.849, 1.066, 1.65, {1.647}, {0.96}, "46.64-j0.895", 1.075, 12.22, 9.17},
    {70, 4, "70.15", 10, 0.255, 0.642, 1.056, 1.83, {1.033, 2.214}, {0.986, 0.944}, "42-j1", 1.2, 10.21, 9.6},
    {70, 5, "70.15", 13, 0.205, 0.592, 1.056, 1.802, {0.983, 2.164, 3.38}, {0.986, 0.944, 0.925}, "49.04-j0.2", 1.08,
     21.45, 11.01},
    {70, 6, "70.15", 10, 0.249, 0.639, 1.06, 1.76, {1.206, 2.387, 3.851, 5.321}, {0.984, 0.955, 0.931, 0.9095},
     "50.9-j1.437", 1.1, 21.27, 12.37},
    {70, 7, "70.25", 10, 0.249, 0.639, 1.058, 1.76, {1.206, 2.387, 3.851, 5.321, 6.89},
     {0.989, 0.958, 0.942, 0.927, 0.908}, "48+j1", 1.05, 30.95, 13.26},
    {144, 2, "144.3", 5, 0.15, 0.31, 0.5135, 0.415, {}, {}, "60-j1.83", 1.2, 10.42, 6.2},
    {144, 3, "144.3", 5, 0.15, 0.31, 0.5135, 0.886, {0.528}, {0.4721}, "53.5+j0.51", 1.07, 20.31, 8.01},
    {144, 4, "144.3", 10, 0.136, 0.324, 0.5155, 0.852, {0.657, 1.224}, {0.4625, 0.4365}, "52.04-j3.84", 1.07, 19.77,
     10.04},
    {144, 5, "144.3", 10, 0.122, 0.299, 0.513, 0.864, {0.558, 1.125, 1.9}, {0.4685, 0.446, 0.426}, "47.15-j0.08",
     1.06, 19.93, 11.13},
    {144, 6, "144.3", 10, 0.108, 0.283, 0.517, 0.878, {0.468, 0.943, 1.629, 2.349}, {0.479, 0.459, 0.441, 0.429},
     "48.42+j0.88", 1.04, 23.79, 11.97},
    {144, 7, "144.3", 10, 0.088, 0.261, 0.52, 0.87, {0.399, 0.809, 1.471, 2.2, 2.894},
     {0.476, 0.461, 0.449, 0.438, 0.434}, "50.4-j4.26", 1.089, 21.21, 12.83},
    {144, 8, "144.3", 6, 0.127, 0.29, 0.515, 0.872, {0.46, 0.846, 1.466, 2.187, 2.973, 3.729},
     {0.48, 0.467, 0.457, 0.447, 0.434, 0.42}, "51.69-j5.28", 1.12, 25.69, 13.29},
    {144, 9, "144.3", 5, 0.138, 0.306, 0.515, 0.87, {0.532, 0.806, 1.34, 2.052, 2.837, 3.659, 4.447},
     {0.473, 0.462, 0.463, 0.4565, 0.45, 0.44, 0.435}, "48.75-j0.064", 1.026, 24.41, 14.15},
    {144, 11, "144.3", 8, 0.208, 0.374, 0.5075, 0.87, {0.58, 1.031, 1.496, 2.073, 2.79, 3.564, 4.394, 5.265, 6.084},
     {0.4795, 0.4635, 0.4555, 0.4505, 0.457, 0.4425, 0.435, 0.4275, 0.425}, "54.14-j7.98", 1.19, 29.3, 15.11},
};

namespace form171lfayagi {

// The count options by N.
constexpr std::pair<int, int> kCounts[] = {{6, 2}, {7, 3}, {8, 4}, {9, 5}, {10, 6}, {11, 7}, {12, 8}, {13, 9}, {15, 11}};

// The advantages text placed in the Text1 note box by build; its lines are separated by CR LF
// pairs.
const QString kNote = QStringLiteral(
    "Πλεονεκτήματα κεραίας:\r\n1) Μεγάλος λόγος Ε/Ο\r\n2) Πολύ καθαρός λοβός ακτινοβολίας, άνευ πλευρικών λοβών "
    ",ιδανική για ΕΜΕ\r\n3) Ευρύζωνη λειτουργία \r\n4) Εύκολη ρύθμιση των στασίμων με αυξομείωση της πλευράς b "
    "του πλαισίου\r\n5) Τροφοδοσία με coax 50Ω,στα σημεία yy.\r\n6) Χαμηλός θόρυβος \r\n");

// The design's lines: 2N + 8 of them.
beam_arrays::TextLines designText(const LfaDesign &dsn)
{
    // A two-element design prints its spacings and lengths with three decimals, all others with
    // four; smallTwo changes only the wording of the a line and the gain line.
    const bool two = dsn.N == 2;
    const bool smallTwo = two && dsn.band != 144;   // the 50 and 70 MHz two-element designs
    const QString spacing = two ? QStringLiteral("####0.### m") : QStringLiteral("####0.#### m");
    const QString length = two ? QStringLiteral("######0.### m") : QStringLiteral("######0.#### m");
    // For the 50 MHz two-element row, a = 0.947 − 0.416 = 0.531 m.
    const double a = dsn.s02 - dsn.s01;
    beam_arrays::TextLines t;
    // The lines run as five heading lines (title, f, d, s01, s02), N − 2 spacing lines, the A, b
    // and a lines, N − 2 director lines and four result lines. That makes 2N + 8 in all, so N = 9
    // gives 26 lines and N = 11 gives 30.
    t.line(QStringLiteral(" LFA Yagi %1 στοιχείων ").arg(dsn.N))
        .line(QStringLiteral("   Συχνοτητα f = %1 MHZ").arg(QLatin1String(dsn.f)))
        .line(QStringLiteral("   Διαμετρος στοιχείων  d= "), dsn.d, QStringLiteral("######0.# mm"))
        .line(QStringLiteral("   Απόσταση  s01 = "), dsn.s01, spacing)
        .line(QStringLiteral("   Απόσταση  s02 = "), dsn.s02, spacing);
    // s1 … s(N−2) come from s[0] onward; for N = 2 this loop and the director loop below print
    // nothing.
    for (int i = 1; i <= dsn.N - 2; ++i)
        t.line(QStringLiteral("   Απόσταση  s%1 = ").arg(i), dsn.s[i - 1], QStringLiteral("####0.#### m"));
    t.line(QStringLiteral("   Μηκος ανακλαστήρα απο τον άξονα της δοκού Α = "), dsn.A, length)
        .line(QStringLiteral("   Μηκος μεγάλης πλευράς πλαισίου τροφοδοσίας b = "), dsn.b, length)
        .line(smallTwo ? QStringLiteral("   Μηκος μικρής πλευράς πλαισίου τροφοδοσίας  a = ")
                       : QStringLiteral("   Μηκος μικρής πλευράς πλαισίου τροφοδοσίας a = "),
              a, length);
    for (int i = 1; i <= dsn.N - 2; ++i) {
        const QString indent = dsn.band == 144 && dsn.N == 11 && i == 9 ? QStringLiteral("  ") : QStringLiteral("   ");
        t.line(indent + QStringLiteral("Μηκος κατευθυντήρα k%1 απο τον άξονα της δοκού k%1 = ").arg(i), dsn.k[i - 1],
               QStringLiteral("######0.#### m"));
    }
    t.line(QStringLiteral("   Αντισταση εισόδου Ζ(Ω) =") + QString::fromUtf8(dsn.Zin))
        .line(QStringLiteral("   Στάσιμα στην κεραία σε γραμμή 50Ω SWR = "), dsn.SWR, QStringLiteral("##0.##/1"))
        .line(QStringLiteral("   Λόγος λοβών Ε/Ο   = "), dsn.FB, QStringLiteral("####0.## db"))
        .line(smallTwo ? QStringLiteral("   Απολαβή κεραίας db = ") : QStringLiteral("   Απολαβή κεραίας G = "), dsn.G,
              QStringLiteral("####0.## dbi"));
    return t;
}

} // namespace form171lfayagi

void Form171LFAyagi::build(rf::Form &form)
{
    using namespace form171lfayagi;
    beam_arrays::window(*this, form, QStringLiteral("1.4.13   Κεραίες Yagi με τροφοδοσία απο ορθογωνικό πλαίσιο "),
                        1010, 700, QStringLiteral("Αρχείο"), QStringLiteral("mnuFileItem"),
                        QStringLiteral("mnuTipotaItem"));
    Ui &u = ui_;

    u.Frame10 = form.frame(QStringLiteral("Frame10"), px(8), px(4), px(500), px(100));
    u.Frame8 = form.frame(QStringLiteral("Frame8"), px(8), px(8), px(150), px(86), QStringLiteral("Ζωνη λειτουργίας"), u.Frame10);
    u.Frame8->setFontBold(true);
    // The band options are Option1–3, stacked 21 px apart; Command1_Click maps these same indices
    // to 50, 70 and 144 MHz.
    const char *bands[] = {"50 ΜΗΖ", "70 ΜΗΖ", "144 ΜΗΖ"};
    for (int i = 1; i <= 3; ++i)
        u.Option[i] = form.option(QStringLiteral("Option%1").arg(i), px(12), px(20 + (i - 1) * 21), px(120), px(20),
                                  QString::fromUtf8(bands[i - 1]), false, u.Frame8);
    u.Frame12 = form.frame(QStringLiteral("Frame12"), px(166), px(8), px(326), px(86),
                           QStringLiteral("Πλήθος στοιχείων κεραίας yagi  N="), u.Frame10);
    u.Frame12->setFontBold(true);
    // place follows kCounts order. The first seven options (N = 2 … 8) share row 0, 45 px apart. N
    // = 9 and N = 11 go in row 1, 64 px apart with wider boxes, so N = 11 lands at x = 8 + 64 = 72
    // px.
    int place = 0;
    for (const auto &[option, n] : kCounts) {
        const int row = place < 7 ? 0 : 1, column = place < 7 ? place : place - 7;
        u.Option[option] = form.option(QStringLiteral("Option%1").arg(option), px(8 + column * (row ? 64 : 45)), px(24 + row * 28),
                                       px(row ? 60 : 45), px(20), QStringLiteral("N=%1").arg(n), false, u.Frame12);
        ++place;
    }

    u.Frame1 = form.frame(QStringLiteral("Frame1"), px(8), px(110), px(500), px(470), QStringLiteral("Διαστάσεις"));
    u.Frame1->setFontBold(true);
    u.Label1 = beam_arrays::resultText(form, QStringLiteral("Label1"), px(8), px(20), px(484), px(352), u.Frame1);
    u.Label2 = beam_arrays::resultText(form, QStringLiteral("Label2"), px(8), px(372), px(484), px(70), u.Frame1);
    u.Label3 = form.label(QStringLiteral("Label3"), px(8), px(446), px(484), px(18),
                          QStringLiteral("Όλα τα στοιχεία ειναι στηριγμενα σε μονωτήρες πανω στην δοκό"), u.Frame1);
    u.Label3->setForeColor(rf::bgr(0x0000C0));

    u.Text1 = form.multiLineText(QStringLiteral("Text1"), px(8), px(586), px(380), px(108), kNote);
    u.Command1 = form.button(QStringLiteral("Command1"), px(396), px(664), px(112), px(30), QStringLiteral("Command1"));

    u.Image1 = beam_arrays::picture(form, 1, 516, 4, 488, 400);
    u.Image2 = beam_arrays::picture(form, 2, 516, 410, 488, 284);

    // 50 and 70 MHz offer N = 2 … 7; 144 MHz adds N = 8, 9 and 11.
    u.Option[1]->Click = [this] { optionClick(7); };
    u.Option[2]->Click = [this] { optionClick(7); };
    // 144 MHz passes 11, which leaves all nine counts visible.
    u.Option[3]->Click = [this] { optionClick(11); };
    // Count options pass 0, so they only blank the texts and recompute without changing which
    // counts are shown.
    for (const auto &[option, n] : kCounts)
        u.Option[option]->Click = [this] { optionClick(0); };
    u.Command1->Click = [this] { Command1_Click(); };
}

void Form171LFAyagi::Form_Load()
{
    // The page opens on 144 MHz with Option6, which is N = 2.
    ui_.Option[3]->setValue(true);
    ui_.Option[6]->setValue(true);
}

// Every choice empties both texts, a band choice shows its counts (the one
// on stays on when hidden), then the results button writes the design.
void Form171LFAyagi::optionClick(int showUpTo)
{
    Ui &u = ui_;
    u.Label1->setCaption(QString());
    u.Label2->setCaption(QString());
    // With showUpTo = 7, the N = 8, 9 and 11 options are hidden; with 11, all are shown.
    if (showUpTo)
        for (const auto &[option, n] : form171lfayagi::kCounts)
            u.Option[option]->setVisibleFlag(n <= showUpTo);
    // Pressing Command1 here refills the texts at once with the new choice.
    u.Command1->click();
}

void Form171LFAyagi::Command1_Click()
{
    Ui &u = ui_;
    // band and N stay 0 when no option of their group is checked, and no table row has a 0 band or
    // N.
    int band = 0;
    if (u.Option[1]->value())
        band = 50;
    else if (u.Option[2]->value())
        band = 70;
    else if (u.Option[3]->value())
        band = 144;
    int N = 0;
    for (const auto &[option, n] : form171lfayagi::kCounts)
        if (!N && u.Option[option]->value())
            N = n;
    // Linear search. If no row has this band and N, for example when a hidden 144 MHz-only count
    // is still checked under 50 or 70 MHz, nothing is written and the texts keep what they had,
    // which is blank after optionClick.
    for (const LfaDesign &dsn : LfaDesignTable) {
        if (dsn.band != band || dsn.N != N)
            continue;
        const beam_arrays::TextLines t = form171lfayagi::designText(dsn);
        // The two longest designs go on in Label2.
        int split = t.count();
        if (band == 144 && N == 9)
            split = 22;
        if (band == 144 && N == 11)
            split = 25;
        u.Label1->setCaption(t.text(0, split));
        // Designs that fit in Label1 leave Label2 as it was.
        if (split < t.count())
            u.Label2->setCaption(t.text(split));
        return;
    }
}

RF_REGISTER_PAGE(Form171LFAyagi);
