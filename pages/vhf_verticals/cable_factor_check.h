#pragma once
// The inputs of the VHF pages that take a frequency and the velocity factor
// of their cables, a factor strictly between 0 and 1 (Form158, Form159).

#include "platform/controls.h"

namespace cable_factor {

// f and VF as typed, kept even when refused; f > 0 is checked first, then
// 0 < VF < 1, each failure with its message.
bool readFrequencyAndFactor(rf::TextBox *fBox, rf::TextBox *vfBox, double &f, double &VF);

} // namespace cable_factor
