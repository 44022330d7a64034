#pragma once
// Short helical HF verticals (Form150b, Form150D): the radiator is a wire
// wound as a helix on an insulating tube.

namespace hf_verticals {

// Half a wavelength of wire wound on a tube one twentieth of a wavelength
// high, resonated by a capacitive top hat and matched to the line by C1 in
// series and C2 across the line with the coil Lm. f in MHz, the tube
// diameter d in mm, the line impedance Z0 in Ω (above the fixed 5 Ω that the
// matching assumes for the antenna).
struct HelicalVertical {
    double lambda = 0, Lw = 0, H = 0, Lr = 0;   // m
    double N = 0, p = 0;                        // turns, pitch in mm
    double Lh = 0, XL = 0, Ct = 0, Dt = 0;      // µH, Ω, pF, m
    double XC1 = 0, Xp = 0, Xs = 0;             // Ω
    double C1 = 0, C2 = 0, Lm = 0;              // pF, pF, µH
};
HelicalVertical helicalVertical(double f, double d, double Z0);

// The variable-pitch version with a 50 Ω input: six equal sections whose
// pitch doubles from close-wound at the top (1, 3, 6, 12, 24, 48 wire
// diameters), tuned by a whip of λ/100. f in MHz, wire d1 and tube d2 in mm.
struct VariablePitchHelical {
    double lambda = 0, H = 0, s = 0, W = 0;     // m
    double N[6] = {};                           // turns, top section first
    double wire = 0;                            // m of enamelled wire in all six sections
};
VariablePitchHelical variablePitchHelical(double f, double d1, double d2);

} // namespace hf_verticals
