#pragma once
// A competition window that records what the database class asks of it,
// and helpers that create an open competition file for a test or benchmark.

#include "competition/session/Class6.h"
#include "support/FreshRoot.h"
#include "support/ScriptedDialogs.h"

namespace vako::test {

class RecordingCompetitionWindow : public CompetitionWindow {
public:
    void setCaption(const QString& c) override { m_caption = c; }
    QString caption() const override { return m_caption; }
    void Active_menus(bool enabled) override { menusEnabled = enabled; ++menuCalls; }
    void Ferme_pages() override { ++pagesClosed; }
    QString m_caption = QStringLiteral("Compétition");
    bool menusEnabled = false;
    int menuCalls = 0;
    int pagesClosed = 0;
};

// Creates (without password) and opens the competition file `path`; the
// scripted dialogs are left empty.
inline void createCompetition(Class6& c6, ScriptedDialogs& dialogs, const QString& path)
{
    dialogs << Answer::no();
    c6.opendb_compet(path);
}

// The same in the test's root; returns the file's path.
inline QString openNewCompetition(Class6& c6, ScriptedDialogs& dialogs, const QString& name = QStringLiteral("essai.cmp"))
{
    const QString path = testRoot() + QLatin1Char('/') + name;
    createCompetition(c6, dialogs, path);
    return path;
}

} // namespace vako::test
