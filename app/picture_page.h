#pragma once
// Picture pages: pages without inputs or results that show fixed designs,
// tables and circuits. One page type built from a page's data:
// caption, window size, menus, frames, pictures at their natural size,
// labels, leader and border lines, read-only note boxes and buttons that
// open another page. A page keeps only its data and the handlers of its own
// (a frame toggle, a menu of views).

#include "app/page.h"

#include <vector>

namespace rf::pictures {

// The file menu's variants: "Αρχειο" (print, -, exit), the accented
// "Αρχείο", "Aρχειο" with a Latin A, "Αρχειο" with a separator before print
// as well, or print alone on the menu bar (no exit item). Print and exit
// captions come from the page traits.
enum class FileMenu { Plain, Accented, LatinA, SeparatorFirst, PrintOnly };

struct FrameItem {
    const char *name;
    double x, y, w, h;     // pixels
    const char *caption;
    const char *in = nullptr;   // a frame holding it, or the page
};

struct PictureItem {
    const char *name;
    double x, y, w, h;     // the picture's natural size, pixels
    const char *file;      // resources/pictures
    const char *in = nullptr;
};

struct LabelItem {
    const char *name;
    double x, y, w, h;
    const char *text;
    const char *in = nullptr;
    unsigned color = 0x000000;   // BGR
    bool bold = false;
    double size = 0;             // points; 0 keeps the default
};

// Leader lines and borders, drawn on the page (or a frame) beneath its
// controls.
struct LineItem {
    double x1, y1, x2, y2;
    unsigned color = 0x000000;   // BGR
    int width = 1;
    int style = 1;               // 1 solid, 3 dotted
    const char *in = nullptr;
    bool front = false;          // ruled over the pictures instead of beneath them
    const char *name = nullptr;  // "Line1" …; numbered in order when not given
};

// Small marks: filled shapes (a dot, a square) on the page or a frame,
// drawn beneath its controls like the lines; a picture that leaves its
// background transparent lets a mark on it show where it stands.
struct ShapeItem {
    const char *name;
    double x, y, w, h;
    int kind = 0;                // rf::Shape::Kind: 0 rectangle, 3 circle …
    unsigned color = 0x000000;   // BGR, border and fill
    const char *in = nullptr;
};

struct NoteBoxItem {
    const char *name;
    double x, y, w, h;
    const char *text;            // lines joined by "\r\n"
    const char *in = nullptr;
};

// A button or a menu-bar item that opens another page, writing nothing
// into it; a button with no target is wired by the page itself.
struct ButtonItem {
    const char *name;
    double x, y, w, h;
    const char *caption;
    const char *opens = nullptr;
    const char *mouseIcon = nullptr;   // a pointer picture while over it
    int face = -1;                     // BGR face colour (a graphical-style button); -1 the usual face
};

struct MenuLink {
    const char *name;
    const char *caption;
    const char *opens;
};

struct PictureSpec {
    PictureSpec(const char *caption_, double width_, double height_, FileMenu fileMenu_ = FileMenu::Plain,
                bool helpMenu_ = false)
        : caption(caption_), width(width_), height(height_), fileMenu(fileMenu_), helpMenu(helpMenu_)
    {
    }
    const char *caption;
    double width, height;        // client area, pixels
    FileMenu fileMenu;
    bool helpMenu;
    const char *separator = "mnuTipota1Item";   // the name of the file menu's separator
    std::vector<FrameItem> frames;
    std::vector<PictureItem> pictures;
    std::vector<LineItem> lines;
    std::vector<ShapeItem> shapes;
    std::vector<LabelItem> labels;
    std::vector<NoteBoxItem> notes;
    std::vector<ButtonItem> buttons;
    std::vector<MenuLink> menuLinks;   // menu-bar items after the file menu
};

inline QString utf8(const char *s) { return QString::fromUtf8(s); }

// Loads the page if needed and shows it modeless (brought to the front
// unchanged when it is open).
void openTarget(const char *page);

class PicturePage : public rf::Page {
public:
    PicturePage(QString name, const PictureSpec &spec) : Page(std::move(name)), spec_(spec) {}
    const PictureSpec &spec() const { return spec_; }

protected:
    void build(rf::Form &f) override;
    // The page's own menus and wiring, after everything of its data is built.
    virtual void buildOwn(rf::Form &) {}

private:
    void buildFileMenu(rf::Form &f);

    const PictureSpec &spec_;
};

} // namespace rf::pictures
