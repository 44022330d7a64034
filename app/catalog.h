#pragma once
// Every page that the contents menu, the index pages and the hand-offs open,
// with the window caption it carries. A name here that no built page has
// opens nothing; a test keeps the two lists equal.

#include <vector>

namespace rf {

struct PageCaption {
    const char *name;      // "Form6005"
    const char *caption;   // its window caption, exactly as the page carries it
};

const std::vector<PageCaption> &pageCatalog();

} // namespace rf
