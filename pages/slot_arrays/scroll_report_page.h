#pragma once
// The scroll-bar report pages of chapter 1.6 (Form214, Form214b, Form215):
// a frequency picked on the bar `hsbF` (v/10 MHz) or typed into `Text1`, a
// calculation button, a clear button and one multi-line report `Label1`.
// A completed change of the bar writes its frequency into `Text1` and
// computes; the computation reads `Text1` only, and typing never moves the
// bar. Each page builds its own drawings and its report lines.

#include "app/page.h"

#include <QStringList>

namespace slot_arrays {

// The controls every scroll-bar report page has.
struct ReportControls {
    rf::ScrollBar *hsbF;
    rf::TextBox *Text1;              // f, MHz
    rf::CommandButton *Command1, *Command2;
    rf::Label *Label1;               // the report
    rf::Label *LabelBar, *LabelF, *LabelReport;
    rf::Frame *FrameButtons;         // "ΥΠΟΛΟΓΙΣΜΟΙ :"
};

class ScrollReportPage : public rf::Page {
public:
    using Page::Page;

    // The page's scroll frequency from the bar's value.
    void Initialize();
    // Reads `Text1` (and the page's own boxes), checks and writes the report.
    virtual void Calculate() = 0;
    double scrollFrequency() const { return scrollF_; }

protected:
    // The window (maximised at 1024 × 768) with its menu.
    void buildWindow(rf::Form &form, const char *caption, const char *fileMenu);
    // The bar, the frequency box, the report and the two buttons in a column
    // at (l, t) of width w; the report is `reportHeight` pixels tall.
    void buildReportColumn(rf::Form &form, ReportControls &c, int l, int t, int w, int reportHeight);
    // The load order: 1296.2 MHz through the bar, the box once more,
    // Initialize, the computation once more.
    void loadAtStartFrequency(ReportControls &c);
    // Writes the report lines (CR LF between them, none after the last).
    static void writeReport(ReportControls &c, const QStringList &lines);
    // f from `Text1`; false (after its message) when it is not above 0.
    static bool readFrequency(const ReportControls &c, double &f);
    // A word-wrapped text of the drawings.
    static rf::Label *note(rf::Form &form, const QString &name, int l, int t, int w, int h, const QString &text,
                           QWidget *in = nullptr);

    double f_ = 0;         // MHz, the frequency last read
    double scrollF_ = 0;   // MHz, the bar's value / 10

private:
    ReportControls *controls_ = nullptr;
};

} // namespace slot_arrays
