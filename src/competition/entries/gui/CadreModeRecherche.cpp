/*
 * Turns a choice of option and box into one call of Charge_Judokas_liste and emits its rows
 * through charge. Each option button enables only its own box, clears all three choices and emits
 * vide. A box picked by the user, the OK button, or choosing "all judokas" then loads the list.
 * The boxes are filled once, in the constructor, inside sansErreurMoteur.
 */
#include "competition/entries/gui/CadreModeRecherche.h"

#include "common/EngineErrors.h"
#include "competition/entries/CompetitionEntries.h"

#include <QComboBox>
#include <QGridLayout>
#include <QPushButton>
#include <QRadioButton>

namespace vako::gui {

CadreModeRecherche::CadreModeRecherche(CompetitionEntries& c6, QWidget* parent)
    : QGroupBox(QStringLiteral("Mode de Recherche"), parent), m_c6(c6)
{
    optClub = new QRadioButton(QStringLiteral("Club"));
    optDepartement = new QRadioButton(QStringLiteral("Département"));
    optRegion = new QRadioButton(QStringLiteral("Région"));
    optTous = new QRadioButton(QStringLiteral("Afficher tous les judokas"));
    cboClub = new QComboBox;
    cboDepartement = new QComboBox;
    cboRegion = new QComboBox;
    cmdOK = new QPushButton(QStringLiteral("OK"));
    auto* l = new QGridLayout(this);
    l->addWidget(optClub, 0, 0);
    l->addWidget(cboClub, 0, 1);
    l->addWidget(optDepartement, 1, 0);
    l->addWidget(cboDepartement, 1, 1);
    l->addWidget(optRegion, 2, 0);
    l->addWidget(cboRegion, 2, 1);
    l->addWidget(optTous, 3, 0);
    l->addWidget(cmdOK, 3, 1, Qt::AlignRight);

    // [&] is enough here, because the lambda runs before the constructor returns.
    sansErreurMoteur(c6.services().dialogs, [&] {
        for (const TextRow& c : c6.Liste_Clubs())
            cboClub->addItem(col(c, 2), col(c, 1).toInt());
        for (const TextRow& d : c6.Liste_Departements())
            cboDepartement->addItem(QStringLiteral("%1 (%2)").arg(col(d, 2), col(d, 3)), col(d, 1).toInt());
        for (const TextRow& r : c6.Liste_Regions())
            cboRegion->addItem(col(r, 2), col(r, 1).toInt());
    });
    for (QComboBox* box : {cboClub, cboDepartement, cboRegion}) {
        // No item is chosen at first, so choix() gives -1 until the user picks one.
        box->setCurrentIndex(-1);
        // Only a user's choice loads the list.
        connect(box, qOverload<int>(&QComboBox::activated), this, [this] { OK_Click(); });
    }
    optClub->setChecked(true);
    // Matches optClub being checked at the start: only the club box is usable.
    cboDepartement->setEnabled(false);
    cboRegion->setEnabled(false);
    // clicked rather than toggled, so only the user's clicks react, and a click on the option
    // already checked clears its box again.
    for (QRadioButton* o : {optClub, optDepartement, optRegion, optTous})
        connect(o, &QRadioButton::clicked, this, [this] { optionChoisie(); });
    connect(cmdOK, &QPushButton::clicked, this, [this] { OK_Click(); });
}

void CadreModeRecherche::optionChoisie()
{
    cboClub->setEnabled(optClub->isChecked());
    cboDepartement->setEnabled(optDepartement->isChecked());
    cboRegion->setEnabled(optRegion->isChecked());
    for (QComboBox* box : {cboClub, cboDepartement, cboRegion})
        box->setCurrentIndex(-1);
    emit vide();
    // "All judokas" has no box to pick from, so the list loads at once.
    if (optTous->isChecked())
        OK_Click();
}

int CadreModeRecherche::choix(const QComboBox* box, bool actif)
{
    // -1 for each option that is not checked, even when its box still shows a line: a club chosen
    // while Région is checked gives (-1, -1, region, false).
    if (!actif || box->currentIndex() < 0)
        return -1;
    bool ok = false;
    // Item data that is not an int gives -1 rather than 0.
    const int n = box->currentData().toInt(&ok);
    return ok ? n : -1;
}

void CadreModeRecherche::OK_Click()
{
    sansErreurMoteur(m_c6.services().dialogs, [this] {
        // The cursor stays busy for the query and the emit, until the lambda returns.
        BusyCursor sablier(m_c6.services().dialogs);
        const TextRows rows = m_c6.Charge_Judokas_liste(choix(cboClub, optClub->isChecked()),
                                                        choix(cboDepartement, optDepartement->isChecked()),
                                                        choix(cboRegion, optRegion->isChecked()), optTous->isChecked());
        emit charge(rows);
    });
}

} // namespace vako::gui
