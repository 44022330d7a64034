/*
 * Builds the shared pieces of the chapter 1.3 pages, and reads, checks and formats their values.
 * Pages call pageWindow and the box and button helpers from build, and openAt from Form_Load.
 * Their compute buttons then call readInputs, frequencyOk and the line builders.
 */
#include "pages/hentennas_quads/hentenna_quad_page.h"

#include "app/input_check.h"
#include "lib/module1.h"
#include "platform/numbers.h"

namespace hentenna_quad {

void pageWindow(rf::Page &page, rf::Form &f, const QString &caption, double width, double height)
{
    f.setCaption(caption);
    f.setClientSize(width, height);
    f.setBackColor(rf::bgr(0xFFFFFF));
    page.addFileMenu(QStringLiteral("Αρχειο"), QStringLiteral("mnuFileItem"), QStringLiteral("mnuTipotaItem"));
}

rf::TextBox *inputBox(rf::Form &f, const QString &frameName, const QString &caption, const QString &boxName,
                      double l, double t, double w, QWidget *in, rf::Frame **frame)
{
    // Every input frame is 720 high; the box sits 120 in from each side, which makes it w − 240
    // wide.
    rf::Frame *box = f.frame(frameName, l, t, w, 720, caption, in);
    box->setFontBold(true);
    rf::TextBox *text = f.textBox(boxName, 120, 270, w - 240, 345, QString(), box);
    text->setFontBold(true);
    if (frame)
        *frame = box;
    return text;
}

FrequencyAndDiameter frequencyAndDiameter(rf::Form &f, const QString &frequencyFrame, const QString &diameterFrame,
                                          double l, double t, double w, QWidget *in)
{
    FrequencyAndDiameter r{};
    r.Text1 = inputBox(f, frequencyFrame, QStringLiteral("Συχνότητα f(MHZ) ="), QStringLiteral("Text1"), l, t, w, in,
                       &r.frequencyFrame);
    // The diameter frame sits 840 lower: the 720 frame height plus a gap of 120.
    r.Text2 = inputBox(f, diameterFrame, QStringLiteral("Διαμετρος αγωγών d(mm) ="), QStringLiteral("Text2"), l,
                       t + 840, w, in, &r.diameterFrame);
    return r;
}

Buttons buttons(rf::Form &f, double l, double t, double w, const QString &compute, const QString &clear, QWidget *in,
                bool stacked)
{
    Buttons b{};
    b.Command1 = f.button(QStringLiteral("Command1"), l, t, w, 495, compute, in);
    // When stacked, Command2 sits 615 lower (the 495 height plus 120); otherwise it starts 120 to
    // the right of Command1's right edge.
    b.Command2 = stacked ? f.button(QStringLiteral("Command2"), l, t + 615, w, 495, clear, in)
                         : f.button(QStringLiteral("Command2"), l + w + 120, t, w, 495, clear, in);
    b.Command1->setFontBold(true);
    b.Command2->setFontBold(true);
    return b;
}

rf::Label *resultText(rf::Form &f, const QString &name, double l, double t, double w, double h, QWidget *in,
                      bool yellow)
{
    // The label's caption starts as its own name until the page writes results into it.
    rf::Label *r = f.label(name, l, t, w, h, name, in);
    r->setAlignment(rf::Label::LeftJustify);
    r->setBackColor(yellow ? rf::bgr(0x80FFFF) : rf::bgr(0xFFFFFF));
    r->setFontBold(true);
    return r;
}

void openAt(rf::TextBox *fBox, rf::TextBox *dBox, double &f, double &d, double fValue, double dValue)
{
    f = fValue;
    d = dValue;
    // The boxes are written from the stored values, so box and member agree until the user edits a
    // box.
    fBox->setText(rf::numText(f));
    dBox->setText(rf::numText(d));
}

void readInputs(rf::TextBox *fBox, rf::TextBox *dBox, double &f, double &d)
{
    // f and d are overwritten before any check, which is why the pages keep refused values.
    f = rf::val(fBox->text());
    d = rf::val(dBox->text());
}

bool frequencyOk(double f) { return rf::inputOk(f > 0, kFrequencyMessage); }

QString valueLine(const char *text, double value, const char *mask)
{
    return QString::fromUtf8(text) + rf::fmt(value, QString::fromUtf8(mask));
}

QString numberLine(const char *text, double value, const char *unit)
{
    return QString::fromUtf8(text) + rf::numText(value) + QString::fromUtf8(unit);
}

// A list with a single line comes back with no break.
QString joined(const QStringList &lines) { return lines.join(CrLf()); }

} // namespace hentenna_quad
