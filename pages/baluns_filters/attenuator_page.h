#pragma once
// Building blocks shared by the attenuator pages of chapter 8: the input message,
// the captioned rows of their frames, and the "Γνωστα:" frame with Z and a
// that the T/Π and the Γ designers have in common.

#include "platform/form.h"

#include <initializer_list>

namespace attenuator_page {

// An input message: information icon, OK, title "ΠΡΟΣΟΧΗ ".
void warn(const QString &text);

// A caption, right-justified, ending at `right` twips inside its frame.
rf::Label *caption(rf::Form &f, const QString &name, double right, double top, const QString &text,
                   QWidget *in);
// A result field: a bordered white label, bold.
rf::Label *result(rf::Form &f, const QString &name, double left, double top, double width, QWidget *in,
                  int index = -1);

// Frame1 "Γνωστα:" holding Text1 (the resistance Z, with its caption Label5
// and the tool tip "Αντισταση τερματισμου" on both) and Text2 (the
// attenuation a, caption Label6).
struct Known {
    rf::Frame *frame = nullptr;
    rf::Label *zCaption = nullptr, *aCaption = nullptr;
    rf::TextBox *z = nullptr, *a = nullptr;
};
Known buildKnown(rf::Form &f, double left, double top, double width);

// Reads Z and a from their boxes and checks them in the pages' order; false
// after the message. An attenuation so small that the voltage ratio is
// exactly 1 cannot be designed (the shunt arm would be infinite): it is
// refused with the attenuation message, as a zero attenuation is.
bool readKnown(rf::TextBox *zBox, rf::TextBox *aBox, double &z, double &a);

// Beyond some thousands of dB or of Ω a design overflows: the computation
// stops there, before any result label changes (the fault message follows).
void requireFinite(std::initializer_list<double> values);

} // namespace attenuator_page
