#pragma once
// The frequency scroll bar `hsbF` of the VHF pages that pick their working
// frequency in steps of 0.1 MHz: Min 1, Max 32767, SmallChange 1,
// LargeChange 100, design value 1; a value v stands for v/10 MHz.
// Every change of the value (arrow, trough, key, released thumb, a value set
// in code) stores v/10 in the page's scroll frequency, writes it into the
// frequency box as plain number text (1450 → "145", 1445 → "144.5") and runs
// the page's computation. Typing into the box does not move the bar.

#include "platform/controls.h"
#include "platform/form.h"

#include <functional>

namespace rf {

// The bar with its design values, named "hsbF"; geometry in twips.
ScrollBar *frequencyBar(Form &f, double l, double t, double w, double h, QWidget *in = nullptr);

// The frequency the bar's value stands for, MHz.
double barFrequency(const ScrollBar *bar);

// Connects the bar's Change: scrollFrequency := v/10, `box` := that number
// as text, then `compute`.
void onFrequencyChange(ScrollBar *bar, TextBox *box, double &scrollFrequency, std::function<void()> compute);

} // namespace rf
