#pragma once
// A page's window: caption, client area (the Surface) in twips, menu bar,
// and the named controls built on it. Pages create their controls through
// the builder functions, which register every control by name.

#include "platform/controls.h"

#include <QMainWindow>
#include <map>
#include <memory>

namespace rf {

class Form final : public QMainWindow {
public:
    explicit Form(const QString &pageName);
    ~Form() override;

    QString pageName() const { return pageName_; }
    Surface *surface() { return surface_; }

    void setCaption(const QString &c) { setWindowTitle(c); }
    QString caption() const { return windowTitle(); }
    // Design size of the client area in twips (the size when restored).
    void setClientSize(double widthTw, double heightTw);
    double clientWidthTw() const { return clientW_; }
    double clientHeightTw() const { return clientH_; }
    void setBackColor(const QColor &c);
    QColor backColor() const;
    // The page's background picture, at its natural size from the top-left
    // corner of the client area, behind every control and drawing.
    // setPicture: a picture of the program (pictures/, as Image takes it);
    // loadPicture: a file by path; false, with no picture and no message,
    // when it is missing or no picture. An empty name clears it.
    void setPicture(const QString &fileName);
    bool loadPicture(const QString &path);

    // Window position in twips (outer frame), for centring.
    double leftTw() const;
    double topTw() const;
    void moveTw(double left, double top);
    double outerWidthTw() const;
    double outerHeightTw() const;

    // ---- builders: every control registered under its (indexed) name ----
    // `in` is the container: nullptr for the surface, or a Frame/PictureBox.
    Label *label(const QString &name, double l, double t, double w, double h,
                 const QString &caption = QString(), QWidget *in = nullptr, int index = -1);
    TextBox *textBox(const QString &name, double l, double t, double w, double h,
                     const QString &text = QString(), QWidget *in = nullptr, int index = -1);
    TextBox *multiLineText(const QString &name, double l, double t, double w, double h,
                           const QString &text = QString(), QWidget *in = nullptr, int index = -1);
    CommandButton *button(const QString &name, double l, double t, double w, double h,
                          const QString &caption, QWidget *in = nullptr, int index = -1);
    OptionButton *option(const QString &name, double l, double t, double w, double h,
                         const QString &caption, bool value = false, QWidget *in = nullptr, int index = -1);
    CheckBox *check(const QString &name, double l, double t, double w, double h,
                    const QString &caption, int value = 0, QWidget *in = nullptr, int index = -1);
    Frame *frame(const QString &name, double l, double t, double w, double h,
                 const QString &caption = QString(), QWidget *in = nullptr, int index = -1);
    PictureBox *pictureBox(const QString &name, double l, double t, double w, double h,
                           const QString &picture = QString(), QWidget *in = nullptr, int index = -1);
    ListBox *listBox(const QString &name, double l, double t, double w, double h,
                     QWidget *in = nullptr, int index = -1);
    ComboBox *comboBox(const QString &name, double l, double t, double w, double h,
                       int style = 0, QWidget *in = nullptr, int index = -1);
    ScrollBar *hScroll(const QString &name, double l, double t, double w, double h,
                       QWidget *in = nullptr, int index = -1);
    ScrollBar *vScroll(const QString &name, double l, double t, double w, double h,
                       QWidget *in = nullptr, int index = -1);
    Image *image(const QString &name, double l, double t, double w, double h,
                 const QString &picture = QString(), QWidget *in = nullptr, int index = -1);
    Line *line(const QString &name, double x1, double y1, double x2, double y2,
               const QColor &color = Qt::black, QWidget *in = nullptr, int index = -1);
    Shape *shape(const QString &name, double l, double t, double w, double h, int kind = Shape::Rectangle,
                 QWidget *in = nullptr, int index = -1);
    Timer *timer(const QString &name, int intervalMs, bool enabled = true);

    // Top-level menu on the menu bar.
    MenuItem *menu(const QString &name, const QString &caption);
    // A command placed directly on the menu bar.
    MenuItem *menuCommand(const QString &name, const QString &caption);
    const std::vector<MenuItem *> &menus() const { return menus_; }
    MenuItem *findMenuItem(const QString &name, int index = -1);

    // ---- lookup ----
    Control *control(const QString &fullName) const;     // "Text1", "Option1(3)"
    const std::vector<Control *> &controls() const { return order_; }
    template <class C> C *find(const QString &fullName) const { return dynamic_cast<C *>(control(fullName)); }

    // Window events the page reacts to.
    std::function<void()> onCloseRequest;   // caption close button
    std::function<void()> onActivated;      // the window became active

    void setBorderFixed(bool fixed) { borderFixed_ = fixed; }
    bool borderFixed() const { return borderFixed_; }

    // Every show and hide of the window, whoever asks for it (show(),
    // showMaximized(), hide(), close()), is a ToolkitCall: creating and
    // mapping the native window is window-system work.
    void setVisible(bool visible) override;

protected:
    void closeEvent(QCloseEvent *) override;
    void changeEvent(QEvent *) override;

private:
    template <class C, class... A> C *make(QWidget *in, const QString &name, int index, A &&...args);
    void registerControl(Control *c);
    QWidget *container(QWidget *in);
    Canvas *canvasOf(QWidget *in);

    QString pageName_;
    Surface *surface_;
    double clientW_ = 9600, clientH_ = 7200;
    bool borderFixed_ = false;
    std::map<QString, Control *> byName_;
    std::vector<Control *> order_;
    std::vector<std::unique_ptr<Control>> owned_;    // lines, shapes, timers
    std::vector<MenuItem *> menus_;
    bool closingByCode_ = false;
    friend class FormCloser;
};

} // namespace rf
