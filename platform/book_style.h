#pragma once

class QStyle;

namespace rf {

// The program's style: the toolkit's Fusion style, with the group box frame
// drawn from a picture decoded once (Fusion decodes it at every group box
// paint when the pixmap cache keeps nothing, see installApplicationDefaults)
// and its one-colour middle filled rather than stretched; the pixels are
// Fusion's. The menu bar's overflow button reads its icon only when drawn.
QStyle *makeBookStyle();

} // namespace rf
