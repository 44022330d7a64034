#pragma once
// What the beam-array page tests share: a multi-line result text as lines.
#include "tests/support/driver.h"

#include <QStringList>

namespace beam_arrays_cases {

// The caption of a result label split at its CrLf breaks; none when empty.
inline QStringList resultLines(rftest::PageDriver &d, const char *label)
{
    const QString c = d.caption(QString::fromUtf8(label));
    return c.isEmpty() ? QStringList() : c.split(QStringLiteral("\r\n"));
}

} // namespace beam_arrays_cases
