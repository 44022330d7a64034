/*
 * Displays a fixed page on a 4:1 coax balun for 7 to 29 MHz, made of two pictures and two
 * explanatory labels, and computes nothing. A borderless white panel, Frame1, holds a third
 * picture and starts hidden. Its button alternates between showing and hiding the panel, and
 * panelState_ tracks which press comes next.
 */
#include "pages/baluns_filters/Form6009.h"

void Form6009::build(rf::Form &f)
{
    f.setCaption(QStringLiteral("6.9  HF Coax BalUn 4/1 , ραδιοερασιτεχνικη κατασκευη για 7 εως 29 MHZ"));
    f.setClientSize(15240, 10080);
    f.setBackColor(rf::bgr(0xFFFFFF));
    addFileMenu(QStringLiteral("Αρχειο"), QStringLiteral("mnuFileItem"), QStringLiteral("mnuTipotaItem"));

    Ui &u = ui_;
    u.Image1 = f.image(QStringLiteral("Image1"), 120, 120, 6600, 6000, QStringLiteral("Form6009_Image1.svg"));
    u.Image2 = f.image(QStringLiteral("Image2"), 6960, 120, 8160, 6600, QStringLiteral("Form6009_Image2.svg"));
    u.Label1 = f.label(QStringLiteral("Label1"), 6960, 6840, 8160, 300,
                       QStringLiteral("Προσοχη στη φορα περιελειξης των δυο πηνιων γιατι ειναι αντιθετες"));
    u.Label1->setFontBold(true);
    u.Label1->setForeColor(Qt::red);
    u.Label2 = f.label(
        QStringLiteral("Label2"), 120, 6360, 6600, 1560,
        QStringLiteral("Αντισταση εισοδου Z12 = Z/2 και εξοδου Z34 = 2·Z, οπου Z η χαρακτηριστικη αντισταση του "
                       "καλωδιου (λογος 4/1).\nΜε καλωδιο 75 Ω: Z12 = 37.5 Ω (ασυμμετρη εισοδος) και Z34 = 150 Ω "
                       "(συμμετρικη εξοδος).\nΜε καλωδιο 50 Ω: Z12 = 25 Ω και Z34 = 100 Ω."));
    u.Command1 = f.button(QStringLiteral("Command1"), 120, 8520, 6600, 600,
                          QStringLiteral("Κατασκευη γραμμων διαφορετικης αντιστασης με χρηση καλωδιων RG"));

    // The panel: white, without caption or border, over most of the page.
    u.Frame1 = f.frame(QStringLiteral("Frame1"), 0, 0, 15240, 8280);
    u.Frame1->setBorderless(true);
    u.Frame1->setBackColor(rf::bgr(0xFFFFFF));
    u.Frame1->setAutoFillBackground(true);
    u.Image3 = f.image(QStringLiteral("Image3"), 120, 120, 15000, 8040, QStringLiteral("Form6009_Image3.svg"), u.Frame1);
    // Frame1 and its picture stay hidden until the first press of Command1.
    u.Frame1->setVisibleFlag(false);

    u.Command1->Click = [this] { Command1_Click(); };
}

void Form6009::Form_Load()
{
    // A value of 1 means the panel is hidden, so the first press shows it.
    panelState_ = 1;
}

void Form6009::Command1_Click()
{
    // Only 0 and 1 are handled; with any other value a press changes nothing.
    if (panelState_ == 1) {
        panelState_ = 0;
        ui_.Frame1->setVisibleFlag(true);
    } else if (panelState_ == 0) {
        panelState_ = 1;
        ui_.Frame1->setVisibleFlag(false);
    }
}

RF_REGISTER_PAGE(Form6009);
