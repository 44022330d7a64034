#pragma once
// Everything that leaves the program: the program's folder, opening
// documents, starting programs, file dialogs, the printer, the screen.
// Each service has a real implementation and can be replaced in tests.

#include <QString>
#include <functional>

class QWidget;

namespace rf {

// ---- program folder --------------------------------------------------------
// The executable's folder; tests point it at a temporary folder.
QString programFolder();
void setProgramFolder(const QString &folder);   // empty restores the default

// A path under the program folder; "\" separators are accepted.
QString programPath(const QString &relative);

// Finds a file whose path may use "\" and any letter case (names written for
// a case-insensitive file system). Relative paths are taken from `base`
// (the program folder when empty). Returns the existing path or empty.
QString findFileCaseInsensitive(const QString &path, const QString &base = QString());

// ---- documents and programs ------------------------------------------------
class ShellService {
public:
    virtual ~ShellService() = default;
    // Opens a document or web address with its associated program.
    // Returns false when nothing could be opened.
    virtual bool openDocument(const QString &pathOrUrl) = 0;
    // Starts a program by its (Windows) name, e.g. "Calc.exe", with optional
    // arguments; names map to a local counterpart. False when none exists.
    virtual bool startProgram(const QString &name, const QString &arguments) = 0;
};
ShellService &shell();
void setShellService(ShellService *service);   // nullptr restores the real one

// The system's "open" of a path, through shell(): a document or web address
// opens with its associated program; a bare program name that is no file in
// the program's folder ("Calc.exe") starts that program the way
// startProgram() does. False when nothing could be opened or started.
bool shellExecute(const QString &pathOrProgram);

// ---- file dialogs ----------------------------------------------------------
class FileDialogService {
public:
    virtual ~FileDialogService() = default;
    // Returns the chosen path, or empty when cancelled. `filter` is one pair
    // "description|pattern" as the pages give it.
    virtual QString openFile(QWidget *parent, const QString &title, const QString &filter) = 0;
    virtual QString saveFile(QWidget *parent, const QString &title, const QString &filter) = 0;
};
FileDialogService &fileDialogs();
void setFileDialogService(FileDialogService *service);

// ---- printer ---------------------------------------------------------------
class PrinterService {
public:
    virtual ~PrinterService() = default;
    // Sets the page orientation to landscape; false when no printer.
    virtual bool setLandscape() = 0;
    // Prints the image of the window's client area as one page.
    virtual bool printWidget(QWidget *widget) = 0;
};
PrinterService &printer();
void setPrinterService(PrinterService *service);

// ---- screen ----------------------------------------------------------------
// Screen size in twips (15 twips per pixel).
int screenWidthTw();
int screenHeightTw();

} // namespace rf
