/*
 * Small layout builders and formulas shared by the circular-guide pages: frames holding a text box
 * or a bold value label, captions and prompts placed in pixels, the window setup, the TE11 guide
 * wavelength, the mode verdict and the side-section drawing. The control builders take the name to
 * give the control and an optional parent `in`, so passing a frame places the controls inside it.
 * Each returns the one control the caller later reads or fills.
 */
#include "pages/horns/circular_guide.h"

#include "app/input_check.h"
#include "platform/controls.h"

#include <algorithm>
#include <cmath>

namespace circular_guide {

using rf::px;

const QColor kValueColour(0x00, 0x00, 0xA0);
const char *const kRightDiameter = "Σωστη επιλογη διαμετρου γιατι :  fcTE11 < f < fcTM01 ";
const char *const kTm01Warning = "Προσοχη με αυτη την διαμετρο d η κεραια διεγειρετε και απο τον μαγνητικο ρυθμο "
                                 "ΤΜ01 γιατι:  fcTE11 < fcTM01 <  f  ";

rf::TextBox *framedInput(rf::Form &form, const char *frameName, const char *caption, const char *boxName, double l,
                         double t, double w, QWidget *in)
{
    rf::Frame *frame = form.frame(QString::fromLatin1(frameName), px(l), px(t), px(w), px(46),
                                  QString::fromUtf8(caption), in);
    // The box sits 10 px in and is at most 110 px wide: a 100 px frame gives an 80 px box, a 200
    // px frame a 110 px box.
    return form.textBox(QString::fromLatin1(boxName), px(10), px(17), px(std::min(w - 20, 110.0)), px(22), QString(),
                        frame);
}

rf::Label *value(rf::Form &form, const char *name, double l, double t, double w, QWidget *in)
{
    rf::Label *v = form.label(QString::fromLatin1(name), px(l), px(t), px(w), px(18), QString(), in);
    v->setFontBold(true);
    v->setForeColor(kValueColour);
    v->setTransparent(true);
    return v;
}

rf::Label *framedResult(rf::Form &form, const char *frameName, const char *caption, const char *valueName, double l,
                        double t, double w, const char *promptName, const char *prompt, double promptW, QWidget *in)
{
    rf::Frame *frame = form.frame(QString::fromLatin1(frameName), px(l), px(t), px(w), px(46),
                                  QString::fromUtf8(caption), in);
    // Without a prompt the value starts 8 px in; with one it starts after the prompt. For example,
    // w = 200 and promptW = 40 give a value 146 px wide (200 − 48 − 6).
    double left = 8;
    if (promptName) {
        form.label(QString::fromLatin1(promptName), px(left), px(20), px(promptW), px(18), QString::fromUtf8(prompt),
                   frame);
        left += promptW;
    }
    return value(form, valueName, left, 20, w - left - 6, frame);
}

rf::Label *prompted(rf::Form &form, const char *promptName, const char *prompt, const char *valueName, double l,
                    double t, double promptW, double valueW, QWidget *in)
{
    // caption is defined further down; its declaration in the header makes this call valid.
    caption(form, promptName, l, t, promptW, prompt, in);
    return value(form, valueName, l + promptW, t, valueW, in);
}

void buildWindow(rf::Page &page, rf::Form &form, const char *caption, double w, double h)
{
    form.setCaption(QString::fromUtf8(caption));
    form.setClientSize(px(w), px(h));
    form.setBackColor(QColor(0xFF, 0xFF, 0xFF));
    page.addFileMenu();
}

rf::Label *caption(rf::Form &form, const char *name, double l, double t, double w, const char *text, QWidget *in)
{
    rf::Label *c = form.label(QString::fromLatin1(name), px(l), px(t), px(w), px(16), QString::fromUtf8(text), in);
    c->setTransparent(true);
    return c;
}

double guideWavelength(double lamda, double d)
{
    // 1.706·d is the TE11 cut-off wavelength. When λ ≥ 1.706·d the root is taken of zero or a
    // negative number, so the result is infinite or NaN rather than a wavelength.
    const double lamdaC = 1.706 * d;
    return lamda / std::sqrt(1 - std::pow(lamda / lamdaC, 2));
}

QString showVerdict(rf::Label *verdict, double f, double fcTE11, double fcTM01)
{
    QString relation;
    // The two tests can never both hold, since f < fcTM01 and f > fcTM01 exclude each other. f
    // equal to fcTM01, or f at or below fcTE11, leaves relation empty.
    if (fcTE11 < f && f < fcTM01) {
        verdict->setForeColor(QColor(0, 0, 0));
        verdict->setCaption(QString::fromUtf8(kRightDiameter));
        relation = QStringLiteral("<");
    }
    if (fcTE11 < f && f > fcTM01) {
        verdict->setForeColor(QColor(0xFF, 0, 0));
        verdict->setCaption(QString::fromUtf8(kTm01Warning));
        relation = QStringLiteral(">");
    }
    return relation;
}

bool efficiencyOk(double eta, const QString &message) { return rf::inputOk(eta > 0 && eta <= 1, message); }

void drawGuide(rf::LineDrawing &draw, const GuideSection &g)
{
    const QColor wall(0x40, 0x40, 0x40);
    draw(px(g.openX), px(g.axisY - g.halfBore), px(g.backX), px(g.axisY - g.halfBore), wall, 3);
    draw(px(g.openX), px(g.axisY + g.halfBore), px(g.backX), px(g.axisY + g.halfBore), wall, 3);
    // The back wall is thicker and reaches 1 px past each side wall, so it covers their ends.
    if (g.closed)
        draw(px(g.backX), px(g.axisY - g.halfBore - 1), px(g.backX), px(g.axisY + g.halfBore + 1), wall, 5);
    // The axis runs 16 px beyond both ends of the guide.
    draw(px(g.openX - 16), px(g.axisY), px(g.backX + 16), px(g.axisY), wall)->setBorderStyle(3);   // axis
}

void drawProbe(rf::Form &form, rf::LineDrawing &draw, const GuideSection &g, double probeX, double probeTop,
               double lineY, double lineEndX, const char *connectorName)
{
    const double wallY = g.axisY + g.halfBore;
    draw(px(probeX), px(wallY), px(probeX), px(probeTop), QColor(0xC0, 0x60, 0x00), 3);
    // The connector is a 16×14 px box centred on the probe, its top 2 px below the lower wall. Its
    // bottom is therefore at wallY + 16, where the feed line below starts.
    rf::Shape *connector = form.shape(QString::fromLatin1(connectorName), px(probeX - 8), px(wallY + 2), px(16),
                                      px(14));
    connector->setFillStyle(0);
    connector->setFillColor(QColor(0xA0, 0xA0, 0xA0));
    draw.polyline({{px(probeX), px(wallY + 16)}, {px(probeX), px(lineY)}, {px(lineEndX), px(lineY)}}, Qt::black, 3);
}

} // namespace circular_guide
