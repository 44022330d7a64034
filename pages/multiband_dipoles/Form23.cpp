/*
 * Builds a page that computes nothing. The window gets the shared flat-top drawing and radiation
 * pictures from the open-line helpers, fixed captions for the wire and the line, a note column on
 * the right and one button that shows Form3104. Nothing is kept between calls.
 */
#include "pages/multiband_dipoles/Form23.h"

#include "pages/dipoles/dipole_page.h"
#include "pages/dipoles/dipole_sketch.h"

namespace form23 {

const char *const kNote =
    "Η κεραια αυτη ειναι η κεραια G5RV με διαστασεις βελτιστοποιημενες με τη βοηθεια "
    "υπολογιστη.\r\n"
    "Οι διαστασεις προερχονται απο εκδοση της RSGB του 2007.\r\n"
    "Δουλευει με χαμηλα στασιμα, χωρις tuner, στις ζωνες των 40, 20, 17, 12 και 10 μετρων, και με tuner "
    "στις ζωνες των 80, 30 και 15 μετρων.\r\n"
    "Μπορει να στηθει και σαν ανεστραμμενο V (inverted V).";

} // namespace form23

void Form23::build(rf::Form &form)
{
    using rf::px;
    using openline::flat_top::kCentre;
    dipoles::pageWindow(*this, form,
                        QStringLiteral("1.1.22   Πολυζωνικη κεραια που εργαζεται στα 40/20//17/12/10 και 6 m  (κεραια "
                                       "του ZS6BKW)"),
                        px(600));
    Ui &u = ui_;
    dipoles::Sketch s(form);

    u.radiation = openline::radiationPictures(form, px(6), px(6), QStringLiteral("Label9"), 1, 13);
    u.drawing = openline::flatTopDrawing(form, s, {"καθε διατομη ", "BalUn 1/1", "Label8", "επιθυμητο"}, 3);
    u.Label1 = u.drawing.Label1;
    u.Label2 = u.drawing.Label2;
    u.Label3 = u.drawing.Label3;
    // The three wire captions agree with each other: 2 × 13.75 m = 27.5 m.
    u.Label1->setCaption(QStringLiteral("27.5 m"));
    u.Label2->setCaption(QStringLiteral("13.75 m"));
    u.Label3->setCaption(QStringLiteral("13.75 m"));

    // The line: its length on a column of three beside it.
    auto lineLabel = [&](const char *name, double t, const char *text, const QColor &back) {
        // Each line caption is 150 wide, right-justified, and ends 26 short of kCentre. The three
        // rows sit 22 apart (206, 228, 250) with height 18, so they stack with a small gap.
        rf::Label *r = form.label(QString::fromUtf8(name), px(kCentre - 176), px(t), px(150), px(18),
                                  QString::fromUtf8(text));
        r->setAlignment(rf::Label::RightJustify);
        r->setBackColor(back);
        return r;
    };
    u.Label12 = lineLabel("Label12", 206, "13.4 * VF", QColor(0xC0, 0xFF, 0xC0));
    // Both rows give the same electrical length: 13.4 m at VF 1, and 13.4 × 0.91 ≈ 12.2 m at VF
    // 0.91. This matches the green row's "13.4 * VF".
    u.Label4 = lineLabel("Label4", 228, "13.4 m / 450 Ω/vf= 1", openline::kYellow);
    u.Label11 = lineLabel("Label11", 250, "12.2 m/450Ω/VF = 0.91", openline::kYellow);
    // The note, the design text and the button share one column at left 780, 230 wide, from the
    // top at 150, 222 and 432.
    u.Label10 = form.label(QStringLiteral("Label10"), px(780), px(150), px(230), px(64),
                           QStringLiteral("Με  αυξηση του μηκους της γραμμης η συχνοτητες λειτουργιας ελαχιστων "
                                          "στασιμων χαμηλωνει και αντιθετα"));
    u.Label10->setWordWrap(true);
    u.Label10->setBackColor(openline::kWhite);

    u.Text1 = form.multiLineText(QStringLiteral("Text1"), px(780), px(222), px(230), px(200),
                                 QString::fromUtf8(form23::kNote));
    u.Command1 = form.button(QStringLiteral("Command1"), px(780), px(432), px(230), px(30),
                             QStringLiteral("Κεραια G5RV"));
    u.Command1->Click = [] { rf::openPage(QStringLiteral("Form3104")); };
}

RF_REGISTER_PAGE(Form23);
