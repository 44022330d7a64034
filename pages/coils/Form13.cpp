/*
 * Shows the Q-factor page for an air-core solenoid, with three estimates of Q, one per button:
 * QfactorITT, QfactorMirdane and QfactorHolvast. Each button goes through readInputs, which takes
 * the frequency from Text1 and the former diameter, wire diameter, turns and pitch from four
 * hidden labels. The button then runs its estimator on the mean diameter and winding length and
 * shows CoilQ, SkinDepth and MinWireD through showResults. Form_Load fills the hidden labels with
 * a default coil, and every activation presses Command1.
 */
#include "pages/coils/Form13.h"

#include "app/input_check.h"
#include "lib/module1.h"
#include "pages/coils/solenoid_calc.h"
#include "platform/numbers.h"

#include <cmath>

RF_REGISTER_PAGE(Form13);

namespace {
// The winding of the older solenoid page: N turns at p wire diameters each.
double windingLength(double turns, int16_t pitch, double wire) { return pitch * turns * wire / 10; }
} // namespace

void Form13::build(rf::Form &frm)
{
    frm.setCaption(QStringLiteral("ΥΠΟΛΟΓΙΣΜΟΣ ΤΟΥ ΣΥΝΤΕΛΕΣΤΟΥ ΠΟΙΟΤΗΤΟΣ  Q ΠΗΝΙΟΥ ΑΕΡΟΣ"));
    frm.setClientSize(7380, 3345);
    frm.setBackColor(QColor(128, 255, 128));

    rf::MenuItem *file = frm.menu(QStringLiteral("mnuFileItem"), QStringLiteral("Αρχειο"));
    addStandardItem(StandardItem::Print, file);
    file->add(QStringLiteral("Tipota1Item"), QStringLiteral("-"));
    addStandardItem(StandardItem::Exit, file);

    // The ruled table of five rows.
    frm.line(QStringLiteral("Line1"), 120, 240, 7320, 240);
    frm.line(QStringLiteral("Line2"), 120, 2640, 7320, 2640);
    frm.line(QStringLiteral("Line3"), 120, 240, 120, 2640);
    frm.line(QStringLiteral("Line4"), 7320, 240, 7320, 2640);
    // Four rules at 480-unit steps split the frame into five rows; numbering goes on from the four
    // frame lines, so they are Line5 to Line8.
    const double rules[] = {720, 1200, 1680, 2160};
    int n = 5;
    for (double y : rules)
        frm.line(QStringLiteral("Line%1").arg(n++), 120, y, 7320, y);

    const QColor pink(255, 192, 192);
    frm.label(QStringLiteral("Label4"), 240, 360, 5280, 285, QStringLiteral("Το Πηνιο με Αυτεπαγωγη : L(μΗ) ="));
    ui_.Label1 = frm.label(QStringLiteral("Label1"), 5640, 330, 1575, 315, QString());
    ui_.Label1->setBackColor(pink);
    frm.label(QStringLiteral("Label5"), 240, 840, 5280, 285, QStringLiteral("Στην Συχνοτητα  : f(ΜΗΖ)="));
    ui_.Text1 = frm.textBox(QStringLiteral("Text1"), 5640, 795, 1575, 330, QStringLiteral("1.85"));
    frm.label(QStringLiteral("Label6"), 240, 1320, 5280, 285, QStringLiteral("Εχει Συντελαστη Ποιοτητος :Q="));
    ui_.Label2 = frm.label(QStringLiteral("Label2"), 5640, 1290, 1575, 315, QString());
    ui_.Label2->setBackColor(QColor(255, 255, 0));
    frm.label(QStringLiteral("Label7"), 240, 1800, 5280, 285, QStringLiteral("Βαθος διεισδυσης  : δ (mm)="));
    ui_.Label3 = frm.label(QStringLiteral("Label3"), 5640, 1770, 1575, 315, QString());
    ui_.Label3->setBackColor(pink);
    frm.label(QStringLiteral("Label9"), 240, 2280, 5280, 285,
              QStringLiteral("Ελαχιστη διαμετρος χαλκινου συρματος πηνιου :  dσ (mm) >="));
    ui_.Label8 = frm.label(QStringLiteral("Label8"), 5640, 2250, 1575, 315, QString());
    ui_.Label8->setBackColor(pink);

    // The coil's data from the older solenoid page, kept out of sight under
    // the ITT button (created first, so the button covers them).
    ui_.Label10 = frm.label(QStringLiteral("Label10"), 5700, 2820, 330, 255, QString());
    ui_.Label11 = frm.label(QStringLiteral("Label11"), 6060, 2820, 330, 255, QString());
    ui_.Label12 = frm.label(QStringLiteral("Label12"), 6420, 2820, 330, 255, QString());
    ui_.Label13 = frm.label(QStringLiteral("Label13"), 6780, 2820, 330, 255, QString());

    ui_.Command3 = frm.button(QStringLiteral("Command3"), 2760, 2760, 1335, 375, QStringLiteral("Yπολογισμος Q"));
    ui_.Command2 = frm.button(QStringLiteral("Command2"), 4440, 2760, 735, 375, QStringLiteral("Command2"));
    ui_.Command1 = frm.button(QStringLiteral("Command1"), 5640, 2760, 1575, 375, QStringLiteral("ΥΠΟΛΟΓΙΣΜΟΣ Q"));
    ui_.Command1->setBackColor(pink);

    ui_.Command1->Click = [this] { Command1_Click(); };
    ui_.Command2->Click = [this] { Command2_Click(); };
    ui_.Command3->Click = [this] { Command3_Click(); };
}

void Form13::Form_Load()
{
    // Default coil: L = 2, former 1 cm, wire 1 mm, 10 turns, pitch 1. The estimators see this as a
    // winding length of 1·10·1/10 = 1 cm on a mean diameter of 1 + 1/10 = 1.1 cm.
    ui_.Label1->setCaption(QStringLiteral("2"));
    ui_.Label10->setCaption(QStringLiteral("1"));
    ui_.Label11->setCaption(QStringLiteral("1"));
    ui_.Label12->setCaption(QStringLiteral("10"));
    ui_.Label13->setCaption(QStringLiteral("1"));
}

// Each activation shows the ITT estimate; the other formulas run only on
// their buttons.
void Form13::Form_Activate() { ui_.Command1->click(); }

// Reads every input before checking, so the members hold the new values even when the frequency
// check fails. Only f is checked; the coil data are taken as the labels hold them.
bool Form13::readInputs()
{
    f = rf::val(ui_.Text1->text());
    CoilL = rf::val(ui_.Label1->caption());
    d = rf::val(ui_.Label10->caption());
    ds = rf::val(ui_.Label11->caption());
    CoilN = rf::val(ui_.Label12->caption());
    // rf::cint rounds the pitch to the integer type the estimators and windingLength take.
    Pitch = rf::cint(rf::val(ui_.Label13->caption()));
    if (f <= 0) {
        rf::inputMessage(QStringLiteral(" Δωστε την συχνοτητα f > 0 "));
        return false;
    }
    return true;
}

void Form13::showResults()
{
    // Q is shown as a whole number, the two diameters in mm to four decimals.
    ui_.Label2->setCaption(rf::fmt(CoilQ, QStringLiteral("######0")));
    ui_.Label3->setCaption(rf::fmt(SkinDepth, QStringLiteral("####0.0000 mm")));
    ui_.Label8->setCaption(rf::fmt(MinWireD, QStringLiteral("####0.0000 mm")));
}

void Form13::Command1_Click()
{
    // A failed check leaves the result labels as they were.
    if (!readInputs())
        return;
    QfactorITT(f, d, ds, CoilN, Pitch);
    showResults();
}

void Form13::Command2_Click()
{
    if (!readInputs())
        return;
    QfactorMirdane(f, d, ds, CoilN, Pitch);
    showResults();
}

void Form13::Command3_Click()
{
    if (!readInputs())
        return;
    QfactorHolvast(f, d, ds, CoilN, Pitch);
    showResults();
}

void Form13::QfactorITT(double freq, double former, double wire, double turns, int16_t pitch)
{
    // The former arrives in cm and the wire in mm, so the wire is divided by 10 before it is
    // added. showResults then reads CoilQ, SkinDepth and MinWireD as they stand after this call.
    solenoid::IttQ(freq, former + wire / 10, windingLength(turns, pitch, wire));
}

// Q = l·√f / (13.8·l/D' + 5.4), length and diameter in cm.
void Form13::QfactorMirdane(double freq, double former, double wire, double turns, int16_t pitch)
{
    const double length = windingLength(turns, pitch, wire);
    const double meanDiameter = former + wire / 10;
    // This estimator computes CoilQ on the page itself; the skin depth still comes from the shared
    // step, which is given the frequency alone.
    CoilQ = solenoid::Ratio(length * std::sqrt(freq), 13.8 * solenoid::Ratio(length, meanDiameter) + 5.4);
    solenoid::SkinDepthStep(freq);
}

void Form13::QfactorHolvast(double freq, double former, double wire, double turns, int16_t pitch)
{
    // The message passed along asks for a length-to-diameter ratio between 0.2 and 5.0 and for one
    // of the two values to be changed.
    solenoid::PolynomialQ(freq, former + wire / 10, windingLength(turns, pitch, wire),
                          QStringLiteral(" για να εκτιμηθει το Q του πηνιου αερος πρεπει ( 0,2<μηκος/διαμετρο <5,0 ) "
                                         ",αλλαξτε ενα απο τα δυο στοιχεια "));
}
