/*
 * Shows the gamma match for the square and delta loops of Form3302a. Form3302a writes the
 * handed-over values straight into the labels. The page computes only on activation: it formats
 * the triangle height and derives both perimeters from the side captions, so on each activation
 * the perimeters follow the sides shown at that moment.
 */
#include "pages/loops/Form3302b.h"

#include "pages/loops/simple_loop_page.h"
#include "platform/numbers.h"

namespace form3302b {

// A perimeter of `sides` times the side that `side` shows; blank beside a
// blank side (after Form3302a's clear there is no side to multiply).
QString perimeterOf(const rf::Label *side, int sides)
{
    // trimmed() makes a caption of only spaces count as blank too, so no perimeter is computed
    // from an empty side.
    if (side->caption().trimmed().isEmpty())
        return QString();
    // The side caption is read back as a number and multiplied: a square side worth 2.71 gives 4 ×
    // 2.71 = 10.84, written "10.84 m".
    return rf::fmt(sides * rf::val(side->caption()), QStringLiteral("####0.00 m"));
}

} // namespace form3302b

void Form3302b::build(rf::Form &f)
{
    using simple_loops::framedResult;
    using simple_loops::mark;
    simple_loops::loopWindow(
        *this, f, QStringLiteral("1.3.2 b    Προσαρμογη Γαμμα σε Τριγωνικη  ή  Τετραγωνικη βροχοκεραια με πολωση οριζοντια"),
        900, 640, QStringLiteral("Form3302b_Picture.svg"), QStringLiteral("mnuTipotaItem"));
    Ui &u = ui_;

    // Inputs handed over and the loop dimensions, left and right of the drawing.
    u.Label8 = framedResult(f, QStringLiteral("Frame1"), QStringLiteral("Συχνοτητα f="), QStringLiteral("Label8"), 16, 16, 190);
    u.Label9 = framedResult(f, QStringLiteral("Frame2"), QStringLiteral("Διαμετρος αγωγου d"), QStringLiteral("Label9"), 16,
                            70, 190);
    u.Label4 = framedResult(f, QStringLiteral("Frame3"), QStringLiteral("Πλευρα τετραγωνικης"), QStringLiteral("Label4"), 16,
                            140, 190);
    u.Label5 = framedResult(f, QStringLiteral("Frame4"), QStringLiteral("Πευρα τριγωνικης"), QStringLiteral("Label5"), 16,
                            194, 190);
    u.Label12 = framedResult(f, QStringLiteral("Frame5"), QStringLiteral("Υψος τριγωνικης="), QStringLiteral("Label12"), 694,
                             140, 190);
    u.Label10 = framedResult(f, QStringLiteral("Frame6"), QStringLiteral("Περιμετρος τριγων."), QStringLiteral("Label10"),
                             694, 194, 190);
    u.Label15 = framedResult(f, QStringLiteral("Frame7"), QStringLiteral("Περιμετρος τετραγων."), QStringLiteral("Label15"),
                             694, 248, 190);

    // The gamma match at the middle of the lower side.
    u.Label7 = mark(f, QStringLiteral("Label7"), 226, 404, 100, QStringLiteral("Μεσο πλευρας"));
    // Rod length, spacing and capacitance start empty in the section colour; only Form3302a fills
    // them, before it shows the page.
    u.Label2 = mark(f, QStringLiteral("Label2"), 420, 440, 100, QString(), simple_loops::kSection, true);
    u.Label1 = mark(f, QStringLiteral("Label1"), 536, 404, 90, QString(), simple_loops::kSection, true);
    u.Label1->setAlignment(rf::Label::LeftJustify);
    u.Label3 = mark(f, QStringLiteral("Label3"), 438, 462, 100, QString(), simple_loops::kSection, true);
    u.Label3->setAlignment(rf::Label::LeftJustify);
    u.Label11 = mark(f, QStringLiteral("Label11"), 410, 520, 80, QStringLiteral("Ζο=50Ω"), simple_loops::kFeedLine, true);
    u.Label11->setAlignment(rf::Label::LeftJustify);

    // The two notes.
    u.Label16 = mark(f, QStringLiteral("Label16"), 16, 574, 420,
                     QStringLiteral("Η διαμετρος της ραβδου προσαρμογης δεον να ειναι   2 πλασια εως 4 πλασια της "
                                    "διαμετρου του αγωγού της κεραιας"),
                     Qt::black, false, 56);
    u.Label17 = mark(f, QStringLiteral("Label17"), 456, 574, 430,
                     QStringLiteral("Σημειωση:Σε περιπτωση που η κεραια ειναι συντονισμενη σε υψηλοτερη συχνοτητα για "
                                    "να την μειωσετε προσθεστε στα μεσα τον απεναντι πλευρων δυο ισομηκη τμηματα και "
                                    "ρυθμιστε το μηκος τους"),
                     simple_loops::kNote, false, 56);
}

void Form3302b::Form_Activate()
{
    Ui &u = ui_;
    const QString m2 = QStringLiteral("####0.00 m");
    // Label12 arrives as bare number text; reading it back and formatting it gives two decimals
    // and the unit, so 3.1573 becomes "3.16 m".
    u.Label12->setCaption(rf::fmt(rf::val(u.Label12->caption()), m2));
    // The triangle perimeter is three sides and the square's is four. Each is rewritten on every
    // activation from the side labels as they stand.
    u.Label10->setCaption(form3302b::perimeterOf(u.Label5, 3));
    u.Label15->setCaption(form3302b::perimeterOf(u.Label4, 4));
}

RF_REGISTER_PAGE(Form3302b);
