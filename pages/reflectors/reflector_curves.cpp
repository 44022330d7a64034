/*
 * Holds the digitised curves as (F/D, value) point tables and reads each one through curve::read,
 * so every function is a single table lookup.
 */
#include "pages/reflectors/reflector_curves.h"

#include "lib/curve_reader.h"

namespace reflector_curves {

namespace table {

using curve::Point;

constexpr Point kPhi10[] = {
    {0.20, 260}, {0.25, 240}, {0.30, 210}, {0.35, 178}, {0.40, 150}, {0.45, 132}, {0.50, 118},
    {0.55, 107}, {0.60, 98},  {0.65, 89},  {0.70, 83},  {0.75, 76},  {0.80, 73},  {0.85, 67},
    {0.90, 64},  {0.95, 60},  {1.00, 58},  {1.05, 55},  {1.10, 52},  {1.15, 50},  {1.20, 48},
};

constexpr Point kAxoani[] = {
    {0.35, 0.40}, {0.40, 0.55}, {0.45, 0.72}, {0.48, 0.80}, {0.50, 0.87}, {0.55, 1.01},
    {0.60, 1.15}, {0.65, 1.30}, {0.70, 1.43}, {0.75, 1.55}, {0.80, 1.68}, {0.85, 1.80},
    {0.90, 1.90}, {0.95, 2.02}, {1.00, 2.15}, {1.05, 2.25},
};

constexpr Point kBxoani[] = {
    {0.35, 0.46}, {0.40, 0.56}, {0.45, 0.65}, {0.48, 0.70}, {0.50, 0.73}, {0.55, 0.82},
    {0.60, 0.90}, {0.65, 1.00}, {0.70, 1.08}, {0.75, 1.15}, {0.80, 1.23}, {0.85, 1.32},
    {0.90, 1.40}, {0.95, 1.50}, {1.00, 1.58}, {1.05, 1.65},
};

// Unlike the other curves, this one rises to 0.83 at F/D 0.384 and falls again, so one efficiency
// can belong to two F/D values.
constexpr Point kKfactor[] = {
    {0.25, 0.51}, {0.28, 0.65}, {0.30, 0.75}, {0.36, 0.82}, {0.384, 0.83},
    {0.42, 0.81}, {0.50, 0.72}, {0.62, 0.55}, {0.83, 0.30},
};

} // namespace table

double phi10(double fOverD) { return curve::read(table::kPhi10, fOverD); }
double Axoani(double fOverD) { return curve::read(table::kAxoani, fOverD); }
double Bxoani(double fOverD) { return curve::read(table::kBxoani, fOverD); }
// The last point's value is also the value beyond both ends.
double kfactor(double fOverD) { return curve::read(table::kKfactor, fOverD, 0.30); }

} // namespace reflector_curves
