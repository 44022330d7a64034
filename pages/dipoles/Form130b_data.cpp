// Loading reactance XL (Ω) of each coil of a short centre-fed dipole with one
// coil in each leg, from the published design chart of such dipoles (ARRL):
// rows are the coil positions B% of the half-length from the centre, columns
// the overall lengths A% of a full-size half-wave dipole. kNo marks the
// pairs that the chart gives no value for (coils too far out on a very short
// dipole, and coils at the very tips). The 100 % length has no column: a
// full-size dipole needs no coils.
#include "pages/dipoles/dipole_calc.h"

#include <algorithm>

namespace dipoles {
namespace {

constexpr double kNo = -1;

constexpr int kColumns = 12;   // A% = 5 ... 98
constexpr int kRows = 21;      // B% = 0 ... 100

constexpr double kReactance[kRows][kColumns] = {
    // A% ->          5,    10,    20,    30,    40,    50,    60,    70,    80,    90,    95,    98
    /* B%   0 */ { 5000,  2750,  1500,   940,   690,   520,   390,   270,   175,    80,    38,    15},
    /* B%   5 */ { 5010,  2800,  1550,   980,   720,   540,   400,   280,   180,    82,    40,    16},
    /* B%  10 */ { 5250,  2950,  1600,  1100,   750,   575,   420,   290,   185,    86,    42,    17},
    /* B%  15 */ { 5500,  3100,  1650,  1200,   790,   600,   440,   305,   190,    90,    45,  17.5},
    /* B%  20 */ { 5800,  3250,  1750,  1300,   840,   615,   475,   325,   195,    95,    46,    18},
    /* B%  25 */ { 6100,  3400,  1800,  1350,   890,   650,   500,   350,   205,   100,    49,    20},
    /* B%  30 */ { 6500,  3700,  1900,  1400,   950,   690,   525,   370,   220,   110,    52,    22},
    /* B%  35 */ { 6800,  3800,  2100,  1500,  1000,   715,   580,   390,   240,   125,    58,    24},
    /* B%  40 */ { 7250,  4000,  2250,  1600,  1100,   800,   600,   420,   260,   140,    62,    26},
    /* B%  45 */ { 7800,  4400,  2400,  1700,  1300,   850,   650,   455,   290,   150,    70,    28},
    /* B%  50 */ { 8500,  4750,  2600,  1800,  1400,   950,   710,   500,   340,   175,    80,    32},
    /* B%  55 */ { 9400,  5250,  2800,  1900,  1500,  1100,   790,   580,   375,   180,    92,  37.5},
    /* B%  60 */ {  kNo,  5750,  3100,  2200,  1600,  1300,   900,   640,   425,   210,   120,    44},
    /* B%  65 */ {  kNo,  6250,  3500,  2450,  1800,  1400,  1050,   750,   500,   260,   140,    53},
    /* B%  70 */ {  kNo,  7100,  4000,  2750,  2000,  1600,  1300,   900,   600,   320,   160,    79},
    /* B%  75 */ {  kNo,  8400,  4750,  3250,  2500,  1800,  1500,  1200,   750,   410,   220,    90},
    /* B%  80 */ {  kNo, 10100,  5700,  3900,  2900,  2250,  1800,  1500,  1000,   575,   300,   140},
    /* B%  85 */ {  kNo,   kNo,  7000,  5000,  3750,  3000,  2500,  1900,  1500,   810,   480,   210},
    /* B%  90 */ {  kNo,   kNo, 10000,  6900,  5250,  4100,  3500,  2800,  2250,  1500,   850,   400},
    /* B%  95 */ {  kNo,   kNo,   kNo,   kNo,  9000,  7500,  6000,  5000,  4500,  3000,  2000,  1200},
    /* B% 100 */ {  kNo,   kNo,   kNo,   kNo,   kNo,   kNo,   kNo,   kNo,   kNo,   kNo,   kNo,   kNo},
};

} // namespace

std::optional<double> loadingReactance(int lengthPercent, int positionPercent)
{
    const auto col = std::find(kLengthPercents.begin(), kLengthPercents.end(), lengthPercent);
    const auto row = std::find(kPositionPercents.begin(), kPositionPercents.end(), positionPercent);
    if (col == kLengthPercents.end() || row == kPositionPercents.end())
        return std::nullopt;
    const auto c = col - kLengthPercents.begin();
    const auto r = row - kPositionPercents.begin();
    if (c >= kColumns)
        return std::nullopt;
    const double x = kReactance[r][c];
    if (x == kNo)
        return std::nullopt;
    return x;
}

} // namespace dipoles
