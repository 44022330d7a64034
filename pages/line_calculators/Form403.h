#pragma once
// 2.3  The SWR at the antenna end of a lossy line from the SWR measured at
// its transmitter end (VSWR1 → VSWR2), with the line's losses. No menu bar:
// the window's close box closes it.

#include "pages/line_calculators/vswr_transfer_page.h"

class Form403 final : public line_loss_page::VswrTransferPage {
public:
    Form403();
};
