/*
 * Builds the static flat-pattern window: a fixed drawing on the left and a column of framed, bold,
 * yellow value labels on the right. Their pointers go into ui_ so the horn pages can fill them.
 * Nothing here computes or handles clicks.
 */
#include "pages/horns/Form205b.h"

#include "platform/form.h"

namespace form205b {
const QColor kValueBack(0xFF, 0xFF, 0x80);

// Makes a 46 px frame at (l, t) with the caption, and a value label inset 8 px at each side and 20
// px down, so the label is w − 16 wide. Only the label is returned.
rf::Label *framedValue(rf::Form &form, const char *frameName, const char *caption, const char *name, double l,
                       double t, double w)
{
    using rf::px;
    rf::Frame *frame =
        form.frame(QString::fromLatin1(frameName), px(l), px(t), px(w), px(46), QString::fromUtf8(caption));
    rf::Label *value = form.label(QString::fromLatin1(name), px(8), px(20), px(w - 16), px(18), QString(), frame);
    value->setBackColor(kValueBack);
    value->setFontBold(true);
    return value;
}
} // namespace form205b

void Form205b::build(rf::Form &form)
{
    using namespace form205b;
    using rf::px;
    form.setCaption(QStringLiteral("1.6.7 b    Aναπτυγμα πυραμιδοειδους χοανης "));
    form.setClientSize(px(900), px(372));
    form.setBackColor(QColor(0xFF, 0xFF, 0xFF));
    addFileMenu();
    // The development: plates 1 … 4 between A…Ε and α…ε, apexes, MN, PQ,
    // the corner marks.
    form.image(QStringLiteral("Image1"), 0, px(6), px(560), px(360), QStringLiteral("Form205b_Image1.svg"));

    Ui &u = ui_;
    // Two columns at x 568 and 736, each 160 wide. The edge frame spans both, 2·160 + 8 = 328,
    // ending at 896 inside the 900 px client width.
    constexpr double c1 = 568, c2 = 736, w = 160;
    u.Label28 = framedValue(form, "Frame1", "Γωνιες  1 = 3 =", "Label28", c1, 6, w);
    u.Label29 = framedValue(form, "Frame2", "Γωνιες 2=4=", "Label29", c2, 6, w);
    u.Label7 = framedValue(form, "Frame3", "Ακμες Αα=Ββ=Γγ=Δδ=Εε=", "Label7", c1, 56, 2 * w + 8);
    u.Label8 = framedValue(form, "Frame4", "MN=", "Label8", c1, 106, w);
    u.Label36 = framedValue(form, "Frame5", "PQ=", "Label36", c2, 106, w);
    u.Label3 = framedValue(form, "Frame6", "Μηκη ΑΒ=ΓΔ=", "Label3", c1, 156, w);
    u.Label4 = framedValue(form, "Frame7", "Μηκη ΒΓ=ΔΕ=", "Label4", c2, 156, w);
    u.Label1 = framedValue(form, "Frame8", "Μηκη  αβ=γδ=", "Label1", c1, 206, w);
    u.Label2 = framedValue(form, "Frame9", "Μηκη βγ=δε=", "Label2", c2, 206, w);

    // The corner angles, each after its mark.
    struct Corner {
        const char *markName, *mark, *name;
        rf::Label *Ui::*label;
        double l, t;
    };
    // Each corner is a green mark label followed by a value label. The member pointer lets one
    // loop store each value into its own Ui field.
    const Corner corners[] = {
        {"Label43", "φ^=", "Label39", &Ui::Label39, c1, 266},
        {"Label44", "ω^=", "Label40", &Ui::Label40, c2, 266},
        {"Label45", "θ^=", "Label41", &Ui::Label41, c1, 300},
        {"Label46", "q^=", "Label42", &Ui::Label42, c2, 300},
    };
    for (const Corner &c : corners) {
        rf::Label *mark = form.label(QString::fromLatin1(c.markName), px(c.l), px(c.t), px(36), px(20),
                                     QString::fromUtf8(c.mark));
        mark->setForeColor(QColor(0x00, 0x60, 0x00));
        mark->setFontBold(true);
        // The value label starts 38 px after the mark and takes the rest of the column, w − 38 =
        // 122 px.
        rf::Label *value = form.label(QString::fromLatin1(c.name), px(c.l + 38), px(c.t), px(w - 38), px(20));
        value->setBackColor(kValueBack);
        value->setFontBold(true);
        // Stores the label through the member pointer, e.g. into Label39 for the φ^ row.
        u.*c.label = value;
    }
}

RF_REGISTER_PAGE(Form205b);
