/*
 * Builds the attendance grid of a course and stores the click on one of its cells. colonnes picks
 * the seven column dates from a start day and the course's weekdays. Presence::charge reads the
 * course, then asks Presences for the states of the whole date range in one query, then reads the
 * course's members and fills one row each. Presence::clique moves a state on through Presences
 * and, when the write fails, reads the stored state back. Each method opens the club database
 * through m_ouvre and lets it go on return.
 */
#include "club/courses/GrillePresences.h"

#include "club/courses/Class12.h"
#include "club/courses/Cours.h"
#include "club/courses/Presences.h"
#include "club/members/Echec.h"
#include "common/EngineErrors.h"
#include "common/FieldText.h"
#include "common/NameCase.h"
#include "platform/db/Recordset.h"
#include "platform/dialogs/Services.h"

namespace vako {

namespace GrillePresences {

bool estJourDeCours(const QDate& d, const JoursDeCours& jours)
{
    // QDate numbers Monday 1 to Sunday 7, so minus one gives the index in JoursDeCours, Lundi
    // first.
    return jours[size_t(d.dayOfWeek() - 1)];
}

QList<QDate> colonnes(const QDate& depart, const JoursDeCours& jours)
{
    // With no course day the inner search is skipped, and the columns are simply the days that
    // follow one by one.
    const bool aucunJour = std::none_of(jours.begin(), jours.end(), [](bool b) { return b; });
    // The start day is always the first column, even when it is not a course day. Example: Monday
    // and Wednesday courses from Tuesday 2 January 2024 give Tue 2, Wed 3, Mon 8, Wed 10, Mon 15,
    // Wed 17, Mon 22.
    QList<QDate> dates{depart};
    while (dates.size() < NbColonnes) {
        QDate d = dates.last().addDays(1);
        // A week holds every weekday: the search ends within seven days.
        for (int i = 0; i < 7 && !aucunJour && !estJourDeCours(d, jours); ++i)
            d = d.addDays(1);
        dates << d;
    }
    return dates;
}

QString enTete(const QDate& d)
{
    return Class12::Jour_En_Lettres(d, QStringLiteral("C")) + QLatin1Char('\n') + QString::number(d.day())
        + QLatin1Char('\n') + Class12::Mois_En_Lettres(d, QStringLiteral("C"));
}

QString infoBulle(const QString& nom, const QString& prenom, const QDate& d)
{
    return nom + QLatin1Char(' ') + prenom + QLatin1Char(' ') + Class12::Jour_En_Lettres(d, QStringLiteral("C"))
        + QLatin1Char(' ') + QString::number(d.day()) + QLatin1Char('-') + Class12::Mois_En_Lettres(d, QStringLiteral("C"))
        + QLatin1Char('-') + QString::number(d.year());
}

} // namespace GrillePresences

Presence::Presence(Services& services, OuvreBaseClub ouvre) : m_services(services), m_ouvre(std::move(ouvre)) {}

QList<EntreeListe> Presence::listeCours()
{
    QList<EntreeListe> l;
    try {
        auto db = m_ouvre();
        auto rs = db->openRecordset(QStringLiteral("SELECT Des_cours, n FROM Cours ORDER BY Des_cours ASC"));
        // A line whose n cannot be read carries -1 as its id.
        for (; !rs->eof(); rs->moveNext())
            l << EntreeListe{fieldText(*rs, QStringLiteral("Des_cours")), fieldInt(*rs, QStringLiteral("n"), -1)};
    } catch (const dao::DaoError& e) {
        logEngineError(e, "Presence::listeCours");
    }
    return l;
}

std::optional<GrillePresence> Presence::charge(int n, const QDate& depart)
{
    GrillePresence g;
    g.n = n;
    try {
        auto db = m_ouvre();
        auto cours = db->openRecordset(QStringLiteral("SELECT * FROM Cours WHERE n = ?"), {n});
        // A course that is gone leaves the title empty and every day false, so the columns become
        // consecutive days; its members are still read by ncours.
        if (!cours->eof()) {
            g.titre = fieldText(*cours, QStringLiteral("Des_cours"));
            for (int i = 0; i < 7; ++i)
                g.jours[size_t(i)] = cours->value(ChampsCours::jours().at(i)).toBool();
        }
        // Closed before the next queries are opened on the same database.
        cours->close();
        g.dates = GrillePresences::colonnes(depart, g.jours);
        // The states of all members over the whole column range in one read; each cell then looks
        // itself up in this hash instead of costing a query.
        const auto etats = Presences::etatsDuCours(*db, n, g.dates.first(), g.dates.last());
        auto rs = db->openRecordset(QStringLiteral("SELECT Number, nom_judoka, prénom_judoka FROM Judokas WHERE ncours = ? "
                                                   "ORDER BY nom_judoka ASC, prénom_judoka ASC"),
                                    {n});
        for (; !rs->eof(); rs->moveNext()) {
            RangPresence r;
            r.number = fieldInt(*rs, QStringLiteral("Number"), -1);
            r.nom = fieldText(*rs, QStringLiteral("nom_judoka"));
            r.prenom = nameCase(fieldText(*rs, QStringLiteral("prénom_judoka")));
            // A member and date without a stored state show "?".
            for (const QDate& d : g.dates)
                r.etats << etats.value(Presences::cle(r.number, d), QStringLiteral("?"));
            g.rangs << r;
        }
    } catch (const dao::DaoError& e) {
        reportEngineError(m_services.dialogs, e);
        return std::nullopt;
    }
    return g;
}

QString Presence::clique(int number, const QDate& jour, const QString& etat)
{
    const QString nouveau = Presences::suivant(etat);
    try {
        auto db = m_ouvre();
        Presences::Change_Presence(*db, number, jour, nouveau);
        return nouveau;
    } catch (const dao::DaoError& e) {
        signaleEchec(m_services.dialogs, QStringLiteral("Une erreur s'est produite. Essayez de nouveau"), e);
    }
    // Reached only when the write failed: the cell must show what is really stored, not the state
    // the click wanted.
    try {
        auto db = m_ouvre();
        return Presences::Teste_Presence(*db, number, jour);
    } catch (const dao::DaoError& e) {
        logEngineError(e, "Presence::clique");
        // When the read fails too, the state shown before the click stays.
        return Presences::normalise(etat);
    }
}

} // namespace vako
