/*
 * Keeps the course window's state across calls: mode (1 after nouveau, 2 after modifier), numero
 * (the course on screen, NouveauCours before its first save, AucunCours when none is chosen), and
 * the stockeParJudoka and arret flags. Readers build the course list and, from the age groups in
 * Années and each member's birth year, the eligible and enrolled members of a course. Writes go
 * through enregistreMembres, which checks the entry, then calls ecrit inside one transaction and
 * restores numero when that fails.
 */
#include "club/courses/GestionCours.h"

#include "club/courses/FeuilleCours.h"
#include "club/members/Echec.h"
#include "common/EngineErrors.h"
#include "common/FieldText.h"
#include "platform/db/Recordset.h"
#include "platform/dialogs/Services.h"

#include <QSet>

namespace vako {

namespace {

const QString ErreurEnregistrement = QStringLiteral("Une erreur s'est produite. Essayez de nouveau");
const QString AucunChoisi = QStringLiteral("Il n'y a pas de cours de selectionné");

struct GroupeAnnees {
    int categorie = -1; // index among the eight boxes; -1: a group always taken
    QList<int> annees;  // the years it has (-1 left out)
};

// Années in its stored order.
QList<GroupeAnnees> lireGroupes(dao::Database& cat)
{
    QList<GroupeAnnees> groupes;
    auto rs = cat.openRecordset(QStringLiteral("SELECT * FROM Années"));
    for (; !rs->eof(); rs->moveNext()) {
        GroupeAnnees g;
        // A category name that is not one of the eight boxes gives -1, so repartit always takes
        // that group.
        g.categorie = ChampsCours::categories().indexOf(fieldText(*rs, QStringLiteral("Catégorie_années")).trimmed(),
                                                         Qt::CaseInsensitive);
        for (const char* champ : {"Année1", "Année2", "Année3"}) {
            // Empty year fields read as -1 and are skipped, so a group may hold fewer than three
            // years.
            const int annee = fieldInt(*rs, QString::fromUtf8(champ), -1);
            if (annee > 0)
                g.annees << annee;
        }
        groupes << g;
    }
    return groupes;
}

struct Membre {
    int number = -1;
    int annee = -1;
    int ncours = -1;
    QString ligne;
};

// Every member, by birth date then name, read with one query.
QList<Membre> lireMembres(dao::Database& db)
{
    QList<Membre> membres;
    auto rs = db.openRecordset(QStringLiteral(
        "SELECT Number, nom_judoka, prénom_judoka, n_licence_judoka, date_de_naissance_du_judoka, ncours FROM Judokas "
        "ORDER BY date_de_naissance_du_judoka ASC, nom_judoka ASC, prénom_judoka ASC"));
    for (; !rs->eof(); rs->moveNext()) {
        Membre m;
        m.number = fieldInt(*rs, QStringLiteral("Number"), -1);
        const QVariant naissance = rs->value(QStringLiteral("date_de_naissance_du_judoka"));
        // A member with no birth date keeps annee -1 and is never eligible.
        if (!naissance.isNull())
            m.annee = naissance.toDate().year();
        m.ncours = fieldInt(*rs, QStringLiteral("ncours"), -1);
        m.ligne = ligneJudoka(fieldText(*rs, QStringLiteral("nom_judoka")), fieldText(*rs, QStringLiteral("prénom_judoka")),
                              m.annee, fieldText(*rs, QStringLiteral("n_licence_judoka")));
        membres << m;
    }
    return membres;
}

// The eligible and enrolled members of course `numero` (a negative number:
// a course not stored, whose enrolled list is empty).
ListesJudokas repartit(const QList<Membre>& membres, const QList<GroupeAnnees>& groupes, const SaisieCours& s,
                       int numero)
{
    ListesJudokas l;
    const bool stocke = numero >= 0;
    // pris lets the first matching group in table order win, so a member appears once even when
    // several groups hold their year.
    QSet<int> pris;
    for (const GroupeAnnees& g : groupes) {
        if (g.categorie >= 0 && !s.categories[size_t(g.categorie)])
            continue;
        // Senior is the eighth box (index 7). It also takes anyone born before one of its years:
        // with 2004 among its years, a member born in 1990 is retained.
        const bool senior = g.categorie == 7;
        for (const Membre& m : membres) {
            // Members already in this stored course go to inscrits, not eligibles.
            if (m.annee <= 0 || pris.contains(m.number) || (stocke && m.ncours == numero))
                continue;
            bool retenu = false;
            for (int annee : g.annees)
                retenu = retenu || m.annee == annee || (senior && m.annee < annee);
            if (retenu) {
                pris.insert(m.number);
                l.eligibles << EntreeListe{m.ligne, m.number};
            }
        }
    }
    // A course that is not stored has no enrolled members.
    if (stocke) {
        for (const Membre& m : membres)
            if (m.ncours == numero)
                l.inscrits << EntreeListe{m.ligne, m.number};
    }
    return l;
}

} // namespace

GestionCours::GestionCours(Services& services, const ClubIdentity& club, OuvreBaseClub ouvre, OuvreCategories categories)
    : m_services(services), m_club(club), m_ouvre(std::move(ouvre)), m_categories(std::move(categories))
{
}

void GestionCours::nouveau()
{
    mode = 1;
    numero = NouveauCours;
    stockeParJudoka = false;
    arret = false;
}

QList<EntreeListe> GestionCours::modifier()
{
    mode = 2;
    numero = AucunCours;
    stockeParJudoka = false;
    arret = false;
    QList<EntreeListe> l;
    try {
        auto db = m_ouvre();
        auto rs = db->openRecordset(QStringLiteral("SELECT Des_cours, n FROM Cours ORDER BY Des_cours ASC"));
        for (; !rs->eof(); rs->moveNext())
            l << EntreeListe{fieldText(*rs, QStringLiteral("Des_cours")), fieldInt(*rs, QStringLiteral("n"), -1)};
    } catch (const dao::DaoError& e) {
        logEngineError(e, "GestionCours::modifier");
    }
    return l;
}

std::optional<SaisieCours> GestionCours::choisit(int n)
{
    try {
        auto db = m_ouvre();
        auto rs = db->openRecordset(QStringLiteral("SELECT * FROM Cours WHERE n = ?"), {n});
        if (rs->eof())
            return std::nullopt;
        SaisieCours s;
        // The designation is upper-cased. Start times are trimmed and upper-cased and durations
        // only trimmed, while inactive days keep empty times.
        s.designation = fieldText(*rs, QStringLiteral("Des_cours")).toUpper();
        for (int i = 0; i < 8; ++i)
            s.categories[size_t(i)] = rs->value(ChampsCours::categories().at(i)).toBool();
        for (int i = 0; i < 7; ++i) {
            HoraireJour& j = s.jours[size_t(i)];
            j.actif = rs->value(ChampsCours::jours().at(i)).toBool();
            if (j.actif) {
                j.debut = fieldText(*rs, ChampsCours::heure(i)).trimmed().toUpper();
                j.duree = fieldText(*rs, ChampsCours::duree(i)).trimmed();
            }
        }
        // numero changes only when the course exists, so a failed choice keeps the previous
        // course.
        numero = n;
        return s;
    } catch (const dao::DaoError& e) {
        logEngineError(e, "GestionCours::choisit");
        return std::nullopt;
    }
}

bool GestionCours::designationEnDouble(const QString& texte)
{
    // Only a new course is checked; in modify mode the name is never refused here.
    if (mode != 1 || texte.isEmpty())
        return false;
    try {
        auto db = m_ouvre();
        // The course on screen, once stored, is not its own duplicate.
        auto rs = db->openRecordset(QStringLiteral("SELECT n FROM Cours WHERE Des_cours = ? AND n <> ?"),
                                    {texte.toUpper(), numero});
        if (rs->eof())
            return false;
    } catch (const dao::DaoError& e) {
        signaleEchec(m_services.dialogs, QStringLiteral("Une erreur c'est produite. Essayer de nouveau"), e);
        return false;
    }
    m_services.dialogs.inform(QStringLiteral("Le Cours que vous désignez est déjà enregistré. Vous devez donner un "
                                             "autre nom au cours que vous voullez créer."),
                              MsgIcon::Exclamation, QStringLiteral("Avertissement"));
    return true;
}

ListesJudokas GestionCours::listes(const SaisieCours& saisie)
{
    try {
        // The groups come from the database given by m_categories, the members from the club
        // database; a failure in either gives empty lists.
        const auto groupes = lireGroupes(*m_categories());
        auto db = m_ouvre();
        return repartit(lireMembres(*db), groupes, saisie, numero);
    } catch (const dao::DaoError& e) {
        logEngineError(e, "GestionCours::listes");
        return {};
    }
}

void GestionCours::ecrit(dao::Database& db, const SaisieCours& s, const QList<int>& membres)
{
    // A course row is written only for a new course or when no member is given. Adding members to
    // a stored course only updates their ncours.
    if (numero == NouveauCours || membres.isEmpty()) {
        std::unique_ptr<dao::Recordset> rs;
        if (numero == NouveauCours) {
            auto max = db.openRecordset(QStringLiteral("SELECT Max(n) AS m FROM Cours"));
            // The new number is the highest plus one, so courses 1, 2 and 5 give 6; a null maximum
            // falls back to 0, giving 1.
            const int n = max->eof() ? 1 : fieldInt(*max, QStringLiteral("m"), 0) + 1;
            max->close();
            rs = db.openRecordset(QStringLiteral("SELECT * FROM Cours WHERE n = ?"), {n});
            rs->addNew();
            rs->setValue(QStringLiteral("n"), n);
            numero = n;
        } else {
            rs = db.openRecordset(QStringLiteral("SELECT * FROM Cours WHERE n = ?"), {numero});
            // A stored number with no row gets a new row under that number.
            if (rs->eof()) {
                rs->addNew();
                rs->setValue(QStringLiteral("n"), numero);
            } else {
                rs->edit();
            }
        }
        rs->setValue(QStringLiteral("Des_cours"), s.designation.toUpper());
        for (int i = 0; i < 8; ++i)
            rs->setValue(ChampsCours::categories().at(i), s.categories[size_t(i)]);
        for (int i = 0; i < 7; ++i) {
            const HoraireJour& j = s.jours[size_t(i)];
            rs->setValue(ChampsCours::jours().at(i), j.actif);
            // Inactive days store a single space instead of the typed times.
            rs->setValue(ChampsCours::heure(i), j.actif ? j.debut.toUpper() : QStringLiteral(" "));
            rs->setValue(ChampsCours::duree(i), j.actif ? j.duree.toUpper() : QStringLiteral(" "));
        }
        rs->update();
    }
    // Each listed member moves to this course and leaves any previous one; for a new course,
    // numero is by now the number just assigned.
    for (int m : membres)
        db.execute(QStringLiteral("UPDATE Judokas SET ncours = ? WHERE Number = ?"), {numero, m});
}

bool GestionCours::enregistre(const SaisieCours& saisie, std::optional<int> Number)
{
    // With no Number the course is saved alone; with one, that member is enrolled, and for a
    // stored course only that member is updated.
    return enregistreMembres(saisie, [&](dao::Database&) { return Number ? QList<int>{*Number} : QList<int>{}; });
}

bool GestionCours::ajoute(const SaisieCours& saisie, int Number)
{
    // enregistreMembres clears this flag again on each of its paths.
    stockeParJudoka = true;
    return enregistre(saisie, Number);
}

bool GestionCours::ajouteTous(const SaisieCours& saisie)
{
    stockeParJudoka = true;
    // The eligible members are read on the same database as the write, after the transaction has
    // begun.
    return enregistreMembres(saisie, [&](dao::Database& db) {
        const auto groupes = lireGroupes(*m_categories());
        QList<int> membres;
        // For a new course numero is still negative here, so no one is excluded as already
        // enrolled.
        for (const EntreeListe& e : repartit(lireMembres(db), groupes, saisie, numero).eligibles)
            membres << e.id;
        return membres;
    });
}

bool GestionCours::enregistreMembres(const SaisieCours& saisie, const std::function<QList<int>(dao::Database&)>& membres)
{
    Dialogs& ui = m_services.dialogs;
    arret = false;
    // With no course chosen, the save is refused before the entry is checked.
    const QString refus = numero == AucunCours ? AucunChoisi : refusSaisie(saisie);
    if (!refus.isEmpty()) {
        ui.inform(refus, MsgIcon::Exclamation);
        arret = true;
        stockeParJudoka = false;
        return false;
    }
    // Saved because ecrit assigns a number to a new course; when the save fails, numero goes back
    // to NouveauCours.
    const int avant = numero;
    try {
        BusyCursor sablier(ui);
        auto db = m_ouvre();
        dao::Transaction transaction(*db);
        ecrit(*db, saisie, membres(*db));
        // Commit is reached only when the member list and every write succeeded.
        transaction.commit();
    } catch (const dao::DaoError& e) {
        numero = avant;
        stockeParJudoka = false;
        arret = true;
        signaleEchec(ui, ErreurEnregistrement, e);
        return false;
    }
    stockeParJudoka = false;
    return true;
}

QList<EntreeListe> GestionCours::listeCours()
{
    QList<EntreeListe> l;
    try {
        auto db = m_ouvre();
        auto rs = db->openRecordset(QStringLiteral("SELECT Des_cours, n FROM Cours ORDER BY Des_cours ASC"));
        for (; !rs->eof(); rs->moveNext()) {
            const int n = fieldInt(*rs, QStringLiteral("n"), -1);
            l << EntreeListe{ligneCours(fieldText(*rs, QStringLiteral("Des_cours")), n), n};
        }
    } catch (const dao::DaoError& e) {
        logEngineError(e, "GestionCours::listeCours");
    }
    return l;
}

bool GestionCours::coursChoisi(const EntreeListe* choisi)
{
    if (choisi)
        return true;
    m_services.dialogs.inform(AucunChoisi, MsgIcon::Exclamation);
    return false;
}

bool GestionCours::supprime(const EntreeListe* choisi)
{
    Dialogs& ui = m_services.dialogs;
    if (!coursChoisi(choisi))
        return false;
    ui.inform(QStringLiteral("Attention, les judokas inscrits dans ce cours se retrouveronts sans cours."),
              MsgIcon::Exclamation);
    // A warning, then a confirmation; any answer other than Ok cancels.
    if (ui.message(QStringLiteral("Etes-vous sûr de vouloir effacer ") + choisi->texte + QStringLiteral(" ?"),
                   MsgIcon::Question, MsgButtons::OkCancel)
        != MsgResult::Ok)
        return false;
    try {
        BusyCursor sablier(ui);
        auto db = m_ouvre();
        // The course and its members' marker go together.
        dao::Transaction transaction(*db);
        db->execute(QStringLiteral("DELETE FROM Cours WHERE n = ?"), {choisi->id});
        db->execute(QStringLiteral("UPDATE Judokas SET ncours = -2 WHERE ncours = ?"), {choisi->id});
        transaction.commit();
    } catch (const dao::DaoError& e) {
        signaleEchec(ui, ErreurEnregistrement, e);
        return false;
    }
    // Resetting numero when the course on screen is deleted makes a later save refuse instead of
    // writing that course again.
    if (numero == choisi->id)
        numero = AucunCours;
    return true;
}

bool GestionCours::imprime(const EntreeListe* choisi)
{
    if (!coursChoisi(choisi))
        return false;
    return FeuilleCours::imprime(m_services, m_club, m_ouvre, choisi->id);
}

} // namespace vako
