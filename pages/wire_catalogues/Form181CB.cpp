/*
 * Builds the CB J-pole page: three columns, each a bold, centred, word-wrapped title above its
 * picture. There is no input and no computation.
 */
#include "pages/wire_catalogues/Form181CB.h"

void Form181CB::build(rf::Form &form)
{
    using rf::px;
    form.setCaption(QStringLiteral("Η κεραία Μονόπολο J για CB"));
    form.setClientSize(px(964), px(510));
    form.setBackColor(Qt::white);
    addFileMenu(QStringLiteral("Αρχειο"), QStringLiteral("mnuFileItem"), QStringLiteral("mnuTipotaItem"));

    Ui &u = ui_;
    // Each row binds references to a title pointer and an image pointer in ui_, so the loop's
    // assignments fill ui_ itself.
    const struct {
        rf::Label *&title;
        rf::Image *&image;
        const char *text;
    } columns[] = {
        {u.Label1, u.Image1, "Απλή κεραια λ/2 μορφής J"},
        {u.Label2, u.Image2, "Προσαρμογη κεραίας λ/2 με Coax 50Ω πχ RG58"},
        {u.Label3, u.Image3, "Βαση στεραίωσης κεραιων"},
    };
    for (int i = 0; i < 3; ++i) {
        const QString n = QString::number(i + 1);
        // Columns start 316 px apart, at 12, 328 and 644; each image sits 4 px in, 300 px wide
        // under its 308 px title.
        const double left = 12 + i * 316;
        columns[i].title = form.label(QStringLiteral("Label") + n, px(left), px(8), px(308), px(40),
                                      QString::fromUtf8(columns[i].text));
        columns[i].title->setFontBold(true);
        columns[i].title->setWordWrap(true);
        columns[i].title->setAlignment(rf::Label::Center);
        columns[i].title->setForeColor(rf::bgr(0x800000));
        columns[i].image = form.image(QStringLiteral("Image") + n, px(left + 4), px(56), px(300), px(440),
                                      QStringLiteral("Form181CB_Image") + n + QStringLiteral(".svg"));
    }
}

RF_REGISTER_PAGE(Form181CB);
