/*
 * Shows the attenuation and the matched impedance of a given symmetrical T (R1 series, R2 shunt)
 * and a given Π (R3 series, R4 shunt). build lays out the input frames, the two result frames and
 * the network pictures, and wires the two buttons. Form_Load fills in a known design and presses
 * calculate. Command1_Click runs teeStep and then piStep. Each packs its boxes, page variables,
 * messages, impedance formula and labels into a Network for analyse, which reads, checks and
 * computes through attempt and orZero. Command2_Click blanks the four results.
 */
#include "pages/baluns_filters/Form8000a.h"

#include "app/input_check.h"
#include "pages/baluns_filters/attenuator_calc.h"
#include "pages/baluns_filters/attenuator_page.h"
#include "platform/numbers.h"

RF_REGISTER_PAGE(Form8000a);

using namespace attenuator_page;

namespace {
const QString kLossMask = QStringLiteral("####0.00 db");
const QString kImpedanceMask = QStringLiteral("####0.00 Ω");
} // namespace

void Form8000a::build(rf::Form &f)
{
    pageWindow(*this, f,
               QStringLiteral("8.2   Εξασθενητες Τ και Π ,συμμετρικοι, ασυμμετροι - Γνωστες οι    R1, R2, R3, R4 ,  "
                              "αγνωστα η εξασθενιση α(db) και Ζ"),
               9600, QStringLiteral("Αρχείο"));

    Ui &u = ui_;
    // The given resistors of each network.
    u.Frame2 = f.frame(QStringLiteral("Frame2"), 240, 240, 5160, 1320, QStringLiteral("Τ"));
    u.Label5 = caption(f, QStringLiteral("Label5"), 1560, 420, QStringLiteral("R1="), u.Frame2);
    u.Text1 = f.textBox(QStringLiteral("Text1"), 1680, 360, 2040, 345, QString(), u.Frame2);
    u.Label6 = caption(f, QStringLiteral("Label6"), 1560, 840, QStringLiteral("R2="), u.Frame2);
    u.Text2 = f.textBox(QStringLiteral("Text2"), 1680, 780, 2040, 345, QString(), u.Frame2);

    u.Frame3 = f.frame(QStringLiteral("Frame3"), 240, 1680, 5160, 1320, QStringLiteral("Π"));
    u.Label7 = caption(f, QStringLiteral("Label7"), 1560, 420, QStringLiteral("R3="), u.Frame3);
    u.Text3 = f.textBox(QStringLiteral("Text3"), 1680, 360, 2040, 345, QString(), u.Frame3);
    u.Label8 = caption(f, QStringLiteral("Label8"), 1560, 840, QStringLiteral("R4="), u.Frame3);
    u.Text4 = f.textBox(QStringLiteral("Text4"), 1680, 780, 2040, 345, QString(), u.Frame3);

    u.Command1 = f.button(QStringLiteral("Command1"), 240, 3240, 2520, 495, QStringLiteral("ΥΠΟΛΟΓΙΣΜΟΣ"));
    u.Command2 = f.button(QStringLiteral("Command2"), 2880, 3240, 2520, 495, QStringLiteral("ΚΑΘΑΡΙΣΜΟΣ"));

    // What is sought, each frame beside the picture of its network.
    const QString tip = QStringLiteral("Αντισταση τερματισμου");
    // resultFrame writes each label it creates back through the Ui pointers passed here, so the
    // tool-tip loop below has to come after both calls.
    u.Frame1 = resultFrame(f, QStringLiteral("Frame1"), 4080, QStringLiteral("Ζητειτε"), 2760, 2040,
                           {&u.Label2, "Label2", "Εξασθενιση α(db)=", &u.Label1, "Label1"},
                           {&u.Label10, "Label10", "Αντισταση Ζ(Ω)=", &u.Label9, "Label9"});
    u.Frame5 = resultFrame(f, QStringLiteral("Frame5"), 6360, QStringLiteral("Ζητειτε"), 2760, 2040,
                           {&u.Label4, "Label4", "Εξασθενιση α(db)=", &u.Label3, "Label3"},
                           {&u.Label12, "Label12", "Αντισταση Ζ(Ω)=", &u.Label11, "Label11"});
    for (rf::Label *l : {u.Label9, u.Label10, u.Label11, u.Label12})
        l->setToolTip(tip);

    u.Image1 = f.image(QStringLiteral("Image1"), 5640, 240, 9240, 4440, QStringLiteral("Form8000_Image1.svg"));
    u.Image2 = f.image(QStringLiteral("Image2"), 5640, 4920, 9240, 4440, QStringLiteral("Form8000_Image2.svg"));

    u.Command1->Click = [this] { Command1_Click(); };
    u.Command2->Click = [this] { Command2_Click(); };
}

void Form8000a::Form_Load()
{
    // The rounded design of 8.1 for 50 Ω and 10 dB.
    R1 = 26;
    R2 = 35.1;
    R3 = 71.2;
    R4 = 96.2;
    ui_.Text1->setText(rf::numText(R1));
    ui_.Text2->setText(rf::numText(R2));
    ui_.Text3->setText(rf::numText(R3));
    ui_.Text4->setText(rf::numText(R4));
    // Pressing calculate fills in the results at once. For the T, x = 26/35.1 ≈ 0.741 gives about
    // 10.0 dB and Z ≈ 50.0 Ω, and 71.2/96.2 gives the same for the Π.
    ui_.Command1->click();
}

// Each network stands by itself: a bad T does not stop the Π.
void Form8000a::Command1_Click()
{
    teeStep();
    piStep();
}

double Form8000a::orZero(std::optional<double> value)
{
    if (value)
        return *value;
    // Each failed step shows this message, so one network can report it more than once.
    rf::inputMessage(QStringLiteral(" Αλλαξτε τις αντιστασεις "));
    return 0;
}

void Form8000a::teeStep()
{
    // The lambdas capture nothing, so they convert to the plain function pointer that Network
    // holds. The T's impedance comes from its series arm, the Π's from its shunt.
    analyse({ui_.Text1, ui_.Text2, R1, R2, QStringLiteral(" Δωστε R1>0"), QStringLiteral(" Δωστε R2>0"),
             [](double series, double, double x) { return attenuator::teeImpedance(series, x); }, ui_.Label1,
             ui_.Label9});
}

void Form8000a::piStep()
{
    analyse({ui_.Text3, ui_.Text4, R3, R4, QStringLiteral(" Δωστε R3>0"), QStringLiteral(" Δωστε R4>0"),
             [](double, double shunt, double x) { return attenuator::piImpedance(shunt, x); }, ui_.Label3,
             ui_.Label11});
}

void Form8000a::analyse(const Network &n)
{
    // series and shunt are references to the page's R variables, so writing through the const
    // Network still stores what was read.
    n.series = rf::val(n.seriesBox->text());
    n.shunt = rf::val(n.shuntBox->text());
    // The checks short-circuit: the shunt message appears only once the series value passes, and a
    // failed check leaves the old results in the labels.
    if (!rf::inputOk(n.series > 0, n.seriesMessage) || !rf::inputOk(n.shunt > 0, n.shuntMessage))
        return;
    // Only extreme resistance ratios overflow here; each failed step is
    // reported and the next one goes on with 0 in its place.
    using attenuator::attempt;
    // For R1 = 26 and R2 = 35.1: x ≈ 0.741, w = 1.741 + √(0.741·2.741) ≈ 3.166, and the loss is
    // 20·log10(3.166) ≈ 10.0 dB.
    const double x = orZero(attempt([&] { return n.series / n.shunt; }));
    const double w = orZero(attempt([&] { return attenuator::lossRatio(x); }));
    const double loss = orZero(attempt([&] { return attenuator::decibels(w); }));
    n.lossLabel->setCaption(rf::fmt(loss, kLossMask));
    // The impedance step runs after the loss label is written, so a failure here still leaves the
    // loss shown.
    const double z = orZero(attempt([&] { return n.impedance(n.series, n.shunt, x); }));
    n.impedanceLabel->setCaption(rf::fmt(z, kImpedanceMask));
}

void Form8000a::Command2_Click()
{
    // Only the four result labels are cleared; the resistor boxes and R1 to R4 keep their values.
    for (rf::Label *l : {ui_.Label1, ui_.Label9, ui_.Label3, ui_.Label11})
        l->setCaption(QString());
}
