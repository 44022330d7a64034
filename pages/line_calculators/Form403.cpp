/*
 * Builds the 2.3 page from VswrTransferPage with one direction record. The record holds two flags,
 * the title, the VSWR1 caption with its default, the check message and the result caption.
 */
#include "pages/line_calculators/Form403.h"

namespace {
const line_loss_page::TransferDirection kForm403Direction = {
    true,
    "2.3)     Ευρεση των  στασίμων στο τέλος της γραμμής  VSWR2, αν μετρηθούν τα στάσιμα στην αρχή της γραμμής VSWR1  "
    "#Nέα#",
    "Στάσιμα στην αρχή της γραμμής VSWR1 =",
    "1.174",
    " Δώστε τα στασιμα στην αρχή της γραμμής VSWR1>=1  ",
    "   Τα στασιμα στο τέλος της γραμμής  ειναι VSWR2 =",
    false,
};
} // namespace

Form403::Form403() : VswrTransferPage(QStringLiteral("Form403"), kForm403Direction) {}

RF_REGISTER_PAGE(Form403);
