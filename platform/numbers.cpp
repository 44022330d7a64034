#include "platform/numbers.h"

#include "platform/fault_rule.h"

#include <cfenv>
#include <charconv>
#include <cmath>
#include <string>
#include <vector>

namespace rf {

namespace {

bool isAsciiDigit(QChar c) { return c.unicode() >= '0' && c.unicode() <= '9'; }

bool isLeadingBlank(QChar c)
{
    const char16_t u = c.unicode();
    return u == ' ' || u == '\t' || u == '\r' || u == '\n';
}

// Keeps the floating-point exception flags as they were: reading a number
// typed by the user raises none of its own (one too small reads as zero),
// so the handler dispatcher sees only the flags of the page's formulas.
class FlagsGuard {
public:
    FlagsGuard() = default;
    ~FlagsGuard() { saved_.putBack(); }
    FlagsGuard(const FlagsGuard &) = delete;
    FlagsGuard &operator=(const FlagsGuard &) = delete;

private:
    SavedFlags saved_;
};

// A finite value as its 15 significant decimal digits: value = 0.d1d2…d15 ×
// 10^(exponent + 1), i.e. d1 is the digit of weight 10^exponent. Zero gives
// "000000000000000" with exponent 0.
struct Decimal15 {
    bool negative = false;
    std::string digits;   // exactly 15 characters '0'..'9'
    int exponent = 0;
};

Decimal15 toDecimal15(double value)
{
    Decimal15 d;
    d.negative = std::signbit(value);
    const double a = std::fabs(value);
    if (a == 0) {
        d.digits.assign(15, '0');
        return d;
    }
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, a, std::chars_format::scientific, 14);
    const std::string s(buf, r.ptr);          // "d.dddddddddddddde±xx"
    const auto e = s.find('e');
    d.digits.reserve(15);
    for (size_t i = 0; i < e; ++i)
        if (s[i] != '.')
            d.digits.push_back(s[i]);
    d.exponent = std::stoi(s.substr(e + 1));
    return d;
}

// Adds one unit in the last place of a string of decimal digits; returns
// true when the carry runs out of the front (the caller prepends a '1').
bool incrementDigits(std::string &digits)
{
    for (size_t i = digits.size(); i-- > 0;) {
        if (digits[i] != '9') {
            ++digits[i];
            return false;
        }
        digits[i] = '0';
    }
    return true;
}

// |value| rounded half away from zero to `decimals` places, working on its
// 15-significant-digit decimal form so that 2.675 rounds as written (2.68)
// and not as its binary neighbour 2.67499999….
struct Fixed {
    std::string integer;    // no leading zeros; empty when the integer part is 0
    std::string fraction;   // exactly `decimals` digits
    bool isZero() const
    {
        return integer.find_first_not_of('0') == std::string::npos
               && fraction.find_first_not_of('0') == std::string::npos;
    }
};

Fixed roundFixed(const Decimal15 &d, int decimals)
{
    std::string integer, fraction;
    if (d.exponent >= 0) {
        const size_t intLen = size_t(d.exponent) + 1;
        if (d.digits.size() >= intLen) {
            integer = d.digits.substr(0, intLen);
            fraction = d.digits.substr(intLen);
        } else {
            integer = d.digits + std::string(intLen - d.digits.size(), '0');
        }
    } else {
        fraction = std::string(size_t(-d.exponent - 1), '0') + d.digits;
    }

    const size_t k = size_t(decimals);
    if (fraction.size() > k) {
        const bool up = fraction[k] >= '5';
        fraction.resize(k);
        if (up) {
            std::string all = integer + fraction;
            if (incrementDigits(all))
                all.insert(all.begin(), '1');
            integer = all.substr(0, all.size() - k);
            fraction = all.substr(all.size() - k);
        }
    } else {
        fraction.append(k - fraction.size(), '0');
    }
    const auto first = integer.find_first_not_of('0');
    integer = first == std::string::npos ? std::string() : integer.substr(first);
    return {integer, fraction};
}

// ---- format masks ---------------------------------------------------------

// The number part of a mask: the first run of digit placeholders, with the
// thousands separators between them and one decimal point.
struct NumberPart {
    QString integerPlaceholders;   // '#' and '0' left of the point
    QString fractionPlaceholders;  // '#' and '0' right of the point
    bool point = false;
    bool thousands = false;
};

struct MaskItem {
    enum Kind { Literal, Number } kind = Literal;
    QString text;   // Literal
};

struct ParsedMask {
    std::vector<MaskItem> items;
    NumberPart number;
    bool hasNumber = false;
    int percents = 0;
};

bool isPlaceholder(QChar c) { return c == u'#' || c == u'0'; }

// Reads the number run starting at `i`; returns the index after it.
qsizetype readNumberPart(const QString &mask, qsizetype i, NumberPart &part)
{
    const qsizetype n = mask.size();
    // Integer placeholders and the commas among them. A comma counts as a
    // thousands separator only with a placeholder on both sides; commas
    // after the last placeholder are left to the literal text.
    qsizetype end = i;
    bool pendingComma = false;
    for (qsizetype j = i; j < n; ++j) {
        const QChar c = mask[j];
        if (isPlaceholder(c)) {
            if (pendingComma)
                part.thousands = true;
            pendingComma = false;
            part.integerPlaceholders += c;
            end = j + 1;
        } else if (c == u',' && !part.integerPlaceholders.isEmpty()) {
            pendingComma = true;
        } else {
            break;
        }
    }
    if (end < n && mask[end] == u'.') {
        part.point = true;
        ++end;
        while (end < n && isPlaceholder(mask[end]))
            part.fractionPlaceholders += mask[end++];
    }
    return end;
}

ParsedMask parseMask(const QString &mask)
{
    ParsedMask pm;
    const qsizetype n = mask.size();
    QString literal;
    auto flushLiteral = [&] {
        if (!literal.isEmpty()) {
            pm.items.push_back({MaskItem::Literal, literal});
            literal.clear();
        }
    };
    qsizetype i = 0;
    while (i < n) {
        const QChar c = mask[i];
        if (c == u'\\') {
            // The next character is shown as it stands.
            if (i + 1 < n)
                literal += mask[i + 1];
            i += 2;
        } else if (c == u'"') {
            const qsizetype close = mask.indexOf(u'"', i + 1);
            const qsizetype stop = close < 0 ? n : close;
            literal += mask.mid(i + 1, stop - i - 1);
            i = stop + 1;
        } else if (c == u'%') {
            ++pm.percents;
            literal += c;
            ++i;
        } else if (!pm.hasNumber
                   && (isPlaceholder(c) || (c == u'.' && i + 1 < n && isPlaceholder(mask[i + 1])))) {
            flushLiteral();
            pm.items.push_back({MaskItem::Number, {}});
            pm.hasNumber = true;
            i = readNumberPart(mask, i, pm.number);
        } else {
            literal += c;
            ++i;
        }
    }
    flushLiteral();
    return pm;
}

QString formatNumberPart(const NumberPart &part, const Fixed &fixed)
{
    std::string integer = fixed.integer;
    // Digits from the leftmost '0' placeholder on are always shown.
    const qsizetype firstZero = part.integerPlaceholders.indexOf(u'0');
    const size_t minDigits = firstZero < 0 ? 0 : size_t(part.integerPlaceholders.size() - firstZero);
    if (integer.size() < minDigits)
        integer.insert(0, minDigits - integer.size(), '0');
    if (part.thousands && integer.size() > 3) {
        std::string grouped;
        for (size_t j = 0; j < integer.size(); ++j) {
            if (j > 0 && (integer.size() - j) % 3 == 0)
                grouped.push_back(',');
            grouped.push_back(integer[j]);
        }
        integer = grouped;
    }

    // Trailing zeros that fall on '#' placeholders are dropped.
    std::string fraction = fixed.fraction;
    size_t keep = fraction.size();
    while (keep > 0 && part.fractionPlaceholders[qsizetype(keep - 1)] == u'#' && fraction[keep - 1] == '0')
        --keep;
    fraction.resize(keep);

    QString out = QString::fromLatin1(integer.data(), qsizetype(integer.size()));
    if (part.point)
        out += u'.';
    out += QString::fromLatin1(fraction.data(), qsizetype(fraction.size()));
    return out;
}

} // namespace

// ---------------------------------------------------------------------------

double val(const QString &text)
{
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n && isLeadingBlank(text[i]))
        ++i;

    bool negative = false;
    if (i < n && (text[i] == u'+' || text[i] == u'-')) {
        negative = text[i] == u'-';
        ++i;
    }

    std::string intDigits, fracDigits;
    while (i < n && isAsciiDigit(text[i]))
        intDigits.push_back(char(text[i++].unicode()));
    // A point is always the decimal separator; a comma only when a digit
    // follows, so "7,05" reads 7.05 while "7, 8" reads 7.
    if (i < n && (text[i] == u'.' || (text[i] == u',' && i + 1 < n && isAsciiDigit(text[i + 1])))) {
        ++i;
        while (i < n && isAsciiDigit(text[i]))
            fracDigits.push_back(char(text[i++].unicode()));
    }
    if (intDigits.empty() && fracDigits.empty())
        return 0.0;

    // The exponent counts only when at least one digit follows "E", "E+" or
    // "E-": "2E" and "2E+" read as 2.
    long long exponent = 0;
    if (i < n && (text[i] == u'e' || text[i] == u'E')) {
        qsizetype j = i + 1;
        bool expNegative = false;
        if (j < n && (text[j] == u'+' || text[j] == u'-')) {
            expNegative = text[j] == u'-';
            ++j;
        }
        if (j < n && isAsciiDigit(text[j])) {
            while (j < n && isAsciiDigit(text[j])) {
                if (exponent < 100000)   // far beyond any double; stops growth
                    exponent = exponent * 10 + (text[j].unicode() - '0');
                ++j;
            }
            if (expNegative)
                exponent = -exponent;
        }
    }

    const auto firstInt = intDigits.find_first_not_of('0');
    const auto firstFrac = fracDigits.find_first_not_of('0');
    if (firstInt == std::string::npos && firstFrac == std::string::npos)
        return 0.0;

    std::string number = (intDigits.empty() ? std::string("0") : intDigits);
    if (!fracDigits.empty())
        number += "." + fracDigits;
    number += "e" + std::to_string(exponent);

    double result = 0.0;
    FlagsGuard keepFlags;
    const auto r = std::from_chars(number.data(), number.data() + number.size(), result);
    if (r.ec == std::errc::result_out_of_range || !std::isfinite(result)) {
        // A number too large for a double is an overflow: the reading stops
        // the handler with the fault message, before anything is computed
        // from it. A number too small for one reads as zero.
        const long long magnitude = firstInt != std::string::npos
                                        ? (long long)(intDigits.size() - firstInt) - 1 + exponent
                                        : -(long long)firstFrac - 1 + exponent;
        if (magnitude > 0)
            throw ArithmeticFault("number too large to read");
        result = 0.0;
    } else if (r.ec != std::errc()) {
        result = 0.0;
    }
    return negative ? -result : result;
}

// Both give no number once the running handler has faulted (fault_rule.h).
QString numText(double value)
{
    requireSoundHandler();
    if (!std::isfinite(value))
        throw ArithmeticFault("non-finite number");
    if (value == 0)
        return QStringLiteral("0");

    Decimal15 d = toDecimal15(value);
    const auto last = d.digits.find_last_not_of('0');
    const std::string digits = d.digits.substr(0, last + 1);

    std::string out = d.negative ? "-" : "";
    if (d.exponent < -4 || d.exponent >= 15) {
        out += digits[0];
        if (digits.size() > 1)
            out += "." + digits.substr(1);
        const int e = std::abs(d.exponent);
        out += d.exponent < 0 ? "E-" : "E+";
        if (e < 10)
            out += '0';
        out += std::to_string(e);
    } else if (d.exponent >= 0) {
        const size_t intLen = size_t(d.exponent) + 1;
        if (digits.size() > intLen)
            out += digits.substr(0, intLen) + "." + digits.substr(intLen);
        else
            out += digits + std::string(intLen - digits.size(), '0');
    } else {
        out += "0." + std::string(size_t(-d.exponent - 1), '0') + digits;
    }
    return QString::fromLatin1(out.data(), qsizetype(out.size()));
}

QString fmt(double value, const QString &mask)
{
    requireSoundHandler();
    if (!std::isfinite(value))
        throw ArithmeticFault("non-finite number");
    if (mask.isEmpty())
        return numText(value);

    const ParsedMask pm = parseMask(mask);
    for (int p = 0; p < pm.percents; ++p)
        value *= 100.0;
    if (!std::isfinite(value))
        throw ArithmeticFault("non-finite number");

    const Decimal15 d = toDecimal15(value);
    const Fixed fixed = roundFixed(d, int(pm.number.fractionPlaceholders.size()));

    QString out;
    // The sign leads the whole result, literal prefix included; a value that
    // rounds to zero at the mask's decimals shows no sign at all.
    if (d.negative && !fixed.isZero())
        out += u'-';
    for (const MaskItem &item : pm.items)
        out += item.kind == MaskItem::Literal ? item.text : formatNumberPart(pm.number, fixed);
    return out;
}

namespace {
double roundHalfEven(double v)
{
    const double f = std::floor(v);
    const double frac = v - f;
    if (frac > 0.5)
        return f + 1;
    if (frac < 0.5)
        return f;
    return std::fmod(f, 2.0) == 0 ? f : f + 1;
}
} // namespace

int16_t cint(double value)
{
    if (!std::isfinite(value))
        throw ArithmeticFault("integer overflow");
    const double r = roundHalfEven(value);
    if (r < -32768.0 || r > 32767.0)
        throw ArithmeticFault("integer overflow");
    return int16_t(r);
}

int32_t clng(double value)
{
    if (!std::isfinite(value))
        throw ArithmeticFault("integer overflow");
    const double r = roundHalfEven(value);
    if (r < -2147483648.0 || r > 2147483647.0)
        throw ArithmeticFault("integer overflow");
    return int32_t(r);
}

} // namespace rf
