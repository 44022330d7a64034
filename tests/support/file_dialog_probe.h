#pragma once
// The program's real file dialogs in a test. For the life of a
// RealFileDialogs the scripted dialogs give way to the real ones, and each
// dialog that shows is handed to `act`, which reads it and closes it:
//
//   rftest::RealFileDialogs real([&](QFileDialog &d) {
//       rftest::typeFileName(d, "mymeter");
//       rftest::acceptButton(d)->click();
//   });
//   d.menu("mnuSaveAsItem");

#include "platform/system.h"
#include "tests/support/scripted.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <utility>

namespace rftest {

class RealFileDialogs {
public:
    using Act = std::function<void(QFileDialog &)>;

    explicit RealFileDialogs(Act act) : act_(std::move(act))
    {
        rf::setFileDialogService(nullptr);
        QObject::connect(&poll_, &QTimer::timeout, [this] {
            auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            if (busy_ || !dialog || !dialog->isVisible() || dialog == handled_)
                return;
            busy_ = true;
            handled_ = dialog;
            ++shown_;
            act_(*dialog);
            busy_ = false;
        });
        poll_.start(5);
    }
    ~RealFileDialogs() { rf::setFileDialogService(&dialogs()); }
    RealFileDialogs(const RealFileDialogs &) = delete;
    RealFileDialogs &operator=(const RealFileDialogs &) = delete;

    int shown() const { return shown_; }

private:
    Act act_;
    QTimer poll_;
    QPointer<QFileDialog> handled_;
    bool busy_ = false;
    int shown_ = 0;
};

inline QLineEdit *fileNameBox(QFileDialog &d) { return d.findChild<QLineEdit *>(QStringLiteral("fileNameEdit")); }

// Puts a name in the name box as typing it does, the focus in the box.
inline void typeFileName(QFileDialog &d, const QString &name)
{
    QLineEdit *box = fileNameBox(d);
    if (!box->hasFocus()) {
        QApplication::setActiveWindow(&d);
        box->setFocus(Qt::OtherFocusReason);
    }
    box->setText(name);
}

inline QPushButton *acceptButton(QFileDialog &d)
{
    auto *box = d.findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
    for (QAbstractButton *b : box->buttons())
        if (box->buttonRole(b) == QDialogButtonBox::AcceptRole)
            return qobject_cast<QPushButton *>(b);
    return nullptr;
}

// The names the file list shows.
inline QStringList listedNames(QFileDialog &d)
{
    auto *view = d.findChild<QAbstractItemView *>(QStringLiteral("listView"));
    QStringList names;
    for (int r = 0; r < view->model()->rowCount(view->rootIndex()); ++r)
        names << view->model()->index(r, 0, view->rootIndex()).data().toString();
    return names;
}

// Shows `folder` and waits until the file list shows each of `names` (the
// dialog reads folders on a thread of its own). False after 5 s.
inline bool showFolder(QFileDialog &d, const QString &folder, const QStringList &names)
{
    d.setDirectory(folder);
    QElapsedTimer waited;
    waited.start();
    for (;;) {
        const QStringList listed = listedNames(d);
        if (std::all_of(names.begin(), names.end(), [&listed](const QString &n) { return listed.contains(n); }))
            return true;
        if (waited.elapsed() > 5000)
            return false;
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    }
}

} // namespace rftest
