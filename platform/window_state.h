#pragma once
// The program's windows as the window manager sees them, and what the
// program undoes or keeps apart of what the window manager does to them.

class QWidget;

namespace rf {

// A window the user minimised comes back as it was before (maximised or at
// its size) and is activated once the window system has mapped it again;
// false, and nothing done, for a window that is not minimised.
bool restoreIfMinimised(QWidget &window);

// The page window the program activated last, by showing it or because the
// user chose it. A message box belongs to it: the box stands over it, and
// when the box closes the window manager gives the focus back to it rather
// than to a window of its own choosing. Under a window manager the toolkit
// learns of an activation only later, so its own active window can still
// be the one the user clicked in.
void setActivatedWindow(QWidget *window);
// The window a message box or dialog of the program belongs to: the one
// activated last while it is on screen, else the toolkit's active window.
QWidget *ownerWindow();

// True while a message box or dialog of the program is open: no window of
// the program can be chosen by the user then, so a window the window
// manager activates meanwhile is its own doing.
bool modalOpen();

// When a message box or dialog closes, the window manager hands the focus
// on to a window of its choosing, often another page. The program asks for
// the window the box belonged to instead; until it is active again (and at
// most a second after the action the box closed in), the activation of
// another window is the window manager's, not a user's: true for it. A box
// that never took the focus from its window (a scripted one) leaves
// nothing to settle.
bool focusMovedByWindowManager(QWidget *reported);
// Asks the window manager to activate `window` again when it is on screen
// and not the active window; false when there was nothing to ask.
bool handFocusBack(QWidget *window);

} // namespace rf
