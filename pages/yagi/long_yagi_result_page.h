#pragma once
// The result pages of the long Yagi-Uda designs: Form171c19, Form171c21,
// Form171c27, Form171c30, Form171c34, Form171c39, Form171c44 and Form171c50,
// one per element count N. Each shows the antenna as a plan of its boom
// with every element length and every spacing in centimetres, and fixed
// figures of gain and beamwidth for that count. The pages compute nothing:
// a designer writes the numbers, the page formats them when it activates.
//
// All eight are one page, `long_yagi::ResultPage`, driven by a description
// per N (`long_yagi::ResultLayout`, in long_yagi_result_data.cpp): the
// element count, the height of the drawing, the few labels placed off the
// common grid, the fixed texts and whether the page prints.
//
// ---- Elements, spacings and their labels --------------------------------------
// Elements are numbered along the boom from the back: element 1 the
// reflector, element 2 the driven element, element k + 2 director k.
// Spacing j runs from element j to element j + 1. A page with M elements
// (M = N on every page) has spacings 1 to M − 1. The value labels:
//
//   element e, e = 1 … 17      Label<e>          (Label1 … Label17)
//   element e, e = 18 … M      Label<50 + e>     (Label68 upward)
//   spacing j, j = 1 … M − 1   Label<17 + j>     (Label18 upward)
//
// Every other label of a page is a fixed text; the same name may be a
// value on one page and a fixed text on another (Label47 is the centimetre
// note on Form171c30 and spacing 30 on Form171c34), so a caller writes only
// the labels of the rule, never "the next free one".
//
// ---- Caller interface (the long-Yagi hand-off) ---------------------------------
// Only the long-Yagi designer Form171c fills these pages. It writes the
// caption of every value label as plain number text with a point and no
// format (rf::numText: "101.23456"), element labels first (Label1 … Label17,
// then Label68 upward), then the spacing labels (Label18 upward); then it
// loads the page and shows it:
//
//   auto &page = rf::pages().get<Form171c27>();
//   for (int e = 1; e <= page.elementCount(); ++e)
//       page.elementLabel(e)->setCaption(rf::numText(length[e]));    // first touch loads it
//   for (int j = 1; j <= page.elementCount() - 1; ++j)
//       page.spacingLabel(j)->setCaption(rf::numText(spacing[j]));
//   page.load();
//   page.show();
//
// or in one call: page.fill(lengths, spacings) (element 1 first, spacing 1
// first), or long_yagi::resultPageFor(27)->fill(...) when the count is a
// number. By name: page.valueLabel(68), or the page's form's controls.
//
// What a caller may rely on:
//  - Closed page: the first touch of a label loads it; its start-up centres
//    the window before the numbers arrive. Open page: loading changes
//    nothing, and showing it again leaves the window where it is.
//  - Showing the page activates it; activation rewrites every value label
//    through "####0.00" with the leading-number parse (a caption that holds
//    no number, such as its design caption "Label18", shows 0.00). Later
//    activations leave formatted values as they are. Fixed texts are never
//    touched.
//  - The page reads nothing else: no shared variables, no public state.
//  - Choosing another long count on the designer unloads the other result
//    pages (rf::Page::unload); the next fill loads them with their design
//    captions again.
//
// ---- Behaviour -------------------------------------------------------------------
// White page with a black line along the top; element lines 3 px wide
// (reflector cyan, driven element red, directors blue), in up to three rows
// joined by dotted lead-ins. Opens at the size of its drawing (it fits a
// 1024 × 768 screen), resizable, fixed layout. The right button over the
// background pops up the contents menu, over a label nothing. Printing from
// the "Εκτυπωση" command on the menu bar where the page has one.

#include "app/page.h"

#include <QColor>
#include <QString>
#include <map>
#include <vector>

namespace long_yagi {

// The element counts that have a result page.
inline constexpr int kCounts[] = {19, 21, 27, 30, 34, 39, 44, 50};

// A design caption that nothing changes: name, text, place (twips, 255 high).
struct FixedText {
    const char *name;
    const char *text;
    double left, top, width;
    QColor back = Qt::white;
};

// A value label placed off the common grid.
struct Placement {
    int label;           // label number
    double left, width;  // twips
};

// What one result page is made of; everything else is common.
struct ResultLayout {
    int count;                            // N of the caption
    int elements;                         // elements drawn and labelled
    double drawingHeight;                 // client height, twips (15240 wide)
    bool prints;                          // "Εκτυπωση" on the menu bar
    double secondLeadInEnd;               // x where the dotted lead-in into row 2 ends
    std::vector<Placement> placements;    // labels off the grid
    std::vector<FixedText> fixedTexts;
};

// The description of the page for N elements (one of kCounts).
const ResultLayout &layoutFor(int count);

class ResultPage : public rf::Page {
public:
    explicit ResultPage(const ResultLayout &layout);

    // Elements on the page (reflector, driven element and directors).
    int elementCount() const { return layout_.elements; }
    int spacingCount() const { return layout_.elements - 1; }

    // The label numbers of the rule above.
    static int elementLabelNumber(int e) { return e <= 17 ? e : 50 + e; }
    static int spacingLabelNumber(int j) { return 17 + j; }

    // The value labels; touching one loads the page. Null outside
    // 1 … elementCount() (elements), 1 … spacingCount() (spacings) or for a
    // number that is no value label of this page.
    rf::Label *elementLabel(int e);
    rf::Label *spacingLabel(int j);
    rf::Label *valueLabel(int number);

    // The whole hand-off: writes lengths[0] into element 1 and onward and
    // spacings[0] into spacing 1 and onward (cm, as number text; values
    // beyond the page's counts are left out), then loads and shows the page.
    void fill(const std::vector<double> &lengths, const std::vector<double> &spacings);

protected:
    void build(rf::Form &f) override;
    void Form_Activate() override;

private:
    void buildRows(rf::Form &f);
    const ResultLayout &layout_;
    std::map<int, rf::Label *> values_;   // by label number, rebuilt at load
};

// The registered page for N elements; null for a count without one.
ResultPage *resultPageFor(int count);

// One registered page type per count, so that typed code can write
// rf::pages().get<Form171c27>().
template <int N>
class ResultPageOf final : public ResultPage {
public:
    ResultPageOf() : ResultPage(layoutFor(N)) {}
};

} // namespace long_yagi

using Form171c19 = long_yagi::ResultPageOf<19>;
using Form171c21 = long_yagi::ResultPageOf<21>;
using Form171c27 = long_yagi::ResultPageOf<27>;
using Form171c30 = long_yagi::ResultPageOf<30>;
using Form171c34 = long_yagi::ResultPageOf<34>;
using Form171c39 = long_yagi::ResultPageOf<39>;
using Form171c44 = long_yagi::ResultPageOf<44>;
using Form171c50 = long_yagi::ResultPageOf<50>;
