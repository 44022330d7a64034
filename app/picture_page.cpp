/*
 * Builds a picture page's form from its PictureSpec: caption, client size and white background
 * first, then the file menu variant, an optional help menu and the menu-bar links, then frames,
 * pictures, lines, shapes, labels, locked note boxes and buttons, and last the subclass's buildOwn
 * hook. Frames are built first and recorded by name, so any later item can name one in `in` as its
 * container. Link and button handlers capture the target page's name pointer and open that page
 * when clicked.
 */
#include "app/picture_page.h"

#include <map>

namespace rf::pictures {

using rf::px;

void PicturePage::buildFileMenu(rf::Form &f)
{
    // The first three variants differ only in the menu caption and use the spec's separator name.
    // SeparatorFirst builds the menu here, with a separator before print as well as before exit.
    switch (spec_.fileMenu) {
    case FileMenu::Plain:
        addFileMenu(QStringLiteral("Αρχειο"), QStringLiteral("mnuFileItem"), utf8(spec_.separator));
        break;
    case FileMenu::Accented:
        addFileMenu(QStringLiteral("Αρχείο"), QStringLiteral("mnuFileItem"), utf8(spec_.separator));
        break;
    case FileMenu::LatinA:
        addFileMenu(QStringLiteral("Aρχειο"), QStringLiteral("mnuFileItem"), utf8(spec_.separator));
        break;
    case FileMenu::SeparatorFirst: {
        rf::MenuItem *file = f.menu(QStringLiteral("mnuFileItem"), QStringLiteral("Αρχειο"));
        file->add(QStringLiteral("mnuTipota1Item"), QStringLiteral("-"));
        addStandardItem(rf::Page::StandardItem::Print, file);
        file->add(QStringLiteral("mnuTipota2Item"), QStringLiteral("-"));
        addStandardItem(rf::Page::StandardItem::Exit, file);
        break;
    }
    case FileMenu::PrintOnly:
        // With no parent menu the print item stands by itself, and no exit item is added.
        addStandardItem(rf::Page::StandardItem::Print, nullptr);
        break;
    }
}

void openTarget(const char *page) { rf::openPage(utf8(page)); }

void PicturePage::build(rf::Form &f)
{
    // spec_ is a reference, so the PictureSpec and every string it points to must outlive the
    // page; the click handlers keep raw pointers into it.
    const PictureSpec &s = spec_;
    f.setCaption(utf8(s.caption));
    f.setClientSize(px(s.width), px(s.height));
    f.setBackColor(rf::bgr(0xFFFFFF));
    buildFileMenu(f);
    if (s.helpMenu)
        addHelpMenu();
    for (const MenuLink &m : s.menuLinks) {
        const char *target = m.opens;
        f.menuCommand(utf8(m.name), utf8(m.caption))->Click = [target] { openTarget(target); };
    }

    std::map<QString, QWidget *> holders;
    // A null `in` gives no container, so the item goes on the form itself. Otherwise map::at
    // throws std::out_of_range unless a frame of that name was built earlier.
    auto holder = [&](const char *in) -> QWidget * { return in ? holders.at(utf8(in)) : nullptr; };
    for (const FrameItem &fr : s.frames) {
        rf::Frame *frame = f.frame(utf8(fr.name), px(fr.x), px(fr.y), px(fr.w), px(fr.h), utf8(fr.caption),
                                   holder(fr.in));
        frame->setBackColor(rf::bgr(0xFFFFFF));
        // The frame is recorded only after it is built, so a frame can hold only frames listed
        // before it. A repeated name replaces the earlier entry.
        holders[utf8(fr.name)] = frame;
    }
    for (const PictureItem &p : s.pictures)
        f.image(utf8(p.name), px(p.x), px(p.y), px(p.w), px(p.h), utf8(p.file), holder(p.in));
    // The counter advances for named lines too: lines {unnamed, "Edge", unnamed} become Line1,
    // Edge and Line3.
    int lineNo = 0;
    for (const LineItem &l : s.lines) {
        ++lineNo;
        const QString name = l.name ? utf8(l.name) : QStringLiteral("Line%1").arg(lineNo);
        rf::Line *line = f.line(name, px(l.x1), px(l.y1), px(l.x2), px(l.y2), rf::bgr(l.color), holder(l.in));
        line->setBorderWidth(l.width);
        line->setBorderStyle(l.style);
        if (l.front)
            line->bringToFront();
    }
    for (const ShapeItem &m : s.shapes) {
        rf::Shape *shape = f.shape(utf8(m.name), px(m.x), px(m.y), px(m.w), px(m.h), m.kind, holder(m.in));
        shape->setBorderColor(rf::bgr(m.color));
        // The border and the fill take the same colour, so the mark shows as one solid colour.
        shape->setFillColor(rf::bgr(m.color));
        shape->setFillStyle(0);
    }
    for (const LabelItem &l : s.labels) {
        rf::Label *label = f.label(utf8(l.name), px(l.x), px(l.y), px(l.w), px(l.h), utf8(l.text), holder(l.in));
        label->setTransparent(true);
        label->setWordWrap(true);
        label->setForeColor(rf::bgr(l.color));
        label->setFontBold(l.bold);
        // Zero or a negative size keeps the label's default font size.
        if (l.size > 0)
            label->setFontSize(l.size);
    }
    for (const NoteBoxItem &n : s.notes) {
        rf::TextBox *box = f.multiLineText(utf8(n.name), px(n.x), px(n.y), px(n.w), px(n.h), utf8(n.text),
                                           holder(n.in));
        box->setLocked(true);
    }
    for (const ButtonItem &b : s.buttons) {
        rf::CommandButton *button = f.button(utf8(b.name), px(b.x), px(b.y), px(b.w), px(b.h), utf8(b.caption));
        // A button with no target gets no Click handler here; buildOwn has to wire it.
        if (b.opens) {
            const char *target = b.opens;
            button->Click = [target] { openTarget(target); };
        }
        if (b.mouseIcon)
            button->setMouseIcon(utf8(b.mouseIcon));
        // -1, or any other negative value, keeps the usual face.
        if (b.face >= 0)
            button->setBackColor(rf::bgr(unsigned(b.face)));
    }
    // buildOwn runs last, so every control named in the spec already exists when it runs.
    buildOwn(f);
}

} // namespace rf::pictures
