/*
 * Shows six picture panels that share one rectangle, switched from a "Σχηματα" menu. build makes
 * the menu from a table of names, captions and member handlers, stacks six same-size frames and
 * places the pictures inside them. Each handler asks showOnly to display one frame, and Form_Load
 * starts on the first panel.
 */
#include "pages/baluns_filters/Form7006.h"

#include "pages/baluns_filters/filter_calc.h"

namespace {
using rf::px;
} // namespace

void Form7006::build(rf::Form &form)
{
    form.setCaption(QStringLiteral("7.7β   Κατασκευη DΙPLEXER V+U  ( δημοσιευμενη ραδιοερασιτεχνικη σχεδιαση, "
                                   "για ισχυ απο 5 εως 10 W )"));
    form.setClientSize(15240, 10080);
    form.setBackColor(rf::bgr(0xFFFFFF));
    addFileMenu();
    rf::MenuItem *shapes = form.menu(QStringLiteral("mnuSximataItem"), QStringLiteral("Σχηματα"));
    const struct {
        const char *name, *caption;
        void (Form7006::*handler)();
    } items[6] = {
        {"mnuElDiagrameItem", "1.  Ηλεκτρικο διαγραμμα", &Form7006::mnuElDiagrameItem_Click},
        {"mnuPiniaItem", "2.  Κατασκευη πηνιων", &Form7006::mnuPiniaItem_Click},
        {"mnuKoutiItem", "3.  Κουτι προστασιας", &Form7006::mnuKoutiItem_Click},
        {"mnuTipomenoItem", "4.  Τυπωμενο κυκλωμα", &Form7006::mnuTipomenoItem_Click},
        {"mnuEfarmogesItem", "5.  Διαφορες Συνδεσμολογιες με DUPLEXER", &Form7006::mnuEfarmogesItem_Click},
        {"mnuEgatastasiItem", "6.  Τυπικη εγκατασταση", &Form7006::mnuEgatastasiItem_Click},
    };
    for (int k = 0; k < 6; ++k) {
        // A separator goes before every item except the first. Each separator is named after the
        // index of the item that follows it (mnuTipota2Item to mnuTipota6Item), so six items get
        // five separators.
        if (k > 0)
            shapes->add(QStringLiteral("mnuTipota%1Item").arg(k + 1), QStringLiteral("-"));
        rf::MenuItem *item = shapes->add(QString::fromUtf8(items[k].name), QString::fromUtf8(items[k].caption));
        // The member pointer is copied into the lambda, because the table is local to build and no
        // longer exists when a click arrives.
        const auto handler = items[k].handler;
        item->Click = [this, handler] { (this->*handler)(); };
    }

    Ui &u = ui_;
    const double l = px(4), t = px(4), w = px(1008), h = px(620);
    // All six frames share the same position and size, so only the one that showOnly leaves
    // visible can be seen.
    u.Frame1 = form.frame(QStringLiteral("Frame1"), l, t, w, h, QStringLiteral("1"));
    u.Frame2 = form.frame(QStringLiteral("Frame2"), l, t, w, h, QStringLiteral("2"));
    u.Frame3 = form.frame(QStringLiteral("Frame3"), l, t, w, h, QStringLiteral(" 3       "));
    u.Frame4 = form.frame(QStringLiteral("Frame4"), l, t, w, h, QStringLiteral("4"));
    u.Frame5 = form.frame(QStringLiteral("Frame5"), l, t, w, h, QStringLiteral("5"));
    u.Frame6 = form.frame(QStringLiteral("Frame6"), l, t, w, h, QStringLiteral("6"));
    // Converts every coordinate with px and puts the picture inside the given frame.
    auto picture = [&](const char *name, double x, double y, double pw, double ph, const char *file, rf::Frame *in) {
        return form.image(QString::fromUtf8(name), px(x), px(y), px(pw), px(ph), QString::fromUtf8(file), in);
    };
    u.Image1 = picture("Image1", 154, 60, 700, 270, "Form7006_Image1.svg", u.Frame1);
    u.Image2 = picture("Image2", 184, 60, 640, 260, "Form7006_Image2.svg", u.Frame2);
    // Frame3 holds two pictures side by side, spanning 24 to 494 and 514 to 984.
    u.Image3 = picture("Image3", 24, 60, 470, 320, "Form7006_Image3.svg", u.Frame3);
    u.Image7 = picture("Image7", 514, 60, 470, 320, "Form7006_Image7.svg", u.Frame3);
    // The arrangements and the installation are the same as on Form7007.
    u.Image4 = picture("Image4", 54, 60, 900, 440, "Form7007_Image3.svg", u.Frame4);
    u.Image5 = picture("Image5", 74, 60, 860, 340, "Form7006_Image5.svg", u.Frame5);
    u.Image6 = picture("Image6", 154, 60, 700, 440, "Form7007_Image4.svg", u.Frame6);
}

void Form7006::Form_Load() { mnuElDiagrameItem_Click(); }

void Form7006::showOnly(rf::Frame *panel)
{
    // All six frames are passed every time, so this list must grow if a panel is added.
    filters::showPanel(panel, {ui_.Frame1, ui_.Frame2, ui_.Frame3, ui_.Frame4, ui_.Frame5, ui_.Frame6});
}

void Form7006::mnuElDiagrameItem_Click() { showOnly(ui_.Frame1); }
void Form7006::mnuPiniaItem_Click() { showOnly(ui_.Frame2); }
void Form7006::mnuKoutiItem_Click() { showOnly(ui_.Frame3); }
void Form7006::mnuTipomenoItem_Click() { showOnly(ui_.Frame5); }
void Form7006::mnuEfarmogesItem_Click() { showOnly(ui_.Frame4); }
void Form7006::mnuEgatastasiItem_Click() { showOnly(ui_.Frame6); }

RF_REGISTER_PAGE(Form7006);
