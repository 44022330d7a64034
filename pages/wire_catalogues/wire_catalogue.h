#pragma once
// The wire-antenna catalogue pages of chapter 1.8 (Form180, Form181, Form182,
// Form183) are one frame configured per page: a list of numbered antenna
// types, a frequency box coupled to a scroll bar, the chosen entry's picture,
// a yellow multi-line results label, a results button, a clear button and a
// button that opens the radiation-pattern page Form180b.
//
// A page derives from CataloguePage, hands it a CatalogueSpec and writes
// only its entries' branches (`branch(index)`). What a spec says:
//   caption            window caption
//   entries            the texts of List1, in order; entry n has index n - 1
//   openingFrequency   MHz, written into Text1 at load (3.69, 7.09, 144)
//   scroll bar         minimum, maximum, small and large change, the value at
//                      design, an optional value set at load (Form183: 1440,
//                      which raises Change before the list is filled) and the
//                      divisor: frequency = value / divisor (1000 kHz, 10 for
//                      Form183's 0.1 MHz steps)
//   entryPicture,      file names with "%1" for n, as the program writes them
//   patternPicture     (".\Pictures\W%1.BMP", ".\pictures\PB%1.BMP"); looked
//                      up beside the program in any letter case
//   computeButton      which of Command1/Command2 computes ("ΥΠΟΛΟΓΙΣΜΟΣ");
//                      the other clears, with `clearCaption`
//   choice             how Calculate finds the entry: the shared PatternIndex
//                      (written by the list click, Form180 only) or the list's
//                      own selection (none selected: nothing written, no page)
//   patternRule        the pattern button tests the file again and says so
//                      when it is missing (Form180), or opens the pattern page
//                      without a test (Form181, Form182); `patternVisible`
//                      false hides it for good (Form183), while the list
//                      click still enables or disables it
//   roundWavelength    λ = 300 / f rounded through "####0.##" before the
//                      branch (all but Form183)
//   decorationLines    Line1 … Line3
//   note               Label21 below the pattern button ("Most patterns …"),
//                      empty for none; `noteTransparent` false gives it the
//                      page's own background (Form182)
//   fileMenuCaption    "Αρχειο" or "Αρχείο" (item captions: page traits)
//   resultsHeight      Label1's height in twips; the page grows with it
//                      (Form182's two-arrangement quad writes 21 lines)
//
// The frame does the rest once: the start-up, Initialize (entries, select
// entry 1, which raises the list click), the list click (failure flag,
// picture, PatternFile, the file test through FileNo, the pattern button,
// Calculate), Calculate's common steps (frequency read and checked, λ, the
// branch), the scroll bar's Change (value / divisor into Text1, Calculate;
// nothing while the thumb is dragged), clearing, and the pattern button.
// A missing entry picture leaves the blank framed rectangle, never the
// picture of the entry chosen before. Whenever a catalogue brings the
// pattern page up it shows the pattern of the current PatternFile.
//
// Branches write Label1 through `setResults` (lines joined by CrLf), with
// `commonLines` for the "f = … MHz" and "λ = … m" lines and `rounded` for
// the "format and read back" rounding; a branch that stands for a page of
// its own calls `openEntryPage`, which creates the page if needed and shows
// it, writing nothing into it.

#include "app/page.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace wirecat {

enum class ComputeButton { Command1, Command2 };
enum class EntryChoice { PatternIndex, ListSelection };
enum class PatternRule { TestAgain, OpenWithoutTest };

struct CatalogueSpec {
    QString caption;
    QStringList entries;
    double openingFrequency = 0;
    int scrollMin = 50, scrollMax = 32767, smallChange = 1, largeChange = 100;
    int designValue = 0;
    std::optional<int> valueAtLoad;
    double scrollDivisor = 1000;
    QString entryPicture;
    QString patternPicture;
    ComputeButton computeButton = ComputeButton::Command1;
    QString clearCaption = QStringLiteral("ΚΑΘΑΡΙΣΜΟΣ");
    EntryChoice choice = EntryChoice::ListSelection;
    PatternRule patternRule = PatternRule::OpenWithoutTest;
    bool patternVisible = true;
    bool roundWavelength = true;
    bool decorationLines = true;
    QString note;
    bool noteTransparent = true;
    QString fileMenuCaption = QStringLiteral("Αρχειο");
    double resultsHeight = 4080;
};

// The frequency message of every catalogue.
inline const QString kFrequencyMessage = QStringLiteral(" Δωστε συχνοτητα f > 0 ");
// The pattern button's message when the pattern picture is missing.
inline const QString kNoPatternText =
    QStringLiteral("Λυπούμε δεν έχω ακόμα χαράξει τον λοβό ακτινοβολίας της κεραίας");
inline const QString kNoPatternTitle = QStringLiteral("Λοβός ακτινοβολίας");

// A value rounded by formatting it with the mask and reading the text back.
double rounded(double value, const QString &mask = QStringLiteral("####0.##"));

class CataloguePage : public rf::UiPage<CataloguePage> {
public:
    struct Ui {
        rf::Label *Label2;           // "Επιλεξτε τον τύπο …"
        rf::ListBox *List1;
        rf::Label *Label4, *Label5;  // frequency captions
        rf::TextBox *Text1;          // f, MHz
        rf::ScrollBar *hsbF;
        rf::CommandButton *Command1, *Command2, *cmdPattern;
        rf::Label *Label21;          // note, only where the page has one
        rf::Image *Image1;           // the chosen entry's picture
        rf::Label *Label3;           // "Αποτελέσματα υπολογισμών"
        rf::Label *Label1;           // results
        rf::Line *Line1, *Line2, *Line3;
    };

    void Initialize();
    void Calculate();

    // The values of the last computation.
    double frequency() const { return f_; }
    double wavelength() const { return lambda_; }
    double scrollFrequency() const { return scrollF_; }

protected:
    CataloguePage(QString name, CatalogueSpec spec);

    // The chosen entry's computation, after the frequency check and λ.
    virtual void branch(int index) = 0;

    // Label1 := the lines joined by CrLf.
    void setResults(const QStringList &lines);
    // "f = " f unit, "λ = " λ " m", the numbers in shortest form.
    QStringList commonLines(const QString &frequencyUnit = QStringLiteral(" MHz")) const;
    // Creates the page if it is not open and shows it; nothing is written.
    static void openEntryPage(const QString &name);
    const CatalogueSpec &spec() const { return spec_; }

private:
    void build(rf::Form &form) override;
    void Form_Load() override;
    void List1_Click();
    void hsbF_Change();
    void clearResults();
    void cmdPattern_Click();
    int chosenEntry() const;

    CatalogueSpec spec_;
    friend UiPage;   // ui() reaches ui_
    Ui ui_{};
    double f_ = 0;         // MHz, read from Text1 at every computation
    double scrollF_ = 0;   // MHz, the scroll bar's value / divisor
    double lambda_ = 0;    // m
};

} // namespace wirecat
