#pragma once
// Building blocks shared by the attenuator pages of chapter 8: their
// window, the captioned rows of their frames, and what the T/Π and the Γ
// designers have in common (the "Γνωστα:" frame with Z and a, the buttons,
// the opening design, the reading of Z and a).

#include "app/page.h"
#include "platform/form.h"

#include <initializer_list>

namespace attenuator_page {

// The page's window: caption, 15120 twips wide and `height` high, white,
// with the file menu captioned `fileMenu`.
void pageWindow(rf::Page &page, rf::Form &f, const QString &caption, double height = 9600,
                const QString &fileMenu = QStringLiteral("Αρχειο"));

// A caption, right-justified, ending at `right` twips inside its frame.
rf::Label *caption(rf::Form &f, const QString &name, double right, double top, const QString &text,
                   QWidget *in);
// A result field: a bordered white label, bold.
rf::Label *result(rf::Form &f, const QString &name, double left, double top, double width, QWidget *in,
                  int index = -1);

// A frame at the left of the page, `top` twips down, of two rows: each a
// caption right-justified up to `split` twips and its bordered bold result
// from there on, `valueWidth` wide.
struct ResultRow {
    rf::Label **caption;
    const char *captionName, *captionText;
    rf::Label **value;
    const char *valueName;
};
rf::Frame *resultFrame(rf::Form &f, const QString &name, double top, const QString &caption, double split,
                       double valueWidth, const ResultRow &first, const ResultRow &second);

// What the designers from Z and a share, under the names they carry (their
// Ui derive from it): the window, Frame1 "Γνωστα:" with Text1 (the
// resistance Z, its caption Label5 and the tool tip "Αντισταση
// τερματισμου" on both) and Text2 (the attenuation a, caption Label6);
// under it Command1 "ΥΠΟΛΟΓΙΣΜΟΣ" and Command2 "ΚΑΘΑΡΙΣΜΟΣ"; under them
// Frame2, captioned with the first network, with its R1 and R2.
struct Designer {
    rf::Frame *Frame1;
    rf::TextBox *Text1, *Text2;          // Z, a
    rf::Label *Label5, *Label6;          // their captions
    rf::CommandButton *Command1, *Command2;
    rf::Frame *Frame2;
    rf::Label *Label1, *Label2;          // R1, R2
    rf::Label *Label7, *Label8;          // "R1=", "R2="
};
Designer designer(rf::Page &page, rf::Form &f, const QString &caption, const QString &firstNetwork);
// The design the pages open with: Z = 50 Ω and a = 10 dB, into the boxes,
// then computed.
void openDesign(const Designer &u, double &z, double &a);

// Reads Z and a from their boxes and checks them in the pages' order; false
// after the message. An attenuation so small that the voltage ratio is
// exactly 1 cannot be designed (the shunt arm would be infinite): it is
// refused with the attenuation message, as a zero attenuation is.
bool readKnown(const Designer &u, double &z, double &a);

// The designed resistances into their labels, in order, as "####0.0 Ω".
struct Shown {
    rf::Label *label;
    double ohms;
};
void showResistances(std::initializer_list<Shown> results);

// Beyond some thousands of dB or of Ω a design overflows: the computation
// stops there, before any result label changes (the fault message follows).
void requireFinite(std::initializer_list<double> values);

} // namespace attenuator_page
