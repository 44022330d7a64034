#pragma once
// Numbers as the pages read and write them: the leading-number parse of an
// input box, the numeric format masks of the result labels, numbers as text
// for hand-offs and files, and the 16/32-bit integer conversions.
// Nothing here depends on the system locale.

#include <QString>
#include <cstdint>
#include <stdexcept>

namespace rf {

// Raised where the classic toolkit would stop a handler: a non-finite value
// reaching the screen, an integer conversion out of range, a library
// function's named fault case. The handler dispatcher reports it.
class ArithmeticFault : public std::runtime_error {
public:
    explicit ArithmeticFault(const char *what = "arithmetic fault") : std::runtime_error(what) {}
};

// Leading-number parse: leading blanks skipped, optional sign, digits with an
// optional fraction (a point, or a comma followed by a digit), an exponent
// only when digits follow it. Whatever cannot continue the number ends it.
// Empty text or text that does not begin with a number reads 0. A number
// too large for a double ("1e999") throws ArithmeticFault; one too small
// reads 0.
double val(const QString &text);

// Numeric format mask: "0" digit always shown, "#" digit shown when
// significant, "." decimal point, "," between placeholders a thousands
// separator, "%" multiplies by 100 and is shown; everything else literal.
// Throws ArithmeticFault for a non-finite value.
QString fmt(double value, const QString &mask);

// A number as text with a point: 15 significant digits, shortest form,
// exponent form ("1E-05", "1.5E+20") below 1e-4 and from 1e15 on.
// Throws ArithmeticFault for a non-finite value.
QString numText(double value);

// Conversions to 16 and 32-bit integers, halves to even; ArithmeticFault out
// of range or non-finite.
int16_t cint(double value);
int32_t clng(double value);

} // namespace rf
