#pragma once
// The pyramidal feed horn of a reflector, from the frequency, the probe wire
// and the required −10 dB beamwidths of both planes (horns::PyramidFeedPage).
//
// Caller interface (the offset reflector's "Υπολογισμος Πυραμιδοειδους
// Χοανης Τελικα"): write `Text1` (f in MHz, number text), `Text2` (φH) and
// `Text3` (φE), both through "####0.0", then show the page; its activation
// computes from them. `Text4` (d) is not written: a freshly loaded page has
// 2 mm, an open one keeps the user's. `openFor` does exactly that.

#include "pages/horns/pyramid_feed.h"

class Form212c final : public rf::UiPage<Form212c, horns::PyramidFeedPage> {
public:
    Form212c() : UiPage(QStringLiteral("Form212c")) {}

    struct Ui : horns::PyramidFeedControls {};

    // The hand-off: f (MHz) and the two −10 dB angles (degrees), then show.
    void openFor(double fMHz, double phiH, double phiE);

private:
    void build(rf::Form &form) override;
    void Form_Load() override;

    friend UiPage;   // ui() reaches ui_
    Ui ui_{};
    double f = 0, phiH = 0, phiE = 0, d = 0;
};
