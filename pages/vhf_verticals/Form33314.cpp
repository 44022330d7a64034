/*
 * Builds and drives the λ/2 Bazooka page. It lays out the frequency box and the two diameter
 * boxes, the note boxes, the labelled sketch, and the construction drawing with its result labels.
 * `compute` reads the three boxes, stops at the first input that is not positive, and otherwise
 * writes λ, λ/4, the four section lengths and their sum. The members f, d1, d2 and the results are
 * shared by `compute`, `Form_Load` and the balun-label click. `Form_Load` and the handlers use the
 * control pointers that `build` stores in `ui_`, so `build` has to run first.
 */
#include "pages/vhf_verticals/Form33314.h"

#include "app/input_check.h"
#include "app/line_drawing.h"
#include "pages/vhf_verticals/drawn_design_page.h"
#include "pages/vhf_verticals/simple_vertical_page.h"
#include "platform/numbers.h"

#include <cmath>
#include <tuple>

double Form33314::shorteningFactor(double x)
{
    // Worked example at 145 MHz with d1 = 1 mm: x = 2068.97, x^0.45 ≈ 31.05 and 0.203231/31.05 ≈
    // 0.00654, so the factor is about 0.9746. With d2 = 20 mm: x = 103.45 and the factor is about
    // 0.9560.
    return 0.981158 - 0.203231 / std::pow(x, 0.45);
}

void Form33314::build(rf::Form &form)
{
    using drawn_designs::note;
    using drawn_designs::value;
    using rf::px;
    simple_verticals::pageWindow(*this, form, QStringLiteral("1.2.30  Κατακορυφη κεραια λ/2 (κεραια Bazooka)"), 1000,
                                 690);
    Ui &u = ui_;
    const QColor blue(0, 0, 128);

    // ---- inputs, λ and λ/4, buttons ---------------------------------------------------------------
    u.Frame1 = form.frame(QStringLiteral("Frame1"), px(8), px(6), px(292), px(108), QStringLiteral("Συχνοτητα f(MHZ)="));
    // Coordinates of controls placed inside Frame1 are relative to the frame, not to the page.
    u.Text1 = form.textBox(QStringLiteral("Text1"), px(10), px(20), px(130), px(22), QString(), u.Frame1);
    u.Label2 = note(form, "Label2", 10, 52, 40, QStringLiteral("λ="), 17, u.Frame1);
    u.Label1 = value(form, "Label1", 50, 51, 130, u.Frame1);
    u.Label22 = note(form, "Label22", 10, 80, 40, QStringLiteral("λ/4="), 17, u.Frame1);
    u.Label21 = value(form, "Label21", 50, 79, 130, u.Frame1);
    u.Label1->setAlignment(rf::Label::LeftJustify);
    u.Label21->setAlignment(rf::Label::LeftJustify);
    // The inputBox result is unpacked into the frame and its box. The second box sits 98 px to the
    // right, after the first frame's 92 px and a gap.
    std::tie(u.Frame2, u.Text2) = simple_verticals::inputBox(form, "Frame2", "d1(mm)=", "Text2", 8, 120, 92);
    std::tie(u.Frame5, u.Text3) = simple_verticals::inputBox(form, "Frame5", "d2(mm)=", "Text3", 106, 120, 92);
    u.Image2 = form.image(QStringLiteral("Image2"), px(206), px(120), px(94), px(52), QStringLiteral("Transceiver.svg"));
    // Both buttons are 138 wide; the second starts at 8 + 138 + 8 = 154. The first button's
    // caption is then replaced on the next line.
    std::tie(u.Command1, u.Command2) = simple_verticals::buttons(form, 8, 178, 138, QStringLiteral("Καθαρισμος"));
    u.Command1->setCaption(QStringLiteral("Υπολογισμος"));
    // The handlers capture `this`, so they depend on the page outliving its buttons.
    u.Command1->Click = [this] { Command1_Click(); };
    u.Command2->Click = [this] { Command2_Click(); };

    // ---- the two notes ----------------------------------------------------------------------------
    const QString crlf = QStringLiteral("\r\n");
    // Note boxes are locked multi-line text, so the user can scroll them but not edit them.
    u.Text4 = drawn_designs::noteBox(
        form, "Text4", 8, 216, 292, 150,
        QStringLiteral("ΒΕΛΤΙΩΣΗ:") + crlf +
            QStringLiteral("Για ακομη μικροτερη γωνια ακτινοβολιας μπορουμε να στερεωσουμε με ενα σφικτηρα σωληνων "
                           "νερου στον σωληνα PVC, κατω απο το τελος του χαλκοσωληνα, 4 αντιβαρα μηκους λ/4. Η "
                           "διαταξη ειναι μονωμενη απο το καλωδιο και τον χαλκοσωληνα και λειτουργει μονο σαν "
                           "μονωμενη αιωρουμενη γη."));
    u.Text5 = drawn_designs::noteBox(
        form, "Text5", 8, 374, 292, 310,
        QStringLiteral("ΠΛΕΟΝΕΚΤΗΜΑΤΑ:") + crlf + QStringLiteral("1) Απολαβη μονο 2,14 dbi.") + crlf +
            QStringLiteral("2) Χαμηλη γωνια ακτινοβολιας.") + crlf +
            QStringLiteral("3) Ευρυζωνη λειτουργια στα VHF αλλα και στα UHF, οπου η κεραια λειτουργει σαν διπολο "
                           "3/2 λ.") +
            crlf + QStringLiteral("4) SWR κατω απο 1.5/1 ρυθμιζοντας το h1 και ισως το h2.") + crlf +
            QStringLiteral("6) Καταλληλη για βαση, αυτοκινητο και σκαφος.") + crlf +
            QStringLiteral("7) Δεν χρειαζεται αντιβαρα.") + crlf + QStringLiteral("8) Ευκολη κατασκευη.") + crlf +
            QStringLiteral("9) Για οσους θελουν BalUn: 5 εως 6 σπειρες διαμετρου 13 cm απο το ιδιο καλωδιο στην "
                           "βαση της κεραιας, κανοντας γι αυτο το καλωδιο μακρυτερο."));

    // ---- the notes whose leaders run into the drawing ---------------------------------------------
    u.Label9 = note(form, "Label9", 310, 34, 204,
                    QStringLiteral("Πλαστικη δεστρα για να στερεωθει η κεραια εντος του πλαστικου σωληνα"), 36, nullptr,
                    blue);
    u.Label15 = note(form, "Label15", 310, 106, 204,
                     QStringLiteral("Το μλενταζ να αναδιπλωθει προς τα πισω στο RG και η αρχη του χαλκοσωληνα να "
                                    "κολληθει με το μπλενταζ μονο εδω"),
                     72, nullptr, blue);
    u.Image3 = form.image(QStringLiteral("Image3"), px(310), px(182), px(120), px(76),
                          QStringLiteral("Form33314_Image3.svg"));
    u.Label16 = note(form, "Label16", 310, 266, 204,
                     QStringLiteral("Χαλκοσωληνας διαμέτρου d2 που ενωνεται μονο στο ανω μερος με το μλενταζ του RG"),
                     54, nullptr, blue);
    u.Label8 = note(form, "Label8", 310, 530, 204,
                    QStringLiteral("Δαγκανες U για την στερεωση στον μεταλλικο ιστο"), 36, nullptr, blue);
    u.Label7 = note(form, "Label7", 310, 606, 204, QStringLiteral("Σωληνα στερεωσεως"), 17, nullptr, blue);
    // Right alignment makes each leader text end at x = 514, just before the construction drawing
    // that starts at 516.
    for (rf::Label *l : {u.Label9, u.Label15, u.Label16, u.Label8, u.Label7})
        l->setAlignment(rf::Label::RightJustify);

    // ---- the small schematic ----------------------------------------------------------------------
    u.Frame4 = form.frame(QStringLiteral("Frame4"), px(310), px(330), px(204), px(190), QStringLiteral("Κεραια Bazooka"));
    // Everything drawn below is placed in Frame4's widget, so the coordinates are frame-local.
    QWidget *in = u.Frame4->widget();
    rf::LineDrawing dr(form, 1, in);
    const double sx = 70;
    // Three segments share x = 70: a thin wire from 24 to 74, a wide copper-coloured tube from 74
    // to 124, and the feed from 124 to 182.
    dr(px(sx), px(24), px(sx), px(74), simple_verticals::kWire, 1);
    dr(px(sx), px(74), px(sx), px(124), QColor(184, 96, 32), 6);
    dr(px(sx), px(124), px(sx), px(182), simple_verticals::kFeed, 2);
    // The ticks mark the section ends, giving h1 from 24 to 74, h2 from 74 to 124, h3 from 124 to
    // 153 and h4 from 153 to 182. Each label below sits inside its span.
    for (double y : {24.0, 74.0, 124.0, 153.0, 182.0})
        dr(px(sx + 8), px(y), px(sx + 40), px(y), simple_verticals::kFeed, 1);
    u.Label17 = note(form, "Label17", sx + 46, 41, 40, QStringLiteral("h1"), 17, in);
    u.Label18 = note(form, "Label18", sx + 46, 91, 40, QStringLiteral("h2"), 17, in);
    u.Label19 = note(form, "Label19", sx + 46, 130, 40, QStringLiteral("h3"), 17, in);
    u.Label20 = note(form, "Label20", sx + 46, 159, 40, QStringLiteral("h4"), 17, in);

    // ---- the construction drawing with the results right after its marks --------------------------
    const double ix = 516, iy = 6;
    // The drawing spans x 516 to 700. Results start at 702 (516 + 186) and are 92 wide, and their
    // captions start at 796, ending at 992 inside the 1000 px window.
    u.Image1 = form.image(QStringLiteral("Image1"), px(ix), px(iy), px(184), px(678),
                          QStringLiteral("Form33314_Image1.svg"));
    // Each row pairs a result label with its caption. The label addresses let the loop fill the
    // matching `ui_` members, and y is the offset of the row's mark on the drawing.
    const struct {
        rf::Label **result, **text;
        const char *resultName, *textName, *caption;
        double y;
    } rows[] = {
        {&u.Label3, &u.Label10, "Label3", "Label10", "= Μηκος ψυχας RG", 104},
        {&u.Label4, &u.Label11, "Label4", "Label11", "= Μηκος χαλκοσωληνα", 264},
        {&u.Label5, &u.Label12, "Label5", "Label12", "= Αποσταση ασφαλειας απο μεταλλικο στηριγμα", 384},
        {&u.Label6, &u.Label13, "Label6", "Label13", "= Μηκος στηριξεως", 464},
    };
    for (const auto &row : rows) {
        *row.result = value(form, row.resultName, ix + 186, iy + row.y, 92);
        (*row.result)->setAlignment(rf::Label::LeftJustify);
        *row.text = note(form, row.textName, ix + 280, iy + row.y, 196, QString::fromUtf8(row.caption), 36);
    }
    // Hands on whatever f the last run stored. That can be a refused value, because `compute`
    // stores f before checking it.
    u.Label11->Click = [this] { drawn_designs::handToBalun(f); };
    u.Frame3 = form.frame(QStringLiteral("Frame3"), px(ix + 186), px(iy + 546), px(290), px(50),
                          QStringLiteral("Μηκος σωληνα PVC (cm) ="));
    // Label14 is positioned inside Frame3, relative to the frame.
    u.Label14 = value(form, "Label14", 10, 22, 200, u.Frame3);
    u.Label14->setAlignment(rf::Label::LeftJustify);
}

void Form33314::Form_Load()
{
    // Start-up defaults: 145 MHz, 1 mm and 20 mm. Only the boxes are filled; the results stay
    // empty until the first run.
    f = 145;
    d1 = 1;
    d2 = 20;
    ui_.Text1->setText(rf::numText(f));
    ui_.Text2->setText(rf::numText(d1));
    ui_.Text3->setText(rf::numText(d2));
}

void Form33314::Command1_Click()
{
    compute();
    // Focus returns to the frequency box even when an input was refused.
    ui_.Text1->setFocus();
}

void Form33314::compute()
{
    Ui &u = ui_;
    // The fields are overwritten before the checks, so a refused input stays in f, d1 and d2 while
    // the old results stay on screen.
    f = rf::val(u.Text1->text());
    d1 = rf::val(u.Text2->text());
    d2 = rf::val(u.Text3->text());
    // The checks short-circuit, so only the first failing input's message is shown.
    if (!rf::inputOk(f > 0, QStringLiteral(" Δωστε συχνοτητα f(MHZ) > 0 ")) ||
        !rf::inputOk(d1 > 0, QStringLiteral(" Δωστε διαμετρο aγωγου  d1(mm) > 0 ")) ||
        !rf::inputOk(d2 > 0, QStringLiteral(" Δωστε διαμετρο aγωγου  d2(mm) > 0 ")))
        return;
    // The two copper lengths, h1 and h2, get three decimals; the other lengths get two.
    const QString cm2 = QStringLiteral("####0.00 cm"), cm3 = QStringLiteral("####0.000 cm");
    // 300 / f in MHz gives λ in metres; for example, 145 MHz gives 2.069 m, shown as 206.90 cm.
    lambda = 300 / f;
    u.Label1->setCaption(rf::fmt(100 * lambda, cm2));
    u.Label21->setCaption(rf::fmt(100 * lambda / 4, cm2));
    // Both λ and d1 are in millimetres here: 2068.97 mm / 1 mm = 2068.97 at the defaults.
    x1 = 1000 * lambda / d1;
    K1 = shorteningFactor(x1);
    // The default run gives 0.9746 × 51.724 ≈ 50.411 cm.
    h1 = K1 * 100 * lambda / 4;
    u.Label3->setCaption(rf::fmt(h1, cm3));
    x2 = 1000 * lambda / d2;
    K2 = shorteningFactor(x2);
    // With d2 = 20 mm this gives 0.9560 × 51.724 ≈ 49.446 cm.
    h2 = K2 * 100 * lambda / 4;
    u.Label4->setCaption(rf::fmt(h2, cm3));
    // h3 and h4 are each λ/8 and not shortened: 25.86 cm at 145 MHz.
    h3 = 0.125 * 100 * lambda;
    h4 = 0.125 * 100 * lambda;
    // The default run gives 50.411 + 49.446 + 25.862 + 25.862 ≈ 151.58 cm of PVC tube.
    total = h2 + h1 + h3 + h4;
    u.Label5->setCaption(rf::fmt(h3, cm2));
    u.Label6->setCaption(rf::fmt(h4, cm2));
    u.Label14->setCaption(rf::fmt(total, cm2));
}

void Form33314::Command2_Click()
{
    Ui &u = ui_;
    // Blanks the seven result labels only. The input boxes and the stored fields keep their
    // values, so the balun label still hands on f.
    simple_verticals::clear({u.Label1, u.Label3, u.Label4, u.Label5, u.Label6, u.Label14, u.Label21});
}

RF_REGISTER_PAGE(Form33314);
