/*
 * Shows every status text of the Qt dialogs in a status bar.
 */
#include "platform/gui/StatusBarSink.h"

#include "platform/gui/QtDialogs.h"

#include <QPointer>
#include <QStatusBar>

namespace vako {

void showStatusIn(Dialogs& dialogs, QStatusBar* bar)
{
    auto* qt = dynamic_cast<QtDialogs*>(&dialogs);
    if (!qt || !bar)
        return;
    // The sink outlives nothing: a deleted bar is skipped.
    QPointer<QStatusBar> target = bar;
    qt->addStatusSink(bar, [target](const QString& text) {
        if (target)
            target->showMessage(text);
    });
}

} // namespace vako
