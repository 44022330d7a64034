#include "platform/form.h"
#include "platform/window_state.h"

#include "platform/dispatch.h"
#include "platform/picture_cache.h"
#include "platform/system.h"

#include <algorithm>
#include <QApplication>
#include <QCloseEvent>
#include <QPointer>
#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>
#include <typeinfo>
#include <type_traits>
#include <QScrollBar>
#include <QStyle>

namespace rf {

namespace {
// The window frame (border and caption) of the last window seen with one;
// before any, a frame of the usual size.
QMargins g_frame(4, 30, 4, 4);

void rememberFrame(const QWidget &w)
{
    const QRect outer = w.frameGeometry(), inner = w.geometry();
    if (outer == inner)
        return;   // not framed yet
    g_frame = QMargins(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                       outer.bottom() - inner.bottom());
}

int menuBarHeight(QMainWindow &w)
{
    QMenuBar *bar = w.menuBar();
    return bar && !bar->actions().isEmpty() ? bar->sizeHint().height() : 0;
}

QSize designWindowSize(Form &f)
{
    return {toPx(f.clientWidthTw()), toPx(f.clientHeightTw()) + menuBarHeight(f)};
}

// The window size for the design client area on the window's screen: the
// design size where it fits the screen's available area, else as much as
// the area allows.
QSize fittedSize(Form &f)
{
    QSize want = designWindowSize(f);
    const QScreen *s = f.screen() ? f.screen() : QGuiApplication::primaryScreen();
    if (!s)
        return want;
    const QRect avail = s->availableGeometry();
    const QSize room(avail.width() - g_frame.left() - g_frame.right(),
                     avail.height() - g_frame.top() - g_frame.bottom());
    if (want.width() <= room.width() && want.height() <= room.height())
        return want;
    // A scroll bar along one side takes room from the other: give it that
    // room where the screen has it.
    const int bar = f.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, f.centralWidget());
    const QSize cut = want;
    if (cut.height() > room.height())
        want.rwidth() += bar;
    if (cut.width() > room.width())
        want.rheight() += bar;
    return want.boundedTo(room);
}

// Moves a window whose frame reaches beyond its screen's available area
// back inside it.
void placeInside(Form &f)
{
    const QScreen *s = f.screen();
    if (!s)
        return;
    const QRect avail = s->availableGeometry();
    const QSize outer = f.frameGeometry() == f.geometry() ? f.size().grownBy(g_frame) : f.frameGeometry().size();
    const QPoint at = f.pos();
    const QPoint inside(std::clamp(at.x(), avail.left(), std::max(avail.left(), avail.right() + 1 - outer.width())),
                        std::clamp(at.y(), avail.top(), std::max(avail.top(), avail.bottom() + 1 - outer.height())));
    if (inside != at)
        f.move(inside);
}

// A window too big for its screen's available area is made as big as the
// area allows and placed inside it; a window that fits is left as it is.
// True when the window was made smaller.
bool fitToScreen(Form &f)
{
    if (f.isMaximized() || f.isFullScreen())
        return false;
    const QSize fitted = fittedSize(f);
    if (fitted == designWindowSize(f))
        return false;
    if (f.borderFixed())
        f.setFixedSize(fitted);
    else
        f.resize(fitted);
    placeInside(f);
    return true;
}

const char *const kShownOnce = "rfShownOnce";

// Learns the frame the window system gives a window as soon as it moves it.
class FrameWatch final : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::Move || e->type() == QEvent::Show)
            if (auto *w = qobject_cast<QWidget *>(o); w && w->isVisible())
                rememberFrame(*w);
        return false;
    }
};

// The surface fills the client area and is never smaller than its design
// size: what the window cannot show is reached by scrolling.
void fitSurface(QScrollArea &area, QWidget &surface)
{
    const QSize design = surface.minimumSize();
    QSize room = area.maximumViewportSize();   // with no scroll bar
    const int bar = area.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &area);
    // A scroll bar along one side takes room from the other.
    bool across = design.width() > room.width(), down = design.height() > room.height();
    if (across && !down)
        down = design.height() > room.height() - bar;
    if (down && !across)
        across = design.width() > room.width() - bar;
    if (across)
        room.rheight() -= bar;
    if (down)
        room.rwidth() -= bar;
    surface.resize(design.expandedTo(room));
}

class SurfaceFit final : public QObject {
public:
    SurfaceFit(QScrollArea *area, QWidget *surface) : QObject(area), area_(area), surface_(surface) {}
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::Resize)
            fitSurface(*area_, *surface_);
        return false;
    }

private:
    QScrollArea *area_;
    QWidget *surface_;
};
} // namespace

Form::Form(const QString &pageName) : QMainWindow(nullptr), pageName_(pageName)
{
    setObjectName(pageName);
    auto *area = new QScrollArea(this);
    area->setObjectName(QStringLiteral("clientArea"));
    area->setFrameShape(QFrame::NoFrame);
    area->setFocusPolicy(Qt::NoFocus);   // no stop in the tab order
    surface_ = new Surface;
    surface_->setObjectName(QStringLiteral("surface"));
    area->setWidget(surface_);
    area->installEventFilter(new SurfaceFit(area, surface_));
    setCentralWidget(area);
    installEventFilter(new FrameWatch(this));
    setAttribute(Qt::WA_DeleteOnClose, false);
    setClientSize(clientW_, clientH_);
    QPalette p = surface_->palette();
    p.setColor(QPalette::Window, QColor(0xF0, 0xF0, 0xF0));
    surface_->setPalette(p);
}

Form::~Form()
{
    // Controls that are not widgets go first: they unhook from their canvas.
    owned_.clear();
    for (MenuItem *m : menus_)
        delete m;
    // What the window drew is gone with it: the pictures it alone showed
    // and the memory it held go back once the closing is over.
    releaseIdleMemorySoon();
}

void Form::setVisible(bool visible)
{
    ToolkitCall call;
    bool cut = false;
    if (visible && !isVisible() && !property(kShownOnce).toBool()) {
        // The frame that the window system gave an earlier window tells
        // this one's better than the guess it was built with.
        cut = fitToScreen(*this);
        setProperty(kShownOnce, true);
    }
    QMainWindow::setVisible(visible);
    if (cut)
        placeInside(*this);   // where the window system put its frame
}

void Form::setClientSize(double w, double h)
{
    ToolkitCall call;
    clientW_ = w;
    clientH_ = h;
    surface_->setMinimumSize(toPx(w), toPx(h));
    resize(fittedSize(*this));
    fitSurface(*static_cast<QScrollArea *>(centralWidget()), *surface_);
}

void Form::setBackColor(const QColor &c)
{
    QPalette p = surface_->palette();
    p.setColor(QPalette::Window, c);
    surface_->setPalette(p);
}

QColor Form::backColor() const { return surface_->palette().color(QPalette::Window); }

void Form::setPicture(const QString &fileName)
{
    surface_->setBackgroundPicture(picturePath(fileName));
}

bool Form::loadPicture(const QString &path)
{
    const QString found = path.isEmpty() ? QString() : findFileCaseInsensitive(path);
    if (found.isEmpty()) {
        surface_->setBackgroundPicture(QString());
        return path.isEmpty();
    }
    return surface_->setBackgroundPicture(found);
}

double Form::leftTw() const { return toTw(frameGeometry().x()); }
double Form::topTw() const { return toTw(frameGeometry().y()); }
void Form::moveTw(double left, double top)
{
    ToolkitCall call;
    move(toPx(left), toPx(top));
}
double Form::outerWidthTw() const
{
    const int extra = frameGeometry().width() - geometry().width();
    return toTw(std::min(toPx(clientW_), fittedSize(const_cast<Form &>(*this)).width()) + std::max(0, extra));
}
double Form::outerHeightTw() const
{
    const int extra = frameGeometry().height() - geometry().height();
    return toTw(height() + std::max(0, extra));
}

QWidget *Form::container(QWidget *in) { return in ? in : surface_; }

Canvas *Form::canvasOf(QWidget *in)
{
    if (!in)
        return surface_;
    if (auto *c = dynamic_cast<Canvas *>(in))
        return c;
    return surface_;
}

void Form::registerControl(Control *c)
{
    byName_[c->fullName()] = c;
    order_.push_back(c);
}

namespace {
// Labels and images are drawn on their container like lines and shapes:
// beneath every windowed control (box, button, frame ...), whatever the
// order they were created in, and in creation order among themselves.
// Both classes are final, so a widget is one of them exactly when its type
// is: a look at its type rather than a search of its bases (a page with a
// hundred labels asks some five thousand times as it is built).
static_assert(std::is_final_v<Label> && std::is_final_v<Image>);
bool isGraphical(const QObject *o)
{
    const std::type_info &type = typeid(*o);
    return type == typeid(Label) || type == typeid(Image);
}

void stackAsGraphical(QWidget *w)
{
    QWidget *parent = w->parentWidget();
    if (!parent)
        return;
    for (QObject *o : parent->children()) {
        if (!o->isWidgetType() || o == w)
            continue;
        auto *sibling = static_cast<QWidget *>(o);
        if (!isGraphical(sibling) && !sibling->isWindow()) {
            w->stackUnder(sibling);
            return;
        }
    }
}
} // namespace

template <class C, class... A> C *Form::make(QWidget *in, const QString &name, int index, A &&...args)
{
    auto *c = new C(container(in), std::forward<A>(args)...);
    c->name = name;
    c->index = index;
    c->widget()->setObjectName(c->fullName());
    if (isGraphical(c->widget()))
        stackAsGraphical(c->widget());
    registerControl(c);
    return c;
}

Label *Form::label(const QString &name, double l, double t, double w, double h, const QString &caption, QWidget *in,
                   int index)
{
    auto *c = make<Label>(in, name, index);
    c->setBounds(l, t, w, h);
    c->setCaption(caption);
    return c;
}

TextBox *Form::textBox(const QString &name, double l, double t, double w, double h, const QString &text, QWidget *in,
                       int index)
{
    auto *c = make<TextBox>(in, name, index, false);
    c->setBounds(l, t, w, h);
    c->setText(text);
    return c;
}

TextBox *Form::multiLineText(const QString &name, double l, double t, double w, double h, const QString &text,
                             QWidget *in, int index)
{
    auto *c = make<TextBox>(in, name, index, true);
    c->setBounds(l, t, w, h);
    c->setText(text);
    return c;
}

CommandButton *Form::button(const QString &name, double l, double t, double w, double h, const QString &caption,
                            QWidget *in, int index)
{
    auto *c = make<CommandButton>(in, name, index);
    c->setBounds(l, t, w, h);
    c->setCaption(caption);
    return c;
}

OptionButton *Form::option(const QString &name, double l, double t, double w, double h, const QString &caption,
                           bool value, QWidget *in, int index)
{
    auto *c = make<OptionButton>(in, name, index);
    c->setBounds(l, t, w, h);
    c->setCaption(caption);
    if (value) {
        const QSignalBlocker block(c);   // a design value is not a click
        c->setChecked(true);
    }
    return c;
}

CheckBox *Form::check(const QString &name, double l, double t, double w, double h, const QString &caption, int value,
                      QWidget *in, int index)
{
    auto *c = make<CheckBox>(in, name, index);
    c->setBounds(l, t, w, h);
    c->setCaption(caption);
    const QSignalBlocker block(c);
    c->setValue(value);
    return c;
}

Frame *Form::frame(const QString &name, double l, double t, double w, double h, const QString &caption, QWidget *in,
                   int index)
{
    auto *c = make<Frame>(in, name, index);
    c->setBounds(l, t, w, h);
    c->setCaption(caption);
    return c;
}

PictureBox *Form::pictureBox(const QString &name, double l, double t, double w, double h, const QString &picture,
                             QWidget *in, int index)
{
    auto *c = make<PictureBox>(in, name, index);
    c->setBounds(l, t, w, h);
    c->setPicture(picture);
    return c;
}

ListBox *Form::listBox(const QString &name, double l, double t, double w, double h, QWidget *in, int index)
{
    auto *c = make<ListBox>(in, name, index);
    c->setBounds(l, t, w, h);
    return c;
}

ComboBox *Form::comboBox(const QString &name, double l, double t, double w, double h, int style, QWidget *in,
                         int index)
{
    auto *c = make<ComboBox>(in, name, index, style);
    c->setBounds(l, t, w, h);
    return c;
}

ScrollBar *Form::hScroll(const QString &name, double l, double t, double w, double h, QWidget *in, int index)
{
    auto *c = make<ScrollBar>(in, name, index, Qt::Horizontal);
    c->setBounds(l, t, w, h);
    return c;
}

ScrollBar *Form::vScroll(const QString &name, double l, double t, double w, double h, QWidget *in, int index)
{
    auto *c = make<ScrollBar>(in, name, index, Qt::Vertical);
    c->setBounds(l, t, w, h);
    return c;
}

Image *Form::image(const QString &name, double l, double t, double w, double h, const QString &picture, QWidget *in,
                   int index)
{
    auto *c = make<Image>(in, name, index);
    c->setBounds(l, t, w, h);
    if (!picture.isEmpty())
        c->setPicture(picture);
    return c;
}

Line *Form::line(const QString &name, double x1, double y1, double x2, double y2, const QColor &color, QWidget *in,
                 int index)
{
    auto owned = std::make_unique<Line>(container(in), canvasOf(in));
    Line *c = owned.get();
    c->name = name;
    c->index = index;
    c->borderColor = color;
    c->setPoints(x1, y1, x2, y2);
    owned_.push_back(std::move(owned));
    registerControl(c);
    return c;
}

Shape *Form::shape(const QString &name, double l, double t, double w, double h, int kind, QWidget *in, int index)
{
    auto owned = std::make_unique<Shape>(container(in), canvasOf(in));
    Shape *c = owned.get();
    c->name = name;
    c->index = index;
    c->shape = kind;
    c->setBounds(l, t, w, h);
    owned_.push_back(std::move(owned));
    registerControl(c);
    return c;
}

Timer *Form::timer(const QString &name, int intervalMs, bool enabled)
{
    auto owned = std::make_unique<Timer>(this);
    Timer *c = owned.get();
    c->name = name;
    c->setInterval(intervalMs);
    c->setTimerEnabled(enabled);
    owned_.push_back(std::move(owned));
    registerControl(c);
    return c;
}

MenuItem *Form::menu(const QString &name, const QString &caption)
{
    auto *m = new MenuItem(name, -1, caption);
    m->menu();
    menus_.push_back(m);
    menuBar()->addAction(m->action());
    setClientSize(clientW_, clientH_);
    return m;
}

MenuItem *Form::menuCommand(const QString &name, const QString &caption)
{
    auto *m = new MenuItem(name, -1, caption);
    menus_.push_back(m);
    menuBar()->addAction(m->action());
    setClientSize(clientW_, clientH_);
    return m;
}

MenuItem *Form::findMenuItem(const QString &name, int index)
{
    for (MenuItem *m : menus_)
        if (MenuItem *f = m->find(name, index))
            return f;
    return nullptr;
}

Control *Form::control(const QString &fullName) const
{
    auto it = byName_.find(fullName);
    return it == byName_.end() ? nullptr : it->second;
}

void Form::closeEvent(QCloseEvent *e)
{
    // The caption's close button unloads the page; the page destroys this
    // window itself, so the toolkit must not.
    e->ignore();
    if (onCloseRequest) {
        QPointer<Form> self(this);
        QMetaObject::invokeMethod(
            qApp, [self, cb = onCloseRequest] { if (self) dispatch(cb); }, Qt::QueuedConnection);
    }
}

bool restoreIfMinimised(QWidget &window)
{
    if (!window.isVisible() || !(window.windowState() & Qt::WindowMinimized))
        return false;
    ToolkitCall call;
    // A minimised window keeps its maximised state beside it. Mapping the
    // window again is what brings it back; an activation asked for while it
    // is minimised waits for that.
    window.setWindowState((window.windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    return true;
}

namespace {
QPointer<QWidget> g_activatedWindow;
}

void setActivatedWindow(QWidget *window) { g_activatedWindow = window; }

QWidget *ownerWindow()
{
    QWidget *w = g_activatedWindow.data();
    if (w && w->isVisible() && !(w->windowState() & Qt::WindowMinimized))
        return w;
    return QApplication::activeWindow();
}

bool handFocusBack(QWidget *window)
{
    if (!window || !window->isVisible() || (window->windowState() & Qt::WindowMinimized) || window->isActiveWindow())
        return false;
    ToolkitCall call;
    window->activateWindow();
    return true;
}

void Form::changeEvent(QEvent *e)
{
    QMainWindow::changeEvent(e);
    if (e->type() == QEvent::ActivationChange && isActiveWindow() && onActivated) {
        const auto cb = onActivated;   // the page may unload itself meanwhile
        cb();
    }
}

} // namespace rf
