/*
 * Configures the one-entry Halo catalogue and computes each Halo dimension as a fixed fraction or
 * multiple of the unrounded wavelength, formatted in mm and pF.
 */
#include "pages/wire_catalogues/Form183.h"

#include "platform/numbers.h"

namespace form183 {

wirecat::CatalogueSpec spec()
{
    wirecat::CatalogueSpec s;
    s.caption = QStringLiteral("1.8.3  Οριζόντιες απλές");
    s.entries = {QStringLiteral("1)   Κεραία στεφάνης (Halo)")};
    s.openingFrequency = 144;
    s.scrollMin = 1;
    s.designValue = 1;
    // The load value 1440 divided by scrollDivisor 10 gives 144 MHz, the same as openingFrequency,
    // so the scroll bar starts where the frequency box does.
    s.valueAtLoad = 1440;
    s.scrollDivisor = 10;
    // For the only entry, n = 1, this names ".\Orizonties\H1.jpg", and the pattern picture below
    // becomes PH1.jpg.
    s.entryPicture = QStringLiteral(".\\Orizonties\\H%1.jpg");
    s.patternPicture = QStringLiteral(".\\Orizonties\\PH%1.jpg");
    s.patternVisible = false;
    s.roundWavelength = false;
    s.decorationLines = false;
    return s;
}

} // namespace form183

Form183::Form183() : CataloguePage(QStringLiteral("Form183"), form183::spec()) {}

// The index is unused because the list holds one entry.
void Form183::branch(int)
{
    const double lambda = wavelength();
    // The factors give metres and × 1000 turns them into mm: at 144 MHz, λ = 2.0833 m and L1 =
    // 2.0833 × 0.472875 × 1000 ≈ 985.16 mm, while S2 ≈ 28.00 mm.
    L1 = lambda * 0.472875 * 1000;
    L2 = lambda * 0.0864138 * 1000;
    S1 = lambda * 0.0144 * 1000;
    S2 = lambda * 0.013442 * 1000;
    // Dividing by 3.14 treats S2 + L1 as a circumference: at 144 MHz, (28.00 + 985.16) / 3.14 ≈
    // 322.66 mm.
    D = (S2 + L1) / 3.14;
    // λ in metres times 7 is shown as pF: 2.0833 × 7 ≈ 14.58 pF at 144 MHz.
    C = 7 * lambda;
    const QString mm = QStringLiteral("####0.## mm");
    setResults({
        QStringLiteral("f = ") + rf::numText(frequency()) + QStringLiteral(" MHz."),
        QStringLiteral("λ = ") + rf::fmt(lambda, QStringLiteral("####0.## m")),
        QStringLiteral("Μήκος στελέχους κεραίας L1 = ") + rf::fmt(L1, mm),
        QStringLiteral("Μήκος ράβδου γαμμα L2 = ") + rf::fmt(L2, mm),
        QStringLiteral("Απόσταση S1 = ") + rf::fmt(S1, mm),
        QStringLiteral("Απόσταση S2 = ") + rf::fmt(S2, mm),
        QStringLiteral("Διαμετρος D = ") + rf::fmt(D, mm),
        QStringLiteral("Πυκνωτής προσαρμογής C = ") + rf::fmt(C, QStringLiteral("####0.## pF")),
        QStringLiteral("Απολαβή G = 0 dbd "),
        QStringLiteral("SWR = 1 "),
    });
}

RF_REGISTER_PAGE(Form183);
