/*
 * Implements the shared catalogue frame: build lays out the controls from the page's spec, and
 * every event then feeds one path that ends in the page's branch. At load the opening frequency
 * goes into Text1, and Initialize fills the list and selects the first entry. That entry's list
 * click loads the pictures, sets the pattern button and computes, and Form_Load then computes once
 * more. Calculate always reads the frequency back from Text1, so the scroll bar reaches it only
 * through the text its Change handler writes. PatternIndex and PatternFile are shared values
 * written by the list click; the pattern page shows the current PatternFile.
 */
#include "pages/wire_catalogues/wire_catalogue.h"

#include "app/input_check.h"
#include "lib/module1.h"
#include "pages/wire_catalogues/Form180b.h"
#include "platform/messages.h"
#include "platform/numbers.h"
#include "platform/picture_files.h"

namespace wirecat {

// The value passes through its text form, so the mask's decimals decide the rounding: with
// "####0.##", 300 / 3.69 = 81.3008… becomes "81.3" and reads back as 81.3.
double rounded(double value, const QString &mask) { return rf::val(rf::fmt(value, mask)); }

CataloguePage::CataloguePage(QString name, CatalogueSpec spec) : UiPage(std::move(name)), spec_(std::move(spec)) {}

// Two columns: the list, the frequency and the buttons on the left; the
// picture (440 × 320 pixels, the size of every entry picture) and the
// results under it on the right.
void CataloguePage::build(rf::Form &form)
{
    const CatalogueSpec &s = spec_;
    form.setCaption(s.caption);
    // With the default resultsHeight of 4080 the results end at 9480 twips and the client area is
    // 9600 high; a taller results label grows the page by the same amount.
    const double bottom = 5400 + s.resultsHeight;   // Label1's lower edge
    form.setClientSize(14400, bottom + 120);
    addFileMenu(s.fileMenuCaption, QStringLiteral("mnuFileItem"), QStringLiteral("mnuTipotaItem"));

    Ui &u = ui_;
    u.Label2 = form.label(QStringLiteral("Label2"), 120, 120, 7200, 300,
                          QStringLiteral("Επιλεξτε τον τύπο της κεραίας με απλό κλικ"));
    u.Label2->setFontBold(true);
    u.List1 = form.listBox(QStringLiteral("List1"), 120, 420, 7200, 4560);

    u.Label4 = form.label(QStringLiteral("Label4"), 120, 5280, 7200, 300,
                          QStringLiteral("Επιλέξτε την συχνότητα λειτουργίας   f ( ΜΗΖ)"));
    u.Label4->setFontBold(true);
    u.Label5 = form.label(QStringLiteral("Label5"), 120, 5700, 1100, 300, QStringLiteral("f(MHZ) ="));
    u.Text1 = form.textBox(QStringLiteral("Text1"), 1260, 5640, 1500, 345);
    u.hsbF = form.hScroll(QStringLiteral("hsbF"), 120, 6120, 7200, 255);
    u.hsbF->setMin(s.scrollMin);
    u.hsbF->setMax(s.scrollMax);
    u.hsbF->setSmallChange(s.smallChange);
    u.hsbF->setLargeChange(s.largeChange);
    u.hsbF->setValue(s.designValue);

    const bool computeIs1 = s.computeButton == ComputeButton::Command1;
    rf::CommandButton *compute = nullptr, *clear = nullptr;
    // The results button stands first, whichever name it has.
    auto makeButton = [&](bool computing) {
        // The name follows the role the spec gives Command1: when computeButton is Command2, the
        // computing button still stands at the left but is named Command2, and the clear button is
        // Command1.
        const QString name = (computing == computeIs1) ? QStringLiteral("Command1") : QStringLiteral("Command2");
        const double left = computing ? 120 : 2760;
        return form.button(name, left, 6780, 2520, 495,
                           computing ? QStringLiteral("ΥΠΟΛΟΓΙΣΜΟΣ") : s.clearCaption);
    };
    compute = makeButton(true);
    clear = makeButton(false);
    // u.Command1 and u.Command2 hold the buttons by name, whatever role each has.
    u.Command1 = computeIs1 ? compute : clear;
    u.Command2 = computeIs1 ? clear : compute;
    u.cmdPattern = form.button(QStringLiteral("cmdPattern"), 120, 7440, 5160, 495,
                               QStringLiteral("Λοβός ακτινοβολίας κεραίας"));
    u.cmdPattern->setVisibleFlag(s.patternVisible);
    // Label21 stays null on pages without a note, so any later use of it must check for null; the
    // decoration lines below follow the same rule.
    u.Label21 = nullptr;
    if (!s.note.isEmpty()) {
        u.Label21 = form.label(QStringLiteral("Label21"), 120, 8160, 7200, 300, s.note);
        u.Label21->setTransparent(s.noteTransparent);
    }

    u.Image1 = form.image(QStringLiteral("Image1"), 7560, 120, 6600, 4800);
    u.Image1->setBackColor(Qt::white);
    u.Image1->setBorder(true);
    u.Label3 = form.label(QStringLiteral("Label3"), 7560, 5040, 6600, 300, QStringLiteral("Αποτελέσματα υπολογισμών"));
    u.Label3->setFontBold(true);
    u.Label1 = form.label(QStringLiteral("Label1"), 7560, 5400, 6600, s.resultsHeight);
    u.Label1->setBackColor(rf::bgr(0x80FFFF));   // yellow
    u.Label1->setBorder(true);
    u.Label1->setFontBold(true);
    u.Label1->setWordWrap(true);

    u.Line1 = u.Line2 = u.Line3 = nullptr;
    if (s.decorationLines) {
        u.Line1 = form.line(QStringLiteral("Line1"), 120, 5130, 7320, 5130, rf::bgr(0x800000));
        u.Line2 = form.line(QStringLiteral("Line2"), 120, 6570, 7320, 6570, rf::bgr(0x800000));
        // The vertical line divides the two columns at x 7440 and runs down to the results' lower
        // edge.
        u.Line3 = form.line(QStringLiteral("Line3"), 7440, 120, 7440, bottom, rf::bgr(0x800000));
    }

    // Handlers are wired last, once every control exists; compute and clear go to the buttons by
    // role, not by name.
    u.List1->Click = [this] { List1_Click(); };
    u.hsbF->Change = [this] { hsbF_Change(); };
    compute->Click = [this] { Calculate(); };
    clear->Click = [this] { clearResults(); };
    u.cmdPattern->Click = [this] { cmdPattern_Click(); };
}

void CataloguePage::Form_Load()
{
    // f_ takes the opening frequency first; if valueAtLoad then raises Change, Text1 gets value /
    // divisor, and the next line writes the opening frequency over it, so the box always opens
    // with openingFrequency (Form183: 1440 / 10 = 144, then 144).
    f_ = spec_.openingFrequency;
    if (spec_.valueAtLoad)
        ui_.hsbF->setValue(*spec_.valueAtLoad);   // its Change computes with the list still empty
    ui_.Text1->setText(rf::numText(f_));
    Initialize();
    // The list click inside Initialize has already computed; this second Calculate repeats it with
    // the same frequency and entry.
    Calculate();
}

void CataloguePage::Initialize()
{
    Ui &u = ui();
    // scrollF_ follows the scroll bar only; the frequency used for computing comes from Text1.
    scrollF_ = u.hsbF->value() / spec_.scrollDivisor;
    for (const QString &entry : spec_.entries)
        u.List1->addItem(entry);
    u.List1->setListIndex(0);   // raises the list click
}

int CataloguePage::chosenEntry() const
{
    if (spec_.choice == EntryChoice::PatternIndex)
        return PatternIndex.toInt16();
    return ui_.List1->listIndex();
}

void CataloguePage::Calculate()
{
    Ui &u = ui();
    // The text box is read at every computation, so a typed frequency counts even when the scroll
    // bar was not moved.
    f_ = rf::val(u.Text1->text());
    // When the check fails the computation stops, and λ and the results keep their previous
    // values.
    if (!rf::inputOk(f_ > 0, kFrequencyMessage))
        return;
    // At f = 7.09, 300 / 7.09 = 42.3131…, and the rounding makes λ = 42.31 m before the branch
    // uses it.
    lambda_ = 300 / f_;
    if (spec_.roundWavelength)
        lambda_ = rounded(lambda_);
    const int index = chosenEntry();
    // Covers a negative index as well as a PatternIndex beyond the entries, so branch is only
    // given an index into the entries.
    if (index < 0 || index >= spec_.entries.size())
        return;
    branch(index);
}

// A step that fails sets the flag and the click goes on with the next one;
// the flag decides the pattern button.
void CataloguePage::List1_Click()
{
    Ui &u = ui_;
    const int index = u.List1->listIndex();
    if (index < 0)
        return;
    bool failed = false;
    // PatternIndex is written before the Calculate below, so chosenEntry sees the new entry.
    if (spec_.choice == EntryChoice::PatternIndex)
        PatternIndex = index;
    // Results are blanked first, so a failed frequency check leaves the label empty instead of
    // showing the previous entry's results.
    u.Label1->setCaption(QString());
    // n is 1-based: index 0 gives "1", so the first entry's files are named with 1.
    const QString n = QString::number(index + 1);
    // A picture that does not load leaves the blank frame, not the last entry's picture.
    u.Image1->setPicture(QString());
    if (!rf::loadPictureFile(*u.Image1, spec_.entryPicture.arg(n)))
        failed = true;
    PatternFile = spec_.patternPicture.arg(n);
    FileNo = 1;   // no file is open: the first free number
    if (!rf::pictureFileOpens(PatternFile.toString()))
        failed = true;
    // Either missing file disables the button, so an entry whose pattern file exists but whose
    // entry picture does not still loses it.
    u.cmdPattern->setEnabled(!failed);
    Calculate();
}

void CataloguePage::hsbF_Change()
{
    Ui &u = ui_;
    scrollF_ = u.hsbF->value() / spec_.scrollDivisor;
    // Calculate then reads the frequency back from this text, not from scrollF_; with the default
    // divisor a value of 3690 shows as 3.69.
    u.Text1->setText(rf::numText(scrollF_));
    Calculate();
}

void CataloguePage::clearResults() { ui_.Label1->setCaption(QString()); }

void CataloguePage::cmdPattern_Click()
{
    // With OpenWithoutTest the pattern page opens straight away and shows whatever PatternFile the
    // last list click set.
    if (spec_.patternRule == PatternRule::TestAgain) {
        FileNo = 1;
        if (!rf::pictureFileOpens(PatternFile.toString())) {
            rf::msgBox(kNoPatternText, rf::OKOnly, kNoPatternTitle);
            return;
        }
    }
    rf::pages().get<Form180b>().showCurrentPattern();
}

void CataloguePage::setResults(const QStringList &lines) { ui_.Label1->setCaption(lines.join(CrLf())); }

QStringList CataloguePage::commonLines(const QString &frequencyUnit) const
{
    // numText gives the shortest form; λ appears as stored, which is already rounded on pages with
    // roundWavelength.
    return {QStringLiteral("f = ") + rf::numText(f_) + frequencyUnit,
            QStringLiteral("λ = ") + rf::numText(lambda_) + QStringLiteral(" m")};
}

void CataloguePage::openEntryPage(const QString &name) { rf::openPage(name); }

} // namespace wirecat
