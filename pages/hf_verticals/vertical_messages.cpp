/*
 * Returns the fixed input prompts that the loaded-vertical pages share, building a new QString
 * from the same literal on each call. The ground-loss prompt alone allows zero (Rg >= 0); the
 * others ask for values above zero.
 */
#include "pages/hf_verticals/vertical_messages.h"

namespace vertical_messages {

QString frequency() { return QStringLiteral(" Δωστε συχνοτητα f > 0 "); }
QString lowerDiameter() { return QStringLiteral(" Δωστε διαμετρο κατω τμηματος μαστιγιου  d1 > 0 "); }
QString lowerHeight() { return QStringLiteral(" Δωστε υψος κατω τμηματος μαστιγιου  H1 > 0 "); }
QString upperDiameter() { return QStringLiteral(" Δωστε διαμετρο ανω τμηματος μαστιγιου  d2 > 0 "); }
QString cable() { return QStringLiteral(" Δωστε κυματικη αντισταση καλωδιου Ζ0 > 0 "); }
QString groundLoss() { return QStringLiteral(" Δωστε αντισταση γης Rg >= 0 "); }
QString noMatchingCoil() { return QStringLiteral(" Δεν υπαρχει πηνιο προσαρμογης "); }

} // namespace vertical_messages
