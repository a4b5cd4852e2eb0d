#pragma once
// Form30: "Récupérer une sauvegarde", the club database replaced by a backup
// chosen by the user, with a progress bar during the copy.

#include "club/backup/gui/FenetreSauvegarde.h"
#include "platform/dialogs/Services.h"

class QLabel;
class QProgressBar;
class QPushButton;

namespace vako::gui {

class Form30 : public FenetreSauvegarde {
    Q_OBJECT
public:
    explicit Form30(Services& services, QWidget* parent = nullptr);

    QLabel* Label1 = nullptr;
    QPushButton* Command1 = nullptr; // "Démarer"
    QProgressBar* ProgressBar1 = nullptr; // hidden until the copy

    // Values the progress bar took during the last restore.
    QList<int> progression() const { return m_valeurs; }

public slots:
    // Asks for the file, then restores with the hourglass; the window is
    // closed when the club database was replaced.
    void Command1_Click();

private:
    Services& m_services;
    QList<int> m_valeurs;
};

} // namespace vako::gui
