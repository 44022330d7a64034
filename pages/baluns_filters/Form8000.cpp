#include "pages/baluns_filters/Form8000.h"

#include "pages/baluns_filters/attenuator_calc.h"
#include "pages/baluns_filters/attenuator_page.h"
#include "platform/numbers.h"

RF_REGISTER_PAGE(Form8000);

using namespace attenuator_page;

void Form8000::build(rf::Form &f)
{
    f.setCaption(QStringLiteral("8.1  Εξασθενητες Τ και Π ,συμμετρικοι, ασυμμετροι - Γνωστα τα Ζ και α ,αγνωστες oι "
                                "R1,R2,R3,R4"));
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

    // Each result frame stands beside the picture of its network.
    u.Frame2 = f.frame(QStringLiteral("Frame2"), 240, 2760, 5160, 1320, QStringLiteral("Τ"));
    u.Label7 = caption(f, QStringLiteral("Label7"), 1560, 420, QStringLiteral("R1="), u.Frame2);
    u.Label1 = result(f, QStringLiteral("Label1"), 1680, 360, 3240, u.Frame2);
    u.Label8 = caption(f, QStringLiteral("Label8"), 1560, 840, QStringLiteral("R2="), u.Frame2);
    u.Label2 = result(f, QStringLiteral("Label2"), 1680, 780, 3240, u.Frame2);

    u.Frame3 = f.frame(QStringLiteral("Frame3"), 240, 6360, 5160, 1320, QStringLiteral("Π"));
    u.Label9 = caption(f, QStringLiteral("Label9"), 1560, 420, QStringLiteral("R3="), u.Frame3);
    u.Label3 = result(f, QStringLiteral("Label3"), 1680, 360, 3240, u.Frame3);
    u.Label10 = caption(f, QStringLiteral("Label10"), 1560, 840, QStringLiteral("R4="), u.Frame3);
    u.Label4 = result(f, QStringLiteral("Label4"), 1680, 780, 3240, u.Frame3);

    u.Image1 = f.image(QStringLiteral("Image1"), 5640, 240, 9240, 4440, QStringLiteral("Form8000_Image1.svg"));
    u.Image2 = f.image(QStringLiteral("Image2"), 5640, 4920, 9240, 4440, QStringLiteral("Form8000_Image2.svg"));

    u.Command1->Click = [this] { Command1_Click(); };
    u.Command2->Click = [this] { Command2_Click(); };
}

void Form8000::Form_Load()
{
    Z = 50;
    a = 10;
    ui_.Text1->setText(rf::numText(Z));
    ui_.Text2->setText(rf::numText(a));
    ui_.Command1->click();
}

void Form8000::Command1_Click()
{
    Ui &u = ui_;
    if (!readKnown(u.Text1, u.Text2, Z, a))
        return;
    const attenuator::Tee tee = attenuator::teeFromLoss(Z, a);
    const attenuator::Pi pi = attenuator::piFromLoss(Z, a);
    requireFinite({tee.series, tee.shunt, pi.series, pi.shunt});
    R1 = tee.series;
    R2 = tee.shunt;
    R3 = pi.series;
    R4 = pi.shunt;
    const QString mask = QStringLiteral("####0.0 Ω");
    u.Label1->setCaption(rf::fmt(R1, mask));
    u.Label2->setCaption(rf::fmt(R2, mask));
    u.Label3->setCaption(rf::fmt(R3, mask));
    u.Label4->setCaption(rf::fmt(R4, mask));
}

void Form8000::Command2_Click()
{
    for (rf::Label *l : {ui_.Label1, ui_.Label2, ui_.Label3, ui_.Label4})
        l->setCaption(QString());
}
