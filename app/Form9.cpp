/*
 * Builds the about page: a picture, text printed on the surface at load, and a frame with two link
 * labels. Clicking a label opens its caption through ShellOpen. A MouseMoveRelay feeds raw mouse
 * moves to each control's MouseMove handler. A move over a label highlights it and sets the hand
 * cursor; a move over the frame restores both labels and the cursor. printSurfaceText is defined
 * here and also serves the theory page.
 */
#include "app/Form9.h"

#include "app/Form1.h"
#include "lib/module1.h"
#include "platform/dispatch.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QMouseEvent>

using namespace rf;

void printSurfaceText(Canvas &canvas, const std::vector<SurfaceTextLine> &lines, const QFont &font,
                      const QColor &color)
{
    const QFontMetricsF m(font);
    const double lineTw = m.lineSpacing() * kTwipsPerPixel;
    const double columnTw = m.averageCharWidth() * kTwipsPerPixel;
    for (const SurfaceTextLine &l : lines)
        if (!l.text.isEmpty())
            canvas.printText((l.column - 1) * columnTw, (l.line - 1) * lineTw, l.text, font, color);
}

namespace {
// These are used as label captions, and the same captions are what the clicks open.
const QString kHomePage = QStringLiteral("https://www.example.org/");
const QString kDownloadFolder = QStringLiteral("https://files.example.org/rfbook/");

// The toolkit reports mouse moves over the link labels and the frame only
// while they track the mouse; this passes each move to the control's own
// MouseMove event. A move over a label stops there and does not reach the
// frame beneath it.
class MouseMoveRelay final : public QObject {
public:
    explicit MouseMoveRelay(QObject *parent) : QObject(parent) {}
    // Mouse tracking makes the widget report moves even when no button is held. The control is
    // remembered so the filter can map a widget back to it.
    void watch(Control *c)
    {
        c->widget()->setMouseTracking(true);
        c->widget()->installEventFilter(this);
        watched_.push_back(c);
    }

protected:
    // Finds the watched control whose widget got the move and calls its handler with button 0. The
    // modifier bits are Shift = 1, Ctrl = 2 and Alt = 4, so Shift+Alt gives 5. The position is
    // converted from pixels to twips.
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() != QEvent::MouseMove)
            return false;
        for (Control *c : watched_) {
            // A control with no MouseMove handler is passed over, and the event goes on as usual.
            if (c->widget() != o || !c->MouseMove)
                continue;
            auto *me = static_cast<QMouseEvent *>(e);
            const int shift = (me->modifiers() & Qt::ShiftModifier ? 1 : 0) |
                              (me->modifiers() & Qt::ControlModifier ? 2 : 0) |
                              (me->modifiers() & Qt::AltModifier ? 4 : 0);
            const double x = me->position().x() * kTwipsPerPixel, y = me->position().y() * kTwipsPerPixel;
            // The handler is copied, so the call does not depend on c->MouseMove staying unchanged
            // while it runs.
            const MouseHandler handler = c->MouseMove;
            dispatch([&] { handler(0, shift, x, y); });
            // Returning true consumes a label's move. A move over the frame returns false and
            // continues normally.
            return dynamic_cast<Label *>(c) != nullptr;
        }
        return false;
    }

private:
    std::vector<Control *> watched_;
};
} // namespace

Form9::Form9() : UiPage(QStringLiteral("Form9")) {}

std::vector<SurfaceTextLine> Form9::textLines()
{
    const QString stars = QStringLiteral("  ") + QString(85, QLatin1Char('*'));
    return {
        {17, 20, programTitle()},
        {18, 28, QStringLiteral("Εκδοση 335/20.10.2025")},
        {19, 23, QStringLiteral("Η ομάδα του προγράμματος")},
        {20, 18, QStringLiteral("Ραδιοερασιτέχνες και μηχανικοί")},
        {21, 25, QStringLiteral("info@example.org")},
        {23, 1, stars},
        {24, 30, QStringLiteral("ΧΡΗΣΗ")},
        {25, 5, QStringLiteral(" ")},
        {26, 5, QString()},
        {27, 5, QString()},
        {29, 1, stars},
    };
}

void Form9::build(Form &f)
{
    f.setCaption(QStringLiteral("Περί του Προγράμματος"));
    f.setClientSize(5400, 7995);
    f.setBackColor(Qt::white);

    ui_.Image1 = f.image(QStringLiteral("Image1"), 720, 120, 3840, 2880, QStringLiteral("Form9_Image1.svg"));

    ui_.Frame1 = f.frame(QStringLiteral("Frame1"), 480, 5880, 4695, 1095,
                         QStringLiteral("Για κατεβασμα νέας έκδοσης επιλέξτε ένα απο τα Links :"));
    ui_.Frame1->setBackColor(QColor(255, 224, 192));
    // The label coordinates are relative to Frame1, their parent.
    ui_.Label4 = f.label(QStringLiteral("Label4"), 480, 720, 3615, 255, kHomePage, ui_.Frame1);
    // Inside the frame, above the other link, where the whole label can be
    // seen and clicked: at the frame's lower edge it would be cut off.
    ui_.LblLink = f.label(QStringLiteral("LblLink"), 600, 360, 3495, 255, kDownloadFolder, ui_.Frame1);
    for (Label *link : {ui_.Label4, ui_.LblLink}) {
        link->setBackColor(bgr(0x00FFFF));
        link->setForeColor(Qt::black);
        link->setCursor(Qt::PointingHandCursor);
    }

    ui_.Label4->Click = [this] { Label4_Click(); };
    ui_.LblLink->Click = [this] { LblLink_Click(); };
    ui_.Label4->MouseMove = [this](int, int, double, double) { Label4_MouseMove(); };
    ui_.LblLink->MouseMove = [this](int, int, double, double) { LblLink_MouseMove(); };
    ui_.Frame1->MouseMove = [this](int, int, double, double) { Frame1_MouseMove(); };
    // The relay's parent is the form, so Qt deletes it along with the form.
    auto *relay = new MouseMoveRelay(&f);
    relay->watch(ui_.Label4);
    relay->watch(ui_.LblLink);
    relay->watch(ui_.Frame1);
}

void Form9::Form_Load()
{
    printSurfaceText(*form().surface(), textLines(), pageFont(), Qt::black);
}

// The caption is both the shown text and the target opened, so changing it changes where the link
// leads.
void Form9::Label4_Click() { ShellOpen(ui_.Label4->caption()); }
void Form9::LblLink_Click() { ShellOpen(ui_.LblLink->caption()); }

void Form9::highlight(Label *link)
{
    // Calls QLabel's setFont by qualified name, not any setFont that Label may declare. Only the
    // label under the pointer is highlighted; a label is restored only when the pointer moves over
    // the frame.
    link->QLabel::setFont(pageFont(8.25, true, false, true));
    link->setForeColor(bgr(0xFF0000));
    form().setCursor(Qt::PointingHandCursor);
}

void Form9::Label4_MouseMove() { highlight(ui_.Label4); }
void Form9::LblLink_MouseMove() { highlight(ui_.LblLink); }

// Because the relay stops label moves at the label, this runs only while the pointer is over the
// frame and not over a link. It restores both labels and the cursor.
void Form9::Frame1_MouseMove()
{
    for (Label *link : {ui_.Label4, ui_.LblLink}) {
        link->QLabel::setFont(pageFont());
        link->setForeColor(Qt::black);
    }
    form().unsetCursor();
}

RF_REGISTER_PAGE(Form9);
