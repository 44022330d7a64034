/*
 * Builds the 2.4 page from the same VswrTransferPage with its own record. Here VSWR2 is the input,
 * default 9, and VSWR1 is the result; both flags are set opposite to page 2.3's.
 */
#include "pages/line_calculators/Form404.h"

namespace {
const line_loss_page::TransferDirection kForm404Direction = {
    false,
    "2.4  Ευρεση των  στασίμων στην αρχή της γραμμής   VSWR1, οταν μετρηθουν τα στασιμα στο τελος της  VSWR2  και των "
    "προσθετων απωλειων",
    "Στάσιμα στην κεραία VSWR2 =",
    "9",
    " Δώστε τα στασιμα στο τέλος της γραμμής, δηλαδή στην είσοδο της κεραίας VSWR2>=1  ",
    "   Τα στασιμα στην αρχή της γραμμής ειναι VSWR1 =",
    true,
};
} // namespace

Form404::Form404() : VswrTransferPage(QStringLiteral("Form404"), kForm404Direction) {}

RF_REGISTER_PAGE(Form404);
