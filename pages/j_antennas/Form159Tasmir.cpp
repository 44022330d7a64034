/*
 * Computes the J antenna from its impedances. From f, d, vf, the dipole-end impedance ZA, the coax
 * impedance ZF and the stub line impedance Zjpole, it finds the line spacing and the feed point on
 * the stub. ComputeJ does all of this and is reached from Command1, frequency changes, both option
 * clicks and Form_Load. The options write preset d and vf values into the boxes before computing,
 * and ComputeJ reads every box again on each call, so the boxes are its only input. Command3 opens
 * the dimension-method page, Form159Druvel.
 */
#include "pages/j_antennas/Form159Tasmir.h"

#include "app/frequency_bar.h"
#include "app/input_check.h"
#include "pages/j_antennas/Form159Druvel.h"
#include "pages/j_antennas/j_antenna.h"
#include "pages/vhf_verticals/simple_vertical_page.h"
#include "platform/numbers.h"

#include <cmath>
#include <tuple>

void Form159Tasmir::build(rf::Form &form)
{
    using j_antennas::framedBox;
    using rf::px;
    Ui &u = ui_;
    simple_verticals::pageWindow(*this, form, QStringLiteral("1.2.32b    H Κεραία μορφής J"), 806, 690);

    u.Frame1 = form.frame(QStringLiteral("Frame1"), px(8), px(8), px(364), px(674), QStringLiteral("ΥΠΟΛΟΓΙΣΜΟΙ :"));
    static_cast<j_antennas::FrequencyRow &>(u) = j_antennas::frequencyRow(form, u.Frame1, "Label7", 10, 20, 344);
    std::tie(u.Frame8, u.Text2) = framedBox(form, u.Frame1, "Frame8", "Διάμετρος κεραίας d(mm) =", "Text2", 10, 98,
                                            154, QStringLiteral("Δώστε τη διάμετρο της κεραίας σε mm"));
    std::tie(u.Frame5, u.Text3) = framedBox(form, u.Frame1, "Frame5", "Συντ.ταχ.γραμ.προσ. J  vf =", "Text3", 170, 98,
                                            186, QStringLiteral("vf = 1 για αέρα, vf = 0.82 για γραμμή TV 300Ω"));
    std::tie(u.Frame2, u.Text4) =
        framedBox(form, u.Frame1, "Frame2", "Αντίσταση διπολου ΖΑ(Ω)=", "Text4", 10, 148, 154,
                  QStringLiteral("Η αντίσταση στο άκρο του διπόλου μήκους A είναι από 1750Ω έως 7000Ω, τυπική τιμή "
                                 "3500Ω"));
    std::tie(u.Frame3, u.Text5) = framedBox(form, u.Frame1, "Frame3", "Aντίσταση coax τροφ ΖF(Ω)= ", "Text5", 170, 148,
                                            186, QStringLiteral("Η αντίσταση του coax είναι συνήθως 50Ω"));
    std::tie(u.Frame4, u.Text6) =
        framedBox(form, u.Frame1, "Frame4", "Αντίσταση γραμμης Zjpole=", "Text6", 10, 198, 154,
                  QStringLiteral("Ιδανική ανοιχτή γραμμή για την J είναι η γραμμή 300Ω, γιατί διευκολύνει την "
                                 "προσαρμογή"));
    static_cast<j_antennas::BuildOptions &>(u) = j_antennas::buildOptions(form, u.Frame1, 170, 192, 186);
    std::tie(u.Command1, u.Command2) = j_antennas::buttons(form, u.Frame1, 10, 266, 168, 8);
    // Narrow, as high as Command1, at its right edge.
    u.Command3 = form.button(QStringLiteral("Command3"), px(178), px(266), 75, px(30),
                             QStringLiteral("Μέθοδος διαστάσεων"), u.Frame1);
    u.Command3->widget()->setToolTip(QStringLiteral("Η κεραία J με τη μέθοδο διαστάσεων"));
    std::tie(u.Label5, u.Label1) = j_antennas::resultsLabel(form, u.Frame1, "Label5", "Label1", 10, 306, 344, 342);

    static_cast<j_antennas::JDrawings &>(u) = j_antennas::jDrawings(form, 380, 8);

    rf::onFrequencyChange(u.hsbF, u.Text1, scrollF, [this] { ComputeJ(); });
    u.Command1->Click = [this] { ComputeJ(); };
    u.Command2->Click = [this] { Command2_Click(); };
    u.Command3->Click = [this] { Command3_Click(); };
    u.Option1->Click = [this] { Option1_Click(); };
    u.Option2->Click = [this] { Option2_Click(); };
}

void Form159Tasmir::Form_Load()
{
    Ui &u = ui_;
    vf = 1;
    d = 10;
    ZA = 3500;
    ZF = 50;
    Zjpole = 300;
    u.Text3->setText(rf::numText(vf));
    u.Text2->setText(rf::numText(d));
    u.Text4->setText(rf::numText(ZA));
    u.Text5->setText(rf::numText(ZF));
    u.Text6->setText(rf::numText(Zjpole));
    f = 144;
    // The bar holds ten times f: 1440 for 144 MHz.
    u.hsbF->setValue(1440);
    u.Text1->setText(rf::numText(f));
    Initialize();
    // Option1 is selected, and ComputeJ then runs with the defaults just written.
    u.Option1->setValue(true);
    ComputeJ();
}

void Form159Tasmir::Initialize() { scrollF = rf::barFrequency(ui_.hsbF); }

void Form159Tasmir::Option1_Click()
{
    // Tube presets: d = 10 mm and vf = 1 for air; any typed value is replaced.
    ui_.Text2->setText(QStringLiteral("10"));
    ui_.Text3->setText(QStringLiteral("1"));
    ComputeJ();
}

void Form159Tasmir::Option2_Click()
{
    // Ribbon presets: d = 0.81 mm and vf = 0.82, the 300 Ω line factor named in the hint.
    ui_.Text2->setText(QStringLiteral("0.81"));
    ui_.Text3->setText(QStringLiteral("0.82"));
    ComputeJ();
}

void Form159Tasmir::Command2_Click()
{
    // Only Label1 is emptied; the inputs stay.
    ui_.Label1->setCaption(QString());
    ui_.Text1->setFocus();
}

void Form159Tasmir::Command3_Click() { rf::pages().get<Form159Druvel>().show(); }

void Form159Tasmir::ComputeJ()
{
    Ui &u = ui_;
    f = rf::val(u.Text1->text());
    d = rf::val(u.Text2->text());
    vf = rf::val(u.Text3->text());
    ZA = rf::val(u.Text4->text());
    ZF = rf::val(u.Text5->text());
    Zjpole = rf::val(u.Text6->text());
    // The checks run in order and stop at the first failure; Zjpole is tested afterwards, once
    // Zmax is known.
    if (!rf::inputOk(f > 0, QStringLiteral(" Δωστε συχνοτητα σε  ΜΗΖ f > 0 ")) ||
        !rf::inputOk(d > 0, QStringLiteral(" Δωστε διαμετρο κεραίας σε mm  d > 0 ")) ||
        !rf::inputOk(vf > 0, QStringLiteral(" Δωστε  τον συντελεστη ταχυτητας γραμμης προσαρμογης J  (πχ vf =1 για "
                                            "αερα, vf=0.82 για γραμ.TV 300Ω και 0.86 για γραμ.450Ω)")) ||
        !rf::inputOk(ZA > 0, QStringLiteral(" Δωστε αντισταση ακρου διπολου ΖΑ > 0 τυπικη τιμη ZA= 3500Ω ")) ||
        !rf::inputOk(ZF > 0, QStringLiteral(" Δωστε αντισταση coax ZF=50Ω ή 75Ω > 0 ")))
        return;
    // Zjpole must stay under √(ZF·ZA). With the defaults, √(50·3500) ≈ 418.33 Ω, so 300 passes;
    // the message adds Zmax through the mask.
    const double Zmax = std::sqrt(ZF * ZA);
    if (!rf::inputOk(Zjpole > 0 && Zmax > Zjpole,
                     QStringLiteral(" Δωστε αντισταση γραμμης jpole, βελτιστη τιμη Zjpole=300Ω και Zjpole <Sqr(ZA * "
                                    "ZF) "),
                     rf::fmt(Zmax, QStringLiteral("####0.00 Ω > Zjpole"))))
        return;
    // Impedances with ZA not above ZF can leave no point on the stub that
    // matches the coax: say so rather than take the root of a negative.
    const auto stub = j_antennas::MatchingStubAngles(f, ZA, ZF, Zjpole, vf);
    // When MatchingStubAngles gives no value, the method stops here with its message, before λ or
    // E change.
    if (!rf::inputOk(stub.has_value(),
                     QStringLiteral(" Με αυτες τις αντιστασεις δεν υπαρχει σημειο τροφοδοσιας, δωστε ΖΑ > ΖF ")))
        return;
    // λ is in metres; the lengths are in cm through 100·λ.
    lambda = 300 / f;
    // E comes out in mm, as the result line's mask shows; L converts it with the factor 0.1.
    E = j_antennas::TwoWireLineSpacing(d, Zjpole, vf);
    // θ1 and θ2 are stored but not shown.
    theta1 = stub->theta1;
    theta2 = stub->theta2;
    C = stub->C;
    G = stub->G;
    B = stub->B;
    H = stub->H;
    // This is the same shortening as Form159Druvel's tube way, so A agrees with it for equal f and
    // d.
    const double K = j_antennas::JShorteningFactor(f, d, lambda);
    A = K * 100 * lambda / 2;
    // L = vf·λ/4 − E/2 in cm: at 144 MHz and vf = 1, that is 52.08 cm less half of E.
    L = vf * 100 * lambda / 4 - E * 0.1 / 2;
    using j_antennas::line;
    // Zπ shows the entered Zjpole, not a computed impedance.
    u.Label1->setCaption(j_antennas::jResults(f, {100 * lambda, A, B, C, G, H, L}, "   Υψος τροφοδοσιας C = ",
                                              {line("   Απόσταση μεταξύ αξόνων Ε = ", E, "####0.## mm"),
                                               line("   Κυματ.αντίστ.γραμ.προσ.J Ζπ = ", Zjpole, "####0.# Ω")}));

}

RF_REGISTER_PAGE(Form159Tasmir);
