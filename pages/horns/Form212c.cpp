/*
 * Configures the shared pyramidal feed page: buildFeed lays out the controls from two captions,
 * the buttons run computeFeed and clearFeed, and the menu shows the pattern. Form_Load seeds 7000
 * MHz, 30°, 70° and 2 mm; openFor writes the hand-off through takeFeedAngles, then shows.
 */
#include "pages/horns/Form212c.h"

#include "platform/form.h"
#include "platform/numbers.h"

void Form212c::build(rf::Form &form)
{
    Ui &u = ui_;
    buildFeed(form, u, {"Πυραμιδοειδης Χοανη για διεγερση  κατροπτρου", "Γωνιες λοβου χοανης στα -10db"}, 460);
    u.Command1->Click = [this] { computeFeed(); };
    u.Command2->Click = [this] { clearFeed(); };
    form.findMenuItem(QStringLiteral("mnuAnaptigmaItem"))->Click = [this] { pattern().show(); };
}

void Form212c::Form_Load()
{
    CenterForm();
    f = 7000;
    phiH = 30;
    phiE = 70;
    d = 2;
    ui_.Text1->setText(rf::numText(f));
    ui_.Text2->setText(rf::numText(phiH));
    ui_.Text3->setText(rf::numText(phiE));
    ui_.Text4->setText(rf::numText(d));
}

void Form212c::openFor(double fMHz, double phiHDegrees, double phiEDegrees)
{
    Ui &u = ui();
    horns::takeFeedAngles(u.Text1, u.Text2, u.Text3, fMHz, phiHDegrees, phiEDegrees);
    show();
}

RF_REGISTER_PAGE(Form212c);
