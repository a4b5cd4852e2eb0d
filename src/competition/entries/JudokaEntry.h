#pragma once
// Adding a judoka: the judoka already entered that a new one would
// duplicate, the refusal or the question that duplicate brings, and the row
// written. Shared by the entry window's operation and the list import.

#include "platform/db/Database.h"
#include "platform/dialogs/Dialogs.h"

#include <QHash>
#include <QString>
#include <optional>

namespace vako {

// A judoka as he is about to be stored.
struct JudokaSaisi {
    QString nom;
    QString prenom;
    int ceinture = 0;
    float poids = 0;
    QString licence;
    int club = -1;
    bool sexe = false;
    int cata = -1;
    int catp = -1;
    bool present = false;

    // Surname in capitals, first name in name case, licence in capitals.
    JudokaSaisi stored() const;
};

// The judoka already entered that matches a new one.
struct JudokaDoublon {
    int id = 0;
    QString nom;
    QString prenom;
    QString licence;
    int club = -1;
    bool sexe = false;
    bool memeLicence = false;   // same licence number (else same names)
};

// True for the licence text that means "no licence number", any case.
bool sansLicence(const QString& licence);

// The judoka that a new one would duplicate: one of the same licence number
// (never for "#INCONNUE#") when there is one, else the first, by surname,
// of the same surname and first name (compared without regard to case and
// accents).
std::optional<JudokaDoublon> chercheDoublon(dao::Database& db, const QString& nom,
                                            const QString& prenom, const QString& licence);

// The same search over judokas loaded once, for adding many judokas in a row.
class DoublonsConnus {
public:
    void charge(dao::Database& db);
    std::optional<JudokaDoublon> cherche(const QString& nom, const QString& prenom,
                                         const QString& licence) const;
    // Records a judoka just added (values in stored form).
    void ajoute(int id, const JudokaSaisi& j);

private:
    static QString cleNoms(const QString& nom, const QString& prenom);
    // First judoka (by surname, then number) of each pair of names and of
    // each licence number.
    QHash<QString, JudokaDoublon> m_parNoms;
    QHash<QString, JudokaDoublon> m_parLicence;
};

// Refuses a judoka whose licence is already stored, or asks whether to add
// one whose names are; true when the new judoka may be added.
bool accepteMalgreDoublon(Dialogs& dialogs, const JudokaDoublon& doublon, const QString& nomClub);
// The same with the buttons `boutons` for the question (an import offers
// "Oui pour tous"...); a refused licence answers No.
MsgResult demandeMalgreDoublon(Dialogs& dialogs, const JudokaDoublon& doublon, const QString& nomClub,
                               MsgButtons boutons);

// Writes the row of a new judoka (values in stored form).
void ecritNouveauJudoka(dao::Database& db, int id, const JudokaSaisi& j);

} // namespace vako
