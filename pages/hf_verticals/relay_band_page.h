#pragma once
// What the two pages of the relay-switched 160/80 m vertical (the new
// construction Form33311a and the old one Form33311) share: the antenna wire
// and its insulator, the dotted outline of the waterproof box, the relay
// with its mechanical link and its two-wire control line to the remote
// switch and the 12 V supply, the coax to the transceiver, the band choice
// "80m" / "160m" and the six thick red lines that it shows or hides. Each
// page draws its own network inside the box, its two relay contacts and its
// notes, and states which lines belong to which band.

#include "app/line_drawing.h"
#include "app/page.h"

#include <array>

namespace hf_verticals {

class RelayBandPage : public rf::UiPage<RelayBandPage> {
public:
    struct Ui {
        rf::Frame *Frame1;                       // "Διακοπτης τηλεχειρισμου"
        rf::OptionButton *Option1, *Option2;     // "80m", "160m"
        rf::Line *Line55, *Line58;               // remote switch open, closed
        rf::Line *Line13, *Line56, *Line21, *Line57;   // the relay contacts (the page's own drawing)
        rf::Label *Label3, *Label4, *Label5, *Label6;   // "160m", "160m", "80m", "80m"
        rf::Image *Image1, *Image2, *Image3;     // the page's pictures; Image2 is the transceiver
        rf::CommandButton *Command1;             // new construction only
    };

protected:
    explicit RelayBandPage(const QString &name) : UiPage(name) {}

    // Where the feed enters the box from the antenna, and where the coax's
    // inner conductor leaves it for the transceiver (pixels).
    static constexpr double kWireX = 300, kBoxTop = 200, kCoaxY = 380;
    static constexpr double kBoxLeft = 196, kBoxRight = 620, kBoxBottom = 520;

    // The common parts; `wireNote` is the note on the antenna wire.
    void buildCommon(rf::Form &form, rf::LineDrawing &draw, const char *caption, const char *wireNote);
    // A thick red moving line.
    rf::Line *movingLine(rf::Form &form, const char *name, double x1, double y1, double x2, double y2);
    // The relay's dotted mechanical link from its coil to a contact.
    void mechanicalLink(rf::LineDrawing &draw, double x, double y);
    // A fixed note.
    rf::Label *note(rf::Form &form, const char *name, double l, double t, double w, double h, const char *caption,
                    const QColor &colour = Qt::black);

    // Whether each line shows at "80m", in the order Line55, Line58, Line13,
    // Line56, Line21, Line57 (at "160m" each line is the other way round).
    virtual std::array<bool, 6> shownAt80() const = 0;

    friend UiPage;   // ui() reaches ui_
    Ui ui_{};

private:
    void Form_Load() override;
    void showBand(bool at80);    // Option1_Click, Option2_Click
};

} // namespace hf_verticals
