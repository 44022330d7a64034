/*
 * Supplies the shared base of the scroll-bar report pages. buildReportColumn stacks the bar, the
 * frequency box, the report and the buttons downward from (l, t). It also keeps the controls
 * pointer that Initialize reads, and wires the bar and Command1 to the page's Calculate. A page
 * therefore has to run buildReportColumn before loadAtStartFrequency. readFrequency and
 * writeReport are the input and output steps of each Calculate.
 */
#include "pages/slot_arrays/scroll_report_page.h"

#include "app/frequency_bar.h"
#include "app/input_check.h"
#include "lib/module1.h"
#include "platform/form.h"
#include "platform/numbers.h"

namespace slot_arrays {

using rf::px;

// controls_ is null until buildReportColumn has run, so calling this earlier dereferences null.
void ScrollReportPage::Initialize() { scrollF_ = rf::barFrequency(controls_->hsbF); }

void ScrollReportPage::buildWindow(rf::Form &form, const char *caption, const char *fileMenu)
{
    form.setCaption(QString::fromUtf8(caption));
    form.setClientSize(px(1016), px(700));
    addFileMenu(QString::fromUtf8(fileMenu));
}

void ScrollReportPage::buildReportColumn(rf::Form &form, ReportControls &c, int l, int t, int w, int reportHeight)
{
    controls_ = &c;
    c.LabelBar = form.label(QStringLiteral("Label2"), px(l), px(t), px(w), px(20),
                            QStringLiteral("Επιλέξτε την συχνότητα λειτουργίας   f ( ΜΗΖ)"));
    c.LabelBar->setFontBold(true);
    c.hsbF = rf::frequencyBar(form, px(l), px(t + 22), px(w), px(20));
    c.LabelF = form.label(QStringLiteral("Label3"), px(l), px(t + 56), px(84), px(20), QStringLiteral("f(MHZ) ="));
    c.LabelF->setFontBold(true);
    c.LabelF->setAlignment(rf::Label::RightJustify);
    c.Text1 = form.textBox(QStringLiteral("Text1"), px(l + 88), px(t + 52), px(120), px(24));
    c.Text1->setFontBold(true);
    c.LabelReport = form.label(QStringLiteral("Label4"), px(l), px(t + 86), px(w), px(20),
                               QStringLiteral("Αποτελέσματα υπολογισμών"));
    c.LabelReport->setFontBold(true);
    c.LabelReport->setForeColor(QColor(0, 0, 128));
    c.Label1 = form.label(QStringLiteral("Label1"), px(l), px(t + 108), px(w), px(reportHeight));
    c.Label1->setBorder(true);
    c.Label1->setBackColor(QColor(255, 255, 224));
    c.Label1->setFontBold(true);
    // The button frame sits 6 px below the report, which spans t+108 to t+108+reportHeight. With t
    // = 8 and a height of 150, the frame starts at 272.
    const int ft = t + 114 + reportHeight;
    c.FrameButtons = form.frame(QStringLiteral("Frame1"), px(l), px(ft), px(w), px(62), QStringLiteral("ΥΠΟΛΟΓΙΣΜΟΙ :"));
    c.FrameButtons->setFontBold(true);
    // Two equal buttons fit with 12 px margins and a 12 px gap. For w = 470, bw = 217, so Command1
    // spans 12–229 and Command2 spans 241–458, leaving 12 px on the right.
    const int bw = (w - 36) / 2;
    c.Command1 = form.button(QStringLiteral("Command1"), px(12), px(20), px(bw), px(34), QStringLiteral("ΥΠΟΛΟΓΙΣΜΟΣ"),
                             c.FrameButtons);
    c.Command2 = form.button(QStringLiteral("Command2"), px(24 + bw), px(20), px(bw), px(34),
                             QStringLiteral("ΚΑΘΑΡΙΣΜΟΣ"), c.FrameButtons);
    // Both the bar and Command1 reach the derived Calculate through the virtual call, so the base
    // never needs the page's own fields.
    rf::onFrequencyChange(c.hsbF, c.Text1, scrollF_, [this] { Calculate(); });
    c.Command1->Click = [this] { Calculate(); };
}

void ScrollReportPage::loadAtStartFrequency(ReportControls &c)
{
    f_ = 1296.2;
    // The bar works in tenths of a MHz, so 12962 is the 1296.2 MHz written into f_ just above.
    c.hsbF->setValue(12962);
    c.Text1->setText(rf::numText(f_));
    // Initialize runs after the bar is set, so scrollF_ picks up the 1296.2 MHz value.
    Initialize();
    Calculate();
}

void ScrollReportPage::writeReport(ReportControls &c, const QStringList &lines) { c.Label1->setCaption(lines.join(CrLf())); }

bool ScrollReportPage::readFrequency(const ReportControls &c, double &f)
{
    f = rf::val(c.Text1->text());
    // f keeps whatever rf::val produced even when the check fails. Callers must test the result
    // before using f.
    return rf::inputOk(f > 0, QStringLiteral(" Δωστε συχνοτητα f > 0 "));
}

rf::Label *ScrollReportPage::note(rf::Form &form, const QString &name, int l, int t, int w, int h, const QString &text,
                                  QWidget *in)
{
    rf::Label *n = form.label(name, px(l), px(t), px(w), px(h), text, in);
    n->setWordWrap(true);
    return n;
}

} // namespace slot_arrays
