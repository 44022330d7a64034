/*
 * Shows a 2 m / 70 cm diplexer in four stacked panels, with a parts list, a guide document and a
 * button to the other design. build adds a "Σχηματα" menu of four items with separators and a
 * top-level "Οδηγιες" command. It creates four same-size frames, each holding one picture, puts
 * the parts list inside the first frame, and places a note and a button below the frames. Each
 * menu handler shows its frame through filters::showPanel, and Form_Load opens on the circuit
 * panel. The button shows Form7006 through the page registry.
 */
#include "pages/baluns_filters/Form7007.h"

#include "lib/module1.h"
#include "pages/baluns_filters/Form7006.h"
#include "pages/baluns_filters/filter_calc.h"
#include "platform/system.h"

namespace {
using rf::px;
} // namespace

void Form7007::build(rf::Form &form)
{
    form.setCaption(QStringLiteral("7.7  Μικτης 2m/70cm  ( DIPLEXER V+U , κατα δημοσιευμενη ραδιοερασιτεχνικη "
                                   "σχεδιαση )"));
    form.setClientSize(15240, 10080);
    form.setBackColor(rf::bgr(0xFFFFFF));
    addFileMenu();
    rf::MenuItem *shapes = form.menu(QStringLiteral("mnuSximataItem"), QStringLiteral("Σχηματα"));
    rf::MenuItem *item1 = shapes->add(QStringLiteral("mnuHlDiagrammaItem"), QStringLiteral("1.  Ηλεκτρικο διαγραμμα"));
    shapes->add(QStringLiteral("mnuTipota2Item"), QStringLiteral("-"));
    rf::MenuItem *item2 = shapes->add(QStringLiteral("mnuKataskeviItem"), QStringLiteral("2.  Κατασκευη"));
    shapes->add(QStringLiteral("mnuTipota3Item"), QStringLiteral("-"));
    rf::MenuItem *item3 =
        shapes->add(QStringLiteral("mnuDiafSyndItem"), QStringLiteral("3.  Διαφορες συνδεσμολογιες"));
    shapes->add(QStringLiteral("mnuTipota4Item"), QStringLiteral("-"));
    rf::MenuItem *item4 = shapes->add(QStringLiteral("mnuTypEgatItem"), QStringLiteral("4.  Τυπικη εγκατασταση"));
    rf::MenuItem *guide = form.menuCommand(QStringLiteral("mnuOdigeiesItem"), QStringLiteral("Οδηγιες"));

    Ui &u = ui_;
    // The frames end at 4 + 584 = 588, so the note and button placed from 596 down stay visible
    // under every panel.
    const double l = px(4), t = px(4), w = px(1008), h = px(584);
    u.Frame1 = form.frame(QStringLiteral("Frame1"), l, t, w, h, QStringLiteral("1.  Ηλεκτρικο διαγραμμα"));
    u.Frame2 = form.frame(QStringLiteral("Frame2"), l, t, w, h, QStringLiteral("2.  Κατασκευη"));
    u.Frame3 = form.frame(QStringLiteral("Frame3"), l, t, w, h,
                          QStringLiteral("3.  Διαφορες συνδεσμολογιες χρησεως Diplexer"));
    u.Frame4 = form.frame(QStringLiteral("Frame4"), l, t, w, h, QStringLiteral("4.  Τυπικη εγκατασταση Diolexer"));
    u.Image1 = form.image(QStringLiteral("Image1"), px(194), px(22), px(620), px(270), QStringLiteral("Form7007_Image1.svg"),
                          u.Frame1);
    u.Image2 = form.image(QStringLiteral("Image2"), px(194), px(60), px(620), px(360), QStringLiteral("Form7007_Image2.svg"),
                          u.Frame2);
    u.Image3 = form.image(QStringLiteral("Image3"), px(54), px(60), px(900), px(440), QStringLiteral("Form7007_Image3.svg"),
                          u.Frame3);
    u.Image4 = form.image(QStringLiteral("Image4"), px(154), px(60), px(700), px(440), QStringLiteral("Form7007_Image4.svg"),
                          u.Frame4);

    // Parts list under the circuit: heading, two columns, then the key.
    u.Label1 = form.label(QStringLiteral("Label1"), px(60), px(304), px(300), px(20), QStringLiteral("ΥΛΙΚΑ"), u.Frame1);
    u.Label1->setFontBold(true);
    u.Label1->setFontSize(10);
    const char *const parts[12] = {"L1:  N=1 σπειρα,dπ=6mm,dσ=1mm εμαγιε",
                                   "L2:  N=1 σπειρα,dπ=6mm,dσ=1mm εμαγιε, καθετο στο L1",
                                   "L3:  N=3 σπειρες,dπ=6mm,dσ=1mm εμαγιε",
                                   "L4:  N=4 σπειρες,dπ=6mm,dσ=1mm εμαγιε",
                                   "L5=L3 ιδια",
                                   "C1: τριμερ 3-15pF",
                                   "C2=C1 ιδιοι",
                                   "C3=C1 ιδιοι",
                                   "C4: τριμερ 4-40pF",
                                   "C5=C4 ιδιοι",
                                   "Conectors σασιου 3 τεμαχια,πχ BNC,ή N",
                                   "1 Μεταλλικο κουτι διαστασεων  8cm x 4cm x 2cm "};
    // This table follows the order of parts. Each label gets the text at the same index and is
    // named Label2..Label13 from k + 2.
    rf::Label **labels[12] = {&u.Label2, &u.Label3, &u.Label4,  &u.Label5,  &u.Label6,  &u.Label7,
                              &u.Label8, &u.Label9, &u.Label10, &u.Label11, &u.Label12, &u.Label13};
    // Coils on the left and trimmers on the right, then the hardware.
    for (int k = 0; k < 12; ++k) {
        // Items 0–4 take rows 0–4 of the left column. Items 5–9 start again at row 0 in the right
        // column at x = 530. Items 10 and 11 continue the left column at rows 5 and 6, so k = 11
        // gives y = 332 + 6·24 = 476.
        const int row = k < 5 ? k : k - 5;
        const double x = k >= 5 && k < 10 ? 530 : 60, y = 332 + row * 24;
        *labels[k] = form.label(QStringLiteral("Label%1").arg(k + 2), px(x), px(y), px(440), px(20),
                                QString::fromUtf8(parts[k]), u.Frame1);
    }
    // The key sits at 512, below the last part line, which ends at 476 + 20 = 496.
    u.Label14 = form.label(QStringLiteral("Label14"), px(60), px(512), px(900), px(20),
                           QStringLiteral("Οπου: Ν=σπειρες,dπ=εσωτ. διαμετρος πηνιου,dσ=διαμετρος συρματος"), u.Frame1);
    u.Label14->setForeColor(rf::bgr(0x800000));

    // The note is given no frame, so it belongs to the form itself and shows whichever panel is
    // up.
    u.Label15 = form.label(QStringLiteral("Label15"), px(4), px(596), px(640), px(40),
                           QStringLiteral("Ευχαριστουμε τον ραδιοερασιτεχνη που δημοσιευσε τη σχεδιαση και τις "
                                          "φωτογραφιες της κατασκευης."));
    u.Label15->setWordWrap(true);
    u.Label15->setForeColor(rf::bgr(0x800000));
    u.Command1 = form.button(QStringLiteral("Command1"), px(760), px(598), px(252), px(36),
                             QStringLiteral("Μια διαφορετικη διαταξη"));

    item1->Click = [this] { mnuHlDiagrammaItem_Click(); };
    item2->Click = [this] { mnuKataskeviItem_Click(); };
    item3->Click = [this] { mnuDiafSyndItem_Click(); };
    item4->Click = [this] { mnuTypEgatItem_Click(); };
    guide->Click = [this] { mnuOdigeiesItem_Click(); };
    u.Command1->Click = [this] { Command1_Click(); };
}

void Form7007::Form_Load() { mnuHlDiagrammaItem_Click(); }

void Form7007::mnuHlDiagrammaItem_Click()
{
    // Every handler passes the same four frames; only the first argument changes.
    filters::showPanel(ui_.Frame1, {ui_.Frame1, ui_.Frame2, ui_.Frame3, ui_.Frame4});
}

void Form7007::mnuKataskeviItem_Click()
{
    filters::showPanel(ui_.Frame2, {ui_.Frame1, ui_.Frame2, ui_.Frame3, ui_.Frame4});
}

void Form7007::mnuDiafSyndItem_Click()
{
    filters::showPanel(ui_.Frame3, {ui_.Frame1, ui_.Frame2, ui_.Frame3, ui_.Frame4});
}

void Form7007::mnuTypEgatItem_Click()
{
    filters::showPanel(ui_.Frame4, {ui_.Frame1, ui_.Frame2, ui_.Frame3, ui_.Frame4});
}

// The construction notes beside the program; nothing shows when the
// document or a program for it is missing.
void Form7007::mnuOdigeiesItem_Click() { ShellOpen(rf::programFolder() + QStringLiteral("\\diplexer.doc")); }

// rf::pages().get finds the page by its type, which is why Form7006.h is included here.
void Form7007::Command1_Click() { rf::pages().get<Form7006>().show(); }

RF_REGISTER_PAGE(Form7007);
