#pragma once
// What the two lossy-line study pages (Form41 and Form41b) share on screen:
// the yellow frame of the ten inputs with their captions and tooltips, and
// the study itself as the pages run it: reading and checking the boxes,
// computing, writing the 23 result lines, and keeping the length scroll bar
// and the d box in step.

#include "pages/lines/lossy_study.h"
#include "platform/form.h"

#include <array>

namespace study_page {

// A caption label's name and array index (-1: not in an array).
struct LabelName {
    const char *name;
    int index = -1;
};

struct InputFrame {
    rf::Frame *frame = nullptr;
    std::array<rf::TextBox *, 10> boxes{};   // Text1 … Text10
    std::array<rf::Label *, 10> labels{};
};

// The "Δίδονται:" frame at (left, top) in twips: ten right-aligned caption
// labels, the boxes Text1 … Text10 with their tooltips; the d row's caption
// is narrowed to leave room for the length scroll bar.
InputFrame inputFrame(rf::Form &form, double left, double top, const std::array<LabelName, 10> &labels);

// The white results label inside the light green "Ζητούνται:" frame.
// The length scroll bar's width in the d row, up to the row's caption.
constexpr double kLengthBarWidth = 3480;

rf::Label *resultFrame(rf::Form &form, const QString &labelName, double left, double top, double width, double height,
                       int frameIndex);

// The study as a page runs it, with the page's own boxes, results label and
// length scroll bar. The scroll factor (bar steps per metre) is 100 when the
// page loads and 10 for good once a length beyond the bar's reach at 100 has
// been computed.
class LossyStudy {
public:
    void attach(const std::array<rf::TextBox *, 10> &boxes, rf::Label *results, rf::ScrollBar *hsbD);

    // The worked example into the boxes, the scroll factor back to 100.
    void writeDefaults();
    // The bar to the length in the d box (the first computation runs from
    // the bar's change).
    void Initialize();
    // The bar moved: its position as a length into the d box.
    void barMoved();
    // Reads, checks and computes; writes the results and moves the bar to
    // the length. False when an input was refused or the study could not be
    // computed (its message shown once, nothing on the page changed).
    bool compute();

    lossy_study::Inputs in;
    lossy_study::Study study;
    int scrollFactor = 100;

private:
    std::array<rf::TextBox *, 10> boxes_{};
    rf::Label *results_ = nullptr;
    rf::ScrollBar *hsbD_ = nullptr;
};

} // namespace study_page
