#pragma once
// Drawing pieces of the network designer pages that draw a transmitter on
// the left and an antenna Rk + jXk on the right (T and Π networks): the two
// ends with their input boxes, the antenna reactance's picture switch, and
// the element places between them.

#include "pages/networks_1/network_page.h"

namespace networks {

// Pixel geometry of a drawing: the top and bottom rails, the generator's and
// the antenna's x.
struct EndsGeometry {
    double topRail, bottomRail, generatorX, antennaX;
};

// The transmitter ("~" with Rπ in series, f below) and the antenna (Rk with
// its reactance above it). Boxes are created Text1, Text2, Text3, Text4, so
// they come first in the tab order.
struct Ends {
    rf::TextBox *Text1 = nullptr, *Text2 = nullptr, *Text3 = nullptr, *Text4 = nullptr;
    rf::Image *Image1 = nullptr;   // transmitter resistance
    rf::Image *Image6 = nullptr;   // antenna resistance
    rf::Image *Image8 = nullptr;   // antenna reactance as a capacitor …
    rf::Image *Image7 = nullptr;   // … as a coil …
    rf::Line *XkWire = nullptr;    // … or a plain wire
    // The antenna reactance's picture by the sign of Xk.
    void showReactance(double Xk);
};
Ends buildEnds(rf::Form &f, const EndsGeometry &g);

// An element standing across the rails at centreX, and one lying along the
// top rail from `left`.
ElementPlace uprightPlace(rf::Form &f, const QString &capacitor, const QString &coil, double centreX, double top);
ElementPlace lyingPlace(rf::Form &f, const QString &capacitor, const QString &coil, double left, double rail);

// The inputs of the T and Π pages in key order (also their box and check
// order): f, Rπ, Rk with its default, Xk, the three formers and wires, Q.
// Xk and Q carry no check.
std::vector<InputSpec> threePanelInputs(double rkDefault);

// The whole description of a T or Π page: those inputs, whose key order is
// the pages' `Input` (F, Rp, Rk, Xk, DP1 … DP3, DSP1 … DSP3, Q), the three coil
// panels on the formers and wires, the data file's name in Label56, and the
// page's own keys and captions.
struct ThreePanelTexts {
    const char *section, *fileSection, *extension;
    const char *fileMenu, *openCaption, *saveCaption, *helpMenu;
};
NetworkSpec threePanelSpec(const ThreePanelTexts &texts, double rkDefault);

} // namespace networks
