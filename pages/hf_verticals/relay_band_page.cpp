/*
 * Draws the parts shared by the two relay-switched 160/80 m pages and switches the band display. A
 * derived page calls `buildCommon` to draw the wire, box, coax, relay and control line and to wire
 * both band options to `showBand`. It then creates `Line13`, `Line56`, `Line21` and `Line57`
 * itself. `showBand` reads the derived page's `shownAt80` table and shows or hides the six red
 * lines to match the chosen band. All coordinates are given in pixels and passed through `px`.
 */
#include "pages/hf_verticals/relay_band_page.h"

namespace hf_verticals {

using rf::px;

rf::Line *RelayBandPage::movingLine(rf::Form &form, const char *name, double x1, double y1, double x2, double y2)
{
    // The moving lines are red and 4 wide, so they stand out from the black and grey drawing.
    // `showBand` toggles them.
    rf::Line *l = form.line(QString::fromUtf8(name), px(x1), px(y1), px(x2), px(y2), QColor(0xE0, 0x00, 0x00));
    l->setBorderWidth(4);
    return l;
}

rf::Label *RelayBandPage::note(rf::Form &form, const char *name, double l, double t, double w, double h,
                               const char *caption, const QColor &colour)
{
    rf::Label *label = form.label(QString::fromUtf8(name), px(l), px(t), px(w), px(h), QString::fromUtf8(caption));
    // Notes are transparent so they lie over the drawn lines without blanking them.
    label->setTransparent(true);
    label->setForeColor(colour);
    return label;
}

void RelayBandPage::buildCommon(rf::Form &form, rf::LineDrawing &draw, const char *caption, const char *wireNote)
{
    form.setCaption(QString::fromUtf8(caption));
    form.setClientSize(px(1012), px(676));
    form.setBackColor(rf::bgr(0xFFFFFF));
    addFileMenu(QStringLiteral("Αρχειο"), QStringLiteral("mnuFileItem"), QStringLiteral("mnuTipotaItem"));

    Ui &u = ui_;
    const QColor red(0xE0, 0x00, 0x00), grey(0x80, 0x80, 0x80), earth(0x80, 0x40, 0x00);

    // The band choice beside the remote switch.
    u.Frame1 = form.frame(QStringLiteral("Frame1"), px(10), px(300), px(170), px(76),
                          QStringLiteral("Διακοπτης τηλεχειρισμου"));
    // The options are placed relative to `Frame1` because it is passed as their container.
    u.Option1 = form.option(QStringLiteral("Option1"), px(14), px(20), px(140), px(22), QStringLiteral("80m"), false,
                            u.Frame1);
    u.Option2 = form.option(QStringLiteral("Option2"), px(14), px(46), px(140), px(22), QStringLiteral("160m"), false,
                            u.Frame1);

    // The antenna wire: up from the box, then sloping to its end insulator.
    draw(px(kWireX), px(kBoxTop + 40), px(kWireX), px(90), red, 4);
    // The wire rises from 40 below the box top to y = 90, then slopes to the oval insulator at
    // (560, 32). The grey line beyond the insulator starts at its right edge, 560 + 26 = 586.
    draw(px(kWireX), px(90), px(560), px(40), red, 4);
    form.shape(QStringLiteral("Shape1"), px(560), px(32), px(26), px(14), rf::Shape::Oval)->setBorderWidth(2);
    draw(px(586), px(39), px(640), px(30), grey);
    note(form, "Label7", 570, 52, 90, 17, "Μονωτηρας");
    note(form, "Label8", 330, 110, 260, 34, wireNote, QColor(0x00, 0x00, 0xA0));

    // The box.
    const auto dotted = [&](double x1, double y1, double x2, double y2) {
        // Border style 3 gives the dotted line used for the box outline, the control line and the
        // mechanical link.
        draw(px(x1), px(y1), px(x2), px(y2), Qt::black)->setBorderStyle(3);
    };
    dotted(kBoxLeft, kBoxTop, kBoxRight, kBoxTop);
    dotted(kBoxRight, kBoxTop, kBoxRight, kBoxBottom);
    dotted(kBoxRight, kBoxBottom, kBoxLeft, kBoxBottom);
    dotted(kBoxLeft, kBoxBottom, kBoxLeft, kBoxTop);
    note(form, "Label9", 20, 150, 160, 17, "Στεγανο πλαστικο κουτι");
    draw.arrow(px(120), px(168), px(kBoxLeft + 2), px(kBoxTop + 10));
    note(form, "Label10", 220, 590, 380, 34, "Τηλεχειριζομενη διαταξη προσαρμογης και μεταγωγης απο την μια ζωνη στην αλλη");
    draw.arrow(px(400), px(588), px(400), px(kBoxBottom + 2));

    // The coax from the box to the transceiver, its screen grounded.
    draw(px(kBoxRight - 40), px(kCoaxY), px(700), px(kCoaxY), Qt::black, 3);
    draw(px(kBoxRight - 30), px(kCoaxY + 4), px(kBoxRight - 30), px(kCoaxY + 30), Qt::black, 2);
    // The three ground strokes under the coax screen shrink from 24 to 16 to 8 wide (578–602,
    // 582–598, 586–594) and step down by 5.
    for (int i = 0; i < 3; ++i)
        draw(px(kBoxRight - 42 + 4 * i), px(kCoaxY + 30 + 5 * i), px(kBoxRight - 18 - 4 * i), px(kCoaxY + 30 + 5 * i),
             earth, 2);
    u.Image2 = form.image(QStringLiteral("Image2"), px(700), px(kCoaxY - 28), px(100), px(56),
                          QStringLiteral("Transceiver.svg"));

    // The relay: its coil in the box, the dotted mechanical link to the two
    // contacts, the dotted control line to the remote switch and the supply.
    rf::Shape *coil = form.shape(QStringLiteral("Shape2"), px(230), px(440), px(60), px(30), rf::Shape::Rectangle);
    coil->setBorderWidth(2);
    // Draws slanted strokes at x = 238, 246 … 278, six in all, inside the 230–290 relay coil
    // rectangle.
    for (double x = 238; x < 284; x += 8)
        draw(px(x), px(444), px(x + 6), px(466), Qt::black);
    note(form, "Label11", 200, 530, 380, 17, "Ηλεκτρονομος  12V τυπου αυτοκινητου  δυο μεταγωγικων επαφων ");
    draw.arrow(px(250), px(532), px(256), px(472));
    // Control line: "+12V" through the remote switch to the coil, "-" back.
    note(form, "Label12", 8, 420, 44, 17, "+12V")->setFontBold(true);
    note(form, "Label14", 14, 470, 20, 17, "-")->setFontBold(true);
    draw(px(44), px(440), px(70), px(440), Qt::black, 2);
    draw(px(110), px(440), px(230), px(450), Qt::black, 1)->setBorderStyle(3);
    draw(px(32), px(478), px(230), px(462), Qt::black, 1)->setBorderStyle(3);
    draw(px(108), px(436), px(112), px(444), Qt::black, 3);   // the switch's fixed contact
    // `Line55` is the switch lever raised (open), and `Line58` runs flat to x = 110 onto the fixed
    // contact drawn at 108–112 (closed). The band choice shows one of them at a time.
    u.Line55 = movingLine(form, "Line55", 70, 440, 104, 418);
    u.Line58 = movingLine(form, "Line58", 70, 440, 110, 440);

    // Both lambdas capture `this`, so they must not be called after the page is destroyed.
    u.Option1->Click = [this] { showBand(true); };
    u.Option2->Click = [this] { showBand(false); };
}

void RelayBandPage::mechanicalLink(rf::LineDrawing &draw, double x, double y)
{
    // The link starts at (260, 440), the middle of the coil's top edge (230 + 60/2), and runs to
    // the contact the page gives.
    draw(px(260), px(440), px(x), px(y), Qt::black)->setBorderStyle(3);
}

// 160 m is selected as the band when the page loads.
void RelayBandPage::Form_Load() { ui_.Option2->setValue(true); }

void RelayBandPage::showBand(bool at80)
{
    Ui &u = ui_;
    const std::array<bool, 6> shown = shownAt80();
    rf::Line *lines[] = {u.Line55, u.Line58, u.Line13, u.Line56, u.Line21, u.Line57};
    // Line i is visible when `shown[i]` equals `at80`. At "160m" every line marked true is
    // therefore hidden and every line marked false is shown. The array order must match the order
    // `shownAt80` documents, and all six pointers must already be set by the derived page.
    for (size_t i = 0; i < std::size(lines); ++i)
        lines[i]->setVisible(shown[i] == at80);
}

} // namespace hf_verticals
