/*
 * Builds the restore window. Its button asks for a backup file and copies it over the club
 * database, passing a Progression whose three callbacks drive the progress bar and record each
 * value it takes in m_valeurs. The window closes only when the restore reports success; otherwise
 * it stays open as it is.
 */
#include "club/backup/gui/Form30.h"

#include "app/ProgramFolders.h"
#include "club/backup/NomSauvegarde.h"
#include "club/backup/RestVako.h"
#include "common/EngineErrors.h"

#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace vako::gui {

Form30::Form30(Services& services, QWidget* parent) : FenetreSauvegarde(parent), m_services(services)
{
    setObjectName(QStringLiteral("Form30"));
    setWindowTitle(QStringLiteral("Récupérer une sauvegarde"));
    auto* layout = new QVBoxLayout(this);
    Label1 = new QLabel(
        QStringLiteral("Si vous restaurez une sauvegarde, les données du fichier actuel seront remplacées."), this);
    Label1->setWordWrap(true);
    Command1 = new QPushButton(QStringLiteral("Démarer"), this);
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->hide();
    layout->addWidget(Label1);
    layout->addWidget(ProgressBar1);
    layout->addWidget(Command1);
    connect(Command1, &QPushButton::clicked, this, &Form30::Command1_Click);
}

void Form30::Command1_Click()
{
    EnCours enCours(*this);
    Dialogs& ui = m_services.dialogs;
    // Cleared on each click so progression() reports only the latest restore.
    m_valeurs.clear();
    Progression p;
    p.montre = [this](int maximum) {
        ProgressBar1->setRange(0, maximum);
        ProgressBar1->setValue(0);
        ProgressBar1->show();
        // The shown bar starts the record with 0, then each step adds the new value: a maximum of
        // 3 stepped three times records 0, 1, 2, 3.
        m_valeurs << 0;
    };
    p.avance = [this] {
        ProgressBar1->setValue(ProgressBar1->value() + 1);
        m_valeurs << ProgressBar1->value();
        // Lets the bar repaint during the copy while keeping user input out, so clicks are not
        // handled in the middle of the restore.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    };
    p.cache = [this] { ProgressBar1->hide(); };
    bool fait = false;
    sansErreurMoteur(ui, [&] {
        QString nom;
        if (!Input_Nom_Restauration(ui, nom))
            return;
        BusyCursor sablier(ui);
        fait = Rest_Vako(m_services, ProgramFolders::clubDatabase(), nom, p);
    });
    if (fait)
        close();
}

} // namespace vako::gui
