/*
 * Keeps the Clubs table: it lists names and records, finds a club by name, checks a typed record,
 * then adds, changes or deletes it. Every action opens the database anew through the opener and
 * reads the whole table in club-name order. A loaded club is remembered only by its position in
 * that order and the record read there. Before a change or deletion placeSur goes back to that
 * position and compares, so a table changed in between gives Perimee instead of touching another
 * row. Engine errors are caught and shown, never passed on.
 */
#include "club/members/RepertoireClubs.h"

#include "club/members/Echec.h"
#include "common/EngineErrors.h"
#include "common/FieldText.h"
#include "platform/db/Recordset.h"
#include "platform/dialogs/Services.h"

namespace vako {

namespace {

const QString Requete = QStringLiteral("SELECT * FROM Clubs ORDER BY Nom_du_club");
const QString ErreurLecture = QStringLiteral("Une erreur c'est produite. Essayer de nouveau");

FicheClub litFiche(const dao::Recordset& rs)
{
    const auto t = [&](const char* champ) { return fieldText(rs, QString::fromUtf8(champ)); };
    // Aggregate initialisation is positional: these fields must follow the order of FicheClub's
    // members.
    return {t("Nom_du_club"), t("nom_du_président"), t("adresse_du_président"), t("adresse_du_président_suite"),
            t("adresse_du_président_cp"), t("adresse_du_président_ville"), t("ntéléphone_du_club"),
            t("nlicence_du_club")};
}

// Any of ? , . ; ! # makes a text refused.
bool sansInterdit(const QString& t)
{
    for (QChar c : t)
        if (QStringLiteral("?,.;!#").contains(c))
            return false;
    return true;
}

// An empty text is refused as well.
bool valide(const QString& t) { return !t.isEmpty() && sansInterdit(t); }

// An empty text passes, so an empty licence or postcode has to be caught by the caller.
bool chiffres(const QString& t)
{
    for (QChar c : t)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

// Without its trailing blanks: a changed club gets one blank after each
// address line, which must not pile up save after save.
QString sansBlancsFinaux(QString t)
{
    while (t.endsWith(QLatin1Char(' ')))
        t.chop(1);
    return t;
}

// A failure of the list or the search: a plain box, the engine's number
// and message under the text.
void signaleLecture(Dialogs& ui, const dao::DaoError& e)
{
    logEngineError(e, "clubs");
    ui.message(texteEchec(ErreurLecture, e));
}

void ecrit(dao::Recordset& rs, const FicheClub& s, bool change)
{
    const auto v = [&](const char* champ, const QVariant& valeur) { rs.setValue(QString::fromUtf8(champ), valeur); };
    v("Nom_du_club", s.nom.toUpper());
    v("nom_du_président", s.responsable);
    if (change) {
        // On a change each address line loses its trailing blanks and gets exactly one: "12 rue "
        // saved twice stays "12 rue ".
        v("adresse_du_président", sansBlancsFinaux(s.adresse) + QLatin1Char(' '));
        v("adresse_du_président_suite", sansBlancsFinaux(s.adresseSuite) + QLatin1Char(' '));
    } else {
        v("adresse_du_président", s.adresse);
        // A new club keeps the address as typed, and a single blank stands for an empty
        // continuation.
        v("adresse_du_président_suite", s.adresseSuite.isEmpty() ? QStringLiteral(" ") : s.adresseSuite);
    }
    v("adresse_du_président_ville", s.ville);
    v("adresse_du_président_cp", s.codePostal);
    v("ntéléphone_du_club", s.telephone);
    // An empty licence is stored as a null value, not as an empty text.
    v("nlicence_du_club", s.licence.isEmpty() ? QVariant() : QVariant(s.licence));
}

// The record set positioned on the club loaded at its place; false when
// that place now holds something else.
bool placeSur(dao::Recordset& rs, const ClubTrouve& chargee)
{
    // A position out of range, for example after rows were deleted, counts as changed.
    if (chargee.position < 0 || chargee.position >= rs.recordCount())
        return false;
    rs.setAbsolutePosition(chargee.position);
    // Only a full match of the record read back proves the row is still the one that was loaded.
    return litFiche(rs) == chargee.fiche;
}

} // namespace

RepertoireClubs::RepertoireClubs(Services& services, OuvreBaseClub ouvre)
    : m_services(services), m_ouvre(std::move(ouvre))
{
}

std::optional<QStringList> RepertoireClubs::noms()
{
    try {
        auto db = m_ouvre();
        QStringList l;
        for (auto rs = db->openRecordset(Requete); !rs->eof(); rs->moveNext())
            l << fieldText(*rs, QStringLiteral("Nom_du_club"));
        return l;
    } catch (const dao::DaoError& e) {
        signaleLecture(m_services.dialogs, e);
        return std::nullopt;
    }
}

std::optional<QList<FicheClub>> RepertoireClubs::fiches()
{
    try {
        auto db = m_ouvre();
        QList<FicheClub> l;
        for (auto rs = db->openRecordset(Requete); !rs->eof(); rs->moveNext())
            l << litFiche(*rs);
        return l;
    } catch (const dao::DaoError& e) {
        signaleLecture(m_services.dialogs, e);
        return std::nullopt;
    }
}

std::optional<ClubTrouve> RepertoireClubs::cherche(const QString& nom)
{
    try {
        auto db = m_ouvre();
        auto rs = db->openRecordset(Requete);
        // position counts rows in Requete's order; it is the index placeSur later seeks with
        // setAbsolutePosition.
        for (int position = 0; !rs->eof(); rs->moveNext(), ++position)
            if (fieldText(*rs, QStringLiteral("Nom_du_club")) == nom)
                return ClubTrouve{position, litFiche(*rs)};
        // Not found is a default ClubTrouve, which differs from nothing, the result of a failed
        // read.
        return ClubTrouve{};
    } catch (const dao::DaoError& e) {
        signaleLecture(m_services.dialogs, e);
        return std::nullopt;
    }
}

bool RepertoireClubs::controle(const FicheClub& s)
{
    Dialogs& ui = m_services.dialogs;
    const auto refuse = [&](const char* texte) {
        ui.message(QString::fromUtf8(texte), MsgIcon::Exclamation);
        return false;
    };
    // Each refusal shows one box and stops, so the order of the checks decides which message is
    // seen.
    if (!valide(s.responsable))
        return refuse("Le nom du responsable n'est pas valide.");
    // Address and continuation are checked together: "" plus "Bat B" passes here, but the check
    // below refuses it because the first line is empty.
    if (!valide(s.adresse + s.adresseSuite))
        return refuse("L'adresse du responsable n'est pas valide.");
    if (!valide(s.telephone))
        return refuse("Le n° de téléphone du responsable n'est pas valide.");
    if (!chiffres(s.licence))
        return refuse("Le n° du club n'est pas valide.");
    // An empty licence passes the digit test and only brings an information box.
    if (s.licence.isEmpty())
        ui.message(QStringLiteral("Le n° du club n'est pas saisis."), MsgIcon::Information);
    // The postcode must be exactly five digits, so "7500" is refused.
    if (s.codePostal.size() != 5 || !chiffres(s.codePostal))
        return refuse("Le code postal n'est pas valide.");
    // By this point responsable and telephone cannot be empty, so this catches an empty club name
    // or an empty first address line.
    if (s.nom.isEmpty() || s.responsable.isEmpty() || s.adresse.isEmpty() || s.telephone.isEmpty()) {
        ui.message(QStringLiteral("Vous devez remplir toutes les cases"));
        return false;
    }
    return true;
}

Ecriture RepertoireClubs::enregistre(const FicheClub& saisie, const ClubTrouve& chargee)
{
    if (!controle(saisie))
        return Ecriture::Refusee;
    Dialogs& ui = m_services.dialogs;
    try {
        auto db = m_ouvre();
        auto rs = db->openRecordset(Requete);
        // A loaded club is edited in place; otherwise a new row is added.
        if (chargee.position >= 0) {
            if (!placeSur(*rs, chargee)) {
                ui.message(ErreurLecture);
                return Ecriture::Perimee;
            }
            rs->edit();
            ecrit(*rs, saisie, true);
        } else {
            rs->addNew();
            ecrit(*rs, saisie, false);
        }
        // update writes the edit or the new row, and the success box comes only after it returns.
        rs->update();
    } catch (const dao::DaoError& e) {
        reportEngineError(ui, e);
        return Ecriture::Refusee;
    }
    ui.inform(QStringLiteral("les modifications de ") + saisie.nom
              + QStringLiteral(" ont étées enregistrées avec succès"));
    return Ecriture::Faite;
}

Ecriture RepertoireClubs::supprime(const ClubTrouve& chargee)
{
    Dialogs& ui = m_services.dialogs;
    // With nothing loaded there is no question and no deletion.
    if (chargee.position < 0)
        return Ecriture::Refusee;
    if (!ui.askYesNo(QStringLiteral("Voulez-vous effacer les information de ") + chargee.fiche.nom
                     + QStringLiteral(" ?")))
        return Ecriture::Refusee;
    try {
        auto db = m_ouvre();
        auto rs = db->openRecordset(Requete);
        if (!placeSur(*rs, chargee)) {
            ui.message(ErreurLecture);
            return Ecriture::Perimee;
        }
        rs->deleteRecord();
    } catch (const dao::DaoError& e) {
        signaleEchec(ui, QStringLiteral("Erreur, essayer de nouveau"), e);
        return Ecriture::Refusee;
    }
    ui.inform(QStringLiteral("Données du club effacées."));
    return Ecriture::Faite;
}

} // namespace vako
