/*
 * Gives the labels and pictures that open the solenoid page a pointing hand and a tooltip, and
 * hands a coil to Form11 with a 1 mm wire and close-wound pitch.
 */
#include "pages/hf_verticals/coil_link.h"

#include "pages/coils/Form11.h"

namespace hf_verticals {

QString coilLinkTip() { return QStringLiteral("Πατηστε εδω για να υπολογισετε το πηνιο"); }

void markCoilLink(rf::Control *control, const QString &tip)
{
    control->widget()->setCursor(Qt::PointingHandCursor);
    control->widget()->setToolTip(tip);
}

void handCoilToSolenoidPage(const QString &inductance, const QString &formerDiameter)
{
    Form11::CoilLink(inductance, formerDiameter, QStringLiteral("1"), Form11::CoilPitch::Close);
}

} // namespace hf_verticals
