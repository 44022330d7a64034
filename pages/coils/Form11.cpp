/*
 * Builds the solenoid page and turns an inductance, a former diameter, a wire diameter and a pitch
 * into the turns, winding length, wire length and self-resonant frequency of a single-layer coil.
 * Other pages reach it through CoilLink, which writes the registered instance's controls and then
 * loads and shows it. Activation and both pitch options press Command1. Command1 reads the
 * controls into the page's members and stops on a bad diameter. Otherwise it fills the result
 * labels from CoilN, CoilLength and CoilWireLength as they stand after the winding routine.
 * Command3 carries the shown values on to Form13b by reading the labels back.
 */
#include "pages/coils/Form11.h"

#include "app/input_check.h"
#include "lib/module1.h"
#include "pages/coils/Form13b.h"
#include "pages/coils/solenoid_calc.h"
#include "platform/numbers.h"

RF_REGISTER_PAGE(Form11);

// Works on the one page instance the registry holds, so an open page keeps every control this call
// does not write: a missing wire diameter or CoilPitch::Unchanged leaves the user's or a previous
// caller's value in place.
void Form11::CoilLink(const QString &inductance, const QString &formerDiameter,
                      const std::optional<QString> &wireDiameter, CoilPitch pitch)
{
    auto &coil = rf::pages().get<Form11>();
    coil.ui().Label23->setCaption(inductance);
    coil.ui().Text5->setText(formerDiameter);
    if (wireDiameter)
        coil.ui().Text6->setText(*wireDiameter);
    // The option is written after the inductance and diameters because its Click handler presses
    // Command1, and that calculation then reads the caller's values.
    if (pitch == CoilPitch::Close)
        coil.ui().Option1->setValue(true);
    else if (pitch == CoilPitch::Spaced)
        coil.ui().Option2->setValue(true);
    // Showing activates the page, and Form_Activate presses Command1, so the page opens with
    // results for the values just written.
    coil.load();
    coil.show();
}

void Form11::build(rf::Form &f)
{
    f.setCaption(QStringLiteral("Υπολογισμος Σωληνειδους Πηνιου"));
    f.setClientSize(7440, 6825);
    f.setBackColor(QColor(255, 192, 192));

    rf::MenuItem *file = f.menu(QStringLiteral("mnuFileItem"), QStringLiteral("Αρχειο"));
    addStandardItem(StandardItem::Print, file);
    file->add(QStringLiteral("mnuTipotaItem"), QStringLiteral("-"));
    addStandardItem(StandardItem::Exit, file);

    ui_.Image1 = f.image(QStringLiteral("Image1"), 2880, 600, 1410, 555, QStringLiteral("Form11_Image1.svg"));

    // The ruled table: outer frame, the divider between captions and values,
    // and one rule under each row.
    f.line(QStringLiteral("Line1"), 840, 1440, 6720, 1440);
    f.line(QStringLiteral("Line2"), 840, 5880, 6720, 5880);
    f.line(QStringLiteral("Line3"), 840, 1440, 840, 5880);
    f.line(QStringLiteral("Line4"), 6720, 1440, 6720, 5880);
    f.line(QStringLiteral("Line5"), 4440, 1440, 4440, 5880);
    // Numbering goes on from the five frame lines, so these seven rules become Line6 to Line12.
    const double rules[] = {1920, 2400, 2880, 3960, 4440, 4920, 5400};
    int n = 6;
    for (double y : rules)
        f.line(QStringLiteral("Line%1").arg(n++), 840, y, 6720, y);

    // Row: heading and the inductance handed over by the caller.
    rf::Label *heading = f.label(QStringLiteral("Label20"), 960, 1560, 3360, 285, QStringLiteral("ΣΤΟΙΧΕΙΑ ΠΗΝΙΟΥ"));
    heading->setFontBold(true);
    f.label(QStringLiteral("Label22"), 4560, 1560, 735, 285, QStringLiteral("Πηνιο ="));
    ui_.Label23 = f.label(QStringLiteral("Label23"), 5280, 1545, 1080, 300, QStringLiteral("Label23"));
    ui_.Label23->setBackColor(QColor(128, 255, 128));
    ui_.Label1 = f.label(QStringLiteral("Label1"), 6360, 1560, 330, 285, QStringLiteral("μH"));

    // Row: former diameter.
    f.label(QStringLiteral("Label24"), 960, 2040, 3360, 285, QStringLiteral("Διαμετρος στελεχους πηνιου d="));
    ui_.Text5 = f.textBox(QStringLiteral("Text5"), 4560, 2010, 1215, 315, QStringLiteral("Text5"));
    ui_.Text5->setToolTip(QStringLiteral("Δωστε τη διαμετρο του καλουπιου σε cm"));
    f.label(QStringLiteral("Label25"), 5880, 2040, 480, 285, QStringLiteral("cm"));

    // Row: wire diameter.
    f.label(QStringLiteral("Label26"), 960, 2520, 3360, 285, QStringLiteral("Διαμετρος συρματος τυλιγματος dσ="));
    ui_.Text6 = f.textBox(QStringLiteral("Text6"), 4560, 2490, 1215, 315, QString());
    ui_.Text6->setToolTip(
        QStringLiteral("Δωστε την διαμετρο του εμαγιε συρματος του τυλιγματος του πηνιου σε mm"));
    f.label(QStringLiteral("Label27"), 5880, 2520, 480, 285, QStringLiteral("mm"));

    // Row: pitch.
    f.label(QStringLiteral("Label28"), 960, 3000, 3360, 840,
            QStringLiteral("Τυλιγμα με κολλητες σπειρες ( p=1)            >>        σπειρα παρα σπειρα (p=2)"));
    ui_.Frame1 = f.frame(QStringLiteral("Frame1"), 4560, 2940, 2040, 960, QStringLiteral("Βημα "));
    ui_.Option1 = f.option(QStringLiteral("Option1"), 240, 270, 1560, 285, QStringLiteral("p=1"), true, ui_.Frame1);
    ui_.Option1->setToolTip(QStringLiteral("Τυλιγμα με κολλητες σπειρες εχει χαμηλο Q"));
    ui_.Option2 = f.option(QStringLiteral("Option2"), 240, 600, 1560, 285, QStringLiteral("p=2"), false, ui_.Frame1);
    ui_.Option2->setToolTip(QStringLiteral("Τυλιγμα πηνιου με αποσταση σπειρων μια σπειρα ,εχει υψηλο Q"));

    // Rows: results.
    f.label(QStringLiteral("Label32"), 960, 4080, 3360, 285, QStringLiteral("Αριθμος σπειρων πηνιου αερος Ν="));
    ui_.Label33 = f.label(QStringLiteral("Label33"), 4560, 4065, 1335, 300, QStringLiteral("Label33"));
    ui_.Label33->setBackColor(QColor(128, 255, 128));
    f.label(QStringLiteral("Label35"), 960, 4560, 3360, 285, QStringLiteral("Μηκος στελεχους πηνιου ="));
    ui_.Label36 = f.label(QStringLiteral("Label36"), 4560, 4545, 1335, 300, QStringLiteral("Label36"));
    ui_.Label36->setBackColor(QColor(192, 255, 192));
    f.label(QStringLiteral("Label40"), 960, 5040, 3360, 285, QStringLiteral("Μηκος συρματος πηνιου ="));
    ui_.Label41 = f.label(QStringLiteral("Label41"), 4560, 5025, 1335, 300, QStringLiteral("Label41"));
    ui_.Label41->setBackColor(QColor(192, 192, 0));
    f.label(QStringLiteral("Label5"), 960, 5520, 3360, 285, QStringLiteral("Ιδιοσυχνότητα συντονισμού πηνίου f = "));
    ui_.Label6 = f.label(QStringLiteral("Label6"), 4560, 5505, 1695, 300, QStringLiteral("Label6"));

    ui_.Command3 = f.button(QStringLiteral("Command3"), 840, 6120, 375, 375, QStringLiteral("Q"));
    ui_.Command1 = f.button(QStringLiteral("Command1"), 2760, 6000, 1572, 372, QStringLiteral("ΥΠΟΛΟΓΙΣΜΟΣ"));
    ui_.Command1->setToolTip(QStringLiteral("Πατηστε εδω  για να υπολογισετε τα στοιχεια του πηνιου "));
    ui_.Command2 = f.button(QStringLiteral("Command2"), 5280, 6000, 1215, 375, QStringLiteral("Κλεισιμο"));

    ui_.Option1->Click = [this] { Option1_Click(); };
    ui_.Option2->Click = [this] { Option2_Click(); };
    ui_.Command1->Click = [this] { Command1_Click(); };
    ui_.Command2->Click = [this] { Command2_Click(); };
    ui_.Command3->Click = [this] { Command3_Click(); };
}

void Form11::Form_Load()
{
    // Writes the default 1.2 mm to Text6 and reads it back, so ds holds the value as parsed from
    // the text box rather than the literal.
    ds = 1.2;
    ui_.Text6->setText(rf::numText(ds));
    ds = rf::val(ui_.Text6->text());
}

// Every activation (a caller showing the page, or the user coming back to
// it) recomputes from the controls as they stand; the focus stays put.
void Form11::Form_Activate() { ui_.Command1->click(); }

void Form11::Option1_Click() { ui_.Command1->click(); }
void Form11::Option2_Click() { ui_.Command1->click(); }

void Form11::Command1_Click()
{
    // When neither option is set, p keeps the value of the previous calculation, which is 0 before
    // the first one.
    if (ui_.Option1->value())
        p = 1;
    if (ui_.Option2->value())
        p = 2;
    // Label23 is a label, so only CoilLink callers and this method's own rewrite below change it.
    L = rf::val(ui_.Label23->caption());
    d = rf::val(ui_.Text5->text());
    ds = rf::val(ui_.Text6->text());
    // The former diameter is checked first. On either failure the message shows, and the results
    // and Label23 keep their old text.
    if (d <= 0) {
        rf::inputMessage(QStringLiteral(" Δωστε**** διαμετρο στελεχους πηνιου dπ > 0 "));
        return;
    }
    if (ds <= 0) {
        rf::inputMessage(QStringLiteral(" Δωστε * διαμετρο συρματος dσ > 0 "));
        return;
    }
    // The winding routine turns its diameter argument into the mean turn
    // diameter; it gets a copy so that the page's d stays the former's.
    double former = d;
    // rf::cint turns the pitch into an integer for the routine; the labels below read CoilN,
    // CoilLength and CoilWireLength after it returns.
    CoilTurnsWheeler(L, former, ds, rf::cint(p));

    ui_.Label33->setCaption(rf::fmt(CoilN, QStringLiteral("####0.00")));
    ui_.Label36->setCaption(rf::fmt(CoilLength, QStringLiteral("####0.00 cm")));
    ui_.Label41->setCaption(rf::fmt(CoilWireLength, QStringLiteral("####0.00 m")));
    // Later calculations read this rounded value back.
    ui_.Label23->setCaption(rf::fmt(L, QStringLiteral("####0.000")));

    // Mean turn diameter in cm: the wire diameter goes from mm to cm and is added to the former,
    // e.g. d = 5 cm and ds = 1.2 mm give 5.12 cm. It uses d, which the copy above kept as the
    // former's diameter.
    const double meanDiameter = d + ds / 10;
    f0 = solenoid::SelfResonantFrequency(CoilLength, meanDiameter, CoilN);
    ui_.Label6->setCaption(rf::fmt(f0, QStringLiteral("####0.00 MHZ")));
}

void Form11::Command2_Click() { unload(); }

// Hands the coil as shown to the Q-factor page: the values are read from the
// labels as they stand, not recomputed.
void Form11::Command3_Click()
{
    // Each value passes through rf::val and rf::numText, so Form13b receives the number at the
    // head of each caption or text, without the units the result labels carry.
    auto &q = rf::pages().get<Form13b>();
    q.ui().Text2->setText(rf::numText(rf::val(ui_.Text5->text())));
    q.ui().Text4->setText(rf::numText(rf::val(ui_.Text6->text())));
    q.ui().Text5->setText(rf::numText(rf::val(ui_.Label33->caption())));
    q.ui().Label1->setCaption(rf::numText(rf::val(ui_.Label23->caption())));
    q.ui().Text3->setText(rf::numText(rf::val(ui_.Label36->caption())));
    // Both are made visible before the Q page loads, since this hand-off fills Label1 with the
    // inductance.
    q.ui().Label1->setVisible(true);
    q.ui().Label4->setVisible(true);
    q.load();
    q.show();
}
