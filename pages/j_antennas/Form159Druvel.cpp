/*
 * Computes the J antenna's dimensions in one of two ways, chosen by Option1 and Option2: from a
 * tube or wire of diameter d, or from an open line of velocity factor vf. Each option click shows
 * the input frame its way needs, hides the other one and computes at once. Command1 and frequency
 * changes go through Command1_Click, which computes for whichever option is set. Both ways store λ
 * and the lengths in members and write Label1 through jResults; only the tube way also fills the
 * two labels on the second J drawing. The menu entry opens Form159Tasmir.
 */
#include "pages/j_antennas/Form159Druvel.h"

#include "app/frequency_bar.h"
#include "app/input_check.h"
#include "pages/j_antennas/Form159Tasmir.h"
#include "pages/j_antennas/j_antenna.h"
#include "pages/vhf_verticals/simple_vertical_page.h"
#include "platform/numbers.h"

#include <tuple>

void Form159Druvel::build(rf::Form &form)
{
    using rf::px;
    Ui &u = ui_;
    simple_verticals::pageWindow(*this, form, QStringLiteral("1.2.32    H Κεραία μορφής J"), 998, 690);
    u.nuTasmirItem = form.menuCommand(QStringLiteral("nuTasmirItem"), QStringLiteral("Μεθοδος αντιστάσεων"));
    u.nuTasmirItem->Click = [this] { nuTasmirItem_Click(); };

    u.Frame1 = form.frame(QStringLiteral("Frame1"), px(8), px(8), px(364), px(674), QStringLiteral("ΥΠΟΛΟΓΙΣΜΟΙ :"));
    static_cast<j_antennas::FrequencyRow &>(u) = j_antennas::frequencyRow(form, u.Frame1, "Label7", 10, 20, 344);
    std::tie(u.Frame8, u.Text2) = j_antennas::framedBox(form, u.Frame1, "Frame8", "Διάμετρος κεραίας d(mm) =", "Text2",
                                                        10, 98, 150, QStringLiteral("Δώστε τη διάμετρο της κεραίας σε mm"));
    std::tie(u.Frame5, u.Text3) =
        j_antennas::framedBox(form, u.Frame1, "Frame5", "Συντ.ταχ.γραμ.προσ. J  vf =", "Text3", 10, 98, 150,
                              QStringLiteral("vf = 1 για αέρα, vf = 0.82 για γραμμή 300Ω"));
    static_cast<j_antennas::BuildOptions &>(u) = j_antennas::buildOptions(form, u.Frame1, 166, 92, 190);
    std::tie(u.Command1, u.Command2) = j_antennas::buttons(form, u.Frame1, 10, 166, 168, 8);
    std::tie(u.Label5, u.Label1) = j_antennas::resultsLabel(form, u.Frame1, "Label5", "Label1", 10, 206, 344, 368);
    u.Label2 = form.label(QStringLiteral("Label2"), px(10), px(600), px(344), px(64),
                          QStringLiteral("Προσοχή: Ιδανική ανοιχτή γραμμή για την κατασκευή της κεραίας J είναι η "
                                         "γραμμή που έχει κυματική αντίσταση 300Ω,γιατι μας παρέχει ευκολία "
                                         "προσαρμογής."),
                          u.Frame1);
    u.Label2->setForeColor(QColor(128, 0, 0));

    static_cast<j_antennas::JDrawings &>(u) = j_antennas::jDrawings(form, 380, 8);

    u.Frame2 = form.frame(QStringLiteral("Frame2"), px(806), px(8), px(184), px(470),
                          QStringLiteral("Μια αλλη ιδέα για την J"));
    u.Image2 = form.image(QStringLiteral("Image2"), px(2), px(18), px(180), px(446),
                          QStringLiteral("Form159Druvel_Image2.svg"), u.Frame2);
    u.Image2->setStretch(true);
    // Value labels laid over the second drawing: bold, transparent, and captioned with their own
    // names until ComputeTubeJ writes metres into them.
    auto onDrawing = [&](const char *name, double x, double y) {
        rf::Label *l = form.label(QString::fromUtf8(name), px(x), px(y), px(76), px(18), QString::fromUtf8(name),
                                  u.Frame2);
        l->setFontBold(true);
        l->setForeColor(simple_verticals::kValue);
        l->setTransparent(true);
        return l;
    };
    u.Label8 = onDrawing("Label8", 110, 318);
    u.Label9 = onDrawing("Label9", 28, 218);

    rf::onFrequencyChange(u.hsbF, u.Text1, scrollF, [this] { Command1_Click(); });
    u.Command1->Click = [this] { Command1_Click(); };
    u.Command2->Click = [this] { Command2_Click(); };
    u.Option1->Click = [this] { Option1_Click(); };
    u.Option2->Click = [this] { Option2_Click(); };
}

void Form159Druvel::Form_Load()
{
    Ui &u = ui_;
    // 0.82 is only the box default for the line way; the tube way sets vf to 0.977 itself.
    vf = 0.82;
    u.Text3->setText(rf::numText(vf));
    d = 10;
    u.Text2->setText(rf::numText(d));
    f = 145;
    u.hsbF->setValue(1450);
    u.Text1->setText(rf::numText(f));
    Initialize();
    // No compute call follows here, unlike Form159Tasmir's Form_Load.
    u.Option1->setValue(true);
}

void Form159Druvel::Initialize() { scrollF = rf::barFrequency(ui_.hsbF); }

void Form159Druvel::Option1_Click()
{
    Ui &u = ui_;
    u.Frame8->setVisible(true);
    u.Frame5->setVisible(false);
    u.Label2->setVisible(false);
    ComputeTubeJ();
}

void Form159Druvel::Option2_Click()
{
    Ui &u = ui_;
    u.Frame8->setVisible(false);
    u.Frame5->setVisible(true);
    u.Label2->setVisible(true);
    ComputeLineJ();
}

void Form159Druvel::Command1_Click()
{
    // Both tests run, so when neither option is set nothing is computed.
    if (ui_.Option1->value())
        ComputeTubeJ();
    if (ui_.Option2->value())
        ComputeLineJ();
}

void Form159Druvel::Command2_Click()
{
    Ui &u = ui_;
    // Clears the results and both drawing labels; the inputs stay.
    simple_verticals::clear({u.Label1, u.Label8, u.Label9});
    u.Text1->setFocus();
}

void Form159Druvel::nuTasmirItem_Click() { rf::pages().get<Form159Tasmir>().show(); }

void Form159Druvel::ComputeTubeJ()
{
    Ui &u = ui_;
    f = rf::val(u.Text1->text());
    d = rf::val(u.Text2->text());
    // The || stops at the first failed check, so only one message shows, and d is read but not
    // tested when f fails.
    if (!rf::inputOk(f > 0, QStringLiteral(" Δωστε συχνοτητα f > 0 ")) ||
        !rf::inputOk(d > 0, QStringLiteral(" Δωστε διαμετρο κεραίας σε mm  d > 0 ")))
        return;
    // λ is in metres; the lengths below are in cm through 100·λ, for example 206.9 cm at 145 MHz.
    lambda = 300 / f;
    // The tube way fixes vf at 0.977, overwriting the stored value without touching Text3.
    vf = 0.977;
    const double K = j_antennas::JShorteningFactor(f, d, lambda);
    A = K * 100 * lambda / 2;
    // E is in cm; TwoWireLineImpedance gets it as 10·E, in mm like d.
    E = j_antennas::jConductorSpacing(100 * lambda, d);
    // The stub's quarter wave, shortened by half the spacing E.
    B = vf * 100 * lambda / 4 - E / 2;
    H = B + A;
    // The constant comes to about 0.02192 of the wavelength: 4.54 cm at 145 MHz.
    C = 0.0155 * 100 * lambda * (4.54 / 3.21);
    G = B - C;
    L = (100 * lambda / 2 - E) / 2;
    Zp = j_antennas::TwoWireLineImpedance(d, 10 * E, 0.977);
    using j_antennas::line;
    u.Label1->setCaption(j_antennas::jResults(f, {100 * lambda, A, B, C, G, H, L}, "   Υψος τροφοδοσιας C = ",
                                              {line("   Απόσταση μεταξύ αξόνων Ε = ", E, "####0.## cm"),
                                               line("   Κυματ. αντίστ. γραμ. προσ.Ζπ = ", Zp, "####0.# Ω")}));

    // Metres with three decimals: at 145 MHz these are 0.497 m and 1.490 m.
    u.Label8->setCaption(rf::fmt(0.24 * lambda, QStringLiteral("####0.000 m")));
    u.Label9->setCaption(rf::fmt(0.72 * lambda, QStringLiteral("####0.000 m")));
}

void Form159Druvel::ComputeLineJ()
{
    Ui &u = ui_;
    f = rf::val(u.Text1->text());
    vf = rf::val(u.Text3->text());
    if (!rf::inputOk(f > 0, QStringLiteral(" Δωστε συχνοτητα f > 0 ")) ||
        !rf::inputOk(vf > 0, QStringLiteral(" Δωστε  τον συντελεστη ταχυτητας γραμμης προσαρμογης J  πχ vf=0.83 "
                                            "για γραμ.300Ω και 0.86 για γραμ.450Ω")))
        return;
    lambda = 300 / f;
    // The line way uses a fixed 0.927 shortening instead of JShorteningFactor, so d plays no part.
    A = 0.927 * 100 * lambda / 2;
    B = vf * 100 * lambda / 4;
    H = B + A;
    // At 145 MHz and vf = 0.82: B = 42.41 cm, C = 3.21, G = 39.20, A = 95.90 and H = 138.31.
    C = 0.0757576 * B;
    G = B - C;
    // L comes out equal to B.
    L = vf * 100 * lambda / 4;
    // No extra lines are added, and Label8 and Label9 keep whatever the tube way last wrote.
    u.Label1->setCaption(j_antennas::jResults(f, {100 * lambda, A, B, C, G, H, L}, "   Μήκος C = ", {}));

}

RF_REGISTER_PAGE(Form159Druvel);
