#pragma once
// A progress window seen by the logic: sets the named labels and the
// progress bar of a window, and closes the window when destroyed.

#include "platform/dialogs/Dialogs.h"

#include <QPointer>
#include <QWidget>

namespace vako::gui {

class WindowProgress : public ProgressWindow {
public:
    // Takes the window, shows it and deletes it at the end.
    explicit WindowProgress(QWidget* window);
    ~WindowProgress() override;

    void setLabel(const QString& label, const QString& text) override;
    void setRange(int minimum, int maximum) override;
    void setValue(int value) override;

    QWidget* window() const { return m_window; }

private:
    void refresh();
    QPointer<QWidget> m_window;
};

} // namespace vako::gui
