#pragma once
// The base-matching pages of a monopole worked against ground (Form102, the
// three networks; Form103, a tower as a low-band vertical): the parts that
// belong to a fixed reactance X at f, the coil hand-off to the solenoid
// page, the input frame with its buttons and animated transceiver, and the
// coloured result labels placed on the pages' drawings.

#include "platform/controls.h"
#include "platform/form.h"

#include <QColor>
#include <QString>
#include <functional>

namespace base_match {

inline constexpr double kPi = 3.14159265358979;

// The coil whose reactance is X Ω at f MHz, in µH.
double coilFor(double X, double f);
// The capacitor whose reactance is X Ω at f MHz, in pF.
double capacitorFor(double X, double f);

inline const QString kPicofarads = QStringLiteral("####0 pF");
inline const QString kMicrohenries = QStringLiteral("####0 μΗ");
inline const QString kMetres = QStringLiteral("####0.00 m");

inline const QColor kLightGreen{128, 255, 128};
inline const QColor kYellow{255, 255, 0};
inline const QColor kOrange{255, 128, 0};
inline const QColor kPink{255, 192, 255};

// The coil L µH into Form11: L unrounded, former 10 cm, wire 1 mm, p = 2,
// then the page is shown and computes the winding.
void handCoil(double L);

// The pointer picture of the labels that hand a coil to Form11.
inline const QString kCoilPointer = QStringLiteral("CoilLink_MouseIcon.svg");

// The controls of the input frame, which the pages' Ui structs derive from.
struct InputControls {
    rf::Frame *Frame1;
    rf::TextBox *Text1;
    rf::Image *Transceiver;   // the page's own name for it
    rf::CommandButton *Command1, *Command2;
};

// Frame1 "Συχνοτητα f(MHZ)=" with Text1, the animated transceiver and the
// results (yellow) and clear (pink) buttons, stacked, wired to the page's
// handlers; pixels.
void inputFrame(rf::Form &form, InputControls &u, int l, int t, int w, int h, const QString &transceiverName,
                std::function<void()> results, std::function<void()> clear);

// A bordered, centred, bold result label on a drawing; pixels.
rf::Label *resultLabel(rf::Form &form, const QString &name, int l, int t, int w, const QColor &back,
                       QWidget *in = nullptr);

} // namespace base_match
