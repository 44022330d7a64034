#pragma once
// What the microwave-antenna pages of this folder share (Form202 … Form207):
// the bordered, bold, centred result label on white that every one of them
// writes its values into. Geometry in pixels of the client area (or of the
// container `in`).

#include "platform/form.h"

#include <QString>

namespace microwave_pages {

rf::Label *resultLabel(rf::Form &f, const QString &name, double l, double t, double w, QWidget *in = nullptr);

} // namespace microwave_pages
