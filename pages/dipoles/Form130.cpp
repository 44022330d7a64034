/*
 * Builds and runs the short loaded dipole page. The shared loaded-dipole layout supplies the
 * picture, the six input rows and the results area, and PageOperations supplies reading, opening,
 * the coil calculation and the balun hand-off. Command1 reads the six inputs, checks them in
 * order, then derives λ and the coil reactance and hands everything to coilAndResults. Command4
 * opens the table-based page.
 */
#include "pages/dipoles/Form130.h"

#include "app/input_check.h"
#include "lib/module1.h"
#include "pages/dipoles/dipole_page.h"
#include "platform/numbers.h"

void Form130::build(rf::Form &form)
{
    namespace lay = loaded_dipole::layout;
    dipoles::pageWindow(*this, form, QStringLiteral("1.1.3  ΥΠΟΛΟΓΙΣΜΟΣ ΚΟΝΤΟΥ ΔΙΠΟΛΟΥ ME ΠΗΝΙΑ ΦΟΡΤΙΣΗΣ          "),
                        lay::kClientHeight);
    dipoles::balunMenu(*this, form, [this] { balunHandOff(); });

    Ui &u = ui_;
    // Each row gives a caption, a text box and the variable that its value is read into.
    lay::build(form, u, QStringLiteral("Form130_Image1.svg"),
               {
                   {&u.Label11, "Label11", "Συχνοτητα σε  (ΜΗΖ) =", &u.Text1, "Text1", &Freq},
                   {&u.Label12, "Label12", "Μηκος Α σε (m) :A=", &u.Text2, "Text2", &LengthA},
                   {&u.Label13, "Label13", "Μηκος Β σε (m) :B=", &u.Text3, "Text3", &LengthB},
                   {&u.Label14, "Label14", " Διαμετρος συρματος κεραιας σε (mm) =", &u.Text4, "Text4", &AntennaWireD},
                   {&u.Label15, "Label15", "Διαμετρος πηνιου σε (cm) =", &u.Text5, "Text5", &CoilD},
                   {&u.Label16, "Label16", "Διαμετρος συρματος πηνιου σε (mm) =", &u.Text6, "Text6", &CoilWireD},
               },
               QStringLiteral("ΑΠΟΤΕΛΕΣΜΑΤΑ"));
    u.Command4 = lay::secondButton(form, QStringLiteral("Command4"), QStringLiteral("Μια διαφορετικη παρουσιαση"));

    u.Command1->Click = [this] { Command1_Click(); };
    u.Command4->Click = [this] { Command4_Click(); };
}


void Form130::Form_Load()
{
    // Defaults in row order: f = 1.849 MHz, A = 10 m, B = 5 m, d = 1.785 mm, D = 5 cm, dw = 1 mm;
    // B = 5 is below the limit 71.32/1.849 ≈ 38.57 named in the message.
    open({"1.849", "10", "5", "1.785", "5", "1"});
}

void Form130::Command1_Click()
{
    readInputs();

    // The first failing check stops. The coil formula takes the logarithm of
    // B and A − B as wire lengths and of 71.32/f − B: each must be a length.
    if (!loaded_dipole::lengthsOk(Freq, LengthA, LengthB) ||
        !rf::inputOk(LengthB < loaded_dipole::freeSpaceCoilLimit(Freq), QStringLiteral(" Δωσε Β < 71.32/f ")) ||
        !rf::inputOk(AntennaWireD > 0, QStringLiteral(" Δωσε διαμετρο συρματος κεραιας > 0 ")) ||
        !rf::inputOk(CoilD > 0, QStringLiteral(" Δωσε διαμετρο πηνιων >0 ")) ||
        !rf::inputOk(CoilWireD > 0, QStringLiteral(" Δωσε διαμετρο συρματος πηνιου > 0 ")))
        return;

    // Wavelength in metres from f in MHz: 300 / 1.849 ≈ 162.25 m for the defaults.
    Lamda = 300 / Freq;
    const double XL = FNXP(Freq, LengthA, LengthB, AntennaWireD);
    coilAndResults(Freq, Lamda, LengthA, LengthB, XL, CoilD, CoilWireD, Pitch);
}

// The same short dipole sized from the published table of loading
// reactances; opened as it stands.
void Form130::Command4_Click()
{
    rf::openPage(QStringLiteral("Form130b"));
}

RF_REGISTER_PAGE(Form130);
