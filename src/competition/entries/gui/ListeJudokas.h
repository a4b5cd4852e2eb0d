#pragma once
// ListeJudokas: the list box of the judoka list windows. Each line carries
// its number (a judoka's J_ID, -1 for header, blank and count lines); a
// right click on a judoka line shows the judoka's information box.

#include "competition/entries/ListLines.h"

#include <QListWidget>

class QHBoxLayout;
class QLabel;
class QPushButton;

namespace vako {
class CompetitionEntries;
}

namespace vako::gui {

class ListeJudokas : public QListWidget {
    Q_OBJECT
public:
    // infos: a right click shows Infos_Judoka of the line's number.
    ListeJudokas(CompetitionEntries& c6, bool infos = true, QWidget* parent = nullptr);

    void remplit(const LignesListe& lignes);
    // The number of line `row`; -1 for none.
    int numero(int row) const;
    int poule(int row) const;

private:
    CompetitionEntries& m_c6;
};

// The line under a judoka list: "Nombre de judokas trouvés", the count
// ("0") and "Imprimer".
QHBoxLayout* ligneNombreEtImprimer(QLabel*& nombre, QPushButton*& imprimer);

} // namespace vako::gui
