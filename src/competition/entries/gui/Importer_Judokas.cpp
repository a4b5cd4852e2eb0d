// Importer_Judokas ("Importer liste judokas"): import of a club's judoka list.
#include "competition/entries/gui/Importer_Judokas.h"

#include "common/EngineErrors.h"
#include "competition/entries/CompetitionEntries.h"
#include "competition/entries/JudokaImport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace vako::gui {

// The window has a fixed size and no minimise or maximise button.
Importer_Judokas::Importer_Judokas(CompetitionEntries& c6, QWidget* parent) : QWidget(parent), m_c6(c6)
{
    setWindowTitle(QStringLiteral("Importer liste judokas"));
    setWindowFlags(windowFlags() & ~(Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));

    auto* donnees = new QGroupBox(QStringLiteral("Données"));
    cboClub = new QComboBox;
    lblModele = new QLabel(QStringLiteral("Le fichier doit être un fichier issu du fichier modèle disponible dans le "
                                          "répertoire d'installation du logiciel"));
    lblModele->setWordWrap(true);
    cmdModele = new QPushButton(QStringLiteral("Télécharger le fichier modèle"));
    auto* lDonnees = new QVBoxLayout(donnees);
    lDonnees->addWidget(new QLabel(QStringLiteral("Fichier pour le club :")));
    lDonnees->addWidget(cboClub);
    lDonnees->addWidget(lblModele);
    lDonnees->addWidget(cmdModele);

    chkPresents = new QCheckBox(QStringLiteral("Marquer les judokas de la liste comme présents"));
    cmdImporter = new QPushButton(QStringLiteral("Importer un fichier"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(donnees);
    layout->addWidget(chkPresents);
    layout->addWidget(cmdImporter);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(cmdImporter, &QPushButton::clicked, this, [this] { Importer_Click(); });
    connect(cmdModele, &QPushButton::clicked, this, [this] { Modele_Click(); });

    sansErreurMoteur(m_c6.services().dialogs, [this] {
        // Each club is shown by its column 2, with its column 1 as an int in the item data, which
        // Importer_Click reads back.
        for (const TextRow& r : m_c6.Liste_Clubs())
            cboClub->addItem(col(r, 2), col(r, 1).toInt());
        // The first club is preselected when there is one; an empty list is left at index -1.
        cboClub->setCurrentIndex(cboClub->count() > 0 ? 0 : -1);
    });
}

void Importer_Judokas::Importer_Click()
{
    // The club is -1 when none is chosen. The number of clubs is passed along with it, together
    // with the presence choice.
    const int club = cboClub->currentIndex() < 0 ? -1 : cboClub->currentData().toInt();
    sansErreurMoteur(m_c6.services().dialogs, [&] {
        importerFichierJudokas(m_c6, cboClub->count(), club, chkPresents->isChecked());
    });
}

void Importer_Judokas::Modele_Click()
{
    // Opening the template file is handed over entirely to ouvrirFichierModele.
    ouvrirFichierModele(m_c6);
}

} // namespace vako::gui
