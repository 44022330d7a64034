/*
 * Computes where to join a single parallel stub on a line feeding a resistive antenna, and how
 * long that stub is. The shared stub_match layout supplies the inputs and results; this page adds
 * a λ/4 frame and a note. Command1_Click reads f, Rk, Zo and vf through readStubInputs, picks a
 * shorted or an open stub by comparing Rk with Zo, and shows A and B in metres and in electrical
 * degrees.
 */
#include "pages/line_calculators/Form490.h"

#include "pages/line_calculators/line_impedance.h"
#include "platform/numbers.h"

#include <cmath>

using rf::px;

void Form490::build(rf::Form &f_)
{
    f_.setCaption(QStringLiteral("2.7  Προσαρμογη συντονισμενης κεραιας μεσω τμηματος γραμμης μηκους Β , συνδεδεμενου "
                                 "παραλληλα μεσω Τ, σε αποσταση Α απο την κεραια"));
    f_.setClientSize(px(840), px(520));
    addFileMenu();
    addHelpMenu(QStringLiteral("Boηθεια"));

    // Only the StubUi part of ui_ is assigned from buildStubPage, including Command1 and Command2.
    // Their handlers can therefore be attached only after this line, and Label8, Label13 and
    // Label10 are filled in below.
    static_cast<stub_match::StubUi &>(ui_) = stub_match::buildStubPage(
        f_, {QStringLiteral("Rκεραιας(Ω)="), QStringLiteral("Label11"), QStringLiteral("Label12"), px(80)});
    Ui &u = ui_;
    rf::Frame *quarter = f_.frame(QStringLiteral("Frame11"), px(396), px(372), px(180), px(76),
                                  QStringLiteral("Μηκος λ/4 ="));
    u.Label8 = line_impedance::resultLabel(f_, QStringLiteral("Label8"), px(10), px(22), px(160), quarter);
    u.Label13 = line_impedance::resultLabel(f_, QStringLiteral("Label13"), px(10), px(47), px(160), quarter);
    u.Label10 = f_.label(QStringLiteral("Label10"), px(16), px(484), px(808), px(20),
                         QStringLiteral("Συντονισμενη ειναι η κεραια που εχει αεργη αντισταση Χ(Ω) =0"));
    u.Label10->setForeColor(QColor(0x00, 0x00, 0x80));
    u.Label10->setFontBold(true);
    u.Command1->Click = [this] { Command1_Click(); };
    u.Command2->Click = [this] { Command2_Click(); };
}

void Form490::Form_Load()
{
    in_ = stub_match::defaultInputs();
    stub_match::writeInputs(ui_, in_);
}

void Form490::Command1_Click()
{
    const double pi = 4 * std::atan(1.0);
    if (!stub_match::readStubInputs(ui_, in_))
        return;
    const double f = in_.f, Rk = in_.Rk, Zo_ = in_.Zo, vf = in_.vf;
    // With f in MHz, 300 / f gives λ in metres: f = 150 gives λ = 2 m.
    lambda_ = 300 / f;
    // At A the line's conductance is 1/Zo; the stub cancels the susceptance
    // there. S is the larger of Rk/Zo and Zo/Rk.
    if (Rk > Zo_) {
        stub_match::showStubEnd(ui_, true);
        S = Rk / Zo_;
        // Example: Rk = 100 and Zo = 50 give S = 2 and arctan √2 ≈ 0.955 rad, so A ≈ 0.152·vf·λ,
        // and Adeg = Bdeg ≈ 54.7°.
        A = vf * (lambda_ / 2) / pi * std::atan(std::sqrt(S));
        B = vf * (lambda_ / 2) / pi * std::atan(std::sqrt(S) / (S - 1));
    } else {
        stub_match::showStubEnd(ui_, false);
        // Rk = Zo falls into this branch: S = 1 gives arctan 1, so A = 45°, and arctan 0, so B =
        // 0.
        S = Zo_ / Rk;
        A = vf * (lambda_ / 2) / pi * std::atan(1 / std::sqrt(S));
        B = vf * (lambda_ / 2) / pi * std::atan((S - 1) / std::sqrt(S));
    }
    // vf divides out, so the degrees are electrical: Adeg = arctan(…)·180/π, whatever vf and f
    // are.
    Adeg = A / vf * (360 / lambda_);
    Bdeg = B / vf * (360 / lambda_);
    // λ/4 is the free-space quarter wave: vf does not enter it.
    ui_.Label8->setCaption(rf::fmt(lambda_ / 4, QStringLiteral("####0.00 m")));
    ui_.Label13->setCaption(rf::fmt(90, QStringLiteral("####0.00 μοιρες")));
    stub_match::showResults(ui_, A, Adeg, B, Bdeg, S, QStringLiteral("1 / 1"));
}

// The stub-end frame shown stays.
void Form490::Command2_Click()
{
    // The input boxes and the note in Label10 are not cleared.
    for (rf::Label *l : {ui_.bMetres, ui_.aMetres, ui_.swr, ui_.Label8, ui_.aDegrees, ui_.bDegrees, ui_.Label13,
                         ui_.txSwr})
        l->setCaption(QString());
}

RF_REGISTER_PAGE(Form490);
