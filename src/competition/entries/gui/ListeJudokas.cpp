/*
 * Fills a list widget with judoka lines whose id and pool sit in two item data roles, and reads
 * them back by row, with -1 for a row that has no item. When infos is set, a right click maps the
 * point to a row and, for an id other than -1, opens that judoka's information box through
 * sansErreurMoteur.
 */
#include "competition/entries/gui/ListeJudokas.h"

#include "common/EngineErrors.h"
#include "competition/entries/CompetitionEntries.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace vako::gui {

namespace {
// The id sits in Qt::UserRole and the pool number in the role just after it.
constexpr int RolePoule = Qt::UserRole + 1;
}

ListeJudokas::ListeJudokas(CompetitionEntries& c6, bool infos, QWidget* parent) : QListWidget(parent), m_c6(c6)
{
    if (!infos)
        return;
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
        // Over empty space itemAt gives null, row gives -1 and numero finds no item, so the click
        // does nothing.
        const int id = numero(row(itemAt(pos)));
        if (id != -1)
            sansErreurMoteur(m_c6.services().dialogs, [&] { m_c6.Infos_Judoka(id); });
    });
}

void ListeJudokas::remplit(const LignesListe& lignes)
{
    // The old items are deleted first, so earlier lines and their selection are gone.
    clear();
    for (const LigneListe& l : lignes.lignes) {
        auto* item = new QListWidgetItem(l.texte, this);
        item->setData(Qt::UserRole, l.id);
        item->setData(RolePoule, l.poule);
        // Selection is only ever set, so several chosen lines can end up selected together.
        if (l.choisie)
            item->setSelected(true);
    }
}

int ListeJudokas::numero(int row) const
{
    const QListWidgetItem* i = item(row);
    return i ? i->data(Qt::UserRole).toInt() : -1;
}

int ListeJudokas::poule(int row) const
{
    const QListWidgetItem* i = item(row);
    return i ? i->data(RolePoule).toInt() : -1;
}

QHBoxLayout* ligneNombreEtImprimer(QLabel*& nombre, QPushButton*& imprimer)
{
    nombre = new QLabel(QStringLiteral("0"));
    imprimer = new QPushButton(QStringLiteral("Imprimer"));
    auto* bas = new QHBoxLayout;
    bas->addWidget(new QLabel(QStringLiteral("Nombre de judokas trouvés")));
    bas->addWidget(nombre);
    bas->addStretch();
    bas->addWidget(imprimer);
    return bas;
}

} // namespace vako::gui
