/*
 * Fishbone variant of the exact gamma page: the constructor fixes its title, the rounded light
 * constant and the Z0 caption; Form_Load seeds the seven boxes; and writeElementLength replaces
 * the base page's dipole length with the fishbone element.
 */
#include "pages/matching_methods/Form162c.h"

#include "platform/numbers.h"

Form162c::Form162c()
    : ExactGammaPage(QStringLiteral("Form162c"),
                     {QStringLiteral("Προσαρμογη Γ για το ψαροκοκαλο"), matching::kLightRounded,
                      QStringLiteral("¨Κυμματικη αντισταση γραμμης μεταφορας Ζο="), true})
{
}

void Form162c::Form_Load()
{
    // writeElementLength reads this ratio on every press, so it is set with the start-up values.
    referenceRatio_ = matching::kFishboneReferenceRatio;
    setInputs({145, 8, 6, 100, 30.44, -30.44, 50});
}

void Form162c::writeElementLength()
{
    // The whole element, in metres, is written over Label11, so a caller's half-length there is
    // replaced.
    element_ = matching::fishboneElement(lambda_, in_.d1, referenceRatio_);
    A_ = element_.A;
    ui_.Label11->setCaption(rf::fmt(A_, QStringLiteral("####0.00 m")));
}

void Form162c::fromFishbone(double f, double d, double R, double X, double halfLength)
{
    auto &page = rf::pages().get<Form162c>();
    page.ui().Text1->setText(rf::numText(f));
    page.ui().Text2->setText(rf::numText(d));
    page.ui().Text5->setText(rf::numText(R));
    page.ui().Text6->setText(rf::numText(X));
    page.ui().Label11->setCaption(rf::numText(halfLength));
    page.show();
}

RF_REGISTER_PAGE(Form162c);
