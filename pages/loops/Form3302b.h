#pragma once
// 1.3.2 b  Gamma match of the horizontally polarised square or delta loop:
// the loop's sides, perimeters and triangle height with the gamma rod, its
// spacing and the series capacitor, on a drawing of both loops over one
// common lower side.
//
// ---- Caller interface ---------------------------------------------------------
// Only Form3302a fills it (menu "Προσαρμογη Γαμμα"), writing in this order
// and then showing the page:
//   Label8   frequency, "####0.00 MHZ"
//   Label4   the square side as Form3302a shows it (blank passes blank)
//   Label5   the triangle side as Form3302a shows it
//   Label2   rod length, "####0.00 cm"
//   Label1   rod spacing, "####0.00 cm"
//   Label3   series capacitance, "####0.00 pF"
//   Label9   conductor diameter, "####0.000 mm"
//   Label12  triangle height as plain number text with a point
// The first write of a closed page runs its start-up (centring only); an
// open page keeps whatever is not written. Every activation formats the
// height and writes the perimeters 3 × and 4 × the sides shown; a blank
// side leaves its perimeter blank.

#include "app/page.h"

class Form3302b final : public rf::UiPage<Form3302b> {
public:
    Form3302b() : UiPage(QStringLiteral("Form3302b")) {}

    struct Ui {
        rf::Label *Label8;    // frequency
        rf::Label *Label9;    // conductor diameter
        rf::Label *Label4;    // square side (text of Form3302a)
        rf::Label *Label5;    // triangle side (text of Form3302a)
        rf::Label *Label12;   // triangle height
        rf::Label *Label10;   // triangle perimeter
        rf::Label *Label15;   // square perimeter
        rf::Label *Label2;    // gamma rod length
        rf::Label *Label1;    // rod spacing
        rf::Label *Label3;    // series capacitance
        rf::Label *Label7, *Label11;      // "Μεσο πλευρας", "Ζο=50Ω"
        rf::Label *Label16, *Label17;     // the two notes
    };

private:
    void build(rf::Form &f) override;
    void Form_Activate() override;

    friend UiPage;   // ui() reaches ui_
    Ui ui_{};
};
