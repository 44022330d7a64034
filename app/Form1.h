#pragma once
// The main window: the menu bar through which every chapter of the book is
// reached, the hint frame with its pictures and the tips check box, and the
// start-up and closing of the program. Its contents menu is also the
// right-button popup of nearly every page.

#include "app/page.h"

#include <QIcon>
#include <QString>
#include <functional>
#include <vector>

// The program's title: the main window's caption (after three blanks) and
// the heading line of the about page.
QString programTitle();
// The program's window icon: the dish of the main window.
QIcon programIcon();

// Writes the tips flag ShowTips to the settings file (section "Tip", key
// "ss"), as the main window and the tips page do on every change.
void storeTipsFlag();

// One row of the main window's menu bar, in menu order. Level 0 stands on the
// menu bar; a row with a deeper level belongs to the last row above it with
// the level one less. "opens" names the page the item opens, or is empty for
// menus, separators and the items with behaviour of their own.
struct MainMenuRow {
    int level;
    const char *name;
    int index;             // index in its item array, -1 when not in one
    const char *caption;
    const char *opens;
};
const std::vector<MainMenuRow> &mainMenuRows();

class Form1 final : public rf::UiPage<Form1> {
public:
    Form1();
    ~Form1() override;

    struct Ui {
        rf::Frame *Frame2 = nullptr;
        rf::Image *Image1[4] = {};
        rf::Line *Line1[3] = {};
        rf::CheckBox *Check1 = nullptr;
        rf::CommandButton *Command2 = nullptr;
        rf::Timer *Timer1 = nullptr;
        rf::MenuItem *mnuFileItem = nullptr;
        rf::MenuItem *mnuIndexItem = nullptr;
        rf::MenuItem *mnuHelpItem = nullptr;
    };

    // The client area as designed, in twips (1008 × 617 pixels), below the
    // menu bar.
    static constexpr double kClientWidthTw = 15120, kClientHeightTw = 9255;

    // Centres a window on the screen by its outer size: top first, then left.
    void FormCenter(rf::Form &window);

    // The start-up opens the tips page (when asked for) and the about page
    // only once the main window has painted for the first time: the window
    // the user waits for does not wait for them. This opens them now if
    // they are still to come (nothing when they were opened already or the
    // main window closed first).
    void openStartPages();
    bool startPagesPending() const { return startPagesPending_; }

    // Ends the program once the main window has closed. The default leaves
    // the application's event loop at once, whatever windows are still
    // there; tests put a recorder in its place.
    static std::function<void()> endProgram;

private:
    void build(rf::Form &f) override;
    void buildMenus(rf::Form &f);
    void Form_Load() override;
    void Form_Unload() override;
    bool centresAtLoad() const override { return false; }

    void Command2_Click();
    void mnuExitItem_Click();
    void Check1_Click();
    void Timer1_Timer();
    void mnuGreekItem_Click();
    void popupContentsOver(rf::Control *c, double xTw, double yTw);

    friend UiPage;   // ui() reaches ui_
    Ui ui_{};
    bool startPagesPending_ = false;
};
