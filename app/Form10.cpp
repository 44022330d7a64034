/*
 * Builds the theory page: a white window with a fixed caption and client size whose text is
 * printed on the page's surface when it loads. The lines come from textLines() and are placed by
 * printSurfaceText, the same routine the about page uses.
 */
#include "app/Form10.h"

using namespace rf;

Form10::Form10() : Page(QStringLiteral("Form10")) {}

std::vector<SurfaceTextLine> Form10::textLines()
{
    return {
        {3, 10, QStringLiteral("Η Θεωρια των Εφαρμογων ειναι υπο συνταξη")},
        {5, 2, QStringLiteral("Παρακληση οποιος ραδιοερασιτεχνης συναντα ")},
        {6, 2, QStringLiteral("καποιο προβλημα ή διαπιστωνει  καποια ")},
        {7, 2, QStringLiteral("δυσλειτουργια στο προγραμμα ή εχει ")},
        {8, 2, QStringLiteral("καποια ιδεα για την βελτιωση και προσθηκη ")},
        {9, 2, QStringLiteral("του ,παρακαλω ή να μου στειλει καποιο")},
        {10, 2, QStringLiteral("μηνυμα στο  info@example.org ")},
        {11, 2, QStringLiteral("ή να με βρει στον αερα, στις ζωνες μας.")},
        {12, 2, QStringLiteral("Ευχαριστω εκ των προτερων ")},
        {13, 2, QStringLiteral("  ")},
        {14, 2, QStringLiteral(" Σημειωση: Ο αριθμος καθε εκδοσης δηλωνει ")},
        {15, 2, QStringLiteral(" το πληθος των εφαρμογων που περιλαμβανονται σ'αυτήν")},
        {16, 2, QStringLiteral(" Αν εχετε παλαια εκδοση αναζητειστε την τελευταια γιατι")},
        {17, 2, QStringLiteral(" σε καθε νεοτερη γινονται βελτιωσεις και προσθηκες")},
        {19, 1, QStringLiteral("  ") + QString(66, QLatin1Char('*'))},
    };
}

void Form10::build(Form &f)
{
    f.setCaption(QStringLiteral("ΟΛΙΓΗ ΘΕΩΡΙΑ ΓΙΑ ΤΗΝ ΕΦΑΡΜΟΓΗ"));
    f.setClientSize(10770, 9090);
    f.setBackColor(Qt::white);
}

void Form10::Form_Load()
{
    // Printed once, at load, in a size-18 page font. The canvas keeps the text, so it is not
    // redrawn later.
    printSurfaceText(*form().surface(), textLines(), pageFont(18, true), bgr(0xFF0000));
}

RF_REGISTER_PAGE(Form10);
