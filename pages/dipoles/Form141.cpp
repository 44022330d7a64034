#include "pages/dipoles/Form141.h"

#include "app/input_check.h"
#include "lib/module1.h"
#include "pages/dipoles/dipole_page.h"
#include "platform/numbers.h"

namespace {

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
    dipoles::pageWindow(*this, form,
                        QStringLiteral("1.1.18  Οριζοντιο διπολο που λειτουργει σε δυο συχνοτητες f1 και f2 ,με "
                                       "χρηση πηνιων φορτισης,  πρεπει f1<f2"),
                        lay::kClientHeight);
    dipoles::balunMenu(*this, form, [this] { balunHandOff(); }, QStringLiteral("ΒalUn"), false);

    // The inputs in the page's order: f2 (Text3) second, narrowed for the
    // mark ">f1" beside it.
    Ui &u = ui_;
    constexpr double kMarkWidth = 480;
    lay::build(form, u, QStringLiteral("Form141_Image1.svg"),
               {
                   {&u.Label11, "Label11", "Χαμηλoτερη Συχνοτητα λειτουργιας          f1(ΜΗΖ) =", &u.Text1,
                    "Text1", &Freq},
                   {&u.Label13, "Label13", "Yψηλoτερη Συχνοτητα λειτουργιας           f2(ΜΗΖ) =", &u.Text3,
                    "Text3", &f2_, lay::kInputWidth - kMarkWidth},
                   {&u.Label12, "Label12", "Μηκος Α σε (m) :A=", &u.Text2, "Text2", &LengthA},
                   {&u.Label14, "Label14", " Διαμετρος συρματος κεραιας σε (mm) =", &u.Text4, "Text4", &AntennaWireD2},
                   {&u.Label15, "Label15", "Υψος κεραιας απο εδαφος σε (m) Y=", &u.Text5, "Text5", &Y_},
                   {&u.Label16, "Label16", "Διαμετρος πηνιου σε (cm) =", &u.Text6, "Text6", &CoilD},
                   {&u.Label17, "Label17", "Διαμετρος συρματος πηνιου σε (mm) =", &u.Text7, "Text7", &CoilWireD},
               },
               QStringLiteral("ΥΠΟΛΟΓΙΣΜΟΣ"));
    u.Label3 = bLabel(form, QStringLiteral("Label3"), kLeftBCentre);
    u.Label4 = bLabel(form, QStringLiteral("Label4"), kRightBCentre);
    u.Label18 = form.label(QStringLiteral("Label18"), lay::kInputsLeft + lay::kTableWidth - kMarkWidth, lay::rowTop(1),
                           kMarkWidth, lay::kRow, QStringLiteral(">f1"));
    u.Label18->setBorder(true);
    u.Label18->setAlignment(rf::Label::Center);
    u.Label18->setFontBold(true);
    u.Command2 = lay::secondButton(form, QStringLiteral("Command2"), QStringLiteral("Καθαρισμος"));

    u.Command1->Click = [this] { Command1_Click(); };
    u.Command2->Click = [this] { Command2_Click(); };
}


void Form141::Form_Load()
{
    open({"3.78", "7.05", "12", "1.785", "6", "5", "1"});
}

void Form141::Command1_Click()
{
    readInputs();

    if (!rf::inputOk(Freq > 0, QStringLiteral(" Δωσε Συχνοτητα f1 > 0 ")) ||
        !rf::inputOk(f2_ > Freq, QStringLiteral("Δωσε Συχνοτητα f2>f1 ")))
        return;
    // The coils at 71.25/f2 must lie inside the half-length, and the whole
    // half must stay below the shortened quarter wave at f1. Both limits are
    // told, one in the title of each message.
    if (!(71.25 / f2_ < LengthA && LengthA < 71.25 / Freq)) {
        const QString range = QStringLiteral(" Δωσε 71.25 / f2 < Α < 71.25 / f1 ");
        rf::inputMessage(range, rf::fmt(71.25 / Freq, QStringLiteral("####0.00 m >A")));
        rf::inputMessage(range, rf::fmt(71.25 / f2_, QStringLiteral("####0.00 m <A")));
        return;
    }
    if (!loaded_dipole::groundInputsOk(AntennaWireD2, Y_, CoilD, CoilWireD))
        return;

    Lamda = 300 / Freq;
    lamda2_ = 300 / f2_;
    LengthB = loaded_dipole::twoBandCoilDistance(f2_);   // > 0 and < A after the checks above
    const QString bText = rf::fmt(LengthB, QStringLiteral("####0.00 m"));
    ui_.Label3->setCaption(bText);
    ui_.Label4->setCaption(bText);

    coilAboveGround(Freq, Lamda, LengthA, LengthB, AntennaWireD2, Y_, CoilD, CoilWireD, Pitch);
}

void Form141::Command2_Click()
{
    Ui &u = ui_;
    for (rf::Label *l : {u.Label3, u.Label4, u.Label29, u.Label30, u.Label31, u.Label32, u.Label33, u.Label34,
                         u.Label35, u.Label36})
        l->setCaption(QString());
}

RF_REGISTER_PAGE(Form141);
