#pragma once
// What the HF vertical pages share for handing a coil to the solenoid page
// Form11: the look of the labels and pictures that do it (a pointing hand
// and a tooltip), and the hand-off itself in its usual order (inductance,
// former diameter, wire diameter, close-wound pitch, then show).

#include "platform/controls.h"

#include <QString>

namespace hf_verticals {

// The tooltip of a label or picture that opens the solenoid page.
QString coilLinkTip();

// A pointing hand over the control and the tooltip `tip`.
void markCoilLink(rf::Control *control, const QString &tip = coilLinkTip());

// Form11 gets `inductance` as its Label23 caption (a number, or a result
// caption such as "217.78 μΗ" whose leading number it reads), the former
// diameter in cm, a 1 mm wire and close winding, and is shown.
void handCoilToSolenoidPage(const QString &inductance, const QString &formerDiameter);

} // namespace hf_verticals
