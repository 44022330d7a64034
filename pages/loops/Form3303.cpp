/*
 * Sizes a horizontal square loop from one frequency box. Form_Load fills Text1 with the opening
 * frequency. Command1 reads and checks it through dipoles::frequencyOk and, only if it passes,
 * writes the wire length, the two equal sides and the least height. Command2 blanks the wire
 * length and the sides.
 */
#include "pages/loops/Form3303.h"

#include "pages/dipoles/dipole_page.h"
#include "pages/loops/simple_loop_page.h"
#include "platform/numbers.h"

void Form3303::build(rf::Form &form)
{
    using simple_loops::framedResult;
    using simple_loops::mark;
    simple_loops::loopWindow(*this, form,
                             QStringLiteral("1.3.3 Τετραγωνικο Πλαισιο παραλληλο προς το εδαφος (με μεγαλη γωνια "
                                            "ακτινοβολιας) καταλληλο για την καλυψη του Ελλαδικου χωρου"),
                             900, 520, QStringLiteral("Form3303_Picture.svg"), QStringLiteral("mnuTipota1Item"));
    addHelpMenu(QStringLiteral("Βοηθεια"), QStringLiteral("mnuHelpItem"), QStringLiteral("mnuTipota3Item"));
    Ui &u = ui_;

    // ---- input, buttons and results, left ------------------------------------------------------------
    u.Text1 = simple_loops::framedInput(form, QStringLiteral("Frame1"), QStringLiteral("Συχνοτητα (ΜΗΖ)"), QStringLiteral("Text1"),
                                        16, 16, 210);
    const simple_loops::Buttons b = simple_loops::resultButtons(form, 16, 74, 210);
    u.Command1 = b.Command1;
    u.Command2 = b.Command2;
    u.Label7 = framedResult(form, QStringLiteral("Frame2"), QStringLiteral("Ολικο μηκος κεραιας"), QStringLiteral("Label7"), 16,
                            170, 210);
    u.Label1 = framedResult(form, QStringLiteral("Frame3"), QStringLiteral("Πλευρα α="), QStringLiteral("Label1"), 16, 224, 210);
    u.Label2 = framedResult(form, QStringLiteral("Frame4"), QStringLiteral("Πλευρα β="), QStringLiteral("Label2"), 16, 278, 210);
    // The height frame holds two labels, the fixed caption "τουλαχιστον λ/4=" and the bordered
    // result Label10, so both are placed inside it here.
    rf::Frame *height = form.frame(QStringLiteral("Frame5"), rf::px(16), rf::px(332), rf::px(210), rf::px(46),
                                QStringLiteral("Υψος"));
    form.label(QStringLiteral("Label9"), rf::px(8), rf::px(21), rf::px(100), rf::px(17), QStringLiteral("τουλαχιστον λ/4="),
            height);
    u.Label10 = form.label(QStringLiteral("Label10"), rf::px(108), rf::px(19), rf::px(94), rf::px(21), QString(), height);
    u.Label10->setBorder(true);
    u.Label10->setFontBold(true);
    u.Label10->setAlignment(rf::Label::Center);

    // ---- the loop on its masts -------------------------------------------------------------------------
    mark(form, QStringLiteral("Label3"), 510, 98, 20, QStringLiteral("α"), Qt::black, true);
    mark(form, QStringLiteral("Label4"), 744, 156, 20, QStringLiteral("β"), Qt::black, true);
    mark(form, QStringLiteral("Label5"), 286, 84, 90, QStringLiteral("Μονωτηρας"));
    mark(form, QStringLiteral("Label6"), 700, 84, 90, QStringLiteral("Μονωτηρας"));
    mark(form, QStringLiteral("Label8"), 560, 228, 170, QStringLiteral("Αγωγος 1.5 ή 2.5 mm2"));
    mark(form, QStringLiteral("Label11"), 540, 290, 190,
         QStringLiteral("Ανοιχτη γραμμη 450 ή 600 Ω ή και RG οιουδηποτε μηκους"), simple_loops::kFeedLine, false, 32);
    mark(form, QStringLiteral("Label12"), 452, 421, 136, QStringLiteral("Δικτυωμα Προσαρμογης"), Qt::black, true);
    mark(form, QStringLiteral("Label13"), 632, 421, 116, QStringLiteral("Πομποδεκτης"), Qt::black, true);
    mark(form, QStringLiteral("Label14"), 300, 480, 300, QStringLiteral("Τα SWR ειναι κατω απο 3/1"), simple_loops::kNote, true);

    u.Command1->Click = [this] { Command1_Click(); };
    u.Command2->Click = [this] { Command2_Click(); };
}

void Form3303::Form_Load()
{
    // 7.05 MHz is the opening frequency given to dipoles::openAt along with Text1 and f.
    dipoles::openAt(ui_.Text1, f, 7.05);
}

void Form3303::Command1_Click()
{
    Ui &u = ui_;
    if (!dipoles::frequencyOk(u.Text1, f))
        return;
    // λ is used only for the height. The wire is not λ but 306.324 / f, that is 1005 / f feet ×
    // 0.3048 m per foot, which is a little longer than λ.
    const double lambda = 300 / f;
    const double wire = 306.324 / f;
    const QString m = QStringLiteral("####0.00 m");
    // At 7.05 MHz the wire is 306.324 / 7.05 ≈ 43.45 m, each side 10.86 m, and the height λ / 4 =
    // 42.55 / 4 ≈ 10.64 m.
    u.Label7->setCaption(rf::fmt(wire, m));
    u.Label1->setCaption(rf::fmt(wire / 4, m));
    // Both sides are a quarter of the wire, so the loop is square.
    u.Label2->setCaption(rf::fmt(wire / 4, m));
    u.Label10->setCaption(rf::fmt(lambda / 4, m));
}

void Form3303::Command2_Click()
{
    Ui &u = ui_;
    // Label10, the least height, is not in this list and keeps its last value.
    for (rf::Label *l : {u.Label1, u.Label2, u.Label7})
        l->setCaption(QString());
}

RF_REGISTER_PAGE(Form3303);
