/*
 * Lays out and runs a two-part complex-impedance calculator: part 1 turns Z = R + jX into polar
 * form and its admittance Y = 1/Z, and part 2 combines Z1 and Z2 in series or in parallel into Zo
 * and its admittance Yo. build places the rows through the complex_polar helpers, copies the row
 * controls into ui_ and wires the button and option clicks. Each calculation reads its boxes into
 * the R, X and R1…Xo members and clears its own results first. It then either refuses with a
 * message or writes the new results, so stale values never stay beside refused input.
 */
#include "pages/maths/Form26.h"

#include "app/input_check.h"
#include "pages/maths/complex_polar.h"
#include "platform/numbers.h"

using rf::px;
namespace cx = complex_polar;

namespace form26 {
constexpr const char *kRTip = "Δωστε το πραγματικο μερος R>0  της συνθετης αντιστασης Ζ";
constexpr const char *kXTip = "Δωστε το αεργο μερος Χ της συνθετης αντιστασης Ζ (+ για επαγωγικη συμπεριφορα  L και, - "
                              "για χωρητικη  C";
constexpr const char *kMag = "Μετρο";
constexpr const char *kAngZ = "Γωνια σε μοιρες + για πηνια και - για πυκνωτες";
constexpr const char *kAngY = "Γωνια σε μοιρες - για πηνια και + για πυκνωτες";
constexpr const char *kReal = "Πραγματικο μερος";
constexpr const char *kNegative = " Δωστε την πραγματικη αντισταση R σε (Ω)    R >=0 ";
} // namespace form26

void Form26::build(rf::Form &form)
{
    using namespace form26;
    form.setCaption(QStringLiteral("11.2     Υπολογισμοι με συνθετες αντιστασεις"));
    form.setClientSize(px(1016), px(680));
    addFileMenu(QStringLiteral("Αρχειο"), QStringLiteral("mnuFileItem"), QStringLiteral("mnuTipotaItem"));
    Ui &u = ui_;
    // Default widths; rw is one row's width in pixels, the same for every row.
    const cx::RowWidths w{};
    const int rw = cx::rowWidth(w);
    // mid is the column for the arrows and options just right of a left row; right starts the
    // result rows after that 130-pixel column and a 4-pixel gap.
    const int mid = 10 + rw + 4, right = mid + 134;

    rf::Frame *f2 = form.frame(QStringLiteral("Frame2"), px(6), px(8), px(1004), px(112),
                               QStringLiteral("1)  Μετατροπη καρτεσιανης σε πολικη μορφη και ευρεση της αγωγιμοτητας"));
    cx::Row z = cx::complexRow(form, f2, 3, 10, 30, QStringLiteral("Συνθετη αντισταση Ζ"), QStringLiteral("Z=R+jX ="),
                               {{{"Text1", true, kRTip}, {"Text2", true, kXTip}, {"Label4", false, kMag}, {"Label6", false, kAngZ}}},
                               w);
    // box and label are indexed in the order of the four specs, so entries 0–1 are the editable R
    // and X boxes and 2–3 the magnitude and angle labels.
    u.Text1 = z.box[0];
    u.Text2 = z.box[1];
    u.Label4 = z.label[2];
    u.Label6 = z.label[3];
    form.label(QStringLiteral("Label18"), px(mid), px(50), px(130), px(18), QStringLiteral("-------->"), f2);
    cx::Row y = cx::complexRow(form, f2, 2, right, 30, QStringLiteral("Συνθετη αγωγιμοτητα Υ=1/Ζ"),
                               QStringLiteral("Y= G+jB ="),
                               {{{"Label8", false, kReal}, {"Label9", false, "αεργο μερος - για πηνια και + για πυκνωτες"},
                                 {"Label10", false, "Μετροε"}, {"Label11", false, kAngY}}},
                               w);
    u.Label8 = y.label[0];
    u.Label9 = y.label[1];
    u.Label10 = y.label[2];
    u.Label11 = y.label[3];
    cx::buttonPair(form, f2, "Frame5", right + rw + 6, 20, u.Command1, "Command1", u.Command2, "Command2");
    cx::setTip(u.Command1, "Πατειστε εδω για να γινει ο υπολογιςμος");

    rf::Frame *f3 = form.frame(QStringLiteral("Frame3"), px(6), px(128), px(1004), px(150),
                               QStringLiteral("2)  Ολικη συνθετη αντισταση δυο  συνθετων αντιστασεων Ζο"));
    cx::Row z1 = cx::complexRow(form, f3, 5, 10, 30, QStringLiteral("Συνθετη αντισταση Ζ1"), QStringLiteral("Z1=R1+jX1="),
                                {{{"Text5", true, kRTip}, {"Text6", true, kXTip}, {"Label24", false, kMag}, {"Label23", false, kAngZ}}},
                                w);
    // Z2 sits one row height plus 10 pixels below Z1 in the same frame.
    cx::Row z2 = cx::complexRow(form, f3, 0, 10, 30 + cx::kRowHeight + 10, QStringLiteral("Συνθετη αντισταση Ζ2"),
                                QStringLiteral("Z2=R2+jX2="),
                                {{{"Text3", true, kRTip}, {"Text4", true, kXTip}, {"Label7", false, kMag}, {"Label12", false, kAngZ}}},
                                w);
    u.Text5 = z1.box[0];
    u.Text6 = z1.box[1];
    u.Label24 = z1.label[2];
    u.Label23 = z1.label[3];
    u.Text3 = z2.box[0];
    u.Text4 = z2.box[1];
    u.Label7 = z2.label[2];
    u.Label12 = z2.label[3];
    form.label(QStringLiteral("Label25"), px(mid), px(36), px(130), px(18), QStringLiteral(">------------------------->"), f3);
    u.Option1 = form.option(QStringLiteral("Option1"), px(mid), px(60), px(130), px(24),
                            QStringLiteral("Z1+Z2         εν σειρα"), false, f3);
    u.Option2 = form.option(QStringLiteral("Option2"), px(mid), px(90), px(130), px(24),
                            QStringLiteral("Ζ1//Ζ2  παραλληλα"), false, f3);
    cx::setTip(u.Option1, "Σημαδεψτε εδω αν θελετε να  συνδεσετε στη σειρα τις δυο αντιστασεις");
    cx::setTip(u.Option2, "Σημαδεψτε εδω αν θελετε να  συνδεσετε παραλληλα τις δυο αντιστασεις");
    cx::Row zo = cx::complexRow(form, f3, 4, right, 30, QStringLiteral("Ολικη συνθετη αντισταση Ζο"),
                                QStringLiteral("Ζο= Ro+jXo ="),
                                {{{"Label22", false, kReal}, {"Label21", false, "αεργο μερος + για πηνια και - για πυκνωτες"},
                                  {"Label20", false, kMag}, {"Label19", false, kAngZ}}},
                                w);
    cx::Row yo = cx::complexRow(form, f3, 1, right, 30 + cx::kRowHeight + 10,
                                QStringLiteral("Ολικη συνθετη αγωγιμοτητα Υο=1/Ζο"), QStringLiteral("Yο= Gο+jBο= ="),
                                {{{"Label13", false, kReal}, {"Label14", false, "αεργο μερος - για πηνια και + για πυκνωτες"},
                                  {"Label15", false, kMag}, {"Label16", false, kAngY}}},
                                w);
    // The Zo row's frame is kept so the option handlers can retitle it.
    u.Frame1_4 = zo.frame;
    u.Label22 = zo.label[0];
    u.Label21 = zo.label[1];
    u.Label20 = zo.label[2];
    u.Label19 = zo.label[3];
    u.Label13 = yo.label[0];
    u.Label14 = yo.label[1];
    u.Label15 = yo.label[2];
    u.Label16 = yo.label[3];
    cx::buttonPair(form, f3, "Frame6", right + rw + 6, 30, u.Command7, "Command7", u.Command8, "Command8");

    // Handlers are wired last, after every ui_ member they use has been set.
    u.Command1->Click = [this] { Command1_Click(); };
    u.Command2->Click = [this] { Command2_Click(); };
    u.Command7->Click = [this] { Command7_Click(); };
    u.Command8->Click = [this] { Command8_Click(); };
    u.Option1->Click = [this] { Option1_Click(); };
    u.Option2->Click = [this] { Option2_Click(); };
}

void Form26::Form_Load()
{
    Ui &u = ui_;
    // A sample Z = 3 + j4, computed at once: magnitude 5 and, from 1/(3 + j4) = (3 − j4)/25, G =
    // 0.12 with a reactive part of size 0.16.
    u.Text1->setText(QStringLiteral("3"));
    u.Text2->setText(QStringLiteral("4"));
    Command1_Click();
    // Part 2 gets Z1 = 3 − j4 and Z2 = 1 + j2 with series chosen; in series these give Zo = 4 −
    // j2.
    u.Text5->setText(QStringLiteral("3"));
    u.Text6->setText(QStringLiteral("-4"));
    u.Text3->setText(QStringLiteral("1"));
    u.Text4->setText(QStringLiteral("2"));
    u.Option1->setValue(true);
}

void Form26::Command1_Click()
{
    Ui &u = ui_;
    R = rf::val(u.Text1->text());
    X = rf::val(u.Text2->text());
    // 0 + j0 is tested before the sign, since Y would be infinite; each refusal clears the results
    // before its message.
    if (R == 0 && X == 0) {
        Command2_Click();
        rf::inputMessage(QStringLiteral(" Απάντηση: Επειδη R=0 και X=0 η αγωγημοτητα ειναι απειρη Υ=οο"));
        return;
    }
    if (R < 0) {
        Command2_Click();
        rf::inputMessage(QString::fromUtf8(form26::kNegative));
        return;
    }
    Command2_Click();
    // kp gives Z's polar pair for Label4 and Label6; ZY gives G, B and Y's own polar pair.
    cx::show(cx::kp(R, X), u.Label4, u.Label6);
    const cx::Admittance y = cx::ZY(R, X);
    u.Label8->setCaption(cx::valueText(y.G));
    u.Label9->setCaption(cx::valueText(y.B));
    cx::show({y.mag, y.ang}, u.Label10, u.Label11);
}

void Form26::Command2_Click()
{
    cx::clear({ui_.Label4, ui_.Label6, ui_.Label8, ui_.Label9, ui_.Label10, ui_.Label11});
}

void Form26::Command7_Click()
{
    Ui &u = ui_;
    R1 = rf::val(u.Text5->text());
    X1 = rf::val(u.Text6->text());
    R2 = rf::val(u.Text3->text());
    X2 = rf::val(u.Text4->text());
    // refuse clears the part-2 results and then shows the message; return refuse(...) returns its
    // void result and leaves the method.
    auto refuse = [this](const char *text) {
        Command8_Click();
        rf::inputMessage(QString::fromUtf8(text));
    };
    if (R1 == 0 && X1 == 0)
        return refuse(" Απάντηση: Επειδη R1=0 και X1=0 η αγωγημοτητα ειναι απειρη Υ1=οο ,Το προβλημα απλουστευετε");
    if (R2 == 0 && X2 == 0)
        return refuse(" Απάντηση: Επειδη R2=0 και X2=0 η αγωγημοτητα ειναι απειρη Υ2=οο, Το προβλημα απλουστευετε");
    // Both zero-impedance checks come before the sign check, as in Command1_Click.
    if (R1 < 0 || R2 < 0)
        return refuse(form26::kNegative);
    Command8_Click();
    // With neither option set, the results stay cleared and no message is shown.
    const bool series = u.Option1->value();
    if (!series && !u.Option2->value())
        return;
    // Two opposite pure reactances: the total is a short in series (no
    // admittance) and an open circuit in parallel (Z1 + Z2 = 0).
    if (series && R1 + R2 == 0 && X1 + X2 == 0)
        return refuse(" Απάντηση: Επειδη Ro=0 και Xo=0 η αγωγημοτητα ειναι απειρη Υο=οο");
    // With R1, R2 ≥ 0, both sums are zero only when R1 = R2 = 0 and X2 = −X1, the case the comment
    // above describes.
    const double sr = R1 + R2, sx = X1 + X2;
    if (!series && sr * sr + sx * sx == 0)
        return refuse(" Απάντηση: Επειδη Z1+Z2=0 η ολικη αντισταση ειναι απειρη Ζο=οο");
    // Z1 and Z2 are shown in polar form only after every check has passed.
    cx::show(cx::kp(R1, X1), u.Label24, u.Label23);
    cx::show(cx::kp(R2, X2), u.Label7, u.Label12);
    if (series) {
        Ro = sr;
        Xo = sx;
    } else {
        // Parallel: Zo = Z1·Z2/(Z1 + Z2), with Z1·Z2 = Q + jP and the division done by multiplying
        // by the conjugate of the sum, D = |Z1 + Z2|². With the loaded values, P = 2, Q = 11 and D
        // = 20, giving Ro = 40/20 = 2 and Xo = 30/20 = 1.5.
        const double D = sr * sr + sx * sx;
        const double P = R1 * X2 + R2 * X1;
        const double Q = R1 * R2 - X1 * X2;
        Ro = (P * sx + Q * sr) / D;
        Xo = (P * sr - Q * sx) / D;
    }
    u.Label22->setCaption(cx::valueText(Ro));
    u.Label21->setCaption(cx::valueText(Xo));
    cx::show(cx::kp(Ro, Xo), u.Label20, u.Label19);
    // The checks above keep Zo from being exactly 0 + j0 here: in series that case is refused, and
    // a parallel Zo is zero only if Z1 or Z2 is.
    const cx::Admittance y = cx::ZY(Ro, Xo);
    u.Label13->setCaption(cx::valueText(y.G));
    u.Label14->setCaption(cx::valueText(y.B));
    cx::show({y.mag, y.ang}, u.Label15, u.Label16);
}

void Form26::Command8_Click()
{
    const Ui &u = ui_;
    // Clears Z1's and Z2's polar labels as well as the totals.
    cx::clear({u.Label24, u.Label23, u.Label7, u.Label12, u.Label22, u.Label21, u.Label20, u.Label19, u.Label13, u.Label14,
               u.Label15, u.Label16});
}

void Form26::Option1_Click()
{
    // Clears, recomputes with the newly chosen connection, then retitles the Zo frame;
    // Option2_Click does the same for parallel.
    Command8_Click();
    Command7_Click();
    ui_.Frame1_4->setCaption(QStringLiteral("Ολικη σε εν σειρα συνδεση Ζ1+Ζ2 συνθετη αντισταση Ζο"));
}

void Form26::Option2_Click()
{
    Command8_Click();
    Command7_Click();
    ui_.Frame1_4->setCaption(QStringLiteral("Ολικη σε παραλληλη συνδεση Ζ1//Ζ2 συνθετη αντισταση Ζο"));
}

RF_REGISTER_PAGE(Form26);
