/*
 * A catalogue of simple wire antennas. spec fills the CatalogueSpec that CataloguePage is built
 * from: the 28 entry captions, the picture paths, the opening frequency and the choice rules.
 * branch, given a zero-based entry index, computes that entry's dimensions from frequency() and
 * wavelength(), stores them in the page's members, and passes commonLines plus its own lines to
 * setResults. Entries 4, 27 and 28 open another page instead, and any other index does nothing.
 */
#include "pages/wire_catalogues/Form180.h"

#include "platform/numbers.h"

namespace form180 {

wirecat::CatalogueSpec spec()
{
    wirecat::CatalogueSpec s;
    s.caption = QStringLiteral("1.8.4  Συρματινες απλές  κεραιες");
    s.entries = {
        QStringLiteral("1)   Δίπολο λ/2"),
        QStringLiteral("2)   Δίπολο Λ"),
        QStringLiteral("3)   Αναδιπλωμένο διπολο λ/2"),
        QStringLiteral("4)   Κοντό δίπολο με πηνία φόρτισης"),
        QStringLiteral("5)   Ακροτροφοδοτούμενο δίπολο Zepp"),
        QStringLiteral("6)   Windom"),
        QStringLiteral("7)   Δίπολο λ"),
        QStringLiteral("8)   Συντονισμένο διπολο με C"),
        QStringLiteral("9)   Βροχοκεραία λ/2"),
        QStringLiteral("10)  Βροχοκεραία με πηνία φόρτισης"),
        QStringLiteral("11)  Μισή Βροχοκεραία Δέλτα"),
        QStringLiteral("12)  Τετραγωνική Ρομβική Βροχοκεραία λ"),
        QStringLiteral("13)  Εκτεταμένη  Zepp"),
        QStringLiteral("14)  4-πλή Στοιχειοκεραια του Franklin"),
        QStringLiteral("15)  Τερματισμένο Ακροτροφοδοτούμενο δίπολο Λ "),
        QStringLiteral("16)  Δίπολο 3λ/4"),
        QStringLiteral("17)  Ανοιχτή Στοιχειοκεραια 6 στοιχείων "),
        QStringLiteral("18)  Κλειστή Στοιχειοκεραια 6 στοιχείων "),
        QStringLiteral("19)  Μεγάλου μήκους κεραία τερματισμένη σε αντίβαρο λ/4"),
        QStringLiteral("20)  Κατευθυνόμενη μορφής V"),
        QStringLiteral("21)  Ρομβική"),
        QStringLiteral("22)  Μεγάλου μήκους τερματισμένη κεραία"),
        QStringLiteral("23)  Βροχοκεραία Δέλτα"),
        QStringLiteral("24)  Τετράγωνη Βροχοκεραία λ"),
        QStringLiteral("25)  Αντίβαρα λ/4"),
        QStringLiteral("26)  3-πλή Στοιχειοκεραια του Franklin"),
        QStringLiteral("27)  Ακροτροφοδοτουμενο δίπολο λ/2 με προσαρμογή απο coax"),
        QStringLiteral("28)  Ακροτροφοδοτουμενες Πολυζωνικαες  λ/2 με προσαρμογή απο UnUn 64/1"),
    };
    s.openingFrequency = 3.69;
    s.designValue = 3690;
    s.scrollDivisor = 1000;
    s.entryPicture = QStringLiteral(".\\Pictures\\W%1.BMP");
    s.patternPicture = QStringLiteral(".\\Pictures\\APW%1.BMP");
    s.computeButton = wirecat::ComputeButton::Command2;
    s.clearCaption = QStringLiteral("Καθαρισμός");
    s.choice = wirecat::EntryChoice::PatternIndex;
    s.patternRule = wirecat::PatternRule::TestAgain;
    return s;
}

// "<caption>" value "<unit>": the value in shortest form.
QString line(const char *caption, double value, const char *unit = " m")
{
    return QString::fromUtf8(caption) + rf::numText(value) + QString::fromUtf8(unit);
}

} // namespace form180

Form180::Form180() : CataloguePage(QStringLiteral("Form180"), form180::spec()) {}

void Form180::branch(int index)
{
    using form180::line;
    using wirecat::rounded;
    const double f = frequency();
    const double lambda = wavelength();
    QStringList lines = commonLines();
    // Entries 11, 23 and 24: the loop's whole length, 1005 / f feet.
    auto loopLength = [&] { return 1005 / f * 0.3048; };
    // The index is zero-based and the captions count from 1, so case k is entry "k)": index 0 is
    // the λ/2 dipole.
    switch (index + 1) {
    case 1:
        // At 3.69 MHz, 142.6464 / f ≈ 38.657 before rounding, and B is taken from that unrounded
        // value, ≈ 19.33.
        A = rounded(142.6464 / f);
        B = rounded((142.6464 / f) / 2);   // halved before A is rounded
        lines << line("A = ", A) << line("B = ", B);
        break;
    case 2:
        A = rounded(75.8952 / f);
        lines << line("A = ", A);
        break;
    case 3:
    case 5:
        A = rounded(146.304 / f);
        lines << line("A = ", A);
        break;
    case 4:
        // Leaves without calling setResults, so the entry's own page takes over.
        openEntryPage(QStringLiteral("Form130b"));
        return;
    case 6:
        B = rounded(143.256 / f);
        A = rounded(0.36 * B);
        lines << line("A = ", A) << line("B = ", B);
        break;
    case 7:
        A = rounded(0.982 * lambda / 2);
        // Unlike entry 1, B here halves the already rounded A.
        B = rounded(A / 2);
        lines << line("A = ", A) << line("B = ", B) << QStringLiteral("Απολαβή = 1.9 dbd");
        break;
    case 8:
        A = rounded(172.45584 / f);
        lines << line("A = ", A) << QStringLiteral("C = 500 pF μεταβλητός");
        break;
    case 9:
        A = rounded(37.4904 / f);
        lines << line("A = ", A);
        break;
    case 10:
        side = rounded(37.4904 / f);
        // The two factors of 1e6 cancel, leaving 370 / (6.283·f): about 15.96 μH at 3.69 MHz.
        L = rounded(370 / (1e6 * f * 6.283) * 1e6);
        lines << line("Κάθε πλευρά = ", side) << line("L = ", L, " μH");
        break;
    case 11:
    case 23: {
        // At 3.69 MHz the loop is 1005 / 3.69 ≈ 272.4 ft ≈ 83.02 m, which gives A ≈ 27.67 m and B
        // ≈ 13.84 m.
        const double total = loopLength();
        A = rounded(total / 3);
        B = rounded(total / 6);
        T = rounded(total);
        lines << line("A = ", A) << line("B = ", B)
              << line(index + 1 == 11 ? "Ολικό μηκος =" : "Ολικό μηκος = ", T);
        break;
    }
    case 12:
        A = rounded(147.828 / f);
        lines << line("A = ", A);
        break;
    case 13:
        element = rounded(186.19232256 / f);
        lines << line("Καθε στοιχείο = ", element);
        break;
    case 14:
    case 26:
        // Entries 14 and 26 share the same sizes and differ only in the gain line. C is λ/150.
        A = rounded(0.97 * lambda / 2);
        B = rounded(A / 2);
        C = rounded(lambda / 150);
        lines << line("A = ", A) << line("B = ", B) << line("C = ", C)
              << (index + 1 == 14 ? QStringLiteral("Απολαβή = 4.3 dbd") : QStringLiteral("Απολαβή = 3,2 dbd"));
        break;
    case 15:
        A = rounded(299.9232 / f);
        lines << line("A > ", A) << QStringLiteral("R = 300 Ω");
        break;
    case 16:
        A = rounded(213.9696 / f);
        B = rounded(A / 2);
        lines << line("A = ", A) << line("B = ", B);
        break;
    case 17:
        A = rounded(143.256 / f);
        B = rounded(A / 2);
        S = rounded(147.828 / f);
        lines << line("A = ", A) << line("B = ", B) << line("S = ", S);
        break;
    case 18:
        A = rounded(143.256 / f);
        B = rounded(A / 2);
        lines << line("A = ", A) << line("B = ", B);
        break;
    case 19:
        A = rounded(599.8464 / f);
        B = rounded(74.9808 / f);
        lines << line("A > ", A) << line("B = ", B) << QStringLiteral("R = 600 Ω");
        break;
    case 20:
        A = rounded(599.8464 / f);
        lines << line("A > ", A) << QStringLiteral("R = 280 Ω");
        break;
    case 21:
        A = rounded(599.8464 / f);
        lines << line("A > ", A, "m") << QStringLiteral("R = 500 Ω");
        break;
    case 22:
        A = rounded(599.8464 / f);
        lines << line("A > ", A) << QStringLiteral("R = 600 Ω ");
        break;
    case 24: {
        const double total = loopLength();
        // Each side is a quarter of the loop's length, and B halves the rounded side, not the raw
        // one.
        A = rounded(total / 4);
        B = rounded(A / 2);
        T = rounded(total);
        lines << line("A = ", A) << line("B = ", B) << line("Ολικό μηκος = ", T);
        break;
    }
    case 25:
        radial = rounded(72.731376 / f);
        height = rounded(71.25 / f);
        lines << line("Αντίβαρα = ", radial) << line("Yψος λ/4 = ", height);
        break;
    case 27:
        openEntryPage(QStringLiteral("Form180_26"));
        return;
    case 28:
        openEntryPage(QStringLiteral("Form44"));
        return;
    // An index outside 0 … 27 produces no lines and no setResults call.
    default:
        return;
    }
    // Only the cases that break out of the switch reach this point, so every entry with dimensions
    // shows them together with commonLines.
    setResults(lines);
}

RF_REGISTER_PAGE(Form180);
