#include "app/Form1.h"

#include "app/Form8.h"
#include "lib/module1.h"
#include "lib/settings.h"
#include "platform/application.h"
#include "platform/numbers.h"
#include "platform/system.h"

#include <QCoreApplication>
#include <QEvent>
#include <QIcon>
#include <QMenu>
#include <QPointer>
#include <QTimer>

using namespace rf;

QString programTitle() { return applicationTitle(); }

QIcon programIcon()
{
    const QString path = findFileCaseInsensitive(QStringLiteral("pictures/Form1_Image1_0.svg"), programFolder());
    return path.isEmpty() ? QIcon() : QIcon(path);
}

// The event loop ends at once. Asking the application to quit would first
// ask every window to close, and a page window refuses that (it closes only
// by its own unload), so the program would never end.
std::function<void()> Form1::endProgram = [] { QCoreApplication::exit(0); };

namespace {
const QString kTipSection = QStringLiteral("Tip");
const QString kTipKey = QStringLiteral("ss");

// The stored flag's leading number rounded to a 16-bit integer, halves to
// even. A number beyond the 16-bit range cannot be rounded into the flag;
// it reads as 0, "do not show", like a flag that is absent; so does one
// too large to read at all ("1e999"), which must not stop the start-up.
int16_t tipsFlagFromText(const QString &stored)
{
    double v = 0;
    try {
        v = val(stored);
    } catch (const ArithmeticFault &) {
        return 0;
    }
    if (!(v >= -32768.5 && v < 32767.5))
        return 0;
    return cint(v);
}

void unloadPage(const char *name)
{
    if (Page *p = pages().byName(QLatin1String(name)))
        p->unload();
}

// Calls `then` from the event loop once `window` has painted for the first
// time, and goes.
class AfterFirstPaint final : public QObject {
public:
    AfterFirstPaint(QWidget *window, std::function<void()> then) : QObject(window), then_(std::move(then))
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::Paint) {
            o->removeEventFilter(this);
            // After the paint, not inside it: the pages open from the loop.
            QTimer::singleShot(0, parent(), then_);
            deleteLater();
        }
        return false;
    }

private:
    std::function<void()> then_;
};
} // namespace

void storeTipsFlag() { WriteIniValue(kTipSection, kTipKey, QString::number(ShowTips)); }

Form1::Form1() : UiPage(QStringLiteral("Form1")) {}

Form1::~Form1()
{
    // The popups of other pages must not reach a menu that no longer exists.
    setContentsMenu([]() -> QMenu * { return nullptr; });
}

void Form1::build(Form &f)
{
    f.setCaption(QStringLiteral("   ") + programTitle());
    f.setClientSize(kClientWidthTw, kClientHeightTw);
    f.setBackColor(Qt::white);

    Ui &u = ui_;
    u.Frame2 = f.frame(QStringLiteral("Frame2"), 4920, 1560, 5412, 5655);
    u.Frame2->setBackColor(Qt::white);
    u.Frame2->setToolTip(QStringLiteral(
        "Πατειστε στο ΠΕΡΙΕΧΟΜΕΝΑ και επιλεξτε απο το ευρετηριο την εφαρμογη που θελετε να τρεξετε"));

    u.Image1[0] = f.image(QStringLiteral("Image1"), 600, 360, 3405, 4845, QStringLiteral("Form1_Image1_0.svg"),
                          u.Frame2, 0);
    u.Image1[0]->setToolTip(QStringLiteral(
        "Πατειστε εδω για να δειτε τα  ΠΕΡΙΕΧΟΜΕΝΑ και επιλεξτε απο το ευρετηριο την εφαρμογη που θελετε να "
        "τρεξετε, ή δεξι  κλικ οπουδηποτε στην επιφανεια της καρτας"));
    u.Image1[1] = f.image(QStringLiteral("Image1"), 4680, 360, 570, 405, QStringLiteral("Form1_Image1_1.svg"),
                          u.Frame2, 1);

    const QColor red = bgr(0x0000FF);
    u.Line1[0] = f.line(QStringLiteral("Line1"), 3960, 1200, 4560, 840, red, u.Frame2, 0);
    u.Line1[1] = f.line(QStringLiteral("Line1"), 4560, 600, 2280, 720, red, u.Frame2, 1);
    u.Line1[2] = f.line(QStringLiteral("Line1"), 4800, 960, 3480, 2640, red, u.Frame2, 2);

    // The box alone shows: a caption would not fit its width.
    u.Check1 = f.check(QStringLiteral("Check1"), 1320, 2400, 255, 255, QString(), 1, u.Frame2);
    u.Check1->setCursor(Qt::PointingHandCursor);
    u.Check1->setToolTip(
        QStringLiteral("Σημαδεψτε εδω  V  για να εμφανιζοντα οι συμβουλες  σε καθε εκκινηση "));

    u.Command2 = f.button(QStringLiteral("Command2"), 4920, 7560, 5415, 492, QStringLiteral("ΕΞΟΔΟΣ"));
    u.Command2->setBackColor(bgr(0x00FFFF));
    u.Command2->setFont(pageFont(8.25, true));
    u.Command2->setCursor(Qt::PointingHandCursor);
    u.Command2->setToolTip(QStringLiteral("Πατηστε εδω η στο Χ για να βγειτε απο το προγραμμα"));

    u.Image1[2] = f.image(QStringLiteral("Image1"), 960, 6120, 2130, 2865, QStringLiteral("Form1_Image1_2.svg"),
                          nullptr, 2);
    u.Image1[3] = f.image(QStringLiteral("Image1"), 12000, 480, 2130, 2865, QStringLiteral("Form1_Image1_2.svg"),
                          nullptr, 3);

    u.Timer1 = f.timer(QStringLiteral("Timer1"), 50000, true);

    // The contents menu over the hint frame and the pictures: a right-button
    // release, and on a picture also a left-button press.
    u.Frame2->MouseUp = [this](int button, int, double x, double y) {
        if (button == int(MouseButton::Right))
            popupContentsOver(ui_.Frame2, x, y);
    };
    for (Image *image : u.Image1) {
        image->MouseDown = [this, image](int button, int, double x, double y) {
            if (button == int(MouseButton::Left))
                popupContentsOver(image, x, y);
        };
        image->MouseUp = [this, image](int button, int, double x, double y) {
            if (button == int(MouseButton::Right))
                popupContentsOver(image, x, y);
        };
    }
    u.Check1->Click = [this] { Check1_Click(); };
    u.Command2->Click = [this] { Command2_Click(); };
    u.Timer1->Tick = [this] { Timer1_Timer(); };

    buildMenus(f);
}

void Form1::buildMenus(Form &f)
{
    std::vector<MenuItem *> parents;   // the open menu of each level
    for (const MainMenuRow &row : mainMenuRows()) {
        const QString name = QString::fromUtf8(row.name);
        const QString caption = QString::fromUtf8(row.caption);
        MenuItem *item = nullptr;
        if (row.level == 0) {
            item = f.menu(name, caption);
            parents.assign(1, item);
        } else {
            if (row.level > int(parents.size()))
                continue;   // a row without its menu: the table is wrong
            parents.resize(size_t(row.level));
            item = parents.back()->add(name, caption, row.index);
            parents.push_back(item);
        }

        if (name == QLatin1String("mnuPrintItem"))
            item->Click = [this] { mnuPrintItem_Click(); };
        else if (name == QLatin1String("mnuExitItem"))
            item->Click = [this] { mnuExitItem_Click(); };
        else if (name == QLatin1String("mnuGreekItem"))
            item->Click = [this] { mnuGreekItem_Click(); };
        else if (*row.opens)
            item->Click = [page = QString::fromUtf8(row.opens)] { openPage(page); };
    }
    ui_.mnuFileItem = f.findMenuItem(QStringLiteral("mnuFileItem"));
    ui_.mnuIndexItem = f.findMenuItem(QStringLiteral("mnuIndexItem"));
    ui_.mnuHelpItem = f.findMenuItem(QStringLiteral("mnuHelpItem"));
}

void Form1::popupContentsOver(Control *c, double xTw, double yTw)
{
    popupContents(c->widget()->mapToGlobal(QPoint(toPx(xTw), toPx(yTw))));
}

void Form1::FormCenter(Form &window)
{
    const double top = (screenHeightTw() - window.outerHeightTw()) / 2;
    window.moveTw(window.leftTw(), top);
    const double left = (screenWidthTw() - window.outerWidthTw()) / 2;
    window.moveTw(left, window.topTw());
}

void Form1::Form_Load()
{
    setContentsMenu([this]() -> QMenu * { return isLoaded() ? ui_.mnuIndexItem->menu() : nullptr; });
    FormCenter(form());
    show();   // on screen before the tips and about pages

    ShowTips = tipsFlagFromText(ReadIniValue(kTipSection, kTipKey));
    if (ShowTips == 1) {
        ui_.Check1->setValue(1);
    } else {
        // Unticking runs Check1_Click, which rewrites the flag as "0".
        ui_.Check1->setValue(0);
        unloadPage("Form8");
    }
    startPagesPending_ = true;
    new AfterFirstPaint(&form(), [self = QPointer<Form>(&form()), this] {
        if (!self)
            return;
        // The icon is an SVG read through the toolkit's picture plug-ins,
        // which the window need not wait for.
        self->setWindowIcon(programIcon());
        openStartPages();
    });
}

void Form1::openStartPages()
{
    if (!startPagesPending_ || !isLoaded())
        return;
    startPagesPending_ = false;
    if (ShowTips == 1)
        openPage(QStringLiteral("Form8"));
    openPage(QStringLiteral("Form9"));   // the splash, in front of everything
}

void Form1::Check1_Click()
{
    if (ui_.Check1->value() == 1) {
        ShowTips = 1;
        openPage(QStringLiteral("Form8"));
    } else {
        ShowTips = 0;
        // The tips page's own unload copies its box back into ours first.
        unloadPage("Form8");
    }
    storeTipsFlag();
}

void Form1::Timer1_Timer()
{
    // Never stopped: the about page closes at every tick, however recently
    // it was opened.
    unloadPage("Form9");
}

void Form1::Command2_Click() { unload(); }

void Form1::mnuExitItem_Click() { Command2_Click(); }

void Form1::mnuGreekItem_Click() { ShellOpen(programFolder() + QStringLiteral("\\greek.txt")); }

void Form1::Form_Unload()
{
    startPagesPending_ = false;   // closed before it painted: they stay closed
    ShowTips = ui_.Check1->value() == 0 ? 0 : 1;
    // A tips page still open keeps its box, as every open page keeps its
    // inputs at the end: its box is the flag stored (a tips page opened from
    // the help menu is ticked, so it comes back at the next start).
    if (Form8 &tips = pages().get<Form8>(); tips.isLoaded())
        ShowTips = tips.ui().Check1->value() == 0 ? 0 : 1;

    // Pages that remember their inputs store them as when closed one by one.
    pages().unloadAll({QStringLiteral("Form1"), QStringLiteral("Form2"), QStringLiteral("Form8"),
                       QStringLiteral("Form9")});
    unloadPage("Form2");
    pages().get<Form8>().unloadWithoutStoring();
    unloadPage("Form9");

    storeTipsFlag();   // once, last
    setContentsMenu([]() -> QMenu * { return nullptr; });
    if (endProgram)
        endProgram();
}

RF_REGISTER_PAGE(Form1);
