#pragma once
// What the quadratic and cubic equation pages (Form4000, Form4001) share:
// the equation row of boxes and drawn terms, the root rows, the two buttons
// with their pointer, the calculator icon, and the signed real cube root.

#include "platform/controls.h"
#include "platform/form.h"

#include <QString>
#include <functional>
#include <vector>

namespace polynomial {

// One piece of the equation row: a coefficient box or a term label.
struct Term {
    const char *name;
    const char *caption; // nullptr for a box
};

// The controls both pages have; each page's Ui derives from it.
struct Controls {
    rf::TextBox *Text1 = nullptr, *Text2 = nullptr, *Text3 = nullptr;
    rf::CommandButton *Command1 = nullptr, *Command2 = nullptr;
    rf::Image *Image1 = nullptr;
};

// Builds the row left to right at (left, top) into c's three boxes and frames
// it with drawn lines Line1 … Line<lines>.
void equationRow(rf::Form &form, Controls &c, int left, int top, const std::vector<Term> &terms, int lines);

// One result label of a root row: its name and the page's pointer to it.
struct Cell {
    const char *name;
    rf::Label *&label;
};
// One root row: caption "χN=", then value, sign and imaginary part, and
// (where the page has one) the text naming the root.
void rootRow(rf::Form &form, int left, int top, const char *captionName, const char *caption, Cell value, Cell sign,
             Cell imag, const Cell *text = nullptr);

// Reads the three boxes with the number parse (empty reads as 0).
void read(const Controls &c, double &a, double &b, double &cc);

// "Λυσεις" with its tooltip, "Καθαρισμος", and the 32 × 32 calculator icon
// Image1 that starts the calculator; the page's pointer over all three.
// Command1 runs solve, Command2 clear.
void buttons(rf::Form &form, Controls &c, int left, int solveTop, int clearTop, std::function<void()> solve,
             std::function<void()> clear);

// The start-up: the three start texts, then Command1 pressed.
void start(const Controls &c, const char *t1, const char *t2, const char *t3);
// The clear button: empties the boxes and the result labels, focus in Text1.
void clear(const Controls &c, const std::vector<rf::Label *> &results);

// The real cube root: u^(1/3) for u > 0, −(−u)^(1/3) for u < 0, 0 for 0.
double cbrt(double u);

// Writes each label's text, emptying those given an empty text.
void show(const std::vector<rf::Label *> &labels, const std::vector<QString> &texts);

} // namespace polynomial
