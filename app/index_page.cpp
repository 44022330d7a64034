// The chapter index pages: one mechanism, twenty pages of data.
#include "app/index_page.h"

#include "lib/module1.h"
#include "platform/system.h"

#include <QColor>
#include <typeindex>
#include <utility>

namespace rf {

namespace {

// Layout in twips, sized so that on a maximized 1024 × 768 screen the whole
// frame and list lie inside the window, the longest entries fit the width
// and the longest table (44 entries) shows without scrolling.
constexpr double kClientWidth = 15015, kClientHeight = 9600;
constexpr double kFrameLeft = 240, kFrameTop = 240, kFrameWidth = 14535, kFrameHeight = 9120;
constexpr double kListLeft = 120, kListTop = 240, kListWidth = 14295, kListHeight = 8760;

QString text(const char *utf8) { return QString::fromUtf8(utf8); }

// Every index page has its own registered name and, for the registry's sake,
// its own type; all of them share IndexPage's behaviour.
template <std::size_t I>
class IndexPageAt final : public IndexPage {
public:
    IndexPageAt() : IndexPage(indexPageTable()[I]) {}
};

template <std::size_t... I>
bool registerIndexPages(std::index_sequence<I...>)
{
    bool all = true;
    ((all = PageRegistry::instance().add(text(indexPageTable()[I].name), std::type_index(typeid(IndexPageAt<I>)),
                                         [] { return std::make_unique<IndexPageAt<I>>(); })
            && all),
     ...);
    return all;
}

[[maybe_unused]] const bool registered = registerIndexPages(std::make_index_sequence<kIndexPageCount>{});

} // namespace

const IndexPageData *findIndexPage(const QString &name)
{
    for (const IndexPageData &page : indexPageTable()) {
        if (name == text(page.name))
            return &page;
    }
    return nullptr;
}

IndexPage::IndexPage(const IndexPageData &data) : UiPage(text(data.name)), data_(data) {}

void IndexPage::build(Form &f)
{
    f.setCaption(text(data_.caption));
    f.setClientSize(kClientWidth, kClientHeight);
    f.setBackColor(Qt::white);

    ui_.Frame1 = f.frame(QStringLiteral("Frame1"), kFrameLeft, kFrameTop, kFrameWidth, kFrameHeight,
                         text(data_.frameCaption));
    ui_.List1 = f.listBox(QStringLiteral("List1"), kListLeft, kListTop, kListWidth, kListHeight, ui_.Frame1);
    ui_.List1->setBackColor(QColor(255, 255, 192));
    ui_.List1->Click = [this] { List1_Click(); };

    const IndexMenu &m = data_.menu;
    if (m.fileMenu) {
        MenuItem *file = f.menu(QStringLiteral("mnuFileItem"), text(m.fileMenu));
        addStandardItem(StandardItem::Print, file, text(m.printItemName))->setCaption(text(m.printCaption));
        file->add(QStringLiteral("mnuTipota1Item"), QStringLiteral("-"));
        addStandardItem(StandardItem::Exit, file, QStringLiteral("mnuExitItem"))->setCaption(text(m.exitCaption));
    }
}

void IndexPage::Form_Load()
{
    Initialize();
}

void IndexPage::Initialize()
{
    ListBox *list = ui_.List1;
    for (const IndexEntry &entry : data_.entries)
        list->addItem(text(entry.text), list->listCount());
}

void IndexPage::List1_Click()
{
    OpenSelectedEntry();
}

void IndexPage::OpenSelectedEntry()
{
    const int position = ui_.List1 ? ui_.List1->listIndex() : -1;
    if (position < 0 || position >= int(data_.entries.size()))
        return;
    const IndexAction &action = data_.entries[std::size_t(position)].action;
    switch (action.kind) {
    case IndexAction::OpenPage:
        openPage(text(action.target));
        break;
    case IndexAction::OpenPageWithCaption:
        if (openPage(text(action.target))) {
            if (Page *page = pages().byName(text(action.target)))
                page->form().setCaption(text(action.extra));
        }
        break;
    case IndexAction::OpenTwoPages:
        openPage(text(action.target));
        openPage(text(action.extra));
        break;
    case IndexAction::OpenDocument:
        // The document lies in the program's folder; whether it opens is
        // not examined.
        ShellOpen(programPath(QStringLiteral("\\") + text(action.target)));
        break;
    }
}

} // namespace rf
