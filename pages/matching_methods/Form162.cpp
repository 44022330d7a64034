/*
 * Sets up the exact-method gamma matching page on the shared ExactGammaPage, passing its caption,
 * picture, line-impedance caption and a flag. Form_Load fills the input values and the seven
 * boxes, and Form_Activate recomputes by pressing Command1. writeElementLength supplies this
 * page's element length.
 */
#include "pages/matching_methods/Form162.h"

#include "lib/module1.h"
#include "platform/numbers.h"

Form162::Form162()
    : ExactGammaPage(QStringLiteral("Form162"),
                     {QStringLiteral("5.2   Προσαρμογη του  διπολου  με στοιχειο  τυπου  Γαμμα (Ακριβης μεθοδος)"),
                      matching::kLightExact, QStringLiteral("¨Κυματικη αντισταση γραμμης μεταφορας Ζο="), false})
{
}

void Form162::Form_Load()
{
    Ui &u = ui_;
    // in_ is filled in the same order as Text1…Text7, so the stored inputs and the boxes agree
    // before the first press.
    in_ = {14.2, 30, 10, 150, 72, 0, 50};
    u.Text1->setText(QStringLiteral("14.2"));
    u.Text5->setText(QStringLiteral("72"));
    u.Text6->setText(QStringLiteral("0"));
    u.Text2->setText(QStringLiteral("30"));
    u.Text3->setText(QStringLiteral("10"));
    u.Text7->setText(QStringLiteral("50"));
    u.Text4->setText(QStringLiteral("150"));
}

// Recomputes from the boxes; the focus stays where it is.
void Form162::Form_Activate() { ui_.Command1->click(); }

// The resonant half-wave length of the library, in cm.
void Form162::writeElementLength()
{
    // The library length is in metres; ×100 gives the centimetres shown.
    A_ = HalfWaveElementLength(in_.f, in_.d1) * 100;
    ui_.Label11->setCaption(rf::fmt(A_, QStringLiteral("####0.00 cm")));
}

RF_REGISTER_PAGE(Form162);
