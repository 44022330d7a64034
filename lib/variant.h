#pragma once
// Variant: a value that is empty, a number or a text, with the conversions
// of the classic toolkit's variant type that the pages rely on:
//   - empty reads as 0 and as the empty text;
//   - a number reads as itself and as its plain text with a point
//     ("12.5", "1E-05");
//   - a text reads as itself, and as a number only when the whole text
//     (blanks around it allowed) is a number; a point or a comma is the
//     decimal separator. Any other text is a type mismatch, raised as
//     rf::ArithmeticFault so that the handler stops there.

#include "platform/numbers.h"

#include <QString>
#include <cstdint>
#include <type_traits>

class Variant {
public:
    enum class Kind { Empty, Number, Text };

    constexpr Variant() noexcept = default;

    template <typename T>
        requires(std::is_arithmetic_v<T> && !std::is_same_v<T, bool>)
    Variant(T number) : kind_(Kind::Number), number_(static_cast<double>(number)) {}

    Variant(const QString &text) : kind_(Kind::Text), text_(text) {}
    Variant(const char *text) : kind_(Kind::Text), text_(QString::fromUtf8(text)) {}

    Kind kind() const { return kind_; }
    bool isEmpty() const { return kind_ == Kind::Empty; }
    bool isNumber() const { return kind_ == Kind::Number; }
    bool isText() const { return kind_ == Kind::Text; }

    // True when toDouble() succeeds: empty, a number, or a numeric text.
    bool isNumeric() const;

    double toDouble() const;
    // Whole numbers as the 16/32-bit conversions give them (halves to even,
    // fault out of range).
    int16_t toInt16() const { return rf::cint(toDouble()); }
    int32_t toInt32() const { return rf::clng(toDouble()); }
    QString toString() const;

    // Back to empty.
    void clear() { *this = Variant(); }

private:
    Kind kind_ = Kind::Empty;
    double number_ = 0;
    QString text_;
};
