#include "pages/dipoles/Form130.h"

#include "app/input_check.h"
#include "lib/module1.h"
#include "pages/baluns_filters/Form6005.h"
#include "platform/messages.h"
#include "platform/numbers.h"

void Form130::build(rf::Form &form)
{
    namespace lay = loaded_dipole::layout;
    form.setCaption(QStringLiteral("1.1.3  ΥΠΟΛΟΓΙΣΜΟΣ ΚΟΝΤΟΥ ΔΙΠΟΛΟΥ ME ΠΗΝΙΑ ΦΟΡΤΙΣΗΣ          "));
    form.setClientSize(lay::kClientWidth, 8160);
    form.setBackColor(rf::bgr(0xFFFFFF));

    addFileMenu();
    form.menuCommand(QStringLiteral("mnuCurrentBalUnItem"), QStringLiteral("Υπολογισμος BalUn"))->Click = [this] {
        mnuCurrentBalUnItem_Click();
    };
    addHelpMenu();

    Ui &u = ui_;
    u.Image1 = form.image(QStringLiteral("Image1"), 120, 120, 15000, 3720, QStringLiteral("Form130_Image1.svg"));

    // ---- inputs ----------------------------------------------------------------------------
    u.Label9 = lay::inputsHeading(form);
    u.Label11 = lay::inputCaption(form, QStringLiteral("Label11"), 0, QStringLiteral("Συχνοτητα σε  (ΜΗΖ) ="));
    u.Text1 = lay::inputBox(form, QStringLiteral("Text1"), 0);
    u.Label12 = lay::inputCaption(form, QStringLiteral("Label12"), 1, QStringLiteral("Μηκος Α σε (m) :A="));
    u.Text2 = lay::inputBox(form, QStringLiteral("Text2"), 1);
    u.Label13 = lay::inputCaption(form, QStringLiteral("Label13"), 2, QStringLiteral("Μηκος Β σε (m) :B="));
    u.Text3 = lay::inputBox(form, QStringLiteral("Text3"), 2);
    u.Label14 = lay::inputCaption(form, QStringLiteral("Label14"), 3,
                                  QStringLiteral(" Διαμετρος συρματος κεραιας σε (mm) ="));
    u.Text4 = lay::inputBox(form, QStringLiteral("Text4"), 3);
    u.Label15 = lay::inputCaption(form, QStringLiteral("Label15"), 4, QStringLiteral("Διαμετρος πηνιου σε (cm) ="));
    u.Text5 = lay::inputBox(form, QStringLiteral("Text5"), 4);
    u.Label16 = lay::inputCaption(form, QStringLiteral("Label16"), 5,
                                  QStringLiteral("Διαμετρος συρματος πηνιου σε (mm) ="));
    u.Text6 = lay::inputBox(form, QStringLiteral("Text6"), 5);

    const lay::WindingChoice w = lay::windingChoice(form, lay::rowTop(6));
    u.Frame1 = w.Frame1;
    u.Label8 = w.Label8;
    u.Option1 = w.Option1;
    u.Option2 = w.Option2;

    // ---- results ---------------------------------------------------------------------------
    const lay::ResultTable t = lay::resultTable(form);
    u.Label10 = t.Label10;
    u.Label21 = t.captions[0], u.Label22 = t.captions[1], u.Label23 = t.captions[2], u.Label24 = t.captions[3];
    u.Label25 = t.captions[4], u.Label26 = t.captions[5], u.Label27 = t.captions[6], u.Label28 = t.captions[7];
    u.Label29 = t.values[0], u.Label30 = t.values[1], u.Label31 = t.values[2], u.Label32 = t.values[3];
    u.Label33 = t.values[4], u.Label34 = t.values[5], u.Label35 = t.values[6], u.Label36 = t.values[7];

    u.Command1 = form.button(QStringLiteral("Command1"), lay::kResultsLeft, lay::kButtonsTop, 3660, 495,
                             QStringLiteral("ΑΠΟΤΕΛΕΣΜΑΤΑ"));
    u.Command4 = form.button(QStringLiteral("Command4"), lay::kResultsLeft + 3900, lay::kButtonsTop, 3660, 495,
                             QStringLiteral("Μια διαφορετικη παρουσιαση"));

    QWidget::setTabOrder(u.Text1, u.Text2);
    QWidget::setTabOrder(u.Text2, u.Text3);
    QWidget::setTabOrder(u.Text3, u.Text4);
    QWidget::setTabOrder(u.Text4, u.Text5);
    QWidget::setTabOrder(u.Text5, u.Text6);
    QWidget::setTabOrder(u.Text6, u.Option1);
    QWidget::setTabOrder(u.Option1, u.Option2);
    QWidget::setTabOrder(u.Option2, u.Command1);
    QWidget::setTabOrder(u.Command1, u.Command4);

    u.Command1->Click = [this] { Command1_Click(); };
    u.Command4->Click = [this] { Command4_Click(); };
    u.Option1->Click = [this] { Option1_Click(); };
    u.Option2->Click = [this] { Option2_Click(); };
}

Form130::ResultLabels Form130::resultLabels()
{
    const Ui &u = ui_;
    return {u.Label29, u.Label30, u.Label31, u.Label32, u.Label33, u.Label34, u.Label35, u.Label36};
}

void Form130::Form_Load()
{
    Ui &u = ui_;
    u.Text1->setText(QStringLiteral("1.849"));
    u.Text2->setText(QStringLiteral("10"));
    u.Text3->setText(QStringLiteral("5"));
    u.Text4->setText(QStringLiteral("1.785"));
    u.Text5->setText(QStringLiteral("5"));
    u.Text6->setText(QStringLiteral("1"));
    u.Option1->setValue(true);
    u.Command1->click();
}

void Form130::Command1_Click()
{
    Ui &u = ui_;
    Freq = rf::val(u.Text1->text());
    LengthA = rf::val(u.Text2->text());
    LengthB = rf::val(u.Text3->text());
    AntennaWireD = rf::val(u.Text4->text());
    CoilD = rf::val(u.Text5->text());
    CoilWireD = rf::val(u.Text6->text());
    Pitch = u.Option1->value() ? 1 : 2;
    f_ = Freq;   // also when a check below refuses it

    if (Freq <= 0) {
        rf::inputMessage(QStringLiteral(" Δωσε Συχνοτητα > 0 "));
        return;
    }
    if (!(LengthA < 75 / Freq)) {
        rf::inputMessage(QStringLiteral(" Δωσε Α < λ/4 "));
        return;
    }
    if (!(LengthB < LengthA)) {
        rf::inputMessage(QStringLiteral(" Δωσε Β < Α "));
        return;
    }
    // The coil formula takes the logarithm of B and A − B as wire lengths and
    // of 71.32/f − B: each must be a length.
    if (LengthB <= 0) {
        rf::inputMessage(QStringLiteral(" Δωσε Β > 0 "));
        return;
    }
    if (!(LengthB < loaded_dipole::freeSpaceCoilLimit(Freq))) {
        rf::inputMessage(QStringLiteral(" Δωσε Β < 71.32/f "));
        return;
    }
    if (AntennaWireD <= 0) {
        rf::inputMessage(QStringLiteral(" Δωσε διαμετρο συρματος κεραιας > 0 "));
        return;
    }
    if (CoilD <= 0) {
        rf::inputMessage(QStringLiteral(" Δωσε διαμετρο πηνιων >0 "));
        return;
    }
    if (CoilWireD <= 0) {
        rf::inputMessage(QStringLiteral(" Δωσε διαμετρο συρματος πηνιου > 0 "));
        return;
    }

    Lamda = 300 / Freq;
    const double XL = FNXP(Freq, LengthA, LengthB, AntennaWireD);
    coilAndResults(Freq, Lamda, LengthA, LengthB, XL, CoilD, CoilWireD, Pitch);
}

void Form130::Option1_Click()
{
    ui_.Command1->click();
}

void Form130::Option2_Click()
{
    ui_.Command1->click();
}

// The same short dipole sized from the published table of loading
// reactances; opened as it stands.
void Form130::Command4_Click()
{
    rf::openPage(QStringLiteral("Form130b"));
}

// The choke for this dipole's last frequency on a 15 cm PVC pipe.
void Form130::mnuCurrentBalUnItem_Click()
{
    auto &balun = rf::pages().get<Form6005>();
    balun.ui().Text1->setText(rf::numText(f_));   // first touch loads the balun page
    balun.ui().Text2->setText(QStringLiteral("15"));
    balun.show();
}

RF_REGISTER_PAGE(Form130);
