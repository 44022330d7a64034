#pragma once
// A chapter index page: the table of contents of one chapter of the book.
// A framed list of numbered entries; selecting an entry (mouse or arrow keys)
// performs that entry's action. The twenty pages differ only in their data
// (app/index_data.cpp), so one class serves them all and each is registered
// under its own page name.

#include "app/page.h"

#include <cstddef>
#include <span>

namespace rf {

// What selecting an entry does.
struct IndexAction {
    enum Kind {
        OpenPage,              // load and show `target`
        OpenPageWithCaption,   // the same, then write `extra` into its caption
        OpenTwoPages,          // load and show `target`, then `extra` (ends in front)
        OpenDocument,          // open the document `target` of the program folder
    };
    Kind kind;
    const char *target;
    const char *extra;
};

struct IndexEntry {
    const char *text;          // exactly as the list shows it
    IndexAction action;
};

// The File menu of an index page; `fileMenu == nullptr` means no menu bar.
struct IndexMenu {
    const char *fileMenu = nullptr;
    const char *printItemName = nullptr;   // the print item's name differs on a few pages
    const char *printCaption = nullptr;
    const char *exitCaption = nullptr;
};

struct IndexPageData {
    const char *name;          // "Form1001"
    const char *caption;       // window caption
    const char *frameCaption;  // caption of Frame1
    IndexMenu menu;
    std::span<const IndexEntry> entries;
};

inline constexpr std::size_t kIndexPageCount = 20;

// The twenty index pages, in the order of the contents menu.
std::span<const IndexPageData> indexPageTable();
// The data of the index page `name`, or nullptr when it is not one.
const IndexPageData *findIndexPage(const QString &name);

class IndexPage : public UiPage<IndexPage> {
public:
    explicit IndexPage(const IndexPageData &data);

    struct Ui {
        Frame *Frame1 = nullptr;
        ListBox *List1 = nullptr;
    };
    const IndexPageData &data() const { return data_; }

    // Fills List1 with the page's entries, in entry order. Runs once per
    // loading of the page, from Form_Load.
    void Initialize();

protected:
    void build(Form &f) override;
    void Form_Load() override;

private:
    void List1_Click();
    void OpenSelectedEntry();

    const IndexPageData &data_;
    friend UiPage;   // ui() reaches ui_
    Ui ui_{};
};

} // namespace rf
