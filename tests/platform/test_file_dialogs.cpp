// The program's file dialogs speak Greek: the toolkit ships no Greek for its
// dialogs, so every label a program may set is the program's own.
#include "platform/system.h"
#include "tests/support/scripted.h"

#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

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
