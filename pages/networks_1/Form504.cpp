/*
 * Designs the T1 stage network. page504 fills the spec from which StageNetworkPage builds the
 * page, and design turns the stage's series equivalent Rs, Xs, together with Rk and Q, into three
 * reactances. design stops at the first failed check and leaves on screen whatever the earlier
 * steps showed. k and Qc are shown before the Q check, so the user can see the bound that Q has to
 * pass.
 */
#include "pages/networks_1/Form504.h"

#include "app/input_check.h"
#include "lib/module1_vars.h"
#include "pages/networks_1/networks_calc.h"
#include "platform/numbers.h"

namespace {
const networks::StagePageSpec &page504()
{
    // Built once, on the first call, and returned by reference, so every Form504 shares this one
    // spec.
    static const networks::StagePageSpec p = {
        "Form504", "3.4 Δικτυωμα Προσαρμογης τυπου T1", "ATFormas504T1", "ΔΙΚΤΥΩΜΑ ΤΥΠΟΥ T1", "dp504", "Label62",
        "ΤΥΠΟΥ  T1", "####0.000pF", "Label60", "Label61", true, true, true, false,
        {{"X2", false, 260, "Image5", "Image3", "Label6", "Label17"},
         {"X1", true, 420, "Image2", "Image4", "Label5", "Label16"},
         {"X3", false, 500, "Image9", "Image10", "Label7", "Label18"}},
        "Τυλιγμα με κολλητες σπειρες ( p=1)        >>      σπειρα παρα σπειρα (p=2)",
        "Αποθηκευση ως..", "Βοηθεια",
        networks::joined({networks::stageTips(), networks::panelTips(),
            networks::Tips{
                {"Text2", "Δωστε την παραλληλη αντισταση φοτιου του τρανσιστορ σε Ω , Rp= (Vcc-Vsat)^2/2Pout  ,  Ποτε ομως μηδεν)"},
                {"Command1", "Πατηστε εδω ή (Alt+B), για να υπολογισετε το βαθυπερατο φιλτρο προσαρμογης τυπου Τ1 "},
                {"Image1", "Δωστε την αντισραση φορτιου του τρανσιστορ σε (Ω) ,Rp=(Vcc-Vsat)^2/2.Pout"},
                {"Image7", "Transistor Εξοδου                                                       "},
                {"Image8", "Rs η εισοδυναμη εν σειρα αντισταση φορτιου σε (Ω)"},
                {"Image12", "Cs Η εισοδυναμη εν σειρα χωρητικοτητα που αντιστοιχει στη Cout=Cp"},
                {"Image6", "Rk ειναι η αντισταση του φορτιου ,κεραιας σε (Ω)"},
            }}),
    };
    return p;
}
} // namespace

Form504::Form504() : StageNetworkPage(page504()) {}

void Form504::design()
{
    const double rs = Rs, xs = Xs;
    // Rs and Rk are compared directly. With Rs = 12.5 Ω and Rk = 50 Ω the check passes, and k =
    // 0.25 is shown as 0.2500.
    if (!rf::inputOk(rs < value(Rk), QStringLiteral(" Δωσε Rp και Rs < Rk ")))
        return;
    const double k = rs / value(Rk);
    label("Label59")->setCaption(rf::fmt(k, QStringLiteral("####0.0000")));
    const double Qc = networks::minimumQ(k);
    label("Label50")->setCaption(rf::fmt(Qc, QStringLiteral("####0.00")));
    // Q must be strictly above Qc. An equal Q fails, and no element below is drawn.
    if (!rf::inputOk(value(Q) > Qc, QStringLiteral(" Δωσε Q > Qc ")))
        return;
    const networks::StageReactances r = networks::t1Network(rs, xs, value(Rk), value(Q));
    showReactance("X1", r.X1);
    showReactance("X2", r.X2);
    showReactance("X3", r.X3);
    // X1 and X3 become capacitors and X2 a coil wound on panel 2. Stamp1 and Stamp3 each follow
    // the capacitor of their own element.
    showCapacitor("X1", r.X1, "####0.00 pF");
    Stamp1();
    showCoil("X2", r.X2, 2, "###0.00 μΗ");
    showCapacitor("X3", r.X3, "####0.00 pF");
    Stamp3();
}

RF_REGISTER_PAGE(Form504);
