#pragma once
// The input messages that the loaded-vertical pages (mobile whips, top-hat
// verticals) share, word for word; each page shows them with rf::inputOk.

#include <QString>

namespace vertical_messages {

QString frequency();        // f ≤ 0
QString lowerDiameter();    // d1 (or the mast's d) ≤ 0
QString lowerHeight();      // H1 (or the mast's h) ≤ 0
QString upperDiameter();    // d2 ≤ 0
QString cable();            // Z0 ≤ 0
QString groundLoss();       // Rg < 0: efficiencies above 100 % otherwise
QString noMatchingCoil();   // the matching-coil menu without a matching coil

} // namespace vertical_messages
