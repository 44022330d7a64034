/*
 * Lays out the construction page of the coaxial collinear: a window without inputs that holds
 * seven pictures and one bold caption for variant γ. build() is its only method.
 */
#include "pages/vhf_verticals/Form3203b.h"

#include "pages/vhf_verticals/collinear_page.h"

void Form3203b::build(rf::Form &form)
{
    using rf::px;
    collinear::pageWindow(*this, form,
                          QStringLiteral("1.2.4b  Λεπτομερειες κατασκευης CoCo κεραιας και μια αλλη ιδεα γ) οπου ολλα "
                                         "τα τμηματα ειναι λ/2"),
                          1000, 700, false);
    Ui &u = ui_;
    // Each picture's file name is built from its control name, so Image4 loads
    // Form3203b_Image4.svg; renaming a control also means renaming its file.
    auto picture = [&](const char *name, double x, double y, double w, double h) {
        const QString n = QString::fromUtf8(name);
        return form.image(n, px(x), px(y), px(w), px(h), QStringLiteral("Form3203b_%1.svg").arg(n));
    };
    // Preparing and joining the sections across the top.
    u.Image1 = picture("Image1", 8, 8, 400, 150);
    u.Image3 = picture("Image3", 8, 166, 400, 110);
    u.Image2 = picture("Image2", 416, 8, 320, 268);
    // The whole antenna and the variant with the cup.
    u.Image4 = picture("Image4", 8, 286, 300, 406);
    u.Label1 = form.label(QStringLiteral("Label1"), px(316), px(286), px(300), px(20),
                          QStringLiteral("γ)  Λυση με κυπελο χαλκου (λ/4)*0,95"));
    u.Label1->setFontBold(true);
    u.Label1->setTransparent(true);
    u.Image5 = picture("Image5", 316, 308, 300, 384);
    // The photographs.
    u.Image6 = picture("Image6", 744, 8, 248, 268);
    u.Image7 = picture("Image7", 624, 286, 368, 406);
}

RF_REGISTER_PAGE(Form3203b);
