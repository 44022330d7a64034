#pragma once
// Complex numbers of the chapter-11 pages (Form34, Form26, Form40): the polar
// form kp and the reciprocal ZY as pure functions, the two result masks, and
// the row of a complex value (name, a, "+j", b, "=", |Z|, "/__", angle) that
// the impedance and arithmetic pages build in their Frame1 control array.

#include "platform/controls.h"
#include "platform/form.h"

#include <QString>
#include <array>

namespace complex_polar {

// The fourteen-decimal π of the degree conversions.
constexpr double kPi = 3.14159265358979;

struct Polar {
    double mag = 0, ang = 0; // angle in degrees, −180 < ang ≤ 180
};

struct Admittance {
    double G = 0, B = 0, mag = 0, ang = 0;
};

// Magnitude and angle of R + jX by the sign table (0 + j0 is 0 at 0°, a
// negative real number is at 180°).
Polar kp(double R, double X);
// Y = 1/(R + jX) as G, B and its polar form; R = X = 0 is the caller's to
// refuse (it is a division fault here).
Admittance ZY(double R, double X);

// "######0.### " for values, "######0.### μοιρες" for angles.
QString valueText(double v);
QString angleText(double v);

// One cell of a row: a box to type into or a yellow result label.
struct Cell {
    const char *name;
    bool input = false;
    const char *tooltip = nullptr;
};

struct Row {
    rf::Frame *frame = nullptr;
    std::array<rf::TextBox *, 4> box{};
    std::array<rf::Label *, 4> label{};
};

// Widths in pixels of the parts of a row; the frame is as wide as they are.
struct RowWidths {
    int name = 80, value = 46, angle = 86;
};

// The frame Frame1(index) at (left, top) pixels in `in` with the fixed labels
// Label1(index) (rowName), Label2(index) "+j", Label3(index) "=",
// Label5(index) "/__" and the four cells real, imaginary, magnitude, angle.
Row complexRow(rf::Form &form, QWidget *in, int index, int left, int top, const QString &caption,
               const QString &rowName, const std::array<Cell, 4> &cells, RowWidths widths = {});
int rowWidth(RowWidths widths = {});
constexpr int kRowHeight = 46;

// A yellow result label with a border (and its tooltip).
rf::Label *resultLabel(rf::Form &form, QWidget *in, const char *name, int left, int top, int width,
                       const char *tooltip = nullptr);
// The untitled frame at a calculator's right end: the yellow results button
// above the light red clear button.
void buttonPair(rf::Form &form, QWidget *in, const char *frameName, int left, int top, rf::CommandButton *&results,
                const char *resultsName, rf::CommandButton *&clear, const char *clearName);

void setTip(rf::Control *c, const char *tip);
void clear(std::initializer_list<rf::Label *> labels);
// Writes a polar pair into its two labels with the masks.
void show(const Polar &p, rf::Label *mag, rf::Label *ang);

} // namespace complex_polar
