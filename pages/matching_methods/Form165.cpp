/*
 * Configures the shared hairpin page for a Yagi's driven element. The constructor hands
 * HairpinPage its title, light constant, A caption, formats and three flags. The overrides supply
 * start values, the resistance check and the help menu, and fromYagi fills the page and shows it.
 */
#include "pages/matching_methods/Form165.h"

#include "app/input_check.h"
#include "platform/numbers.h"

Form165::Form165()
    : HairpinPage(QStringLiteral("Form165"),
                  {QStringLiteral(" Προσαρμογη ενεργου στοιχειου κεραιας Yagi-Uda  με διαταξη τυπου φουρκετας "),
                   matching::kLightRounded, QStringLiteral("Μηκος Διπολου  χωρις προσαυξησεις: Α="),
                   QStringLiteral("####0.00 μΗ"), QStringLiteral("####0.00 m"), true, false, true})
{
}

void Form165::Form_Load() { setStartValues(29.3, 10, 3, 50, 20, 50); }

bool Form165::resistanceOk(double R, double Z0)
{
    // R must lie strictly between 0 and Z0: with Z0 = 50, 20 passes, while both 0 and 50 are
    // refused with the same message.
    return rf::inputOk(R > 0 && R < Z0, resistanceMessage());
}

void Form165::addHelp() { addHelpMenu(); }

void Form165::fromYagi(double f, double d, double R, double drivenLength)
{
    auto &page = rf::pages().get<Form165>();
    Ui &u = page.ui();
    matching_page::writeLocked(u.Text1, f);
    matching_page::writeLocked(u.Text2, d);
    u.Text5->setText(rf::numText(R));
    // The driven length is cut to 0.978 of itself before it is shown.
    matching_page::showOverlay(u.Label20, rf::fmt(drivenLength * 0.978, QStringLiteral("####0.0 cm")));
    u.Command2->setVisibleFlag(false);
    page.show();
}

RF_REGISTER_PAGE(Form165);
