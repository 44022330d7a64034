/*
 * Builds the pyramidal-feed window with a paraboloid dish frame below it, loads the defaults, and
 * wires the buttons. Compute first completes the dish and writes its −10 dB angle into the feed's
 * angle boxes, then computes the feed; Clear empties the results of both.
 */
#include "pages/horns/Form213c.h"

#include "platform/form.h"
#include "platform/numbers.h"

void Form213c::build(rf::Form &form)
{
    using rf::px;
    Ui &u = ui_;
    buildFeed(form,
              u,
              {"1.6.18  Υπολογισμος πυραμιδοειδους χοανης για διεγερση παραβολοειδους κατροπτρου",
               "Γωνιες λοβου φωτισμου στην περιμετρο του κατροπτρου στα -10db"},
              680);
    rf::Frame *dishFrame = form.frame(QStringLiteral("Frame9"), px(4), px(462), px(1002), px(214),
                                      QStringLiteral("Παραβολοειδες κατροπτρο"));
    // This must run after buildFeed: it locks the feed's Text2/Text3 and needs Command1 to exist.
    // The option handlers it installs press Command1, whose Click is assigned below. The four
    // caption rows are named from 33 upward, so they are Label33 to Label36.
    dish_ = paraboloid_dish::buildDishFrame(form, dishFrame, {"Text5", "Text6", "Text7", "Label12", 33}, u.Text2,
                                            u.Text3, u.Command1);
    u.Text5 = dish_.boxes.diameter;
    u.Text6 = dish_.boxes.depth;
    u.Text7 = dish_.boxes.fOverD;
    u.Label12 = dish_.boxes.focus;
    u.Option1 = dish_.byDepth;
    u.Option2 = dish_.byFOverD;

    u.Command1->Click = [this] { Command1_Click(); };
    u.Command2->Click = [this] { Command2_Click(); };
    form.findMenuItem(QStringLiteral("mnuAnaptigmaItem"))->Click = [this] { pattern().show(); };
}

void Form213c::Form_Load()
{
    CenterForm();
    Ui &u = ui_;
    f = 2412;
    phiH = 150;
    phiE = 150;
    d = 2;
    D = 113;
    depth = 17.5;
    fOverD = D / 16 / depth;
    u.Text1->setText(rf::numText(f));
    u.Text2->setText(rf::numText(phiH));
    u.Text3->setText(rf::numText(phiE));
    u.Text4->setText(rf::numText(d));
    u.Text5->setText(rf::numText(D));
    u.Text6->setText(rf::numText(depth));
    // For these defaults the literal equals D/(16·depth) = 113/280, the value held in fOverD.
    u.Text7->setText(QStringLiteral("0.403571428571429"));
    u.Option1->setValue(true);
}

void Form213c::Command1_Click()
{
    // The dish step runs first, so computeFeed reads the φH and φE it has just written.
    paraboloid_dish::runDishStep(dish_);
    computeFeed();
}

void Form213c::Command2_Click()
{
    clearFeed();
    paraboloid_dish::clearDish(dish_);
}

RF_REGISTER_PAGE(Form213c);
