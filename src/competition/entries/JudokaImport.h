#pragma once
// Import of a judoka list prepared by a club: a tab-separated text whose
// first line holds the column titles. The whole file is checked against the
// reference data of the open competition (age categories, belts, clubs);
// only a correct file is imported, judoka by judoka, through the same
// duplicate checks as the entry window, in one transaction.

#include "competition/db/TextRows.h"
#include "competition/entries/ImportTable.h"

#include <QList>
#include <QString>
#include <optional>

namespace vako {

class CompetitionEntries;

class JudokaImport {
public:
    // Reads the reference data of the open competition once.
    explicit JudokaImport(CompetitionEntries& c6);

    // Checks every line from line 2 whose surname or first name is given.
    // Names may not hold control characters (a NUL, a vertical tab...).
    // `presents`: the judokas are to be imported present.
    ImportFaults verifie(const ImportTable& table, const ImportColumns& cols, bool presents = false) const;

    // Adds the judokas of a checked table, in file order, through the
    // duplicate checks of the judoka entry; returns how many were added.
    // `club` is the club of every judoka when the file has no club column.
    // A judoka like one already entered asks whether to add him, with
    // "Oui pour tous", "Non pour tous" and "Annuler": cancelling adds nothing
    // of the file and returns ImportAnnule.
    // Runs in one transaction: on an engine error nothing stays and the
    // error is thrown on.
    static constexpr int ImportAnnule = -1;
    int importe(const ImportTable& table, const ImportColumns& cols, int club, bool presents);

private:
    struct Categorie {
        int id;
        QString nomM, nomF;   // lower case
        bool poidsDesDeuxSexes;
        bool memeNom;   // the boys' and girls' names are the same
    };
    struct Club {
        int id;
        QString numero, nom, nomCourt;   // names in lower case
        QString nomAffiche;
    };
    // The age category named by the cell and the sex it gives.
    const Categorie* categorie(const QString& cell, bool* fille) const;
    // The sex of a line of category `c` (true for a girl): its "sexe" cell,
    // else its licence number, else the category name when only one sex
    // uses it (`filleParNom`). Empty when none tells, `*inconnu` set when
    // the "sexe" cell names no sex.
    std::optional<bool> sexe(const ImportRow& r, const Categorie& c, bool filleParNom, bool* inconnu) const;
    int ceinture(const QString& cell) const;   // CE_ID, -1 when none
    const Club* club(const QString& cell) const;

    CompetitionEntries& m_c6;
    QList<Categorie> m_categories;           // by CA_Nom
    QList<QPair<QString, int>> m_ceintures;  // CE_Grade, CE_ID by rank
    QList<Club> m_clubs;                     // by C_ID
};

// "Importer un fichier" of the import window: `nbClubs` present clubs in the
// window's list, `club` the chosen one (-1 for none), `presents` the state of
// "Marquer les judokas de la liste comme présents".
void importerFichierJudokas(CompetitionEntries& c6, int nbClubs, int club, bool presents);

// "Télécharger le fichier modèle": copies the model list into the program
// folder (when it is not there yet) and opens it with the desktop's
// application for it. Returns the path of the copy, empty on failure.
QString ouvrirFichierModele(CompetitionEntries& c6);

} // namespace vako
