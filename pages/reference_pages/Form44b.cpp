/*
 * A reference page made only of data: PicturePage is built from the spec that data() returns, and
 * the page is registered with RF_REGISTER_PAGE.
 */
#include "pages/reference_pages/Form44b.h"

using namespace rf::pictures;

const PictureSpec &Form44b::data()
{
    // The lambda builds the spec once, on the first call, and every later call returns that same
    // object.
    static const PictureSpec spec = [] {
        // The caption, then the client width and height in pixels, the same size as the full-page
        // drawing Image1.
        PictureSpec s{"19.2  Αντιαρεφικη προστασια πομποδεκτων", 1000, 664};
        s.separator = "mnuTipotaItem";
        // The station drawing spans the page; the pictures and the recipe lie
        // over the parts of it that are left blank for them.
        s.pictures = {{"Image1", 0, 0, 1000, 664, "Form44b_Image1.svg"},
                      {"Image2", 646, 8, 170, 170, "Form44b_Image2.svg"},
                      {"Image3", 822, 8, 170, 170, "Form44b_Image3.svg"},
                      {"Image5", 646, 186, 170, 170, "Form44b_Image5.svg"},
                      {"Image4", 822, 186, 170, 170, "Form44b_Image4.svg"}};
        // The two ferrite captions lie inside the lower pair of pictures, Label2 over Image5 and
        // Label1 over Image4; Label3 names the coupler beside Image2.
        s.labels = {{"Label1", 826, 324, 162, 30, "Κουμπωτος φερριτης υλικο 31", nullptr, 0x000080, true},
                    {"Label2", 650, 324, 162, 30, "Δακτυλιοειδης φερριτης  FT240-31", nullptr, 0x000080, true},
                    {"Label3", 590, 84, 52, 18, "Cupler", nullptr, 0x000080, true}};
        // The recipe is a note rather than a label, and its lines are broken with CR LF.
        s.notes = {{"Text1", 8, 8, 576, 138,
                    "Για ισχύ μέχρι 400W SSB  HF από 160 έως 10 μέτρα:\r\n"
                    "Σημεία Α+Β:  2 τεμ FT240-31  8 σπειρες RG58 ή RG142.\r\n"
                    "Σημεία Γ:  1 τεμ FT240-31  8 σπειρες RG58 ή RG142\r\n"
                    "Σημεία Δ+Ε+Ζ+Η: Κουμπωτοί φεριττες υλικο-31  \r\n"
                    "Η διάταξη δοκιμάστηκε στην πράξη, με τα παραπάνω υλικά τοποθετημένα στα σημεία\r\n"
                    "Α και Γ, και λειτούργησε σωστά.\r\n"
                    "Ο έλεγχος έγινε με τον κουμπωτό ανιχνευτή ρεύματος RF της σελίδας 10.5-2\r\n"
                    "(το αμπερόμετρο RF) και έδειξε μεγάλη πτώση του ρεύματος RF στα σημεία Ε, Δ και Ζ."}};
        return s;
    }();
    return spec;
}

RF_REGISTER_PAGE(Form44b);
