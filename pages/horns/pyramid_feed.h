#pragma once
// The pyramidal feed horn of a reflector (`Form212c`, and `Form213c` after
// its dish step): a rectangular waveguide a = 0.7875 λ, b = a/2 with its
// probe, and a horn whose aperture gives the required −10 dB beamwidths by
// the universal curves at the fixed phase errors t = 0.2 (H) and s = 0.02
// (E); horn length, −3 dB beamwidths, gain, and the nine flat-pattern values.
//
// `PyramidFeedPage` builds the window both pages share (inputs, front and
// side views, result frames, menus, buttons), runs the computation on the
// boxes and keeps the flat-pattern values for its menu item. The steps from
// the cut-offs on are trapped (rf::FaultTrap). A widened −10 dB beamwidth of
// 360° or more (a −10 dB angle above about 241.4°) has no horn: the press
// ends with its message before the apertures.

#include "app/page.h"
#include "pages/horns/pyramid_horn.h"

namespace horns {

struct PyramidFeedControls {
    rf::TextBox *Text1, *Text4, *Text2, *Text3;   // f (MHz), d (mm), φH, φE (degrees)
    rf::CommandButton *Command1, *Command2;
    rf::Label *Label9, *Label17;                  // λ, λg
    rf::Label *Label26, *Label25;                 // fcTE10, fcTE01
    rf::Label *Label3, *Label6;                   // a, b
    rf::Label *Label10, *Label7, *Label8;         // probe length, its distance, guide length
    rf::Label *Label1, *Label2, *Label11;         // A, B, horn length
    rf::Label *Label27, *Label29, *Label20;       // −3 dB φH, φE, gain
};

extern const char *const kFeedTooWide;   // the message of a beamwidth of 360° or more

// The layout pieces of the feed pages (pyramidal and conical): a bold,
// centred result label on yellow, and a transparent caption.
namespace feed_layout {
rf::Label *value(rf::Form &form, const char *name, double l, double t, double w, QWidget *in = nullptr);
rf::Label *text(rf::Form &form, const QString &name, double l, double t, double w, const QString &caption,
                QWidget *in = nullptr);
} // namespace feed_layout

// What a dish page hands to a feed page (pyramidal or conical): the
// frequency as a number, and both −10 dB angles to one decimal, into the
// feed's boxes f, φH and φE.
void takeFeedAngles(rf::TextBox *fBox, rf::TextBox *phiHBox, rf::TextBox *phiEBox, double fMHz, double phiH,
                    double phiE);

class PyramidFeedPage : public rf::Page {
public:
    using Page::Page;

    // The values the flat-pattern menu hands over (0 until a computation
    // gives a complete set).
    const PyramidPatternLink &pattern() const { return pattern_; }

protected:
    struct FeedTexts {
        const char *caption;
        const char *angleFrame;     // the frame of Text2/Text3
    };
    // The window; the page's client height (the dish page is taller).
    void buildFeed(rf::Form &form, PyramidFeedControls &c, const FeedTexts &texts, double clientHeightPx);
    // Steps 1 … 16 on the boxes.
    void computeFeed();
    // The fifteen result labels, emptied in the page's order.
    void clearFeed();

private:
    PyramidFeedControls *c_ = nullptr;
    PyramidPatternLink pattern_;
};

} // namespace horns
