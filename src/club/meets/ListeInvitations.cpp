/*
 * Builds the invitation list of a meet from the club's members. Initialise reads every member once
 * into m_membres, then puts into m_candidats the indices of the members whose birth year and
 * licence letter fit an invited category. m_candidats and m_choisis hold indices into m_membres;
 * ajoute, enleve and their all-at-once forms move indices between the two lists, and each member's
 * choisi flag follows the move. imprime then walks the categories and sends one named sheet per
 * chosen member through an ImpressionInvitation batch. Initialise must run before the other calls,
 * since they index m_membres.
 */
#include "club/meets/ListeInvitations.h"

#include "club/meets/Categories.h"
#include "common/EngineErrors.h"
#include "platform/db/Recordset.h"
#include "platform/dialogs/Services.h"

#include <QLocale>

namespace vako {

QString MembreInvite::ligne() const
{
    // For example "NOM Prénom (2012), n° licence : F123"; an invalid birth date leaves "()".
    return QStringLiteral("%1 %2 (%3), n° licence : %4")
        .arg(nom, prenom, naissance.isValid() ? QString::number(naissance.year()) : QString(), licence);
}

QChar MembreInvite::sexe() const
{
    // The licence's first letter in capitals; an empty licence gives a null QChar, which matches
    // neither 'M' nor 'F'.
    return licence.isEmpty() ? QChar() : licence.at(0).toUpper();
}

ListeInvitations::ListeInvitations(Services& services, OuvreBaseClub ouvre)
    : m_services(services), m_ouvre(std::move(ouvre))
{
}

bool ListeInvitations::Initialise(const Rencontre& r)
{
    // Cleared first, so a failed read leaves every list empty.
    m_membres.clear();
    m_candidats.clear();
    m_choisis.clear();
    try {
        m_categories = lireCategoriesRencontre(m_services.dialogs);
        auto db = m_ouvre();
        // Oldest first, then by name; this order becomes the order of the candidates.
        auto rs = db->openRecordset(QStringLiteral(
            "SELECT Number, nom_judoka, prénom_judoka, n_licence_judoka, ceinture, Date_de_naissance_du_judoka "
            "FROM Judokas ORDER BY Date_de_naissance_du_judoka ASC, nom_judoka ASC, prénom_judoka ASC"));
        for (; !rs->eof(); rs->moveNext()) {
            MembreInvite m;
            m.number = rs->value(0).toInt();
            m.nom = rs->value(1).toString();
            m.prenom = rs->value(2).toString();
            m.licence = rs->value(3).toString().trimmed();
            m.ceinture = rs->value(4).toString();
            m.naissance = rs->value(5).toDate();
            m_membres << m;
        }
    } catch (const dao::DaoError& e) {
        reportEngineError(m_services.dialogs, e);
        return false;
    }
    for (const LigneAnnees& l : m_categories) {
        // Groups without a pair index are skipped. Pair p stands for the meet's categories 2p and
        // 2p+1.
        const int paire = paireDuGroupe(l.groupe);
        if (paire < 0)
            continue;
        // Bit 1 is set when category 2p is invited and bit 2 when 2p+1 is. A value of 1 keeps
        // licences starting with M, 2 keeps those starting with F, 3 keeps both, and 0 skips the
        // row.
        const int voulu = (r.invite(2 * paire) ? 1 : 0) + (r.invite(2 * paire + 1) ? 2 : 0);
        if (voulu == 0)
            continue;
        const bool senior = paire == 6;
        for (int i = 0; i < m_membres.size(); ++i) {
            const MembreInvite& m = m_membres[i];
            const int annee = m.naissance.isValid() ? m.naissance.year() : -1;
            // For pair 6, a member that appartient accepts is also taken.
            const bool dedans = neDansAnnees(l, annee) || (senior && appartient(l, annee));
            if (!dedans)
                continue;
            if ((voulu == 1 && m.sexe() != QLatin1Char('M')) || (voulu == 2 && m.sexe() != QLatin1Char('F')))
                continue;
            // A member matched by two rows is added only once.
            if (!m_candidats.contains(i))
                m_candidats << i;
        }
    }
    return true;
}

bool ListeInvitations::deplace(QList<int>& de, QList<int>& vers, int ligne, bool choisi)
{
    // ligne is the position in the source list, not in m_membres; -1, when no line is selected,
    // brings the message.
    if (ligne < 0 || ligne >= de.size()) {
        m_services.dialogs.inform(QStringLiteral("La ligne du judoka doit être sur-lignée en bleu."));
        return false;
    }
    const int i = de.takeAt(ligne);
    m_membres[i].choisi = choisi;
    // The moved member goes to the end of the other list.
    vers << i;
    return true;
}

bool ListeInvitations::ajoute(int ligne)
{
    return deplace(m_candidats, m_choisis, ligne, true);
}

bool ListeInvitations::enleve(int ligne)
{
    return deplace(m_choisis, m_candidats, ligne, false);
}

void ListeInvitations::ajouteTous()
{
    BusyCursor sablier(m_services.dialogs);
    for (int i : m_candidats)
        m_membres[i].choisi = true;
    // The candidates keep their order and are appended after the members already chosen.
    m_choisis << m_candidats;
    m_candidats.clear();
}

void ListeInvitations::enleveTous()
{
    BusyCursor sablier(m_services.dialogs);
    for (int i : m_choisis)
        m_membres[i].choisi = false;
    m_candidats << m_choisis;
    m_choisis.clear();
}

bool ListeInvitations::imprime(const Rencontre& r, ImpressionInvitation& impression, bool separe)
{
    // The first sheet printed begins a new document.
    impression.nouveauDocument = true;
    bool imprime = false;
    for (const LigneAnnees& l : m_categories) {
        bool dansCategorie = false;
        for (const MembreInvite& m : m_membres) {
            // Unchosen members and members without a valid birth date get no sheet.
            if (!m.choisi || !m.naissance.isValid() || !appartient(l, m.naissance.year()))
                continue;
            // The blank sheet goes between two categories, never at the end.
            if (imprime && !dansCategorie && separe)
                impression.feuilleBlanche();
            // Set before each sheet, so that Imprimer follows the sheet with a new page instead of
            // ending the document.
            impression.Implist = true;
            // The dotted weight leaves room to write it by hand.
            LigneInvitation feuille{m.nom, m.prenom, m.ceinture, QStringLiteral("................... Kg"), m.ceinture,
                                    QLocale().toString(m.naissance, QLocale::ShortFormat), m.licence,
                                    QStringLiteral("N° de Licence* : ")};
            if (!impression.Imprimer(r, feuille)) {
                // Cancelled dialog or failure (already said): nothing more.
                impression.abandonLot();
                return false;
            }
            dansCategorie = imprime = true;
        }
    }
    // When no sheet was printed, the batch flag is dropped and finLot is not called.
    if (!imprime) {
        impression.Implist = false;
        return false;
    }
    // finLot sends the document, and its failure makes imprime return false.
    return impression.finLot();
}

} // namespace vako
