#pragma once
// Form90 ("Tableau Récapitulatif (liste des judokas du club)"): every field
// of every member in one read-only grid, the field names on its first row.
// The grid shows a model over the texts read once, not one item per cell.

#include "club/members/OuvreBaseClub.h"
#include "club/reports/TableauJudokas.h"

#include <QMainWindow>

class QTableView;

namespace vako {
struct Services;
}

namespace vako::gui {

class Form90 : public QMainWindow {
    Q_OBJECT
public:
    static const QString Caption;   // "Tableau Récapitulatif (liste des judokas du club)"

    Form90(Services& services, OuvreBaseClub ouvre, QWidget* parent = nullptr);
    ~Form90() override;

    QTableView* MSFlexGrid1 = nullptr;

    // The text of grid row `row` (0: the field names), column `col`
    // (0: the first field).
    QString cellule(int row, int col) const;

private:
    TableauJudokas m_tableau;
};

} // namespace vako::gui
