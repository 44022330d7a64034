/*
 * Lays out, in twips, four captioned frames and one free-standing picture for the end-fed antenna,
 * each picture carrying bold ferrite-type labels, with a power note across the foot; controls
 * given a frame as parent take coordinates relative to that frame, and the label given nullptr is
 * placed on the form itself.
 */
#include "pages/wire_catalogues/Form44.h"

void Form44::build(rf::Form &form)
{
    form.setCaption(QStringLiteral("1.8.4.28)  Ακροτροφοδοτουμενες Πολυζωνικες  λ/2 με προσαρμογή απο UnUn 64/1 "));
    // This page sizes in twips, not px: the lower frames end at 3840 + 5040 = 8880 and the note at
    // 9000 + 300 = 9300, inside the 9480 height.
    form.setClientSize(15000, 9480);
    form.setBackColor(Qt::white);
    addFileMenu(QStringLiteral("Αρχειο"), QStringLiteral("mnuFileItem"), QStringLiteral("mnuTipotaItem"));

    Ui &u = ui_;
    // All six labels share the name "Label2" and differ only by index, which also picks their slot
    // in u.Label2, so every index passed must stay within 0 … 5.
    auto ferrite = [&](int index, const QString &text, double l, double t, QWidget *in) {
        rf::Label *label = form.label(QStringLiteral("Label2"), l, t, 1200, 270, text, in, index);
        label->setFontBold(true);
        label->setForeColor(rf::bgr(0x0000C0));
        label->setTransparent(true);
        u.Label2[index] = label;
    };

    u.Frame3 = form.frame(QStringLiteral("Frame3"), 120, 120, 9000, 3600, QStringLiteral("Γενικη συνδεσμολογια κεραις"));
    u.Image2 = form.image(QStringLiteral("Image2"), 120, 300, 8760, 3180, QStringLiteral("Form44_Image2.svg"), u.Frame3);
    ferrite(0, QStringLiteral("FT240-43"), 3840, 2880, u.Frame3);

    u.Frame4 = form.frame(QStringLiteral("Frame4"), 9240, 120, 5640, 3600, QStringLiteral("Κατασκευη RF Chocke"));
    u.Image1 = form.image(QStringLiteral("Image1"), 120, 300, 5400, 3180, QStringLiteral("Form44_Image1.svg"), u.Frame4);
    ferrite(4, QStringLiteral("FT240-31"), 4200, 2400, u.Frame4);

    u.Frame2 = form.frame(QStringLiteral("Frame2"), 120, 3840, 9000, 5040,
                          QStringLiteral("Διαστασεις αγωγων και πηνιων φορτισης"));
    u.Image3 = form.image(QStringLiteral("Image3"), 120, 300, 8760, 4620, QStringLiteral("Form44_Image3.svg"), u.Frame2);
    ferrite(3, QStringLiteral("FT240-43"), 600, 1620, u.Frame2);
    ferrite(2, QStringLiteral("FT240-43"), 600, 2970, u.Frame2);

    u.Frame1 = form.frame(QStringLiteral("Frame1"), 9240, 3840, 5640, 3240,
                          QStringLiteral("Κατασκευη Un Un 64/1που προσαρμοζει τα 50Ω του πομπου στα 3,3ΚΩ "));
    u.Image4 = form.image(QStringLiteral("Image4"), 1080, 300, 4440, 2820, QStringLiteral("Form44_Image4.svg"), u.Frame1);
    ferrite(1, QStringLiteral("FT240-43 "), 120, 900, u.Frame1);
    // The pointer starts at the lower edge of ferrite label 1 (900 + 270 = 1170) and ends at x
    // 1080, the left edge of Image4 in the same frame.
    u.Line1 = form.line(QStringLiteral("Line1"), 600, 1170, 1080, 1650, rf::bgr(0x0000C0), u.Frame1);

    u.Image5 = form.image(QStringLiteral("Image5"), 9240, 7200, 5640, 1680, QStringLiteral("Form44_Image5.svg"));
    // With no parent the position is in form twips: 180 and 150 inside Image5, which starts at
    // 9240, 7200.
    ferrite(5, QStringLiteral("FT240-43"), 9420, 7350, nullptr);

    // The note spans 14760 twips, the 15000 width less 120 on each side.
    u.Label1 = form.label(QStringLiteral("Label1"), 120, 9000, 14760, 300,
                          QStringLiteral("Το υλικο FT240 αντεχει μεχρι 300 W PEP SSB  ενω το υλικο FT140 μεχρι 150W PEP SSB"));
    u.Label1->setFontBold(true);
}

RF_REGISTER_PAGE(Form44);
