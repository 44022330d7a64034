#pragma once
// Greek for the texts the toolkit writes itself into the windows it makes
// for the program: the file dialogs' buttons, tooltips, menus, column
// headings and questions, the places they list ("Computer"), and the menu
// a right click brings on a text box (the dialog's file name, a page's
// inputs: cut, copy, paste). The
// toolkit looks them up through a translator; it ships no Greek of its own.

#include <QTranslator>

namespace rf {

class ToolkitGreek final : public QTranslator {
public:
    using QTranslator::QTranslator;
    QString translate(const char *context, const char *sourceText, const char *disambiguation = nullptr,
                      int n = -1) const override;
    bool isEmpty() const override { return false; }
};

} // namespace rf
