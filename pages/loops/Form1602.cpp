/*
 * Builds a page that only shows things: a 940 × 580 picture window with the built loop on the left
 * and its circuit at the top right. Under the circuit, a wrapped label lists which coils and
 * capacitors tune each of the three bands, followed by the shared builders' note. Nothing is
 * computed and no control has a handler.
 */
#include "pages/loops/Form1602.h"

#include "pages/loops/receiving_loop_notes.h"

RF_REGISTER_PAGE(Form1602);

using rf::px;

void Form1602::build(rf::Form &f)
{
    Ui &u = ui_;
    receiving_loop::pictureWindow(
        *this, f,
        QStringLiteral("1.7.2   Bροχοκεραια χαμηλου θορυβου για ληψη σε ολες τις ζωνες απο 1.5 ΜΗΖ εως 30ΜΗΖ"),
        940, 580, QStringLiteral("mnuPrindItem"));
    u.Image1 = f.image(QStringLiteral("Image1"), px(8), px(8), px(500), px(564),
                       QStringLiteral("Form1602_Image1.svg"));
    u.Image2 = f.image(QStringLiteral("Image2"), px(520), px(8), px(412), px(260),
                       QStringLiteral("Form1602_Image2.svg"));
    u.Label1 = f.label(QStringLiteral("Label1"), px(520), px(280), px(412), px(200),
                       QStringLiteral("Με την κατασκευη αυτη συντονιζονται ταυτοχρονα τρεις ζωνες:\n"
                                      "• με τα L3, C2 και C3 η ζωνη 11 εως 30 ΜΗΖ\n"
                                      "• με τα L2, C1 και C2 η ζωνη 7 εως 15 ΜΗΖ\n"
                                      "• με τα L1, C1, C2 και C3 η ζωνη 1.5 εως 4 ΜΗΖ"));
    // Wrapping keeps each bullet inside the 412 px width, and the explicit line breaks still start
    // each band on its own line.
    u.Label1->setWordWrap(true);
    u.Label1->setAlignment(rf::Label::LeftJustify);
    u.Label2 = receiving_loop::buildersNote(f, QStringLiteral("Label2"), 520, 380, 412);
}
