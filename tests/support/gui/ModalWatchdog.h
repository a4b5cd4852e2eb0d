#pragma once
// Watches for modal windows (message boxes, dialogs) while a window test
// runs. A modal window the test announced with expect() is handed to its
// handler, in order; any other is recorded, closed and fails the test, so
// that a run never hangs on a window nobody answers. A window still open
// after its handler (a refused entry) goes to the next handler; a modal
// window opened by a handler (a message over the dialog) too.
//
// The window test main keeps one watchdog for every test; a watchdog the
// test makes itself takes over while it lives (the latest one made answers).

#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <deque>
#include <functional>

class QTimer;

namespace vako::test {

class ModalWatchdog : public QObject {
    Q_OBJECT
public:
    // Deals with the modal window; the handler answers it (clicks, types,
    // accepts) before returning.
    using Handler = std::function<void(QWidget* modal)>;

    explicit ModalWatchdog(bool failOnUnexpected = true);
    ~ModalWatchdog() override;  // fails the test when expected windows never came

    // The next modal window goes to `handler`.
    ModalWatchdog& expect(Handler handler);

    // Ready-made handlers. A message box: clicks `button` (Escape when
    // NoButton), after keeping its text, title and icon when asked.
    struct Box {
        QString title, text;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QStringList buttons;  // button texts
    };
    static Handler clickMessage(QMessageBox::StandardButton button = QMessageBox::NoButton,
                                Box* seen = nullptr);
    // A dialog of class T: runs `act` on it (which closes it).
    template <class T>
    static Handler onDialog(std::function<void(T*)> act)
    {
        return [act](QWidget* w) {
            T* d = qobject_cast<T*>(w);
            if (!d) {
                failWrongWindow(w, T::staticMetaObject.className());
                closeModal(w);
                return;
            }
            act(d);
        };
    }

    // Descriptions ("title: text") of every modal window seen, and of those
    // closed unasked.
    const QStringList& seen() const { return m_seen; }
    const QStringList& unexpected() const { return m_unexpected; }
    int pending() const { return int(m_expected.size()); }

    static QString describe(QWidget* modal);
    // Closes a modal window as "cancel" would.
    static void closeModal(QWidget* modal);

private:
    void check();
    static void failWrongWindow(QWidget* w, const char* expected);

    QTimer* m_timer = nullptr;
    std::deque<Handler> m_expected;
    QStringList m_seen, m_unexpected;
    QList<QWidget*> m_handling;  // windows whose handler is running
    bool m_fail = true;
};

// Makes the window test main give every test a watchdog of its own.
void watchEveryTest();

} // namespace vako::test
