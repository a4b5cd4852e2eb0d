#pragma once
// The one route of engine errors to the user. An operation that catches an
// engine error it has no rule for shows it with its number and French
// message (reportEngineError) and answers failure; a window action runs
// under sansErreurMoteur so that nothing escapes through the event loop.
// Every caught error is logged under the category "vako.engine" (standard
// Qt logging: QT_LOGGING_RULES="vako.engine.debug=true" and the like).

#include "platform/db/DaoError.h"
#include "platform/dialogs/Dialogs.h"

#include <QLoggingCategory>
#include <exception>

namespace vako {

Q_DECLARE_LOGGING_CATEGORY(lcEngine)

// Logs the error (where: the operation that caught it).
void logEngineError(const dao::DaoError& e, const char* where = nullptr);

// Logs the error and shows "Erreur n°<number> : <message>" (critical icon,
// title "Erreur").
void reportEngineError(Dialogs& ui, const dao::DaoError& e);

// The same with what was being done: `context`, then the lines
// "Erreur numéro <number>" and "Message erreur : <message>".
void reportEngineError(Dialogs& ui, const dao::DaoError& e, const QString& context);

// A failure that is not the engine's: logged with what is known of it, and
// shown as "Une erreur s'est produite.".
void reportUnexpectedError(Dialogs& ui, const std::exception& e);

// Tells whether an engine error reached the user while it lived, so that a
// window does not follow the engine's message with a text that blames the
// user's input.
class EngineErrorWatch {
public:
    EngineErrorWatch();
    bool reported() const;

private:
    quint64 m_start;
};

// Runs a window action; an error escaping from it is reported instead of
// leaving through the event loop.
template <class Action>
void sansErreurMoteur(Dialogs& ui, Action&& action)
{
    try {
        action();
    } catch (const dao::DaoError& e) {
        reportEngineError(ui, e);
    } catch (const std::exception& e) {
        reportUnexpectedError(ui, e);
    }
}

} // namespace vako
