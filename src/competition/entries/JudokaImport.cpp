/*
 * Checks a tab-separated judoka list against the open competition's age categories, belts and
 * clubs, then imports it. The JudokaImport constructor reads that reference data once. verifie
 * then runs over every line collecting faults, and only when it finds none does
 * importerFichierJudokas call importe. importe adds judokas in file order within one transaction
 * and asks about duplicates through the shared entry functions. The window action refuses
 * unreadable, oversized, empty or too narrow files before any check, and ouvrirFichierModele
 * copies the model list from the resources into the program folder and opens it.
 */
#include "competition/entries/JudokaImport.h"

#include "app/ProgramFolders.h"
#include "competition/entries/CompetitionEntries.h"
#include "competition/entries/JudokaEntry.h"
#include "competition/entries/LicenceNumber.h"
#include "competition/entries/WeightLimits.h"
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

bool holdsControlCharacter(const QString& text)
{
    // Category Other_Control covers the C0 and C1 control codes, so a NUL or a vertical tab in a
    // name is caught; a tab cannot reach a cell, since cells are cut at tabs.
    for (QChar c : text) {
        if (c.category() == QChar::Other_Control)
            return true;
    }
    return false;
}

} // namespace

// ---- Reference data ------------------------------------------------------------

JudokaImport::JudokaImport(CompetitionEntries& c6) : m_c6(c6)
{
    // Row columns: 1 is the id, 3 and 4 the boys' and girls' names. The names are lowered once
    // here, so each lookup only lowers its cell.
    for (const TextRow& r : c6.Charge_Cata()) {
        const int id = col(r, 1).toInt();
        // poidsDesDeuxSexes needs weight categories under both values of Count_CatpP's flag;
        // verifie lists a category lacking either among the weight faults.
        m_categories.append({id, col(r, 3).toLower(), col(r, 4).toLower(),
                             c6.Count_CatpP(id, true) != 0 && c6.Count_CatpP(id, false) != 0,
                             col(r, 3).compare(col(r, 4), Qt::CaseInsensitive) == 0});
    }
    for (const TextRow& r : c6.Charge_Ceintures())
        m_ceintures.append({col(r, 2), col(r, 1).toInt()});
    for (const TextRow& r : c6.Cherche_Club_Tous())
        m_clubs.append({col(r, 1).toInt(), col(r, 1), col(r, 2).toLower(), col(r, 3).toLower(), col(r, 2)});
}

const JudokaImport::Categorie* JudokaImport::categorie(const QString& cell, bool* fille) const
{
    const QString name = cell.toLower();
    // The first category in list order wins. The boys' name is tried before the girls', so a
    // category whose two names are equal gives fille false, which sexe then ignores through
    // memeNom.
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

std::optional<bool> JudokaImport::sexe(const ImportRow& r, const Categorie& c, bool filleParNom, bool* inconnu) const
{
    *inconnu = false;
    // A filled sexe cell decides alone: "F" lowers to "f" and gives a girl, while "x" sets
    // *inconnu instead of falling back on the licence or the category.
    if (!r.sexe.isEmpty()) {
        static const QStringList garcons{QStringLiteral("m"), QStringLiteral("g"), QStringLiteral("masculin"),
                                         QStringLiteral("garçon"), QStringLiteral("garcon")};
        static const QStringList filles{QStringLiteral("f"), QStringLiteral("féminin"), QStringLiteral("feminin"),
                                        QStringLiteral("fille")};
        const QString v = r.sexe.toLower();
        if (garcons.contains(v))
            return false;
        if (filles.contains(v))
            return true;
        *inconnu = true;
        return std::nullopt;
    }
    if (!r.licence.isEmpty()) {
        const LicenceParts licence = decomposeLicence(r.licence);
        // A licence that does not decode falls through to the category name rather than counting
        // as a fault.
        if (licence.valid())
            return licence.sexCode == QLatin1String("-1");
    }
    if (c.memeNom)
        return std::nullopt;
    return filleParNom;
}

int JudokaImport::ceinture(const QString& cell) const
{
    // The grade text must match exactly, in case too; the first entry in the list's order wins.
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
        // The number is compared with the cell as typed and the names after lower-casing, so "12",
        // "JUDO CLUB" and a short name in any case all match.
        if (c.numero == cell || c.nom == name || c.nomCourt == name)
            return &c;
    }
    return nullptr;
}

// ---- Check -------------------------------------------------------------------------

ImportFaults JudokaImport::verifie(const ImportTable& table, const ImportColumns& cols, bool presents) const
{
    ImportFaults f;
    // The limits are read once, before the loop, so every line is measured against the same ones.
    const LimitesPoids limites = LimitesPoids::lire();
    table.forEachRow(cols, [&](const ImportRow& r) {
        const int line = r.line;
        // A line with both names empty is skipped, so blank and trailing empty lines add no fault.
        if (r.nom.isEmpty() && r.prenom.isEmpty())
            return;
        if (r.nom.isEmpty() || r.prenom.isEmpty())
            f.nomPrenom.add(line);
        if (holdsControlCharacter(r.nom) || holdsControlCharacter(r.prenom))
            f.controle.add(line);

        if (r.categorie.isEmpty()) {
            f.categorieVide.add(line);
        } else {
            bool fille = false;
            const Categorie* c = categorie(r.categorie, &fille);
            if (!c)
                f.categorieInconnue.add(line);
            else if (!c->poidsDesDeuxSexes)
                f.categoriePoids.add(line);
            bool inconnu = false;
            // The test is on the optional, not on its value: a boy (false) passes. Only a sex that
            // nothing tells is a fault, counted as unknown when the cell named none.
            if (c && !sexe(r, *c, fille, &inconnu))
                (inconnu ? f.sexeInconnu : f.sexeIndetermine).add(line);
        }

        // An empty or unmatched belt cell gives -1, which is a fault.
        if (ceinture(r.ceinture) < 0)
            f.ceinture.add(line);

        // A weight that is not a number (empty, two separators) is refused
        // with the faulty characters rather than stopping the import.
        const std::optional<float> poids = poidsCaracteresValides(r.poids) ? lirePoids(r.poids) : std::nullopt;
        if (!poids)
            f.categoriePoids.add(line);
        // The entry's rules: 0 is a weight not known yet, which a present
        // judoka cannot have; any other weight lies within the limits.
        else if (*poids == 0 && presents)
            f.poidsNulPresent.add(line);
        else if (*poids != 0 && !limites.contient(*poids))
            f.poidsHorsLimites.add(line);

        // Without a club title the club cell is not checked, and importe then uses the chosen
        // club.
        if (cols.club >= 0 && !club(r.club))
            f.club.add(line);
    });
    return f;
}

// ---- Import --------------------------------------------------------------------------

int JudokaImport::importe(const ImportTable& table, const ImportColumns& cols, int clubChoisi, bool presents)
{
    dao::Database& db = m_c6.db();
    Dialogs& ui = m_c6.services().dialogs;
    // Only the commit at the end keeps the rows. Returning or throwing before it leaves them
    // uncommitted.
    dao::Transaction transaction(db);

    // Judokas already entered and the next number, read once for the file.
    DoublonsConnus connus;
    connus.charge(db);
    // Numbers are taken once here and counted up, one for each written judoka.
    int id = m_c6.ID_Nouveau_Judoka();

    QHash<int, QString> nomsClubs;
    for (const Club& c : m_clubs)
        nomsClubs.insert(c.id, c.nomAffiche);
    QHash<QString, int> catps;   // weight category by age category, sex and weight

    // A re-imported list would ask for every line: the answer may hold for
    // the rest of the file, or cancel the whole file.
    MsgResult pourTous = MsgResult::Ok;   // Ok: ask
    bool annule = false;
    int added = 0;
    table.forEachRow(cols, [&](const ImportRow& r) {
        // After a Cancel every remaining line is passed over. Lines missing a name are skipped
        // too; in a checked table these are only the blank ones.
        if (annule || r.nom.isEmpty() || r.prenom.isEmpty())
            return;
        bool fille = false;
        const Categorie* cat = categorie(r.categorie, &fille);
        const std::optional<float> poids = lirePoids(r.poids);
        const Club* club = cols.club >= 0 ? this->club(r.club) : nullptr;
        bool inconnu = false;
        const std::optional<bool> sexeDeLaLigne = cat ? sexe(r, *cat, fille, &inconnu) : std::nullopt;
        if (!cat || !poids || (cols.club >= 0 && !club) || !sexeDeLaLigne)
            return;   // not possible in a checked table
        // From here on, fille is the line's sex, not the one the category name gave.
        fille = *sexeDeLaLigne;

        // Keying by the float's bits keeps equal weights on one entry, so Trouve_Catp runs only
        // once per category, sex and weight in a file. Category 3 for a girl gives a key starting
        // "3/1/".
        const QString cleCatp = QStringLiteral("%1/%2/%3").arg(cat->id).arg(int(fille)).arg(std::bit_cast<quint32>(*poids));
        auto catp = catps.constFind(cleCatp);
        if (catp == catps.cend())
            catp = catps.insert(cleCatp, m_c6.Trouve_Catp(cat->id, fille, *poids).CP_ID);

        JudokaSaisi j;
        j.nom = r.nom;
        j.prenom = r.prenom;
        j.ceinture = ceinture(r.ceinture);
        j.poids = *poids;
        // Each imported judoka gets the no-licence text, and stored() upper-cases it along with
        // the names.
        j.licence = QStringLiteral("#Inconnue#");
        j.club = club ? club->id : clubChoisi;
        j.sexe = fille;
        j.cata = cat->id;
        j.catp = *catp;
        j.present = presents;
        j = j.stored();

        // The search runs on stored forms, and ajoute below records each written judoka, so two
        // equal lines of the same file meet as duplicates.
        if (const auto d = connus.cherche(j.nom, j.prenom, j.licence)) {
            MsgResult reponse = pourTous;
            // A saved Yes-to-all or No-to-all answers without asking, except for a same-licence
            // duplicate, which always shows its refusal and gives No.
            if (d->memeLicence || reponse == MsgResult::Ok)
                reponse = demandeMalgreDoublon(ui, *d, nomsClubs.value(d->club), MsgButtons::YesAllNoAllCancel);
            // Example: answering "Non pour tous" stores NoToAll. Later name duplicates then take
            // NoToAll, which is neither Yes nor YesToAll, so they are skipped without a question.
            if (reponse == MsgResult::YesToAll || reponse == MsgResult::NoToAll)
                pourTous = reponse;
            if (reponse == MsgResult::Cancel) {
                annule = true;
                return;
            }
            if (reponse != MsgResult::Yes && reponse != MsgResult::YesToAll)
                return;
        }
        try {
            ecritNouveauJudoka(db, id, j);
        } catch (const dao::DaoError& e) {
            // The engine error is thrown again with the file line added, as in "ligne 7 : …", and
            // the transaction is never committed.
            throw dao::DaoError(e.number(), QStringLiteral("ligne %1 : %2").arg(r.line).arg(e.description()));
        }
        connus.ajoute(id, j);
        ++id;
        ++added;
    });
    if (annule)
        return ImportAnnule;   // the transaction takes back what was added
    transaction.commit();
    return added;
}

// ---- The window's actions ------------------------------------------------------------

namespace {

// The message refusing a file that gave no text; empty when it was read.
QString refusFichier(TextFileFault fault, const QString& path)
{
    // TextFileFault::None gives the empty string, which the caller takes as no refusal.
    switch (fault) {
    case TextFileFault::NotRegular:
        return QStringLiteral("%1 n'est pas un fichier ordinaire : il ne peut pas être importé.")
            .arg(QDir::toNativeSeparators(path));
    case TextFileFault::TooLarge:
        return QStringLiteral("Le fichier %1 est trop volumineux pour une liste de judokas (20 Mo au plus).")
            .arg(QDir::toNativeSeparators(path));
    case TextFileFault::NotText:
        return QStringLiteral("Le fichier n'est pas un texte lisible (UTF-8 ou Windows-1252).");
    case TextFileFault::Missing:
    case TextFileFault::Unreadable:
        return QStringLiteral("Impossible de lire le fichier %1.").arg(QDir::toNativeSeparators(path));
    case TextFileFault::None:
        break;
    }
    return QString();
}

} // namespace

void importerFichierJudokas(CompetitionEntries& c6, int nbClubs, int club, bool presents)
{
    Dialogs& ui = c6.services().dialogs;
    // The checks come in this order: clubs, chosen club, file choice, reading, emptiness and
    // width, then the content check and the import.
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
    // The chosen path is read from c6.fichier afterwards. Failed stops here without a message.
    if (c6.Failed)
        return;
    TextFileContent file;
    {
        // The busy cursor lasts for this block only, so it is gone before any message shows.
        BusyCursor busy(ui);
        file = readTextFile(c6.fichier, MaxImportFileBytes);
    }
    if (const QString refus = refusFichier(file.fault, c6.fichier); !refus.isEmpty()) {
        ui.inform(refus, MsgIcon::Exclamation);
        return;
    }
    if (file.text.isEmpty()) {
        ui.inform(QStringLiteral("Le fichier %1 est vide : aucun judoka à importer.").arg(QDir::toNativeSeparators(c6.fichier)),
                  MsgIcon::Exclamation);
        return;
    }

    const ImportTable table = ImportTable::parse(file.text);
    // Five columns are the fewest that hold nom through ceinture at their default columns 0 to 4.
    if (table.columns < 5) {
        ui.inform(QStringLiteral("Il manque des données dans ce tableau ! Seulement %1 colonnes présentes").arg(table.columns),
                  MsgIcon::Exclamation);
        return;
    }
    const ImportColumns cols = table.titleColumns();
    try {
        JudokaImport import(c6);
        ImportFaults faults;
        {
            BusyCursor busy(ui);
            faults = import.verifie(table, cols, presents);
        }
        // Any fault stops before importe, so nothing is written unless every line passed.
        if (!faults.isEmpty()) {
            ui.message(faults.message(), MsgIcon::Exclamation, MsgButtons::Ok, QStringLiteral("Vako.exe"));
            return;
        }
        const int added = import.importe(table, cols, club, presents);
        if (added == JudokaImport::ImportAnnule) {
            ui.inform(QStringLiteral("Importation annulée : aucun judoka n'a été importé."));
            return;
        }
        ui.inform(QStringLiteral("%1 enregistrement(s) effectué(s)").arg(added));
    } catch (const dao::DaoError& e) {
        // An engine error from the constructor, the check or the import ends here; importe's
        // transaction was not committed.
        ui.inform(QStringLiteral("Erreur n°%1 lors de l'importation : %2\nAucun judoka n'a été importé.")
                      .arg(e.number())
                      .arg(e.description()),
                  MsgIcon::Critical, QStringLiteral("Erreur"));
    }
}

QString ouvrirFichierModele(CompetitionEntries& c6)
{
    initModelResource();
    const QString folder = ProgramFolders::program();
    const QString path = folder + QLatin1Char('/') + NomFichierModele;
    // An existing copy is left as it is, so the user's edits to it survive.
    if (!QFile::exists(path)) {
        // The folder is made first because QFile::copy does not create directories.
        QDir().mkpath(folder);
        if (!QFile::copy(QStringLiteral(":/entries/modele_judokas.txt"), path)) {
            c6.services().dialogs.inform(QStringLiteral("Impossible de copier le fichier modèle dans %1").arg(folder),
                                         MsgIcon::Exclamation);
            return QString();
        }
        // Resource copies are read-only; the user may edit his copy.
        QFile::setPermissions(path, QFile::permissions(path) | QFileDevice::WriteOwner | QFileDevice::WriteUser);
    }
    // Where no program opens text files nothing would show: say where it is.
    c6.services().dialogs.openUrl(QUrl::fromLocalFile(path).toString());
    c6.services().dialogs.inform(QStringLiteral("Le fichier modèle a été copié dans %1.").arg(QDir::toNativeSeparators(path)));
    return path;
}

} // namespace vako
