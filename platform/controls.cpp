#include "platform/controls.h"

#include "platform/dispatch.h"
#include "platform/system.h"

#include <QAction>
#include <QButtonGroup>
#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QStyleOptionGroupBox>
#include <QSvgRenderer>
#include <QTimer>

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
void fireMouse(const MouseHandler &h, QMouseEvent *e)
{
    if (!h)
        return;
    const int b = buttonCode(e->button());
    const int s = shiftState(e->modifiers());
    const double x = e->position().x() * kTwipsPerPixel, y = e->position().y() * kTwipsPerPixel;
    dispatch([&] { h(b, s, x, y); });
}
void fire(const std::function<void()> &h)
{
    if (h)
        dispatch(h);
}

QString picturePath(const QString &fileName)
{
    if (fileName.isEmpty())
        return {};
    QString found = findFileCaseInsensitive(QStringLiteral("pictures/") + fileName, programFolder());
    if (found.isEmpty())
        found = findFileCaseInsensitive(fileName, programFolder());
    return found;
}
} // namespace

// ---- Control -----------------------------------------------------------------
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

// ---- Canvas ------------------------------------------------------------------
void Canvas::paintGraphics(QPainter &p)
{
    p.setRenderHint(QPainter::Antialiasing, true);
    for (Shape *s : shapes)
        if (s->visibleFlag())
            s->paint(p);
    for (Line *l : lines)
        if (l->visibleFlag())
            l->paint(p);
    for (const Op &op : ops_) {
        QPen pen(op.color);
        pen.setWidth(op.width);
        p.setPen(pen);
        const QPointF a = toPixels(op.a, op.b);
        switch (op.kind) {
        case Op::LineOp: p.drawLine(a, toPixels(op.c, op.d)); break;
        case Op::BoxOp: p.setBrush(Qt::NoBrush); p.drawRect(QRectF(a, toPixels(op.c, op.d)).normalized()); break;
        case Op::FilledBoxOp: p.fillRect(QRectF(a, toPixels(op.c, op.d)).normalized(), op.color); break;
        case Op::CircleOp: {
            const QPointF r = toPixels(op.a + op.c, op.b + op.c) - a;
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(a, std::abs(r.x()), std::abs(r.x()));
            break;
        }
        case Op::TextOp:
            p.setFont(op.font);
            p.drawText(QRectF(a, QSizeF(4000, 400)), Qt::AlignLeft | Qt::AlignTop, op.text);
            break;
        }
    }
}

void Canvas::cls()
{
    ops_.clear();
    canvasWidget()->update();
}
void Canvas::drawLine(double x1, double y1, double x2, double y2, const QColor &c, int w)
{
    ops_.push_back({Op::LineOp, x1, y1, x2, y2, c, w, {}, {}});
    canvasWidget()->update();
}
void Canvas::drawBox(double x1, double y1, double x2, double y2, const QColor &c, bool filled)
{
    ops_.push_back({filled ? Op::FilledBoxOp : Op::BoxOp, x1, y1, x2, y2, c, 1, {}, {}});
    canvasWidget()->update();
}
void Canvas::drawCircle(double x, double y, double r, const QColor &c)
{
    ops_.push_back({Op::CircleOp, x, y, r, 0, c, 1, {}, {}});
    canvasWidget()->update();
}
void Canvas::printText(double x, double y, const QString &text, const QFont &font, const QColor &c)
{
    ops_.push_back({Op::TextOp, x, y, 0, 0, c, 1, text, font});
    canvasWidget()->update();
}
void Canvas::setScale(double x1, double y1, double x2, double y2)
{
    scaled_ = !(x1 == x2 || y1 == y2);
    sx1_ = x1;
    sy1_ = y1;
    sx2_ = x2;
    sy2_ = y2;
}
void Canvas::resetScale() { scaled_ = false; }
QPointF Canvas::toPixels(double x, double y) const
{
    if (!scaled_)
        return {x / kTwipsPerPixel, y / kTwipsPerPixel};
    const QWidget *w = const_cast<Canvas *>(this)->canvasWidget();
    return {(x - sx1_) / (sx2_ - sx1_) * w->width(), (y - sy1_) / (sy2_ - sy1_) * w->height()};
}

// ---- Surface -----------------------------------------------------------------
Surface::Surface(QWidget *parent) : QWidget(parent) { setAutoFillBackground(true); }

void Surface::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    paintGraphics(p);
}

void Surface::mousePressEvent(QMouseEvent *e) { fireMouse(MouseDown, e); }

void Surface::mouseReleaseEvent(QMouseEvent *e)
{
    fireMouse(MouseUp, e);
    if (e->button() == Qt::RightButton && onRightRelease) {
        const auto cb = onRightRelease;
        cb(e->globalPosition().toPoint());
    }
}

// ---- Frame -------------------------------------------------------------------
Frame::Frame(QWidget *parent) : QGroupBox(parent) { setFlat(false); }

void Frame::setBorderless(bool b)
{
    setFlat(b);
    setStyleSheet(b ? QStringLiteral("QGroupBox{border:none;}") : QString());
}

void Frame::paintEvent(QPaintEvent *e)
{
    QGroupBox::paintEvent(e);
    QPainter p(this);
    paintGraphics(p);
}
void Frame::mousePressEvent(QMouseEvent *e) { fireMouse(MouseDown, e); e->accept(); }
void Frame::mouseReleaseEvent(QMouseEvent *e)
{
    fireMouse(MouseUp, e);
    if (e->button() == Qt::LeftButton)
        fire(Click);
    e->accept();
}

// ---- PictureBox ----------------------------------------------------------------
PictureBox::PictureBox(QWidget *parent) : QWidget(parent) { setAutoFillBackground(true); }

void PictureBox::setPicture(const QString &fileName)
{
    picture_ = fileName;
    update();
}

void PictureBox::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QString path = picturePath(picture_);
    if (!path.isEmpty()) {
        if (path.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive)) {
            QSvgRenderer r(path);
            r.render(&p, QRectF(QPointF(0, 0), r.defaultSize()));
        } else {
            p.drawPixmap(0, 0, QPixmap(path));
        }
    }
    paintGraphics(p);
    if (border_) {
        p.setPen(QPen(palette().color(QPalette::Dark), 1));
        p.setBrush(Qt::NoBrush);
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}
void PictureBox::mousePressEvent(QMouseEvent *e) { fireMouse(MouseDown, e); e->accept(); }
void PictureBox::mouseReleaseEvent(QMouseEvent *e)
{
    fireMouse(MouseUp, e);
    if (e->button() == Qt::LeftButton)
        fire(Click);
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
    fireMouse(MouseUp, e);
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()))
        fire(Click);
    e->accept();
}
void Label::mouseDoubleClickEvent(QMouseEvent *e) { fire(DblClick); e->accept(); }

// ---- TextBox -------------------------------------------------------------------
TextBox::TextBox(QWidget *parent, bool multiLine) : QWidget(parent)
{
    QWidget *editor;
    if (multiLine) {
        multi_ = new QPlainTextEdit(this);
        multi_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
        multi_->setTabChangesFocus(true);
        QObject::connect(multi_, &QPlainTextEdit::textChanged, this, [this] { fire(Change); });
        editor = multi_;
        enterMovesFocus = false;
    } else {
        line_ = new QLineEdit(this);
        line_->setMaxLength(65535);
        QObject::connect(line_, &QLineEdit::textChanged, this, [this] { fire(Change); });
        editor = line_;
    }
    editor->installEventFilter(this);
    setFocusProxy(editor);
    setFocusPolicy(Qt::StrongFocus);
}

QString TextBox::text() const
{
    if (line_)
        return line_->text();
    QString t = multi_->toPlainText();
    t.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return t;
}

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
    if (s != multi_->toPlainText())
        multi_->setPlainText(s);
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
        multi_->selectAll();
}

int TextBox::selStart() const
{
    if (line_)
        return line_->hasSelectedText() ? line_->selectionStart() : line_->cursorPosition();
    return multi_->textCursor().selectionStart();
}

void TextBox::setSelStart(int pos)
{
    if (line_)
        line_->setCursorPosition(pos);
    else {
        QTextCursor c = multi_->textCursor();
        c.setPosition(std::clamp(pos, 0, int(multi_->toPlainText().size())));
        multi_->setTextCursor(c);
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
    if (e->type() == QEvent::FocusIn)
        fire(GotFocus);
    else if (e->type() == QEvent::FocusOut)
        fire(LostFocus);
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
CommandButton::CommandButton(QWidget *parent) : QPushButton(parent)
{
    // Enter on a focused button presses it, as on the classic toolkit.
    setAutoDefault(true);
    QObject::connect(this, &QPushButton::clicked, this, [this] { fire(Click); });
}

void CommandButton::click() { fire(Click); }

void CommandButton::setPicture(const QString &fileName)
{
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
    QObject::connect(this, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (i >= 0)
            fire(Click);
    });
    if (isEditable())
        QObject::connect(this, &QComboBox::editTextChanged, this, [this](const QString &) { fire(Change); });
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
}

void ComboBox::setListIndex(int i)
{
    if (i < -1 || i >= count())
        return;
    setCurrentIndex(i);
}

QString ComboBox::text() const { return currentText(); }

void ComboBox::setText(const QString &t)
{
    if (isEditable())
        setEditText(t);
    else {
        const int i = findText(t);
        if (i >= 0)
            setCurrentIndex(i);
    }
}

// ---- ScrollBar ------------------------------------------------------------------------------
ScrollBar::ScrollBar(QWidget *parent, Qt::Orientation o) : QScrollBar(o, parent)
{
    QObject::connect(this, &QScrollBar::valueChanged, this, [this](int) { fire(Change); });
    QObject::connect(this, &QScrollBar::sliderMoved, this, [this](int) { fire(Scroll); });
}

// ---- Image --------------------------------------------------------------------------------------
Image::Image(QWidget *parent) : QWidget(parent) {}

void Image::setPicture(const QString &fileName)
{
    picture_ = fileName;
    delete svg_;
    svg_ = nullptr;
    delete pixmap_;
    pixmap_ = nullptr;
    const QString path = picturePath(fileName);
    if (!path.isEmpty())
        loadFile(path);
    update();
}

bool Image::loadFile(const QString &path)
{
    delete svg_;
    svg_ = nullptr;
    delete pixmap_;
    pixmap_ = nullptr;
    if (path.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive)) {
        auto *r = new QSvgRenderer(path, this);
        if (!r->isValid()) {
            delete r;
            return false;
        }
        svg_ = r;
    } else {
        QPixmap pm(path);
        if (pm.isNull())
            return false;
        pixmap_ = new QPixmap(pm);
    }
    if (picture_.isEmpty())
        picture_ = path;
    update();
    return true;
}

void Image::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    if (svg_) {
        QSizeF s = svg_->defaultSize();
        if (stretch_)
            svg_->render(&p, QRectF(rect()));
        else
            svg_->render(&p, QRectF(QPointF(0, 0), s));
    } else if (pixmap_) {
        if (stretch_)
            p.drawPixmap(rect(), *pixmap_);
        else
            p.drawPixmap(0, 0, *pixmap_);
    }
    if (border_) {
        p.setPen(Qt::black);
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void Image::mousePressEvent(QMouseEvent *e) { fireMouse(MouseDown, e); e->accept(); }
void Image::mouseReleaseEvent(QMouseEvent *e)
{
    fireMouse(MouseUp, e);
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()))
        fire(Click);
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
void Line::repaint() { container_->update(); }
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
