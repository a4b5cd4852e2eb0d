/*
 * Reads the club database into the plain values the member screens show: list entries pairing a
 * displayed text with the row's number, a whole family, a tariff turned into display strings and a
 * course designation. Each function opens one recordset on the given database and either walks it
 * or reads its first row. Numbers that cannot be read come back as -1 through fieldInt.
 */
#include "club/members/ListesClub.h"

#include "common/FieldText.h"
#include "platform/db/Recordset.h"

namespace vako::ListesClub {

namespace {

QString texte(const dao::Recordset& rs, const QString& champ)
{
    return rs.value(champ).toString();
}

// Joins two fields with one blank: "A" and "B" give "A B", and an empty second field leaves a
// trailing blank.
QString deux(const dao::Recordset& rs, const char* a, const char* b)
{
    return texte(rs, QString::fromUtf8(a)) + QLatin1Char(' ') + texte(rs, QString::fromUtf8(b));
}

// The amount as Texte_Champ renders it, followed by " €".
QString montant(const dao::Recordset& rs, const QString& champ)
{
    return Texte_Champ(rs.value(champ)) + QStringLiteral(" €");
}

} // namespace

Famille lireFamille(const dao::Recordset& rs)
{
    Famille f;
    // -1 when the field gives no number, the same as Famille's default.
    f.Nfami = fieldInt(rs, QStringLiteral("Nfami"), -1);
    f.nom = texte(rs, QStringLiteral("nom_fam"));
    f.prenom = texte(rs, QStringLiteral("prenom_fam"));
    f.adresse = texte(rs, QStringLiteral("adresse_fam"));
    f.adresseSuite = texte(rs, QStringLiteral("adresse_fam_suite"));
    f.ville = texte(rs, QStringLiteral("adresse_fam_ville"));
    f.codePostal = texte(rs, QStringLiteral("adresse_fam_cp"));
    f.tel = texte(rs, QStringLiteral("tel_fam"));
    f.telp = texte(rs, QStringLiteral("tel_famp"));
    f.telb = texte(rs, QStringLiteral("tel_famb"));
    return f;
}

QList<EntreeListe> familles(dao::Database& db)
{
    QList<EntreeListe> liste;
    auto rs = db.openRecordset(QStringLiteral("SELECT nom_fam, prenom_fam, Nfami FROM Familles ORDER BY nom_fam, prenom_fam"));
    for (; !rs->eof(); rs->moveNext())
        liste.append({deux(*rs, "nom_fam", "prenom_fam"), fieldInt(*rs, QStringLiteral("Nfami"), -1)});
    return liste;
}

QList<EntreeListe> cours(dao::Database& db)
{
    QList<EntreeListe> liste;
    auto rs = db.openRecordset(QStringLiteral("SELECT Des_cours, n FROM cours ORDER BY Des_cours"));
    for (; !rs->eof(); rs->moveNext())
        liste.append({texte(*rs, QStringLiteral("Des_cours")), fieldInt(*rs, QStringLiteral("n"), -1)});
    return liste;
}

QStringList tarifs(dao::Database& db)
{
    QStringList liste;
    auto rs = db.openRecordset(QStringLiteral("SELECT Dés_tar FROM Tarifs ORDER BY Dés_tar"));
    for (; !rs->eof(); rs->moveNext())
        liste << texte(*rs, QStringLiteral("Dés_tar"));
    return liste;
}

ListesRecherche recherche(dao::Database& db)
{
    ListesRecherche l;
    const auto lire = [&db](const QString& sql, auto entree, QList<EntreeListe>& liste) {
        auto rs = db.openRecordset(sql);
        // The reservation only sizes the list; the loop reads until eof whatever the count says.
        liste.reserve(rs->recordCount());
        for (; !rs->eof(); rs->moveNext())
            liste.append({entree(*rs), fieldInt(*rs, QStringLiteral("Number"), -1)});
    };
    // Each of the three lists is its own query on Judokas, so a member appears once in each, told
    // apart by Number.
    lire(QStringLiteral("SELECT nom_judoka, prénom_judoka, Number FROM Judokas ORDER BY nom_judoka, prénom_judoka"),
         [](const dao::Recordset& rs) { return deux(rs, "nom_judoka", "prénom_judoka"); }, l.parNom);
    lire(QStringLiteral("SELECT prénom_judoka, nom_judoka, Number FROM Judokas ORDER BY prénom_judoka, nom_judoka"),
         [](const dao::Recordset& rs) { return deux(rs, "prénom_judoka", "nom_judoka"); }, l.parPrenom);
    lire(QStringLiteral("SELECT n_licence_judoka, Number FROM Judokas ORDER BY n_licence_judoka"),
         [](const dao::Recordset& rs) { return texte(rs, QStringLiteral("n_licence_judoka")); }, l.parLicence);
    return l;
}

std::optional<Famille> famille(dao::Database& db, int nfami)
{
    // If several rows share one Nfami, only the first in name order is returned.
    auto rs = db.openRecordset(
        QStringLiteral("SELECT * FROM Familles WHERE Nfami = ? ORDER BY nom_fam, prenom_fam"), {nfami});
    if (rs->eof())
        return std::nullopt;
    return lireFamille(*rs);
}

std::optional<Tarif> tarif(dao::Database& db, const QString& designation)
{
    // If several tariffs share one designation, the first row returned wins.
    auto rs = db.openRecordset(QStringLiteral("SELECT * FROM Tarifs WHERE Dés_tar = ? ORDER BY Dés_tar"),
                               {designation});
    if (rs->eof())
        return std::nullopt;
    Tarif t;
    t.designation = texte(*rs, QStringLiteral("Dés_tar"));
    t.licence = montant(*rs, QStringLiteral("Licence"));
    t.unTri = montant(*rs, QStringLiteral("un_tri"));
    t.deuxTri = montant(*rs, QStringLiteral("deux_tri"));
    t.troisTri = montant(*rs, QStringLiteral("trois_tri"));
    t.divers = montant(*rs, QStringLiteral("Divers"));
    // The envelopes are kept without the " €" that the amounts get.
    t.enveloppes = Texte_Champ(rs->value(QStringLiteral("env")));
    t.coupSport = rs->value(QStringLiteral("Coup_sport")).toBool();
    t.passSport = rs->value(QStringLiteral("Pass_sport")).toBool();
    t.tarifAmenage = rs->value(QStringLiteral("Tarif_amen")).toBool();
    return t;
}

QString designationCours(dao::Database& db, int n)
{
    auto rs = db.openRecordset(QStringLiteral("SELECT Des_cours FROM cours WHERE n = ? ORDER BY Des_cours"), {n});
    // An unknown course number gives an empty string, the same empty designation the member sheet
    // keeps for no course.
    return rs->eof() ? QString() : texte(*rs, QStringLiteral("Des_cours"));
}

} // namespace vako::ListesClub
