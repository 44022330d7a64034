#pragma once
// Program-wide settings of the toolkit: style, the Greek-capable page font.
namespace rf {
// Call once after the QApplication exists.
void installApplicationDefaults();
}
