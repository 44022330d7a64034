/*
 * Builds a picture-only page. The window is 900 × 600 px, the antenna drawing fills it, and a 100
 * × 56 transceiver picture sits near its bottom-right corner; nothing is wired to events.
 */
#include "pages/multiband_dipoles/Form114.h"

#include "pages/multiband_dipoles/open_line_page.h"

void Form114::build(rf::Form &form)
{
    using rf::px;
    openline::pictureWindow(*this, form, QStringLiteral("1.1.13  Πολυζωνικη κεραια για τους 10/18/24 ΜΗΖ"), px(900),
                            px(600));
    ui_.Image1 = form.image(QStringLiteral("Image1"), 0, 0, px(900), px(600), QStringLiteral("Form114_Image1.svg"));
    ui_.Image2 = form.image(QStringLiteral("Image2"), px(770), px(520), px(100), px(56),
                            QStringLiteral("Transceiver.svg"));
}

RF_REGISTER_PAGE(Form114);
