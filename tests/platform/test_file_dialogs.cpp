// The program's file dialogs speak Greek: every label a program may set is
// the program's own, and the toolkit's own texts come from the program's
// translator; a saved name gets the page's extension.
#include "platform/system.h"
#include "tests/support/file_dialog_probe.h"
#include "tests/support/scripted.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTimer>
#include <QTreeView>
#include <gtest/gtest.h>

#include <memory>

namespace {

struct DialogTexts {
    bool shown = false;
    QStringList labels, buttons;
};

// Opens the real dialog, reads what it shows and cancels it.
DialogTexts textsOfTheDialog(bool save)
{
    DialogTexts seen;
    QTimer::singleShot(0, [&seen] {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            auto *dialog = qobject_cast<QFileDialog *>(w);
            if (!dialog || !dialog->isVisible())
                continue;
            seen.shown = true;
            for (QLabel *l : dialog->findChildren<QLabel *>())
                if (l->isVisible() && !l->text().isEmpty())
                    seen.labels << l->text();
            for (QPushButton *b : dialog->findChildren<QPushButton *>())
                if (b->isVisible())
                    seen.buttons << b->text();
            dialog->reject();
        }
    });
    rf::setFileDialogService(nullptr);
    const QString filter = QStringLiteral("Yagi (*.yag)|*.yag");
    const QString chosen = save ? rf::fileDialogs().saveFile(nullptr, QStringLiteral("Αποθηκευση ως..."), filter)
                                : rf::fileDialogs().openFile(nullptr, QStringLiteral("Ανοιγμα Αρχειου"), filter);
    rf::setFileDialogService(&rftest::dialogs());
    EXPECT_TRUE(chosen.isEmpty());
    return seen;
}

TEST(FileDialogs, EveryLabelTheProgramMaySetIsGreek)
{
    struct Case {
        bool save;
        const char *accept;
    };
    for (const Case c : {Case{false, "ΑΝΟΙΓΜΑ"}, Case{true, "ΑΠΟΘΗΚΕΥΣΗ"}}) {
        SCOPED_TRACE(c.accept);
        const DialogTexts seen = textsOfTheDialog(c.save);
        ASSERT_TRUE(seen.shown);
        for (const char *label : {"ΑΝΑΖΗΤΗΣΗ ΣΕ:", "ΟΝΟΜΑ ΑΡΧΕΙΟΥ:", "ΤΥΠΟΣ ΑΡΧΕΙΟΥ:"})
            EXPECT_TRUE(seen.labels.contains(QString::fromUtf8(label))) << label << " in " << seen.labels.join(u'|').toStdString();
        QStringList buttons = seen.buttons;
        buttons.sort();
        EXPECT_EQ(buttons, (QStringList{QStringLiteral("ΑΚΥΡΟ"), QString::fromUtf8(c.accept)}))
            << seen.buttons.join(u'|').toStdString();
    }
}

} // namespace

// ---- nothing in them is English -----------------------------------------------------------------

namespace {

const QString kFilter = QStringLiteral("Dat Files (*.z740)|*.z740");
const QStringList kEntries = {QStringLiteral("μετρήσεις"), QStringLiteral("μετρητής.z740")};

// A folder holding a subfolder and a data file, every name Greek, so that
// any Latin word the dialog shows is the toolkit's.
QString greekFolder()
{
    const QString folder = QDir(rftest::tempProgramFolder()).filePath(QStringLiteral("φάκελος"));
    QDir(folder).mkpath(QStringLiteral("μετρήσεις"));
    QFile file(QDir(folder).filePath(QStringLiteral("μετρητής.z740")));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[OrganoZ]\r\nf=7\r\n");
    return folder;
}

// What a user reads in a dialog, each text with where it was found.
class Seen {
public:
    void add(const QString &where, const QString &text)
    {
        if (!text.isEmpty())
            texts_ << where + QStringLiteral(": ") + text;
    }
    void addModel(const QString &where, const QAbstractItemModel *model, const QModelIndex &parent = {})
    {
        for (int c = 0; c < model->columnCount(parent); ++c)
            add(where + QStringLiteral(" heading"), model->headerData(c, Qt::Horizontal).toString());
        for (int r = 0; r < model->rowCount(parent); ++r)
            for (int c = 0; c < model->columnCount(parent); ++c)
                for (int role : {int(Qt::DisplayRole), int(Qt::ToolTipRole), int(Qt::StatusTipRole)})
                    add(where, model->index(r, c, parent).data(role).toString());
    }
    void addActions(const QString &where, const QList<QAction *> &actions)
    {
        for (QAction *a : actions) {
            add(where, a->text());
            if (a->toolTip() != QString(a->text()).remove(QLatin1Char('&')))
                add(where + QStringLiteral(" tip"), a->toolTip());
            if (a->menu())
                addActions(where + QStringLiteral(" > ") + a->text(), a->menu()->actions());
        }
    }

    // The texts holding a word of two or more Latin letters that is none of
    // `allowed`.
    QStringList english(const QSet<QString> &allowed) const
    {
        static const QRegularExpression word(QStringLiteral("[A-Za-z]{2,}"));
        QStringList found;
        for (const QString &t : texts_) {
            const QString text = t.mid(t.indexOf(QStringLiteral(": ")) + 2);
            for (const QRegularExpressionMatch &m : word.globalMatch(text))
                if (!allowed.contains(m.captured())) {
                    found << t;
                    break;
                }
        }
        return found;
    }
    qsizetype size() const { return texts_.size(); }

private:
    QStringList texts_;
};

// The words of file names and folders the dialog may show: the user's, not
// the dialog's.
QSet<QString> wordsOfPaths(const QStringList &paths)
{
    static const QRegularExpression word(QStringLiteral("[A-Za-z]+"));
    QSet<QString> words;
    for (const QString &p : paths)
        for (const QRegularExpressionMatch &m : word.globalMatch(p))
            words << m.captured();
    return words;
}

// Every text of the shown widgets of the dialog, its views' headings and
// rows, its places, its look-in list and the menus of its file list.
void readEverything(QFileDialog &d, Seen &seen)
{
    seen.add(QStringLiteral("title"), d.windowTitle());
    for (QWidget *w : d.findChildren<QWidget *>()) {
        if (!w->isVisible())
            continue;
        const QString name = QString::fromLatin1(w->metaObject()->className()) + QLatin1Char(' ') + w->objectName();
        seen.add(name + QStringLiteral(" tooltip"), w->toolTip());
        seen.add(name + QStringLiteral(" status tip"), w->statusTip());
        seen.add(name + QStringLiteral(" what's this"), w->whatsThis());
        seen.add(name + QStringLiteral(" accessible name"), w->accessibleName());
        seen.add(name + QStringLiteral(" accessible description"), w->accessibleDescription());
        if (auto *l = qobject_cast<QLabel *>(w))
            seen.add(name, l->text());
        if (auto *b = qobject_cast<QAbstractButton *>(w))
            seen.add(name, b->text());
        if (auto *e = qobject_cast<QLineEdit *>(w)) {
            seen.add(name + QStringLiteral(" placeholder"), e->placeholderText());
            // The menu a right click on the box brings (cut, copy, paste).
            std::unique_ptr<QMenu> edit(e->createStandardContextMenu());
            seen.addActions(name + QStringLiteral(" edit menu"), edit->actions());
        }
        seen.addActions(name + QStringLiteral(" menu"), w->actions());
    }
    auto *tree = d.findChild<QTreeView *>(QStringLiteral("treeView"));
    seen.addModel(QStringLiteral("details"), tree->model(), tree->rootIndex());
    seen.addActions(QStringLiteral("details heading menu"), tree->header()->actions());
    auto *sidebar = d.findChild<QListView *>(QStringLiteral("sidebar"));
    seen.addModel(QStringLiteral("places"), sidebar->model());
    auto *lookIn = d.findChild<QComboBox *>(QStringLiteral("lookInCombo"));
    lookIn->showPopup();
    seen.addModel(QStringLiteral("look in"), lookIn->model());
    lookIn->hidePopup();
    auto *types = d.findChild<QComboBox *>(QStringLiteral("fileTypeCombo"));
    seen.addModel(QStringLiteral("file types"), types->model());

    // The file list's own menu, read while it is up.
    auto *list = d.findChild<QListView *>(QStringLiteral("listView"));
    bool menuShown = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
            menuShown = true;
            seen.addActions(QStringLiteral("file list menu"), menu->actions());
            menu->close();
        }
    });
    poll.start(5);
    Q_EMIT list->customContextMenuRequested(QPoint(2, 2));
    poll.stop();
    EXPECT_TRUE(menuShown);
}

struct Mode {
    bool save;
    const char *label;   // the accept button's when no folder is chosen
};
const Mode kModes[] = {{false, "ΑΝΟΙΓΜΑ"}, {true, "ΑΠΟΘΗΚΕΥΣΗ"}};

QString runDialog(bool save)
{
    return save ? rf::fileDialogs().saveFile(nullptr, QStringLiteral("Αποθηκευση ως..."), kFilter)
                : rf::fileDialogs().openFile(nullptr, QStringLiteral("Ανοιγμα Αρχειου"), kFilter);
}

} // namespace

TEST(FileDialogs, NothingTheyShowIsEnglish)
{
    const QString folder = greekFolder();
    for (const Mode mode : kModes) {
        SCOPED_TRACE(mode.label);
        Seen seen;
        QSet<QString> allowed;
        rftest::RealFileDialogs real([&](QFileDialog &d) {
            d.findChild<QAbstractButton *>(QStringLiteral("detailModeButton"))->click();
            EXPECT_TRUE(rftest::showFolder(d, folder, kEntries));
            readEverything(d, seen);
            auto *tree = d.findChild<QTreeView *>(QStringLiteral("treeView"));
            tree->selectionModel()->select(tree->model()->index(0, 0, tree->rootIndex()),
                                           QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
            readEverything(d, seen);
            allowed = wordsOfPaths(d.history() << folder << QDir::homePath());
            d.reject();
        });
        EXPECT_TRUE(runDialog(mode.save).isEmpty());
        ASSERT_EQ(real.shown(), 1);
        EXPECT_GT(seen.size(), 30);
        allowed << QStringLiteral("Dat") << QStringLiteral("Files")   // the page's own filter
                << QStringLiteral("KB")                               // sizes
                << QStringLiteral("Ctrl");   // the key as a Greek keyboard names it too
        const QStringList english = seen.english(allowed);
        EXPECT_TRUE(english.isEmpty()) << english.join(u'\n').toStdString();
    }
}

// The toolkit names the accept button "Open" while a folder is chosen; the
// button reads the program's word for it then, and the program's label
// again once a file name is there.
TEST(FileDialogs, AcceptButtonKeepsTheProgramsWords)
{
    const QString folder = greekFolder();
    const QString open = QStringLiteral("ΑΝΟΙΓΜΑ");
    for (const Mode mode : kModes) {
        SCOPED_TRACE(mode.label);
        const QString own = QString::fromUtf8(mode.label);
        QStringList labels;   // after each step below
        rftest::RealFileDialogs real([&](QFileDialog &d) {
            QPushButton *accept = rftest::acceptButton(d);
            labels << accept->text();
            ASSERT_TRUE(rftest::showFolder(d, folder, kEntries));
            auto *list = d.findChild<QListView *>(QStringLiteral("listView"));
            const QModelIndex sub = list->model()->index(0, 0, list->rootIndex());
            ASSERT_EQ(sub.data().toString(), QStringLiteral("μετρήσεις"));
            list->selectionModel()->select(sub, QItemSelectionModel::ClearAndSelect);
            labels << accept->text();
            list->selectionModel()->clearSelection();
            for (const QString &typed : {QStringLiteral("μετρητής.z740"), QStringLiteral("μετρήσεις"),
                                         QStringLiteral("μετρητής.z740"), QStringLiteral("νέο")}) {
                rftest::typeFileName(d, typed);
                labels << accept->text();
            }
            d.reject();
        });
        runDialog(mode.save);
        ASSERT_EQ(real.shown(), 1);
        ASSERT_EQ(labels.size(), 6);
        EXPECT_TRUE(labels[1] == own || labels[1] == open) << labels[1].toStdString();   // a folder chosen in the list
        labels.removeAt(1);
        EXPECT_EQ(labels, (QStringList{own, own, open, own, own})) << labels.join(u'|').toStdString();
    }
}

// ---- a typed name gets the page's extension -----------------------------------------------------

TEST(FileDialogs, SavedNameGetsTheFiltersExtension)
{
    const QString folder = greekFolder();
    struct Case {
        const char *typed, *saved;
    };
    const Case cases[] = {
        {"mymeter", "mymeter.z740"},
        {"mymeter.z740", "mymeter.z740"},
        {"mymeter.Z740", "mymeter.Z740"},          // the page's open dialog lists it too
        {"mymeter.txt", "mymeter.txt.z740"},       // another extension is part of the name
        {"mymeter.", "mymeter.z740"},
        {"μετρήσεις/mymeter", "μετρήσεις/mymeter.z740"},
    };
    for (const Case c : cases) {
        SCOPED_TRACE(c.typed);
        rftest::RealFileDialogs real([&](QFileDialog &d) {
            d.setDirectory(folder);
            rftest::typeFileName(d, QString::fromUtf8(c.typed));
            rftest::acceptButton(d)->click();
        });
        EXPECT_EQ(runDialog(true), QDir(folder).filePath(QString::fromUtf8(c.saved)));
        EXPECT_EQ(real.shown(), 1);
    }
}

// Opening takes the name as it is; a filter of no single extension adds none.
TEST(FileDialogs, OnlyASaveWithOneExtensionAddsIt)
{
    const QString folder = greekFolder();
    struct Case {
        bool save;
        const char *filter, *typed;
    };
    const Case cases[] = {
        {false, "Dat Files (*.z740)|*.z740", "μετρητής.z740"},
        {true, "All (*.*)|*.*", "mymeter"},
        {true, "Data (*.z740 *.z741)|*.z740 *.z741", "mymeter"},
    };
    for (const Case c : cases) {
        SCOPED_TRACE(c.filter);
        rftest::RealFileDialogs real([&](QFileDialog &d) {
            d.setDirectory(folder);
            rftest::typeFileName(d, QString::fromUtf8(c.typed));
            rftest::acceptButton(d)->click();
        });
        const QString filter = QString::fromUtf8(c.filter);
        const QString chosen = c.save ? rf::fileDialogs().saveFile(nullptr, QStringLiteral("Αποθηκευση ως..."), filter)
                                      : rf::fileDialogs().openFile(nullptr, QStringLiteral("Ανοιγμα Αρχειου"), filter);
        EXPECT_EQ(chosen, QDir(folder).filePath(QString::fromUtf8(c.typed)));
    }
}

// Saving over a file asks first, under the name the file gets, in Greek.
TEST(FileDialogs, ReplacingAskedUnderTheSavedName)
{
    const QString folder = greekFolder();
    QString question;
    QSet<QString> answers;
    rftest::RealFileDialogs real([&](QFileDialog &d) {
        d.setDirectory(folder);
        rftest::typeFileName(d, QStringLiteral("μετρητής"));
        QTimer::singleShot(0, [&] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                question = box->text();
                for (QAbstractButton *b : box->buttons())
                    answers << b->text();
                box->button(QMessageBox::No)->click();
            }
        });
        rftest::acceptButton(d)->click();
        d.reject();
    });
    EXPECT_TRUE(runDialog(true).isEmpty());
    EXPECT_EQ(question, QStringLiteral("Το μετρητής.z740 υπάρχει ήδη.\nΝα αντικατασταθεί;"));
    EXPECT_EQ(answers, (QSet<QString>{QStringLiteral("Ναι"), QStringLiteral("Όχι")}));
}
