// The efficiency and regulation curves of the power-transformer designer:
// interpolation on half-open segments and the fixed values at both ends.
#include "pages/transformers/Form1300.h"
#include "pages/transformers/transformer_curves.h"

#include <gtest/gtest.h>

namespace {

struct CurveCase {
    double P, expected;
};

TEST(TransformerCurves, EfficiencyFollowsItsTableAndEndRules)
{
    const CurveCase cases[] = {
        {0, 0},          {1.5, 30},          {3, 60},     {625.05, 93.17515},
        {999.99, 94.09998}, {1000, 94.1},    {1000.01, 95}, {-1, 0},
        {12.5, 80.7},    {11.25, 75.35},     // a point of the table, and half-way into its segment
    };
    for (const CurveCase &c : cases) {
        EXPECT_NEAR(transformers::ApodosiTr(c.P), c.expected, 1e-9) << "P = " << c.P;
        EXPECT_EQ(Form1300::ApodosiTr(c.P), transformers::ApodosiTr(c.P)) << "P = " << c.P;
    }
}

TEST(TransformerCurves, RegulationFollowsItsTableAndEndRules)
{
    const CurveCase cases[] = {
        {0, 30},    {9.99, 30},  {10, 25},       {11.25, 23.5}, {625.05, 2.937475},
        {1000, 2.75}, {1000.01, 2.5}, {-1, 0},  {-0.001, 0},   {400, 3.25},
    };
    for (const CurveCase &c : cases) {
        EXPECT_NEAR(transformers::u2(c.P), c.expected, 1e-9) << "P = " << c.P;
        EXPECT_EQ(Form1300::u2(c.P), transformers::u2(c.P)) << "P = " << c.P;
    }
}

// Every point of both tables is met exactly when the power sits on it (the
// segment starting there covers it), so a mistyped point shows here.
TEST(TransformerCurves, TablePointsAreMetExactly)
{
    const CurveCase efficiency[] = {
        {0, 0},      {3, 60},     {10, 70},    {12.5, 80.7}, {14, 81.8},  {17.5, 82.6}, {20, 83.2},
        {25, 84.1},  {30, 84.7},  {35, 85.3},  {40, 85.7},   {45, 86.2},  {50, 86.6},   {60, 87.2},
        {70, 87.6},  {80, 88.1},  {90, 88.4},  {100, 88.7},  {125, 89.3}, {150, 89.8},  {175, 90.3},
        {200, 90.6}, {250, 91.2}, {300, 91.5}, {350, 91.9},  {400, 92.3}, {450, 92.5},  {500, 92.7},
        {600, 93.1}, {700, 93.4}, {800, 93.7}, {900, 93.9},  {1000, 94.1}};
    const CurveCase regulation[] = {
        {10, 25},    {12.5, 22},  {15, 17.5},  {17.5, 15},  {20, 13},    {25, 11},   {30, 9.5},  {35, 8.5},
        {40, 8},     {45, 7.4},   {50, 7},     {60, 6.5},   {70, 6},     {80, 5.6},  {90, 5.3},  {100, 5},
        {125, 4.6},  {150, 4.3},  {175, 4.2},  {200, 4},    {250, 3.7},  {300, 3.5}, {350, 3.3}, {400, 3.25},
        {450, 3.2},  {500, 3.1},  {600, 2.95}, {700, 2.9},  {800, 2.85}, {900, 2.8}, {1000, 2.75}};
    for (const CurveCase &c : efficiency)
        EXPECT_DOUBLE_EQ(transformers::ApodosiTr(c.P), c.expected) << "P = " << c.P;
    for (const CurveCase &c : regulation)
        EXPECT_DOUBLE_EQ(transformers::u2(c.P), c.expected) << "P = " << c.P;
}

} // namespace
