#pragma once
// What the two T pages share, Form513 (prescribed phase) and Form512
// (circuit Q): the drawing of a T between the transmitter and the antenna,
// arm 1 lying in the top rail on the transmitter side, arm 2 lying on the
// antenna side, arm 3 standing from their junction to the bottom rail; the
// input frames of f, Rπ, Rk and Xk around it (Text1 … Text4, in that tab
// order); the start-up's hiding of the elements; the coil pictures' links.
// Each page adds its own fifth frame (Frame5), results and buttons below
// the drawing and keeps its own checks and designs.

#include "pages/networks_2/phase_network.h"

namespace t_network {

struct TPage {
    phase_network::Schematic schematic;
    rf::TextBox *Text1 = nullptr, *Text2 = nullptr, *Text3 = nullptr, *Text4 = nullptr;
    rf::TextBox *Text5 = nullptr;   // the page's own fifth input, in its Frame5
};

// How the two pages' drawings differ.
struct TDrawing {
    // Form513: arm 1 and arm 2 each on a wire of their own (Line5 up to the
    // junction, Line9 from it), with reactance labels Label10 … Label12.
    // Form512: one top wire Line5 through both series arms, no reactance
    // labels.
    bool ownSeriesWires = true;
    QString coilTip = phase_network::kCoilTip;
};

// The layout of the lower part of the page, pixels: the fifth frame and the
// results sit between x = kLowerLeft and kLowerRight, from kLowerTop down.
inline constexpr double kClientW = 900, kClientH = 560;
inline constexpr double kLowerLeft = 200, kLowerRight = 680, kLowerTop = 392;

// The drawing, the transceiver and the four input frames. Menus, Frame5
// with Text5, the buttons and Text4's Change are the page's.
void buildTPage(rf::Form &f, TPage &page, const TDrawing &drawing);

// The start-up: f, Rπ, Rk, Xk and the fifth value written into Text1 …
// Text5 as number text (the write into Text4 runs its Change), then every
// element picture, name and value label, the shunt arm's wire and the
// antenna pictures hidden, and the antenna picture shown again by Xk.
void startUp(TPage &page, double f, double Rp, double Rk, double Xk, double fifth);

// The five boxes as a results press reads them (leading-number parse).
struct Inputs {
    double f, Rp, Rk, Xk, fifth;
};
Inputs readInputs(const TPage &page);

// Text4's Change: the reactance typed so far, its picture shown.
double showTypedReactance(TPage &page);

// The coil pictures Image9, Image10 and Image3 hand the coil of their arm,
// as the last design stored it in `values`, to the solenoid page.
void connectCoilLinks(TPage &page, const phase_network::ElementValues &values);

} // namespace t_network
