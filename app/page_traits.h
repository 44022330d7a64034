#pragma once
// Per-page departures from the common page behaviours (window state,
// borders, centring, activation, Enter key, standard menu captions).
#include <QString>
#include <QStringList>
#include <map>
#include <vector>

namespace rf::traits {

bool opensAtDesignSize(const QString &page);
bool fixedBorder(const QString &page);
bool hasMaxButton(const QString &page);
bool hasMinButton(const QString &page);
bool hasCommonActivation(const QString &page);   // press Command1, focus Text1
bool hasOwnActivation(const QString &page);      // an activation of its own
bool centresAtLoad(const QString &page);
// Whether the page opens centred on the screen by its window's own start
// position, before (and without) any start-up code of its own.
bool centredByStartPosition(const QString &page);
// Whether releasing the right button over the page's own surface pops up
// the contents menu.
bool hasContentsPopup(const QString &page);
// Whether Enter in this box moves the focus on (and is discarded).
bool enterMovesFocus(const QString &page, const QString &box, bool multiLine, bool locked);

struct StandardCaption {
    QString caption;
    bool onMenuBar = false;   // the item stands directly on the menu bar
};
// The caption of a standard item ("mnuPrintItem", "mnuExitItem",
// "mnuTheoryItem", "mnuAboutItem") on this page.
StandardCaption standardCaption(const QString &page, const QString &item);

} // namespace rf::traits
