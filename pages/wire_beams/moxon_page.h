#pragma once
// What the three Moxon rectangle pages share beyond the wire-beam pieces
// (wire_beam_page.h: window, input boxes, frequency check, balun hand-off):
// their diameter and thickness messages, the balun item under the page's own
// caption, and the page type of the two pages that size the rectangle from
// the dimension curve (Form3403b, two elements; Form3403c, four): inputs read
// before the checks, λ/d, the multi-line result text, the thickness message
// after the results, clear.

#include "app/page.h"
#include "platform/form.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace moxon {

inline const QString kDiameterMessage = QStringLiteral(" Δωστε διαμετρο βραχιονων  d > 0 ");
inline const QString kCurveDiameterMessage =
    QStringLiteral(" Δωστε διαμετρο βραχιονων  d > 0 και οπωσδηποτε d<λ/100");
inline const QString kThicknessMessage =
    QStringLiteral(" Οι υπολογισμοι ειναι εσφαλμενοι πρεπει η διαμετρος των αγωγων να ειναι d<λ/100");

// The window (white, file menu with the separator `separatorName`) and the
// menu-bar item mnuCurrentBalUnItem captioned `balunCaption`, which hands
// the page's frequency to the current-balun page through `balun`.
void pageWindow(rf::Page &page, rf::Form &form, const QString &caption, double width, double height,
                const QString &separatorName, const QString &balunCaption, std::function<void()> balun);

// `text` followed by `value` through `mask`.
QString valueLine(const char *text, double value, const char *mask = "####0.### m");
// The result text's lines of one rectangle: λ, A, B, C, D, E, B+A+B, D+A+D.
QStringList rectangleLines(double lambda, double A, double B, double C, double D, double E);
// Its closing lines: the gain (dBi), the SWR and the F/B (dB).
QStringList figureLines(double gain, double swr, double frontToBack);

// The controls of a curve page; each page's Ui derives from it.
struct CurvePageUi {
    rf::Frame *Frame1, *Frame3, *Frame4, *Frame2;
    rf::TextBox *Text1, *Text2;
    rf::CommandButton *Command1, *Command2;
    rf::Label *Label3, *Label2;   // "λ/d=" and its value
    rf::Label *Label1;            // the result text
    rf::Image *Image1;
};

// The two pages that size the rectangle from the curve. A page gives its
// layout, its start-up values and its result lines; the rest is here.
class CurvePage : public rf::Page {
public:
    // f and d as last read (MHz, mm; kept even when refused).
    double frequency() const { return f_; }
    double diameter() const { return d_; }

protected:
    struct Layout {
        QString caption, frameCaption, balunCaption;
        double width, height;       // client
        double column;              // width of Frame1, the left column
        double frameHeight;         // Frame1's height
        double resultHeight;        // the result frame's height
        double f0, d0;              // start-up values
    };
    CurvePage(const QString &name, const Layout &layout) : Page(name), layout_(layout) {}

    // Builds the window, the input frame with its boxes, buttons, λ/d and
    // result text (the left column) and connects them.
    void buildCurvePage(rf::Form &form, CurvePageUi &u);
    // The result text's lines for the checked f and d.
    virtual QStringList resultLines(double f, double d) = 0;
    virtual CurvePageUi &curveUi() = 0;

    void Form_Load() override;
    void Command1_Click();
    void Command2_Click();
    void mnuCurrentBalUnItem_Click();

private:
    Layout layout_;
    double f_ = 0, d_ = 0;
};

} // namespace moxon
