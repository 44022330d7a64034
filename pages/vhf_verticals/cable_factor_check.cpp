/*
 * Reads a frequency and a cable velocity factor from two boxes into the caller's variables, then
 * checks both values.
 */
#include "pages/vhf_verticals/cable_factor_check.h"

#include "app/input_check.h"
#include "platform/numbers.h"

namespace cable_factor {

bool readFrequencyAndFactor(rf::TextBox *fBox, rf::TextBox *vfBox, double &f, double &VF)
{
    f = rf::val(fBox->text());
    VF = rf::val(vfBox->text());
    // The check short-circuits: a refused frequency leaves VF stored but unchecked.
    return rf::inputOk(f > 0, QStringLiteral(" Δωστε συχνοτητα f > 0 "))
           && rf::inputOk(VF > 0 && VF < 1, QStringLiteral(" Δωστε συντελεστη βραχυνσης καλωδιου 0<vf<1 "));
}

} // namespace cable_factor
