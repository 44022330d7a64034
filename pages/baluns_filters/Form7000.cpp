/*
 * Computes the two LC traps for one frequency. These are a parallel L1C1 trap and a series L2C2
 * trap, whose reactances are stated in their frame captions. Form_Load puts 100 MHz in the box and
 * presses ΥΠΟΛΟΓΙΣΜΟΣ, so values show at once. Command1_Click shows the four values and then
 * stores them. The two inductance labels pass the stored L1 or L2 to the coil page, so clearing
 * the labels does not clear what the links pass on.
 */
#include "pages/baluns_filters/Form7000.h"

#include "app/input_check.h"
#include "pages/baluns_filters/filter_calc.h"
#include "platform/numbers.h"

void Form7000::build(rf::Form &form)
{
    form.setCaption(QStringLiteral("7.1  Υπολογισμος Παγιδων σε παραλληλη και εν σειρα διαταξη "));
    form.setClientSize(15240, 10080);
    form.setBackColor(rf::bgr(0xFFFFFF));
    addFileMenu();

    Ui &u = ui_;
    u.Frame1 = form.frame(QStringLiteral("Frame1"), 120, 120, 4500, 840, QStringLiteral("Συχνοτητα (ΜΗΖ)="));
    // The box's initial text is its own name. Form_Load overwrites it before the page is used.
    u.Text1 = form.textBox(QStringLiteral("Text1"), 180, 330, 1800, 345, QStringLiteral("Text1"), u.Frame1);
    u.Command1 = form.button(QStringLiteral("Command1"), 120, 1080, 2190, 480, QStringLiteral("ΥΠΟΛΟΓΙΣΜΟΣ"));
    u.Command2 = form.button(QStringLiteral("Command2"), 2430, 1080, 2190, 480, QStringLiteral("ΚΑΘΑΡΙΣΜΟΣ"));

    // Creates a right-justified caption with a bordered bold value beside it, both inside the
    // frame. The caption sits 30 lower so that its text lines up with the taller value label.
    auto resultRow = [&](rf::Frame *frame, const char *captionName, const char *caption, const char *valueName,
                         double top, rf::Label *&captionLabel, rf::Label *&value) {
        captionLabel = form.label(QString::fromUtf8(captionName), 180, top + 30, 600, 285, QString::fromUtf8(caption),
                               frame);
        captionLabel->setAlignment(rf::Label::RightJustify);
        value = form.label(QString::fromUtf8(valueName), 900, top, 2700, 345, QString(), frame);
        value->setBorder(true);
        value->setFontBold(true);
    };
    u.Frame3 = form.frame(QStringLiteral("Frame3"), 120, 1740, 4500, 1380,
                       QStringLiteral("Παραλληλη διαταξη L1C1 με XL1=250Ω"));
    resultRow(u.Frame3, "Label5", "L1=", "Label3", 330, u.Label5, u.Label3);
    resultRow(u.Frame3, "Label6", "C1=", "Label4", 840, u.Label6, u.Label4);
    u.Frame2 = form.frame(QStringLiteral("Frame2"), 120, 3300, 4500, 1380,
                       QStringLiteral("Eν σειρα διαταξη L2C2 με XL2=1000Ω"));
    resultRow(u.Frame2, "Label7", "L2=", "Label1", 330, u.Label7, u.Label1);
    resultRow(u.Frame2, "Label8", "C2=", "Label2", 840, u.Label8, u.Label2);
    // Only the inductance values, L1 and L2, are clickable; the capacitance labels have no Click
    // handler.
    for (rf::Label *coil : {u.Label3, u.Label1}) {
        coil->setCursor(Qt::PointingHandCursor);
        coil->setToolTip(QStringLiteral("Πατειστε εδω για να υπολογισετε το πηνιο"));
    }

    u.Label9 = form.label(QStringLiteral("Label9"), 120, 4860, 4500, 720,
                       QStringLiteral("Στην πραξη μπορει να επιλεγουν  τιμες πηνιου και πυκνωτη μεταξυ των δυο τιμων"));
    u.Label9->setWordWrap(true);
    u.Label9->setForeColor(rf::bgr(0x800000));

    // The picture of the three traps, framed by drawn lines.
    u.Image1 = form.image(QStringLiteral("Image1"), 5100, 180, 9000, 6300, QStringLiteral("Form7000_Image1.svg"));
    rf::LineDrawing line = filters::drawing(form);
    // The fifth point repeats the first, which closes the rectangle. It sits 120 outside the
    // picture on the left and right (4980 against 5100) and 90 outside it at the top and bottom.
    line.polyline({{4980, 90}, {14220, 90}, {14220, 6570}, {4980, 6570}, {4980, 90}}, rf::bgr(0x808080), 2);

    u.Command1->Click = [this] { Command1_Click(); };
    u.Command2->Click = [this] { Command2_Click(); };
    u.Label3->Click = [this] { Label3_Click(); };
    u.Label1->Click = [this] { Label1_Click(); };
}

void Form7000::Form_Load()
{
    f = 100;
    ui_.Text1->setText(rf::numText(f));
    ui_.Command1->click();
}

void Form7000::Command1_Click()
{
    Ui &u = ui_;
    f = rf::val(u.Text1->text());
    // On failure the method returns before updating the labels or L1 to C2, so the coil links keep
    // the values from the previous successful computation. f, however, already holds the rejected
    // input.
    if (!rf::inputOk(f > 0, QStringLiteral(" Δωστε συχνοτητα f > 0 ")))
        return;
    const filters::Traps t = filters::traps(f);
    filters::requireSoundArithmetic();
    filters::showResults({{u.Label3, t.L1, filters::kMicroHenry4},
                          {u.Label4, t.C1, filters::kPicoFarad4},
                          {u.Label1, t.L2, filters::kMicroHenry4},
                          {u.Label2, t.C2, filters::kPicoFarad4}});
    // The values are stored after they are displayed, so the labels and the values passed to the
    // coil page come from the same computation.
    L1 = t.L1;
    C1 = t.C1;
    L2 = t.L2;
    C2 = t.C2;
}

void Form7000::Command2_Click()
{
    // Only the value labels are cleared. L1 and L2 are kept, so a later click on a blank label
    // still passes the last computed coil.
    for (rf::Label *l : {ui_.Label1, ui_.Label2, ui_.Label3, ui_.Label4})
        l->setCaption(QString());
}

// The coils go to Form11 on a 1 cm former, with the values kept from the
// last successful computation.
void Form7000::Label3_Click() { filters::coilLink(L1, QStringLiteral("1")); }

void Form7000::Label1_Click() { filters::coilLink(L2, QStringLiteral("1")); }

RF_REGISTER_PAGE(Form7000);
