/*
 * Builds the thanks page: a locked multi-line text box holding the thanks list, framed by four
 * thick lines. No events are wired, so the page only shows text until it is closed.
 */
#include "app/Form2.h"

#include "lib/module1.h"

using namespace rf;

Form2::Form2() : UiPage(QStringLiteral("Form2")) {}

void Form2::build(Form &f)
{
    f.setCaption(QStringLiteral("Eυχαριστίες"));
    f.setClientSize(6930, 6870);
    f.setBackColor(Qt::white);

    // The empty strings become blank lines between the numbered entries once the list is joined.
    const QStringList lines = {
        QStringLiteral("Eυχαριστώ θερμά τους παρακάτω αγαπητούς φίλους ραδιοερασιτέχνες :"),
        QString(),
        QStringLiteral("1.  Τον φίλο που μέτρησε στην πράξη τις κεραίες του πρώτου κεφαλαίου."),
        QString(),
        QStringLiteral("2.  Τον φίλο που δοκίμασε τους υπολογισμούς των γραμμών μεταφοράς."),
        QString(),
        QStringLiteral("3.  Τον φίλο που κατασκεύασε και μέτρησε φίλτρα και εξασθενητές."),
        QString(),
        QStringLiteral("4.  Τον φίλο που έλεγξε τους τύπους των πηνίων και των μετασχηματιστών."),
        QString(),
        QStringLiteral("5.  Τον φίλο που βρήκε λάθη στα δικτυώματα προσαρμογής."),
        QString(),
        QStringLiteral("6.  Τον φίλο που πρότεινε τις σελίδες των μικροκυματικών ζεύξεων."),
        QString(),
        QStringLiteral("7.  Τον φίλο που σχεδίασε πολλά από τα σχήματα των σελίδων."),
        QString(),
        QStringLiteral("8.  Τον φίλο που δοκίμασε το πρόγραμμα σε πολλούς υπολογιστές."),
        QString(),
        QStringLiteral("9.  Τον φίλο που διάβασε και διόρθωσε τα κείμενα."),
        QString(),
        QStringLiteral("10. Όλους όσους έστειλαν παρατηρήσεις και ιδέες."),
        QString(),
        QStringLiteral("Με φιλικούς χαιρετισμούς,"),
        QStringLiteral("η ομάδα του προγράμματος"),
    };
    // Joining with CrLf() puts each list entry on a line of its own in the box. Locking keeps the
    // text fixed.
    ui_.Text1 = f.multiLineText(QStringLiteral("Text1"), 360, 360, 6375, 6255, lines.join(CrLf()));
    ui_.Text1->setLocked(true);
    ui_.Text1->setForeColor(Qt::black);

    const QColor yellow = bgr(0x00FFFF);
    // Pointers to the Ui members let one loop both create and store all four lines. Each row of
    // ends is x1, y1, x2, y2, in the order top, bottom, left, right. For example, {240, 240, 6840,
    // 240} is horizontal at y = 240, which is the top edge.
    Line **frameLines[] = {&ui_.Line1, &ui_.Line2, &ui_.Line3, &ui_.Line4};
    const double ends[4][4] = {{240, 240, 6840, 240}, {360, 6720, 6840, 6720}, {240, 240, 240, 6720},
                               {6840, 240, 6840, 6720}};
    // The names come out as Line1 to Line4 through arg(i + 1), matching the Ui members.
    for (int i = 0; i < 4; ++i) {
        *frameLines[i] = f.line(QStringLiteral("Line%1").arg(i + 1), ends[i][0], ends[i][1], ends[i][2],
                                ends[i][3], yellow);
        (*frameLines[i])->setBorderWidth(3);
    }
}

RF_REGISTER_PAGE(Form2);
