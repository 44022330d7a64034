#pragma once
// Efficiency and regulation of a small mains transformer as functions of its
// power, read off the usual design curves of laminated-core transformers
// from a few VA to 1 kVA (piecewise linear between the digitised points).

namespace transformers {

// Efficiency η in % at the power P in VA: 20·P below 3 VA, the curve up to
// 1000 VA (94.1 % there), 95 % above; 0 for a negative power.
double ApodosiTr(double P);

// Regulation u2 in %, the rise of the secondary voltage from full load to no
// load relative to the full-load voltage: 30 % below 10 VA, the curve up to
// 1000 VA (2.75 % there), 2.5 % above; 0 for a negative power.
double u2(double P);

} // namespace transformers
