#pragma once
// A page: a persistent object (its own variables live as long as the
// program) plus a window that exists only while the page is loaded.
//
//   class Form110c final : public rf::UiPage<Form110c> {
//   public:
//       Form110c() : UiPage("Form110c") {}
//       struct Ui { rf::TextBox *Text1; rf::CommandButton *Command1; ... };
//       // ui(), from UiPage: the first touch loads the page
//   private:
//       void build(rf::Form &f) override;          // controls with design values
//       void Form_Load() override;
//       void Command1_Click();
//       friend UiPage;                             // ui() reaches ui_
//       Ui ui_{};
//       double f = 0;                               // survives unload
//   };
//   RF_REGISTER_PAGE(Form110c);                      // in the .cpp
//
// The base gives every common behaviour once: centring at load, window
// state and border, the contents popup on the page's own surface, Enter
// moving the focus, print, exit, about and theory items, and the common
// activation (press Command1, focus Text1) for the pages that have it.

#include "platform/controls.h"
#include "platform/form.h"

#include <QString>
#include <functional>
#include <memory>
#include <typeindex>

namespace rf {

class Page {
public:
    explicit Page(QString name);
    virtual ~Page();
    Page(const Page &) = delete;
    Page &operator=(const Page &) = delete;

    const QString &name() const { return name_; }
    bool isLoaded() const { return form_ != nullptr; }
    bool isShown() const;

    // Lifecycle. load() of a loaded page does nothing; show() loads when
    // needed, brings the window to the front and activates the page at once;
    // unload() runs Form_Unload, then destroys the window.
    void load();
    void show();
    void hide();
    void unload();

    Form &form();                 // loads on first touch
    Form *loadedForm() { return form_.get(); }

    // Common menu behaviours.
    void mnuPrintItem_Click();    // question, then the window's image to the printer
    void mnuExitItem_Click();     // hide, then unload
    void mnuAboutItem_Click();    // opens the about page
    void mnuTheoryItem_Click();   // opens the theory page

    // The page's design caption of a standard item (print, exit, theory, about).
    enum class StandardItem { Print, Exit, Theory, About };
    QString standardCaption(StandardItem item) const;
    // Adds a standard item under `parent` (or onto the menu bar when parent is
    // null) with this page's caption for it, wired to its common behaviour.
    MenuItem *addStandardItem(StandardItem item, MenuItem *parent, const QString &itemName = QString());
    // The usual "Αρχειο" menu (print, separator, exit) and "Βοηθεια" menu
    // (theory, separator, about), with this page's captions.
    MenuItem *addFileMenu(const QString &caption = QStringLiteral("Αρχειο"),
                          const QString &menuName = QStringLiteral("mnuFileItem"),
                          const QString &separatorName = QStringLiteral("mnuTipota1Item"),
                          const QString &exitName = QStringLiteral("mnuExitItem"));
    MenuItem *addHelpMenu(const QString &caption = QStringLiteral("Βοηθεια"),
                          const QString &menuName = QStringLiteral("mnuHelpItem"),
                          const QString &separatorName = QStringLiteral("mnuTipota2Item"));

    // Runs the page's activation as the toolkit would (tests, hand-offs).
    void activate();

    // Centres the page's window on the screen: top first, then left.
    void CenterForm();

protected:
    virtual void build(Form &f) = 0;
    virtual void Form_Load() {}
    // Default: the common activation where this page has it (press Command1,
    // then focus Text1); nothing elsewhere. Pages with another form override.
    virtual void Form_Activate();
    virtual void Form_Unload() {}
    // Pages whose start-up does not centre (or that have no start-up).
    virtual bool centresAtLoad() const;

    // Shorthand for the page's own control lookup.
    template <class C> C *ctl(const QString &fullName) { return form().find<C>(fullName); }

    // Pops the contents menu up at a point of the screen.
    void popupContents(QPoint globalPos);

private:
    void applyCommonBehaviours();

    QString name_;
    std::unique_ptr<Form> form_;
    bool loading_ = false;
    bool unloading_ = false;
};

// A page with typed controls: `P` declares its `struct Ui` and keeps a
// `Ui ui_{}` filled by build(); ui() loads the page on first touch and gives
// them. `Base` is rf::Page or a family's page base (whose constructors it
// takes over). The page befriends it (`friend UiPage;`) so that ui_ stays
// private.
template <class P, class Base = Page>
class UiPage : public Base {
public:
    using Base::Base;
    auto &ui()
    {
        this->load();
        return static_cast<P &>(*this).ui_;
    }
};

// ---- the page registry -----------------------------------------------------
class PageRegistry {
public:
    using Factory = std::function<std::unique_ptr<Page>()>;
    static PageRegistry &instance();

    // Registers a built page under its name. Returns true (for static init).
    bool add(const QString &name, std::type_index type, Factory factory);

    // The single instance of a page, created on first use; nullptr for a
    // name that is not a built page.
    Page *byName(const QString &name);
    template <class P> P &get() { return static_cast<P &>(*byType(std::type_index(typeid(P)))); }

    bool isBuilt(const QString &name) const;
    QStringList builtPages() const;          // registered, sorted
    QStringList unbuiltPages() const;        // in the catalogue but not built, sorted
    // Unloads every loaded page normally (Form_Unload runs), except `keep`.
    void unloadAll(const QStringList &keep = {});
    // Destroys every page instance (tests start from program start).
    void reset();

private:
    Page *byType(std::type_index t);
    struct Entry { Factory factory; std::unique_ptr<Page> instance; };
    std::map<QString, Entry> entries_;
    std::map<std::type_index, QString> types_;
};

inline PageRegistry &pages() { return PageRegistry::instance(); }

// Loads and shows a page by name (index pages, menus). False when unknown.
bool openPage(const QString &name);

// The contents menu that every page pops up; the main window provides it.
void setContentsMenu(std::function<QMenu *()> provider);
QMenu *contentsMenu();

// A page's caption in the book's catalogue, by name.
QString catalogCaption(const QString &name);
bool isKnownPage(const QString &name);

} // namespace rf

#define RF_REGISTER_PAGE(Type)                                                                     \
    static const bool rf_registered_##Type =                                                       \
        rf::PageRegistry::instance().add(QStringLiteral(#Type), std::type_index(typeid(Type)),     \
                                         [] { return std::make_unique<Type>(); })
