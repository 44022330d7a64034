#include "pages/baluns_filters/Form8000CAttenuatorsL.h"

#include "pages/baluns_filters/attenuator_calc.h"
#include "pages/baluns_filters/attenuator_page.h"
#include "platform/numbers.h"

RF_REGISTER_PAGE(Form8000CAttenuatorsL);

using namespace attenuator_page;

void Form8000CAttenuatorsL::build(rf::Form &f)
{
    f.setCaption(QStringLiteral("8.4   Εξασθενητες  Τυπου Γ , ασυμμετροι - Γνωστα  η Ζ και η εξασθενιση α(db)   ,  "
                                "αγνωστες οι R1 και  R2"));
    f.setClientSize(15120, 9600);
    f.setBackColor(Qt::white);
    addFileMenu();

    Ui &u = ui_;
    const Known known = buildKnown(f, 240, 240, 5160);
    u.Frame1 = known.frame;
    u.Label5 = known.zCaption;
    u.Label6 = known.aCaption;
    u.Text1 = known.z;
    u.Text2 = known.a;

    u.Command1 = f.button(QStringLiteral("Command1"), 240, 1800, 2520, 495, QStringLiteral("ΥΠΟΛΟΓΙΣΜΟΣ"));
    u.Command2 = f.button(QStringLiteral("Command2"), 2880, 1800, 2520, 495, QStringLiteral("ΚΑΘΑΡΙΣΜΟΣ"));

    u.Frame2 = f.frame(QStringLiteral("Frame2"), 240, 2760, 5160, 1320, QStringLiteral("Γ"));
    u.Label7 = caption(f, QStringLiteral("Label7"), 1560, 420, QStringLiteral("R1="), u.Frame2);
    u.Label1 = result(f, QStringLiteral("Label1"), 1680, 360, 3240, u.Frame2);
    u.Label8 = caption(f, QStringLiteral("Label8"), 1560, 840, QStringLiteral("R2="), u.Frame2);
    u.Label2 = result(f, QStringLiteral("Label2"), 1680, 780, 3240, u.Frame2);
    // The third value, just below the frame and without a caption.
    u.Label3 = result(f, QStringLiteral("Label3"), 1920, 4200, 3240, nullptr);
    u.Label3->setFontBold(false);

    u.Image1 = f.image(QStringLiteral("Image1"), 5640, 240, 9240, 4440,
                       QStringLiteral("Form8000CAttenuatorsL_Image1.svg"));

    u.Command1->Click = [this] { Command1_Click(); };
    u.Command2->Click = [this] { Command2_Click(); };
}

void Form8000CAttenuatorsL::Form_Load()
{
    Z = 50;
    a = 10;
    ui_.Text1->setText(rf::numText(Z));
    ui_.Text2->setText(rf::numText(a));
    ui_.Command1->click();
}

void Form8000CAttenuatorsL::Command1_Click()
{
    Ui &u = ui_;
    if (!readKnown(u.Text1, u.Text2, Z, a))
        return;
    const attenuator::Gamma g = attenuator::gammaFromLoss(Z, a);
    requireFinite({g.series, g.shunt, g.third});
    k = g.k;
    R1 = g.series;
    R2 = g.shunt;
    third = g.third;
    const QString mask = QStringLiteral("####0.0 Ω");
    u.Label1->setCaption(rf::fmt(R1, mask));
    u.Label2->setCaption(rf::fmt(R2, mask));
    u.Label3->setCaption(rf::fmt(third, mask));
}

// The third value stays on the page.
void Form8000CAttenuatorsL::Command2_Click()
{
    ui_.Label1->setCaption(QString());
    ui_.Label2->setCaption(QString());
}
