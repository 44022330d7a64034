/*
 * Defines the vertical antennas catalogue and its computation. spec() gives CataloguePage the
 * caption, the fourteen entry names, the opening frequency and the picture and note settings.
 * branch(index) receives the zero-based chosen entry, stores that entry's lengths in A to D and
 * hands the common lines plus its own to setResults. Entries 12 to 14 open their own pages and
 * leave the results untouched.
 */
#include "pages/wire_catalogues/Form181.h"

#include "platform/numbers.h"

namespace form181 {

wirecat::CatalogueSpec spec()
{
    wirecat::CatalogueSpec s;
    s.caption = QStringLiteral("1.8.1    Κατακόρυφες απλές");
    s.entries = {
        QStringLiteral("1)   Μονόπολο λ/4"),
        QStringLiteral("2)   Μονόπολο λ/2"),
        QStringLiteral("3)   Μονόπολο 5/8 λ"),
        QStringLiteral("4)   Μονόπολο 3/4 λ"),
        QStringLiteral("5)   Μονόπολο λ/4 με αντίβαρα"),
        QStringLiteral("6)   Μονόπολο λ/4 μετά κυπέλλου"),
        QStringLiteral("7)   3 δίπολα λ/2 σε αξονική διάταξη"),
        QStringLiteral("8)   2 μονόπολα λ/4 σε παράπλευρη διάταξη"),
        QStringLiteral("9)   3 μονόπολα λ/4 σε αναστραμμένη διάταξη"),
        QStringLiteral("10)  3 μονόπολα λ/4 σε παράλληλη διάταξη"),
        QStringLiteral("11)  Μονόπολο J"),
        QStringLiteral("12)  Η κεραία μορφής C"),
        QStringLiteral("13)  Η κεραία Μονόπολο J για CB"),
        QStringLiteral("14)  Kεραία V/U απο Coax RG 58"),
    };
    s.openingFrequency = 7.09;
    s.designValue = 7085;
    s.entryPicture = QStringLiteral(".\\Pictures\\V%1.BMP");
    s.patternPicture = QStringLiteral(".\\pictures\\PV%1.BMP");
    s.note = QStringLiteral("Most patterns are elevation cuts, some are azimuth");
    s.fileMenuCaption = QStringLiteral("Αρχείο");
    return s;
}

// "<caption>" value " m", the value in shortest form.
QString line(const char *caption, double value)
{
    // The caption is read as UTF-8, so its Greek text comes through as written.
    return QString::fromUtf8(caption) + rf::numText(value) + QStringLiteral(" m");
}

} // namespace form181

Form181::Form181() : CataloguePage(QStringLiteral("Form181"), form181::spec()) {}

void Form181::branch(int index)
{
    using form181::line;
    using wirecat::rounded;
    const double f = frequency();
    const double lambda = wavelength();
    // A length of k / f free-space feet, in metres, rounded.
    auto feet = [&](double k) { return rounded(k / f * 0.3048); };
    QStringList lines = commonLines();
    // index counts from zero and the cases from one; an index outside 0 to 13 returns without
    // touching the results.
    switch (index + 1) {
    case 1:
        A = feet(243);
        lines << line("A = ", A);
        break;
    case 2:
        A = feet(486);
        lines << line("A = ", A);
        break;
    case 3:
        A = feet(598);
        lines << line("A = ", A);
        break;
    case 4:
        A = feet(729);
        lines << line("A = ", A);
        break;
    case 5:
        A = feet(243);
        B = feet(246);
        lines << line("A = ", A) << line("Αντίβαρα = ", B);
        break;
    case 6:
        A = feet(243);
        B = feet(246);
        lines << line("Στοιχείο (A) = ", A) << line("Κύπελο (B) = ", B);
        break;
    case 7:
        // Here the lengths follow the wavelength, not feet: at λ = 42.31 m, A = 20.52 m, B = C =
        // 10.26 m and D = 0.28 m.
        A = rounded(0.97 * lambda / 2);
        B = rounded(0.97 * lambda / 4);
        C = rounded(0.97 * lambda / 4);
        D = rounded(lambda / 150);
        lines << line("A = ", A) << line("B = ", B) << line("C = ", C) << line("D = ", D)
              << QStringLiteral("Απολαβή = 3,2dbd");
        break;
    case 8:
        A = feet(243);
        B = feet(492);
        C = feet(196.8);   // 246 ft at the foam cable's velocity factor 0.8
        D = feet(393.6);   // 492 ft likewise
        lines << line("A = ", A) << line("B = ", B) << line("C = ", C) << line("D = ", D)
              << QStringLiteral("Γιά αφρώδες coax (με VF = 0.8)");
        break;
    case 9:
        A = feet(486);
        B = feet(243);
        // The coil and capacitor values are fixed text and do not depend on the frequency.
        lines << line("A = ", A) << line("B = ", B) << QStringLiteral("L = 28 μH μεταβλητό")
              << QStringLiteral("C = 250 pF μεταβλητός");
        break;
    case 10:
        A = feet(243);
        B = feet(486);
        lines << line("A = ", A) << line("B = ", B);
        break;
    case 11: {
        // Through the thousands mask: two decimals as well, read back
        // without its separators (a comma would end the number).
        auto thousands = [&](double k) {
            // thousands is not passed through rounded; the mask itself limits the value to two
            // decimals, so at 7.09 MHz A is again 10.45 m.
            return rf::val(rf::fmt(k / f * 0.3048, QStringLiteral("#,###.##")).remove(QLatin1Char(',')));
        };
        A = thousands(243);
        B = thousands(462.48);
        lines << line("A = ", A) << line("B = ", B);
        break;
    }
    // The return skips setResults, so the result label keeps what the last computed entry wrote.
    case 12:
        openEntryPage(QStringLiteral("Form181a"));
        return;
    case 13:
        openEntryPage(QStringLiteral("Form181CB"));
        return;
    case 14:
        openEntryPage(QStringLiteral("Form36"));
        return;
    default:
        return;
    }
    setResults(lines);
}

RF_REGISTER_PAGE(Form181);
