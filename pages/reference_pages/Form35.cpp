#include "pages/reference_pages/Form35.h"

using namespace rf::pictures;

namespace form35 {

// The map fills the height of a maximised page on a 1024 × 768 screen; the
// note stands in the free band at its left. The picture is drawn by
// tools/make_azimuthal_map.js from public-domain coastline data.
constexpr double kMapSide = 680;
constexpr double kMapLeft = 322;
constexpr double kMapTop = 4;

const char *const kThanks = "Ευχαριστίες\n\n"
                            "Ο χάρτης σχεδιάστηκε από ελεύθερα γεωγραφικά δεδομένα του δημόσιου τομέα.\n\n"
                            "Θερμές ευχαριστίες σε όλους όσους συγκεντρώνουν και μοιράζονται ελεύθερα "
                            "χαρτογραφικά δεδομένα για κάθε χρήση, και ιδιαίτερα σε εκείνους που τα διαθέτουν "
                            "στους ραδιοερασιτέχνες.";

} // namespace form35

const PictureSpec &Form35::data()
{
    using namespace form35;
    static const PictureSpec spec = [] {
        PictureSpec s{"20.    Αζιμουθιακος χαρτης με κεντρο την Αθηνα", 1010, 688};
        s.separator = "mnuTipotaItem";
        s.pictures = {{"Image1", kMapLeft, kMapTop, kMapSide, kMapSide, "Form35_Image1.svg"}};
        s.labels = {{"Label1", 16, 60, 290, 220, kThanks, nullptr, 0x000000, false, 10}};
        return s;
    }();
    return spec;
}

RF_REGISTER_PAGE(Form35);
