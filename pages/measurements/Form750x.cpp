/*
 * Builds the reactance page as a caption, a client size of 980 by 690, a file menu and one chart
 * picture filling the window, with nothing to compute.
 */
#include "pages/measurements/Form750x.h"

void Form750x::build(rf::Form &form)
{
    using rf::px;
    form.setCaption(QStringLiteral("10.4b  Διαγραμμα μεταβολης της αεργης αντιδρασης εισοδου Χ(Ω)  κατακορυφου "
                                   "μονοπολου υπερανω τελειου αγωγιμου εδαφους"));
    form.setClientSize(px(980), px(690));
    addFileMenu(QStringLiteral("Αρχειο"), QStringLiteral("mnuFileItem"), QStringLiteral("nuTipota1Item"));
    ui_.Image1 = form.image(QStringLiteral("Image1"), 0, 0, px(980), px(690), QStringLiteral("Form750x_Image1.svg"));
}

RF_REGISTER_PAGE(Form750x);
