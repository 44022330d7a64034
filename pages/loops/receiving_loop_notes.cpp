/*
 * Builds the common parts of the receiving-loop picture pages: a white window of a given size with
 * a file menu, and a wrapped, bold, blue note to builders. The page must be passed in because the
 * standard print and exit items are added through it.
 */
#include "pages/loops/receiving_loop_notes.h"

namespace receiving_loop {

void pictureWindow(rf::Page &page, rf::Form &f, const QString &caption, double w, double h, const QString &printName)
{
    f.setCaption(caption);
    f.setClientSize(rf::px(w), rf::px(h));
    f.setBackColor(rf::bgr(0xFFFFFF));
    rf::MenuItem *file = f.menu(QStringLiteral("mnuFileItem"), QStringLiteral("Αρχειο"));
    // The print item takes the page's own name, and a separator sits between it and Exit.
    page.addStandardItem(rf::Page::StandardItem::Print, file, printName);
    file->add(QStringLiteral("mnuTipotaItem"), QStringLiteral("-"));
    page.addStandardItem(rf::Page::StandardItem::Exit, file);
}

rf::Label *buildersNote(rf::Form &f, const QString &name, double l, double t, double w)
{
    rf::Label *note = f.label(name, rf::px(l), rf::px(t), rf::px(w), rf::px(40),
                              QStringLiteral("Οσοι κατασκευασουν την κεραια παρακαλουνται να ενημερωσουν για τα "
                                             "αποτελεσματα τους."));
    // The note is 40 pixels high and wraps, so the long text fits on two lines within w.
    note->setWordWrap(true);
    note->setForeColor(rf::bgr(0xC00000));   // blue
    note->setFontBold(true);
    return note;
}

} // namespace receiving_loop
