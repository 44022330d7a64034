/*
 * Lays out page 1.7.1 as a fixed picture window: a large image of the loop with two letter
 * markers, a framed second image and a note label made by the shared receiving_loop helpers. Only
 * build is defined, with no handlers; every position and size goes through px.
 */
#include "pages/loops/Form1601.h"

#include "pages/loops/receiving_loop_notes.h"

RF_REGISTER_PAGE(Form1601);

using rf::px;

void Form1601::build(rf::Form &f)
{
    Ui &u = ui_;
    receiving_loop::pictureWindow(
        *this, f, QStringLiteral("1.7.1   Μαγνητικη βροχοκεραια χαμηλου θορυβου για ληψη στα 160m και 80m"), 900,
        560, QStringLiteral("mnuPrintItem"));
    u.Image1 = f.image(QStringLiteral("Image1"), px(8), px(8), px(480), px(544), QStringLiteral("Form1601_Image1.svg"));
    // Each marker is a 20×20 transparent, bold, centred label at y 54, so the two differ only in x
    // and letter.
    auto corner = [&](const char *name, double l, const char *text) {
        rf::Label *m = f.label(QString::fromUtf8(name), px(l), px(54), px(20), px(20), QString::fromUtf8(text));
        m->setTransparent(true);
        m->setFontBold(true);
        m->setFontSize(12);
        m->setForeColor(rf::bgr(0xC00000));
        m->setAlignment(rf::Label::Center);
        return m;
    };
    u.Label1 = corner("Label1", 82, "A");
    u.Label2 = corner("Label2", 386, "B");

    u.Frame1 = f.frame(QStringLiteral("Frame1"), px(500), px(8), px(392), px(420),
                       QStringLiteral("Κατοψη κεραιας και διαγραμμα ακτινοβολιας"));
    // Unlike the other widgets, Image2 takes u.Frame1 as its last argument, so it is created
    // inside that frame.
    u.Image2 = f.image(QStringLiteral("Image2"), px(6), px(20), px(380), px(394), QStringLiteral("Form1601_Image2.svg"),
                       u.Frame1);
    // The frame ends at 8 + 420 = 428, so the note sits just below it, at 440, with the same x 500
    // and width 392.
    u.Label3 = receiving_loop::buildersNote(f, QStringLiteral("Label3"), 500, 440, 392);
}
