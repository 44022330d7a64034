/*
 * Solves αx²+βx+γ=0 for real coefficients on one page. build lays out the equation row, two root
 * rows and the message label through polynomial helpers, and Form_Load puts sample coefficients in
 * the boxes. Command1_Click reads a, b and c and picks the case from them and the discriminant. It
 * writes up to seven texts into a vector and hands it to polynomial::show with results(), whose
 * label order gives each slot its meaning.
 */
#include "pages/maths/Form4000.h"

#include "platform/numbers.h"

#include <cmath>

using rf::px;

void Form4000::build(rf::Form &form)
{
    form.setCaption(QStringLiteral("4.1  Λυση της εξισωσης δευτερου βαθμου  αχ^2+βχ+γ=0"));
    form.setClientSize(px(1016), px(690));
    addFileMenu(QStringLiteral("Αρχειο"), QStringLiteral("mnuFileItem"), QStringLiteral("mnuTipota1Item"));
    Ui &u = ui_;
    rf::Label *head = form.label(QStringLiteral("Label1"), px(300), px(40), px(400), px(34), QStringLiteral("αχ^2+βχ+γ=0"));
    head->setFontSize(18);
    head->setFontBold(true);
    head->setAlignment(rf::Label::Center);
    polynomial::equationRow(form, u, 260, 110,
                            {{"Text1", nullptr}, {"Label2", "χ^2"}, {"Text2", nullptr}, {"Label3", "χ"},
                             {"Text3", nullptr}, {"Label4", "=0"}},
                            5);
    polynomial::rootRow(form, 200, 230, "Label5", "χ1=", {"Label7", u.Label7}, {"Label8", u.Label8}, {"Label9", u.Label9});
    polynomial::rootRow(form, 200, 270, "Label6", "χ2=", {"Label10", u.Label10}, {"Label11", u.Label11},
                        {"Label12", u.Label12});
    u.Label13 = form.label(QStringLiteral("Label13"), px(560), px(250), px(300), px(22), QStringLiteral("Label13"));
    u.Label13->setFontBold(true);
    polynomial::buttons(
        form, u, 60, 236, 330, [this] { Command1_Click(); }, [this] { polynomial::clear(ui_, results()); });
}

void Form4000::Form_Load()
{
    polynomial::start(ui_, "-21", "-4", "3");
}

std::vector<rf::Label *> Form4000::results() const
{
    const Ui &u = ui_;
    // Slots 0–2 are root 1 as value, sign and imaginary part, slots 3–5 are root 2 the same way,
    // and slot 6 is the message, so t in Command1_Click must follow this order.
    return {u.Label7, u.Label8, u.Label9, u.Label10, u.Label11, u.Label12, u.Label13};
}

void Form4000::Command1_Click()
{
    Ui &u = ui_;
    polynomial::read(u, a, b, c);
    // Label7 … Label13; what an outcome does not write is emptied
    std::vector<QString> t(7);
    if (a != 0) {
        // Example: a=1, b=−4, c=3 gives D=16−12=4, so x1=(2+4)/2=3 and x2=(4−2)/2=1.
        D = b * b - 4 * a * c;
        if (D == 0) {
            x1 = (-b / 2) / a;
            t[0] = t[3] = rf::fmt(x1, QStringLiteral("########0.00"));
            t[6] = QStringLiteral("Υπαρχει μια ριζα διπλη  χ1=χ2");
        } else if (D > 0) {
            x1 = (std::sqrt(D) - b) / 2 / a;
            x2 = (-b - std::sqrt(D)) / 2 / a;
            t[0] = rf::fmt(x1, QStringLiteral("####0.000"));
            t[3] = rf::fmt(x2, QStringLiteral("####0.000"));
            t[6] = QStringLiteral("Δυο ριζες πραγματικες");
        } else {
            // Complex pair: the real part is −b/2a and the imaginary part is √(−D)/2a. With a=1,
            // b=2, c=5, D=−16 and the roots read −1 +j 2 and −1 −j 2. The fabs keeps a negative a
            // from flipping the signs fixed in t[1] and t[4].
            x1 = (-b / 2) / a;
            x2 = std::sqrt(-D) / 2 / a;
            t[0] = t[3] = rf::fmt(x1, QStringLiteral("########0.00"));
            t[2] = t[5] = rf::fmt(std::fabs(x2), QStringLiteral("########0.00"));
            t[1] = QStringLiteral("+j");
            t[4] = QStringLiteral("-j");
            t[6] = QStringLiteral("Δυο ριζες μιγαδικες");
        }
    } else if (b != 0) {
        x1 = -c / b;
        t[0] = rf::fmt(x1, QStringLiteral("###########0.00"));
        t[6] = QStringLiteral("Υπαρχει μονο μια ριζα η χ1");
    } else if (c != 0) {
        t[6] = QStringLiteral("Η λυση ειναι αδυνατη");
    } else {
        t[6] = QStringLiteral("Η λυση ειναι αοριστη");
    }
    polynomial::show(results(), t);
}

RF_REGISTER_PAGE(Form4000);
