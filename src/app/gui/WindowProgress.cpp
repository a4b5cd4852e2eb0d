/*
 * Drives a progress window through its children: labels found by object name, the first
 * QProgressBar child for range and value. Each visible change pumps pending non-input events, so
 * the window repaints while the work keeps the user interface thread busy.
 */
#include "app/gui/WindowProgress.h"

#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>

namespace vako::gui {

WindowProgress::WindowProgress(QWidget* window) : m_window(window)
{
    // m_window is a QPointer: once the window is deleted elsewhere it reads null, and every method
    // here then does nothing.
    if (m_window) {
        m_window->show();
        m_window->raise();
        refresh();
    }
}

WindowProgress::~WindowProgress()
{
    if (m_window) {
        m_window->close();
        delete m_window.data();
    }
}

void WindowProgress::setLabel(const QString& label, const QString& text)
{
    if (!m_window)
        return;
    if (auto* l = m_window->findChild<QLabel*>(label)) {
        l->setText(text);
        refresh();
    }
}

void WindowProgress::setRange(int minimum, int maximum)
{
    if (!m_window)
        return;
    // No refresh here; the new range shows with the next setValue or setLabel.
    if (auto* bar = m_window->findChild<QProgressBar*>())
        bar->setRange(minimum, maximum);
}

void WindowProgress::setValue(int value)
{
    if (!m_window)
        return;
    if (auto* bar = m_window->findChild<QProgressBar*>()) {
        bar->setValue(value);
        refresh();
    }
}

// The operation runs on the user interface thread: let the window paint
// itself without taking the user's input.
void WindowProgress::refresh()
{
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

} // namespace vako::gui
