/*
 * Designs the L1 stage network on the StageNetworkPage frame. The spec comes from page506; design
 * then checks Rs < Rk and shows a capacitor at X1, a coil on panel 2 at X2 and a capacitor at X3.
 * Q is not checked here and goes straight to l1Network.
 */
#include "pages/networks_1/Form506.h"

#include "app/input_check.h"
#include "lib/module1_vars.h"
#include "pages/networks_1/networks_calc.h"

namespace {
const networks::StagePageSpec &page506()
{
    static const networks::StagePageSpec p = {
        "Form506", "3.6 Δικτυωμα Προσαρμογης τυπου L1", "ATFormas506L1", "ΔΙΚΤΥΩΜΑ ΤΥΠΟΥ L1", "dp506", "Label49",
        "ΤΥΠΟΥ  L1", "####0.00pF", "Label59", "Label60", false, false, false, true,
        {{"X1", false, 240, "Image2", "Image4", "Label5", "Label16"},
         {"X2", false, 400, "Image5", "Image3", "Label6", "Label17"},
         {"X3", true, 600, "Image9", "Image10", "Label7", "Label18"}},
        "Τυλιγμα με κολλητες σπειρες ( p=1)        >>      σπειρα παρα σπειρα (p=2)",
        "Αποθηκευση ως..", "Βοηθεια",
        networks::joined({networks::stageTips(), networks::panelTips(), networks::stagePictureTips(),
            networks::Tips{
                {"Command1", "Πατηστε εδω ή (Alt+B), για να υπολογισετε το βαθυπερατο φιλτρο προσαρμογης τυπουLL1 "},
            }}),
    };
    return p;
}
} // namespace

Form506::Form506() : StageNetworkPage(page506()) {}

void Form506::design()
{
    const double rs = Rs, xs = Xs;
    // The ratio form also fails when Rs equals Rk: 50 Ω over 50 Ω gives 1, which is not below 1.
    if (!rf::inputOk(rs / value(Rk) < 1, QStringLiteral(" Δωσε Rs<Rk ")))
        return;
    // ypologismos
    const networks::StageReactances r = networks::l1Network(rs, xs, value(Rk), value(Q));
    showReactance("X1", r.X1);
    showReactance("X3", r.X3);
    showReactance("X2", r.X2);
    // Each capacitor is followed by its stamp: Stamp1 for X1 and Stamp3 for X3.
    showCapacitor("X1", r.X1, "####0.00 pF");
    Stamp1();
    showCoil("X2", r.X2, 2, "###0.00 μΗ");
    showCapacitor("X3", r.X3, "###0.00 pF");
    Stamp3();
}

RF_REGISTER_PAGE(Form506);
