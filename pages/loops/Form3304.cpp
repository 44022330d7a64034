/*
 * Builds a fixed page for a multiband delta loop: a drawing with its dimensions, a frame listing
 * the bands, and a text description. Nothing is read or computed. The only actions open the balun
 * page Form6002, either from the menu or from a click on the balun frame.
 */
#include "pages/loops/Form3304.h"

#include "lib/module1.h"
#include "pages/loops/simple_loop_page.h"

void Form3304::build(rf::Form &f)
{
    using simple_loops::mark;
    simple_loops::loopWindow(*this, f, QStringLiteral("1.3.4  Πολυζωνικη κεραια  Δ  για τα  40/30/20/18/15/12/10 m"), 900,
                             600, QStringLiteral("Form3304_Picture.svg"), QStringLiteral("mnuTipota1Item"));
    Ui &u = ui_;
    // One lambda serves both the menu and the Frame1 click, so the two open the same page; it
    // captures nothing because it only names the page.
    auto openBalun = [] { rf::openPage(QStringLiteral("Form6002")); };
    f.menuCommand(QStringLiteral("mnuBalUn41Item"), QStringLiteral("Υπολογισμος BalUn"))->Click = openBalun;

    u.Image1 = f.image(QStringLiteral("Image1"), rf::px(12), rf::px(12), rf::px(114), rf::px(52),
                       QStringLiteral("Form3304_Image1.svg"));

    // ---- the delta, its ladder line and the balun ------------------------------------------------------
    mark(f, QStringLiteral("Label1"), 470, 24, 80, QStringLiteral("8 m"), Qt::black, true);
    mark(f, QStringLiteral("Label3"), 330, 150, 80, QStringLiteral("5.97 m"), Qt::black, true);
    mark(f, QStringLiteral("Label4"), 610, 150, 80, QStringLiteral("5.97 m"), Qt::black, true);
    mark(f, QStringLiteral("Label5"), 734, 150, 60, QStringLiteral("4.5m"), Qt::black, true);
    mark(f, QStringLiteral("Label6"), 450, 96, 120, QStringLiteral("d=1.5 mm^2"));
    mark(f, QStringLiteral("Label7"), 530, 330, 120, QStringLiteral("Σκαλα 10.5 m"), simple_loops::kFeedLine, true);
    mark(f, QStringLiteral("Label8"), 400, 300, 80, QStringLiteral("10 cm"), simple_loops::kFeedLine, true);
    mark(f, QStringLiteral("Label9"), 540, 440, 100, QStringLiteral("20pF/2KV"), Qt::black, true);
    // Frame1 is kept in Ui and given a pale yellow back colour, and its Click lets the drawn balun
    // box open the balun page.
    u.Frame1 = f.frame(QStringLiteral("Frame1"), rf::px(460), rf::px(478), rf::px(100), rf::px(50),
                       QStringLiteral("BalUn 4/1"));
    u.Frame1->setBackColor(QColor(0xFF, 0xFF, 0xC0));
    u.Frame1->Click = openBalun;

    u.Frame2 = f.frame(QStringLiteral("Frame2"), rf::px(660), rf::px(478), rf::px(220), rf::px(50),
                       QStringLiteral("Ζωνες λειτουργιας λ σε m"));
    u.Label2 = f.label(QStringLiteral("Label2"), rf::px(8), rf::px(22), rf::px(204), rf::px(20),
                       QStringLiteral("40/30/18/15/12/10 m"), u.Frame2);
    u.Label2->setFontBold(true);
    u.Label2->setAlignment(rf::Label::Center);

    // ---- the description --------------------------------------------------------------------------------
    u.Text1 = f.multiLineText(
        QStringLiteral("Text1"), rf::px(12), rf::px(330), rf::px(330), rf::px(180),
        QStringLiteral("ΠΕΡΙΓΡΑΦΗ:") + CrLf() +
            QStringLiteral("Την κεραία σχεδίασε ένας ραδιοερασιτέχνης και λειτουργεί από τα 7 έως τα 28 Mc/s.") +
            CrLf() + CrLf() +
            QStringLiteral("Ο πυκνωτής των 20 pF που συνδέεται στους ακροδέκτες του BalUn 4:1 ρυθμίζει τα SWR.") +
            CrLf() + CrLf() +
            QStringLiteral("Στους 18 και 24 Mc/s το BalUn πρέπει να αντικατασταθεί από συμμετρικό προσαρμογέα κεραίας "
                           "(tuner).") +
            CrLf() + CrLf() +
            QStringLiteral("Η ανοιχτή γραμμή (σκάλα) είναι από σύρμα 1.5 mm² και η απόσταση των αγωγών της είναι 10 cm."));
    u.Text1->setScrollBars(2);
}

RF_REGISTER_PAGE(Form3304);
