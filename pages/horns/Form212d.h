#pragma once
// The conical feed horn of a reflector, from the frequency, the probe wire,
// the H-plane −10 dB beamwidth and the phase constant S
// (horns::ConicalFeedPage). It stands in no index.
//
// Caller interface (the offset reflector): write `Text1` (f in MHz, number
// text), `Text2` (φH) and `Text3` (φE), both through "####0.0", then show
// the page; its activation computes from them. `Text4` (d) and `Text5` (S)
// are not written: a freshly loaded page has 2 mm and 0.2, an open one
// keeps the user's. `openFor` does exactly that.

#include "pages/horns/conical_feed.h"

class Form212d final : public rf::UiPage<Form212d, horns::ConicalFeedPage> {
public:
    Form212d() : UiPage(QStringLiteral("Form212d")) {}

    struct Ui : horns::ConicalFeedControls {};

    // The hand-off: f (MHz) and the two −10 dB angles (degrees), then show.
    void openFor(double fMHz, double phiH, double phiE);

private:
    void build(rf::Form &form) override;
    void Form_Load() override;

    friend UiPage;   // ui() reaches ui_
    Ui ui_{};
    double f = 0, phiH = 0, phiE = 0, d = 0, S = 0;
};
