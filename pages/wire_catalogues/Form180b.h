#pragma once
// The radiation-pattern page of the wire-antenna catalogues: the picture
// named by the shared PatternFile as the page's background, at its natural
// size from the top-left corner, behind the "Κλείσιμο" button. A file that
// is missing or holds no picture leaves the page empty, without message.

#include "app/page.h"

class Form180b final : public rf::UiPage<Form180b> {
public:
    Form180b() : UiPage(QStringLiteral("Form180b")) {}

    struct Ui {
        rf::CommandButton *Command1;   // "Κλείσιμο"
    };

    // What the catalogues call: opens the page if needed and shows it with
    // the pattern of the current PatternFile (an open page takes it too).
    void showCurrentPattern();
    // The file shown as the background, empty when none.
    QString shownPattern() const { return shown_; }

private:
    void build(rf::Form &form) override;
    void Form_Load() override;
    void loadPattern();

    friend UiPage;   // ui() reaches ui_
    Ui ui_{};
    QString shown_;
};
