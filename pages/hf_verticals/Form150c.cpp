/*
 * Builds a fixed picture page with no inputs. It sets the caption, size and white background,
 * shows the antenna picture, puts five bold blue turn-count labels beside its sections and adds a
 * note on the wire with a line joining it to the picture.
 */
#include "pages/hf_verticals/Form150c.h"

void Form150c::build(rf::Form &form)
{
    using rf::px;
    form.setCaption(QStringLiteral(
        "1.2.21b   Κοντη καθετη ελικοειδης κεραια για τα 80m  με αντισταση εισοδου 50Ω      "));
    form.setClientSize(px(640), px(620));
    form.setBackColor(rf::bgr(0xFFFFFF));
    addFileMenu(QStringLiteral("Αρχειο"), QStringLiteral("mnuFileItem"), QStringLiteral("mnuTipotaItem"));

    Ui &u = ui_;
    // The picture: sections of 38 cm from y = 130 px down, 70 px each.
    u.Image1 = form.image(QStringLiteral("Image1"), px(20), px(10), px(360), px(600),
                          QStringLiteral("Form150c_Image1.svg"));
    const char *turns[] = {"Ν1=380 σπειρες", "Ν1=160 σπειρες", "Ν1=63  σπειρες", "Ν1=31,5 σπειρες",
                           "Ν1=10 σπειρες"};
    for (int i = 0; i < 5; ++i) {
        // Every label is named Label1 and carries its index i, so together they form the Label1
        // array of five. Their tops step 70 px from 217, so the last one (i = 4) sits at 497.
        u.Label1[i] = form.label(QStringLiteral("Label1"), px(390), px(217 + 70 * i), px(140), px(17),
                                 QString::fromUtf8(turns[i]), nullptr, i);
        u.Label1[i]->setFontBold(true);
        u.Label1[i]->setForeColor(rf::bgr(0x0000C0));
    }
    u.Label2 = form.label(QStringLiteral("Label2"), px(390), px(40), px(240), px(48),
                          QStringLiteral("Τυλιγμα απο συρμα εμαγιε διαμετρου 1 mm .  Συνολικου μηκους 41 m"));
    u.Label2->setFontBold(true);
    u.Line1 = form.line(QStringLiteral("Line1"), px(392), px(90), px(381), px(200));
}

RF_REGISTER_PAGE(Form150c);
