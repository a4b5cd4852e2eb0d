#pragma once
// Class9: the pool view on screen. Draws one pool block, in twips, over the
// drawing area of the window "Visualisation Tableaux", and runs the rank
// entry typed over the "Class" cells of its lines. One shared instance is
// the competition window's Poules_Form.

#include "competition/db/TextRows.h"
#include "competition/pools/PoolBlock.h"

#include <QList>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

namespace vako {

class CompetitionPools;
class PoolViewWindow;
class RecordingPrinter;

class Class9 {
public:
    explicit Class9(CompetitionPools& classe6);
    ~Class9();
    Class9(const Class9&) = delete;
    Class9& operator=(const Class9&) = delete;

    // Set to true just before Poule to open the rank entry; Poule sets it
    // back to false.
    bool Enregistre_Class = false;

    // The window pools are shown in; without one, Poule draws but shows
    // nothing. Not owned.
    void setFenetre(PoolViewWindow* fenetre) { m_fenetre = fenetre; }
    PoolViewWindow* fenetre() const { return m_fenetre; }

    // Draws the pool block at (x, y) of the given size, in twips of the
    // window's drawing area, with `lignes` judoka lines of which the first
    // nbMembres show the members (eight-field rows of
    // Cherche_Judokas_ds_STab), the belt column when asked, the label in
    // the top left cell and no right label; then shows the window. In rank
    // entry mode every member line gets a rank box holding his stored rank.
    void Poule(float x, float y, float largeur, float hauteur, const TextRows& membres, int nbMembres,
               int lignes, bool colonneCeinture, const QString& etiquette);

    // Shows a stored pool over the window's whole drawing area, one line per
    // member, the belt column, its number as label; in rank entry mode when
    // `classement`.
    void Visualise_Poule(int pool, bool classement);

    // ---- What the window shows ---------------------------------------------------
    // One rank box: over the "Class" cell of a member line, in twips.
    struct CaseClassement {
        QRectF boite;
        int jtabId = 0;
        QString rang;           // the stored rank, "" for none or 0
    };
    // The drawing of the last pool; nullptr before the first.
    const RecordingPrinter* dessin() const { return m_dessin.get(); }
    // Its cells; nullopt before the first pool.
    const std::optional<PoolBlockGeometry>& geometrie() const { return m_geometrie; }
    const PoolBlockSizes& tailles() const { return m_tailles; }
    // The last pool was opened for rank entry.
    bool saisieClassement() const { return m_saisie; }
    // Rank boxes of the member lines, top to bottom (rank entry mode only).
    const QList<CaseClassement>& casesClassement() const { return m_cases; }
    // Font size of the rank boxes, in points: the size fitted to the label.
    float tailleClassement() const { return m_tailles.Taille_Etiquette; }
    // Member lines whose rank boxes are saved.
    int NB_Lign = 0;

    // "Enregistrer Classement": the texts of the rank boxes, top to bottom,
    // saved line by line; the first that is not a rank shows the refusal
    // and stops, the lines before it staying saved. Once every line is
    // saved the window closes; true then.
    bool Enregistre_Classements(const QStringList& textes);

    // The window was closed or the competition is closing: the rank lines
    // are forgotten.
    void Oublie_Saisie();

    // The rank entry is being left (another pool shown, the same pool
    // again, the window or the competition closed). When the ranks typed
    // differ from the stored ones, asks "Enregistrer les classements de
    // cette poule ?": Oui saves them, Non forgets them, Annuler (offered
    // when `annulable`) keeps the entry. True when the entry may be left:
    // nothing typed, forgotten, or saved.
    bool Quitte_Saisie(bool annulable = true);

private:
    // Stored ranks of the member lines, by membership row, in one query.
    QList<QString> rangsStockes(const TextRows& membres, int n);

    CompetitionPools& m_classe6;
    PoolViewWindow* m_fenetre = nullptr;
    std::unique_ptr<RecordingPrinter> m_dessin;
    std::optional<PoolBlockGeometry> m_geometrie;
    PoolBlockSizes m_tailles;
    bool m_saisie = false;
    QList<CaseClassement> m_cases;
};

} // namespace vako
