#pragma once
// Form65 ("Valider la présence des judokas"): the judokas of an age
// category not yet present, club by club; a double click opens the judoka
// in Form17 in its presence mode, and the list is reloaded once he is
// validated.

#include "competition/entries/JudokaLists.h"

#include <QPointer>
#include <QWidget>

class QLabel;
class QPushButton;

namespace vako {
class CompetitionEntries;
class Dialogs;
}

namespace vako::gui {

class CadreCategorie;
class Form17;
class ListeJudokas;

class Form65 : public QWidget {
    Q_OBJECT
public:
    explicit Form65(CompetitionEntries& c6, QWidget* parent = nullptr);
    // The judoka window of a validation goes with the list it belongs to.
    ~Form65() override;

    CadreCategorie* cadre = nullptr;
    ListeJudokas* lstJudokas = nullptr;
    QLabel* lblNombre = nullptr;       // the count beside "Nombre de judokas trouvés"
    QPushButton* cmdImprimer = nullptr;

    int Lst_Index = -1;                // the line last opened for validation
    // The window of the judoka being validated, while it is open.
    QPointer<Form17> fenetrePresence;

    // Loads the list of the chosen category (step of a choice).
    void charge();
    // Double click on line `row`.
    void valide(int row);
    void Imprimer_Click();

signals:
    // The judoka window runs in presence mode (true) or no longer (false).
    void presenceEnCours(bool enCours);

private:
    void vide();
    Dialogs& ui() const;

    CompetitionEntries& m_c6;
    ListeCategorie m_liste;
    int m_cata = -1;
    bool m_chargement = false;
};

} // namespace vako::gui
