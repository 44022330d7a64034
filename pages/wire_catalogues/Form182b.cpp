/*
 * Lays out the fixed three-band Yagi page in pixel units through px: a plan view with a rope
 * caption and three pointer lines over it, a detail picture beside scrolling tuning notes, and a
 * print button, with no computation anywhere.
 */
#include "pages/wire_catalogues/Form182b.h"

void Form182b::build(rf::Form &form)
{
    using rf::px;
    form.setCaption(QStringLiteral("2-Στοιχείων 3 ζωνών συρμάτινη Yagi"));
    // The height leaves room for both sections: the plan view ends at 28 + 330 = 358 px and the
    // detail picture at 386 + 296 = 682 px, inside the 688 px client area.
    form.setClientSize(px(1000), px(688));
    form.setBackColor(Qt::white);

    Ui &u = ui_;
    // Both section headings, Label1 and Label3, take this one colour, so changing it here restyles
    // them together.
    const QColor heading = rf::bgr(0x800000);
    u.Label1 = form.label(QStringLiteral("Label1"), px(8), px(6), px(200), px(20), QStringLiteral("Κάτοψη"));
    u.Label1->setFontBold(true);
    u.Label1->setForeColor(heading);
    u.Image1 = form.image(QStringLiteral("Image1"), px(8), px(28), px(984), px(330), QStringLiteral("Form182b_Image1.svg"));

    // The rope label over the plan view, pointing at both bridles and at a
    // tie of the 10 m reflector (positions of the plan view's drawing).
    const QColor rope = rf::bgr(0x2A8A2A);
    // The caption sits on top of the plan view, so it is transparent and lets the drawing show
    // around its text.
    u.Label2 = form.label(QStringLiteral("Label2"), px(440), px(34), px(120), px(20), QStringLiteral("Naylon σκοινι "));
    u.Label2->setFontBold(true);
    u.Label2->setForeColor(rope);
    u.Label2->setTransparent(true);
    u.Label2->setAlignment(rf::Label::Center);
    // Each pointer starts at y 54, the caption's lower edge (34 + 20), and ends at a spot of the
    // plan view's drawing; if Image1 moves or its picture changes, these end points must move with
    // it.
    u.Line1 = form.line(QStringLiteral("Line1"), px(470), px(54), px(40), px(180), rope);
    u.Line2 = form.line(QStringLiteral("Line2"), px(530), px(54), px(960), px(180), rope);
    u.Line3 = form.line(QStringLiteral("Line3"), px(480), px(54), px(160), px(215), rope);

    u.Label3 = form.label(QStringLiteral("Label3"), px(8), px(364), px(200), px(20), QStringLiteral("Λεπτομέρειες"));
    u.Label3->setFontBold(true);
    u.Label3->setForeColor(heading);
    u.Image2 = form.image(QStringLiteral("Image2"), px(8), px(386), px(480), px(296), QStringLiteral("Form182b_Image2.svg"));

    u.Text1 = form.multiLineText(
        QStringLiteral("Text1"), px(500), px(364), px(492), px(276),
        QStringLiteral(
            "ΡΥΘΜΙΣΗ ΤΗΣ ΚΕΡΑΙΑΣ\r\n"
            "1) Κρεμαστε την ετοιμη κεραια στην θεση λειτουργιας της.\r\n"
            "2) Εκπεμποντας λιγα Watt στα 15 m, ρυθμιστε το μηκος του βραχυκυκλωτηρα της φουρκετας για "
            "χαμηλα στασιμα.\r\n"
            "3) Με την φουρκετα ετσι ρυθμισμενη, ρυθμιστε τα μηκη των σκελων των οδηγων στοιχειων, πρωτα "
            "στα 10 m και μετα στα 20 m, ωσπου τα στασιμα να ειναι σε λογικα ορια και σε αυτες τις ζωνες, "
            "χωρις να πειραξετε ξανα την φουρκετα.\r\n"
            "4) Στερεωστε το ομοαξονικο καλωδιο στο μεσο του βραχυκυκλωτηρα με ταινια.\r\n"
            "5) Η κατασκευη ταιριαζει και για φορητη χρηση.\r\n"
            "\r\n"
            "ΑΡΧΗ ΛΕΙΤΟΥΡΓΙΑΣ\r\n"
            "Η κεραια ειναι μια Yagi 2 στοιχειων για 3 ζωνες με απολαβη περιπου 4.5 dBd."));
    u.Text1->setScrollBars(2);
    u.Command1 = form.button(QStringLiteral("Command1"), px(500), px(648), px(160), px(34), QStringLiteral("Eκτύπωση"));
    // The button calls the same handler as a print menu item, although this page builds no menu of
    // its own.
    u.Command1->Click = [this] { mnuPrintItem_Click(); };
}

RF_REGISTER_PAGE(Form182b);
