/*
 * Shows input warnings as OK-only information boxes; inputOk shows one only when its check fails.
 */
#include "app/input_check.h"

#include "platform/messages.h"

namespace rf {

void inputMessage(const QString &text, const QString &title)
{
    msgBox(text, Information | OKOnly, title);
}

bool inputOk(bool ok, const QString &text, const QString &title)
{
    if (!ok)
        inputMessage(text, title);
    return ok;
}

} // namespace rf
