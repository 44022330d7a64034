#pragma once
// 1.2.27  My 160/80 m vertical, new construction: on 80 m a relay puts a Γ
// network (a variable capacitor and a tapped coil) between the wire and the
// coax; on 160 m the wire goes straight to the coax. A picture page: the
// band choice redraws the remote switch and the two relay contacts; its
// button opens the old construction Form33311.

#include "pages/hf_verticals/relay_band_page.h"

class Form33311a final : public hf_verticals::RelayBandPage {
public:
    Form33311a() : RelayBandPage(QStringLiteral("Form33311a")) {}

private:
    void build(rf::Form &form) override;
    std::array<bool, 6> shownAt80() const override;
    void Command1_Click();
};
