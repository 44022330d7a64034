#pragma once
// What the circular-waveguide pages share (the guide with a conical horn
// Form200Yastro, the two-frequency horn Form200e, the cantenna Form208):
// framed inputs and results, bold drawing values and captions, the TE11
// guide wavelength, the TE11/TM01 verdict on a diameter, the efficiency
// check, the drawn side section of a guide with its probe, N connector and
// feed line, and the window (also that of the flat pattern Form200c).

#include "app/line_drawing.h"
#include "app/page.h"
#include "platform/form.h"

#include <QColor>
#include <QString>

namespace circular_guide {

extern const QColor kValueColour;

// A frame with its caption and a text box inside.
rf::TextBox *framedInput(rf::Form &form, const char *frameName, const char *caption, const char *boxName, double l,
                         double t, double w, QWidget *in = nullptr);
// A frame with its caption, an optional prompt and the value label.
rf::Label *framedResult(rf::Form &form, const char *frameName, const char *caption, const char *valueName, double l,
                        double t, double w, const char *promptName = nullptr, const char *prompt = nullptr,
                        double promptW = 0, QWidget *in = nullptr);
// A bold value label (pixels), on the surface or in a frame.
rf::Label *value(rf::Form &form, const char *name, double l, double t, double w, QWidget *in = nullptr);
// A prompt and its value on one line (pixels): "φE=" then the value.
rf::Label *prompted(rf::Form &form, const char *promptName, const char *prompt, const char *valueName, double l,
                    double t, double promptW, double valueW, QWidget *in = nullptr);
// The window of a page: caption, client size (pixels), white, the file menu.
void buildWindow(rf::Page &page, rf::Form &form, const char *caption, double w, double h);
// A fixed text (pixels), transparent over the drawing.
rf::Label *caption(rf::Form &form, const char *name, double l, double t, double w, const char *text,
                   QWidget *in = nullptr);

// The guide wavelength of the TE11 mode in a guide of inner diameter d
// (same unit as λ): λ / √(1 − (λ / 1.706·d)²).
double guideWavelength(double lamda, double d);

// The verdict on a diameter: black "right choice" when fcTE11 < f < fcTM01,
// red TM01 warning when f is above both; otherwise the label keeps its
// caption and colour. Returns the relation shown ("<", ">") or "" when
// neither holds.
QString showVerdict(rf::Label *verdict, double f, double fcTE11, double fcTM01);
extern const char *const kRightDiameter;
extern const char *const kTm01Warning;

// An aperture efficiency a page accepts: 0 < η ≤ 1 (above 1 would promise
// more gain than the whole aperture gives). Shows the page's message when not.
bool efficiencyOk(double eta, const QString &message);

// The side section of a guide between two x positions (pixels): walls,
// optionally the back wall at `backX`, the probe rising from the lower wall
// at `probeX` through a connector to a feed line going down and sideways to
// `lineEndX` at `lineY`.
struct GuideSection {
    double openX, backX, axisY, halfBore;
    bool closed;   // back wall drawn at backX
};
void drawGuide(rf::LineDrawing &draw, const GuideSection &g);
void drawProbe(rf::Form &form, rf::LineDrawing &draw, const GuideSection &g, double probeX, double probeTop,
               double lineY, double lineEndX, const char *connectorName);

} // namespace circular_guide
