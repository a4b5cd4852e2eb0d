/*
 * Builds the backup window, a label above one button. A click asks for a file name, hides the
 * window, writes the club database into that file under the hourglass, then closes the window on
 * success or shows it again otherwise.
 */
#include "club/backup/gui/Form25.h"

#include "app/ProgramFolders.h"
#include "club/backup/NomSauvegarde.h"
#include "club/backup/SauveVako.h"
#include "club/db/Class3.h"
#include "common/EngineErrors.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace vako::gui {

Form25::Form25(Services& services, QWidget* parent) : FenetreSauvegarde(parent), m_services(services)
{
    setObjectName(QStringLiteral("Form25"));
    setWindowTitle(QStringLiteral("Créé une sauvegarde"));
    auto* layout = new QVBoxLayout(this);
    Label1 = new QLabel(QStringLiteral("Sauvegarde des données des judokas du club"), this);
    Command1 = new QPushButton(QStringLiteral("Sauvegarder"), this);
    layout->addWidget(Label1);
    layout->addWidget(Command1);
    connect(Command1, &QPushButton::clicked, this, &Form25::Command1_Click);
}

void Form25::Command1_Click()
{
    // Declared first so the operation stays marked until after close() or show() below. The base
    // window therefore does not bring the main window forward while the name dialog or the backup
    // runs.
    EnCours enCours(*this);
    Dialogs& ui = m_services.dialogs;
    bool fait = false;
    sansErreurMoteur(ui, [&] {
        QString nom;
        if (!Input_Nom_Sauv(ui, nom))
            return;
        hide();
        BusyCursor sablier(ui);
        fait = Sauve_Vako(m_services, nom, ProgramFolders::clubDatabase(), SauvegardeClub);
    });
    if (fait)
        close();
    else
        show();
}

} // namespace vako::gui
