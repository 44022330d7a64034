/*
 * Builds the tips page and keeps its check box in step with the main window's. A click on the box,
 * or a normal close, goes through storeBoxState. That copies the box into ShowTips, sets Form1's
 * box to match and writes the flag. unloadWithoutStoring clears storeOnUnload_ around its unload()
 * call, so that one close skips the copy.
 */
#include "app/Form8.h"

#include "app/Form1.h"
#include "lib/module1.h"

#include <QApplication>
#include <QPalette>

using namespace rf;

Form8::Form8() : UiPage(QStringLiteral("Form8")) {}

void Form8::build(Form &f)
{
    f.setCaption(QStringLiteral("ΣΥΜΒΟΥΛΕΣ"));
    f.setClientSize(7905, 3225);
    // The page background follows the application palette, unlike the other pages, which are
    // white.
    f.setBackColor(QApplication::palette().color(QPalette::Window));   // the system's menu colour
    f.setWindowIcon(programIcon());

    // First in tab order.
    ui_.Check1 = f.check(QStringLiteral("Check1"), 120, 2880, 2535, 255,
                         QStringLiteral("Εμφανιση κατα την εκκινηση"), 1);
    ui_.Check1->setBackColor(Qt::white);

    const QString br = CrLf();
    const QString text = QStringLiteral("ΠΡΟΣΟΧΗ !") + br +
        QStringLiteral("Για να δουλεύει σωστά αυτo το πρόγραμμα, πρέπει να γίνουν στον υπολογιστή σας") + br +
        QStringLiteral("οι παρακάτω ρυθμίσεις :") + QString(116, QLatin1Char(' ')) + br +
        QStringLiteral("1) Υπολογιστής μου>Πίνακας Έλεγχου> Οθόνη>Ρυθμίσεις") + br +
        QStringLiteral("     * Η ανάλυση Οθόνης να γίνει  1024  X  768") + br +
        QStringLiteral("2) Υπολογιστής μου>Πίνακας Έλεγχου>Οθόνη> Ρυθμίσεις>Για Προχωρημένους ") + br +
        QStringLiteral("     * Το μέγεθος γραμματοσειράς να γίνει  Μικρή Γραμματοσειρά .") + br +
        br +
        QStringLiteral("Tους δεκαδικούς αριθμούς  θα τους γράφομε  με τελεία και όχι με κόμμα (π.χ 7.05 και όχι  7,05 )") + br +
        QString(71, QLatin1Char(' ')) + br +
        QStringLiteral("Καλή επιτυχία στις κατασκευές σας και καλές επαφές !") + br;
    ui_.Text1 = f.multiLineText(QStringLiteral("Text1"), 240, 240, 7455, 2415, text);
    ui_.Text1->setLocked(true);
    ui_.Text1->setBackColor(QColor(255, 224, 192));
    ui_.Text1->setForeColor(bgr(0xFF0000));

    ui_.Command1 = f.button(QStringLiteral("Command1"), 6000, 2880, 1575, 255, QStringLiteral("Εξοδος"));

    const QColor red = bgr(0x0000FF);
    // Same frame mechanism as the other pages: rows are x1, y1, x2, y2 for the top, bottom, left
    // and right edges.
    Line **frameLines[] = {&ui_.Line1, &ui_.Line2, &ui_.Line3, &ui_.Line4};
    const double ends[4][4] = {{120, 120, 7800, 120}, {120, 2760, 7800, 2760}, {120, 120, 120, 2760},
                               {7800, 120, 7800, 2760}};
    for (int i = 0; i < 4; ++i) {
        *frameLines[i] = f.line(QStringLiteral("Line%1").arg(i + 1), ends[i][0], ends[i][1], ends[i][2],
                                ends[i][3], red);
        (*frameLines[i])->setBorderWidth(3);
    }

    // Both handlers are bound after all the controls exist.
    ui_.Check1->Click = [this] { Check1_Click(); };
    ui_.Command1->Click = [this] { Command1_Click(); };
}

void Form8::storeBoxState()
{
    // Setting the main window's box to another value runs its own handler,
    // which may close this page; nothing of this page is touched afterwards.
    const bool ticked = ui_.Check1->value() != 0;
    ShowTips = ticked ? 1 : 0;
    // Form1 is reached through the page registry and its ui(). This requires Form1 to be built,
    // which holds while the program runs, since Form1 is the main window.
    pages().get<Form1>().ui().Check1->setValue(ticked ? 1 : 0);
    // Writes the flag here too, so it is stored even when setting the main box ran no handler of
    // its own.
    storeTipsFlag();
}

void Form8::Check1_Click() { storeBoxState(); }

void Form8::Command1_Click() { unload(); }

void Form8::Form_Unload()
{
    // A normal close stores the box. During unloadWithoutStoring the flag is false and the main
    // window stores the flag itself.
    if (storeOnUnload_)
        storeBoxState();
}

void Form8::unloadWithoutStoring()
{
    // The flag is cleared only around this unload() call. Any close made later stores the box
    // again.
    storeOnUnload_ = false;
    unload();
    storeOnUnload_ = true;
}

RF_REGISTER_PAGE(Form8);
