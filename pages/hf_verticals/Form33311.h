#pragma once
// 1.2.27  My 160/80 m vertical, old construction: two variable capacitors,
// each bridged by one relay contact, and a tapped coil to ground, switched
// from band to band by a 12 V relay over a remote control line. A picture
// page: the band choice redraws the remote switch and the two contacts.
// Opened only from the new-construction page Form33311a.

#include "pages/hf_verticals/relay_band_page.h"

class Form33311 final : public hf_verticals::RelayBandPage {
public:
    Form33311() : RelayBandPage(QStringLiteral("Form33311")) {}

private:
    void build(rf::Form &form) override;
    std::array<bool, 6> shownAt80() const override;
};
