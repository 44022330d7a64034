/*
 * Shows the picture that PatternFile names. Form_Load loads it on the page's first opening, and
 * showCurrentPattern reloads it itself when the page was already loaded, before calling show().
 */
#include "pages/wire_catalogues/Form180b.h"

#include "lib/module1.h"
#include "platform/picture_files.h"

void Form180b::build(rf::Form &form)
{
    form.setCaption(QStringLiteral("Λοβός ακτινοβολίας κεραίας"));
    form.setClientSize(5760, 6480);   // a pattern picture is 380 × 380 pixels
    form.setBackColor(Qt::white);
    ui_.Command1 = form.button(QStringLiteral("Command1"), 2040, 5880, 1680, 450, QStringLiteral("Κλείσιμο"));
    ui_.Command1->Click = [this] { unload(); };
}

void Form180b::Form_Load() { loadPattern(); }

void Form180b::loadPattern()
{
    const QString path = PatternFile.toString();
    // shown_ holds the found file path only when the picture loaded; otherwise it is emptied.
    shown_ = form().loadPicture(path) ? rf::findPictureFile(path) : QString();
}

void Form180b::showCurrentPattern()
{
    const bool wasLoaded = isLoaded();
    load();
    if (wasLoaded)
        loadPattern();
    show();
}

RF_REGISTER_PAGE(Form180b);
