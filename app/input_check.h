#pragma once
// The input message every calculator page shows when a check fails: the
// text under an information icon with an OK button, titled "ΠΡΟΣΟΧΗ "
// unless the page gives its own title (some pages put a computed limit
// there). Returns `ok`, so that checks chain in their order and stop at the
// first failure:
//
//     if (!rf::inputOk(f > 0, " Δωσε Συχνοτητα > 0 ")) return;

#include <QString>

namespace rf {

bool inputOk(bool ok, const QString &text, const QString &title = QStringLiteral("ΠΡΟΣΟΧΗ "));

// The same message, shown unconditionally (for checks that are not a
// simple condition).
void inputMessage(const QString &text, const QString &title = QStringLiteral("ΠΡΟΣΟΧΗ "));

} // namespace rf
