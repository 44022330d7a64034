#include "lib/variant.h"

namespace {

// The whole text, blanks around it allowed, is one decimal number: sign,
// digits with an optional fraction after a point or a comma, an optional
// exponent. Returns false for anything else, the empty text included.
bool isNumberText(const QString &text)
{
    const QString t = text.trimmed();
    qsizetype i = 0;
    const qsizetype n = t.size();
    auto digits = [&]() {
        const qsizetype start = i;
        while (i < n && t[i].isDigit() && t[i].unicode() < 128)
            ++i;
        return i - start;
    };
    if (i < n && (t[i] == u'+' || t[i] == u'-'))
        ++i;
    qsizetype mantissa = digits();
    if (i < n && (t[i] == u'.' || t[i] == u',')) {
        ++i;
        mantissa += digits();
    }
    if (mantissa == 0)
        return false;
    if (i < n && (t[i] == u'e' || t[i] == u'E')) {
        ++i;
        if (i < n && (t[i] == u'+' || t[i] == u'-'))
            ++i;
        if (digits() == 0)
            return false;
    }
    return i == n;
}

} // namespace

bool Variant::isNumeric() const
{
    return kind_ != Kind::Text || isNumberText(text_);
}

double Variant::toDouble() const
{
    switch (kind_) {
    case Kind::Empty:
        return 0;
    case Kind::Number:
        return number_;
    case Kind::Text:
        break;
    }
    if (!isNumberText(text_))
        throw rf::ArithmeticFault("type mismatch");
    return rf::val(text_.trimmed());
}

QString Variant::toString() const
{
    switch (kind_) {
    case Kind::Empty:
        return QString();
    case Kind::Number:
        return rf::numText(number_);
    case Kind::Text:
        break;
    }
    return text_;
}
