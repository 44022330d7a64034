/*
 * Defines the directional antennas catalogue and its computations. spec() gives the caption, ten
 * entry names and the picture settings, with the note shown opaque and a taller result area.
 * branch(index) picks one builder per entry, each returning its own lines to follow the common
 * frequency lines; entry 3 opens Form182b instead. The quagi, ZL, quad, gamma and HB9CV builders
 * also leave their element lengths in driven, director, reflector or spacing.
 */
#include "pages/wire_catalogues/Form182.h"

#include "platform/numbers.h"

namespace form182 {

wirecat::CatalogueSpec spec()
{
    wirecat::CatalogueSpec s;
    s.caption = QStringLiteral("1.8.2    Κατευθυνόμενες  απλές");
    s.entries = {
        QStringLiteral("1)   2-Στοιχείων συρμάτινη Yagi"),
        QStringLiteral("2)   3-Στοιχείων συρμάτινη Yagi"),
        QStringLiteral("3)   2-Στοιχείων 3 ζωνών συρμάτινη Yagi"),
        QStringLiteral("4)   2-Στοιχείων συρμάτινη Quagi"),
        QStringLiteral("5)   ZL-Special"),
        QStringLiteral("6)   2-Στοιχείων συρμάτινη Quad"),
        QStringLiteral("7)   3-Στοιχείων συρμάτινη Quad"),
        QStringLiteral("8)   Προσαρμογή Γαμμα"),
        QStringLiteral("9)   2-Στοιχείων με διπλη προσαρμογή Γάμμα (HB9CV)"),
        QStringLiteral("10)  2-Στοιχείων συρμάτινη με διπλη προσαρμογή Γάμμα (HB9CV)"),
    };
    s.openingFrequency = 7.09;
    s.designValue = 7085;
    s.entryPicture = QStringLiteral(".\\pictures\\B%1.BMP");
    s.patternPicture = QStringLiteral(".\\pictures\\PB%1.BMP");
    s.note = QStringLiteral("Most patterns are elevation cuts, some are azimuth");
    s.noteTransparent = false;
    s.fileMenuCaption = QStringLiteral("Αρχείο");
    // resultsHeight 4800 sets a taller result area; quad2 alone adds nineteen lines.
    s.resultsHeight = 4800;
    return s;
}

// caption, value, tail: the value in shortest form.
QString line(const char *caption, double value, const char *tail = " m.")
{
    // The tail defaults to " m."; callers pass " cm.", " pF" or " m. " for other units.
    return QString::fromUtf8(caption) + rf::numText(value) + QString::fromUtf8(tail);
}

// Shared lines: the conductor cross-section and a single-space spacer row.
const QString kWire = QStringLiteral("Διατομή αγωγών κεραίας = 1.5 mm^2");
const QString kBlank = QStringLiteral(" ");

} // namespace form182

Form182::Form182() : CataloguePage(QStringLiteral("Form182"), form182::spec()) {}

void Form182::branch(int index)
{
    QStringList own;
    // Cases count from one over the zero-based index; an out-of-range index returns and leaves the
    // results as they were.
    switch (index + 1) {
    case 1: own = yagi2(); break;
    case 2: own = yagi3(); break;
    case 3: openEntryPage(QStringLiteral("Form182b")); return;
    case 4: own = quagi(); break;
    case 5: own = zlSpecial(); break;
    case 6: own = quad2(); break;
    case 7: own = quad3(); break;
    case 8: own = gammaMatch(); break;
    case 9: own = hb9cv(false); break;
    case 10: own = hb9cv(true); break;
    default: return;
    }
    // The Yagis and the HB9CV arrays end their frequency with a full stop.
    const bool fullStop = index + 1 <= 2 || index + 1 >= 9;
    setResults(commonLines(fullStop ? QStringLiteral(" MHz.") : QStringLiteral(" MHz")) + own);
}

QStringList Form182::yagi2() const
{
    using namespace form182;
    using wirecat::rounded;
    const double lambda = wavelength();
    // S is rounded once and printed for both the reflector and the director arrangement.
    const double S = rounded(0.12752 * lambda);
    return {kWire,
            kBlank,
            QStringLiteral(" * ΔΙΑΤΑΞΗ ΔΙΠΟΛΟΥ ΑΝΑΚΛΑΣΤΗΡΑ *"),
            line("Οδηγό στοιχείο με ανακλαστήρα = ", rounded(0.4711 * lambda)),
            line("Ανακλαστήρας = ", rounded(0.50674 * lambda)),
            line("Απόσταση S = ", S),
            QStringLiteral("Απολαβή Gδιπ.+ανακ. = 4.16 dbd "),
            QStringLiteral("SWR = 1.3 "),
            kBlank,
            QStringLiteral(" * ΔΙΑΤΑΞΗ ΔΙΠΟΛΟΥ ΚΑΤΕΥΘΥΝΤΗΡΑ *"),
            line("Οδηγό στοιχείο με κατευθυντήρα = ", rounded(0.49137 * lambda)),
            line("Κατευθυντήρας = ", rounded(0.44951 * lambda)),
            line("Απόσταση S = ", S),
            QStringLiteral("Απολαβή Gδιπ.+κατευθ. = 3.04 dbd "),
            QStringLiteral("SWR = 1.03 ")};
}

// Like yagi2 it is const, so it leaves no member set.
QStringList Form182::yagi3() const
{
    using namespace form182;
    using wirecat::rounded;
    const double lambda = wavelength();
    return {kWire,
            kBlank,
            line("Οδηγό στοιχείο = ", rounded(0.48295 * lambda)),
            line("Ανακλαστήρας = ", rounded(0.50158 * lambda)),
            line("Κατευθυντήρας = ", rounded(0.461 * lambda)),
            line("Απόσταση S1 = ", rounded(0.144 * lambda)),
            line("Απόσταση S2 = ", rounded(0.1519 * lambda)),
            QStringLiteral("Απολαβή G = 5.2 dbd "),
            QStringLiteral("SWR = 1.5 ")};
}

// The driven loop from the frequency (1005 ft), the director from λ.
QStringList Form182::quagi()
{
    using namespace form182;
    using wirecat::rounded;
    const double lambda = wavelength();
    // 306.324 m is 1005 ft, so at 7.09 MHz the driven loop is 43.21 m, with each side
    // rounded(43.21 / 4) = 10.80 m.
    driven = rounded(306.324 / frequency());
    director = rounded(0.4812 * lambda);
    spacing = rounded(0.16 * lambda);
    return {kWire,
            kBlank,
            line("Ολικο μήκος Οδηγού στοιχείου = ", driven),
            line("Πλευρά Οδηγού στοιχείου = ", rounded(driven / 4)),
            line("Κατευθυντήρας = ", director, " m. "),
            line("Απόσταση S = ", spacing),
            QStringLiteral("Απολαβή G = 5.3 dbd "),
            QStringLiteral("SWR = 1.14 ")};
}

// All from the frequency: 435, 118 and 295 ft.
QStringList Form182::zlSpecial()
{
    using namespace form182;
    using wirecat::rounded;
    const double f = frequency();
    driven = rounded(132.588 / f);
    spacing = rounded(35.9664 / f);
    return {line("A = ", driven),
            line("S = ", spacing, " m. "),
            line("Γραμμή φασικής μετατόπισης = ", rounded(89.916 / f)),
            QStringLiteral("Τα στοιχεία της κεραίας ως και η Γραμμή φασικής μετατόπισης, που συνδέει τα στοιχεία της "
                           "κεραίας, είναι απο ανοιχτή γραμμή 300Ω"),
            QStringLiteral("Απολαβή G = 4.2 dbd "),
            QStringLiteral("SWR = Ρυθμιση μέσω Tuner ")};
}

// Two arrangements; the first one's director from the frequency (975 ft).
QStringList Form182::quad2()
{
    using namespace form182;
    using wirecat::rounded;
    const double lambda = wavelength();
    // The first arrangement's values are only printed; driven, director and spacing keep the
    // second arrangement's P2, Q2 and S2.
    const double P1 = rounded(1.03994 * lambda), Q1 = rounded(297.18 / frequency()), S1 = rounded(0.13 * lambda);
    const double P2 = rounded(1.0116 * lambda), Q2 = rounded(1.02939 * lambda), S2 = rounded(0.1333 * lambda);
    driven = P2;
    director = Q2;
    spacing = S2;
    return {kWire,
            kBlank,
            QStringLiteral(" * ΔΙΑΤΑΞΗ ΑΝΑΚΛΑΣΤΗΡΑ - ΟΔΗΓΟΥ ΣΤΟΙΧ.*"),
            line("Ολικο μήκος Οδηγού στοιχείου = ", P1),
            line("Πλευρά Οδηγού στοιχείου = ", rounded(P1 / 4)),
            line("Ολικό μήκος κατευθυντήρα = ", Q1),
            line("Πλευρά κατευθυντήρα = ", rounded(Q1 / 4)),
            line("Απόσταση S = ", S1),
            QStringLiteral("Απολαβή G = 4.4 dbd "),
            QStringLiteral("SWR = 1.1 "),
            kBlank,
            QStringLiteral(" * ΔΙΑΤΑΞΗ ΚΑΤΕΥΘΥΝΤΗΡΑ - ΕΝΕΡΓΟΥ ΣΤΟΙΧ. *"),
            line("Ολικο μήκος Οδηγού στοιχείου = ", P2),
            line("Πλευρά Οδηγού στοιχείου = ", rounded(P2 / 4)),
            line("Ολικό μήκος κατευθυντήρα = ", Q2),
            line("Πλευρά κατευθυντήρα = ", rounded(Q2 / 4)),
            line("Απόσταση S = ", S2),
            QStringLiteral("Απολαβή G = 5.75 dbd "),
            QStringLiteral("SWR = 1.12 ")};
}

QStringList Form182::quad3()
{
    using namespace form182;
    using wirecat::rounded;
    const double lambda = wavelength();
    // Each side is the rounded total divided by four and rounded again, so four sides can differ
    // from the total by a centimetre or two, as 4 · 10.80 against 43.21.
    driven = rounded(1.017254 * lambda);
    reflector = rounded(1.028977 * lambda);
    director = rounded(0.968093 * lambda);
    return {kWire,
            kBlank,
            line("Ολικο μήκος Οδηγού στοιχείου = ", driven),
            line("Πλευρά Οδηγού στοιχείου = ", rounded(driven / 4)),
            line("Ολικό μήκος Ανακλαστήρα = ", reflector),
            line("Πλευρά Ανακλαστήρα = ", rounded(reflector / 4)),
            line("Ολικό μήκος Κατευθυντήρα = ", director),
            line("Πλευρά Κατευθυντήρα = ", rounded(director / 4)),
            line("Απόσταση Sr = ", rounded(0.118175 * lambda)),
            line("Απόσταση Sd = ", rounded(0.179863 * lambda)),
            QStringLiteral("Απολαβή G = 6.8 dbd "),
            QStringLiteral("SWR = 1.48 ")};
}

// The driven element from the frequency (470 ft); the capacitor from the
// unrounded wavelength 300 / f; D1 the fixed 5.08 cm.
QStringList Form182::gammaMatch()
{
    using namespace form182;
    using wirecat::rounded;
    const double f = frequency();
    const QString mask = QStringLiteral("####0.00");
    // At 7.09 MHz: driven 20.21 m, A = 2.02 m, D2 = 1.69 cm, B = 2021 / 70 ≈ 28.87 cm, C = 2400 /
    // 7.09 ≈ 338.5 pF.
    driven = rounded(143.256 / f);
    const double D1 = 5.08;
    return {line("Μήκος οδηγού στοιχείου = ", driven),
            line("A = ", rounded(driven / 10)),
            line("D1 = ", D1, " cm."),
            line("D2 = ", rounded(D1 / 3), " cm."),
            line("B = ", rounded(driven * 100 / 70, mask), " cm."),
            line("C = ", rounded(8 * 300 / f, mask), " pF")};
}

// Entry 9, or with `wire` entry 10: its own line 4, the director's name,
// L1 and L2, and the lengths D and E in place of the capacitor.
QStringList Form182::hb9cv(bool wire)
{
    using namespace form182;
    using wirecat::rounded;
    const double lambda = wavelength();
    // h is λ · 100 / 200 + 0.5, shown in cm: at 10 MHz λ = 30 m gives h = 3000 / 200 + 0.5 = 15.5
    // cm. Driven is then 13.8 m, reflector 15 m and S 3.75 m.
    const double h = rounded(lambda * 100 / 200 + 0.5);   // cm
    driven = rounded(0.46 * lambda);
    reflector = rounded(0.5 * lambda);
    spacing = rounded(0.125 * lambda);
    QStringList lines = {
        QStringLiteral("Διαμετρος αγωγών ανακλαστήρα- Οδηγού στοιχ. = στην ευχέρεια του κατασκευαστή"),
        QStringLiteral("Διαστάσεις δοκού στηρίξεως  = στην ευχέρεια του κατασκευαστή"),
        QStringLiteral("Διαμετρος αγωγών γραμμής φασικής μετατόπισης = 2,5 mm^2 μονόκλωνο καλώδιο ηλεκτρολογικό"),
        wire ? line("Απόσταση γραμμής φασικής μετατόπισης - στοιχ. h = ", h, " cm.")
             : line("Απόσταση γραμμής φασικής μετατόπισης - δοκού στηρίξεως/στοιχ. h = ", h, " cm."),
        kBlank,
        wire ? line("Κατευθυντήρας μήκους = ", driven) : line("Οδηγό στοιχείο μήκους = ", driven),
        line("Ανακλαστήρας = ", reflector),
        line("Απόσταση S = ", spacing),
        line("Απόσταση L1 = ", rounded((wire ? 0.0287 : 0.072) * lambda)),
        line("Απόσταση L2 = ", rounded((wire ? 0.063 : 0.076) * lambda)),
        line("Απόσταση h = ", h, " cm."),
    };
    if (wire) {
        const double velocity = 0.66;
        // E is λ / 16 scaled by 1 + 0.66: at 10 MHz D = 3.75 m and E = 1.875 · 1.66 ≈ 3.11 m.
        lines << line("Μήκος D = ", rounded(lambda / 8)) << line("Μήκος E = ", rounded(lambda / 16 * (velocity + 1)));
    } else {
        // Without the wire lines the capacitor is 7 pF per metre of wavelength, 210 pF at 10 MHz.
        lines << line("Πυκνωτής προσαρμογής C = ", rounded(7 * lambda), " pF");
    }
    lines << QStringLiteral("Απολαβή G = 4.2 dbd ") << QStringLiteral("SWR = 1 ");
    return lines;
}

RF_REGISTER_PAGE(Form182);
