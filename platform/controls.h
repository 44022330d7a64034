#pragma once
// Controls with the classic toolkit's semantics that the pages rely on.
//
// Geometry is in twips (15 twips = 1 pixel). Every control has a name (and an
// index inside a control array) so that pages, the page base and tests can
// find it. Events are std::function members named after the event; a control
// enters every one of them through rf::dispatch, so a page never catches a
// fault itself:
//
//     ui_.Command1->Click = [this] { Command1_Click(); };
//     ui_.Text1->KeyPress = [this](int &key) { Text1_KeyPress(key); };
//
// Rules kept here once for every page:
//  - setting a check box or an option button from code runs its Click when
//    the value changes, nothing when it does not; an option button set on
//    clears the other option buttons of its container;
//  - writing a text box's text from code runs its Change;
//  - selecting a list or combo entry from code runs its Click;
//  - CommandButton::click() runs the handler at once, even when disabled;
//  - Label, Image and Shape take their own mouse events, so a right click on
//    them never reaches the page's surface (no contents popup there);
//  - a double click gives Click then DblClick (no second Click), and the mouse
//    events of a page, a frame and a picture box come in its own scale;
//  - GotFocus / LostFocus run only when the focus moves from one control of
//    the program's pages to another: a message box, a menu or another
//    program taking the focus and giving it back raises neither;
//  - an option button chosen with the mouse runs Click, then MouseUp; chosen
//    with the keyboard, only Click;
//  - a scroll bar runs Change for an arrow or trough click, a key step, the
//    release of a dragged thumb and a new Value from code; Scroll while the
//    thumb is dragged;
//  - a drop-down list runs Click for every pick of the user (the entry shown
//    included) and every ListIndex set from code; showEntry() shows quietly.

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <optional>
#include <memory>
#include <vector>

class QLineEdit;
class QMovie;
class QPlainTextEdit;
class QMenu;
class QAction;

namespace rf {

class PictureSource;   // platform/picture_cache.h

constexpr int kTwipsPerPixel = 15;
inline int toPx(double twips) { return int(twips >= 0 ? (twips + 7) / 15 : (twips - 7) / 15); }
inline int toTw(int px) { return px * kTwipsPerPixel; }
// A layout coordinate given in pixels of the design screen, as twips.
constexpr double px(double pixels) { return pixels * kTwipsPerPixel; }

// A colour written the classic way, 0x00BBGGRR.
QColor bgr(unsigned value);

// The font that stands in for the 8.25-point system sans serif of the
// layouts; `points` and `bold` as the design gives them.
QFont pageFont(double points = 8.25, bool bold = false, bool italic = false, bool underline = false);

// The file of a picture named by the pages: under pictures/ in the program's
// folder, or a path from the program's folder; any letter case. Empty when
// there is none.
QString picturePath(const QString &fileName);

enum class MouseButton { Left = 1, Right = 2, Middle = 4 };
using MouseHandler = std::function<void(int button, int shift, double xTw, double yTw)>;

// Common part of every control: name, array index, twips geometry, events.
class Control {
public:
    Control();
    virtual ~Control() = default;
    QString name;          // "Text1"
    int index = -1;        // index in a control array, -1 when not in one
    QString fullName() const { return index < 0 ? name : QStringLiteral("%1(%2)").arg(name).arg(index); }

    virtual QWidget *widget() = 0;

    // Geometry in twips, relative to the container.
    void setBounds(double left, double top, double width, double height);
    double leftTw() { return left_; }
    double topTw() { return top_; }
    double widthTw() { return width_; }
    double heightTw() { return height_; }
    void setLeft(double v) { setBounds(v, top_, width_, height_); }
    void setTop(double v) { setBounds(left_, v, width_, height_); }
    void setWidth(double v) { setBounds(left_, top_, v, height_); }
    void setHeight(double v) { setBounds(left_, top_, width_, v); }
    void moveTo(double left, double top) { setBounds(left, top, width_, height_); }

    // The design "Visible" property (true even while the window is hidden).
    // Widgets also answer to QWidget::setVisible; lines and shapes to their own.
    virtual bool visibleFlag() { return !widget()->isHidden(); }
    virtual void setVisibleFlag(bool v) { widget()->setVisible(v); }
    bool enabled() { return widget()->isEnabled(); }

    void setBackColor(const QColor &c);
    void setForeColor(const QColor &c);
    QColor backColor();
    QColor foreColor();
    void setFontBold(bool b);
    void setFontSize(double points);
    // A custom mouse pointer over the control (MousePointer = custom with a
    // MouseIcon): the picture file (pictures/…, SVG or bitmap) at 32 × 32
    // pixels, its hot spot at the centre. A missing picture leaves the arrow.
    void setMouseIcon(const QString &pictureFile);
    bool hasMouseIcon() { return widget()->cursor().shape() == Qt::BitmapCursor; }

    std::function<void()> Click, DblClick, GotFocus, LostFocus;
    MouseHandler MouseDown, MouseUp, MouseMove;

protected:
    double left_ = 0, top_ = 0, width_ = 0, height_ = 0;
};

// ---- containers ------------------------------------------------------------
class Line;
class Shape;

// Lines and shapes are drawn on their container beneath its controls.
//
// The container also keeps what the classic graphics methods draw on it:
// Cls, PSet, Line, Circle and Print, in the container's scale (twips, or the
// user scale set with scale()). The drawing is kept, so it stays when the
// window is covered and uncovered, until cls(). A coordinate that is not a
// number or lies beyond single precision is an overflow (ArithmeticFault),
// as on the classic toolkit; what was drawn before it stays.
//
//     pic->scale(0, 10, 2 * pi, -10);      // Scale (0,10)-(2π,-10)
//     pic->drawWidth = 2;
//     pic->pset(w, r, rf::bgr(0xFF0000));  // PSet (w, r), RGB(0,0,255)
//     pic->line(0, i, 0.1, i);             // CurrentX/Y end at (0.1, i)
//     pic->currentY += 1.5;
//     pic->print(QStringLiteral("5"));     // at CurrentX/Y, then next line
class Canvas {
public:
    virtual ~Canvas() = default;
    std::vector<Line *> lines;
    std::vector<Shape *> shapes;
    void paintGraphics(QPainter &p);

    // The user scale: (x1, y1) is the top-left corner, (x2, y2) the
    // bottom-right one (Scale (x1,y1)-(x2,y2)); scaleTwips() goes back to
    // twips (Scale with no arguments). Drawing already made stays where it is.
    void scale(double x1, double y1, double x2, double y2);
    void scaleTwips();
    double scaleLeft() const;
    double scaleTop() const;
    double scaleWidth() const;                 // negative when x grows leftwards
    double scaleHeight() const;                // negative when y grows upwards

    double currentX = 0, currentY = 0;         // CurrentX / CurrentY
    int drawWidth = 1;                         // DrawWidth, in pixels

    // Without a colour the container's foreground colour draws.
    void pset(double x, double y);
    void pset(double x, double y, const QColor &c);
    void line(double x1, double y1, double x2, double y2);
    void line(double x1, double y1, double x2, double y2, const QColor &c);
    void lineTo(double x2, double y2);         // Line -(x2, y2): from CurrentX/Y
    void lineTo(double x2, double y2, const QColor &c);
    void box(double x1, double y1, double x2, double y2, const QColor &c, bool filled = false);   // Line ..., B / BF
    void circle(double x, double y, double r); // radius in horizontal units
    void circle(double x, double y, double r, const QColor &c);
    // Writes the text with its top-left corner at CurrentX/CurrentY in the
    // container's font and foreground colour, then moves to the next line:
    // CurrentX back to the left edge, CurrentY one text line lower.
    void print(const QString &text);
    double textWidth(const QString &text) const;    // in the scale's units
    double textHeight(const QString &text = QStringLiteral("0")) const;
    // Erases the drawing and puts CurrentX/CurrentY at 0; the scale stays.
    void cls();

    // What the graphics methods have drawn since the last cls(), for checks:
    // the number of points, and each text with where it was written (its
    // top-left corner, in the current scale).
    struct PrintedText {
        double x, y;
        QString text;
    };
    int pointCount() const;
    std::vector<PrintedText> printedTexts() const;

    // Older forms, kept for the pages that use them.
    void drawLine(double x1, double y1, double x2, double y2, const QColor &c = Qt::black, int widthPx = 1);
    void drawBox(double x1, double y1, double x2, double y2, const QColor &c = Qt::black, bool filled = false);
    void drawCircle(double x, double y, double r, const QColor &c = Qt::black);
    void printText(double x, double y, const QString &text, const QFont &font, const QColor &c = Qt::black);
    void setScale(double x1, double y1, double x2, double y2) { scale(x1, y1, x2, y2); }
    void resetScale() { scaleTwips(); }

    // Between the scale and the widget's pixels.
    QPointF toPixels(double x, double y) const;
    QPointF fromPixels(QPointF px) const;
    virtual QWidget *canvasWidget() = 0;

private:
    // An operation is plain data, moved as bytes as the list grows: a curve
    // records thousands of points. A text and its font are kept beside.
    struct Op {
        enum Kind { LineOp, BoxOp, FilledBoxOp, CircleOp, PointOp, TextOp } kind;
        QPointF a, b;          // pixels; b.x() is the radius of a circle
        QColor color;
        int width;
        int printed = -1;      // a text's place in printed_
    };
    struct Printed {
        QString text;
        QFont font;
    };
    void record(const Op &op);
    void recordText(QPointF at, const QColor &c, const QString &text, const QFont &font);
    std::vector<Printed> printed_;
    bool updatePending_ = false;   // an update asked for since the last paint
    QColor foreground();
    std::vector<Op> ops_;
    bool scaled_ = false;
    double sx1_ = 0, sy1_ = 0, sx2_ = 1, sy2_ = 1;
};

// The client area of a page: controls, lines and shapes live on it.
class Surface final : public QWidget, public Canvas {
public:
    explicit Surface(QWidget *parent = nullptr);
    ~Surface() override;
    QWidget *canvasWidget() override { return this; }
    MouseHandler MouseDown, MouseUp;
    std::function<void(QPoint globalPos)> onRightRelease;   // contents popup

    // The page's background picture, at its natural size from the top-left
    // corner, beneath everything else. False (and no picture) when the file
    // is missing or no picture; an empty path clears it.
    bool setBackgroundPicture(const QString &path);
    bool hasBackgroundPicture() const { return background_ != nullptr; }

protected:
    void paintEvent(QPaintEvent *) override;
    void mousePressEvent(QMouseEvent *) override;
    void mouseReleaseEvent(QMouseEvent *) override;

private:
    std::shared_ptr<const PictureSource> background_;
    QPixmap backgroundPixmap_;   // rendered for the screen it was last painted on
};

class Frame final : public QGroupBox, public Control, public Canvas {
public:
    explicit Frame(QWidget *parent);
    QWidget *widget() override { return this; }
    QWidget *canvasWidget() override { return this; }
    QString caption() const { return title(); }
    void setCaption(const QString &c) { setTitle(c); }
    // A frame drawn without a border (BorderStyle 0).
    void setBorderless(bool b);

protected:
    bool event(QEvent *) override;
    void paintEvent(QPaintEvent *) override;
    void mousePressEvent(QMouseEvent *) override;
    void mouseReleaseEvent(QMouseEvent *) override;
    void mouseDoubleClickEvent(QMouseEvent *) override;

private:
    bool afterDoubleClick_ = false;
    bool borderless_ = false;
};

class PictureBox final : public QWidget, public Control, public Canvas {
public:
    explicit PictureBox(QWidget *parent);
    QWidget *widget() override { return this; }
    QWidget *canvasWidget() override { return this; }
    // A picture from resources/pictures (an SVG or raster file name), drawn
    // at its natural size from the top-left (AutoRedraw picture).
    void setPicture(const QString &fileName);
    void setBorder(bool b) { border_ = b; update(); }
    // A picture box takes the focus (a click, Tab) and has GotFocus and
    // LostFocus; setTabStop(false) keeps it out of the Tab order.
    void setTabStop(bool t) { setFocusPolicy(t ? Qt::StrongFocus : Qt::ClickFocus); }
    // MouseDown, MouseUp and MouseMove (also with no button held) come with
    // coordinates in the box's scale. The graphics methods are the Canvas's.

protected:
    void paintEvent(QPaintEvent *) override;
    void mousePressEvent(QMouseEvent *) override;
    void mouseReleaseEvent(QMouseEvent *) override;
    void mouseDoubleClickEvent(QMouseEvent *) override;
    void mouseMoveEvent(QMouseEvent *) override;

private:
    QString picture_;
    bool border_ = true;
    bool afterDoubleClick_ = false;
};

// ---- simple controls -------------------------------------------------------
class Label final : public QLabel, public Control {
public:
    explicit Label(QWidget *parent);
    QWidget *widget() override { return this; }
    QString caption() const { return text(); }
    void setCaption(const QString &c) { setText(c); }
    enum Align { LeftJustify = 0, RightJustify = 1, Center = 2 };
    void setAlignment(int a);
    void setBorder(bool fixedSingle);
    void setTransparent(bool t);     // BackStyle 0
    void setAutoSize(bool a);
    void setWordWrap(bool w) { QLabel::setWordWrap(w); }

protected:
    void mousePressEvent(QMouseEvent *) override;
    void mouseReleaseEvent(QMouseEvent *) override;
    void mouseDoubleClickEvent(QMouseEvent *) override;

private:
    bool afterDoubleClick_ = false;
};

class TextBox final : public QWidget, public Control {
public:
    TextBox(QWidget *parent, bool multiLine);
    QWidget *widget() override { return this; }
    QString text() const;
    void setText(const QString &t);          // runs Change when the text changes
    bool multiLine() const { return multi_ != nullptr; }
    void setLocked(bool l);
    bool locked() const { return locked_; }
    void setAlignment(int a);                // 0 left, 1 right, 2 centre
    void setMaxLength(int n);
    void setBorder(bool b);
    void setScrollBars(int bars);            // 0 none, 1 horizontal, 2 vertical, 3 both
    void selectAll();
    int selStart() const;
    void setSelStart(int pos);
    void setSelLength(int len);

    // Enter moves the focus to the next control and is discarded (the common
    // page behaviour); the page base switches it off where a box keeps Enter.
    bool enterMovesFocus = true;

    std::function<void()> Change;
    std::function<void(int &keyAscii)> KeyPress;
    std::function<void(int keyCode, int shift)> KeyDown;

    QLineEdit *lineEdit() { return line_; }
    QPlainTextEdit *plainEdit();

protected:
    bool eventFilter(QObject *o, QEvent *e) override;
    void resizeEvent(QResizeEvent *) override;

private:
    // A multi-line box not yet on the screen keeps its text here and gives
    // it to its editor as the editor shows: the editor then lays the text
    // out once, at the width it shows at, rather than at each size it goes
    // through on its way there (and again as its scroll bar comes and goes).
    void settle();
    QString editorText() const;   // the editor's plain text, held or given

    QLineEdit *line_ = nullptr;
    QPlainTextEdit *multi_ = nullptr;
    std::optional<QString> held_;
    bool settling_ = false;
    bool locked_ = false;
};

class CommandButton final : public QPushButton, public Control {
public:
    explicit CommandButton(QWidget *parent);
    QWidget *widget() override { return this; }
    QString caption() const { return text(); }
    void setCaption(const QString &c) { setText(c); }
    // Runs the Click handler at once, as a user's click (or setting the
    // button's value to pressed) would, even on a disabled button.
    void click();
    void setPicture(const QString &fileName);
};

class OptionButton final : public QRadioButton, public Control {
public:
    explicit OptionButton(QWidget *parent);
    QWidget *widget() override { return this; }
    bool value() const { return isChecked(); }
    void setValue(bool v);
    QString caption() const { return text(); }
    void setCaption(const QString &c) { setText(c); }

protected:
    // A click anywhere on the button chooses it.
    bool hitButton(const QPoint &pos) const override { return rect().contains(pos); }
    void mousePressEvent(QMouseEvent *) override;
    void mouseReleaseEvent(QMouseEvent *) override;
};

class CheckBox final : public QCheckBox, public Control {
public:
    explicit CheckBox(QWidget *parent);
    QWidget *widget() override { return this; }
    int value() const;                       // 0 unticked, 1 ticked, 2 grey
    void setValue(int v);
    QString caption() const { return text(); }
    void setCaption(const QString &c) { setText(c); }
};

class ListBox final : public QListWidget, public Control {
public:
    explicit ListBox(QWidget *parent);
    QWidget *widget() override { return this; }
    void addItem(const QString &text, int at = -1);
    void removeItem(int at);
    void clear();
    int listCount() const { return count(); }
    int listIndex() const;                   // the selected entry, -1 when none
    void setListIndex(int i);                // runs Click when it changes
    QString list(int i) const;
    QString text() const;                    // the selected entry's text
};

class ComboBox final : public QComboBox, public Control {
public:
    // style 0: drop-down combo (editable), 2: drop-down list
    ComboBox(QWidget *parent, int style);
    QWidget *widget() override { return this; }
    void addItem(const QString &text, int at = -1);
    void removeItem(int at) { QComboBox::removeItem(at); }
    void clear() { QComboBox::clear(); }
    int listCount() const { return count(); }
    int listIndex() const { return currentIndex(); }
    // Runs Click for an entry (also the one already shown); -1 shows none.
    void setListIndex(int i);
    // Shows an entry without running Click (-1: none).
    void showEntry(int i);
    QString list(int i) const { return itemText(i); }
    QString text() const;
    // A drop-down combo takes the text (runs Change when it differs); a
    // drop-down list shows the entry of that text quietly.
    void setText(const QString &t);
    // Click: the user picked an entry (also the one shown) or code set
    // ListIndex. Change: the text of a drop-down combo was typed or set.
    std::function<void()> Change;

private:
    int shownIndex_ = -1;   // tells a pick's text change from typing
};

class ScrollBar final : public QScrollBar, public Control {
public:
    ScrollBar(QWidget *parent, Qt::Orientation o);
    QWidget *widget() override { return this; }
    int value() const { return QScrollBar::value(); }
    // Runs Change once when the position moves (kept within Min..Max, as
    // setting Min or Max moves it too); nothing when it stays.
    void setValue(int v) { QScrollBar::setValue(v); }
    void setMin(int v) { setMinimum(v); }
    void setMax(int v) { setMaximum(v); }
    void setSmallChange(int v) { setSingleStep(v); }
    void setLargeChange(int v) { setPageStep(v); }
    void setTabStop(bool t) { setFocusPolicy(t ? Qt::StrongFocus : Qt::ClickFocus); }
    // Change: an arrow or trough click, a key step, the release of a dragged
    // thumb that moved, a new Value from code. Scroll: each move of the
    // thumb while it is dragged (Value is already the new position).
    std::function<void()> Change, Scroll;

private:
    int dragStart_ = 0;
};

class Image final : public QWidget, public Control {
public:
    explicit Image(QWidget *parent);
    QWidget *widget() override { return this; }
    // A picture file under resources/pictures; "" clears it.
    void setPicture(const QString &fileName);
    QString picture() const { return picture_; }
    // Load a picture from a path (BMP/JPEG/PNG/SVG); false if it cannot be read.
    bool loadFile(const QString &path);
    void setStretch(bool s) { stretch_ = s; update(); }
    void setBorder(bool b) { border_ = b; update(); }
    // An animated picture (a GIF, or an SVG animated with the SVG Tiny
    // animateColor / animateTransform) plays on its own from the moment it
    // is loaded, over and over.
    bool animated() const;

protected:
    void paintEvent(QPaintEvent *) override;
    void showEvent(QShowEvent *) override;
    void mousePressEvent(QMouseEvent *) override;
    void mouseReleaseEvent(QMouseEvent *) override;
    void mouseDoubleClickEvent(QMouseEvent *) override;

private:
    void clearPicture();
    QString picture_;
    // A still picture is drawn from `pixmap_`, rendered from the shared
    // parsed file for the size and screen it was last painted at; an
    // animated SVG plays on its own source's renderer, a GIF on `movie_`.
    std::shared_ptr<const PictureSource> source_;
    QPixmap pixmap_;
    QSize pixmapSize_;
    qreal pixmapDpr_ = 0;
    QMovie *movie_ = nullptr;
    bool stretch_ = true, border_ = false;
    bool afterDoubleClick_ = false;
};

// Line and Shape draw on their container (Canvas) and take no input.
class Line final : public Control {
public:
    Line(QWidget *container, Canvas *canvas);
    ~Line() override;
    QWidget *widget() override { return container_; }
    bool visibleFlag() override { return visible_; }
    void setVisibleFlag(bool v) override { visible_ = v; repaint(); }
    void setVisible(bool v) { setVisibleFlag(v); }
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;   // twips
    void setPoints(double ax1, double ay1, double ax2, double ay2);
    void setX1(double v) { setPoints(v, y1, x2, y2); }
    void setY1(double v) { setPoints(x1, v, x2, y2); }
    void setX2(double v) { setPoints(x1, y1, v, y2); }
    void setY2(double v) { setPoints(x1, y1, x2, v); }
    QColor borderColor = Qt::black;
    int borderWidth = 1;                      // pixels
    int borderStyle = 1;                      // 0 transparent, 1 solid, 2 dash, 3 dot, 4 dash-dot
    void setBorderColor(const QColor &c) { borderColor = c; repaint(); }
    void setBorderWidth(int w) { borderWidth = w; repaint(); }
    void setBorderStyle(int s) { borderStyle = s; repaint(); }
    void paint(QPainter &p);
    void repaint();
    // Draws the line in front of the pictures and labels of its container,
    // as a line placed after them in the classic drawing order (a rule
    // ruled over a table picture); it still takes no mouse input.
    void bringToFront();
    bool inFront() const { return front_; }

private:
    QWidget *container_;
    Canvas *canvas_;
    bool visible_ = true;
    bool front_ = false;
};

class Shape final : public Control {
public:
    enum Kind { Rectangle = 0, Square = 1, Oval = 2, Circle = 3, RoundedRectangle = 4, RoundedSquare = 5 };
    Shape(QWidget *container, Canvas *canvas);
    ~Shape() override;
    QWidget *widget() override { return container_; }
    bool visibleFlag() override { return visible_; }
    void setVisibleFlag(bool v) override { visible_ = v; repaint(); }
    void setVisible(bool v) { setVisibleFlag(v); }
    int shape = Rectangle;
    QColor borderColor = Qt::black, fillColor = Qt::black, backColor_ = Qt::white;
    int borderWidth = 1, borderStyle = 1;
    int fillStyle = 1;                         // 0 solid, 1 transparent, 2.. hatches
    bool backOpaque = false;
    void setShape(int k) { shape = k; repaint(); }
    void setBorderColor(const QColor &c) { borderColor = c; repaint(); }
    void setFillColor(const QColor &c) { fillColor = c; repaint(); }
    void setFillStyle(int s) { fillStyle = s; repaint(); }
    void setBorderWidth(int w) { borderWidth = w; repaint(); }
    void setBorderStyle(int s) { borderStyle = s; repaint(); }
    void setShapeBackColor(const QColor &c) { backColor_ = c; backOpaque = true; repaint(); }
    void paint(QPainter &p);
    void repaint();

private:
    QWidget *container_;
    Canvas *canvas_;
    bool visible_ = true;
};

class Timer final : public Control {
public:
    explicit Timer(QWidget *owner);
    QWidget *widget() override { return owner_; }
    void setInterval(int ms);
    int interval() const { return timer_->interval(); }
    void setTimerEnabled(bool e);
    bool timerEnabled() const { return timer_->isActive(); }
    std::function<void()> Tick;               // the Timer event
    QTimer *qtimer() { return timer_; }

private:
    QWidget *owner_;
    QTimer *timer_;
};

// ---- menus -----------------------------------------------------------------
// A menu item: a top-level menu, a submenu or a command. A caption "-" makes
// a separator. A "&" marks the access key and is not shown.
class MenuItem {
public:
    MenuItem(QString name, int index, QString caption);
    ~MenuItem();
    QString name;
    int index = -1;
    QString caption() const { return caption_; }
    void setCaption(const QString &c);
    bool enabled() const { return enabled_; }
    void setEnabled(bool e);
    bool visibleFlag() const { return visible_; }
    void setVisible(bool v);
    bool checked() const { return checked_; }
    void setChecked(bool c);
    bool isSeparator() const { return caption_ == QStringLiteral("-"); }

    MenuItem *add(const QString &name, const QString &caption, int index = -1);
    const std::vector<MenuItem *> &items() const { return children_; }
    MenuItem *find(const QString &name, int index = -1);

    std::function<void()> Click;
    void click();                              // runs Click through the dispatcher

    // The toolkit objects: the item's action, and its submenu once it has
    // children (a top-level menu or a submenu). The contents popup pops up
    // the main window's submenu itself.
    QAction *action() { return action_; }
    QMenu *menu();

private:
    QString caption_;
    bool enabled_ = true, visible_ = true, checked_ = false;
    std::vector<MenuItem *> children_;
    QAction *action_ = nullptr;
    QMenu *menu_ = nullptr;
};

} // namespace rf
