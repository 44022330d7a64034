/*
 * Designs the T2 stage network on the StageNetworkPage frame. page505 supplies the spec, and
 * design takes the series equivalent Rs, Xs with Rk and Q to three reactances: one capacitor and
 * two coils.
 */
#include "pages/networks_1/Form505.h"

#include "app/input_check.h"
#include "lib/module1_vars.h"
#include "pages/networks_1/networks_calc.h"
#include "platform/numbers.h"

namespace {
const networks::StagePageSpec &page505()
{
    static const networks::StagePageSpec p = {
        "Form505", "3.5 Δικτυωμα Προσαρμογης T2", "ATFormas505T2", "ΔΙΚΤΥΩΜΑ ΤΥΠΟΥ T2", "dp505", "Label61",
        "ΤΥΠΟΥ  T2", "####0.00pF", "Label59", "Label60", true, true, false, true,
        {{"X2", false, 260, "Image5", "Image3", "Label6", "Label17"},
         {"X1", true, 420, "Image2", "Image4", "Label5", "Label16"},
         {"X3", false, 500, "Image9", "Image10", "Label7", "Label18"}},
        "Τυλιγμα με κολλητες σπειρες ( p=1)         >>      σπειρα παρα σπειρα (p=2)",
        "Αποθηκευση ως...", "Boηθεια",
        networks::joined({networks::stageTips(), networks::panelTips(), networks::stagePictureTips(),
            networks::Tips{
                {"Command1", "Πατηστε εδω ή (Alt+B), για να υπολογισετε το φιλτρο προσαρμογης τυπου Τ2 "},
            }}),
    };
    return p;
}
} // namespace

Form505::Form505() : StageNetworkPage(page505()) {}

void Form505::design()
{
    const double rs = Rs, xs = Xs;
    // k picks the case. Above 1 any Q works, so Qc reads ">=0". Below 1, Q must satisfy k(Q² + 1)
    // > 1. With Rs = 25 Ω and Rk = 50 Ω, k = 0.5: Q = 2 gives 0.5·5 = 2.5 > 1 and passes, while Q
    // = 1 gives exactly 1 and fails.
    const double k = rs / value(Rk);
    if (k > 1) {
        label("Label50")->setCaption(QStringLiteral(">=0"));
    } else if (k < 1) {
        label("Label50")->setCaption(rf::fmt(networks::minimumQ(k), QStringLiteral("####0.00")));
        if (!rf::inputOk(k * (value(Q) * value(Q) + 1) > 1, QStringLiteral(" Δωσε Q > Qc ")))
            return;
    } else {
        return;   // matched already: nothing to design
    }
    // ypologismos
    const networks::StageReactances r = networks::t2Network(rs, xs, value(Rk), value(Q));
    showReactance("X1", r.X1);
    showReactance("X2", r.X2);
    showReactance("X3", r.X3);
    showCapacitor("X1", r.X1, "####0.00 pF");
    Stamp1();
    // X2 and X3 are both wound, on panels 2 and 3. Only X1 is a capacitor, so only Stamp1 runs.
    showCoil("X2", r.X2, 2, "###0.00 μΗ");
    showCoil("X3", r.X3, 3, "###0.00 μΗ");
}

RF_REGISTER_PAGE(Form505);
