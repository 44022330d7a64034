// The picture pages of the vertical and directional catalogues (Form181CB,
// Form36, Form182b): their menus or button, the print question, and which
// of them pops the contents menu up.
#include "tests/pages/wire_catalogues/catalogue_cases.h"
#include "tests/support/driver.h"
#include "tests/support/scripted.h"

#include <gtest/gtest.h>

using catalogue_cases::u;
using rftest::PageDriver;

namespace {

using CataloguePicturePages = catalogue_cases::FreshPages;

// The print question's title and text; each test queues this question before every print attempt.
const QString kPrintTitle = QStringLiteral("ΠΡΟΣΟΧΗ");
const QString kPrintQuestion = QStringLiteral("Να συνεχιστεί η εκτύπωση ΝΑΙ/ΟΧΙ?");

// Casts the named control to an Image by reference, so a control of another type throws
// std::bad_cast.
QString picture(PageDriver &d, const char *image) { return dynamic_cast<rf::Image &>(d.control(image)).picture(); }

TEST_F(CataloguePicturePages, CbJPoleHasThreeTitledPicturesAndNoPopup)
{
    PageDriver d("Form181CB");
    EXPECT_EQ(d.caption("Label1"), u("Απλή κεραια λ/2 μορφής J"));
    EXPECT_EQ(d.caption("Label2"), u("Προσαρμογη κεραίας λ/2 με Coax 50Ω πχ RG58"));
    EXPECT_EQ(d.caption("Label3"), u("Βαση στεραίωσης κεραιων"));
    for (const char *image : {"Image1", "Image2", "Image3"})
        EXPECT_FALSE(picture(d, image).isEmpty()) << image;
    // No right-release handler on the surface means this page has no popup contents menu.
    EXPECT_FALSE(bool(d.form().surface()->onRightRelease));
    EXPECT_EQ(d.form().findMenuItem("mnuPrintItem")->caption(), u("Εκτυπωση"));
    // Answering No to the print question leaves the printer count at zero.
    rftest::expectMessage(kPrintTitle, kPrintQuestion, rf::MsgResult::No);
    d.menu("mnuPrintItem");
    EXPECT_EQ(rftest::printerStub().prints, 0);
    d.menu("mnuExitItem");
    // The Exit item unloads the page.
    EXPECT_FALSE(d.page().isLoaded());
}

TEST_F(CataloguePicturePages, CoaxAntennaPrintsThroughPrintItemAndPopsUpTheContents)
{
    PageDriver d("Form36");
    EXPECT_FALSE(picture(d, "Image1").isEmpty());
    EXPECT_FALSE(d.caption("Label1").isEmpty());
    EXPECT_TRUE(bool(d.form().surface()->onRightRelease));
    // This page names its print item PrintItem, not mnuPrintItem.
    EXPECT_EQ(d.form().findMenuItem("mnuPrintItem"), nullptr);
    EXPECT_EQ(d.form().findMenuItem("PrintItem")->caption(), u("Εκτυπωση"));
    // The printer is made available, so answering Yes prints once.
    rftest::printerStub().available = true;
    rftest::expectMessage(kPrintTitle, kPrintQuestion, rf::MsgResult::Yes);
    d.menu("PrintItem");
    EXPECT_EQ(rftest::printerStub().prints, 1);
}

TEST_F(CataloguePicturePages, ThreeBandYagiPrintsFromItsButton)
{
    PageDriver d("Form182b");
    EXPECT_EQ(d.form().caption(), u("2-Στοιχείων 3 ζωνών συρμάτινη Yagi"));
    EXPECT_EQ(d.caption("Label1"), u("Κάτοψη"));
    EXPECT_EQ(d.caption("Label3"), u("Λεπτομέρειες"));
    EXPECT_EQ(d.caption("Label2"), u("Naylon σκοινι "));
    EXPECT_TRUE(d.text("Text1").contains(u("4.5 dBd")));
    // This page has no file menu and prints only from Command1.
    EXPECT_EQ(d.form().findMenuItem("mnuFileItem"), nullptr);
    EXPECT_FALSE(bool(d.form().surface()->onRightRelease));
    EXPECT_EQ(d.caption("Command1"), u("Eκτύπωση"));
    rftest::expectMessage(kPrintTitle, kPrintQuestion, rf::MsgResult::No);
    // Answering No skips printing even from the button.
    d.press("Command1");
    EXPECT_EQ(rftest::printerStub().prints, 0);
    rftest::printerStub().available = true;
    rftest::expectMessage(kPrintTitle, kPrintQuestion, rf::MsgResult::Yes);
    d.press("Command1");
    EXPECT_EQ(rftest::printerStub().prints, 1);

    // No printer: the failure message, once.
    rftest::printerStub().available = false;
    rftest::expectMessage(kPrintTitle, kPrintQuestion, rf::MsgResult::Yes);
    // This title ends in a space, unlike kPrintTitle, so it needs its own string.
    rftest::expectMessage(QStringLiteral("ΠΡΟΣΟΧΗ "),
                          u("Η φόρμα δεν μπορεί να εκτυπωθεί (Ελέγξτε αν ο εκτυπωτής είναι,αναμμένος,συνδεδεμενος "
                            "ή αν έχει χαρτί."));
    d.press("Command1");
    // The count still rises to 2 while no printer is available, and the failure message is shown
    // after the Yes.
    EXPECT_EQ(rftest::printerStub().prints, 2);
}

} // namespace
