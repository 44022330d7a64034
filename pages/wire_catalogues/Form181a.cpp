/*
 * Builds the C-shaped antenna page and computes its dimensions. On the left build places the
 * frequency box, the buttons and the result label. In the middle it places the two dimension
 * drawings with their clickable BalUn labels, and the tube labels with their pointer lines. On the
 * right come the balun and antenna pictures with their notes. Form_Load seeds 29.3 MHz,
 * Command1_Click scales every dimension from the box, Command2_Click clears the results, and a
 * BalUn click fills and shows the current-balun page through handToBalun.
 */
#include "pages/wire_catalogues/Form181a.h"

#include "app/input_check.h"
#include "lib/module1.h"
#include "pages/baluns_filters/Form6005.h"
#include "platform/numbers.h"

using rf::px;

void Form181a::build(rf::Form &form)
{
    form.setCaption(QStringLiteral("Η κεραία μορφής C"));
    form.setClientSize(px(1000), px(690));
    form.setBackColor(Qt::white);
    addFileMenu(QStringLiteral("Αρχειο"), QStringLiteral("mnuFileItem"), QStringLiteral("mnuTipotaItem"));

    Ui &u = ui_;
    // rf::bgr takes the colour with blue in the high byte, so 0x000080 is the dark red and
    // 0xC00000 the blue.
    const QColor darkRed = rf::bgr(0x000080);
    const QColor blue = rf::bgr(0xC00000);
    // Every note is bold, word-wrapped and transparent over the white form; callers set colour or
    // alignment afterwards.
    auto note = [&](const QString &name, double l, double t, double w, double h, const QString &text) {
        rf::Label *label = form.label(name, px(l), px(t), px(w), px(h), text);
        label->setWordWrap(true);
        label->setTransparent(true);
        label->setFontBold(true);
        return label;
    };

    // Inputs, buttons and results on the left.
    u.Frame1 = form.frame(QStringLiteral("Frame1"), px(8), px(4), px(250), px(56), QStringLiteral("Συχνοτητα f(MHZ)="));
    u.Frame1->setFontBold(true);
    u.Text1 = form.textBox(QStringLiteral("Text1"), px(12), px(22), px(226), px(24), QString(), u.Frame1);
    u.Command1 = form.button(QStringLiteral("Command1"), px(8), px(68), px(122), px(32), QStringLiteral("ΥΠΟΛΟΓΙΣΜΟΣ"));
    u.Command2 = form.button(QStringLiteral("Command2"), px(136), px(68), px(122), px(32), QStringLiteral("ΚΑΘΑΡΙΣΜΟΣ"));
    u.Label1 = form.label(QStringLiteral("Label1"), px(8), px(108), px(250), px(318));
    u.Label1->setBackColor(rf::bgr(0x80FFFF));
    u.Label1->setForeColor(darkRed);
    u.Label1->setFontBold(true);
    u.Label1->setBorder(true);
    u.Label1->setWordWrap(true);
    u.Label11 = note(QStringLiteral("Label11"), 8, 432, 250, 50,
                     QStringLiteral("Αγωγος κεραιας πολυκλωνο ηλεκτρολογικο καλωδιο με μονωση 1,5 mm^2 ή 2,5 mm^2"));
    u.Label9 = note(QStringLiteral("Label9"), 8, 488, 250, 34,
                    QStringLiteral("Με το μηκος Η ρυθμιζουμε τα στασιμα της κεραιας"));
    u.Label9->setForeColor(darkRed);
    u.Label10 = note(QStringLiteral("Label10"), 8, 526, 250, 34,
                     QStringLiteral("Με το μηκος Ι ρυθμιζουμε τον συντονισμο της κεραιας"));
    u.Label10->setForeColor(darkRed);

    // The two drawings in the middle, each with its "BalUn" at the feed.
    u.Image1 = form.image(QStringLiteral("Image1"), px(268), px(8), px(190), px(400),
                          QStringLiteral("Form181a_Image1.svg"));
    u.Image2 = form.image(QStringLiteral("Image2"), px(468), px(8), px(190), px(400),
                          QStringLiteral("Form181a_Image2.svg"));
    // Both BalUn labels sit 414 px down under the drawings, 65 px right of each drawing's left
    // edge, and run the same handler.
    auto balun = [&](const QString &name, double l) {
        rf::Label *label = form.label(name, px(l), px(414), px(60), px(20), QStringLiteral("BalUn"));
        label->setFontBold(true);
        label->setForeColor(blue);
        label->setTransparent(true);
        label->setAlignment(rf::Label::Center);
        label->Click = [this] { handToBalun(); };
        return label;
    };
    u.Label4 = balun(QStringLiteral("Label4"), 333);
    u.Label5 = balun(QStringLiteral("Label5"), 533);

    // The support's plastic tubes, named beside the second drawing: the
    // mast, the upper and the lower spreader.
    const QString tube = QStringLiteral("Πλαστικη σωληνα Φ20 mm");
    u.Label6 = note(QStringLiteral("Label6"), 668, 40, 120, 34, tube);
    u.Label7 = note(QStringLiteral("Label7"), 668, 190, 120, 34, tube);
    u.Label8 = note(QStringLiteral("Label8"), 668, 330, 120, 34, tube);
    // The three tube labels share one text and are coloured blue together after creation.
    for (rf::Label *l : {u.Label6, u.Label7, u.Label8})
        l->setForeColor(blue);
    // Pointers from the labels to the tubes of Image2, whose drawing leaves
    // its background clear so that they end under the tubes: the upper,
    // middle and lower spreaders (y 56, 200, 340) and the mast (x 95).
    auto pointer = [&](const QString &name, double labelY, double x, double y) {
        // Every pointer starts at the labels' left edge, x 668, and ends at a point given in
        // Image2's own coordinates, shifted by its 468, 8 position.
        return form.line(name, px(668), px(labelY), px(468 + x), px(8 + y), blue);
    };
    u.Line1 = pointer(QStringLiteral("Line1"), 52, 140, 56);
    u.Line2 = pointer(QStringLiteral("Line2"), 60, 95, 40);
    u.Line3 = pointer(QStringLiteral("Line3"), 202, 140, 200);
    u.Line4 = pointer(QStringLiteral("Line4"), 210, 95, 140);
    u.Line5 = pointer(QStringLiteral("Line5"), 342, 140, 340);
    u.Line6 = pointer(QStringLiteral("Line6"), 350, 95, 290);
    u.Line7 = pointer(QStringLiteral("Line7"), 356, 60, 340);

    // The balun and the antenna on the right.
    u.Image3 = form.image(QStringLiteral("Image3"), px(796), px(8), px(196), px(150),
                          QStringLiteral("Form181a_Image3.svg"));
    u.Label3 = note(QStringLiteral("Label3"), 796, 162, 196, 66,
                    QStringLiteral("BalUn αερος,  60 σπειρες απο RG58/C συνολικου μηκους 10 m ,τυλιγμενο σε "
                                   "πλαστικη σωληνα Φ5 cm."));
    u.Label13 = note(QStringLiteral("Label13"), 796, 230, 196, 66,
                     QStringLiteral("Σαν πολλες δεν ειναι οι 60 σπειρες? Καντε κλικ στην θεση BalUn και "
                                    "δοκιμαστε με αυτες ."));
    u.Label13->setForeColor(darkRed);
    u.Image4 = form.image(QStringLiteral("Image4"), px(796), px(302), px(196), px(236),
                          QStringLiteral("Form181a_Image4.svg"));
    u.Label2 = note(QStringLiteral("Label2"), 796, 540, 196, 20, QStringLiteral("φωτογραφια κεραιας"));
    u.Label2->setAlignment(rf::Label::Center);

    u.Label12 = note(QStringLiteral("Label12"), 268, 566, 724, 116,
                     QStringLiteral("Η κεραια ειναι ενα πανκατευθυντικο διπολο λ/2 σε μορφη C, που τροφοδοτειται στο "
                                    "25% του μηκους του απο το ενα ακρο. Η πολωση της ειναι κατακορυφη, δεν χρειαζεται "
                                    "αντιβαρα και αρκειται σε μικρο υψος. Τα στασιμα της ρυθμιζονται με το μηκος Η και "
                                    "ο συντονισμος της με το μηκος Ι. Η κατω πλευρα της μπορει να βρισκεται περιπου "
                                    "0,5 m ή και περισσοτερο πανω απο το εδαφος. Ειναι κεραια μιας ζωνης, φορητη ή "
                                    "σταθμου βασης, με χαμηλη γωνια ακτινοβολιας περιπου 26 μοιρων."));
    u.Label12->setForeColor(rf::bgr(0x004000));

    u.Command1->Click = [this] { Command1_Click(); };
    u.Command2->Click = [this] { Command2_Click(); };
}

void Form181a::Form_Load()
{
    // Puts the starting 29.3 MHz into the box in shortest form.
    f_ = 29.3;
    ui_.Text1->setText(rf::numText(f_));
}

void Form181a::Command1_Click()
{
    Ui &u = ui();
    f_ = rf::val(u.Text1->text());   // kept even when refused below
    if (!rf::inputOk(f_ > 0, QStringLiteral(" Δωστε συχνοτητα f > 0 ")))
        return;
    // Lamda stays in metres for the display, while the dimensions are centimetres of the 14.24 MHz
    // design times u_.
    Lamda = 300 / f_;
    u_ = 14.24 / f_;
    // With u_ = 14.24 / f every dimension scales inversely with frequency: at 29.3 MHz u_ ≈ 0.486
    // and A = 443 u_ ≈ 215.3 cm.
    A = 443 * u_;
    B = 82 * u_;
    C = 196 * u_;
    D = 17 * u_;
    E = 230 * u_;
    F = 7 * u_;
    G = 4 * u_;
    H = 10 * u_;
    I = 5 * u_;
    // In units of u_ the short section is 5 + 230 + 41 − 2 + 7 = 281 and the long one 10 + 196 +
    // 82 + 443 + 41 − 2 + 7 = 777. The total is therefore 1058 u_: 1058 cm at 14.24 MHz, about
    // 514.2 cm at 29.3 MHz.
    shortSection_ = I + E + B / 2 - G / 2 + F;
    longSection_ = H + C + B + A + B / 2 - G / 2 + F;
    total_ = longSection_ + shortSection_;

    // Centimetre values show at most one decimal; λ gets two.
    const QString cm = QStringLiteral("####0.# cm");
    QStringList lines = {QStringLiteral("f = ") + rf::numText(f_) + QStringLiteral(" MHz."),
                         QStringLiteral("λ = ") + rf::fmt(Lamda, QStringLiteral("####0.## m"))};
    const struct {
        const char *caption;
        double value;
    } dims[] = {{" A = ", A}, {" B = ", B}, {" C = ", C}, {" D = ", D}, {" E = ", E},
                {" F = ", F}, {" G = ", G}, {" H = ", H}, {" I = ", I}};
    // The nine dimensions go out in the order A to I, each through the cm mask, before the three
    // section lengths.
    for (const auto &d : dims)
        lines << QString::fromUtf8(d.caption) + rf::fmt(d.value, cm);
    lines << QStringLiteral(" Oλικό μηκος = ") + rf::fmt(total_, cm)
          << QStringLiteral(" Μηκος μικρου τμηματος = ") + rf::fmt(shortSection_, cm)
          << QStringLiteral(" Μηκος μεγαλου τμηματος = ") + rf::fmt(longSection_, cm)
          << QStringLiteral(" Απολαβή G = 0 dbd ") << QStringLiteral(" SWR = 1 ");
    // CrLf() joins the lines, one result per row of the word-wrapped label.
    u.Label1->setCaption(lines.join(CrLf()));
}

// Clears the text only; f_ and the dimensions stay, so a later BalUn click still passes the last
// frequency.
void Form181a::Command2_Click() { ui_.Label1->setCaption(QString()); }

// The page's last frequency and a 5 cm former; the free-frequency choice and
// RG58 are selected once the balun page is up, RG58 computing again.
void Form181a::handToBalun()
{
    Form6005 &balun = rf::pages().get<Form6005>();
    // f_ goes over as shortest-form text, even when the last computation refused it.
    balun.ui().Text1->setText(rf::numText(f_));
    balun.ui().Text2->setText(QStringLiteral("5"));
    balun.show();
    balun.ui().Option6->setValue(true);
    balun.ui().Option2->setValue(true);
}

RF_REGISTER_PAGE(Form181a);
