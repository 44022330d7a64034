#include "app/page.h"

#include "app/catalog.h"
#include "app/page_traits.h"
#include "platform/dispatch.h"
#include "platform/messages.h"
#include "platform/picture_cache.h"
#include "platform/system.h"
#include "platform/window_state.h"

#include <QApplication>
#include <QMenu>
#include <QPointer>
#include <QScreen>
#include <QWindow>

#include <algorithm>
#include <vector>

namespace rf {

// ---- activation --------------------------------------------------------------
// A page activates when it is shown and when it becomes the program's active
// page after another page was; coming back from another application, or
// from the page's own message box, popup or dialog, is no activation.
//
// A page that a handler shows is activated at once, inside that action.
// The window system reports the activation it was asked for later (after
// the action, or in a message box's loop); that report belongs to the
// action that showed the page and activates nothing again. The windows
// asked for are kept in the order asked until their report comes; a report
// for one of them also settles the requests before it, which the window
// system passed over. A report for a window not asked for is the user's,
// and follows the rule above, except while a message box or dialog is open:
// no page can be chosen then, so the window manager moved the focus on its
// own. A box belongs to the page activated last (`ownerWindow`); when it
// closes, the window manager hands the focus on to a window of its choosing
// and the program asks for the box's page back: the activations on the way
// are the window manager's (`focusMovedByWindowManager`), and the box's page
// is the active page already.
namespace {
Page *g_lastActive = nullptr;
std::function<QMenu *()> g_contentsMenu;
// A window brought back from the minimised state is activated only once the
// window system has mapped it again, which can be after a page shown later
// in the same action: its request waits for its own report.
struct Request {
    QPointer<Form> form;
    bool afterMapping;
};
std::vector<Request> g_requestedActivations;

void requestActivation(Form *f, bool afterMapping)
{
    std::erase_if(g_requestedActivations, [f](const Request &r) { return r.form.isNull() || r.form == f; });
    g_requestedActivations.push_back({f, afterMapping});
}

enum class Requested { No, Yes, AfterMapping };

// Whether the window system reports an activation the program asked for.
Requested requestedActivation(Form *f)
{
    const auto it = std::find_if(g_requestedActivations.begin(), g_requestedActivations.end(),
                                 [f](const Request &r) { return r.form == f; });
    if (it == g_requestedActivations.end())
        return Requested::No;
    const Requested answered = it->afterMapping ? Requested::AfterMapping : Requested::Yes;
    // The request answered goes, and so do those before it that the window
    // system passed over, but for windows still waiting to be mapped.
    const auto end = it + 1;
    g_requestedActivations.erase(
        std::remove_if(g_requestedActivations.begin(), end,
                       [f](const Request &r) { return r.form == f || !r.afterMapping; }),
        end);
    return answered;
}
} // namespace

Page::Page(QString name) : name_(std::move(name)) {}

Page::~Page()
{
    if (g_lastActive == this)
        g_lastActive = nullptr;
    // Pages live in a static registry that can outlast the application
    // object; a window cannot be destroyed after it.
    if (!QCoreApplication::instance())
        (void)form_.release();
}

bool Page::isShown() const { return form_ && form_->isVisible(); }

Form &Page::form()
{
    load();
    return *form_;
}

void Page::load()
{
    if (form_ || loading_)
        return;
    loading_ = true;
    // A page names the same few picture files for many of its images; the
    // disk is asked about each once while the page is built and loaded.
    OneLookAtEachFile looks;
    {
        // Building the window is the toolkit's work (widgets, pictures,
        // fonts), also when a handler's hand-off loads the page.
        ToolkitCall call;
        form_ = std::make_unique<Form>(name_);
        build(*form_);
        applyCommonBehaviours();
        // A window whose start position is the screen's centre is placed
        // there when it is created, whatever its start-up does or lacks.
        if (traits::centredByStartPosition(name_))
            CenterForm();
    }
    loading_ = false;
    dispatch([this] {
        if (centresAtLoad())
            CenterForm();
        Form_Load();
    });
}

bool Page::centresAtLoad() const { return traits::centresAtLoad(name_); }

void Page::applyCommonBehaviours()
{
    Form &f = *form_;
    Qt::WindowFlags flags = Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (traits::hasMinButton(name_))
        flags |= Qt::WindowMinimizeButtonHint;
    if (traits::hasMaxButton(name_))
        flags |= Qt::WindowMaximizeButtonHint;
    f.setWindowFlags(flags);
    f.setBorderFixed(traits::fixedBorder(name_));
    if (f.borderFixed())
        f.setFixedSize(f.size());

    for (Control *c : f.controls())
        if (auto *t = dynamic_cast<TextBox *>(c))
            t->enterMovesFocus = traits::enterMovesFocus(name_, t->name, t->multiLine(), t->locked());

    if (traits::hasContentsPopup(name_))
        f.surface()->onRightRelease = [this](QPoint pos) { popupContents(pos); };
    f.onCloseRequest = [this] { unload(); };
    f.onActivated = [this] {
        // Each report settles what it can: the request it answers, and the
        // focus handed back after a box.
        const Requested asked = requestedActivation(form_.get());
        const bool byWindowManager = focusMovedByWindowManager(form_.get());
        // A page brought back from the minimised state is mapped late: if
        // the program activated another page since, that one is given the
        // focus back.
        if (asked == Requested::AfterMapping && g_lastActive && g_lastActive != this && g_lastActive->isShown())
            handFocusBack(g_lastActive->form_.get());
        // While a message box or dialog is open the user can choose no
        // page: the window manager moved the focus on its own.
        if (asked != Requested::No || byWindowManager || modalOpen())
            return;
        if (g_lastActive != this && isShown())
            activate();
    };
}

void Page::popupContents(QPoint globalPos)
{
    ToolkitCall call;
    if (QMenu *m = contentsMenu())
        m->popup(globalPos);
}

void Page::show()
{
    load();
    if (!form_)
        return;
    {
        ToolkitCall call;
        bool restored = false;
        if (!form_->isVisible()) {
            if (traits::opensAtDesignSize(name_))
                form_->show();
            else
                form_->showMaximized();
        }
        else
            restored = restoreIfMinimised(*form_);
        form_->raise();
        if (inHandler() && !form_->isActiveWindow())
            requestActivation(form_.get(), restored);
        form_->activateWindow();
    }
    activate();
}

void Page::activate()
{
    if (!form_)
        return;
    g_lastActive = this;
    setActivatedWindow(form_.get());
    dispatch([this] { Form_Activate(); });
}

void Page::Form_Activate()
{
    if (!traits::hasCommonActivation(name_))
        return;
    if (auto *b = form().find<CommandButton>(QStringLiteral("Command1")))
        b->click();
    if (form_)
        if (auto *t = form_->find<TextBox>(QStringLiteral("Text1")))
            t->setFocus(Qt::OtherFocusReason);
}

void Page::hide()
{
    if (form_)
        form_->hide();
}

void Page::unload()
{
    if (!form_ || unloading_)
        return;
    unloading_ = true;
    dispatch([this] { Form_Unload(); });
    std::unique_ptr<Form> dying = std::move(form_);
    unloading_ = false;
    if (g_lastActive == this)
        g_lastActive = nullptr;
    ToolkitCall call;   // hiding and destroying the window
    dying->hide();
    for (Control *c : dying->controls())
        if (auto *t = dynamic_cast<Timer *>(c))
            t->setTimerEnabled(false);
    // A page often unloads from a handler of one of its own controls (an
    // exit item, a close button, an option): the window goes once that
    // event is over, never under the control that is still reacting.
    if (inHandler()) {
        // The retired window no longer speaks for the page.
        dying->onActivated = nullptr;
        dying->onCloseRequest = nullptr;
        dying->surface()->onRightRelease = nullptr;
        dying->setEnabled(false);
        dying.release()->deleteLater();
    }
    else
        dying.reset();
}

void Page::CenterForm()
{
    if (!form_)
        return;
    Form &f = *form_;
    const double top = (screenHeightTw() - f.outerHeightTw()) / 2;
    f.moveTw(f.leftTw(), top);
    const double left = (screenWidthTw() - f.outerWidthTw()) / 2;
    f.moveTw(left, top);
}

// ---- common menu behaviours ------------------------------------------------------
void Page::mnuPrintItem_Click()
{
    const MsgResult r = msgBox(QStringLiteral("Να συνεχιστεί η εκτύπωση ΝΑΙ/ΟΧΙ?"),
                               YesNo | Critical | DefaultButton2, QStringLiteral("ΠΡΟΣΟΧΗ"));
    if (r != MsgResult::Yes || !form_)
        return;
    const QString failure = QStringLiteral(
        "Η φόρμα δεν μπορεί να εκτυπωθεί (Ελέγξτε αν ο εκτυπωτής είναι,αναμμένος,συνδεδεμενος ή αν έχει χαρτί.");
    // Landscape suits the pages, which are wider than tall. A failed set-up
    // still tries to print; either failure is reported once.
    bool failed = !printer().setLandscape();
    if (!printer().printWidget(form_->surface()))
        failed = true;
    if (failed)
        msgBox(failure, Information, QStringLiteral("ΠΡΟΣΟΧΗ "));
}

void Page::mnuExitItem_Click()
{
    hide();
    unload();
}

void Page::mnuAboutItem_Click() { openPage(QStringLiteral("Form9")); }
void Page::mnuTheoryItem_Click() { openPage(QStringLiteral("Form10")); }

QString Page::standardCaption(StandardItem item) const
{
    static const char *names[] = {"mnuPrintItem", "mnuExitItem", "mnuTheoryItem", "mnuAboutItem"};
    return traits::standardCaption(name_, QLatin1String(names[int(item)])).caption;
}

MenuItem *Page::addStandardItem(StandardItem item, MenuItem *parent, const QString &itemName)
{
    static const char *names[] = {"mnuPrintItem", "mnuExitItem", "mnuTheoryItem", "mnuAboutItem"};
    const QString n = itemName.isEmpty() ? QLatin1String(names[int(item)]) : itemName;
    const auto cap = traits::standardCaption(name_, QLatin1String(names[int(item)]));
    MenuItem *m = parent && !cap.onMenuBar ? parent->add(n, cap.caption) : form().menuCommand(n, cap.caption);
    switch (item) {
    case StandardItem::Print: m->Click = [this] { mnuPrintItem_Click(); }; break;
    case StandardItem::Exit: m->Click = [this] { mnuExitItem_Click(); }; break;
    case StandardItem::Theory: m->Click = [this] { mnuTheoryItem_Click(); }; break;
    case StandardItem::About: m->Click = [this] { mnuAboutItem_Click(); }; break;
    }
    return m;
}

MenuItem *Page::addFileMenu(const QString &caption, const QString &menuName, const QString &separatorName,
                            const QString &exitName)
{
    MenuItem *file = form().menu(menuName, caption);
    addStandardItem(StandardItem::Print, file);
    file->add(separatorName, QStringLiteral("-"));
    addStandardItem(StandardItem::Exit, file, exitName);
    return file;
}

MenuItem *Page::addHelpMenu(const QString &caption, const QString &menuName, const QString &separatorName)
{
    MenuItem *help = form().menu(menuName, caption);
    addStandardItem(StandardItem::Theory, help);
    help->add(separatorName, QStringLiteral("-"));
    addStandardItem(StandardItem::About, help);
    return help;
}

// ---- registry -------------------------------------------------------------------------
PageRegistry &PageRegistry::instance()
{
    static PageRegistry r;
    return r;
}

bool PageRegistry::add(const QString &name, std::type_index type, Factory factory)
{
    entries_[name].factory = std::move(factory);
    types_.emplace(type, name);
    return true;
}

Page *PageRegistry::byName(const QString &name)
{
    auto it = entries_.find(name);
    if (it != entries_.end()) {
        if (!it->second.instance)
            it->second.instance = it->second.factory();
        return it->second.instance.get();
    }
    return nullptr;
}

Page *PageRegistry::byType(std::type_index t)
{
    auto it = types_.find(t);
    if (it == types_.end())
        throw std::logic_error("page type not registered");
    return byName(it->second);
}

bool PageRegistry::isBuilt(const QString &name) const { return entries_.count(name) > 0; }

QStringList PageRegistry::builtPages() const
{
    QStringList r;
    for (auto &e : entries_)
        r << e.first;
    return r;
}

QStringList PageRegistry::unbuiltPages() const
{
    QStringList r;
    for (const PageCaption &c : pageCatalog())
        if (!isBuilt(QString::fromUtf8(c.name)))
            r << QString::fromUtf8(c.name);
    r.sort();
    r.removeDuplicates();
    return r;
}

void PageRegistry::unloadAll(const QStringList &keep)
{
    for (auto &e : entries_)
        if (e.second.instance && e.second.instance->isLoaded() && !keep.contains(e.first))
            e.second.instance->unload();
}

void PageRegistry::reset()
{
    for (auto &e : entries_)
        if (e.second.instance && e.second.instance->isLoaded())
            e.second.instance->unload();
    // Windows retired from inside a handler go before their pages do.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (auto &e : entries_)
        e.second.instance.reset();
    g_lastActive = nullptr;
}

bool openPage(const QString &name)
{
    Page *p = pages().byName(name);
    if (!p)
        return false;
    p->load();
    p->show();
    return true;
}

void setContentsMenu(std::function<QMenu *()> provider) { g_contentsMenu = std::move(provider); }
QMenu *contentsMenu() { return g_contentsMenu ? g_contentsMenu() : nullptr; }

QString catalogCaption(const QString &name)
{
    for (const PageCaption &c : pageCatalog())
        if (name == QLatin1String(c.name))
            return QString::fromUtf8(c.caption);
    return name;
}

bool isKnownPage(const QString &name)
{
    if (pages().isBuilt(name))
        return true;
    for (const PageCaption &c : pageCatalog())
        if (name == QLatin1String(c.name))
            return true;
    return false;
}

} // namespace rf
