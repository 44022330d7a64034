/*
 * Solves the monic cubic x³+ax²+bx+c=0 by Cardano's method. build lays out three root rows, each
 * with a fourth text cell, and Form_Load fills sample coefficients. Command1_Click computes Q, R
 * and the discriminant D=Q³+R². From D it chooses one real root with a complex pair, a repeated
 * real root, or three real roots by trigonometry. It then fills twelve texts whose slots follow
 * results().
 */
#include "pages/maths/Form4001.h"

#include "platform/numbers.h"

#include <cmath>

using rf::px;

void Form4001::build(rf::Form &form)
{
    form.setCaption(QStringLiteral("4.2  Λυση της εξισωσης τριτου βαθμου   χ^3+αχ^2+βχ+γ=0"));
    form.setClientSize(px(1016), px(690));
    Ui &u = ui_;
    rf::Label *head =
        form.label(QStringLiteral("Label1"), px(280), px(40), px(440), px(34), QStringLiteral("χ^3+αχ^2+βχ+γ=0"));
    head->setFontSize(18);
    head->setFontBold(true);
    head->setAlignment(rf::Label::Center);
    polynomial::equationRow(form, u, 220, 110,
                            {{"Label14", "χ^3"}, {"Text1", nullptr}, {"Label2", "χ^2"}, {"Text2", nullptr},
                             {"Label3", "χ"}, {"Text3", nullptr}, {"Label4", "=0"}},
                            6);
    const polynomial::Cell t1{"Label13", u.Label13}, t2{"Label19", u.Label19}, t3{"Label20", u.Label20};
    polynomial::rootRow(form, 200, 230, "Label5", "χ1=", {"Label7", u.Label7}, {"Label8", u.Label8}, {"Label9", u.Label9},
                        &t1);
    polynomial::rootRow(form, 200, 270, "Label6", "χ2=", {"Label10", u.Label10}, {"Label11", u.Label11},
                        {"Label12", u.Label12}, &t2);
    polynomial::rootRow(form, 200, 310, "Label15", "χ3=", {"Label16", u.Label16}, {"Label17", u.Label17},
                        {"Label18", u.Label18}, &t3);
    polynomial::buttons(
        form, u, 60, 256, 370, [this] { Command1_Click(); }, [this] { polynomial::clear(ui_, results()); });
}

void Form4001::Form_Load()
{
    polynomial::start(ui_, "20", "8", "1");
}

// Row by row: value, sign, imaginary part, text.
std::vector<rf::Label *> Form4001::results() const
{
    const Ui &u = ui_;
    return {u.Label7,  u.Label8,  u.Label9,  u.Label13, u.Label10, u.Label11,
            u.Label12, u.Label19, u.Label16, u.Label17, u.Label18, u.Label20};
}

void Form4001::Command1_Click()
{
    Ui &u = ui_;
    pi = 4 * std::atan(1.0);
    polynomial::read(u, a, b, c);
    std::vector<QString> t(12);
    auto num = [](double v) { return rf::fmt(v, QStringLiteral("###########0.0000")); };
    // All coefficients zero means x³=0; this case is reported with its own messages and returns
    // before Q and R are formed.
    if (a == 0 && b == 0 && c == 0) {
        t[0] = t[4] = t[8] = rf::fmt(0, QStringLiteral("###########0.00"));
        t[3] = QStringLiteral("1η ριζα μηδενικη χ1=0 ");
        t[7] = QStringLiteral("2η ριζα μηδενικη χ2=0 ");
        t[11] = QStringLiteral("3η ριζα μηδενικη χ3=0");
        polynomial::show(results(), t);
        return;
    }
    Q = (3 * b - a * a) / 9;
    R = (9 * b * a - 27 * c - 2 * a * a * a) / 54;
    D = Q * Q * Q + R * R;
    // D>0: S and T are the cube roots of R±√D, the real root is S+T−a/3, and p and q are the real
    // and imaginary parts of the complex pair; x2 and x3 keep only p.
    if (D > 0) {
        const double s = std::sqrt(D);
        S = polynomial::cbrt(R + s);
        T = polynomial::cbrt(R - s);
        x1 = S + T - a / 3;
        const double p = -(S + T) / 2 - a / 3, q = (std::sqrt(3.0) / 2) * (S - T);
        x2 = x3 = p;
        t[0] = num(x1);
        t[3] = QStringLiteral("1η ριζα πραγματικη ");
        t[4] = num(p);
        t[5] = QStringLiteral("+j");
        t[6] = num(q);
        t[7] = QStringLiteral("2η ριζα μιγαδικη ");
        t[8] = num(p);
        t[9] = QStringLiteral("-j");
        t[10] = num(q);
        t[11] = QStringLiteral("3η ριζα μιγαδικη ");
    } else if (D == 0) {
        S = polynomial::cbrt(R);
        x1 = 2 * S - a / 3;
        x2 = x3 = -S - a / 3;
        t[0] = num(x1);
        t[3] = QStringLiteral("1η ριζα πραγματικη ");
        t[4] = num(x2);
        t[7] = QStringLiteral("2η ριζα πραγματικη χ2=χ3 ");
        t[8] = num(x3);
        t[11] = QStringLiteral("3η ριζα πραγματικη χ3=χ2");
    } else {
        // D<0 forces Q<0, so √(−4Q) below is real. theta is the angle of R + j√(−D), which lies in
        // (0, π). atan alone gives (−π/2, π/2), so π is added when R<0, and R=0 is set to π/2.
        // Example: a=−6, b=11, c=−6 gives Q=−1/3, R=0, theta=π/2 and k≈1.1547, so x1, x2, x3 are
        // 3, 2 and 1.
        if (R > 0)
            theta = std::atan(std::sqrt(-D) / R);
        else if (R == 0)
            theta = pi / 2;
        else
            theta = std::atan(std::sqrt(-D) / R) + pi;
        const double k = std::sqrt(-4 * Q);
        x1 = k * std::cos(theta / 3) - a / 3;
        x2 = k * std::cos((4 * pi + theta) / 3) - a / 3;
        x3 = k * std::cos((2 * pi + theta) / 3) - a / 3;
        t[0] = num(x1);
        t[3] = QStringLiteral("1η ριζα πραγματικη ");
        t[4] = num(x2);
        t[7] = QStringLiteral("2η ριζα πραγματικη ");
        t[8] = num(x3);
        t[11] = QStringLiteral("3η ριζα πραγματικη ");
    }
    polynomial::show(results(), t);
}

RF_REGISTER_PAGE(Form4001);
