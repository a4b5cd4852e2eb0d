/*
 * Reads the member table once, at construction, into m_tableau. It shows the table through
 * ModeleTableau, a read-only model that refers to m_tableau instead of copying it. The model is a
 * child of the view, and the view of the window that owns m_tableau. cellule reads a text back
 * through that same model.
 */
#include "club/reports/gui/Form90.h"

#include "platform/dialogs/Services.h"

#include <QAbstractTableModel>
#include <QFont>
#include <QHeaderView>
#include <QTableView>

namespace vako::gui {

const QString Form90::Caption = QStringLiteral("Tableau Récapitulatif (liste des judokas du club)");

namespace {

// Row 0 the field names, then one row per member; read-only. The vertical
// header stands for the fixed first column.
class ModeleTableau : public QAbstractTableModel {
public:
    ModeleTableau(const TableauJudokas& t, QObject* parent) : QAbstractTableModel(parent), m_t(t) {}

    int rowCount(const QModelIndex& parent = {}) const override
    {
        // One row more than there are members, for the field names: 3 members give 4 rows. A valid
        // parent has no children, as in any flat table.
        return parent.isValid() ? 0 : int(m_t.lignes.size()) + 1;
    }
    int columnCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : int(m_t.champs.size());
    }
    QVariant data(const QModelIndex& i, int role) const override
    {
        if (!i.isValid())
            return {};
        if (role == Qt::DisplayRole)
            return texte(i.row(), i.column());
        // Only row 0, the field names, is bold.
        if (role == Qt::FontRole && i.row() == 0) {
            QFont f;
            f.setBold(true);
            return f;
        }
        return {};
    }
    QVariant headerData(int, Qt::Orientation, int role) const override
    {
        // Every header section has an empty text. The horizontal header is hidden and the vertical
        // one shows blank sections.
        return role == Qt::DisplayRole ? QVariant(QString()) : QVariant();
    }
    Qt::ItemFlags flags(const QModelIndex& i) const override
    {
        // Selectable, but never editable.
        return i.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
    }

    QString texte(int row, int col) const
    {
        // row may equal lignes.size() because row 0 holds the names. With 3 members, rows 0 to 3
        // answer and row 4 gives an empty text, as does a column past the field names.
        if (col < 0 || col >= m_t.champs.size() || row < 0 || row > m_t.lignes.size())
            return {};
        if (row == 0)
            return m_t.champs[col];
        const QStringList& ligne = m_t.lignes[row - 1];
        // A row shorter than the field list shows empty cells.
        return col < ligne.size() ? ligne[col] : QString();
    }

private:
    const TableauJudokas& m_t;
};

} // namespace

Form90::Form90(Services& services, OuvreBaseClub ouvre, QWidget* parent)
    : QMainWindow(parent)
{
    setObjectName(QStringLiteral("Form90"));
    setWindowTitle(Caption);
    Dialogs& ui = services.dialogs;
    // The status is set before the read starts.
    ui.status(QStringLiteral("Affichage de la base de donnée judokas..."));
    {
        // The busy cursor covers only the read, not the building of the grid.
        BusyCursor sablier(ui);
        // After an error the grid shows what was read.
        litTableauJudokas(ui, ouvre, m_tableau);
    }
    MSFlexGrid1 = new QTableView(this);
    MSFlexGrid1->setObjectName(QStringLiteral("MSFlexGrid1"));
    // m_tableau is filled before the model is made; the model is parented to the view and goes
    // with it.
    MSFlexGrid1->setModel(new ModeleTableau(m_tableau, MSFlexGrid1));
    MSFlexGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    MSFlexGrid1->horizontalHeader()->hide();
    // Each row is as tall as the font plus 6 pixels.
    MSFlexGrid1->verticalHeader()->setDefaultSectionSize(MSFlexGrid1->fontMetrics().height() + 6);
    // The grid fills the window and follows its size.
    setCentralWidget(MSFlexGrid1);
    resize(900, 600);
}

Form90::~Form90() = default;

QString Form90::cellule(int row, int col) const
{
    // The cast holds because the only model set, in the constructor, is a ModeleTableau.
    return static_cast<const ModeleTableau*>(MSFlexGrid1->model())->texte(row, col);
}

} // namespace vako::gui
