/*
 * Builds the radiation picture page. The window is 40 px larger than the shared radiation
 * pictures, which are placed at (20, 20) and have their title made bold.
 */
#include "pages/multiband_dipoles/Form3104VDiagramma.h"

void Form3104VDiagramma::build(rf::Form &form)
{
    using rf::px;
    openline::pictureWindow(*this, form, QStringLiteral("1.1.25b  Aκτινοβολια κεραιων πολων μηκων κυματος λ"),
                            openline::kRadiationWidth + px(40), openline::kRadiationHeight + px(40));
    ui_.radiation = openline::radiationPictures(form, px(20), px(20), QStringLiteral("Label1"), 1, 2);
    ui_.radiation.title->setFontBold(true);
}

RF_REGISTER_PAGE(Form3104VDiagramma);
