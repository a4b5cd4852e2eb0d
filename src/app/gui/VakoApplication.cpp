/*
 * Wraps each event dispatch in a nesting counter and a catch: an engine error or standard
 * exception thrown while a receiver handles an event is shown through the dialogs when they are
 * set, logged otherwise, and the event then counts as unhandled.
 */
#include "app/gui/VakoApplication.h"

#include "common/EngineErrors.h"

namespace vako::gui {

bool VakoApplication::notify(QObject* receiver, QEvent* event)
{
    // The counter is dropped in the destructor, so m_enCours comes back down even when the
    // dispatch throws.
    struct EnCours {
        int& n;
        explicit EnCours(int& compte) : n(compte) { ++n; }
        ~EnCours() { --n; }
    } enCours(m_enCours);
    try {
        return QApplication::notify(receiver, event);
    } catch (const dao::DaoError& e) {
        qCWarning(lcEngine, "escaped a window action");
        if (m_dialogs)
            reportEngineError(*m_dialogs, e);
        else
            logEngineError(e, "notify");
    } catch (const std::exception& e) {
        qCWarning(lcEngine, "escaped a window action");
        if (m_dialogs)
            reportUnexpectedError(*m_dialogs, e);
        else
            qCWarning(lcEngine, "unexpected error: %s", e.what());
    }
    return false;
}

} // namespace vako::gui
