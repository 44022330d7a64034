#pragma once
// Linear systems of n = 2 … 4 equations with complex coefficients,
// [Z]·[X] = [U] (chapter 4.3): the solver as pure functions, and the page
// that Form4003x2, Form4003x3 and Form4003x4 share (each of them gives only
// its size, captions and example system).

#include "app/page.h"

#include <QString>
#include <QStringList>
#include <array>
#include <vector>

namespace complex_system {

constexpr int kMaxN = 4;
// The π of the polar conversion.
constexpr double kPi = 3.14159265358979;
// A pivot below this magnitude makes the system singular.
constexpr double kSingular = 5E-16;

// Coefficients and right-hand sides, 0-based: z[i][j] multiplies x(j+1) in
// equation i+1.
struct System {
    int n = 2;
    double zr[kMaxN][kMaxN] = {}, zi[kMaxN][kMaxN] = {};
    double ur[kMaxN] = {}, ui[kMaxN] = {};
};

struct Solution {
    bool singular = false;
    int k = 0;          // 1-based elimination step that met the small pivot
    double pivot = 0;   // A(k, k) at that step
    // X(1..2n) 0-based: x[j] the real part of unknown j+1, x[n+j] its
    // imaginary part.
    std::vector<double> x;
};

// The equivalent real system of 2n equations, Gaussian elimination with
// the largest pivot of the column (the upper row wins a tie), row exchange,
// pivot scaling by −1/A(k,k), and back substitution.
Solution solve(const System &s);

struct Polar {
    double mag = 0, ang = 0; // angle in degrees, floored to 0.001°
};
// Magnitude and angle of re + j·im. An exactly zero real part gives 0° for
// 0 + j0 and ±90° by the sign of the imaginary part.
Polar toPolar(double im, double re);

// A number as it is printed: shortest text of up to 15 digits, no zero
// before the point, a blank before a non-negative value, one blank after.
QString printForm(double v);

// The printed solution text after the 31 empty lines (" ΛΥΣΗ:" … "===").
QStringList solutionText(int n, const std::vector<double> &x);
// The report of a singular system, printed below what is there.
QStringList singularText(double pivot);

// ---- the solver page --------------------------------------------------

struct PageSpec {
    int n;
    const char *caption;
    const char *heading;
    bool printsSolution;
    bool olive; // the 4×4 colours
    System example;
};

class SolverPage : public rf::Page {
public:
    SolverPage(const QString &name, const PageSpec &spec) : Page(name), spec_(spec) {}

    // Real and imaginary box of Z(i, j) (1-based) and of U(i).
    rf::TextBox *zBox(int i, int j, bool imaginary);
    rf::TextBox *uBox(int i, bool imaginary);
    void Command1_Click();
    void Command2_Click();

protected:
    void build(rf::Form &f) override;
    void Form_Load() override;
    void Form_Activate() override;

private:
    struct Result {
        rf::Label *re, *sign, *im, *mag, *ang;
    };
    PageSpec spec_;
    rf::TextBox *zb_[kMaxN][kMaxN][2] = {};
    rf::TextBox *ub_[kMaxN][2] = {};
    Result res_[kMaxN] = {};
    rf::TextBox *Text2_ = nullptr;
    double Mag = 0, Ang = 0;
};

} // namespace complex_system
