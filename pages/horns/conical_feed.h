#pragma once
// The conical feed horn of a reflector (`Form212d`, and `Form213d` after its
// dish step): a short circular guide D = 0.75 λ fed by a coaxial probe, and
// a cone whose aperture gives the H-plane −10 dB beamwidth at the phase
// constant S (0 < S ≤ 0.39) by the conical curves `BW10H`, `BW3E`, `BW3H`,
// `CFT`; gain, −3 dB beamwidths, flare length, and the cone handed to the
// flat pattern (`Form200c`). φE is checked but designs nothing.
//
// `ConicalFeedPage` builds the window both pages share (the fcTE11 < f <
// fcTM01 row, inputs, front and side views, result frames, menus, buttons),
// runs the computation on the boxes and keeps the flat-pattern values for
// its menu item. The steps from λ on are trapped (rf::FaultTrap): a cone
// shorter than its aperture radius (a wide beam with a large S) leaves the
// flare length empty. A design angle of 360° or more has no horn: the press
// ends with the pyramidal feed's message before the aperture.

#include "app/page.h"

namespace horns {

struct ConicalFeedControls {
    rf::TextBox *Text1, *Text4, *Text2, *Text3, *Text5;   // f (MHz), d (mm), φH, φE (degrees), S
    rf::CommandButton *Command1, *Command2;
    rf::Label *Label9, *Label17;                  // λ, λg
    rf::Label *Label26, *Label25;                 // fcTE11, fcTM01
    rf::Label *Label2;                            // guide diameter
    rf::Label *Label10, *Label7, *Label8;         // probe length, its distance, guide length
    rf::Label *Label1, *Label11;                  // aperture, flare axial length
    rf::Label *Label27, *Label29, *Label20;       // −3 dB φH, φE, gain
};

class ConicalFeedPage : public rf::Page {
public:
    using Page::Page;

    // The cone handed to the flat pattern (cm): guide diameter, aperture
    // diameter, flare slant length; all three from the last press that
    // computed all three (0 before).
    struct Cone {
        double guide = 0, aperture = 0, slant = 0;
    };
    const Cone &cone() const { return cone_; }

protected:
    struct FeedTexts {
        const char *caption;
        const char *angleFrame;     // the frame of Text2/Text3
        const char *patternMenu;    // the flat-pattern menu item
    };
    // The window; the page's client height (the dish page is taller).
    void buildFeed(rf::Form &form, ConicalFeedControls &c, const FeedTexts &texts, double clientHeightPx);
    // Steps 1 … 15 on the boxes.
    void computeFeed();
    // The thirteen result labels, emptied in the page's order.
    void clearFeed();
    // The menu item: the cone into `Form200c` in mm, then show it.
    void showPattern() const;

private:
    ConicalFeedControls *c_ = nullptr;
    Cone cone_;
};

} // namespace horns
