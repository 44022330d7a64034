/*
 * Builds a page of three pictures with bold titles and one button, whose handler loads and shows
 * the designer Form6000 from the page registry.
 */
#include "pages/baluns_filters/Form6001.h"

#include "pages/baluns_filters/Form6000.h"

void Form6001::build(rf::Form &f)
{
    f.setCaption(QStringLiteral("6.1  Ευρυζωνος Μετασχηματιστης 1:1 Ασυμμετρος/Συμμετρικος με δακτυλιοειδη πυρηνα "));
    f.setClientSize(15240, 10080);
    f.setBackColor(rf::bgr(0xFFFFFF));
    addFileMenu();

    Ui &u = ui_;
    u.Label1 = f.label(QStringLiteral("Label1"), 120, 120, 7200, 300,
                       QStringLiteral("Ασυμμετρη πηγη Rs=R προς συμμετρικο φορτιο RL=R"));
    u.Image1 = f.image(QStringLiteral("Image1"), 120, 480, 7200, 3360, QStringLiteral("Form6001_Image1.svg"));
    u.Label3 = f.label(QStringLiteral("Label3"), 120, 4080, 7200, 300,
                       QStringLiteral("Αποκριση μετασχηματιστη γραμμης τυλιγμενης σε πυρηνα"));
    // Reuses the designer's response picture.
    u.Image3 = f.image(QStringLiteral("Image3"), 1020, 4440, 5400, 3600, QStringLiteral("Form6000_Image1.svg"));
    u.Label2 = f.label(QStringLiteral("Label2"), 7560, 120, 7560, 300,
                       QStringLiteral("Μετασχηματιστης 1:1 με τρια τυλιγματα Ν=10 σπειρων και η συνδεσμολογια τους"));
    u.Image2 = f.image(QStringLiteral("Image2"), 7560, 480, 7560, 9360, QStringLiteral("Form6001_Image2.svg"));
    for (rf::Label *l : {u.Label1, u.Label2, u.Label3})
        l->setFontBold(true);

    u.Command1 = f.button(QStringLiteral("Command1"), 120, 8640, 3600, 600, QStringLiteral("ΥΠΟΛΟΓΙΣΜΟΙ"));
    u.Command1->Click = [this] { Command1_Click(); };
}

// The designer shows its own values: nothing is written into it.
void Form6001::Command1_Click()
{
    // The registry gives the single Form6000; it is loaded and then shown, with no values passed
    // in.
    Form6000 &designer = rf::pages().get<Form6000>();
    designer.load();
    designer.show();
}

RF_REGISTER_PAGE(Form6001);
