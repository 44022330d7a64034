#include "pages/matching_methods/Form165b.h"

#include "app/input_check.h"

Form165b::Form165b()
    : HairpinPage(QStringLiteral("Form165b"),
                  {QStringLiteral("5.5  Προσαρμογη  διπολου   με διαταξη τυπου φουρκετας"), matching::kLightExact,
                   QStringLiteral("Μηκος Διπολου : Α="), QStringLiteral("####0.000 μΗ"),
                   QStringLiteral("####0.000 m"), false, true, false})
{
}

void Form165b::Form_Load()
{
    setStartValues(144.3, 2.5, 2.5, 25, 15, 50);
    ui_.Text5->setToolTip(
        QStringLiteral("H αντισταση εισοδου πρεπει να ειναι < 50 Ω αλλως η φουρκετα δεν προσαρμοζει"));
}

// A resistance at or above Z0 gets its own message; one of 0 or below the
// message of the Yagi hairpin page, rather than a press that silently does
// nothing.
bool Form165b::resistanceOk(double R, double Z0)
{
    return rf::inputOk(R != Z0, QStringLiteral(" Η προσαρμογη γινεται χωρις Φουρκετα ")) &&
           rf::inputOk(!(R > Z0), QStringLiteral(" Η προσαρμογη δεν μπορει να γινει με Φουρκετα ")) &&
           rf::inputOk(R > 0, resistanceMessage());
}

void Form165b::addHelp() { matching_page::aboutFirstHelpMenu(*this); }

RF_REGISTER_PAGE(Form165b);
