#include "platform/toolkit_greek.h"

#include <QHash>
#include <algorithm>
#include <cstring>
#include <iterator>

namespace rf {

namespace {

struct Entry {
    const char *context;
    const char *source;
    const char *greek;
};

// The dialogs' own labels follow the program's, in capitals without accents
// ("ΑΝΟΙΓΜΑ" beside "ΑΚΥΡΟ"); the rest reads as a Greek system writes it.
// The save dialog's accept button reads "&Open" while a folder is chosen
// (pressing it enters the folder): the program's word for opening.
const Entry kEntries[] = {
    // the file dialog's window, buttons, labels and menus
    {"QFileDialog", "Look in:", "ΑΝΑΖΗΤΗΣΗ ΣΕ:"},
    {"QFileDialog", "File &name:", "ΟΝΟΜΑ ΑΡΧΕΙΟΥ:"},
    {"QFileDialog", "Files of type:", "ΤΥΠΟΣ ΑΡΧΕΙΟΥ:"},
    {"QFileDialog", "Directory:", "ΦΑΚΕΛΟΣ:"},
    {"QFileDialog", "&Open", "ΑΝΟΙΓΜΑ"},
    {"QFileDialog", "&Save", "ΑΠΟΘΗΚΕΥΣΗ"},
    {"QFileDialog", "&Choose", "ΕΠΙΛΟΓΗ"},
    {"QFileDialog", "Open", "Άνοιγμα"},
    {"QFileDialog", "Save As", "Αποθήκευση ως"},
    {"QFileDialog", "Find Directory", "Εύρεση φακέλου"},
    {"QFileDialog", "Back", "Πίσω"},
    {"QFileDialog", "Go back", "Μετάβαση πίσω"},
    {"QFileDialog", "Forward", "Εμπρός"},
    {"QFileDialog", "Go forward", "Μετάβαση εμπρός"},
    {"QFileDialog", "Parent Directory", "Ένα επίπεδο επάνω"},
    {"QFileDialog", "Go to the parent directory", "Μετάβαση στον φάκελο ένα επίπεδο επάνω"},
    {"QFileDialog", "Create New Folder", "Δημιουργία νέου φακέλου"},
    {"QFileDialog", "Create a New Folder", "Δημιουργία νέου φακέλου"},
    {"QFileDialog", "List View", "Λίστα"},
    {"QFileDialog", "Change to list view mode", "Προβολή σε λίστα"},
    {"QFileDialog", "Detail View", "Λεπτομέρειες"},
    {"QFileDialog", "Change to detail view mode", "Προβολή με λεπτομέρειες"},
    {"QFileDialog", "Sidebar", "Θέσεις"},
    {"QFileDialog", "List of places and bookmarks", "Θέσεις και σελιδοδείκτες"},
    {"QFileDialog", "Files", "Αρχεία"},
    {"QFileDialog", "Show ", "Εμφάνιση στήλης: "},
    {"QFileDialog", "&Rename", "&Μετονομασία"},
    {"QFileDialog", "&Delete", "&Διαγραφή"},
    {"QFileDialog", "Show &hidden files", "Εμφάνιση &κρυφών αρχείων"},
    {"QFileDialog", "&New Folder", "&Νέος φάκελος"},
    {"QFileDialog", "New Folder", "Νέος φάκελος"},
    {"QFileDialog", "Recent Places", "Πρόσφατες θέσεις"},
    {"QFileDialog", "Remove", "Αφαίρεση"},
    {"QFileDialog", "Directories", "Φάκελοι"},
    {"QFileDialog", "All files (*)", "Όλα τα αρχεία (*)"},
    {"QFileDialog", "All Files (*)", "Όλα τα αρχεία (*)"},
    {"QFileDialog", "Could not delete directory.", "Ο φάκελος δεν διαγράφηκε."},
    {"QFileDialog", "'%1' is write protected.\nDo you want to delete it anyway?",
     "Το «%1» προστατεύεται από εγγραφή.\nΝα διαγραφεί παρ' όλα αυτά;"},
    {"QFileDialog", "Are you sure you want to delete '%1'?", "Να διαγραφεί το «%1»;"},
    {"QFileDialog", "%1 already exists.\nDo you want to replace it?",
     "Το %1 υπάρχει ήδη.\nΝα αντικατασταθεί;"},
    {"QFileDialog", "%1\nFile not found.\nPlease verify the correct file name was given.",
     "%1\nΤο αρχείο δεν βρέθηκε.\nΕλέγξτε ότι το όνομα του αρχείου είναι σωστό."},
    {"QFileDialog", "%1\nDirectory not found.\nPlease verify the correct directory name was given.",
     "%1\nΟ φάκελος δεν βρέθηκε.\nΕλέγξτε ότι το όνομα του φακέλου είναι σωστό."},
    // the headings of the file list and the places it lists (the details
    // of each file are the dialog's own, in system.cpp)
    {"QFileSystemModel", "Name", "Όνομα"},
    {"QFileSystemModel", "Size", "Μέγεθος"},
    {"QFileSystemModel", "Type", "Τύπος"},
    {"QFileSystemModel", "Kind", "Τύπος"},
    {"QFileSystemModel", "Date Modified", "Ημερομηνία τροποποίησης"},
    {"QFileSystemModel", "Computer", "Υπολογιστής"},
    {"QFileSystemModel", "My Computer", "Υπολογιστής"},
    // the menu of the file name box (and of every other text box)
    {"QLineEdit", "&Undo", "&Αναίρεση"},
    {"QLineEdit", "&Redo", "Ακύρωση α&ναίρεσης"},
    {"QLineEdit", "Cu&t", "Απο&κοπή"},
    {"QLineEdit", "&Copy", "Α&ντιγραφή"},
    {"QLineEdit", "&Paste", "&Επικόλληση"},
    {"QLineEdit", "Delete", "Διαγραφή"},
    {"QLineEdit", "Select All", "Επιλογή όλων"},
    {"QWidgetTextControl", "&Undo", "&Αναίρεση"},
    {"QWidgetTextControl", "&Redo", "Ακύρωση α&ναίρεσης"},
    {"QWidgetTextControl", "Cu&t", "Απο&κοπή"},
    {"QWidgetTextControl", "&Copy", "Α&ντιγραφή"},
    {"QWidgetTextControl", "Copy &Link Location", "Αντιγραφή &διεύθυνσης συνδέσμου"},
    {"QWidgetTextControl", "&Paste", "&Επικόλληση"},
    {"QWidgetTextControl", "Delete", "Διαγραφή"},
    {"QWidgetTextControl", "Select All", "Επιλογή όλων"},
    // the answers of the questions the dialog asks (replace, delete); the
    // program's own message boxes name their buttons themselves
    {"QPlatformTheme", "&Yes", "Ναι"},
    {"QPlatformTheme", "&No", "Όχι"},
};

QString key(const char *context, const char *source)
{
    return QString::fromLatin1(context) + QChar(u'\x1f') + QString::fromUtf8(source);
}

const QHash<QString, QString> &table()
{
    static const QHash<QString, QString> t = [] {
        QHash<QString, QString> h;
        for (const Entry &e : kEntries)
            h.insert(key(e.context, e.source), QString::fromUtf8(e.greek));
        return h;
    }();
    return t;
}

} // namespace

QString ToolkitGreek::translate(const char *context, const char *sourceText, const char *, int) const
{
    if (!context || !sourceText)
        return {};
    static const char *const contexts[] = {"QFileDialog", "QFileSystemModel", "QPlatformTheme", "QLineEdit",
                                           "QWidgetTextControl"};
    if (std::none_of(std::begin(contexts), std::end(contexts),
                     [context](const char *c) { return std::strcmp(c, context) == 0; }))
        return {};
    return table().value(key(context, sourceText));
}

} // namespace rf
