/*
 * Designs the Π1 stage network on the StageNetworkPage frame. Unlike the T and L pages, design
 * works from Rp and Rk directly rather than from the series equivalent Rs, Xs.
 */
#include "pages/networks_1/Form507.h"

#include "app/input_check.h"
#include "pages/networks_1/networks_calc.h"

namespace {
const networks::StagePageSpec &page507()
{
    static const networks::StagePageSpec p = {
        "Form507", "3.7 Δικτυωμα Προσαρμογης τυπου Π1", "ATFormas507P1", "ΔΙΚΤΥΩΜΑ ΤΥΠΟΥ P1", "dp507", "Label5",
        "ΤΥΠΟΥ  Π1", "####0.00pF", "Label59", "Label60", false, false, false, true,
        {{"X1", true, 240, "Image14", "Image13", "Label49", "Label50"},
         {"X2", false, 400, "Image5", "Image3", "Label6", "Label17"},
         {"X3", true, 600, "Image9", "Image10", "Label7", "Label18"}},
        "Τυλιγμα με κολλητες σπειρες ( p=1)        >>      σπειρα παρα σπειρα (p=2)",
        "Αποθηκευση ως..", "Βοηθεια",
        networks::joined({networks::stageTips(), networks::stagePictureTips()}),
    };
    return p;
}
} // namespace

Form507::Form507() : StageNetworkPage(page507()) {}

void Form507::design()
{
    // r = Rp/Rk. With Rp = 300 Ω and Rk = 50 Ω, r = 6, so Q must exceed √5 ≈ 2.24: Q = 3 gives 10
    // > 6 and passes, while Q = 2 gives 5 and fails.
    const double r = value(Rp) / value(Rk);
    if (!rf::inputOk(value(Q) * value(Q) + 1 > r, QStringLiteral(" Αλλαξτε το Q ")))
        return;
    // ypologismos; C1 is shown without taking Cp out of it.
    const networks::StageReactances x = networks::pi1Network(value(Rp), value(Rk), value(Q));
    showReactance("X1", x.X1);
    showReactance("X3", x.X3);
    showReactance("X2", x.X2);
    // The coil and the antenna-side capacitor are drawn first; X1 and its Stamp1 come last.
    showCoil("X2", x.X2, 2, "###0.00 μΗ");
    showCapacitor("X3", x.X3, "###0.00 pF");
    Stamp3();
    showCapacitor("X1", x.X1, "####0.00 pF");
    Stamp1();
}

RF_REGISTER_PAGE(Form507);
