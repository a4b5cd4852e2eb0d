/*
 * Answers modal windows as they appear, polling every 10 ms. Each check gives the active modal
 * widget to the next queued handler. With none queued, it closes the window, records it, and fails
 * the test if asked to. Only the latest living watchdog acts, so one a test makes takes over from
 * the per-test one. Handlers run from a zero-delay timer while their window sits in m_handling;
 * the destructor fails the test for handlers never used.
 */
#include "support/gui/ModalWatchdog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>

namespace vako::test {

namespace {

// The watchdogs alive, the latest made last: only that one answers.
QList<ModalWatchdog*>& living()
{
    static QList<ModalWatchdog*> list;
    return list;
}

class WatchEveryTest : public ::testing::EmptyTestEventListener {
public:
    // Each test gets a watchdog with the default argument; resetting it at the test's end runs its
    // check for handlers left unused.
    void OnTestStart(const ::testing::TestInfo&) override { m_watchdog = std::make_unique<ModalWatchdog>(); }
    void OnTestEnd(const ::testing::TestInfo&) override { m_watchdog.reset(); }

private:
    std::unique_ptr<ModalWatchdog> m_watchdog;
};

} // namespace

// Google Test takes ownership of listeners appended this way.
void watchEveryTest()
{
    ::testing::UnitTest::GetInstance()->listeners().Append(new WatchEveryTest);
}

ModalWatchdog::ModalWatchdog(bool failOnUnexpected) : m_fail(failOnUnexpected)
{
    living().append(this);
    m_timer = new QTimer(this);
    m_timer->setInterval(10);
    connect(m_timer, &QTimer::timeout, this, &ModalWatchdog::check);
    m_timer->start();
}

ModalWatchdog::~ModalWatchdog()
{
    living().removeOne(this);
    // Handlers still queued mean the test expected windows that never came.
    if (!m_expected.empty())
        ADD_FAILURE() << m_expected.size() << " expected modal window(s) never shown";
}

ModalWatchdog& ModalWatchdog::expect(Handler handler)
{
    m_expected.push_back(std::move(handler));
    return *this;
}

QString ModalWatchdog::describe(QWidget* modal)
{
    // A message box is described by its title and text, any other window by its title and class
    // name.
    if (auto* box = qobject_cast<QMessageBox*>(modal))
        return box->windowTitle() + QStringLiteral(": ") + box->text();
    return modal->windowTitle() + QStringLiteral(" (") + QString::fromLatin1(modal->metaObject()->className())
        + QLatin1Char(')');
}

void ModalWatchdog::closeModal(QWidget* modal)
{
    // Escape first, as a user would; a window that ignores it is made to go.
    QTest::keyClick(modal, Qt::Key_Escape);
    // Escape may already have closed the window; otherwise a dialog is rejected, and any other
    // widget is closed.
    if (!modal->isVisible())
        return;
    if (auto* dialog = qobject_cast<QDialog*>(modal))
        dialog->done(QDialog::Rejected);
    else
        modal->close();
}

void ModalWatchdog::failWrongWindow(QWidget* w, const char* expected)
{
    ADD_FAILURE() << "expected a " << expected << ", got " << describe(w).toStdString();
}

void ModalWatchdog::check()
{
    // Older watchdogs stay idle while a newer one lives.
    if (living().constLast() != this)
        return;
    QWidget* modal = QApplication::activeModalWidget();
    // A window already handed to a handler is skipped until its handler returns, so it is not
    // handled twice.
    if (!modal || !modal->isVisible() || m_handling.contains(modal))
        return;
    m_seen << describe(modal);
    if (m_expected.empty()) {
        m_unexpected << describe(modal);
        if (m_fail)
            ADD_FAILURE() << "unexpected modal window closed: " << describe(modal).toStdString();
        closeModal(modal);
        return;
    }
    // The handler runs from a timer of its own: a timer does not fire
    // again while its slot runs, and a handler may open a further modal
    // window that the watch must see.
    Handler handler = std::move(m_expected.front());
    m_expected.pop_front();
    m_handling << modal;
    QPointer<QWidget> target = modal;
    // The QPointer drops the call if the window was deleted before the timer fired. The raw
    // pointer is kept only to remove the entry from m_handling.
    QTimer::singleShot(0, this, [this, handler = std::move(handler), target, modal]() {
        if (target)
            handler(target);
        m_handling.removeOne(modal);
    });
}

ModalWatchdog::Handler ModalWatchdog::clickMessage(QMessageBox::StandardButton button, Box* seen)
{
    return [button, seen](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        if (!box) {
            failWrongWindow(w, "QMessageBox");
            closeModal(w);
            return;
        }
        // The box is copied before any click, with every button's text in order.
        if (seen) {
            seen->title = box->windowTitle();
            seen->text = box->text();
            seen->icon = box->icon();
            seen->buttons.clear();
            for (QAbstractButton* b : box->buttons())
                seen->buttons << b->text();
        }
        // A box lacking the requested button is closed as a user would close it, with no failure
        // added.
        if (QAbstractButton* b = box->button(button))
            b->click();
        else
            closeModal(box);
    };
}

} // namespace vako::test
