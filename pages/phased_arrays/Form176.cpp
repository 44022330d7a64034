/*
 * Builds the Lazy-H page's window, hand-off menu and drawing, then turns one frequency into the
 * wavelength and the lengths derived from it. build lays out the frequency input, the framed and
 * drawn result labels and the fixed texts of the drawing, and wires the buttons, the two menu
 * items and two clickable drawing labels. Form_Load hands Text1, f_ and 3.75 to dipoles::openAt.
 * Command1 checks the frequency into f_ and fills every result from lambda_, spacing_ and
 * quarter_; Command2 empties some results. Both hand-offs run from f_ or from nothing.
 */
#include "pages/phased_arrays/Form176.h"

#include "pages/baluns_filters/Form6005.h"
#include "pages/dipoles/dipole_page.h"
#include "pages/line_calculators/Form493.h"
#include "pages/phased_arrays/vertical_array_page.h"
#include "platform/numbers.h"

void Form176::build(rf::Form &form)
{
    using namespace phased_arrays;
    using rf::px;
    pageWindow(*this, form,
               QStringLiteral("1.5.1      H  κεραια  μορφης      Η   ( Lazy - H )     (απολαβης 4dbd εμπρος - πισω "
                              ",με γωνια ακτινοβολιας γυρω στις 20 μοιρες)"),
               QStringLiteral("Form176_Picture.svg"));
    rf::MenuItem *handOffs = form.menu(QStringLiteral("mnutBalUnLineItem"), QStringLiteral("BalUn / Γραμμη"));
    handOffs->add(QStringLiteral("mnuCurrentBalUnItem"), QStringLiteral("1)  Υπολογισμος BalUn ρευματος"))->Click =
        [this] { mnuCurrentBalUnItem_Click(); };
    // The item captioned "-" gets no Click handler.
    handOffs->add(QStringLiteral("mnuTipota2Item"), QStringLiteral("-"));
    handOffs->add(QStringLiteral("mnuLineItem"), QStringLiteral("2)  Υπολογισμος ανοιχτης γραμμης"))->Click = [this] {
        mnuLineItem_Click();
    };

    Ui &u = ui_;
    u.Frame1 = form.frame(QStringLiteral("Frame1"), px(12), px(12), px(230), px(54),
                          QStringLiteral("Συχνοτητα f(ΜΗΖ) ="));
    u.Text1 = form.textBox(QStringLiteral("Text1"), px(16), px(22), px(120), px(23), QString(), u.Frame1);
    u.Command1 =
        form.button(QStringLiteral("Command1"), px(12), px(74), px(112), px(32), QStringLiteral("Υπολογισμος"));
    u.Command2 =
        form.button(QStringLiteral("Command2"), px(130), px(74), px(112), px(32), QStringLiteral("Καθαρισμος"));

    // The results, each showing its own name until the first computation.
    const auto framed = [&](rf::Frame *&frame, const char *frameName, const char *caption, const char *name, double l,
                            double t, double w) {
        rf::Label *label = framedResult(form, frame, QString::fromUtf8(frameName), QString::fromUtf8(caption),
                                        QString::fromUtf8(name), l, t, w);
        // Each framed result starts out showing its own name, such as "Label2", so a result that
        // has not been computed stays visible as a placeholder until Command1 overwrites it.
        label->setCaption(label->name);
        return label;
    };
    const auto drawn = [&](const char *name, double l, double t) {
        rf::Label *label = drawnResult(form, QString::fromUtf8(name), l, t);
        label->setCaption(label->name);
        return label;
    };
    // Label2 and Label1 both show λ: Label2 sits under the input, and Label1 sits beside the wires
    // on the drawing.
    u.Label2 = framed(u.Frame3, "Frame3", "λ=", "Label2", 12, 116, 230);
    u.Label1 = framed(u.Frame2, "Frame2", "Μηκος λ =", "Label1", 560, 70, 160);
    u.Label4 = framed(u.Frame5, "Frame5", "0,48λ =", "Label4", 357, 280, 120);
    u.Label5 = framed(u.Frame6, "Frame6", "0,25λ =", "Label5", 796, 520, 100);
    u.Label3 = framed(u.Frame4, "Frame4", "Γραμμη λ/4", "Label3", 694, 470, 100);
    // On the drawing, Label15 gets the upper wire's height, Label16 and Label17 get the two
    // half-wires, and Label18 gets the distance to the twist.
    u.Label15 = drawn("Label15", 180, 411);
    u.Label16 = drawn("Label16", 447, 160);
    u.Label17 = drawn("Label17", 757, 160);
    u.Label18 = drawn("Label18", 532, 412);

    // The fixed texts of the drawing.
    const auto text = [&](const char *name, double l, double t, double w, const char *caption) {
        return drawnText(form, QString::fromUtf8(name), l, t, w, QString::fromUtf8(caption));
    };
    u.Label6 = text("Label6", 746, 226, 100, "Εμπρος 4dbd");
    u.Label7 = text("Label7", 448, 386, 84, "Πισω 4dbd");
    // The two gain texts are bold green so they stand apart from the black fixed notes.
    for (rf::Label *gain : {u.Label6, u.Label7}) {
        gain->setFontBold(true);
        gain->setForeColor(QColor(0x00, 0x80, 0x00));
    }
    u.Label11 = text("Label11", 652, 380, 180, "ανοιχτη γραμμη 400 - 600 Ω");
    u.Label12 = text("Label12", 430, 206, 190, "αγωγος 1,5 εως 2 mm εμαγιε");
    u.Label14 = text("Label14", 656, 326, 290, "συστροφη της γραμμης στο μεσον της αποστασης");
    u.Label13 = text("Label13", 696, 590, 180, "βραχυκλωτηρας γραμμης λ/4");
    u.Label8 = text("Label8", 470, 470, 150, "Προσαρμογη ανω -κατω");
    u.Label8->setForeColor(QColor(0xC0, 0x00, 0x00));
    u.Label9 = text("Label9", 558, 521, 52, "BulUn");
    u.Label9->setAlignment(rf::Label::Center);
    u.Label10 = text("Label10", 488, 556, 40, "50Ω");
    u.Label19 = text("Label19", 352, 206, 72, "Μονωτηρας");
    u.Label20 = text("Label20", 884, 420, 72, "Μονωτηρας");
    // Label9 and Label11 are bold with a pointing cursor because their clicks, wired below, run
    // the same hand-offs as the menu items.
    for (rf::Label *link : {u.Label9, u.Label11}) {
        link->setFontBold(true);
        link->setCursor(Qt::PointingHandCursor);
    }

    u.Command1->Click = [this] { Command1_Click(); };
    u.Command2->Click = [this] { Command2_Click(); };
    u.Label9->Click = [this] { mnuCurrentBalUnItem_Click(); };
    u.Label11->Click = [this] { mnuLineItem_Click(); };
}

void Form176::Form_Load() { dipoles::openAt(ui_.Text1, f_, 3.75); }

// Lazy-H proportions: wires λ long, 0.48125 λ apart (the half twist midway),
// the lower one λ/4 above ground, and a λ/4 shorted stub under it.
void Form176::Command1_Click()
{
    Ui &u = ui_;
    // A refused frequency returns before any caption changes, so the results of the previous
    // computation stay on screen.
    if (!dipoles::frequencyOk(u.Text1, f_))
        return;
    const QString metres = phased_arrays::kMetres;
    // 300 / f gives λ in metres for f in MHz. At 14 MHz, λ ≈ 21.43 m, the spacing 0.48125 λ ≈
    // 10.31 m and the quarter ≈ 5.36 m.
    lambda_ = 300 / f_;
    u.Label2->setCaption(rf::fmt(lambda_, metres));
    // The frame caption rounds this factor to 0,48λ, while the value written uses 0.48125.
    spacing_ = 0.48125 * lambda_;
    quarter_ = 0.25 * lambda_;
    u.Label4->setCaption(rf::fmt(spacing_, metres));
    u.Label5->setCaption(rf::fmt(quarter_, metres));
    // The stub and the lower wire's height are both λ/4, so Label5 and Label3 show the same
    // number.
    u.Label3->setCaption(rf::fmt(quarter_, metres));
    u.Label1->setCaption(rf::fmt(lambda_, metres));
    // The upper wire stands on the lower wire's λ/4 plus the spacing. At 14 MHz that is 5.36 +
    // 10.31 ≈ 15.67 m.
    u.Label15->setCaption(rf::fmt(quarter_ + spacing_, metres));
    u.Label16->setCaption(rf::fmt(lambda_ / 2, metres));
    u.Label17->setCaption(rf::fmt(lambda_ / 2, metres));
    u.Label18->setCaption(rf::fmt(spacing_ / 2, metres));
}

// The height of the upper wire and the twist distance stay on the drawing.
void Form176::Command2_Click()
{
    Ui &u = ui_;
    // Only captions are emptied. f_, lambda_, spacing_ and quarter_ keep their values, so the
    // hand-offs still see the last accepted frequency.
    for (rf::Label *label : {u.Label1, u.Label2, u.Label3, u.Label4, u.Label5, u.Label16, u.Label17})
        label->setCaption(QString());
}

// Passes the balun page the current f_ together with the fixed text "15".
void Form176::mnuCurrentBalUnItem_Click() { Form6005::handIn(f_, QStringLiteral("15")); }

// The open-line page gets nothing from this page; the frequency is not passed.
void Form176::mnuLineItem_Click() { Form493::openFeedLine(); }

RF_REGISTER_PAGE(Form176);
