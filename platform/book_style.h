#pragma once

class QStyle;

namespace rf {

// The program's style: the toolkit's Fusion style, with the group box frame
// drawn from a picture decoded once. Fusion decodes that picture at every
// group box paint when the pixmap cache keeps nothing (see
// installApplicationDefaults), which made a page of forty frames spend most
// of its paint decoding the same 32-pixel picture. The pixels are Fusion's.
QStyle *makeBookStyle();

} // namespace rf
