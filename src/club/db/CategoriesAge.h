#pragma once
// What the age-category window (Form46) does: the seventeen year boxes
// computed from the first Baby year, read from and written to table Années
// of the categories file, and exported to catage.vak.

#include "club/db/FichierCategories.h"
#include "platform/dialogs/Dialogs.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <array>

namespace vako {

struct BoiteAnnee {
    QString etiquette; // label of the box in the window
    QString libelle;   // label of the year in the export file
    QString groupe;    // age group (row of Années)
    int rang;          // 1, 2 or 3: the year of the group the box holds
};

class CategoriesAge {
public:
    static constexpr int NbBoites = 17;

    explicit CategoriesAge(Dialogs& ui) : m_ui(ui) {}

    static QString cheminExport(); // program/fichcomm/catage.vak
    static const std::array<BoiteAnnee, NbBoites>& boites();

    // True when `texte` is a year of exactly four digits.
    static bool anneeValide(const QString& texte);
    // The seventeen boxes filled from the rows of Années (empty where the
    // group has no such year).
    static QStringList anneesDesBoites(const QList<LigneAnnees>& lignes);
    // The seventeen boxes for a first Baby year: Y, Y-1, ... Y-16.
    static QStringList calcule(int baby1);
    // The lines of the export file: year, label, group of each box, CR LF.
    static QByteArray texteExport(const QStringList& annees);

    // The boxes as stored in Années (empty where nothing is stored). An
    // engine error is shown and leaves the boxes empty.
    QStringList charger();

    // "OK": every box must hold a four-digit year, else the year message is
    // shown and nothing is written. The eight rows are written in one
    // transaction (a row per group, updated or added; -1 for the years a
    // group does not have), then catage.vak is replaced whole. False when
    // nothing was written (refused year, engine error shown); a file that
    // cannot be written is reported, the rows being kept.
    bool enregistrer(const QStringList& annees);

private:
    Dialogs& m_ui;
};

} // namespace vako
