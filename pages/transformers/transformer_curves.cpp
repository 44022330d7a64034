/*
 * Holds the digitised efficiency and regulation curves as constexpr point tables and maps a power
 * in VA onto them through curve::segment. Each function starts from a default and takes the curve
 * value when segment yields one. Checks for exactly 1000 VA and for above 1000 VA come last, so
 * they override it.
 */
#include "pages/transformers/transformer_curves.h"

#include "lib/curve_reader.h"

#include <iterator>

namespace transformers {
// Named rather than anonymous: the folder's files are compiled as one batch.
namespace curve_data {

using curve::Point;

// Efficiency in % against power in VA.
constexpr Point kEfficiency[] = {
    {0, 0},      {3, 60},     {10, 70},    {12.5, 80.7}, {14, 81.8},  {17.5, 82.6}, {20, 83.2},
    {25, 84.1},  {30, 84.7},  {35, 85.3},  {40, 85.7},   {45, 86.2},  {50, 86.6},   {60, 87.2},
    {70, 87.6},  {80, 88.1},  {90, 88.4},  {100, 88.7},  {125, 89.3}, {150, 89.8},  {175, 90.3},
    {200, 90.6}, {250, 91.2}, {300, 91.5}, {350, 91.9},  {400, 92.3}, {450, 92.5},  {500, 92.7},
    {600, 93.1}, {700, 93.4}, {800, 93.7}, {900, 93.9},  {1000, 94.1}};

// Regulation in % against power in VA.
constexpr Point kRegulation[] = {
    {10, 25},    {12.5, 22},  {15, 17.5},  {17.5, 15},  {20, 13},    {25, 11},   {30, 9.5},  {35, 8.5},
    {40, 8},     {45, 7.4},   {50, 7},     {60, 6.5},   {70, 6},     {80, 5.6},  {90, 5.3},  {100, 5},
    {125, 4.6},  {150, 4.3},  {175, 4.2},  {200, 4},    {250, 3.7},  {300, 3.5}, {350, 3.3}, {400, 3.25},
    {450, 3.2},  {500, 3.1},  {600, 2.95}, {700, 2.9},  {800, 2.85}, {900, 2.8}, {1000, 2.75}};

} // namespace curve_data

using curve_data::kEfficiency;
using curve_data::kRegulation;

double ApodosiTr(double P)
{
    double eta = 0;
    // At P = 55 VA the point lies between {50, 86.6} and {60, 87.2}, so the straight line between
    // them gives 86.9.
    if (const auto onCurve = curve::segment(kEfficiency, P))
        eta = *onCurve;
    // Pins exactly 1000 VA to the table's last point, 94.1, whatever segment does at the upper
    // end.
    if (P == 1000)
        eta = std::prev(std::end(kEfficiency))->y;
    if (P > 1000)
        eta = 95;
    return eta;
}

double u2(double P)
{
    double regulation = 0;
    // Set before the lookup, so from 10 VA on a curve value replaces it.
    if (P >= 0 && P < 10)
        regulation = 30;
    if (const auto onCurve = curve::segment(kRegulation, P))
        regulation = *onCurve;
    if (P == 1000)
        regulation = std::prev(std::end(kRegulation))->y;
    if (P > 1000)
        regulation = 2.5;
    return regulation;
}

} // namespace transformers
