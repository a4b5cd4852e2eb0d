// Form103: window "Paramètres de création des Poules".
#include "competition/pools/gui/Form103.h"

#include "competition/pools/Class10.h"
#include "competition/pools/gui/NumberList.h"
#include "platform/gui/ControlesNommes.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace vako::gui {

// Builds the named controls, lays them out, shows the stored settings of Class10, and connects OK,
// which alone saves anything.
Form103::Form103(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Paramètres de création des Poules"));
    setModal(true);

    m_parPoule = nomme(new QListWidget, QStringLiteral("ListeJudokasParPoule"));
    // The lists offer 2 to 6 judokas per pool and 1 to 4 pools per table.
    remplirNombres(m_parPoule, {2, 3, 4, 5, 6});
    m_parTableau = nomme(new QListWidget, QStringLiteral("ListePoulesParTableau"));
    remplirNombres(m_parTableau, {1, 2, 3, 4});
    for (QListWidget* liste : {m_parPoule, m_parTableau})
        liste->setMaximumHeight(6 * liste->fontMetrics().height() + 8);
    m_confirmer = nomme(new QCheckBox(QStringLiteral("Confirmer à la création")), QStringLiteral("Confirmer"));
    m_ajuste = nomme(new QCheckBox(QStringLiteral("Poules imprimées avec nombre de lignes ajusté au nombre de judokas.")),
                     QStringLiteral("PoulesAjust"));
    m_repeche = nomme(new QCheckBox(QStringLiteral("Repêche seulement le premier judoka (poules de 21 et +)")),
                      QStringLiteral("RepechSeulmPrem"));
    m_aleatoire = nomme(
        new QCheckBox(QStringLiteral("Judokas dans ordre aléatoire lors de la création automatique des poules")),
        QStringLiteral("OrdreAleatoire"));
    m_amicale = nomme(new QRadioButton(QStringLiteral("Compétition AMICALE")), QStringLiteral("TypeAmicale"));
    m_officielle = nomme(new QRadioButton(QStringLiteral("Compétition Officielle")), QStringLiteral("TypeOfficielle"));
    m_grandPrix = nomme(new QRadioButton(QStringLiteral("Grand prix des jeunes")), QStringLiteral("TypeGrandPrix"));

    auto* amicale = new QGroupBox(QStringLiteral("Compétition Amicale"));
    auto* grid = new QGridLayout(amicale);
    grid->addWidget(new QLabel(QStringLiteral("Nombre max de judokas par poule")), 0, 0);
    grid->addWidget(m_parPoule, 1, 0);
    grid->addWidget(new QLabel(QStringLiteral("Nombre de poules par tableau")), 0, 1);
    grid->addWidget(m_parTableau, 1, 1);
    grid->addWidget(m_confirmer, 2, 0, 1, 2);

    auto* officielle = new QGroupBox(QStringLiteral("Compétition Officielle"));
    officielle->setMinimumHeight(40);

    auto* championnat = new QGroupBox(QStringLiteral("Championnat"));
    auto* colonne = new QVBoxLayout(championnat);
    colonne->addWidget(m_ajuste);
    colonne->addWidget(m_repeche);

    auto* types = new QVBoxLayout;
    types->addWidget(m_amicale);
    types->addWidget(m_officielle);
    types->addWidget(m_grandPrix);
    types->addStretch();

    auto* general = new QGroupBox(QStringLiteral("Général"));
    (new QVBoxLayout(general))->addWidget(m_aleatoire);

    auto* boutonOk = nomme(new QPushButton(QStringLiteral("OK")), QStringLiteral("OK"));
    boutonOk->setDefault(true);
    auto* boutons = new QHBoxLayout;
    boutons->addStretch();
    boutons->addWidget(boutonOk);

    auto* haut = new QHBoxLayout;
    auto* cadres = new QVBoxLayout;
    cadres->addWidget(amicale);
    cadres->addWidget(officielle);
    cadres->addWidget(championnat);
    haut->addLayout(cadres, 1);
    haut->addLayout(types);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(haut);
    layout->addWidget(general);
    layout->addLayout(boutons);
    // The window takes the size its layout needs and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Every control shows the current value.
    m_ajuste->setChecked(Class10::Poules_Ajust());
    m_repeche->setChecked(Class10::Repech_Seulm_Prem());
    m_aleatoire->setChecked(Class10::Judokas_ds_ordre_Rnd());
    m_confirmer->setChecked(Class10::Confirm_Nb_Param_Poules());
    switch (Class10::Typ_Compet()) {
    case Class10::Amicale: m_amicale->setChecked(true); break;
    case Class10::Officielle: m_officielle->setChecked(true); break;
    case Class10::GrandPrixJeunes: m_grandPrix->setChecked(true); break;
    default: break;   // another stored type: no option selected
    }
    // The stored numbers are selected in the two lists.
    selectionnerNombre(m_parPoule, Class10::Nb_Max_Judokas_ds_Poule());
    selectionnerNombre(m_parTableau, Class10::Nb_Max_Poules_ds_Tab());

    // Closing the window any other way leaves every setting as it was.
    connect(boutonOk, &QPushButton::clicked, this, &Form103::ok);
}

void Form103::run(Dialogs&, QWidget* parent)
{
    // The window lives on the stack, and exec blocks until it closes.
    Form103 fenetre(parent);
    fenetre.exec();
}

void Form103::ok()
{
    // With no option selected, the stored competition type is kept.
    if (m_amicale->isChecked())
        Class10::Typ_Compet_Sauv(Class10::Amicale);
    else if (m_officielle->isChecked())
        Class10::Typ_Compet_Sauv(Class10::Officielle);
    else if (m_grandPrix->isChecked())
        Class10::Typ_Compet_Sauv(Class10::GrandPrixJeunes);
    // The four check boxes are always saved, whatever their state.
    Class10::Poules_Ajust_Sauv(m_ajuste->isChecked());
    Class10::Repech_Seulm_Prem_Sauv(m_repeche->isChecked());
    Class10::Judokas_ds_ordre_rnd_Sauv(m_aleatoire->isChecked());
    Class10::Confirm_Nb_Param_Poules_Sauv(m_confirmer->isChecked());
    // A list without selection keeps its stored value.
    if (const int p = nombreChoisi(m_parTableau))
        Class10::Nb_Max_Poules_ds_Tab_sauv(float(p));
    if (const int m = nombreChoisi(m_parPoule))
        Class10::Nb_Max_Judokas_ds_Poule_sauv(float(m));
    accept();
}

} // namespace vako::gui
