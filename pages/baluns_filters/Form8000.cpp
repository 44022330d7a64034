/*
 * Computes the resistors of symmetrical T and Π attenuators from Z and a. build takes the shared
 * input frame, the buttons and the T result frame from attenuator_page::designer, then adds the Π
 * result frame and the two pictures. Command1_Click reads Z and a, works out both networks and
 * shows R1 to R4. Command2_Click blanks all four results.
 */
#include "pages/baluns_filters/Form8000.h"

#include "pages/baluns_filters/attenuator_calc.h"
#include "pages/baluns_filters/attenuator_page.h"

RF_REGISTER_PAGE(Form8000);

using namespace attenuator_page;

void Form8000::build(rf::Form &f)
{
    Ui &u = ui_;
    // Each result frame stands beside the picture of its network.
    static_cast<Designer &>(u) = designer(*this, f,
                                          QStringLiteral("8.1  Εξασθενητες Τ και Π ,συμμετρικοι, ασυμμετροι - Γνωστα "
                                                         "τα Ζ και α ,αγνωστες oι R1,R2,R3,R4"),
                                          QStringLiteral("Τ"));
    u.Frame3 = resultFrame(f, QStringLiteral("Frame3"), 6360, QStringLiteral("Π"), 1560, 3240,
                           {&u.Label9, "Label9", "R3=", &u.Label3, "Label3"},
                           {&u.Label10, "Label10", "R4=", &u.Label4, "Label4"});

    u.Image1 = f.image(QStringLiteral("Image1"), 5640, 240, 9240, 4440, QStringLiteral("Form8000_Image1.svg"));
    u.Image2 = f.image(QStringLiteral("Image2"), 5640, 4920, 9240, 4440, QStringLiteral("Form8000_Image2.svg"));

    u.Command1->Click = [this] { Command1_Click(); };
    u.Command2->Click = [this] { Command2_Click(); };
}

void Form8000::Form_Load()
{
    openDesign(ui_, Z, a);
}

void Form8000::Command1_Click()
{
    Ui &u = ui_;
    // When readKnown returns false, nothing is computed and R1 to R4 keep their last values.
    if (!readKnown(u, Z, a))
        return;
    const attenuator::Tee tee = attenuator::teeFromLoss(Z, a);
    const attenuator::Pi pi = attenuator::piFromLoss(Z, a);
    // All four values are checked before any member or label is changed.
    requireFinite({tee.series, tee.shunt, pi.series, pi.shunt});
    R1 = tee.series;
    R2 = tee.shunt;
    R3 = pi.series;
    R4 = pi.shunt;
    showResistances({{u.Label1, R1}, {u.Label2, R2}, {u.Label3, R3}, {u.Label4, R4}});
}

void Form8000::Command2_Click()
{
    for (rf::Label *l : {ui_.Label1, ui_.Label2, ui_.Label3, ui_.Label4})
        l->setCaption(QString());
}
