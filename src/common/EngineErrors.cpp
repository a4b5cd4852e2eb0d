/*
 * Logs engine errors to the vako.engine category and shows them to the user, counting each shown
 * error so an EngineErrorWatch can tell whether one was reported since it was made.
 */
#include "common/EngineErrors.h"

namespace vako {

Q_LOGGING_CATEGORY(lcEngine, "vako.engine")

namespace {
// Count of the engine errors shown to the user, for EngineErrorWatch. The
// program has one user-interface thread; tests run on it too.
thread_local quint64 g_reported = 0;
} // namespace

void logEngineError(const dao::DaoError& e, const char* where)
{
    // With no place given, the log line has no prefix.
    if (where)
        qCWarning(lcEngine, "%s: error %d: %s", where, e.number(), qUtf8Printable(e.description()));
    else
        qCWarning(lcEngine, "error %d: %s", e.number(), qUtf8Printable(e.description()));
}

void reportEngineError(Dialogs& ui, const dao::DaoError& e)
{
    logEngineError(e);
    // Counted before the message box opens, so a watch already sees it while the box is up.
    ++g_reported;
    ui.inform(QStringLiteral("Erreur n°%1 : %2").arg(e.number()).arg(e.description()), MsgIcon::Critical,
              QStringLiteral("Erreur"));
}

void reportEngineError(Dialogs& ui, const dao::DaoError& e, const QString& context)
{
    logEngineError(e);
    ++g_reported;
    ui.inform(QStringLiteral("%1\nErreur numéro %2\nMessage erreur : %3").arg(context, QString::number(e.number()), e.description()),
              MsgIcon::Critical, QStringLiteral("Erreur"));
}

void reportUnexpectedError(Dialogs& ui, const std::exception& e)
{
    qCWarning(lcEngine, "unexpected error: %s", e.what());
    ++g_reported;
    ui.inform(QStringLiteral("Une erreur s'est produite."), MsgIcon::Critical, QStringLiteral("Erreur"));
}

// The watch keeps the count at its creation; reported() compares against it, so only reports made
// afterwards on the same thread count.
EngineErrorWatch::EngineErrorWatch() : m_start(g_reported)
{
}

bool EngineErrorWatch::reported() const
{
    return g_reported != m_start;
}

} // namespace vako
