/*
 * Configures the shared conical feed page: buildFeed lays out the controls from three captions,
 * the buttons run computeFeed and clearFeed, and the menu item calls showPattern. Form_Load seeds
 * 2412 MHz, 33.4°, 27.65°, 2 mm and S = 0.2; openFor writes f and both angles through
 * takeFeedAngles, then shows.
 */
#include "pages/horns/Form212d.h"

#include "pages/horns/pyramid_feed.h"
#include "platform/form.h"
#include "platform/numbers.h"

void Form212d::build(rf::Form &form)
{
    Ui &u = ui_;
    buildFeed(form, u, {"Κωνικη χοανη", "Γωνιες λοβου χοανης στα -10db", "Αναπτυγμα χοανης"}, 450);
    u.Command1->Click = [this] { computeFeed(); };
    u.Command2->Click = [this] { clearFeed(); };
    form.findMenuItem(QStringLiteral("mnuAnaptigmaItem"))->Click = [this] { showPattern(); };
}

void Form212d::Form_Load()
{
    CenterForm();
    f = 2412;
    phiH = 33.4;
    phiE = 27.65;
    d = 2;
    S = 0.2;
    ui_.Text1->setText(rf::numText(f));
    ui_.Text2->setText(rf::numText(phiH));
    ui_.Text3->setText(rf::numText(phiE));
    ui_.Text4->setText(rf::numText(d));
    ui_.Text5->setText(rf::numText(S));
}

void Form212d::openFor(double fMHz, double phiHDegrees, double phiEDegrees)
{
    Ui &u = ui();
    horns::takeFeedAngles(u.Text1, u.Text2, u.Text3, fMHz, phiHDegrees, phiEDegrees);
    show();
}

RF_REGISTER_PAGE(Form212d);
