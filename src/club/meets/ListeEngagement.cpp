/*
 * Serves the entry list of one meet, chosen with Choisit_Competition and kept in m_ninv. Until a
 * meet is chosen, m_ninv is -1 and Ajoute_Engage and Supprime_Engage refuse. Entry rows in
 * list_engage_compet hold only a licence, so lireEngages reads those licences and all members once
 * and matches them in memory; Charge_Listes, Charge_Engages and engagesParCategorie build on it.
 * Each method that reads or writes opens the database through m_ouvre for its own work. Most
 * methods catch the engine's errors, report them and return nothing or false; engagesParCategorie
 * lets them through to its caller.
 */
#include "club/meets/ListeEngagement.h"

#include "club/meets/Categories.h"
#include "club/members/Echec.h"
#include "common/EngineErrors.h"
#include "platform/db/Recordset.h"

#include <QHash>
#include <QSet>

namespace vako {

namespace {

const QString ErreurListe = QStringLiteral(
    "Une erreur s'est produite. Vérifiez qu'il y a des judokas d'inscrits dans la base de données.");
const QString PoidsInvalide = QStringLiteral(
    "Le poids n'est pas valide. Indiquez seulement le poids et non la catégorie ex : 63.3Kg -> 63");
const QString PoidsNul = QStringLiteral("Le poids n'est pas valide. La valeur 0 est incorrecte");

// Pairs the member's Number, which is the id of the lines, with the fields that are printed and
// exported.
struct MembreLu {
    int number;
    Engage e;
};

// The members entered for `ninv`, by name and first name: the members and
// the entry rows read once each and matched in memory (licence numbers
// compared without case or trailing blanks). `tous`, when given, receives
// the line of every member.
QList<MembreLu> lireEngages(dao::Database& db, int ninv, QList<EntreeListe>* tous = nullptr)
{
    // Licences of the entry rows, trimmed and in capitals; several rows with one licence collapse
    // into one entry of the set.
    QSet<QString> licences;
    {
        auto rs = db.openRecordset(QStringLiteral("SELECT n_Jdk FROM list_engage_compet WHERE ninv = ?"), {ninv});
        for (; !rs->eof(); rs->moveNext())
            licences.insert(rs->value(0).toString().trimmed().toUpper());
    }
    QList<MembreLu> out;
    // With no entries and no full list wanted, the members table is not read at all.
    if (licences.isEmpty() && !tous)
        return out;
    auto rs = db.openRecordset(QStringLiteral("SELECT Number, nom_judoka, prénom_judoka, n_licence_judoka, "
                                              "Date_de_naissance_du_judoka, ceinture, poids FROM Judokas "
                                              "ORDER BY nom_judoka, prénom_judoka"));
    for (; !rs->eof(); rs->moveNext()) {
        // Trimmed once here. The licence kept in the lines keeps its case; only the lookup uses
        // capitals.
        const QString licence = rs->value(3).toString().trimmed();
        // Every member goes into tous in name order, whether entered or not.
        if (tous)
            tous->append({QStringLiteral("%1 %2, %3").arg(rs->value(1).toString(), rs->value(2).toString(), licence),
                          rs->value(0).toInt()});
        if (!licences.contains(licence.toUpper()))
            continue;
        // Columns by position: 0 is Number, 1 and 2 are the names, 4 is the birth date, 5 is the
        // belt (null gives empty), and 6 is the weight, kept as the raw value.
        out.append({rs->value(0).toInt(),
                    {rs->value(1).toString(), rs->value(2).toString(), licence,
                     rs->value(5).isNull() ? QString() : rs->value(5).toString(), rs->value(4).toDate(),
                     rs->value(6)}});
    }
    return out;
}

bool estSenior(const LigneAnnees& l)
{
    // Compared in lower case, so "Senior" and "SENIOR" both count.
    return l.groupe.toLower() == QLatin1String("senior");
}

} // namespace

ListeEngagement::ListeEngagement(Services& services, OuvreBaseClub ouvre)
    : m_services(services), m_ouvre(std::move(ouvre))
{
}

std::optional<QList<EntreeListe>> ListeEngagement::Ouvre_Liste()
{
    try {
        auto db = m_ouvre();
        auto rs = db->openRecordset(QStringLiteral("SELECT Ville, ninv FROM Invit_comp ORDER BY Ville"));
        QList<EntreeListe> out;
        for (; !rs->eof(); rs->moveNext())
            out.append({QStringLiteral("%1, Ref : %2").arg(rs->value(0).toString()).arg(rs->value(1).toInt()),
                        rs->value(1).toInt()});
        return out;
    } catch (const dao::DaoError& e) {
        signaleEchec(m_services.dialogs, QStringLiteral("Une erreur c'est produite. Essayer de nouveau"), e);
        return std::nullopt;
    }
}

void ListeEngagement::Choisit_Competition(int ninv, const QString& nom)
{
    // Only stored; nothing is checked against the table.
    m_ninv = ninv;
    m_nom = nom;
}

std::optional<QList<EntreeListe>> ListeEngagement::lignes(const QString& sql, const QVariantList& params)
{
    try {
        auto db = m_ouvre();
        auto rs = db->openRecordset(sql, params);
        QList<EntreeListe> out;
        for (; !rs->eof(); rs->moveNext())
            out.append({QStringLiteral("%1 %2, %3")
                            .arg(rs->value(1).toString(), rs->value(2).toString(), rs->value(3).toString().trimmed()),
                        rs->value(0).toInt()});
        return out;
    } catch (const dao::DaoError& e) {
        // The busy indicator is turned off before the message appears.
        m_services.dialogs.busy(false);
        signaleEchec(m_services.dialogs, ErreurListe, e, QStringLiteral("VAKO"));
        return std::nullopt;
    }
}

std::optional<QList<EntreeListe>> ListeEngagement::Charge_Judokas()
{
    return lignes(QStringLiteral("SELECT Number, nom_judoka, prénom_judoka, n_licence_judoka FROM Judokas "
                                 "ORDER BY nom_judoka, prénom_judoka"),
                  {});
}

std::optional<ListesEngagement> ListeEngagement::Charge_Listes()
{
    try {
        auto db = m_ouvre();
        ListesEngagement l;
        // One read fills both lists: judokas through the tous pointer, and engages from the
        // matches.
        for (const MembreLu& m : lireEngages(*db, m_ninv, &l.judokas))
            l.engages.append({QStringLiteral("%1 %2, %3").arg(m.e.nom, m.e.prenom, m.e.licence), m.number});
        return l;
    } catch (const dao::DaoError& e) {
        m_services.dialogs.busy(false);
        signaleEchec(m_services.dialogs, ErreurListe, e, QStringLiteral("VAKO"));
        return std::nullopt;
    }
}

std::optional<QList<EntreeListe>> ListeEngagement::Charge_Engages()
{
    try {
        auto db = m_ouvre();
        QList<EntreeListe> out;
        for (const MembreLu& m : lireEngages(*db, m_ninv))
            out.append({QStringLiteral("%1 %2, %3").arg(m.e.nom, m.e.prenom, m.e.licence), m.number});
        return out;
    } catch (const dao::DaoError& e) {
        m_services.dialogs.busy(false);
        signaleEchec(m_services.dialogs, ErreurListe, e, QStringLiteral("VAKO"));
        return std::nullopt;
    }
}

QString ListeEngagement::categorie(const QList<LigneAnnees>& categories, int annee, const QString& licence)
{
    // The rows are walked in order, and the first one neDansAnnees accepts wins. If no row accepts
    // the year, the last row whose annee1 is at least the year is used: with rows of annee1 2010,
    // 2008 and 2005 and the year 2006, this gives the 2008 row. With the year -1, nothing is kept
    // and the name is empty.
    QString trouvee, retenue;
    for (const LigneAnnees& l : categories) {
        if (neDansAnnees(l, annee)) {
            trouvee = l.groupe;
            break;
        }
        if (annee != -1 && l.annee1 >= annee)
            retenue = l.groupe;
    }
    QString c = trouvee.isEmpty() ? retenue : trouvee;
    // The first letter of the licence, in capitals, picks the renaming; an empty licence or any
    // other letter keeps the name.
    const QChar sexe = licence.isEmpty() ? QChar() : licence.at(0).toUpper();
    if (sexe == QLatin1Char('F')) {
        static const QHash<QString, QString> filles{
            {QStringLiteral("Poussinet"), QStringLiteral("Poussinette")}, {QStringLiteral("Poussin"), QStringLiteral("Poussine")},
            {QStringLiteral("Benjamin"), QStringLiteral("Benjamine")},   {QStringLiteral("Minime"), QStringLiteral("Minime_F")},
            {QStringLiteral("Cadet"), QStringLiteral("Cadette")},        {QStringLiteral("Junior"), QStringLiteral("Junior_F")},
            {QStringLiteral("Senior"), QStringLiteral("Senior_F")}};
        // A name missing from the table stays as it is. "Cadet" with licence "f123" gives
        // "Cadette", and an empty name stays empty.
        c = filles.value(c, c);
    } else if (sexe == QLatin1Char('M')) {
        // Only three names change for 'M', so "Cadet" stays "Cadet".
        static const QHash<QString, QString> garcons{{QStringLiteral("Minime"), QStringLiteral("Minime_G")},
                                                     {QStringLiteral("Junior"), QStringLiteral("Junior_G")},
                                                     {QStringLiteral("Senior"), QStringLiteral("Senior_G")}};
        c = garcons.value(c, c);
    }
    return c;
}

std::optional<DetailJudoka> ListeEngagement::Choisit_Judoka(int number)
{
    try {
        // The categories are read before the database is opened.
        const QList<LigneAnnees> categories = lireCategoriesRencontre(m_services.dialogs);
        auto db = m_ouvre();
        auto rs = db->openRecordset(QStringLiteral("SELECT nom_judoka, prénom_judoka, n_licence_judoka, "
                                                   "Date_de_naissance_du_judoka, poids, ceinture FROM Judokas "
                                                   "WHERE Number = ?"),
                                    {number});
        if (rs->eof())
            return std::nullopt;
        DetailJudoka d;
        d.number = number;
        d.nom = rs->value(0).toString();
        d.prenom = rs->value(1).toString();
        d.licence = rs->value(2).toString().trimmed();
        const QDate naissance = rs->value(3).toDate();
        // An invalid or null birth date gives -1, which categorie treats as no year.
        d.annee = naissance.isValid() ? naissance.year() : -1;
        // The weight is shown as a whole number; null gives an empty text.
        d.poids = rs->value(4).isNull() ? QString() : QString::number(rs->value(4).toInt());
        d.ceinture = rs->value(5).isNull() ? QString() : rs->value(5).toString();
        d.categorie = categorie(categories, d.annee, d.licence);
        return d;
    } catch (const dao::DaoError& e) {
        reportEngineError(m_services.dialogs, e);
        return std::nullopt;
    }
}

bool ListeEngagement::Ajoute_Engage(int number, const QString& poids, const QString& ceinture)
{
    Dialogs& ui = m_services.dialogs;
    // A Number of -1, no meet chosen, or an empty weight returns false without a message.
    if (number < 0 || m_ninv < 0 || poids.isEmpty())
        return false;
    // Only the digits 0 to 9 pass. "63" is kept, while "63.3" or "63Kg" brings PoidsInvalide, as
    // does "40000" through the limit below.
    bool chiffres = true;
    for (QChar c : poids)
        chiffres = chiffres && c >= QLatin1Char('0') && c <= QLatin1Char('9');
    // A weight beyond the field's 16 bits is no weight either.
    if (!chiffres || poids.toLongLong() > 32767) {
        ui.inform(PoidsInvalide);
        return false;
    }
    const int kilos = poids.toInt();
    // "0" or "000" pass the digit test but are refused here.
    if (kilos == 0) {
        ui.inform(PoidsNul);
        return false;
    }
    try {
        auto db = m_ouvre();
        auto rs = db->openRecordset(
            QStringLiteral("SELECT n_licence_judoka, [certificat_médica] FROM Judokas WHERE Number = ?"), {number});
        // An unknown Number returns false without a message.
        if (rs->eof())
            return false;
        const QString licence = rs->value(0).toString().trimmed();
        const bool certificat = rs->value(1).toBool();
        // The reader is closed before the question and before the writes.
        rs->close();
        // A member without a medical certificate is entered only if the user answers Yes.
        if (!certificat
            && !ui.askYesNo(QStringLiteral("Le judoka que vous venez de désigner n'a pas de certificat médical. "
                                           "Voulez-vous l'inscrire ?"),
                            MsgIcon::Question, QStringLiteral("Attention !")))
            return false;
        bool dejaLa = false;
        {
            // The weight and belt update and the entry row are written in one transaction. The
            // update is committed even when the member is already listed.
            dao::Transaction tr(*db);
            if (ceinture.isEmpty())  // no belt chosen: the stored one stays
                db->execute(QStringLiteral("UPDATE Judokas SET poids = ? WHERE Number = ?"), {kilos, number});
            else
                db->execute(QStringLiteral("UPDATE Judokas SET poids = ?, ceinture = ? WHERE Number = ?"),
                            {kilos, ceinture, number});
            // Compared with the same trimming and capitals as lireEngages, so "m123 " and "M123"
            // count as one entry.
            auto ligne = db->openRecordset(QStringLiteral("SELECT COUNT(*) FROM list_engage_compet WHERE ninv = ? "
                                                          "AND UPPER(RTRIM(n_Jdk)) = UPPER(RTRIM(?))"),
                                           {m_ninv, licence});
            dejaLa = ligne->value(0).toInt() > 0;
            ligne->close();
            if (!dejaLa)
                db->execute(QStringLiteral("INSERT INTO list_engage_compet (ninv, n_Jdk) VALUES (?, ?)"),
                            {m_ninv, licence});
            tr.commit();
        }
        if (dejaLa)
            ui.inform(QStringLiteral("Le judoka est déjà dans la liste"));
        // True only when a row was added.
        return !dejaLa;
    } catch (const dao::DaoError& e) {
        reportEngineError(ui, e);
        return false;
    }
}

bool ListeEngagement::Supprime_Engage(int number)
{
    if (number < 0 || m_ninv < 0)
        return false;
    try {
        auto db = m_ouvre();
        // The member's licence comes from a subquery, normalized like the entry rows. An unknown
        // Number, or a member who is not listed, removes nothing and still returns true.
        db->execute(QStringLiteral("DELETE FROM list_engage_compet WHERE ninv = ? AND UPPER(RTRIM(n_Jdk)) = "
                                   "(SELECT UPPER(RTRIM(n_licence_judoka)) FROM Judokas WHERE Number = ?)"),
                    {m_ninv, number});
        return true;
    } catch (const dao::DaoError& e) {
        reportEngineError(m_services.dialogs, e);
        return false;
    }
}

QList<CategorieEngages> ListeEngagement::engagesParCategorie()
{
    // Nothing in this method catches the engine's errors; the caller gets them.
    const QList<LigneAnnees> categories = lireCategoriesRencontre(m_services.dialogs);
    QList<Engage> tous;
    {
        auto db = m_ouvre();
        for (const MembreLu& m : lireEngages(*db, m_ninv))
            tous << m.e;
    }
    QList<CategorieEngages> out;
    // place marks the members put in at least one category. Each member is tested against every
    // row, so one member can be listed under several categories.
    QList<bool> place(tous.size(), false);
    for (const LigneAnnees& l : categories) {
        CategorieEngages c{l, {}};
        for (int i = 0; i < tous.size(); ++i) {
            const int annee = tous[i].naissance.isValid() ? tous[i].naissance.year() : -1;
            // For example, on a senior row with annee1 1990, a member born in 1985 is kept even if
            // neDansAnnees refuses him. An unknown year (-1) never takes this path.
            if (neDansAnnees(l, annee) || (estSenior(l) && annee != -1 && l.annee1 != -1 && annee < l.annee1)) {
                c.engages << tous[i];
                place[i] = true;
            }
        }
        out << c;
    }
    // The members no row took are named together in one message.
    QStringList oublies;
    for (int i = 0; i < tous.size(); ++i)
        if (!place[i])
            oublies << tous[i].nom + QLatin1Char(' ') + tous[i].prenom;
    if (!oublies.isEmpty())
        m_services.dialogs.inform(QStringLiteral("Ces judokas ne sont dans aucune catégorie d'âge et ne figurent pas "
                                                 "dans la liste : %1")
                                      .arg(oublies.join(QStringLiteral(", "))),
                                  MsgIcon::Exclamation);
    return out;
}

} // namespace vako
