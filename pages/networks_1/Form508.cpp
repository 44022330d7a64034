/*
 * Designs the Π2 stage network on the StageNetworkPage frame. design checks Rp < Rk and shows the
 * three reactances from pi2Network. It adds a fourth element, X4, a shunt coil, only when Cp is
 * non-zero.
 */
#include "pages/networks_1/Form508.h"

#include "app/input_check.h"
#include "lib/module1_vars.h"
#include "pages/networks_1/networks_calc.h"

namespace {
const networks::StagePageSpec &page508()
{
    static const networks::StagePageSpec p = {
        "Form508", "3.8 Δικτυωμα Προσαρμογης τυπου Π2", "ATFormas508P2", "ΔΙΚΤΥΩΜΑ ΤΥΠΟΥ P2", "dp508", "Label61",
        "ΤΥΠΟΥ  Π2", "####0.00pF", "Label59", "Label60", false, false, false, true,
        {{"X4", true, 220, "Image14", "Image13", "Label49", "Label50"},
         {"X1", false, 330, "Image2", "Image4", "Label5", "Label16"},
         {"X2", false, 450, "Image5", "Image3", "Label6", "Label17"},
         {"X3", true, 620, "Image9", "Image10", "Label7", "Label18"}},
        "Τυλιγμα με κολλητες σπειρες ( p=1)        >>      σπειρα παρα σπειρα (p=2)",
        "Αποθηκευση ως..", "Βοηθεια",
        networks::joined({networks::stageTips(), networks::stagePictureTips()}),
    };
    return p;
}
} // namespace

Form508::Form508() : StageNetworkPage(page508()) {}

void Form508::design()
{
    if (!rf::inputOk(value(Rp) / value(Rk) < 1, QStringLiteral(" Δωσε Rp<Rk ")))
        return;
    // ypologismos
    const networks::StageReactances x = networks::pi2Network(value(Rp), value(Rk), value(Q));
    showReactance("X1", x.X1);
    showReactance("X3", x.X3);
    showReactance("X2", x.X2);
    // The shunt coil resonates the stage capacitance; without one there is
    // nothing to resonate, and the conversion left no reactance of Cp.
    const bool shuntCoil = value(Cp) != 0;
    // X4 is the negative of the parallel reactance Xp left by the conversion, so the coil and Cp
    // cancel: Xp = −100 Ω gives X4 = +100 Ω.
    const double X4 = -Xp;
    if (shuntCoil) {
        showReactance("X4", X4);
    } else {
        // Blanking both captions and hiding the place stops an X4 from an earlier design with Cp
        // from staying on screen.
        label("Label49")->setCaption(QString());
        label("Label50")->setCaption(QString());
        place("X4").hide();
    }
    showCapacitor("X1", x.X1, "####0.00 pF");
    Stamp1();
    showCoil("X2", x.X2, 2, "###0.00 μΗ");
    showCapacitor("X3", x.X3, "###0.00 pF");
    Stamp3();
    // X4 is wound on panel 1, last, after the three main elements.
    if (shuntCoil)
        showCoil("X4", X4, 1, "####0.00 μΗ");
}

RF_REGISTER_PAGE(Form508);
