/*
 * Lays out and computes the page for a lattice tower used as a vertical. build places the shared
 * input frame, the gamma results frame, the feed drawing with its result labels and two more
 * pictures, then wires the buttons and the coil menu item. Command1_Click reads f, D and h and
 * keeps every result in members. It fills the T-network results first and the gamma results only
 * when h is under λ/4. Command2_Click blanks the computed labels, Command3 opens Form103b, and the
 * coil label or menu item hands the current L1 to the coil page.
 */
#include "pages/monopoles/Form103.h"

#include "app/input_check.h"
#include "lib/module1.h"
#include "pages/monopoles/Form103b.h"
#include "pages/monopoles/base_match_page.h"
#include "platform/numbers.h"

using rf::px;

namespace form103 {
// The drawing of both feeds (pixels): the T feed above, the gamma below.
constexpr int kX = 258, kY = 8, kGamma = kY + 330;

// Makes a bold frame 48 px high with the caption and returns it through out. Inside it goes a bold
// pink text box, inset 8 px each side so it is w − 16 wide; only the box is returned.
rf::TextBox *framedBox(rf::Form &form, const QString &frame, const QString &box, int l, int t, int w,
                       const QString &caption, rf::Frame *&out)
{
    out = form.frame(frame, px(l), px(t), px(w), px(48), caption);
    out->setFontBold(true);
    rf::TextBox *b = form.textBox(box, px(8), px(20), px(w - 16), px(22), QString(), out);
    b->setBackColor(base_match::kPink);
    b->setFontBold(true);
    return b;
}
} // namespace form103

void Form103::build(rf::Form &form)
{
    using namespace form103;
    using base_match::resultLabel;
    Ui &u = ui_;
    form.setCaption(QStringLiteral("1.9.4  Συντονιστε τον πυργο σας στα 160/80/40 μετρα "));
    form.setClientSize(px(1000), px(696));
    addFileMenu();
    // This menu item does the same as clicking the coil result label, so L1 can be sent from
    // either.
    form.menuCommand(QStringLiteral("mnuPinioItem"), QStringLiteral("Υπολογισμος Πηνιου L1"))->Click = [this] {
        Label3_Click();
    };

    base_match::inputFrame(form, u, 8, 8, 240, 244, QStringLiteral("Image4"), [this] { Command1_Click(); },
                           [this] { Command2_Click(); });
    u.Frame1->setBackColor(base_match::kLightGreen);
    u.Command3 = form.button(QStringLiteral("Command3"), px(12), px(200), px(216), px(32),
                             QStringLiteral("Αλλη διαταξη"), u.Frame1);
    u.Command3->setBackColor(Qt::white);
    u.Command3->setFontBold(true);

    // The gamma match's results.
    u.Frame3 = form.frame(QStringLiteral("Frame3"), px(8), px(264), px(240), px(146),
                          QStringLiteral("Ζητουμενα για το Γ"));
    u.Frame3->setFontBold(true);
    // One entry per gamma result holds its caption text, both object names and where to store each
    // label, so the loop builds all four pairs the same way.
    const struct {
        const char *caption, *captionName, *valueName;
        rf::Label **captionLabel, **value;
    } rows[] = {
        {"S=", "Label7", "Label4", &u.Label7, &u.Label4},
        {"d=", "Label8", "Label5", &u.Label8, &u.Label5},
        {"A=", "Label9", "Label6", &u.Label9, &u.Label6},
        {"C1=", "Label11", "Label10", &u.Label11, &u.Label10},
    };
    for (int i = 0; i < 4; ++i) {
        // Rows are 29 px apart starting at 24, giving tops 24, 53, 82 and 111. Each caption sits 2
        // px lower than its value box so the text lines up.
        const int top = 24 + 29 * i;
        *rows[i].captionLabel = form.label(QString::fromLatin1(rows[i].captionName), px(16), px(top + 2), px(44),
                                           px(18), QString::fromUtf8(rows[i].caption), u.Frame3);
        (*rows[i].captionLabel)->setFontBold(true);
        (*rows[i].captionLabel)->setAlignment(rf::Label::RightJustify);
        *rows[i].value = resultLabel(form, QString::fromLatin1(rows[i].valueName), 66, top, 150,
                                     base_match::kYellow, u.Frame3);
    }

    // Both feeds, with the boxes and results beside what they set or size.
    u.Image1 = form.image(QStringLiteral("Image1"), px(kX), px(kY), px(420), px(680),
                          QStringLiteral("Form103_Image1.svg"));
    u.Label13 = form.label(QStringLiteral("Label13"), px(kX + 244), px(kY + 110), px(26), px(18),
                           QStringLiteral("S="));
    u.Label13->setFontBold(true);
    u.Label13->setTransparent(true);
    u.Label14 = resultLabel(form, QStringLiteral("Label14"), kX + 272, kY + 108, 84, base_match::kLightGreen);
    u.Label1 = resultLabel(form, QStringLiteral("Label1"), kX + 232, kY + 198, 80, base_match::kLightGreen);
    u.Label2 = resultLabel(form, QStringLiteral("Label2"), kX + 322, kY + 198, 80, base_match::kLightGreen);
    u.Label3 = resultLabel(form, QStringLiteral("Label3"), kX + 334, kY + 276, 72, base_match::kLightGreen);
    u.Label3->setMouseIcon(base_match::kCoilPointer);
    u.Label3->Click = [this] { Label3_Click(); };
    u.Label12 = resultLabel(form, QStringLiteral("Label12"), kX + 262, kGamma + 70, 84, base_match::kYellow);
    // The h and D boxes sit beside the parts of the gamma drawing they size, placed from kGamma =
    // kY + 330 = 338.
    u.Text3 = framedBox(form, QStringLiteral("Frame4"), QStringLiteral("Text3"), kX + 4, kGamma + 160, 110,
                        QStringLiteral("Υψος(m)<λ/4="), u.Frame4);
    u.Text2 = framedBox(form, QStringLiteral("Frame2"), QStringLiteral("Text2"), kX + 190, kGamma + 296, 100,
                        QStringLiteral("D(m)="), u.Frame2);

    // The omega-match reference and the transceiver beneath its table.
    u.Image2 = form.image(QStringLiteral("Image2"), px(690), px(8), px(300), px(450),
                          QStringLiteral("Form103_Image2.svg"));
    u.Image3 = form.image(QStringLiteral("Image3"), px(765), px(476), px(150), px(84),
                          QStringLiteral("Transceiver.svg"));
    u.Image3->setStretch(true);

    u.Command3->Click = [this] { Command3_Click(); };
}

void Form103::Form_Load()
{
    // These defaults only fill the boxes; nothing is computed until Command1 runs.
    f = 3.78;
    D = 0.4;
    h = 14;
    ui_.Text1->setText(rf::numText(f));
    ui_.Text2->setText(rf::numText(D));
    ui_.Text3->setText(rf::numText(h));
}

void Form103::Command1_Click()
{
    using namespace base_match;
    Ui &u = ui_;
    f = rf::val(u.Text1->text());
    D = rf::val(u.Text2->text());
    h = rf::val(u.Text3->text());
    // The || stops at the first failing check, so only one message shows; h is checked after λ is
    // set.
    if (!rf::inputOk(f > 0, QStringLiteral(" Δωστε συχνοτητα f > 0 ")) ||
        !rf::inputOk(D > 0, QStringLiteral(" Δωστε πλευρα πυργου D > 0 ")))
        return;
    lambda = 300 / f;
    if (!rf::inputOk(h > 0, QStringLiteral(" Δωστε υψος πυργου h>0 ")))
        return;
    // The T-network parts come from fixed values together with f, as in Form102, so they depend on
    // neither D nor h.
    C1 = capacitorFor(300, f);
    u.Label1->setCaption(rf::fmt(C1, kPicofarads));
    C2 = capacitorFor(225, f);
    u.Label2->setCaption(rf::fmt(C2, kPicofarads));
    L1 = coilFor(400, f);
    u.Label3->setCaption(rf::fmt(L1, kMicrohenries));
    // The spacing scales with wavelength: at 3.78 MHz, λ = 300/3.78 ≈ 79.37 m and S = 0.0075 ×
    // 79.37 ≈ 0.595 m.
    S = 0.0075 * lambda;
    u.Label14->setCaption(rf::fmt(S, kMetres));
    // The gamma feed needs a tower shorter than λ/4, whose top wire makes up
    // the quarter wave (a taller one would need a wire of negative length);
    // the T network above serves a tower of any height.
    if (!rf::inputOk(h < lambda / 4, QStringLiteral(" Δωστε υψος πυργου h<λ/4 ")))
        return;
    // This code runs only when 0 < h < λ/4, and the T results above are already shown even if that
    // check refuses. The gamma C1 is 6λ, e.g. 6 × 79.37 ≈ 476 pF.
    Cg = 6 * lambda;
    u.Label10->setCaption(rf::fmt(Cg, kPicofarads));
    Sg = 0.0075 * lambda;
    u.Label4->setCaption(rf::fmt(Sg, kMetres));
    // 1.18 × D also serves as the diameter below; a quarter of it is the gamma spacing, so D = 0.4
    // m gives 0.25 × 0.472 = 0.118 m.
    dg = 0.25 * (1.18 * D);
    u.Label5->setCaption(rf::fmt(dg, kMetres));
    // At 3.78 MHz, A = 0.04 × 79.37 ≈ 3.17 m.
    Ag = 0.04 * lambda;
    u.Label6->setCaption(rf::fmt(Ag, kMetres));
    // The shortening factor takes a diameter in mm, hence the factor of 1000. The wire makes up
    // λ/4 less the shortened height, e.g. 19.84 m − K × 14 m at the defaults.
    const double K = DipoleShorteningFactor(f, 1000 * 1.18 * D);
    wire = lambda / 4 - K * h;
    u.Label12->setCaption(rf::fmt(wire, kMetres));
}

void Form103::Command2_Click()
{
    Ui &u = ui_;
    // Only computed values are blanked; the fixed captions and the input boxes keep their text.
    for (rf::Label *l : {u.Label1, u.Label2, u.Label3, u.Label4, u.Label5, u.Label6, u.Label10, u.Label12, u.Label14})
        l->setCaption(QString());
}

void Form103::Command3_Click() { rf::pages().get<Form103b>().show(); }

// Hands over the last computed L1, which is still 0 before any calculation.
void Form103::Label3_Click() { base_match::handCoil(L1); }

RF_REGISTER_PAGE(Form103);
