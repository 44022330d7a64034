/*
 * Builds a fixed antenna gain conversion page: a heading label over fourteen frames stacked down
 * the form, one for each row of kCells, each frame holding four word-wrapped labels.
 */
#include "pages/measurements/Form700.h"

// Row 0 is the header. Each of rows 1 … kRows gives an antenna's name, then its gain in dB against
// the isotropic antenna, the half-wave dipole and the quarter-wave monopole. The values use
// decimal commas, some are ranges, and all are shown verbatim.
const char *const Form700::kCells[kRows + 1][4] = {
    {"Τυπος κεραιας", "db ως προς την ισοτροπικη κεραια", "db  ως προς το διπολο λ/2", "db ως προς την λ/4"},
    {"Ισοτροπικη κεραια", "0", "- 2,1", "- 0,3"},
    {"λ/4 μονοπολο", "0,3", "- 1,8", "0"},
    {"λ/2 διπολο", "2,1", "0", "1,8"},
    {"5/8 λ", "3,3", "1,2", "3,0"},
    {"2x5/8 λ", "5,8 ~6,8", "3,7 ~ 4,7", "5,5 ~ 6,5"},
    {"3χ5/8 λ", "7,5 ~ 8,6", "5,4 ~ 6,5", "7,2 ~ 8,3"},
    {"1 στοιχειου Βροχοκεραια (Τετραγωνικος βροχος)", "4,1", "2,0", "3,8"},
    {"2 στοιχειων Yagi", "7,1", "5,0", "6,8"},
    {"3 στοιχειων Yagi", "10,1", "8,0", "9,8"},
    {"4 στοιχειων Yagi", "12,1", "10,0", "11,8"},
    {"2 στοιχειων Βροχοκεραια", "9,1", "7,0", "8,8"},
    {"3 στοιχειων Βροχοκεραια", "12,1", "10,0", "11,8"},
    {"4 στοιχειων Βροχοκεραια", "14,1", "12,0", "13,8"},
};

void Form700::build(rf::Form &form)
{
    using rf::px;
    form.setCaption(QStringLiteral("10.2  Πινακας μετατροπης db κεραιων"));
    form.setClientSize(px(1000), px(700));
    addFileMenu(QStringLiteral("Αρχειο"), QStringLiteral("mnuFile"), QStringLiteral("mnuTipotaItem"));

    Ui &u = ui_;
    u.Heading = form.label(QStringLiteral("Label57"), px(20), px(12), px(960), px(28),
                           QStringLiteral("ΠΙΝΑΚΑΣ ΜΕΤΑΤΡΟΠΗΣ decibels κεραιων"));
    u.Heading->setFontBold(true);
    u.Heading->setFontSize(14);
    u.Heading->setForeColor(rf::bgr(0x800000));
    u.Heading->setAlignment(rf::Label::Center);

    // One frame per row, the full table width; the first column is wider.
    const double left = 40, width = 920, rowH = 44, top = 50;
    // These are the cell offsets inside each frame. The name column spans 8…372, and the three
    // value columns start 180 apart with 8 px gaps, e.g. 380+172 = 552, which ends before 560.
    const double colX[4] = {8, 380, 560, 740};
    const double colW[4] = {364, 172, 172, 172};
    for (int r = 0; r <= kRows; ++r) {
        const double h = r == 0 ? 52 : rowH;
        // Row 0 sits at top with height 52, and each row r ≥ 1 starts below it after a 2 px gap.
        // Row 13 is at 50+52+2+12·44 = 632 and ends at 676, inside the 700 px client area.
        const double y = r == 0 ? top : top + 52 + 2 + (r - 1) * rowH;
        u.Row[r] = form.frame(QStringLiteral("Frame%1").arg(r + 1), px(left), px(y), px(width), px(h));
        for (int c = 0; c < 4; ++c) {
            // Labels are named Label1 … Label56 row by row: 4·r+c+1 gives Label56 for row 13,
            // column 3. Each label starts 10 px down and is 16 px shorter than its frame.
            rf::Label *l = form.label(QStringLiteral("Label%1").arg(4 * r + c + 1), px(colX[c]), px(10), px(colW[c]),
                                      px(h - 16), QString::fromUtf8(kCells[r][c]), u.Row[r]);
            l->setAlignment(c == 0 ? rf::Label::LeftJustify : rf::Label::Center);
            l->setWordWrap(true);
            // Header cells are bold in the heading colour; in the body the values are bold and the
            // names stay plain.
            if (r == 0) {
                l->setFontBold(true);
                l->setForeColor(rf::bgr(0x800000));
            } else if (c > 0) {
                l->setFontBold(true);
            }
        }
    }
}

RF_REGISTER_PAGE(Form700);
