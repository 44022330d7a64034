/*
 * Builds the size chooser for complex linear systems: three option buttons in a frame, each
 * opening the solver page of its size, beside a bold heading and a text box showing the general
 * form Z·X=U.
 */
#include "pages/maths/Form4003.h"

using rf::px;

void Form4003::build(rf::Form &form)
{
    form.setCaption(QStringLiteral("4.3   Λυση γραμμικου συστηματος n εξισωσεων με n αγνωστους, με μιγαδικους συντελεστες"));
    form.setClientSize(px(1016), px(690));
    rf::Frame *f1 = form.frame(QStringLiteral("Frame1"), px(40), px(40), px(360), px(140),
                               QStringLiteral("Πληθος Αγνωστων Χ Εξισωσεις="));
    const char *const sizes[] = {"2x2", "3x3", "4x4"};
    for (int i = 0; i < 3; ++i) {
        rf::OptionButton *o = form.option(QStringLiteral("Option%1").arg(i + 1), px(24), px(30 + 34 * i), px(120), px(26),
                                          QString::fromLatin1(sizes[i]), false, f1);
        // Option i+1 opens Form4003x(i+2), so 2x2, 3x3 and 4x4 map to Form4003x2, Form4003x3 and
        // Form4003x4.
        const QString page = QStringLiteral("Form4003x%1").arg(i + 2);
        // page is captured by value, so each button keeps its own page name after the loop ends.
        o->Click = [page] { rf::openPage(page); };
    }
    form.label(QStringLiteral("Label1"), px(440), px(40), px(420), px(22), QStringLiteral("Γενικη Μορφη  (nxn)  [Z]*[X]=[U]"))
        ->setFontBold(true);
    // The empty first entry makes the joined text start with a blank line.
    const QStringList lines = {QString(),
                               QStringLiteral("     Z11*x1+Z12*x2+....+Z1n*xn=U1"),
                               QStringLiteral("     Z21*x1+Z22*x2+....+Z2n*xn=U2"),
                               QStringLiteral("     ...."),
                               QStringLiteral("     ...."),
                               QStringLiteral("     ...."),
                               QStringLiteral("     Zn1*x1+Zn2*x2+....+Znn*xn=Un")};
    form.multiLineText(QStringLiteral("Text1"), px(440), px(70), px(360), px(150), lines.join(QLatin1Char('\n')));
}

RF_REGISTER_PAGE(Form4003);
