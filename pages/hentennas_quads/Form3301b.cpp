/*
 * Lays out the Hentenna principle window: a white window with the shared file menu, the drawing of
 * the unfolded frame across the top, and the note on the currents in a multi-line box beneath it.
 */
#include "pages/hentennas_quads/Form3301b.h"

void Form3301b::build(rf::Form &form)
{
    form.setCaption(QStringLiteral("Αρχη λειτουργιας Hentennas"));
    form.setClientSize(9600, 7800);
    form.setBackColor(rf::bgr(0xFFFFFF));
    addFileMenu(QStringLiteral("Αρχειο"), QStringLiteral("mnuFileItem"), QStringLiteral("mnuTipotaItem"));
    ui_.Image1 = form.image(QStringLiteral("Image1"), 120, 120, 9360, 5640, QStringLiteral("Form3301b_Image1.svg"));
    ui_.Text1 = form.multiLineText(
        QStringLiteral("Text1"), 120, 5880, 9360, 1800,
        QStringLiteral("Τα ρευματα a,c – e,g – h,j ειναι αντιθετα ανα ζευγη και αλληλοεξουδετερωνονται, ενω τα "
                       "συμφασικα ρευματα b,f,i προστιθενται και δημιουργουν το ακτινοβολουμενο πεδιο."));
}

RF_REGISTER_PAGE(Form3301b);
