/*
 * Lays out the loaded-dipole page through the shared loaded_dipole layout: seven input rows, each
 * tied to a field, and a balun menu that calls balunHandOff. Command1 reads the rows into those
 * fields, stops at the first failed check, derives λ, and hands everything to coilAboveGround.
 */
#include "pages/dipoles/Form140.h"

#include "app/input_check.h"
#include "lib/module1.h"
#include "pages/dipoles/dipole_page.h"
#include "platform/numbers.h"

void Form140::build(rf::Form &form)
{
    namespace lay = loaded_dipole::layout;
    // The print item reads "Ekτυπωση" on this page.
    dipoles::pageWindow(
        *this, form,
        QStringLiteral("1.1.4  ΥΠΟΛΟΓΙΣΜΟΣ ΚΟΝΤΟΥ ΔΙΠΟΛΟΥ ME ΠΗΝΙΑ ΦΟΡΤΙΣΗΣ ΣΕ ΥΨΟΣ (Υ) AΠΟ ΤΟ ΕΔΑΦΟΣ"),
        lay::kClientHeight);
    dipoles::balunMenu(*this, form, [this] { balunHandOff(); });

    Ui &u = ui_;
    lay::build(form, u, QStringLiteral("Form140_Image1.svg"),
               {
                   {&u.Label11, "Label11", "Συχνοτητα σε  (ΜΗΖ) =", &u.Text1, "Text1", &Freq},
                   {&u.Label12, "Label12", "Μηκος Α σε (m) :A=", &u.Text2, "Text2", &LengthA},
                   {&u.Label13, "Label13", "Μηκος Β σε (m) :B=", &u.Text3, "Text3", &LengthB},
                   {&u.Label14, "Label14", " Διαμετρος συρματος κεραιας σε (mm) =", &u.Text4, "Text4", &AntennaWireD2},
                   {&u.Label15, "Label15", "Υψος κεραιας απο εδαφος σε (m) Y=", &u.Text5, "Text5", &Y_},
                   {&u.Label16, "Label16", "Διαμετρος πηνιου σε (cm) =", &u.Text6, "Text6", &CoilD},
                   {&u.Label17, "Label17", "Διαμετρος συρματος πηνιου σε (mm) =", &u.Text7, "Text7", &CoilWireD},
               },
               QStringLiteral("ΑΠΟΤΕΛΕΣΜΑΤΑ"));

    u.Command1->Click = [this] { Command1_Click(); };
}


void Form140::Form_Load()
{
    // Default values in row order: f 1.849 MHz, A 10 m, B 5 m, wire 1.785 mm, Y 6 m, coil 5 cm,
    // coil wire 1 mm.
    open({"1.849", "10", "5", "1.785", "6", "5", "1"});
}

void Form140::Command1_Click()
{
    readInputs();

    // The first failing check stops. The inner section up to the coil is a
    // wire of length B over ground.
    if (!loaded_dipole::lengthsOk(Freq, LengthA, LengthB) ||
        !loaded_dipole::groundInputsOk(AntennaWireD2, Y_, CoilD, CoilWireD))
        return;

    // λ in metres from f in MHz; with the default 1.849 MHz this gives about 162.25 m.
    Lamda = 300 / Freq;
    coilAboveGround(Freq, Lamda, LengthA, LengthB, AntennaWireD2, Y_, CoilD, CoilWireD, Pitch);
}

RF_REGISTER_PAGE(Form140);
