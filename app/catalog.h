#pragma once
// Every page that the contents menu, the index pages and the hand-offs open,
// with the window caption it carries. Pages not built yet open a placeholder
// window with this caption, so the table also counts what remains to build.

#include <vector>

namespace rf {

struct PageCaption {
    const char *name;      // "Form6005"
    const char *caption;   // its window caption, exactly as the page carries it
};

const std::vector<PageCaption> &pageCatalog();

} // namespace rf
