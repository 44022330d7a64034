#pragma once
// The two stub-matching pages (a resonant antenna, Form490; any antenna
// impedance, Form491): the one drawing (transmitter, line of any length,
// tee at A from the antenna, stub B with its end frames, the antenna), the
// input frames, the result frames, the shared input checks and the way
// results, stub ends and the clear button are shown. Each page keeps its
// own formulas and its own extra controls.

#include "app/page.h"

#include <QString>

namespace stub_match {

struct StubUi {
    rf::TextBox *Text1, *Text2, *Text3, *Text4;     // f MHz, Rk Ω, Zo Ω, vf
    rf::Frame *antenna;                             // "Kεραια", holding the Rk frame
    rf::Frame *Frame4, *Frame5;                     // short and open stub end, at one place
    rf::Label *aMetres, *aDegrees, *bMetres, *bDegrees, *swr, *txSwr;
    rf::CommandButton *Command1, *Command2;
    rf::Image *Image1;                              // the transmitter
};

// The page's own names and texts where the two pages differ.
struct StubNames {
    QString rkCaption;                 // "Rκεραιας(Ω)=" / "Rκ(Ω)="
    QString aDegrees, bDegrees;        // names of the degree results
    double antennaHeight;              // px: room for the page's antenna frames
};

// Builds the drawing and the common controls; the client area is sized
// by the page.
StubUi buildStubPage(rf::Form &form, const StubNames &names);

// Reads Text1 … Text4 into f, Rk, Zo, vf and checks them in that order;
// false at the first that fails (its message shown).
struct StubInputs {
    double f = 0, Rk = 0, Zo = 0, vf = 0;
};
bool readStubInputs(const StubUi &ui, StubInputs &in);

// The defaults both pages write at load: 7.05 MHz, 12.5 Ω, 50 Ω, 0.66.
StubInputs defaultInputs();
// Writes the inputs into Text1 … Text4 as number text.
void writeInputs(const StubUi &ui, const StubInputs &in);

// Shows the frame of the stub's far end: short-circuited or open.
void showStubEnd(const StubUi &ui, bool shortCircuited);
// Writes A and B in metres and degrees, the SWR at the antenna and the
// transmitter's fixed SWR text.
void showResults(const StubUi &ui, double A, double Adeg, double B, double Bdeg, double swr, const QString &txSwr);

} // namespace stub_match
