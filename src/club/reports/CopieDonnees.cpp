/*
 * Turns chosen columns of the members, clubs, families, tariffs and courses into one text table
 * each. Every texte function writes a title row from the ticked boxes, then walks its main table
 * in a fixed order and writes, per record, the cells of the same boxes in the same order, so each
 * title sits over its values. Lookup tables are read into memory once before that walk, never per
 * record. copie wraps the five public copies: it builds the whole text with the database open and
 * touches the clipboard only after building succeeded.
 */
#include "club/reports/CopieDonnees.h"

#include "club/courses/Cours.h"
#include "club/members/Ceintures.h"
#include "club/reports/Cotisations.h"
#include "club/reports/TableCopiee.h"
#include "common/EngineErrors.h"
#include "platform/db/Recordset.h"
#include "platform/dialogs/Dialogs.h"

#include <QHash>
#include <functional>
#include <optional>

namespace vako {

namespace CopieDonnees {

// Shown by copie only after the clipboard has been replaced, never after a failure.
const QString MessageFait = QStringLiteral(
    "Les données sélectionnées sont désormais disponibles dans le presse papier. Allez dans l'application de "
    "votre choix et faites 'COLLER' pour les retrouver.");

namespace {

// The one conversion of a field value to cell text used by the address, lookup and price helpers,
// so they all format as TableCopiee's copy text does.
QString texte(const QVariant& v)
{
    return TableCopiee::texteCopie(v);
}

// Writes one title or four depending on the format; celluleAdresse writes the same count of cells
// for the same format, which keeps the columns aligned.
void titresAdresse(TableCopiee& t, FormatAdresse format)
{
    if (format == FormatAdresse::UneSeuleDonnee) {
        t.cellule(QStringLiteral("Adresse"));
        return;
    }
    for (const char* titre : {"Adresse 1", "Adresse 2", "Adresse code postal", "Adresse ville"})
        t.cellule(QString::fromUtf8(titre));
}

// The address of a record from its four fields (address, second line,
// postcode, town), in one cell or four.
void celluleAdresse(TableCopiee& t, FormatAdresse format, const dao::Recordset& rs, const QString& adresse,
                    const QString& suite, const QString& codePostal, const QString& ville)
{
    if (format == FormatAdresse::UneSeuleDonnee) {
        // Example: "3 rue A", "Bât B", "75001" and "Paris" become the single cell "3 rue A Bât B,
        // 75001 Paris".
        t.cellule(QStringLiteral("%1 %2, %3 %4")
                      .arg(texte(rs.value(adresse)), texte(rs.value(suite)), texte(rs.value(codePostal)),
                           texte(rs.value(ville))));
        return;
    }
    // In the four-cell form each field goes in raw through valeur, with no joining into text.
    for (const QString& champ : {adresse, suite, codePostal, ville})
        t.valeur(rs.value(champ));
}

// A price of the member's tariff, with its unit when asked (Null stays empty).
QString prix(const QVariant& montant, bool euros)
{
    const QString s = texte(montant);
    return euros && !montant.isNull() ? s + QStringLiteral(" €") : s;
}

QString montant(qint64 centimes, bool euros)
{
    // Unlike prix, the unit is added whenever asked: a computed amount in cents has no Null case,
    // so zero still carries " €".
    const QString s = texteCentimes(centimes);
    return euros ? s + QStringLiteral(" €") : s;
}

// For each value of the key field `cle`, the text of the first record
// holding it, over the record set in its order.
QHash<int, QString> premiers(dao::Recordset& rs, const QString& cle,
                             const std::function<QString(const dao::Recordset&)>& texteDe)
{
    QHash<int, QString> h;
    for (; !rs.eof(); rs.moveNext()) {
        const QVariant k = rs.value(cle);
        // Example: two rows with key 4 keep the text of the first one in the ORDER BY order; rows
        // with a Null key are skipped, and the set is left at its end.
        if (!k.isNull() && !h.contains(k.toInt()))
            h.insert(k.toInt(), texteDe(rs));
    }
    return h;
}

QString textePar(const QHash<int, QString>& h, const QVariant& cle)
{
    // A Null key or a key absent from the lookup gives an empty cell, QHash::value returning a
    // default string.
    return cle.isNull() ? QString() : h.value(cle.toInt());
}

} // namespace

QString texteJudokas(dao::Database& db, const ColonnesJudokas& k)
{
    TableCopiee t;
    // Only the members' copy has this leading column: the title row starts with "Judokas" and
    // every data row with an empty first cell.
    t.premiereCellule(QStringLiteral("Judokas"));
    // Each title list here must follow the same flags in the same order as the cells lambda below;
    // adding a column means editing both places.
    const auto titre = [&](bool coche, std::initializer_list<const char*> titres) {
        if (coche)
            for (const char* s : titres)
                t.cellule(QString::fromUtf8(s));
    };
    titre(k.nom, {"Nom"});
    titre(k.prenom, {"Prénom"});
    titre(k.licence, {"N°licence"});
    titre(k.naissance, {"Date de naissance"});
    if (k.adresse)
        titresAdresse(t, k.formatAdresse);
    titre(k.telephone, {"N° téléphone"});
    titre(k.portable, {"N° téléphone portable"});
    titre(k.email, {"e-mail"});
    titre(k.famille, {"Famille"});
    titre(k.club, {"Club"});
    titre(k.licenceClub, {"N° de licence du club"});
    titre(k.cours, {"Cours"});
    titre(k.certificat, {"Certificat médical"});
    titre(k.tarifNom, {"Tarif"});
    // Six titles for the prices: five amounts and the envelope count, written for each member
    // below.
    titre(k.tarifPrix, {"Licence", "1er trimestre", "2nd trimestre", "3ème trimestre", "Divers",
                        "Nombre d'enveloppes à fournir"});
    titre(k.reglement, {"Licence rélglée", "1er trimestre réglé", "2nd trimestre réglé", "3ème trimestre réglé",
                        "Divers réglé", "Enveloppes fournies"});
    titre(k.poids, {"Poids"});
    titre(k.ceinture, {"Ceinture"});
    titre(k.demandeResultats, {"Demande des résultats"});
    // One column per belt of ceinturesObtenues(); each row walks the same list, so its count and
    // order must match between the two loops.
    if (k.datesCeintures)
        for (const CeintureObtenue& ceinture : ceinturesObtenues())
            t.cellule(ceinture.texte);
    t.finLigne();

    // The lookups, each read once.
    QHash<int, QString> familles, cours;
    // Each lookup is read only when its column is ticked, once for the whole copy, and consumed to
    // its end by premiers.
    if (k.famille) {
        auto rs = db.openRecordset(QStringLiteral("SELECT * FROM Familles ORDER BY nom_fam, prenom_fam"));
        // Families keyed by Nfami show as "name first name"; with this ORDER BY, a repeated number
        // keeps its alphabetically first family.
        familles = premiers(*rs, QStringLiteral("Nfami"), [](const dao::Recordset& f) {
            return texte(f.value(QStringLiteral("nom_fam"))) + QLatin1Char(' ') + texte(f.value(QStringLiteral("prenom_fam")));
        });
    }
    if (k.cours) {
        auto rs = db.openRecordset(QStringLiteral("SELECT * FROM cours ORDER BY Des_cours"));
        cours = premiers(*rs, QStringLiteral("n"),
                         [](const dao::Recordset& r) { return texte(r.value(QStringLiteral("Des_cours"))); });
    }
    std::optional<TarifsLus> tarifs;
    if (k.tarifPrix) {
        auto rs = db.openRecordset(QStringLiteral("SELECT * FROM tarifs ORDER BY dés_tar"));
        // Built only when tarifPrix is ticked, and dereferenced only under that same flag at the
        // price cells.
        tarifs.emplace(*rs);
    }

    // The main walk, by surname then first name, one output line per member.
    auto rs = db.openRecordset(QStringLiteral("select * from judokas order by  nom_judoka , prénom_judoka"));
    // Field names here contain accents, so they are converted from UTF-8.
    const auto v = [&](const char* champ) { return rs->value(QString::fromUtf8(champ)); };
    for (; !rs->eof(); rs->moveNext()) {
        t.premiereCellule(QString());
        const auto cellules = [&](bool coche, std::initializer_list<const char*> champs) {
            if (coche)
                for (const char* champ : champs)
                    t.valeur(v(champ));
        };
        cellules(k.nom, {"nom_judoka"});
        cellules(k.prenom, {"prénom_judoka"});
        cellules(k.licence, {"n_licence_judoka"});
        cellules(k.naissance, {"date_de_naissance_du_judoka"});
        if (k.adresse)
            celluleAdresse(t, k.formatAdresse, *rs, QStringLiteral("adresse_judoka"),
                           QStringLiteral("adresse_judoka_suite"), QStringLiteral("adresse_judoka_cp"),
                           QStringLiteral("adresse_judoka_ville"));
        cellules(k.telephone, {"ntel"});
        cellules(k.portable, {"ntelp"});
        cellules(k.email, {"e_mail"});
        // The family cell holds the looked-up text, not the family number; a Null or unknown
        // nfamille gives an empty cell.
        if (k.famille)
            t.cellule(textePar(familles, v("nfamille")));
        cellules(k.club, {"club"});
        cellules(k.licenceClub, {"n_licence_club"});
        if (k.cours)
            t.cellule(textePar(cours, v("ncours")));
        cellules(k.certificat, {"certificat_médica"});
        cellules(k.tarifNom, {"Des_tarifs"});
        if (k.tarifPrix) {
            // A designation that matches no tariff leaves the six cells empty.
            const TarifLu* tarif = tarifs->cherche(v("Des_tarifs"));
            // aucun is a TarifLu whose six values are all Null, letting the loop below run
            // unchanged whether or not a tariff matched.
            const TarifLu aucun;
            const TarifLu& p = tarif ? *tarif : aucun;
            // The five amounts go through prix for the optional unit; the envelope count goes in
            // raw through valeur, never with a unit.
            for (const QVariant* m : {&p.licence, &p.unTri, &p.deuxTri, &p.troisTri, &p.divers})
                t.cellule(prix(*m, k.tarifEuros));
            t.valeur(p.env);
        }
        cellules(k.reglement, {"P_licence", "P_1tri", "P_2tri", "P_3tri", "P_div", "P_env"});
        cellules(k.poids, {"poids"});
        cellules(k.ceinture, {"ceinture"});
        cellules(k.demandeResultats, {"demande_résultats"});
        if (k.datesCeintures)
            for (const CeintureObtenue& ceinture : ceinturesObtenues()) {
                // A belt shows its date only when its test field is true, otherwise "-", so the
                // column is filled for every member.
                if (rs->value(ceinture.champTest).toBool())
                    t.valeur(rs->value(ceinture.champDate));
                else
                    t.cellule(QStringLiteral("-"));
            }
        t.finLigne();
    }
    return t.texte();
}

QString texteClubs(dao::Database& db, const ColonnesClubs& k)
{
    TableCopiee t;
    // No leading column here, unlike the members' copy: the first ticked box is the first column.
    if (k.nom)
        t.cellule(QStringLiteral("Nom du club"));
    if (k.president)
        t.cellule(QStringLiteral("Nom du président"));
    if (k.adresse)
        titresAdresse(t, k.formatAdresse);
    if (k.telephone)
        t.cellule(QStringLiteral("N° téléphone"));
    if (k.licence)
        t.cellule(QStringLiteral("N° licence"));
    t.finLigne();

    auto rs = db.openRecordset(QStringLiteral("select * from clubs order by  nom_du_club"));
    for (; !rs->eof(); rs->moveNext()) {
        if (k.nom)
            t.valeur(rs->value(QStringLiteral("Nom_du_club")));
        if (k.president)
            t.valeur(rs->value(QStringLiteral("nom_du_président")));
        if (k.adresse)
            celluleAdresse(t, k.formatAdresse, *rs, QStringLiteral("adresse_du_président"),
                           QStringLiteral("adresse_du_président_suite"), QStringLiteral("adresse_du_président_cp"),
                           QStringLiteral("adresse_du_président_ville"));
        if (k.telephone)
            t.valeur(rs->value(QStringLiteral("ntéléphone_du_club")));
        if (k.licence)
            t.valeur(rs->value(QStringLiteral("nlicence_du_club")));
        t.finLigne();
    }
    return t.texte();
}

QString texteFamilles(dao::Database& db, const ColonnesFamilles& k)
{
    TableCopiee t;
    if (k.nom)
        t.cellule(QStringLiteral("Nom"));
    if (k.prenom)
        t.cellule(QStringLiteral("Prénom du chef de famille"));
    if (k.adresse)
        titresAdresse(t, k.formatAdresse);
    if (k.telephone)
        for (const char* titre : {"N° téléphone (fixe)", "N° téléphone (portable)", "N° téléphone (bureau)"})
            t.cellule(QString::fromUtf8(titre));
    // Five titles matching the five amount and envelope cells written per family further down.
    if (k.cotisations)
        for (const char* titre : {"Total €", "Total réglé €", "Reste €", "Total enveloppes", "Manque enveloppes"})
            t.cellule(QString::fromUtf8(titre));
    t.finLigne();

    // The dues of every family from one walk over the members.
    QHash<int, Cotisation> cotisations;
    // One walk over all members fills every family's dues before any family line is written,
    // instead of a query per family.
    if (k.cotisations) {
        auto rsTarifs = db.openRecordset(QStringLiteral("select * from tarifs"));
        const TarifsLus tarifs(*rsTarifs);
        auto membres = db.openRecordset(QStringLiteral("select * from judokas"));
        for (; !membres->eof(); membres->moveNext()) {
            const QVariant famille = membres->value(QStringLiteral("nfamille"));
            // A member with no family counts for none, and one whose designation matches no tariff
            // is skipped as well, so neither changes any total.
            if (famille.isNull())
                continue;
            if (const TarifLu* tarif = tarifs.cherche(membres->value(QStringLiteral("Des_tarifs"))))
                cotisations[famille.toInt()].ajoute(*tarif, Reglement::du(*membres));
        }
    }

    auto rs = db.openRecordset(QStringLiteral("select * from familles order by  nom_fam"));
    for (; !rs->eof(); rs->moveNext()) {
        if (k.nom)
            t.valeur(rs->value(QStringLiteral("nom_fam")));
        if (k.prenom)
            t.valeur(rs->value(QStringLiteral("prenom_fam")));
        if (k.adresse)
            celluleAdresse(t, k.formatAdresse, *rs, QStringLiteral("adresse_fam"), QStringLiteral("adresse_fam_suite"),
                           QStringLiteral("adresse_fam_cp"), QStringLiteral("adresse_fam_ville"));
        if (k.telephone)
            for (const char* champ : {"tel_fam", "tel_famp", "tel_famb"})
                t.valeur(rs->value(QString::fromLatin1(champ)));
        if (k.cotisations) {
            const QVariant nfami = rs->value(QStringLiteral("Nfami"));
            // A Null Nfami or a family with no counted member gets a zero Cotisation, QHash::value
            // default-constructing one, so its line shows zero amounts and envelopes.
            const Cotisation c = nfami.isNull() ? Cotisation() : cotisations.value(nfami.toInt());
            t.cellule(montant(c.total, k.cotisationsEuros));
            t.cellule(montant(c.regle, k.cotisationsEuros));
            // reste is total minus what was paid, e.g. 19000 minus 9000 gives 10000 cents.
            t.cellule(montant(c.reste(), k.cotisationsEuros));
            t.cellule(QString::number(c.enveloppes));
            t.cellule(QString::number(c.enveloppesManquantes));
        }
        t.finLigne();
    }
    return t.texte();
}

QString texteTarifs(dao::Database& db, const ColonnesTarifs& k)
{
    // The columns in the order of the tab's boxes: its title and field.
    const struct {
        bool coche;
        const char* titre;
        const char* champ;
    } colonnes[] = {
        {k.designation, "Désignation", "Dés_tar"}, {k.licence, "Prix licence", "Licence"},
        {k.unTri, "1er Trimestre", "un_tri"},      {k.deuxTri, "2nd Trimestre", "deux_tri"},
        {k.troisTri, "3eme Trimestre", "trois_tri"}, {k.enveloppes, "Nb Enveloppes", "env"},
        {k.divers, "Divers", "Divers"},
    };
    // The same array drives the titles and each record's cells, so a new column needs only one new
    // entry above.
    TableCopiee t;
    for (const auto& c : colonnes)
        if (c.coche)
            t.cellule(QString::fromUtf8(c.titre));
    t.finLigne();
    auto rs = db.openRecordset(QStringLiteral("SELECT * FROM Tarifs ORDER BY Dés_tar"));
    for (; !rs->eof(); rs->moveNext()) {
        for (const auto& c : colonnes)
            if (c.coche)
                t.valeur(rs->value(QString::fromUtf8(c.champ)));
        t.finLigne();
    }
    return t.texte();
}

QString texteCours(dao::Database& db, const ColonnesCours& k)
{
    TableCopiee t;
    if (k.designation)
        t.cellule(QStringLiteral("Désignation"));
    if (k.duree)
        t.cellule(QStringLiteral("Durée"));
    if (k.categories)
        t.cellule(QStringLiteral("Catégories d'âge invitées au cours"));
    if (k.horaires)
        t.cellule(QStringLiteral("Horaires du cours"));
    t.finLigne();
    // Each day name is also the name of a boolean field telling whether the course runs that day;
    // the day's index picks its duration or hour field through champ.
    const QStringList& jours = ChampsCours::jours();
    // "{jour} {valeur}" over the days the course takes place.
    const auto parJour = [&](const dao::Recordset& rs, const std::function<QString(int)>& champ) {
        QStringList l;
        // Example: Lundi and Mercredi true with durations "1h30 " and "1h" give "Lundi 1h30,
        // Mercredi 1h", trimmed removing the spaces around each value; no day gives an empty cell.
        for (int j = 0; j < jours.size(); ++j)
            if (rs.value(jours[j]).toBool())
                l << jours[j] + QLatin1Char(' ') + texte(rs.value(champ(j))).trimmed();
        return l.join(QStringLiteral(", "));
    };
    auto rs = db.openRecordset(QStringLiteral("SELECT * FROM cours ORDER BY Des_cours"));
    for (; !rs->eof(); rs->moveNext()) {
        if (k.designation)
            t.valeur(rs->value(QStringLiteral("Des_cours")));
        if (k.duree)
            t.cellule(parJour(*rs, ChampsCours::duree));
        if (k.categories) {
            QStringList l;
            // Each category name is a boolean field of the course; the ticked ones are listed in
            // ChampsCours::categories() order.
            for (const QString& c : ChampsCours::categories())
                if (rs->value(c).toBool())
                    l << c;
            t.cellule(l.join(QStringLiteral(", ")));
        }
        if (k.horaires)
            t.cellule(parJour(*rs, ChampsCours::heure));
        t.finLigne();
    }
    return t.texte();
}

} // namespace CopieDonnees

namespace {

// Builds the whole text with the database open and lets the database go;
// only then is the clipboard replaced. An engine error is shown after `echec`.
bool copie(Dialogs& ui, const OuvreBaseClub& ouvre, const QString& echec,
           const std::function<QString(dao::Database&)>& construit)
{
    QString texte;
    try {
        BusyCursor sablier(ui);
        auto db = ouvre();
        // Only dao::DaoError is caught; any other exception from construit leaves copie with the
        // clipboard untouched.
        texte = construit(*db);
    } catch (const dao::DaoError& e) {
        // The hourglass is off and the database let go by now.
        reportEngineError(ui, e, echec);
        return false;
    }
    ui.setClipboardText(texte);
    ui.inform(CopieDonnees::MessageFait);
    return true;
}

} // namespace

// The builder lambda captures colonnes by reference, which holds because copie calls it before
// returning; the copies differ only by their failure message and builder.
bool Copy_judokas(Dialogs& ui, const OuvreBaseClub& ouvre, const ColonnesJudokas& colonnes)
{
    return copie(ui, ouvre, QStringLiteral("La copie n'a pas pu s'effectuer correctement. Essayez de nouveau."),
                 [&](dao::Database& db) { return CopieDonnees::texteJudokas(db, colonnes); });
}

bool Copie_Clubs(Dialogs& ui, const OuvreBaseClub& ouvre, const ColonnesClubs& colonnes)
{
    return copie(ui, ouvre, QStringLiteral("Erruer survenue lors de la copie."),
                 [&](dao::Database& db) { return CopieDonnees::texteClubs(db, colonnes); });
}

bool Copie_Familles(Dialogs& ui, const OuvreBaseClub& ouvre, const ColonnesFamilles& colonnes)
{
    return copie(ui, ouvre, QStringLiteral("Erruer survenue lors de la copie."),
                 [&](dao::Database& db) { return CopieDonnees::texteFamilles(db, colonnes); });
}

bool Copie_Tarifs(Dialogs& ui, const OuvreBaseClub& ouvre, const ColonnesTarifs& colonnes)
{
    return copie(ui, ouvre, QStringLiteral("Erruer survenue lors de la copie."),
                 [&](dao::Database& db) { return CopieDonnees::texteTarifs(db, colonnes); });
}

bool Copie_Cours(Dialogs& ui, const OuvreBaseClub& ouvre, const ColonnesCours& colonnes)
{
    return copie(ui, ouvre, QStringLiteral("Erruer survenue lors de la copie."),
                 [&](dao::Database& db) { return CopieDonnees::texteCours(db, colonnes); });
}

} // namespace vako
