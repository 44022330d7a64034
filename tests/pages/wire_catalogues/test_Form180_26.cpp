// The end-fed half-wave dipole through two coax sections, and the UnUn
// picture page of the multiband end-fed antennas.
#include "lib/module1.h"
#include "pages/wire_catalogues/Form180_26.h"
#include "pages/wire_catalogues/Form44.h"
#include "tests/pages/wire_catalogues/catalogue_cases.h"
#include "tests/support/driver.h"
#include "tests/support/scripted.h"

#include <gtest/gtest.h>

using catalogue_cases::lines;
using catalogue_cases::kFrequencyMessage;
using catalogue_cases::kTitle;
using catalogue_cases::u;
using rftest::PageDriver;

namespace {

// The velocity-factor check refuses 1.01, 0 and -0.5, while 1 itself is accepted in the opening
// test, so the accepted values lie above 0 and at most 1.
const QString kVelocityMessage = u(" Δωστε τον συντελεστη ταχυτητας του coaxial (πχ 0.66 ή 0,85 ");

using Form180_26Test = catalogue_cases::FreshPages;

// Builds the seven expected lines of Label1; only frequency, wavelength and the three lengths
// vary, while the gain and SWR lines are the same for every computation.
QStringList results(const char *f, const char *lambda, const char *a, const char *b, const char *c)
{
    return {u("f = ") + u(f) + u(" MHz."),       u("λ = ") + u(lambda) + u(" m"), u(" A = ") + u(a) + u(" m"),
            u(" B = ") + u(b) + u(" m"),         u(" C = ") + u(c) + u(" m"),     u(" Απολαβή G = 0 dbd "),
            u(" SWR = 1 ")};
}

TEST_F(Form180_26Test, OpeningValuesAndTheCable)
{
    PageDriver d("Form180_26");
    EXPECT_EQ(d.text("Text1"), u("29.3"));
    EXPECT_EQ(d.text("Text2"), u("0.66"));
    EXPECT_TRUE(d.value("Option1"));
    EXPECT_EQ(d.caption("Option1"), u("50Ω"));
    EXPECT_EQ(d.caption("Option2"), u("75 Ω"));
    // At opening λ = 300 / 29.3 = 10.239 m, and A matches 0.475 λ: 10.239 × 0.475 ≈ 4.863.
    EXPECT_EQ(lines(d.caption("Label1")), results("29.3", "10.239", "4.863", "1.446", "0.243"));
    // Lamda keeps the unrounded wavelength, not the three-decimal figure shown in Label1.
    EXPECT_NEAR(Lamda, 300 / 29.3, 1e-12);

    // The 75 Ω cable moves only B and C, and their sum stays 1.689 m either way (1.446 + 0.243,
    // 1.392 + 0.297), which agrees with 0.25 λ × VF = 10.239 × 0.25 × 0.66.
    d.chooseWithMouse("Option2");   // computes at once
    EXPECT_EQ(lines(d.caption("Label1")), results("29.3", "10.239", "4.863", "1.392", "0.297"));
    // Choosing by keyboard recomputes just as the mouse does, restoring the 50 Ω figures.
    d.chooseWithKeyboard("Option1");
    EXPECT_EQ(lines(d.caption("Label1")), results("29.3", "10.239", "4.863", "1.446", "0.243"));

    // Clearing empties the results only; the boxes keep their text.
    d.press("Command2");
    EXPECT_EQ(d.caption("Label1"), QString());
    EXPECT_EQ(d.text("Text1"), u("29.3"));

    // Every activation recomputes from the boxes.
    d.type("Text1", "7.05");
    // VF = 1 is accepted: λ = 300 / 7.05 = 42.553, A = 0.475 λ ≈ 20.213, and B + C = 9.106 + 1.532
    // = 10.638 = 0.25 λ.
    d.type("Text2", "1");
    d.activate();
    EXPECT_EQ(lines(d.caption("Label1")), results("7.05", "42.553", "20.213", "9.106", "1.532"));
}

// Exactly one message is expected per case, so when the frequency is also bad its check comes
// first and stops the velocity check.
TEST_F(Form180_26Test, ChecksInTheirOrder)
{
    const struct {
        const char *f, *vf;
        QString message;
    } cases[] = {
        {"7.05", "1.01", kVelocityMessage},
        {"7.05", "0", kVelocityMessage},
        {"7.05", "-0.5", kVelocityMessage},
        {"0", "5", kFrequencyMessage},   // only the frequency's message
        {"abc", "0.66", kFrequencyMessage},
    };
    PageDriver d("Form180_26");
    const QString before = d.caption("Label1");
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.f) + " / " + c.vf);
        d.type("Text1", u(c.f));
        d.type("Text2", u(c.vf));
        // The scripted box is armed before the press and answers OK with the information icon.
        rftest::expectMessage(kTitle, c.message, rf::MsgResult::OK, rf::MsgIcon::Information);
        d.press("Command1");
        // A refused input leaves the opening results untouched.
        EXPECT_EQ(d.caption("Label1"), before);
    }
}

TEST_F(Form180_26Test, UnUnPictureSheet)
{
    PageDriver d("Form44");
    // The UnUn page only shows fixed captions and pictures, so every string is compared exactly,
    // trailing spaces included.
    EXPECT_EQ(d.form().caption(), u("1.8.4.28)  Ακροτροφοδοτουμενες Πολυζωνικες  λ/2 με προσαρμογή απο UnUn 64/1 "));
    EXPECT_EQ(d.caption("Frame4"), u("Κατασκευη RF Chocke"));
    EXPECT_EQ(d.caption("Frame3"), u("Γενικη συνδεσμολογια κεραις"));
    EXPECT_EQ(d.caption("Frame2"), u("Διαστασεις αγωγων και πηνιων φορτισης"));
    EXPECT_EQ(d.caption("Frame1"), u("Κατασκευη Un Un 64/1που προσαρμοζει τα 50Ω του πομπου στα 3,3ΚΩ "));
    const char *const ferrites[] = {"FT240-43", "FT240-43 ", "FT240-43", "FT240-43", "FT240-31", "FT240-43"};
    // Label2 is a control array indexed 0 to 5; index 1 keeps its trailing space and index 4 is
    // the only FT240-31.
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(d.caption(QStringLiteral("Label2(%1)").arg(i)), u(ferrites[i])) << i;
    EXPECT_EQ(d.caption("Label1"),
              u("Το υλικο FT240 αντεχει μεχρι 300 W PEP SSB  ενω το υλικο FT140 μεχρι 150W PEP SSB"));
    for (const char *image : {"Image1", "Image2", "Image3", "Image4", "Image5"})
        EXPECT_FALSE(dynamic_cast<rf::Image &>(d.control(image)).picture().isEmpty()) << image;
}

} // namespace
