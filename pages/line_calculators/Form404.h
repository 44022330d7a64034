#pragma once
// 2.4  The SWR at the transmitter end of a lossy line from the SWR measured
// at the antenna (VSWR2 → VSWR1), with the line's losses.

#include "pages/line_calculators/vswr_transfer_page.h"

class Form404 final : public line_loss_page::VswrTransferPage {
public:
    Form404();
};
