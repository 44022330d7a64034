/*
 * Builds and runs the cubical-quad page. build lays out the inputs, four element-count options,
 * the λ/d label, the result text and four stacked pictures, then wires the clicks. Command1_Click
 * reads f and d into the members, checks them, shows λ/d and dispatches to Quad1 to Quad4 by the
 * checked option; each goes through quad to quad_fit for the design, the warning and the text.
 * Choosing an option recomputes and then shows only that option's picture. The menus pass the last
 * read values to the balun and gamma-match pages.
 */
#include "pages/hentennas_quads/Form19_1.h"

#include "app/input_check.h"
#include "pages/baluns_filters/Form6005.h"
#include "pages/hentennas_quads/hentenna_quad_page.h"
#include "pages/hentennas_quads/quad_fit.h"
#include "pages/matching_methods/Form162b.h"
#include "platform/numbers.h"

void Form19_1::build(rf::Form &form)
{
    hentenna_quad::pageWindow(*this, form, QStringLiteral("1.3.12  Kεραιες πλαισίου (Quads) "), 15240, 9600);
    form.menuCommand(QStringLiteral("mnuCurrentBalUnItem"), QStringLiteral("BalUn"))->Click = [this] {
        mnuCurrentBalUnItem_Click();
    };
    form.menuCommand(QStringLiteral("mnugammaItem"), QStringLiteral("Προσρμογη Γ"))->Click = [this] {
        mnugammaItem_Click();
    };

    Ui &u = ui_;
    u.Frame1 = form.frame(QStringLiteral("Frame1"), 120, 60, 7320, 9480,
                          QStringLiteral("Υπολογισμος Quad με τις προσεγγισεις μελετης μοντελοποιησης"));
    u.Frame1->setFontBold(true);
    const hentenna_quad::FrequencyAndDiameter in = hentenna_quad::frequencyAndDiameter(
        form, QStringLiteral("Frame2"), QStringLiteral("Frame4"), 240, 360, 3360, u.Frame1);
    u.Frame2 = in.frequencyFrame;
    u.Frame4 = in.diameterFrame;
    u.Text1 = in.Text1;
    u.Text2 = in.Text2;
    u.Frame3 = form.frame(QStringLiteral("Frame3"), 3840, 360, 3240, 1560, QStringLiteral("Πλήθος στοιχειων Quad:"),
                          u.Frame1);
    u.Frame3->setFontBold(true);
    const char *counts[] = {"1-στοιχείο", "2-στοιχεία", "3-στοιχεία", "4-στοιχεία"};
    rf::OptionButton **options[] = {&u.Option1, &u.Option2, &u.Option3, &u.Option4};
    // The options lie in a two-by-two grid: i % 2 picks a column 1560 apart and i / 2 a row 540
    // apart, so Option3 (i = 2) sits at 180, 900.
    for (int i = 0; i < 4; ++i) {
        *options[i] = form.option(QStringLiteral("Option%1").arg(i + 1), 180 + (i % 2) * 1560, 360 + (i / 2) * 540,
                                  1440, 345, QString::fromUtf8(counts[i]), false, u.Frame3);
        (*options[i])->Click = [this, i] { optionClick(i + 1); };
    }
    u.Label3 = form.label(QStringLiteral("Label3"), 240, 2100, 600, 285, QStringLiteral("λ/d="), u.Frame1);
    u.Label3->setFontBold(true);
    u.Label2 = form.label(QStringLiteral("Label2"), 840, 2070, 2760, 345, QString(), u.Frame1);
    u.Label2->setBorder(true);
    u.Label2->setFontBold(true);
    const hentenna_quad::Buttons b = hentenna_quad::buttons(form, 3840, 2010, 1560, QStringLiteral("ΥΠΟΛΟΓΙΣΜΟΣ"),
                                                            QStringLiteral("ΚΑΘΑΡΙΣΜΟΣ"), u.Frame1);
    u.Command1 = b.Command1;
    u.Command2 = b.Command2;
    u.Frame5 = form.frame(QStringLiteral("Frame5"), 240, 2700, 6840, 6600, QStringLiteral("Διαστασεις κεραιας:"),
                          u.Frame1);
    u.Frame5->setFontBold(true);
    u.Label1 = hentenna_quad::resultText(form, QStringLiteral("Label1"), 120, 270, 6600, 6210, u.Frame5, true);
    u.Label1->setWordWrap(true);

    // One picture per element count, all in the same place.
    rf::Frame **frames[] = {&u.Frame6, &u.Frame7, &u.Frame8, &u.Frame9};
    rf::Image **images[] = {&u.Image1, &u.Image2, &u.Image3, &u.Image4};
    // All four picture frames share one rectangle, and only the first starts visible, which
    // matches Option1 being checked in Form_Load.
    for (int i = 0; i < 4; ++i) {
        *frames[i] = form.frame(QStringLiteral("Frame%1").arg(i + 6), 7560, 60, 7560, 9480);
        *images[i] = form.image(QStringLiteral("Image%1").arg(i + 1), 60, 180, 7440, 9240,
                                QStringLiteral("Form19_1_Image%1.svg").arg(i + 1), *frames[i]);
        (*frames[i])->setVisibleFlag(i == 0);
    }

    u.Command1->Click = [this] { Command1_Click(); };
    u.Command2->Click = [this] { Command2_Click(); };
}

void Form19_1::Form_Load()
{
    hentenna_quad::openAt(ui_.Text1, ui_.Text2, f, d, 29.3, 2);
    // Checking Option1 gives the results button a count to dispatch on before the user picks one.
    ui_.Option1->setValue(true);
}

void Form19_1::Command1_Click()
{
    Ui &u = ui_;
    // f and d are stored before the check, so the menus hand on whatever was read last, even a
    // refused value.
    hentenna_quad::readInputs(u.Text1, u.Text2, f, d);
    if (!hentenna_quad::frequencyOk(f) ||
        !rf::inputOk(d > 0, QStringLiteral(" Δωστε διαμετρο αγωγου κεραιας d > 0 και οπωσδηποτε d<λ/100")))
        return;
    // λ is in m and d in mm, hence the factor 1000. At 29.3 MHz and d = 2 mm, λ ≈ 10.232 m and λ/d
    // shows as 5115.9.
    const double lambda = 299.7925 / f;
    u.Label2->setCaption(rf::fmt(1000 * lambda / d, QStringLiteral("#########0.0")));
    // If no option is checked, λ/d is updated but the result text keeps its old contents.
    if (u.Option1->value())
        Quad1(f, d);
    else if (u.Option2->value())
        Quad2(f, d);
    else if (u.Option3->value())
        Quad3(f, d);
    else if (u.Option4->value())
        Quad4(f, d);
}

void Form19_1::quad(int elements, double fMHz, double dMm)
{
    // The warning depends only on the element count and the q.x that the design computes. It is
    // shown as a message, and the results are written anyway.
    const quad_fit::Design q = quad_fit::design(elements, fMHz, dMm);
    const quad_fit::Warning w = quad_fit::warning(elements, q.x);
    if (w != quad_fit::Warning::None)
        rf::inputMessage(quad_fit::warningText(w));
    ui_.Label1->setCaption(QString());
    ui_.Label1->setCaption(quad_fit::resultText(q));
}

void Form19_1::Command2_Click()
{
    ui_.Label1->setCaption(QString());
    ui_.Label2->setCaption(QString());
    ui_.Text1->setFocus(Qt::OtherFocusReason);
}

// The results of the chosen count at once, then its picture alone.
void Form19_1::optionClick(int elements)
{
    Ui &u = ui_;
    // The results are recomputed through the results button, so its input checks apply. A refused
    // input leaves the old text, but the picture still switches.
    u.Command1->click();
    rf::Frame *frames[] = {u.Frame6, u.Frame7, u.Frame8, u.Frame9};
    for (int i = 0; i < 4; ++i)
        frames[i]->setVisibleFlag(i + 1 == elements);
}

// Passes the last read f and the former size as the text "15".
void Form19_1::mnuCurrentBalUnItem_Click() { Form6005::handIn(f, QStringLiteral("15")); }

// Hands on the last read f and d, even when that read was refused.
void Form19_1::mnugammaItem_Click() { Form162b::fromQuad(f, d); }

RF_REGISTER_PAGE(Form19_1);
