#include "pages/dipoles/Form141.h"

#include "lib/module1.h"
#include "pages/baluns_filters/Form6005.h"
#include "platform/messages.h"
#include "platform/numbers.h"

namespace {
void say(const QString &text, const QString &title) { rf::msgBox(text, rf::Information | rf::OKOnly, title); }
void warn(const QString &text) { say(text, QStringLiteral("ΠΡΟΣΟΧΗ ")); }

// The drawing is laid out at one unit to the pixel (15 twips) from the
// image's corner; the B labels sit above the two coil-distance dimensions.
constexpr double kImageLeft = 120, kImageTop = 120;
constexpr double kTwipsPerUnit = 15;
constexpr double kBLabelWidth = 90, kBLabelHeight = 17;   // units
constexpr double kBLabelTop = 150;                         // units
constexpr double kLeftBCentre = 390, kRightBCentre = 610;  // units: halfway between coil and feed point

rf::Label *bLabel(rf::Form &form, const QString &name, double centre)
{
    rf::Label *l = form.label(name, kImageLeft + (centre - kBLabelWidth / 2) * kTwipsPerUnit,
                              kImageTop + kBLabelTop * kTwipsPerUnit, kBLabelWidth * kTwipsPerUnit,
                              kBLabelHeight * kTwipsPerUnit, QStringLiteral("B"));
    l->setTransparent(true);
    l->setAlignment(rf::Label::Center);
    l->setFontBold(true);
    l->setForeColor(rf::bgr(0xC00000));
    return l;
}
} // namespace

void Form141::build(rf::Form &form)
{
    namespace lay = loaded_dipole::layout;
    form.setCaption(QStringLiteral("1.1.18  Οριζοντιο διπολο που λειτουργει σε δυο συχνοτητες f1 και f2 ,με χρηση "
                                   "πηνιων φορτισης,  πρεπει f1<f2"));
    form.setClientSize(lay::kClientWidth, 8160);
    form.setBackColor(rf::bgr(0xFFFFFF));

    addFileMenu();
    form.menuCommand(QStringLiteral("mnuCurrentBalUnItem"), QStringLiteral("ΒalUn"))->Click = [this] {
        mnuCurrentBalUnItem_Click();
    };

    Ui &u = ui_;
    u.Image1 = form.image(QStringLiteral("Image1"), kImageLeft, kImageTop, 15000, 3720,
                          QStringLiteral("Form141_Image1.svg"));
    u.Label3 = bLabel(form, QStringLiteral("Label3"), kLeftBCentre);
    u.Label4 = bLabel(form, QStringLiteral("Label4"), kRightBCentre);

    // ---- inputs, in the page's order -------------------------------------------------------
    u.Label9 = lay::inputsHeading(form);
    u.Label11 = lay::inputCaption(form, QStringLiteral("Label11"), 0,
                                  QStringLiteral("Χαμηλoτερη Συχνοτητα λειτουργιας          f1(ΜΗΖ) ="));
    u.Text1 = lay::inputBox(form, QStringLiteral("Text1"), 0);
    u.Label13 = lay::inputCaption(form, QStringLiteral("Label13"), 1,
                                  QStringLiteral("Yψηλoτερη Συχνοτητα λειτουργιας           f2(ΜΗΖ) ="));
    constexpr double kMarkWidth = 480;
    u.Text3 = lay::inputBox(form, QStringLiteral("Text3"), 1, lay::kInputWidth - kMarkWidth);
    u.Label18 = form.label(QStringLiteral("Label18"), lay::kInputsLeft + lay::kTableWidth - kMarkWidth,
                           lay::rowTop(1), kMarkWidth, lay::kRow, QStringLiteral(">f1"));
    u.Label18->setBorder(true);
    u.Label18->setAlignment(rf::Label::Center);
    u.Label18->setFontBold(true);
    u.Label12 = lay::inputCaption(form, QStringLiteral("Label12"), 2, QStringLiteral("Μηκος Α σε (m) :A="));
    u.Text2 = lay::inputBox(form, QStringLiteral("Text2"), 2);
    u.Label14 = lay::inputCaption(form, QStringLiteral("Label14"), 3,
                                  QStringLiteral(" Διαμετρος συρματος κεραιας σε (mm) ="));
    u.Text4 = lay::inputBox(form, QStringLiteral("Text4"), 3);
    u.Label15 = lay::inputCaption(form, QStringLiteral("Label15"), 4,
                                  QStringLiteral("Υψος κεραιας απο εδαφος σε (m) Y="));
    u.Text5 = lay::inputBox(form, QStringLiteral("Text5"), 4);
    u.Label16 = lay::inputCaption(form, QStringLiteral("Label16"), 5, QStringLiteral("Διαμετρος πηνιου σε (cm) ="));
    u.Text6 = lay::inputBox(form, QStringLiteral("Text6"), 5);
    u.Label17 = lay::inputCaption(form, QStringLiteral("Label17"), 6,
                                  QStringLiteral("Διαμετρος συρματος πηνιου σε (mm) ="));
    u.Text7 = lay::inputBox(form, QStringLiteral("Text7"), 6);

    const lay::WindingChoice w = lay::windingChoice(form, lay::rowTop(7));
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
                             QStringLiteral("ΥΠΟΛΟΓΙΣΜΟΣ"));
    u.Command2 = form.button(QStringLiteral("Command2"), lay::kResultsLeft + 3900, lay::kButtonsTop, 3660, 495,
                             QStringLiteral("Καθαρισμος"));

    QWidget::setTabOrder(u.Text1, u.Text3);
    QWidget::setTabOrder(u.Text3, u.Text2);
    QWidget::setTabOrder(u.Text2, u.Text4);
    QWidget::setTabOrder(u.Text4, u.Text5);
    QWidget::setTabOrder(u.Text5, u.Text6);
    QWidget::setTabOrder(u.Text6, u.Text7);
    QWidget::setTabOrder(u.Text7, u.Option1);
    QWidget::setTabOrder(u.Option1, u.Option2);
    QWidget::setTabOrder(u.Option2, u.Command1);
    QWidget::setTabOrder(u.Command1, u.Command2);

    u.Command1->Click = [this] { Command1_Click(); };
    u.Command2->Click = [this] { Command2_Click(); };
    u.Option1->Click = [this] { Option1_Click(); };
    u.Option2->Click = [this] { Option2_Click(); };
}

Form141::ResultLabels Form141::resultLabels()
{
    const Ui &u = ui_;
    return {u.Label29, u.Label30, u.Label31, u.Label32, u.Label33, u.Label34, u.Label35, u.Label36};
}

void Form141::Form_Load()
{
    Ui &u = ui_;
    u.Text1->setText(QStringLiteral("3.78"));
    u.Text3->setText(QStringLiteral("7.05"));
    u.Text2->setText(QStringLiteral("12"));
    u.Text4->setText(QStringLiteral("1.785"));
    u.Text5->setText(QStringLiteral("6"));
    u.Text6->setText(QStringLiteral("5"));
    u.Text7->setText(QStringLiteral("1"));
    u.Option1->setValue(true);
    u.Command1->click();
}

void Form141::Command1_Click()
{
    Ui &u = ui_;
    Freq = rf::val(u.Text1->text());
    f2_ = rf::val(u.Text3->text());
    LengthA = rf::val(u.Text2->text());
    AntennaWireD2 = rf::val(u.Text4->text());
    Y_ = rf::val(u.Text5->text());
    CoilD = rf::val(u.Text6->text());
    CoilWireD = rf::val(u.Text7->text());
    Pitch = u.Option1->value() ? 1 : 2;
    f_ = Freq;   // also when a check below refuses it

    if (Freq <= 0) {
        warn(QStringLiteral(" Δωσε Συχνοτητα f1 > 0 "));
        return;
    }
    if (!(f2_ > Freq)) {
        warn(QStringLiteral("Δωσε Συχνοτητα f2>f1 "));
        return;
    }
    // The coils at 71.25/f2 must lie inside the half-length, and the whole
    // half must stay below the shortened quarter wave at f1. Both limits are
    // told, one in the title of each message.
    if (!(71.25 / f2_ < LengthA && LengthA < 71.25 / Freq)) {
        const QString range = QStringLiteral(" Δωσε 71.25 / f2 < Α < 71.25 / f1 ");
        say(range, rf::fmt(71.25 / Freq, QStringLiteral("####0.00 m >A")));
        say(range, rf::fmt(71.25 / f2_, QStringLiteral("####0.00 m <A")));
        return;
    }
    if (AntennaWireD2 <= 0) {
        warn(QStringLiteral(" Δωσε διαμετρο συρματος κεραιας > 0 "));
        return;
    }
    if (Y_ <= 0) {
        warn(QStringLiteral(" Δωσε Υψος κεραιας > 0 "));
        return;
    }
    if (CoilD <= 0) {
        warn(QStringLiteral(" Δωσε διαμετρο πηνιων > 0 "));
        return;
    }
    if (CoilWireD <= 0) {
        warn(QStringLiteral(" Δωσε διαμετρο συρματος πηνιου > 0 "));
        return;
    }

    Lamda = 300 / Freq;
    lamda2_ = 300 / f2_;
    LengthB = loaded_dipole::twoBandCoilDistance(f2_);   // > 0 and < A after the checks above
    const QString bText = rf::fmt(LengthB, QStringLiteral("####0.00 m"));
    u.Label3->setCaption(bText);
    u.Label4->setCaption(bText);

    const loaded_dipole::GroundSections s =
        loaded_dipole::coilReactanceAboveGround(Lamda, LengthA, LengthB, AntennaWireD2, Y_);
    ZoB = s.ZoB;
    ZoA = s.ZoA;
    XShort = s.XShort;
    XOpen = s.XOpen;
    coilAndResults(Freq, Lamda, LengthA, LengthB, s.XL, CoilD, CoilWireD, Pitch);
}

void Form141::Command2_Click()
{
    Ui &u = ui_;
    for (rf::Label *l : {u.Label3, u.Label4, u.Label29, u.Label30, u.Label31, u.Label32, u.Label33, u.Label34,
                         u.Label35, u.Label36})
        l->setCaption(QString());
}

void Form141::Option1_Click()
{
    ui_.Command1->click();
}

void Form141::Option2_Click()
{
    ui_.Command1->click();
}

// The choke for this dipole's last f1 on a 15 cm PVC pipe.
void Form141::mnuCurrentBalUnItem_Click()
{
    auto &balun = rf::pages().get<Form6005>();
    balun.ui().Text1->setText(rf::numText(f_));   // first touch loads the balun page
    balun.ui().Text2->setText(QStringLiteral("15"));
    balun.show();
}

RF_REGISTER_PAGE(Form141);
