/*
 * Maps the field names of the Judokas table to the labels the member record shows, and looks them
 * up without regard to case. The labels come from a fixed list plus two entries for each obtained
 * belt. Libelle_Champ answers only for the Judokas table. Champ_Avec_Libelle puts the label in
 * parentheses after the field name when there is one.
 */
#include "club/backup/LibellesChamps.h"

#include "club/members/Ceintures.h"

#include <QHash>

namespace vako {

namespace {

// Field of Judokas -> label of the member record, by field name in lower case.
QHash<QString, QString> libellesJudokas()
{
    QHash<QString, QString> l;
    const struct {
        const char* champ;
        const char* libelle;
    } fiche[] = {
        {"nom_judoka", "Nom"},
        {"prénom_judoka", "Prénom"},
        {"n_licence_judoka", "N° de licence"},
        {"date_de_naissance_du_judoka", "Date de naissance"},
        {"nfamille", "Famille"},
        {"adresse_judoka", "Adresse"},
        {"adresse_judoka_suite", "Adresse, suite"},
        {"adresse_judoka_cp", "Code Postal"},
        {"adresse_judoka_ville", "Ville"},
        {"ntel", "Téléphone fixe"},
        {"ntelp", "Téléphone portable"},
        {"e_mail", "E-Mail"},
        {"club", "Club"},
        {"n_licence_club", "N° de licence du club"},
        {"ncours", "Cours"},
        {"certificat_médica", "Certificat médical OK"},
        {"des_tarifs", "Cotisation : désignation"},
        {"p_licence", "Payé : Licence"},
        {"p_1tri", "Payé : 1er trimestre"},
        {"p_2tri", "Payé : 2nd trimestre"},
        {"p_3tri", "Payé : 3eme trimestre"},
        {"p_div", "Payé : Divers"},
        {"p_env", "Payé : Enveloppes"},
        {"p_1fois", "Un seul versement"},
        {"poids", "Poids"},
        {"ceinture", "Ceinture"},
        {"demande_résultats", "Demande de résultats"},
    };
    // The fixed keys are already in lower case, so they match the lowered name that Libelle_Champ
    // looks up.
    for (const auto& f : fiche)
        l.insert(QString::fromUtf8(f.champ), QString::fromUtf8(f.libelle));
    // Each belt adds its date field and its test field, lowered like the lookup. Because insert
    // replaces, a belt key equal to a fixed key would take over that key's label.
    for (const CeintureObtenue& c : ceinturesObtenues()) {
        l.insert(c.champDate.toLower(), QStringLiteral("Ceinture %1 : date").arg(c.texte));
        l.insert(c.champTest.toLower(), QStringLiteral("Ceinture %1 : obtenue").arg(c.texte));
    }
    return l;
}

} // namespace

QString Libelle_Champ(const QString& table, const QString& champ)
{
    // Built once, on the first call, and shared by every later call.
    static const QHash<QString, QString> judokas = libellesJudokas();
    // Any other table, such as "Tarifs", has no labels.
    if (table.compare(QStringLiteral("Judokas"), Qt::CaseInsensitive) != 0)
        return QString();
    // An unknown field gives the empty QString that value() returns by default.
    return judokas.value(champ.toLower());
}

QString Champ_Avec_Libelle(const QString& table, const QString& champ)
{
    const QString libelle = Libelle_Champ(table, champ);
    // For example, "ncours" gives "ncours (Cours)", while an unlabelled "xyz" stays "xyz".
    return libelle.isEmpty() ? champ : QStringLiteral("%1 (%2)").arg(champ, libelle);
}

} // namespace vako
