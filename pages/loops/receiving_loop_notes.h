#pragma once
// What the two receiving-loop picture pages (Form1601, Form1602) share:
// the window with its file menu and the note asking builders to report.

#include "app/page.h"
#include "platform/form.h"

namespace receiving_loop {

// The window: caption, client area w × h pixels, white, and the file menu
// with the print item under the page's own name.
void pictureWindow(rf::Page &page, rf::Form &f, const QString &caption, double w, double h,
                   const QString &printName);

// The note to those who build the loop, at l, t (pixels), w wide.
rf::Label *buildersNote(rf::Form &f, const QString &name, double l, double t, double w);

} // namespace receiving_loop
