#include "pages/line_calculators/Form491.h"

#include "pages/line_calculators/line_impedance.h"
#include "platform/numbers.h"

#include <cmath>

using rf::px;

void Form491::build(rf::Form &f_)
{
    f_.setCaption(QStringLiteral("2.8  Προσαρμογη κεραιας με στελεχη (Stubs) πληρης μεθοδος"));
    f_.setClientSize(px(840), px(484));
    addFileMenu();
    addHelpMenu(QStringLiteral("Βοηθεια"));

    static_cast<stub_match::StubUi &>(ui_) = stub_match::buildStubPage(
        f_, {QStringLiteral("Rκ(Ω)="), QStringLiteral("Label9"), QStringLiteral("Label8"), px(134)});
    Ui &u = ui_;
    u.Text5 = line_impedance::framedBox(f_, QStringLiteral("Frame12"), QStringLiteral("Xk(Ω)="), QStringLiteral("Text5"),
                                        px(10), px(76), px(160), u.antenna);
    u.Text5->setToolTip(QStringLiteral("+  για επαγωγικη συμπεριφορα   και - για χωρητικη συμπεριφορα"));
    // Xk comes after the line in the keyboard order, as the boxes are numbered.
    line_impedance::tabOrder({u.Text4, u.Text5, u.Command1});
    u.Command1->Click = [this] { Command1_Click(); };
    u.Command2->Click = [this] { Command2_Click(); };
}

void Form491::Form_Load()
{
    in_ = stub_match::defaultInputs();
    Xk = 0;
    stub_match::writeInputs(ui_, in_);
    ui_.Text5->setText(rf::numText(Xk));
}

void Form491::Command1_Click()
{
    const bool ok = stub_match::readStubInputs(ui_, in_);
    Xk = rf::val(ui_.Text5->text());   // any value: + inductive, − capacitive
    if (!ok)
        return;
    const double vf = in_.vf;
    lambda_ = 300 / in_.f;
    StubMatch();
    Adeg = A / vf * (360 / lambda_);
    Bdeg = B / vf * (360 / lambda_);
    stub_match::showResults(ui_, A, Adeg, B, Bdeg, swr, QStringLiteral("1/1"));
}

// Single-stub match of Zk = Rk + jXk on a line Zo: the tee goes where the
// line's admittance has the real part 1/Zo, the stub cancels its imaginary
// part. P/D and M/D are the two roots tan(2πA/(vf·λ)) of that condition.
void Form491::StubMatch()
{
    const double twoPi = 6.28318530717958, pi = 3.14159265358979;
    const double perRadian = lambda_ / twoPi;
    const double Rk = in_.Rk, Zo_ = in_.Zo, vf = in_.vf;
    r = Rk / Zo_;
    x = Xk / Zo_;
    g = r / (r * r + x * x);
    b = -x / (r * r + x * x);
    y2 = g * g + b * b;
    s = std::sqrt(g * (y2 + 1 - 2 * g));
    P = b + s;
    M = b - s;
    D = y2 - g;

    gamma = std::sqrt(((Rk * Rk - 2 * Rk * Zo_) + Zo_ * Zo_ + Xk * Xk) / ((Rk * Rk + 2 * Rk * Zo_) + Zo_ * Zo_ + Xk * Xk));
    swr = (gamma + 1) / (1 - gamma);
    // The susceptance the stub cancels, normalised: 2|Γ|/√(1 − |Γ|²).
    const double bStub = 2 * gamma / std::sqrt(1 - gamma * gamma);

    if (Rk < Zo_) {
        stub_match::showStubEnd(ui_, false);
        // A half wave is added for every inductive load.
        A = Xk <= 0 ? vf * perRadian * std::atan(P / D) : vf * (perRadian * std::atan(P / D) + lambda_ / 2);
        B = vf * perRadian * std::atan(bStub);
    } else if (Rk > Zo_) {
        stub_match::showStubEnd(ui_, true);
        A = vf * perRadian * std::atan(M / D);
        B = vf * perRadian * (pi / 2 - std::atan(bStub));
    } else {
        // Rk = Zo makes D = 0. A matched load needs no stub: A is the λ/8 of
        // the resonant page and B = 0. With a reactance the open stub's
        // solution is taken at its limit Rk → Zo: the tee where the line's
        // conductance first returns to 1/Zo, 90° for a capacitive load and
        // 180° − arctan(Xk/2Zo) for an inductive one (the half wave again).
        stub_match::showStubEnd(ui_, false);
        double degrees = 45;
        if (Xk < 0)
            degrees = 90;
        else if (Xk > 0)
            degrees = 180 - std::atan(Xk / (2 * Zo_)) * 180 / pi;
        A = vf * lambda_ * degrees / 360;
        B = vf * perRadian * std::atan(bStub);
    }
}

void Form491::Command2_Click()
{
    for (rf::Label *l : {ui_.bMetres, ui_.aMetres, ui_.swr, ui_.txSwr, ui_.bDegrees, ui_.aDegrees})
        l->setCaption(QString());
}

RF_REGISTER_PAGE(Form491);
