#pragma once
// The three-band (20, 15, 10 m) two-element wire Yagi: the plan view with
// its lengths and spacings, the feed point with its hairpin, and the tuning
// notes. Computes nothing; no menu, closed by the window's close control.
// Its "Eκτύπωση" button prints the page as the print items do.

#include "app/page.h"

class Form182b final : public rf::UiPage<Form182b> {
public:
    Form182b() : UiPage(QStringLiteral("Form182b")) {}

    struct Ui {
        rf::Label *Label1;            // "Κάτοψη"
        rf::Image *Image1;            // plan view
        rf::Label *Label3;            // "Λεπτομέρειες"
        rf::Image *Image2;            // feed point
        rf::Label *Label2;            // "Naylon σκοινι "
        rf::Line *Line1, *Line2, *Line3;   // its pointers to the ropes
        rf::TextBox *Text1;           // tuning notes
        rf::CommandButton *Command1;  // "Eκτύπωση"
    };

private:
    void build(rf::Form &form) override;

    friend UiPage;   // ui() reaches ui_
    Ui ui_{};
};
