#include "competition/entries/JudokaImport.h"

#include "app/ProgramFolders.h"
#include "competition/db/Class6.h"
#include "competition/entries/JudokaEntry.h"
#include "competition/entries/WeightText.h"
#include "platform/db/Database.h"
#include "settings/TextFiles.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QUrl>
#include <bit>

// The model list is a resource of this static library: it must be
// registered by name before its first use.
static void initModelResource()
{
    Q_INIT_RESOURCE(JudokaImportModel);
}

namespace vako {

namespace {

QString lineNumbers(const QString& title, const QList<int>& lines)
{
    if (lines.isEmpty())
        return QString();
    QStringList numbers;
    for (int n : lines)
        numbers << QString::number(n);
    return title + numbers.join(QStringLiteral(", "));
}

} // namespace

// ---- Reading the table -------------------------------------------------------

ImportTable ImportTable::parse(const QString& text)
{
    ImportTable table;
    QString t = text.normalized(QString::NormalizationForm_C);
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    const QStringList lines = t.split(QChar(u'\n'));
    if (lines.isEmpty())
        return table;
    table.columns = static_cast<int>(lines.first().count(QChar(u'\t'))) + 1;
    table.lines.reserve(lines.size());
    for (const QString& line : lines) {
        QStringList cells = line.split(QChar(u'\t'));
        if (cells.size() > table.columns)
            cells.erase(cells.begin() + table.columns, cells.end());
        while (cells.size() < table.columns)
            cells.append(QString());
        for (QString& c : cells)
            c = c.trimmed();
        table.lines.append(cells);
    }
    return table;
}

ImportColumns ImportColumns::fromTitles(const QStringList& titles)
{
    ImportColumns c;
    for (int i = 0; i < titles.size(); ++i) {
        const QString t = titles.at(i).toLower();
        if (t == QLatin1String("nom"))
            c.nom = i;
        else if (t == QStringLiteral("prénom"))
            c.prenom = i;
        else if (t == QStringLiteral("catégorie"))
            c.categorie = i;
        else if (t == QLatin1String("poids"))
            c.poids = i;
        else if (t == QLatin1String("ceinture"))
            c.ceinture = i;
        else if (t == QLatin1String("club"))
            c.club = i;
    }
    return c;
}

// ---- The six lists ---------------------------------------------------------------

bool ImportFaults::isEmpty() const
{
    return nomPrenom.isEmpty() && club.isEmpty() && categorieVide.isEmpty() && categorieInconnue.isEmpty()
        && categoriePoids.isEmpty() && ceinture.isEmpty();
}

QString ImportFaults::message() const
{
    const QStringList parts{
        lineNumbers(QStringLiteral("Nom ou prénom vide en ligne(s) :"), nomPrenom),
        lineNumbers(QStringLiteral("Impossible de trouver le club en ligne(s) :"), club),
        lineNumbers(QStringLiteral("Catégorie vide en ligne(s) :"), categorieVide),
        lineNumbers(QStringLiteral("La catégorie d'âge n'existe pas dans le fichier compétition en ligne(s) :"),
                    categorieInconnue),
        lineNumbers(QStringLiteral("Impossible de trouver la catégorie de poids, ligne(s):"), categoriePoids),
        lineNumbers(QStringLiteral("Impossible de trouver la ceinture en ligne(s) :"), ceinture),
    };
    QString text;
    for (const QString& p : parts)
        text += p + QChar(u'\n');
    return text;
}

// ---- Reference data ------------------------------------------------------------

JudokaImport::JudokaImport(Class6& c6) : m_c6(c6)
{
    for (const TextRow& r : c6.Charge_Cata()) {
        const int id = col(r, 1).toInt();
        m_categories.append({id, col(r, 3).toLower(), col(r, 4).toLower(),
                             c6.Count_CatpP(id, true) != 0 && c6.Count_CatpP(id, false) != 0});
    }
    for (const TextRow& r : c6.Charge_Ceintures())
        m_ceintures.append({col(r, 2), col(r, 1).toInt()});
    for (const TextRow& r : c6.Cherche_Club_Tous())
        m_clubs.append({col(r, 1).toInt(), col(r, 1), col(r, 2).toLower(), col(r, 3).toLower(), col(r, 2)});
}

const JudokaImport::Categorie* JudokaImport::categorie(const QString& cell, bool* fille) const
{
    const QString name = cell.toLower();
    for (const Categorie& c : m_categories) {
        if (c.nomM == name) {
            *fille = false;
            return &c;
        }
        if (c.nomF == name) {
            *fille = true;
            return &c;
        }
    }
    return nullptr;
}

int JudokaImport::ceinture(const QString& cell) const
{
    for (const auto& [grade, id] : m_ceintures) {
        if (grade == cell)
            return id;
    }
    return -1;
}

const JudokaImport::Club* JudokaImport::club(const QString& cell) const
{
    const QString name = cell.toLower();
    for (const Club& c : m_clubs) {
        if (c.numero == cell || c.nom == name || c.nomCourt == name)
            return &c;
    }
    return nullptr;
}

// ---- Check -------------------------------------------------------------------------

ImportFaults JudokaImport::verifie(const ImportTable& table, const ImportColumns& cols) const
{
    ImportFaults f;
    for (int i = 1; i < table.lines.size(); ++i) {
        const QStringList& cells = table.lines.at(i);
        const int line = i + 1;
        const QString& nom = cells.at(cols.nom);
        const QString& prenom = cells.at(cols.prenom);
        if (nom.isEmpty() && prenom.isEmpty())
            continue;
        if (nom.isEmpty() || prenom.isEmpty())
            f.nomPrenom << line;

        const QString& cat = cells.at(cols.categorie);
        if (cat.isEmpty()) {
            f.categorieVide << line;
        } else {
            bool fille = false;
            const Categorie* c = categorie(cat, &fille);
            if (!c)
                f.categorieInconnue << line;
            else if (!c->poidsDesDeuxSexes)
                f.categoriePoids << line;
        }

        if (ceinture(cells.at(cols.ceinture)) < 0)
            f.ceinture << line;

        // A weight that is not a number (empty, two separators) is refused
        // with the faulty characters rather than stopping the import.
        const QString& poids = cells.at(cols.poids);
        if (!poidsCaracteresValides(poids) || !lirePoids(poids))
            f.categoriePoids << line;

        if (cols.club >= 0 && !club(cells.at(cols.club)))
            f.club << line;
    }
    return f;
}

// ---- Import --------------------------------------------------------------------------

int JudokaImport::importe(const ImportTable& table, const ImportColumns& cols, int clubChoisi, bool presents)
{
    dao::Database& db = m_c6.db();
    Dialogs& ui = m_c6.services().dialogs;
    dao::Transaction transaction(db);

    // Judokas already entered and the next number, read once for the file.
    DoublonsConnus connus;
    connus.charge(db);
    int id = m_c6.ID_Nouveau_Judoka();

    QHash<int, QString> nomsClubs;
    for (const Club& c : m_clubs)
        nomsClubs.insert(c.id, c.nomAffiche);
    QHash<QString, int> catps;   // weight category by age category, sex and weight

    int added = 0;
    for (int i = 1; i < table.lines.size(); ++i) {
        const QStringList& cells = table.lines.at(i);
        if (cells.at(cols.nom).isEmpty() || cells.at(cols.prenom).isEmpty())
            continue;
        bool fille = false;
        const Categorie* cat = categorie(cells.at(cols.categorie), &fille);
        const std::optional<float> poids = lirePoids(cells.at(cols.poids));
        const Club* club = cols.club >= 0 ? this->club(cells.at(cols.club)) : nullptr;
        if (!cat || !poids || (cols.club >= 0 && !club))
            continue;   // not possible in a checked table

        const QString cleCatp = QStringLiteral("%1/%2/%3").arg(cat->id).arg(int(fille)).arg(std::bit_cast<quint32>(*poids));
        auto catp = catps.constFind(cleCatp);
        if (catp == catps.cend())
            catp = catps.insert(cleCatp, m_c6.Trouve_Catp(cat->id, fille, *poids).CP_ID);

        JudokaSaisi j;
        j.nom = cells.at(cols.nom);
        j.prenom = cells.at(cols.prenom);
        j.ceinture = ceinture(cells.at(cols.ceinture));
        j.poids = *poids;
        j.licence = QStringLiteral("#Inconnue#");
        j.club = club ? club->id : clubChoisi;
        j.sexe = fille;
        j.cata = cat->id;
        j.catp = *catp;
        j.present = presents;
        j = j.stored();

        if (const auto d = connus.cherche(j.nom, j.prenom, j.licence)) {
            if (!accepteMalgreDoublon(ui, *d, nomsClubs.value(d->club)))
                continue;
        }
        try {
            ecritNouveauJudoka(db, id, j);
        } catch (const dao::DaoError& e) {
            throw dao::DaoError(e.number(), QStringLiteral("ligne %1 : %2").arg(i + 1).arg(e.description()));
        }
        connus.ajoute(id, j);
        ++id;
        ++added;
    }
    transaction.commit();
    return added;
}

// ---- The window's actions ------------------------------------------------------------

void importerFichierJudokas(Class6& c6, int nbClubs, int club, bool presents)
{
    Dialogs& ui = c6.services().dialogs;
    if (nbClubs == 0) {
        ui.inform(QStringLiteral("Vous devez créer au moins un club (et le cocher comme présent) avant d'importer le fichier !"),
                  MsgIcon::Exclamation);
        return;
    }
    if (club == -1) {
        ui.inform(QStringLiteral("Vous devez choisir un club avant d'importer le fichier !"), MsgIcon::Exclamation);
        return;
    }
    c6.Ouvre_fichier(QStringLiteral("txt"), QStringLiteral("Fichiers texte Tabulé"));
    if (c6.Failed)
        return;
    QString text;
    {
        BusyCursor busy(ui);
        text = readTextFile(c6.fichier).value_or(QString());
    }
    if (text.isEmpty())
        return;

    const ImportTable table = ImportTable::parse(text);
    if (table.columns < 5) {
        ui.inform(QStringLiteral("Il manque des données dans ce tableau ! Seulement %1 colonnes présentes").arg(table.columns),
                  MsgIcon::Exclamation);
        return;
    }
    const ImportColumns cols = ImportColumns::fromTitles(table.lines.first());
    try {
        JudokaImport import(c6);
        ImportFaults faults;
        {
            BusyCursor busy(ui);
            faults = import.verifie(table, cols);
        }
        if (!faults.isEmpty()) {
            ui.message(faults.message(), MsgIcon::Exclamation, MsgButtons::Ok, QStringLiteral("Vako.exe"));
            return;
        }
        const int added = import.importe(table, cols, club, presents);
        ui.inform(QStringLiteral("%1 enregistrement(s) effectué(s)").arg(added));
    } catch (const dao::DaoError& e) {
        ui.inform(QStringLiteral("Erreur n°%1 lors de l'importation : %2\nAucun judoka n'a été importé.")
                      .arg(e.number())
                      .arg(e.description()),
                  MsgIcon::Critical, QStringLiteral("Erreur"));
    }
}

QString ouvrirFichierModele(Class6& c6)
{
    initModelResource();
    const QString folder = ProgramFolders::program();
    const QString path = folder + QStringLiteral("/modele_judokas.txt");
    if (!QFile::exists(path)) {
        QDir().mkpath(folder);
        if (!QFile::copy(QStringLiteral(":/entries/modele_judokas.txt"), path)) {
            c6.services().dialogs.inform(QStringLiteral("Impossible de copier le fichier modèle dans %1").arg(folder),
                                         MsgIcon::Exclamation);
            return QString();
        }
        // Resource copies are read-only; the user may edit his copy.
        QFile::setPermissions(path, QFile::permissions(path) | QFileDevice::WriteOwner | QFileDevice::WriteUser);
    }
    c6.services().dialogs.openUrl(QUrl::fromLocalFile(path).toString());
    return path;
}

} // namespace vako
