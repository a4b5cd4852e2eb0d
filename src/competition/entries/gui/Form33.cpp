// Form33: the judoka picker.
#include "competition/entries/gui/Form33.h"

#include "common/EngineErrors.h"
#include "competition/entries/CompetitionEntries.h"
#include "competition/entries/ListLines.h"
#include "competition/entries/gui/CadreModeRecherche.h"
#include "competition/entries/gui/ListeJudokas.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace vako::gui {

Form33::Form33(CompetitionEntries& c6, QWidget* parent) : QDialog(parent), m_c6(c6)
{
    setWindowTitle(QStringLiteral("Liste des judokas"));
    // ID_Judoka starts at -1 so that closing without a choice leaves -1 for Liste_Click.
    m_c6.ID_Judoka = -1;
    cadre = new CadreModeRecherche(c6);

    auto* parNom = new QGroupBox(QStringLiteral("Recherche par Nom"));
    txtNom = new QLineEdit;
    txtPrenom = new QLineEdit;
    cmdChercher = new QPushButton(QStringLiteral("Chercher"));
    // Without autoDefault, Enter in the name boxes does not press "Chercher".
    cmdChercher->setAutoDefault(false);
    chkAuto = new QCheckBox(QStringLiteral("Recherche Auto"));
    chkAuto->setChecked(true);
    auto* ln = new QGridLayout(parNom);
    ln->addWidget(new QLabel(QStringLiteral("Nom ")), 0, 0);
    ln->addWidget(txtNom, 0, 1);
    ln->addWidget(new QLabel(QStringLiteral("Prenom")), 1, 0);
    ln->addWidget(txtPrenom, 1, 1);
    ln->addWidget(chkAuto, 2, 0);
    ln->addWidget(cmdChercher, 2, 1, Qt::AlignRight);

    lstJudokas = new ListeJudokas(c6);
    lstJudokas->setToolTip(QStringLiteral("Double clic sur le judoka à séléctionner"));
    auto* l = new QVBoxLayout(this);
    l->addWidget(cadre);
    l->addWidget(parNom);
    l->addWidget(lstJudokas);
    resize(640, 600);

    // The search-mode frame and the name search both fill the same list.
    connect(cadre, &CadreModeRecherche::vide, lstJudokas, &QListWidget::clear);
    connect(cadre, &CadreModeRecherche::charge, this,
            [this](const TextRows& rows) { lstJudokas->remplit(lignesJudokasListe(rows)); });
    connect(cmdChercher, &QPushButton::clicked, this, [this] { Chercher_Click(); });
    // With "Recherche Auto" ticked, each change in either name box runs the search again.
    for (QLineEdit* box : {txtNom, txtPrenom})
        connect(box, &QLineEdit::textChanged, this, [this] {
            if (chkAuto->isChecked())
                Chercher_Click();
        });
    connect(lstJudokas, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { choisit(lstJudokas->row(item)); });
}

void Form33::Chercher_Click()
{
    sansErreurMoteur(m_c6.services().dialogs, [this] {
        // Names are searched in upper case.
        lstJudokas->remplit(lignesRechercheNom(m_c6.Charge_Judokas_fct_nom(txtNom->text().toUpper(),
                                                                            txtPrenom->text().toUpper())));
    });
}

void Form33::choisit(int row)
{
    const int id = lstJudokas->numero(row);
    // Lines without a number, where numero gives -1, cannot be chosen.
    if (id == -1)
        return;
    m_c6.ID_Judoka = id;
    // accept closes the modal picker, and exec returns to Liste_Click.
    accept();
}

} // namespace vako::gui
