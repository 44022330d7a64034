#pragma once
// The lossless two-element L network that matches a vertical's input
// resistance to a 50 Ω line, shared by the inverted-L page Form33310 and the
// linearly loaded vertical Form33312: the formulas, and the four network
// frames (low-pass and high-pass for an input resistance below and above
// 50 Ω) that both pages place at one spot of their drawing.
//
// Below 50 Ω the series arm sits on the antenna side and the shunt arm across
// the 50 Ω side; above 50 Ω the other way round. Within half an ohm of 50 Ω
// the antenna is taken as matched: nothing is computed and no frame shows.

#include "platform/form.h"

namespace hf_verticals {

enum class LNetworkRange { Below50, Matched, Above50 };

// Rin ≤ 49.5 → Below50, Rin ≥ 50.5 → Above50, in between → Matched.
LNetworkRange lNetworkRange(double Rin);

// Reactances (Ω) and elements of the network; L in µH, C in pF. Each
// element is the one of its arm in the low-pass (series L, shunt C) or the
// high-pass (series C, shunt L) version.
struct LNetwork {
    double Xse = 0, Xsh = 0;
    double Lse = 0, Csh = 0, Lsh = 0, Cse = 0;
};

// The network for Rin at f (MHz); Rin must lie outside the matched band.
// The element factors 0.159 and 159000 are the rounded 1/2π and 10⁶/2π of
// the published design tables, kept so that the values agree with them.
LNetwork lNetworkTo50(double Rin, double f);

// The four frames with their element pictures and value labels, built at one
// place (left, top in twips of the page) and all hidden at first.
struct LNetworkFrames {
    rf::Frame *Frame6 = nullptr;    // Rin ≤ 49.5, low-pass: series L, shunt C
    rf::Frame *Frame10 = nullptr;   // Rin ≤ 49.5, high-pass: series C, shunt L
    rf::Frame *Frame16 = nullptr;   // Rin ≥ 50.5, low-pass: shunt C, series L
    rf::Frame *Frame17 = nullptr;   // Rin ≥ 50.5, high-pass: shunt L, series C
    rf::Image *Image2 = nullptr, *Image3 = nullptr;    // Frame6: series L, shunt C
    rf::Image *Image5 = nullptr, *Image6 = nullptr;    // Frame10: series C, shunt L
    rf::Image *Image8 = nullptr, *Image9 = nullptr;    // Frame16: series L, shunt C
    rf::Image *Image10 = nullptr, *Image11 = nullptr;  // Frame17: series C, shunt L
    rf::Label *Label5 = nullptr, *Label6 = nullptr;    // Frame6: Lse, Csh
    rf::Label *Label20 = nullptr, *Label21 = nullptr;  // Frame10: Cse, Lsh
    rf::Label *Label25 = nullptr, *Label26 = nullptr;  // Frame16: Lse, Csh
    rf::Label *Label27 = nullptr, *Label28 = nullptr;  // Frame17: Cse, Lsh

    // Size of the place the frames take, and the height (from its top) at
    // which the feed enters on the left and leaves on the right.
    static constexpr double kWidth = 3600, kHeight = 1680, kWireY = 540;

    void build(rf::Form &form, double left, double top);
    void hideAll();
    // The end of a results run: computes the network for Rin (unless it is
    // within the matched band, when `kept` keeps its values and the labels
    // their texts), writes the labels of its range and shows the frame of
    // that range for the chosen low-pass or high-pass option.
    void update(double Rin, double f, bool lowPass, LNetwork &kept);
};

} // namespace hf_verticals
