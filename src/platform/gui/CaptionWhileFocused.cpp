/*
 * Shows a window's caption in a status bar while one box holds the focus, through an event filter
 * that the box owns.
 */
#include "platform/gui/CaptionWhileFocused.h"

#include <QEvent>
#include <QPointer>
#include <QStatusBar>
#include <QWidget>

namespace vako {
namespace {

class CaptionFilter : public QObject {
public:
    // Parented to the box, the filter is deleted with it; the bar is held by a QPointer, so a
    // destroyed bar is simply skipped.
    CaptionFilter(QWidget* box, QStatusBar* bar) : QObject(box), m_box(box), m_bar(bar) {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_box && m_bar) {
            if (event->type() == QEvent::FocusIn)
                m_bar->showMessage(m_box->window()->windowTitle());
            else if (event->type() == QEvent::FocusOut)
                m_bar->clearMessage();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget* m_box;
    QPointer<QStatusBar> m_bar;
};

} // namespace

void showCaptionWhileFocused(QWidget* box, QStatusBar* bar)
{
    box->installEventFilter(new CaptionFilter(box, bar));
}

} // namespace vako
