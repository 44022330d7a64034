/*
 * Shows a heading and two fixed pictures of loop shapes side by side. Nothing is read or
 * calculated, and no value is written into this page.
 */
#include "pages/loops/Form3302c.h"

#include "pages/loops/simple_loop_page.h"

void Form3302c::build(rf::Form &f)
{
    // An empty drawing name is passed; the content is the two images placed below the heading.
    simple_loops::loopWindow(*this, f, QStringLiteral("Διαφορες μορφές βροχοκεραιών"), 1000, 650, QString(),
                             QStringLiteral("mnuTipotaItem"), QStringLiteral("Αρχείο"));
    Ui &u = ui_;
    u.Label1 = simple_loops::mark(f, QStringLiteral("Label1"), 10, 8, 980, QStringLiteral("Διάφορες μορφές βροχοκεραιών"),
                                  Qt::black, true, 26);
    u.Label1->setFontSize(12);
    u.Image2 = f.image(QStringLiteral("Image2"), rf::px(10), rf::px(40), rf::px(480), rf::px(600),
                       QStringLiteral("Form3302c_Image2.svg"));
    u.Image1 = f.image(QStringLiteral("Image1"), rf::px(500), rf::px(40), rf::px(490), rf::px(600),
                       QStringLiteral("Form3302c_Image1.svg"));
}

RF_REGISTER_PAGE(Form3302c);
