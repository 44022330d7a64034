#include "pages/baluns_filters/Form7009a.h"

namespace {
constexpr double T(double px) { return px * 15; }
} // namespace

void Form7009a::build(rf::Form &f)
{
    f.setCaption(QStringLiteral("Αλλες Ιδέες Μικτών"));
    f.setClientSize(15240, 10080);
    f.setBackColor(rf::bgr(0xFFFFFF));
    addFileMenu(QStringLiteral("Αρχείο"));

    Ui &u = ui_;
    u.Image1 = f.image(QStringLiteral("Image1"), T(8), T(8), T(440), T(300), QStringLiteral("Form7009a_Image1.svg"));
    u.Image2 = f.image(QStringLiteral("Image2"), T(480), T(8), T(520), T(300), QStringLiteral("Form7009a_Image2.svg"));
    u.Image3 = f.image(QStringLiteral("Image3"), T(8), T(340), T(520), T(260), QStringLiteral("Form7009a_Image3.svg"));
    u.Label1 = f.label(QStringLiteral("Label1"), T(560), T(440), T(210), T(40),
                       QStringLiteral("Ρυθμιση στο μεσο της ζωνης:                       (146+ 430)/2  =288ΜΗΖ "));
    u.Label1->setWordWrap(true);
    u.Label1->setFontBold(true);
    u.Label1->setForeColor(rf::bgr(0x0000C0));
    // The arrow from the note up to the 288 MHz mark of the response.
    const QColor red = rf::bgr(0x0000C0);
    u.arrow[0] = f.line(QStringLiteral("Line1"), T(600), T(436), T(240), T(200), red);
    u.arrow[1] = f.line(QStringLiteral("Line2"), T(240), T(200), T(254), T(220), red);
    u.arrow[2] = f.line(QStringLiteral("Line3"), T(240), T(200), T(262), T(204), red);
    for (rf::Line *l : u.arrow)
        l->setBorderWidth(2);
}

// This page handles no mouse event: no contents popup on its surface.
void Form7009a::Form_Load() { form().surface()->onRightRelease = nullptr; }

RF_REGISTER_PAGE(Form7009a);
