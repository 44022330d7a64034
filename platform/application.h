#pragma once
// The program's application object and its toolkit-wide settings.

#include <QApplication>

namespace rf {

// Every event the toolkit delivers runs inside a ToolkitCall (dispatch.h):
// what the toolkit raises in the floating-point flags while it paints, lays
// out, shows or times is not taken for a fault of the running handler.
// The texts the toolkit writes itself (the file dialogs') are Greek
// (toolkit_greek.h). main(), the tests and the tools use it in place of
// QApplication.
class Application final : public QApplication {
public:
    Application(int &argc, char **argv);
    ~Application() override;
    bool notify(QObject *receiver, QEvent *event) override;
};

// The program's title: the main window's caption (after three blanks), the
// about page's heading and the title of a message box given none.
QString applicationTitle();

// Style and the Greek-capable page font. Call once after the application
// object exists.
void installApplicationDefaults();

} // namespace rf
