/*
 * Computes the unbalanced Γ attenuator from Z and a, reusing the attenuator designer for the
 * inputs, the buttons and the R1, R2 frame. build adds a third result label below that frame, plus
 * the picture. Command1_Click takes the series, shunt and third values from
 * attenuator::gammaFromLoss and shows all three. Command2_Click clears only R1 and R2.
 */
#include "pages/baluns_filters/Form8000CAttenuatorsL.h"

#include "pages/baluns_filters/attenuator_calc.h"
#include "pages/baluns_filters/attenuator_page.h"

RF_REGISTER_PAGE(Form8000CAttenuatorsL);

using namespace attenuator_page;

void Form8000CAttenuatorsL::build(rf::Form &f)
{
    Ui &u = ui_;
    static_cast<Designer &>(u) = designer(*this, f,
                                          QStringLiteral("8.4   Εξασθενητες  Τυπου Γ , ασυμμετροι - Γνωστα  η Ζ και "
                                                         "η εξασθενιση α(db)   ,  αγνωστες οι R1 και  R2"),
                                          QStringLiteral("Γ"));
    // The third value, just below the frame and without a caption.
    u.Label3 = result(f, QStringLiteral("Label3"), 1920, 4200, 3240, nullptr);
    u.Label3->setFontBold(false);

    u.Image1 = f.image(QStringLiteral("Image1"), 5640, 240, 9240, 4440,
                       QStringLiteral("Form8000CAttenuatorsL_Image1.svg"));

    u.Command1->Click = [this] { Command1_Click(); };
    u.Command2->Click = [this] { Command2_Click(); };
}

void Form8000CAttenuatorsL::Form_Load()
{
    openDesign(ui_, Z, a);
}

void Form8000CAttenuatorsL::Command1_Click()
{
    Ui &u = ui_;
    if (!readKnown(u, Z, a))
        return;
    const attenuator::Gamma g = attenuator::gammaFromLoss(Z, a);
    // The three shown values are checked before any member or label changes.
    requireFinite({g.series, g.shunt, g.third});
    k = g.k;
    R1 = g.series;
    R2 = g.shunt;
    third = g.third;
    showResistances({{u.Label1, R1}, {u.Label2, R2}, {u.Label3, third}});
}

// The third value stays on the page.
void Form8000CAttenuatorsL::Command2_Click()
{
    ui_.Label1->setCaption(QString());
    ui_.Label2->setCaption(QString());
}
