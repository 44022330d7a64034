#pragma once
// 1.8.2  The directional simple antennas catalogue: two- and three-element
// wire Yagis, a Quagi, the ZL-Special, two- and three-element wire quads, a
// gamma match and the two HB9CV arrays. Each value is rounded to the
// centimetre once, and a value derived from another takes the rounded one.
// Entry 3, the three-band wire Yagi, opens its picture page instead, at
// every computation while it is chosen.

#include "pages/wire_catalogues/wire_catalogue.h"

class Form182 final : public wirecat::CataloguePage {
public:
    Form182();

private:
    void branch(int index) override;
    QStringList yagi2() const;
    QStringList yagi3() const;
    QStringList quagi();
    QStringList zlSpecial();
    QStringList quad2();
    QStringList quad3();
    QStringList gammaMatch();
    QStringList hb9cv(bool wire);

    // The last computed entry's main values: the driven element or loop,
    // the reflector, the director and the spacing (m).
    double driven = 0, reflector = 0, director = 0, spacing = 0;
};
