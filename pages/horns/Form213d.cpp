/*
 * Builds the conical-feed window of ConicalFeedPage with the paraboloid dish frame below it, sets
 * the defaults and wires the buttons. Compute completes the dish, writes its −10 dB angle into φH
 * and φE, then designs the cone. The menu item hands the last cone to the flat pattern.
 */
#include "pages/horns/Form213d.h"

#include "platform/form.h"
#include "platform/numbers.h"

void Form213d::build(rf::Form &form)
{
    using rf::px;
    Ui &u = ui_;
    buildFeed(form,
              u,
              {"1.6.19  Υπολογισμος kωνικης χοανης για διεγερση παραβολοειδους κατροπτρου",
               "Γωνιες λοβου φωτισμου στην περιμετρο του κατροπτρου στα -10db", "Αναπτυγμα κωνου"},
              670);
    // The frame's top of 452 plus its height of 214 ends at 666 px, inside the client height of
    // 670 passed above.
    rf::Frame *dishFrame = form.frame(QStringLiteral("Frame10"), px(4), px(452), px(1002), px(214),
                                      QStringLiteral("Στοιχεια παραβολικου κατροπτρου"));
    // Captions start at 34 because buildFeed already names a Label33 in its angle frame; the four
    // rows take Label34 to Label37.
    dish_ = paraboloid_dish::buildDishFrame(form, dishFrame, {"Text6", "Text7", "Text8", "Label16", 34}, u.Text2,
                                            u.Text3, u.Command1);
    u.Text6 = dish_.boxes.diameter;
    u.Text7 = dish_.boxes.depth;
    u.Text8 = dish_.boxes.fOverD;
    u.Label16 = dish_.boxes.focus;
    u.Option1 = dish_.byDepth;
    u.Option2 = dish_.byFOverD;
    // The two grey lines split the frame at x = 220 and x = 636: the sketch, then the caption and
    // box columns, then the option buttons.
    form.line(QStringLiteral("Line60"), px(220), px(16), px(220), px(206), Qt::gray, dishFrame);
    form.line(QStringLiteral("Line61"), px(636), px(16), px(636), px(206), Qt::gray, dishFrame);

    u.Command1->Click = [this] { Command1_Click(); };
    u.Command2->Click = [this] { Command2_Click(); };
    form.findMenuItem(QStringLiteral("mnuAnaptigmaItem"))->Click = [this] { showPattern(); };
}

void Form213d::Form_Load()
{
    CenterForm();
    Ui &u = ui_;
    f = 2412;
    phiH = 33.4;
    phiE = 27.65;
    d = 2;
    S = 0.2;
    D = 113;
    depth = 17.5;
    // 113 / (16 · 17.5) ≈ 0.4036, shown through numText.
    fOverD = D / (16 * depth);
    u.Text1->setText(rf::numText(f));
    u.Text2->setText(rf::numText(phiH));
    u.Text3->setText(rf::numText(phiE));
    u.Text4->setText(rf::numText(d));
    u.Text5->setText(rf::numText(S));
    u.Text6->setText(rf::numText(D));
    u.Text7->setText(rf::numText(depth));
    u.Text8->setText(rf::numText(fOverD));
    u.Option1->setValue(true);
}

void Form213d::Command1_Click()
{
    // As on the pyramidal page, the dish step comes first so the angles computeFeed reads are
    // current.
    paraboloid_dish::runDishStep(dish_);
    computeFeed();
}

void Form213d::Command2_Click()
{
    clearFeed();
    paraboloid_dish::clearDish(dish_);
}

RF_REGISTER_PAGE(Form213d);
