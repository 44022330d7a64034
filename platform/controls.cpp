#include "platform/controls.h"

#include "platform/dispatch.h"
#include "platform/picture_cache.h"
#include "platform/numbers.h"
#include "platform/system.h"

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QButtonGroup>
#include <QCursor>
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QMovie>
#include <QPainter>
#include <QPointer>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QStyleOptionGroupBox>
#include <QSvgRenderer>
#include <QTimer>

#include <cfloat>
#include <map>
#include <tuple>
#include <cmath>

namespace rf {

QColor bgr(unsigned v) { return QColor(int(v & 0xFF), int((v >> 8) & 0xFF), int((v >> 16) & 0xFF)); }

QFont pageFont(double points, bool bold, bool italic, bool underline)
{
    // Liberation Sans has the widths the layouts were drawn for; sizes are
    // set in pixels (96 dots per inch) so the layout does not follow the
    // screen's own DPI setting.
    QFont f(QStringLiteral("Liberation Sans"));
    f.setStyleHint(QFont::SansSerif);
    f.setPixelSize(std::max(1, int(points * 96.0 / 72.0 + 0.5)));
    f.setBold(bold);
    f.setItalic(italic);
    f.setUnderline(underline);
    return f;
}

namespace {
int shiftState(Qt::KeyboardModifiers m)
{
    return (m & Qt::ShiftModifier ? 1 : 0) | (m & Qt::ControlModifier ? 2 : 0) | (m & Qt::AltModifier ? 4 : 0);
}
int buttonCode(Qt::MouseButton b)
{
    switch (b) {
    case Qt::LeftButton: return 1;
    case Qt::RightButton: return 2;
    case Qt::MiddleButton: return 4;
    default: return 0;
    }
}
int buttonsHeld(Qt::MouseButtons b)
{
    return (b & Qt::LeftButton ? 1 : 0) | (b & Qt::RightButton ? 2 : 0) | (b & Qt::MiddleButton ? 4 : 0);
}
// A mouse event of a control, in twips, or in the scale of a container that
// draws (page, frame, picture box). A move reports the buttons held.
void fireMouse(const MouseHandler &h, QMouseEvent *e, const Canvas *canvas = nullptr)
{
    if (!h)
        return;
    const int b = e->type() == QEvent::MouseMove ? buttonsHeld(e->buttons()) : buttonCode(e->button());
    const int s = shiftState(e->modifiers());
    QPointF at(e->position().x() * kTwipsPerPixel, e->position().y() * kTwipsPerPixel);
    if (canvas)
        at = canvas->fromPixels(e->position());
    const double x = at.x(), y = at.y();
    dispatch([&] { h(b, s, x, y); });
}
void fire(const std::function<void()> &h)
{
    if (h)
        dispatch(h);
}

// The classic order of a double click: MouseDown, MouseUp, Click, DblClick,
// MouseUp. The second press gives DblClick instead of MouseDown, and its
// release no second Click.
void releaseWithClick(Control &c, QMouseEvent *e, bool &afterDoubleClick, const Canvas *canvas = nullptr)
{
    const bool second = afterDoubleClick;
    afterDoubleClick = false;
    QPointer<QWidget> alive(c.widget());
    fireMouse(c.MouseUp, e, canvas);
    if (alive && !second && e->button() == Qt::LeftButton && alive->rect().contains(e->position().toPoint()))
        fire(c.Click);
}
void doubleClick(Control &c, QMouseEvent *e, bool &afterDoubleClick)
{
    if (e->button() != Qt::LeftButton)
        return;
    afterDoubleClick = true;
    fire(c.DblClick);
}

} // namespace

QString picturePath(const QString &fileName)
{
    if (fileName.isEmpty())
        return {};
    // A page names its pictures again and again, some twenty of them on the
    // larger pages, and finding one in any letter case walks the folders
    // anew, a handful of file system calls each. Where a name was found is
    // remembered for as long as the file is still there, until the book
    // rests.
    QHash<QString, QString> &found = foundPicturePaths();   // program folder + '/' + name → path
    const QString key = programFolder() + QLatin1Char('/') + fileName;
    if (const auto it = found.constFind(key); it != found.constEnd()) {
        if (isFileThere(*it))
            return *it;
        found.erase(it);
    }
    QString path = findFileCaseInsensitive(QStringLiteral("pictures/") + fileName, programFolder());
    if (path.isEmpty())
        path = findFileCaseInsensitive(fileName, programFolder());
    if (!path.isEmpty())
        found.insert(key, path);
    return path;
}

// ---- Control -----------------------------------------------------------------
namespace {
// The program's focus: the control of a page that last took the keyboard
// focus. It moves only when the focus reaches another control of a page; a
// message box, a dialog, a menu, another program (or none) taking the focus
// leaves it where it is, so giving the focus back raises nothing. A control
// loses the focus only to another control of its own page: going over to
// another page's window is that page's activation, not a leaving of the box.
class FocusTracker final : public QObject {
public:
    FocusTracker() : QObject(qApp)
    {
        QObject::connect(qApp, &QApplication::focusChanged, this,
                         [this](QWidget *, QWidget *now) { moved(now); });
    }

private:
    static Control *controlOf(QWidget *w)
    {
        for (; w; w = w->parentWidget()) {
            if (auto *c = dynamic_cast<Control *>(w))
                return c;
            if (w->isWindow())
                break;
        }
        return nullptr;
    }

    void moved(QWidget *now)
    {
        Control *c = controlOf(now);
        if (!c || c->widget() == holder_)
            return;
        QPointer<QWidget> previous = holder_;
        QWidget *next = c->widget();
        holder_ = next;
        if (previous && previous->window() == next->window())
            if (auto *p = dynamic_cast<Control *>(previous.data()))
                fire(p->LostFocus);
        // LostFocus may have moved the focus on, or unloaded the page.
        QPointer<QWidget> alive(next);
        if (alive && holder_ == next)
            fire(c->GotFocus);
    }

    QPointer<QWidget> holder_;
};
} // namespace

Control::Control()
{
    static FocusTracker *tracker = nullptr;
    if (!tracker && qApp)
        tracker = new FocusTracker;
}

void Control::setBounds(double l, double t, double w, double h)
{
    left_ = l;
    top_ = t;
    width_ = w;
    height_ = h;
    QWidget *wd = widget();
    if (wd && wd != wd->window() && !dynamic_cast<Line *>(this) && !dynamic_cast<Shape *>(this) &&
        !dynamic_cast<Timer *>(this))
        wd->setGeometry(toPx(l), toPx(t), std::max(0, toPx(w)), std::max(0, toPx(h)));
}


void Control::setBackColor(const QColor &c)
{
    QWidget *w = widget();
    QPalette p = w->palette();
    p.setColor(QPalette::Window, c);
    p.setColor(QPalette::Base, c);
    p.setColor(QPalette::Button, c);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

void Control::setForeColor(const QColor &c)
{
    QWidget *w = widget();
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, c);
    p.setColor(QPalette::Text, c);
    p.setColor(QPalette::ButtonText, c);
    w->setPalette(p);
}

QColor Control::backColor() { return widget()->palette().color(QPalette::Window); }
QColor Control::foreColor() { return widget()->palette().color(QPalette::WindowText); }

void Control::setFontBold(bool b)
{
    QFont f = widget()->font();
    f.setBold(b);
    widget()->setFont(f);
}

void Control::setFontSize(double points)
{
    QFont f = widget()->font();
    f.setPixelSize(std::max(1, int(points * 96.0 / 72.0 + 0.5)));
    widget()->setFont(f);
}

void Control::setMouseIcon(const QString &pictureFile)
{
    ToolkitCall call;   // decoding a picture is the toolkit's arithmetic
    const QString path = picturePath(pictureFile);
    if (path.isEmpty())
        return;
    QPixmap icon(32, 32);
    icon.fill(Qt::transparent);
    if (path.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive)) {
        if (const PicturePtr picture = loadPicture(path)) {
            QPainter p(&icon);
            picture->renderer()->render(&p);
        }
    } else if (!icon.load(path)) {
        return;
    }
    widget()->setCursor(QCursor(icon.scaled(32, 32)));
}

// ---- Canvas ------------------------------------------------------------------
namespace {
// A graphics coordinate, as the classic toolkit takes it: a single-precision
// number, or an overflow.
double coordinate(double v)
{
    if (!std::isfinite(v) || std::fabs(v) > FLT_MAX)
        throw ArithmeticFault("graphics coordinate out of range");
    return v;
}

// Pixels far outside the widget draw nothing; clipping keeps the painter
// away from coordinates it cannot handle.
constexpr double kReach = 1e5;

bool clipToReach(QPointF &a, QPointF &b)
{
    // Cohen-Sutherland against the square of ±kReach pixels. An end outside
    // is moved onto the edge it crosses, the edge coordinate set exactly, so
    // that a line of huge extent keeps its visible part.
    auto outside = [](QPointF p) {
        return (p.x() < -kReach ? 1 : p.x() > kReach ? 2 : 0) | (p.y() < -kReach ? 4 : p.y() > kReach ? 8 : 0);
    };
    int ca = outside(a), cb = outside(b);
    for (int round = 0; round < 8; ++round) {
        if (!(ca | cb))
            return true;
        if (ca & cb)
            return false;
        QPointF &p = ca ? a : b;
        const int code = ca ? ca : cb;
        const double dx = b.x() - a.x(), dy = b.y() - a.y();
        if (code & 3) {
            const double edge = code & 1 ? -kReach : kReach;
            p = QPointF(edge, p.y() + (edge - p.x()) * (dy / dx));
        } else {
            const double edge = code & 4 ? -kReach : kReach;
            p = QPointF(p.x() + (edge - p.y()) * (dx / dy), edge);
        }
        if (&p == &a)
            ca = outside(a);
        else
            cb = outside(b);
    }
    return !(ca | cb);
}

bool withinReach(QPointF p) { return std::fabs(p.x()) <= kReach && std::fabs(p.y()) <= kReach; }
} // namespace

namespace {
// How many times dotSprite() dropped its sprites: a sprite held from before
// is gone.
int dotSpritesDropped = 0;

// A filled round dot of `width` pixels in `color`, antialiased, centred in
// its pixmap; kept per colour, width and screen.
const QPixmap &dotSprite(const QColor &color, int width, qreal dpr)
{
    struct Key {
        QRgb rgba;
        int width, dprMilli;
        bool operator<(const Key &o) const
        {
            return std::tie(rgba, width, dprMilli) < std::tie(o.rgba, o.width, o.dprMilli);
        }
    };
    static std::map<Key, QPixmap> sprites;
    const Key key{color.rgba(), width, int(std::lround(dpr * 1000))};
    auto it = sprites.find(key);
    if (it != sprites.end())
        return it->second;
    if (sprites.size() > 64) {   // a page's few plotting colours; never grows without end
        sprites.clear();
        ++dotSpritesDropped;
    }
    const int side = width + 2;   // room for the antialiased rim
    QPixmap dot(QSize(int(std::ceil(side * dpr)), int(std::ceil(side * dpr))));
    dot.setDevicePixelRatio(dpr);
    dot.fill(Qt::transparent);
    {
        QPainter d(&dot);
        d.setRenderHint(QPainter::Antialiasing);
        d.setPen(Qt::NoPen);
        d.setBrush(color);
        d.drawEllipse(QPointF(side / 2.0, side / 2.0), width / 2.0, width / 2.0);
    }
    return sprites.emplace(key, dot).first->second;
}
} // namespace

void Canvas::paintGraphics(QPainter &p)
{
    updatePending_ = false;
    p.setRenderHint(QPainter::Antialiasing, true);
    for (Shape *s : shapes)
        if (s->visibleFlag())
            s->paint(p);
    for (Line *l : lines)
        if (l->visibleFlag() && !l->inFront())
            l->paint(p);
    // Curves are thousands of wide points in one or two colours, which need
    // no pen: the pen is set when an operation draws with it and it
    // changed, and the last two dots are at hand.
    const QColor *penColor = nullptr;
    int penWidth = 0;
    struct HeldDot {
        const QPixmap *pixmap = nullptr;
        QRgb rgba = 0;
        int width = 0;
    } held[2];
    int heldDropped = dotSpritesDropped;
    const qreal dpr = p.device()->devicePixelRatioF();
    for (const Op &op : ops_) {
        const bool wideDot = op.kind == Op::PointOp && op.width > 1;
        if (!wideDot && (!penColor || op.width != penWidth || op.color != *penColor)) {
            QPen pen(op.color);
            pen.setWidth(op.width);
            p.setPen(pen);
            penColor = &op.color;
            penWidth = op.width;
        }
        switch (op.kind) {
        case Op::LineOp: p.drawLine(op.a, op.b); break;
        case Op::BoxOp: p.setBrush(Qt::NoBrush); p.drawRect(QRectF(op.a, op.b).normalized()); break;
        case Op::FilledBoxOp: p.fillRect(QRectF(op.a, op.b).normalized(), op.color); break;
        case Op::CircleOp:
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(op.a, op.b.x(), op.b.x());
            break;
        case Op::PointOp:
            if (op.width <= 1) {
                p.drawPoint(op.a);
            } else {
                // A wide pen plots a round dot of its width. A curve is
                // plotted as thousands of dots: each is a copy of one dot
                // drawn once, not an ellipse filled again.
                const QRgb rgba = op.color.rgba();
                if (!(held[0].pixmap && held[0].rgba == rgba && held[0].width == op.width)) {
                    std::swap(held[0], held[1]);
                    if (!(held[0].pixmap && held[0].rgba == rgba && held[0].width == op.width)) {
                        held[0] = {&dotSprite(op.color, op.width, dpr), rgba, op.width};
                        if (dotSpritesDropped != heldDropped) {
                            held[1] = {};
                            heldDropped = dotSpritesDropped;
                        }
                    }
                }
                const QPixmap &dot = *held[0].pixmap;
                const qreal r = dot.deviceIndependentSize().width() / 2;
                p.drawPixmap(QPointF(op.a.x() - r, op.a.y() - r), dot);
            }
            break;
        case Op::TextOp: {
            const Printed &printed = printed_[op.printed];
            p.setFont(printed.font);
            p.drawText(QRectF(op.a, QSizeF(4000, 400)), Qt::AlignLeft | Qt::AlignTop, printed.text);
            break;
        }
        }
    }
}

void Canvas::recordText(QPointF at, const QColor &c, const QString &text, const QFont &font)
{
    printed_.push_back({text, font});
    record({Op::TextOp, at, {}, c, 1, int(printed_.size() - 1)});
}

void Canvas::record(const Op &op)
{
    static_assert(std::is_trivially_copyable_v<Op>);
    ops_.push_back(op);
    // One update until the next paint, which draws every operation: a curve
    // records thousands of points in one handler.
    if (!updatePending_) {
        updatePending_ = true;
        canvasWidget()->update();
    }
}

QColor Canvas::foreground() { return canvasWidget()->palette().color(QPalette::WindowText); }

void Canvas::cls()
{
    ops_.clear();
    printed_.clear();
    currentX = 0;
    currentY = 0;
    canvasWidget()->update();
}

int Canvas::pointCount() const
{
    int n = 0;
    for (const Op &op : ops_)
        n += op.kind == Op::PointOp;
    return n;
}

std::vector<Canvas::PrintedText> Canvas::printedTexts() const
{
    std::vector<PrintedText> texts;
    for (const Op &op : ops_)
        if (op.kind == Op::TextOp) {
            const QPointF at = fromPixels(op.a);
            texts.push_back({at.x(), at.y(), printed_[op.printed].text});
        }
    return texts;
}

void Canvas::pset(double x, double y) { pset(x, y, foreground()); }
void Canvas::pset(double x, double y, const QColor &c)
{
    const QPointF at = toPixels(coordinate(x), coordinate(y));
    currentX = x;
    currentY = y;
    if (withinReach(at))
        record({Op::PointOp, at, {}, c, drawWidth});
}

void Canvas::line(double x1, double y1, double x2, double y2) { line(x1, y1, x2, y2, foreground()); }
void Canvas::line(double x1, double y1, double x2, double y2, const QColor &c)
{
    QPointF a = toPixels(coordinate(x1), coordinate(y1));
    QPointF b = toPixels(coordinate(x2), coordinate(y2));
    currentX = x2;
    currentY = y2;
    if (clipToReach(a, b))
        record({Op::LineOp, a, b, c, drawWidth});
}
void Canvas::lineTo(double x2, double y2) { line(currentX, currentY, x2, y2); }
void Canvas::lineTo(double x2, double y2, const QColor &c) { line(currentX, currentY, x2, y2, c); }

void Canvas::box(double x1, double y1, double x2, double y2, const QColor &c, bool filled)
{
    QPointF a = toPixels(coordinate(x1), coordinate(y1));
    QPointF b = toPixels(coordinate(x2), coordinate(y2));
    currentX = x2;
    currentY = y2;
    auto bound = [](double v) { return std::clamp(v, -kReach, kReach); };
    a = QPointF(bound(a.x()), bound(a.y()));
    b = QPointF(bound(b.x()), bound(b.y()));
    record({filled ? Op::FilledBoxOp : Op::BoxOp, a, b, c, drawWidth});
}

void Canvas::circle(double x, double y, double r) { circle(x, y, r, foreground()); }
void Canvas::circle(double x, double y, double r, const QColor &c)
{
    const QPointF centre = toPixels(coordinate(x), coordinate(y));
    const double radius = std::fabs(toPixels(x + coordinate(r), y).x() - centre.x());
    currentX = x;
    currentY = y;
    if (withinReach(centre) && radius <= kReach)
        record({Op::CircleOp, centre, QPointF(radius, 0), c, drawWidth});
}

void Canvas::print(const QString &text)
{
    const QFont font = canvasWidget()->font();
    // Font metrics are the toolkit's arithmetic (shaping, hinting).
    const double lineHeight = [&] { ToolkitCall call; return QFontMetricsF(font).height(); }();
    QStringList rows = text.split(QLatin1Char('\n'));
    for (QString row : rows) {
        row.remove(QLatin1Char('\r'));
        const QPointF at = toPixels(coordinate(currentX), coordinate(currentY));
        if (withinReach(at) && !row.isEmpty())
            recordText(at, foreground(), row, font);
        currentX = scaleLeft();
        currentY = fromPixels(QPointF(at.x(), at.y() + lineHeight)).y();
    }
}

double Canvas::textWidth(const QString &text) const
{
    const QWidget *w = const_cast<Canvas *>(this)->canvasWidget();
    const double px = [&] { ToolkitCall call; return QFontMetricsF(w->font()).horizontalAdvance(text); }();
    return fromPixels(QPointF(px, 0)).x() - fromPixels(QPointF(0, 0)).x();
}

double Canvas::textHeight(const QString &text) const
{
    const QWidget *w = const_cast<Canvas *>(this)->canvasWidget();
    const double rowPx = [&] { ToolkitCall call; return QFontMetricsF(w->font()).height(); }();
    const double px = rowPx * std::max<qsizetype>(1, text.count(QLatin1Char('\n')) + 1);
    return fromPixels(QPointF(0, px)).y() - fromPixels(QPointF(0, 0)).y();
}

void Canvas::drawLine(double x1, double y1, double x2, double y2, const QColor &c, int w)
{
    const int keep = drawWidth;
    drawWidth = w;
    line(x1, y1, x2, y2, c);
    drawWidth = keep;
}
void Canvas::drawBox(double x1, double y1, double x2, double y2, const QColor &c, bool filled)
{
    const int keep = drawWidth;
    drawWidth = 1;
    box(x1, y1, x2, y2, c, filled);
    drawWidth = keep;
}
void Canvas::drawCircle(double x, double y, double r, const QColor &c)
{
    const int keep = drawWidth;
    drawWidth = 1;
    circle(x, y, r, c);
    drawWidth = keep;
}
void Canvas::printText(double x, double y, const QString &text, const QFont &font, const QColor &c)
{
    const QPointF at = toPixels(coordinate(x), coordinate(y));
    if (withinReach(at))
        recordText(at, c, text, font);
}

void Canvas::scale(double x1, double y1, double x2, double y2)
{
    scaled_ = !(x1 == x2 || y1 == y2);
    sx1_ = x1;
    sy1_ = y1;
    sx2_ = x2;
    sy2_ = y2;
}
void Canvas::scaleTwips() { scaled_ = false; }

double Canvas::scaleLeft() const { return scaled_ ? sx1_ : 0; }
double Canvas::scaleTop() const { return scaled_ ? sy1_ : 0; }
double Canvas::scaleWidth() const
{
    return scaled_ ? sx2_ - sx1_ : toTw(const_cast<Canvas *>(this)->canvasWidget()->width());
}
double Canvas::scaleHeight() const
{
    return scaled_ ? sy2_ - sy1_ : toTw(const_cast<Canvas *>(this)->canvasWidget()->height());
}

QPointF Canvas::toPixels(double x, double y) const
{
    if (!scaled_)
        return {x / kTwipsPerPixel, y / kTwipsPerPixel};
    const QWidget *w = const_cast<Canvas *>(this)->canvasWidget();
    return {(x - sx1_) / (sx2_ - sx1_) * w->width(), (y - sy1_) / (sy2_ - sy1_) * w->height()};
}

QPointF Canvas::fromPixels(QPointF px) const
{
    if (!scaled_)
        return {px.x() * kTwipsPerPixel, px.y() * kTwipsPerPixel};
    const QWidget *w = const_cast<Canvas *>(this)->canvasWidget();
    const double width = std::max(1, w->width()), height = std::max(1, w->height());
    return {sx1_ + px.x() / width * (sx2_ - sx1_), sy1_ + px.y() / height * (sy2_ - sy1_)};
}

// ---- Surface -----------------------------------------------------------------
Surface::Surface(QWidget *parent) : QWidget(parent) { setAutoFillBackground(true); }

Surface::~Surface() = default;

bool Surface::setBackgroundPicture(const QString &path)
{
    ToolkitCall call;   // decoding a picture is the toolkit's arithmetic
    background_.reset();
    backgroundPixmap_ = QPixmap();
    update();
    if (path.isEmpty())
        return true;
    background_ = loadPicture(path);
    return background_ != nullptr;
}

void Surface::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    if (background_) {
        const qreal dpr = devicePixelRatioF();
        if (backgroundPixmap_.isNull() || backgroundPixmap_.devicePixelRatio() != dpr)
            backgroundPixmap_ = background_->pixmap(background_->naturalSize(), dpr);
        p.drawPixmap(0, 0, backgroundPixmap_);
    }
    paintGraphics(p);
}

void Surface::mousePressEvent(QMouseEvent *e) { fireMouse(MouseDown, e, this); }

void Surface::mouseReleaseEvent(QMouseEvent *e)
{
    fireMouse(MouseUp, e, this);
    if (e->button() == Qt::RightButton && onRightRelease) {
        const auto cb = onRightRelease;
        cb(e->globalPosition().toPoint());
    }
}

// ---- Frame -------------------------------------------------------------------
Frame::Frame(QWidget *parent) : QGroupBox(parent) { setFlat(false); }

namespace {
const QString kBorderlessSheet = QStringLiteral("QGroupBox{border:none;}");
} // namespace

// The border goes with a style sheet, and a style sheet puts the box and
// every control in it under the toolkit's style sheet machinery, which
// makes each of them several times dearer to make, polish and paint. So
// the sheet is set only for a box that is to be seen: when its window
// polishes it on the way to the screen with the box not hidden, or else
// when the box itself is shown. A box that never shows (a panel hidden
// until it is chosen) costs no more than any other.
void Frame::setBorderless(bool b)
{
    setFlat(b);
    borderless_ = b;
    if (!b)
        setStyleSheet(QString());
    else if (testAttribute(Qt::WA_WState_Polished) && isVisibleTo(window()))
        setStyleSheet(kBorderlessSheet);
}

bool Frame::event(QEvent *e)
{
    if (borderless_ && styleSheet().isEmpty() &&
        ((e->type() == QEvent::Polish && isVisibleTo(window())) || e->type() == QEvent::Show))
        setStyleSheet(kBorderlessSheet);
    return QGroupBox::event(e);
}

void Frame::paintEvent(QPaintEvent *e)
{
    QGroupBox::paintEvent(e);
    QPainter p(this);
    paintGraphics(p);
}
void Frame::mousePressEvent(QMouseEvent *e) { fireMouse(MouseDown, e, this); e->accept(); }
void Frame::mouseReleaseEvent(QMouseEvent *e)
{
    releaseWithClick(*this, e, afterDoubleClick_, this);
    e->accept();
}
void Frame::mouseDoubleClickEvent(QMouseEvent *e)
{
    doubleClick(*this, e, afterDoubleClick_);
    e->accept();
}

// ---- PictureBox ----------------------------------------------------------------
PictureBox::PictureBox(QWidget *parent) : QWidget(parent)
{
    setAutoFillBackground(true);
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
}

void PictureBox::setPicture(const QString &fileName)
{
    picture_ = fileName;
    update();
}

void PictureBox::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    // Read at every paint, as the file may change; parsed and drawn once
    // while it does not.
    if (const PicturePtr picture = loadPicture(picturePath(picture_)))
        p.drawPixmap(0, 0, picture->pixmap(picture->naturalSize(), devicePixelRatioF()));
    paintGraphics(p);
    if (border_) {
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(QPen(palette().color(QPalette::Dark), 1));
        p.setBrush(Qt::NoBrush);
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}
void PictureBox::mousePressEvent(QMouseEvent *e) { fireMouse(MouseDown, e, this); e->accept(); }
void PictureBox::mouseReleaseEvent(QMouseEvent *e)
{
    releaseWithClick(*this, e, afterDoubleClick_, this);
    e->accept();
}
void PictureBox::mouseDoubleClickEvent(QMouseEvent *e)
{
    doubleClick(*this, e, afterDoubleClick_);
    e->accept();
}
void PictureBox::mouseMoveEvent(QMouseEvent *e)
{
    fireMouse(MouseMove, e, this);
    e->accept();
}

// ---- Label ---------------------------------------------------------------------
Label::Label(QWidget *parent) : QLabel(parent)
{
    setAlignment(int(LeftJustify));
    QLabel::setWordWrap(true);
    setTextFormat(Qt::PlainText);
}

void Label::setAlignment(int a)
{
    Qt::Alignment h = a == RightJustify ? Qt::AlignRight : a == Center ? Qt::AlignHCenter : Qt::AlignLeft;
    QLabel::setAlignment(h | Qt::AlignTop);
}

void Label::setBorder(bool fixedSingle)
{
    setFrameShape(fixedSingle ? QFrame::Box : QFrame::NoFrame);
    setLineWidth(1);
}

void Label::setTransparent(bool t) { setAutoFillBackground(!t); }

void Label::setAutoSize(bool a)
{
    if (a) {
        adjustSize();
        width_ = toTw(width());
        height_ = toTw(height());
    }
}

void Label::mousePressEvent(QMouseEvent *e) { fireMouse(MouseDown, e); e->accept(); }
void Label::mouseReleaseEvent(QMouseEvent *e)
{
    releaseWithClick(*this, e, afterDoubleClick_);
    e->accept();
}
void Label::mouseDoubleClickEvent(QMouseEvent *e)
{
    doubleClick(*this, e, afterDoubleClick_);
    e->accept();
}

// ---- TextBox -------------------------------------------------------------------
TextBox::TextBox(QWidget *parent, bool multiLine) : QWidget(parent)
{
    QWidget *editor;
    if (multiLine) {
        multi_ = new QPlainTextEdit(this);
        multi_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
        multi_->setTabChangesFocus(true);
        QObject::connect(multi_, &QPlainTextEdit::textChanged, this, [this] {
            if (!settling_)
                fire(Change);
        });
        editor = multi_;
        enterMovesFocus = false;
    } else {
        line_ = new QLineEdit(this);
        line_->setMaxLength(65535);
        QObject::connect(line_, &QLineEdit::textChanged, this, [this] { fire(Change); });
        editor = line_;
    }
    editor->installEventFilter(this);
    // A multi-line box gets its mouse events on its viewport.
    if (multi_)
        multi_->viewport()->installEventFilter(this);
    setFocusProxy(editor);
    setFocusPolicy(Qt::StrongFocus);
}

namespace {
// The plain text an editor gives back for `text` set into it: its paragraph,
// line and frame marks read as line ends, a no-break space as a space.
QString asEditorText(QString text)
{
    for (QChar &c : text)
        switch (c.unicode()) {
        case 0xFDD0:   // the start and end of a frame
        case 0xFDD1:
        case QChar::ParagraphSeparator:
        case QChar::LineSeparator: c = QLatin1Char('\n'); break;
        case QChar::Nbsp: c = QLatin1Char(' '); break;
        default: break;
        }
    return text;
}
} // namespace

QString TextBox::editorText() const { return held_ ? asEditorText(*held_) : multi_->toPlainText(); }

QString TextBox::text() const
{
    if (line_)
        return line_->text();
    QString t = editorText();
    t.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return t;
}

namespace {
// A paragraph's layout lets go of its shaped glyphs once laid out, and then
// shapes its text again at every paint. The boxes hold notes and tables of
// results that are drawn far more often than changed: their paragraphs keep
// what they shaped until they are laid out again.
void keepShapedText(QTextDocument *document)
{
    for (QTextBlock b = document->begin(); b.isValid(); b = b.next())
        b.layout()->setCacheEnabled(true);
}
} // namespace

void TextBox::setText(const QString &t)
{
    if (line_) {
        line_->setText(t);
        line_->setCursorPosition(0);
        return;
    }
    QString s = t;
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    if (s == editorText())
        return;
    if (multi_->isVisible()) {
        held_.reset();
        multi_->setPlainText(s);
        keepShapedText(multi_->document());
        return;
    }
    held_ = s;
    fire(Change);   // as the editor would as it took the text
}

void TextBox::settle()
{
    if (!held_)
        return;
    const QString s = std::move(*held_);
    held_.reset();
    settling_ = true;
    {
        // As the editor shows, its first business is to lay the text out and
        // fit its scroll bar to it: it need not do so while it takes the text
        // in as well. (Drawn without showing, it fits the bar when it shows.)
        const QSignalBlocker sizeUnseen(multi_->document()->documentLayout());
        multi_->setPlainText(s);
    }
    keepShapedText(multi_->document());
    settling_ = false;
}

QPlainTextEdit *TextBox::plainEdit()
{
    if (multi_)
        settle();
    return multi_;
}

void TextBox::setLocked(bool l)
{
    locked_ = l;
    if (line_)
        line_->setReadOnly(l);
    else
        multi_->setReadOnly(l);
}

void TextBox::setAlignment(int a)
{
    if (line_)
        line_->setAlignment(a == 1 ? Qt::AlignRight : a == 2 ? Qt::AlignHCenter : Qt::AlignLeft);
}

void TextBox::setMaxLength(int n)
{
    if (line_)
        line_->setMaxLength(n > 0 ? n : 65535);
}

void TextBox::setBorder(bool b)
{
    if (line_)
        line_->setFrame(b);
    else
        multi_->setFrameShape(b ? QFrame::StyledPanel : QFrame::NoFrame);
}

void TextBox::setScrollBars(int bars)
{
    if (!multi_)
        return;
    multi_->setHorizontalScrollBarPolicy(bars & 1 ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    multi_->setVerticalScrollBarPolicy(bars & 2 ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAsNeeded);
    if (bars & 1)
        multi_->setLineWrapMode(QPlainTextEdit::NoWrap);
}

void TextBox::selectAll()
{
    if (line_)
        line_->selectAll();
    else
        plainEdit()->selectAll();
}

int TextBox::selStart() const
{
    if (line_)
        return line_->hasSelectedText() ? line_->selectionStart() : line_->cursorPosition();
    return const_cast<TextBox *>(this)->plainEdit()->textCursor().selectionStart();
}

void TextBox::setSelStart(int pos)
{
    if (line_)
        line_->setCursorPosition(pos);
    else {
        QPlainTextEdit *e = plainEdit();
        QTextCursor c = e->textCursor();
        c.setPosition(std::clamp(pos, 0, int(e->toPlainText().size())));
        e->setTextCursor(c);
    }
}

void TextBox::setSelLength(int len)
{
    if (line_)
        line_->setSelection(line_->cursorPosition(), len);
}

void TextBox::resizeEvent(QResizeEvent *)
{
    if (line_)
        line_->setGeometry(rect());
    else
        multi_->setGeometry(rect());
}

bool TextBox::eventFilter(QObject *o, QEvent *e)
{
    // GotFocus and LostFocus come from the program's focus (Control).
    if ((e->type() == QEvent::Show && o == multi_) || e->type() == QEvent::Paint)
        settle();   // as it shows, or is drawn without showing (a window grabbed or printed unshown)
    else if (e->type() == QEvent::MouseButtonRelease) {
        auto *me = static_cast<QMouseEvent *>(e);
        fireMouse(MouseUp, me);
        if (me->button() == Qt::LeftButton)
            fire(Click);
    } else if (e->type() == QEvent::MouseButtonDblClick)
        fire(DblClick);
    else if (e->type() == QEvent::KeyPress) {
        auto *ke = static_cast<QKeyEvent *>(e);
        if (KeyDown) {
            const int code = ke->key();
            dispatch([&] { KeyDown(code, shiftState(ke->modifiers())); });
        }
        int ascii = 0;
        const bool enter = ke->key() == Qt::Key_Return || ke->key() == Qt::Key_Enter;
        if (enter)
            ascii = 13;
        else if (ke->key() == Qt::Key_Backspace)
            ascii = 8;
        else if (ke->key() == Qt::Key_Escape)
            ascii = 27;
        else if (!ke->text().isEmpty() && ke->text().at(0).isPrint())
            ascii = ke->text().at(0).unicode();
        if (ascii == 0)
            return QWidget::eventFilter(o, e);
        if (KeyPress) {
            dispatch([&] { KeyPress(ascii); });
            if (ascii == 0)
                return true;   // the handler discarded the key
        }
        if (ascii == 13 && enterMovesFocus) {
            // Enter moves on like Tab, after this key event is done.
            QWidget *win = window();
            QTimer::singleShot(0, win, [] {
                QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
                if (QWidget *f = QApplication::focusWidget())
                    QApplication::sendEvent(f, &tab);
            });
            return true;
        }
        if (ascii == 13 && line_)
            return true;       // a single-line box ignores Enter
        if (ascii != (ke->text().isEmpty() ? 0 : ke->text().at(0).unicode()) && ascii >= 32) {
            // The handler replaced the key: insert the new character.
            if (line_ && !locked_)
                line_->insert(QString(QChar(ascii)));
            return true;
        }
    }
    return QWidget::eventFilter(o, e);
}

// ---- CommandButton ---------------------------------------------------------------
namespace {
// A button keeps the presses and releases of its other mouse buttons: they
// never reach the page beneath it (a right-button release there would pop up
// the page's contents menu).
class OwnMouseButtons final : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonRelease ||
            e->type() == QEvent::MouseButtonDblClick)
            return static_cast<QMouseEvent *>(e)->button() != Qt::LeftButton;
        return false;
    }
};
} // namespace

CommandButton::CommandButton(QWidget *parent) : QPushButton(parent)
{
    installEventFilter(new OwnMouseButtons(this));
    // Enter on a focused button presses it, as on the classic toolkit.
    setAutoDefault(true);
    QObject::connect(this, &QPushButton::clicked, this, [this] { fire(Click); });
}

void CommandButton::click() { fire(Click); }


void CommandButton::setPicture(const QString &fileName)
{
    ToolkitCall call;   // decoding a picture is the toolkit's arithmetic
    const QString p = picturePath(fileName);
    if (!p.isEmpty()) {
        setIcon(QIcon(p));
        setIconSize(size());
    }
}

// ---- OptionButton ------------------------------------------------------------------
OptionButton::OptionButton(QWidget *parent) : QRadioButton(parent)
{
    // Option buttons form one group per container. The toolkit's own
    // auto-exclusivity would also reach into frames nested in the container.
    static const QString groupName = QStringLiteral("rf_option_group");
    auto *group = parent->findChild<QButtonGroup *>(groupName, Qt::FindDirectChildrenOnly);
    if (!group) {
        group = new QButtonGroup(parent);
        group->setObjectName(groupName);
        group->setExclusive(true);
    }
    setAutoExclusive(false);
    group->addButton(this);
    QObject::connect(this, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            fire(Click);
    });
}

void OptionButton::mousePressEvent(QMouseEvent *e)
{
    fireMouse(MouseDown, e);
    QRadioButton::mousePressEvent(e);
}

void OptionButton::mouseReleaseEvent(QMouseEvent *e)
{
    // The release chooses the button (Click runs inside), then MouseUp,
    // unless Click took the page away.
    QPointer<QWidget> alive(this);
    QRadioButton::mouseReleaseEvent(e);
    if (alive && window()->isEnabled())
        fireMouse(MouseUp, e);
}

void OptionButton::setValue(bool v)
{
    if (v == isChecked())
        return;
    if (v) {
        setChecked(true);   // clears the others of the container, runs Click
    } else if (QButtonGroup *g = group()) {
        g->setExclusive(false);
        setChecked(false);
        g->setExclusive(true);
    } else {
        setChecked(false);
    }
}

// ---- CheckBox ------------------------------------------------------------------------
CheckBox::CheckBox(QWidget *parent) : QCheckBox(parent)
{
    QObject::connect(this, &QCheckBox::stateChanged, this, [this](int) { fire(Click); });
}

int CheckBox::value() const
{
    switch (checkState()) {
    case Qt::Checked: return 1;
    case Qt::PartiallyChecked: return 2;
    default: return 0;
    }
}

void CheckBox::setValue(int v)
{
    if (v == 2)
        setTristate(true);
    setCheckState(v == 1 ? Qt::Checked : v == 2 ? Qt::PartiallyChecked : Qt::Unchecked);
}

// ---- ListBox ---------------------------------------------------------------------------
ListBox::ListBox(QWidget *parent) : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    // The classic list's index is its selected entry, and Click comes when
    // the selection moves to another entry (mouse, arrow keys or code). The
    // current row that Qt gives a list when it takes the focus selects
    // nothing and raises nothing.
    QObject::connect(this, &QListWidget::itemSelectionChanged, this, [this] {
        if (listIndex() >= 0)
            fire(Click);
    });
}

int ListBox::listIndex() const
{
    const QListWidgetItem *it = currentItem();
    return it && it->isSelected() ? currentRow() : -1;
}

void ListBox::addItem(const QString &text, int at)
{
    if (at < 0 || at > count())
        QListWidget::addItem(text);
    else
        insertItem(at, text);
}

void ListBox::removeItem(int at)
{
    if (at >= 0 && at < count())
        delete takeItem(at);
}

void ListBox::clear()
{
    const QSignalBlocker block(this);
    QListWidget::clear();
}

void ListBox::setListIndex(int i)
{
    if (i < -1 || i >= count())
        return;
    if (i == -1) {
        const QSignalBlocker block(this);
        setCurrentRow(-1);
        clearSelection();
        return;
    }
    setCurrentRow(i);
}

QString ListBox::list(int i) const
{
    const QListWidgetItem *it = item(i);
    return it ? it->text() : QString();
}

QString ListBox::text() const { return list(listIndex()); }

// ---- ComboBox ----------------------------------------------------------------------------
ComboBox::ComboBox(QWidget *parent, int style) : QComboBox(parent)
{
    setEditable(style == 0);
    setInsertPolicy(QComboBox::NoInsert);
    // A pick of the user, with the mouse or the keys, also of the entry
    // already shown.
    QObject::connect(this, &QComboBox::activated, this, [this](int i) {
        shownIndex_ = currentIndex();
        if (i >= 0)
            fire(Click);
    });
    if (isEditable())
        QObject::connect(this, &QComboBox::editTextChanged, this, [this](const QString &) {
            // A new entry shown writes its text too: that is no typing.
            if (currentIndex() != shownIndex_) {
                shownIndex_ = currentIndex();
                return;
            }
            fire(Change);
        });
}

void ComboBox::addItem(const QString &text, int at)
{
    const QSignalBlocker block(this);
    const QString keep = isEditable() ? currentText() : QString();
    if (at < 0 || at > count())
        QComboBox::addItem(text);
    else
        insertItem(at, text);
    if (isEditable() && currentIndex() >= 0 && keep != currentText()) {
        setCurrentIndex(-1);
        setEditText(keep);
    } else if (!isEditable()) {
        setCurrentIndex(-1);
    }
    shownIndex_ = currentIndex();
}

void ComboBox::showEntry(int i)
{
    if (i < -1 || i >= count())
        return;
    const QSignalBlocker block(this);
    setCurrentIndex(i);
    shownIndex_ = currentIndex();
}

void ComboBox::setListIndex(int i)
{
    if (i < -1 || i >= count())
        return;
    showEntry(i);
    if (i >= 0)
        fire(Click);
}

QString ComboBox::text() const { return currentText(); }

void ComboBox::setText(const QString &t)
{
    if (isEditable()) {
        setEditText(t);
        return;
    }
    const int i = findText(t);
    if (i >= 0)
        showEntry(i);
}

// ---- ScrollBar ------------------------------------------------------------------------------
namespace {
// The classic keys of a scroll bar with the focus: right and down step
// forward, left and up back, Page Down and Page Up by the large change,
// Home and End to the ends. (The toolkit turns the horizontal arrows round.)
class ScrollKeys final : public QObject {
public:
    explicit ScrollKeys(QScrollBar *bar) : QObject(bar), bar_(bar) {}

protected:
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() != QEvent::KeyPress)
            return false;
        const auto *k = static_cast<QKeyEvent *>(e);
        if (k->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
            return false;
        QAbstractSlider::SliderAction action;
        switch (k->key()) {
        case Qt::Key_Right:
        case Qt::Key_Down: action = QAbstractSlider::SliderSingleStepAdd; break;
        case Qt::Key_Left:
        case Qt::Key_Up: action = QAbstractSlider::SliderSingleStepSub; break;
        case Qt::Key_PageDown: action = QAbstractSlider::SliderPageStepAdd; break;
        case Qt::Key_PageUp: action = QAbstractSlider::SliderPageStepSub; break;
        case Qt::Key_Home: action = QAbstractSlider::SliderToMinimum; break;
        case Qt::Key_End: action = QAbstractSlider::SliderToMaximum; break;
        default: return false;
        }
        bar_->triggerAction(action);
        return true;
    }

private:
    QScrollBar *bar_;
};
} // namespace

ScrollBar::ScrollBar(QWidget *parent, Qt::Orientation o) : QScrollBar(o, parent)
{
    installEventFilter(new ScrollKeys(this));
    setFocusPolicy(Qt::StrongFocus);
    setContextMenuPolicy(Qt::NoContextMenu);   // no "scroll here" menu of the toolkit
    // While the thumb is dragged every new position is a Scroll; the
    // release makes the one Change of the drag.
    QObject::connect(this, &QScrollBar::valueChanged, this, [this](int) {
        if (isSliderDown())
            fire(Scroll);
        else
            fire(Change);
    });
    QObject::connect(this, &QScrollBar::sliderPressed, this, [this] { dragStart_ = value(); });
    QObject::connect(this, &QScrollBar::sliderReleased, this, [this] {
        if (value() != dragStart_)
            fire(Change);
    });
}

// ---- Image --------------------------------------------------------------------------------------
Image::Image(QWidget *parent) : QWidget(parent) {}

void Image::clearPicture()
{
    source_.reset();
    pixmap_ = QPixmap();
    pixmapSize_ = QSize();
    pixmapDpr_ = 0;
    delete movie_;
    movie_ = nullptr;
}

void Image::setPicture(const QString &fileName)
{
    ToolkitCall call;   // decoding a picture is the toolkit's arithmetic
    picture_ = fileName;
    clearPicture();
    const QString path = picturePath(fileName);
    if (!path.isEmpty())
        loadFile(path);
    update();
}

bool Image::loadFile(const QString &path)
{
    ToolkitCall call;   // decoding a picture is the toolkit's arithmetic
    clearPicture();
    if (path.endsWith(QLatin1String(".gif"), Qt::CaseInsensitive)) {
        auto *m = new QMovie(path, QByteArray(), this);
        if (!m->isValid()) {
            delete m;
            return false;
        }
        movie_ = m;
        QObject::connect(m, &QMovie::frameChanged, this, [this](int) { update(); });
        m->start();
    } else {
        // A page builds many pictures that it shows only later, or never
        // (the figures of other choices): each is decoded ahead when its
        // control is shown, or now if it is on screen already.
        source_ = loadPicture(path, isVisible() ? Decode::Now : Decode::WhenShown);
        if (!source_)
            return false;
        // An animated drawing (its own renderer) asks for its frames itself.
        if (source_->animated())
            QObject::connect(source_->renderer(), &QSvgRenderer::repaintNeeded, this, [this] { update(); });
    }
    if (picture_.isEmpty())
        picture_ = path;
    update();
    return true;
}

bool Image::animated() const { return (movie_ && movie_->frameCount() != 1) || (source_ && source_->animated()); }

void Image::showEvent(QShowEvent *e)
{
    QWidget::showEvent(e);
    if (source_ && !source_->animated() && pixmap_.isNull())
        decodeAhead(*source_);
}

void Image::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    if (source_ && source_->animated()) {
        QSvgRenderer *svg = source_->renderer();
        svg->render(&p, stretch_ ? QRectF(rect()) : QRectF(QPointF(0, 0), svg->defaultSize()));
    } else if (source_) {
        const QSize want = stretch_ ? size() : source_->naturalSize();
        const qreal dpr = devicePixelRatioF();
        if (want != pixmapSize_ || dpr != pixmapDpr_) {
            pixmap_ = source_->pixmap(want, dpr);
            pixmapSize_ = want;
            pixmapDpr_ = dpr;
        }
        p.drawPixmap(0, 0, pixmap_);
    } else if (movie_) {
        const QPixmap frame = movie_->currentPixmap();
        if (stretch_)
            p.drawPixmap(rect(), frame);
        else
            p.drawPixmap(0, 0, frame);
    }
    if (border_) {
        p.setPen(Qt::black);
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void Image::mousePressEvent(QMouseEvent *e) { fireMouse(MouseDown, e); e->accept(); }
void Image::mouseReleaseEvent(QMouseEvent *e)
{
    releaseWithClick(*this, e, afterDoubleClick_);
    e->accept();
}
void Image::mouseDoubleClickEvent(QMouseEvent *e)
{
    doubleClick(*this, e, afterDoubleClick_);
    e->accept();
}

// ---- Line and Shape ---------------------------------------------------------------------------------
namespace {
Qt::PenStyle penStyle(int s)
{
    switch (s) {
    case 0: return Qt::NoPen;
    case 2: return Qt::DashLine;
    case 3: return Qt::DotLine;
    case 4: return Qt::DashDotLine;
    case 5: return Qt::DashDotDotLine;
    default: return Qt::SolidLine;
    }
}
} // namespace

Line::Line(QWidget *container, Canvas *canvas) : container_(container), canvas_(canvas)
{
    canvas_->lines.push_back(this);
}
Line::~Line()
{
    auto &v = canvas_->lines;
    v.erase(std::remove(v.begin(), v.end(), this), v.end());
}
void Line::setPoints(double ax1, double ay1, double ax2, double ay2)
{
    x1 = ax1;
    y1 = ay1;
    x2 = ax2;
    y2 = ay2;
    repaint();
}
namespace {
// The layer over a container's pictures and labels that draws the lines
// brought to the front. It covers the container and lets every mouse event
// through. Like the pictures and labels it stays beneath the windowed
// controls (buttons, boxes, frames), made before or after it: a rule is
// drawn on its container and a button is always above what is drawn there.
// Labels and pictures made later are stacked beneath it by the form, as
// beneath any windowed control.
class FrontLineLayer final : public QWidget {
public:
    FrontLineLayer(QWidget *container, Canvas *canvas) : QWidget(container), canvas_(canvas)
    {
        setObjectName(QStringLiteral("rf_front_lines"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setGeometry(container->rect());
        container->installEventFilter(this);
        for (QObject *o : container->children()) {
            auto *sibling = qobject_cast<QWidget *>(o);
            if (sibling && sibling != this && !sibling->isWindow() && !dynamic_cast<Label *>(sibling) &&
                !dynamic_cast<Image *>(sibling)) {
                stackUnder(sibling);
                break;
            }
        }
        show();
    }
    static FrontLineLayer *of(QWidget *container)
    {
        return container->findChild<FrontLineLayer *>(QStringLiteral("rf_front_lines"), Qt::FindDirectChildrenOnly);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *e) override
    {
        if (watched == parent() && e->type() == QEvent::Resize)
            setGeometry(parentWidget()->rect());
        return false;
    }
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        // One pixel wide rules stay one pixel wide: no smoothing.
        p.setRenderHint(QPainter::Antialiasing, false);
        for (Line *l : canvas_->lines)
            if (l->visibleFlag() && l->inFront())
                l->paint(p);
    }

private:
    Canvas *canvas_;
};
} // namespace

void Line::bringToFront()
{
    ToolkitCall call;
    front_ = true;
    FrontLineLayer *layer = FrontLineLayer::of(container_);
    if (!layer)
        layer = new FrontLineLayer(container_, canvas_);
    repaint();
}

void Line::repaint()
{
    container_->update();
    if (front_)
        if (FrontLineLayer *layer = FrontLineLayer::of(container_))
            layer->update();
}
void Line::paint(QPainter &p)
{
    QPen pen(borderColor, std::max(1, borderWidth), penStyle(borderStyle));
    p.setPen(pen);
    p.drawLine(QPointF(x1 / kTwipsPerPixel, y1 / kTwipsPerPixel), QPointF(x2 / kTwipsPerPixel, y2 / kTwipsPerPixel));
}

Shape::Shape(QWidget *container, Canvas *canvas) : container_(container), canvas_(canvas)
{
    canvas_->shapes.push_back(this);
}
Shape::~Shape()
{
    auto &v = canvas_->shapes;
    v.erase(std::remove(v.begin(), v.end(), this), v.end());
}
void Shape::repaint() { container_->update(); }
void Shape::paint(QPainter &p)
{
    QRectF r(left_ / kTwipsPerPixel, top_ / kTwipsPerPixel, width_ / kTwipsPerPixel, height_ / kTwipsPerPixel);
    if (shape == Square || shape == Circle || shape == RoundedSquare) {
        const double side = std::min(r.width(), r.height());
        r = QRectF(r.center().x() - side / 2, r.center().y() - side / 2, side, side);
    }
    const double inset = borderWidth / 2.0;
    r.adjust(inset, inset, -inset, -inset);
    QBrush brush = Qt::NoBrush;
    if (fillStyle == 0)
        brush = QBrush(fillColor);
    else if (fillStyle >= 2 && fillStyle <= 7) {
        static const Qt::BrushStyle hatch[] = {Qt::HorPattern, Qt::VerPattern, Qt::FDiagPattern,
                                               Qt::BDiagPattern, Qt::CrossPattern, Qt::DiagCrossPattern};
        brush = QBrush(fillColor, hatch[fillStyle - 2]);
    }
    p.setPen(QPen(borderColor, std::max(1, borderWidth), penStyle(borderStyle)));
    auto draw = [&](const QBrush &b) {
        p.setBrush(b);
        switch (shape) {
        case Oval:
        case Circle: p.drawEllipse(r); break;
        case RoundedRectangle:
        case RoundedSquare: p.drawRoundedRect(r, std::min(r.width(), r.height()) / 6, std::min(r.width(), r.height()) / 6); break;
        default: p.drawRect(r); break;
        }
    };
    if (backOpaque) {
        QPen keep = p.pen();
        p.setPen(Qt::NoPen);
        draw(QBrush(backColor_));
        p.setPen(keep);
    }
    draw(brush);
}

// ---- Timer ----------------------------------------------------------------------------------------------
Timer::Timer(QWidget *owner) : owner_(owner), timer_(new QTimer(owner))
{
    QObject::connect(timer_, &QTimer::timeout, owner, [this] { fire(Tick); });
}
void Timer::setInterval(int ms)
{
    timer_->setInterval(ms);
    if (ms <= 0)
        timer_->stop();
}
void Timer::setTimerEnabled(bool e)
{
    if (e && timer_->interval() > 0)
        timer_->start();
    else
        timer_->stop();
}

// ---- MenuItem ----------------------------------------------------------------------------------------------
MenuItem::MenuItem(QString n, int idx, QString caption) : name(std::move(n)), index(idx), caption_(std::move(caption))
{
    action_ = new QAction(isSeparator() ? QString() : caption_);
    action_->setSeparator(isSeparator());
    QObject::connect(action_, &QAction::triggered, action_, [this] { click(); });
}

MenuItem::~MenuItem()
{
    for (MenuItem *c : children_)
        delete c;
    delete menu_;
    delete action_;
}

void MenuItem::setCaption(const QString &c)
{
    caption_ = c;
    action_->setText(isSeparator() ? QString() : c);
    action_->setSeparator(isSeparator());
    if (menu_)
        menu_->setTitle(c);
}

void MenuItem::setEnabled(bool e)
{
    enabled_ = e;
    action_->setEnabled(e);
}

void MenuItem::setVisible(bool v)
{
    visible_ = v;
    action_->setVisible(v);
}

void MenuItem::setChecked(bool c)
{
    checked_ = c;
    action_->setCheckable(c || action_->isCheckable());
    action_->setChecked(c);
}

QMenu *MenuItem::menu()
{
    if (!menu_) {
        menu_ = new QMenu(caption_);
        action_->setMenu(menu_);
    }
    return menu_;
}

MenuItem *MenuItem::add(const QString &n, const QString &caption, int idx)
{
    auto *item = new MenuItem(n, idx, caption);
    children_.push_back(item);
    menu()->addAction(item->action());
    return item;
}

MenuItem *MenuItem::find(const QString &n, int idx)
{
    if (name == n && (idx < 0 || idx == index))
        return this;
    for (MenuItem *c : children_)
        if (MenuItem *f = c->find(n, idx))
            return f;
    return nullptr;
}

void MenuItem::click()
{
    if (Click)
        dispatch(Click);
}

} // namespace rf
