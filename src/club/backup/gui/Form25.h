#pragma once
// Form25: "Créé une sauvegarde", the backup of the club database into a
// file chosen by the user.

#include "club/backup/gui/FenetreSauvegarde.h"
#include "platform/dialogs/Services.h"

class QLabel;
class QPushButton;

namespace vako::gui {

class Form25 : public FenetreSauvegarde {
    Q_OBJECT
public:
    explicit Form25(Services& services, QWidget* parent = nullptr);

    QLabel* Label1 = nullptr;
    QPushButton* Command1 = nullptr; // "Sauvegarder"

public slots:
    // Asks for the file, then backs up with the hourglass; the window is
    // closed when the backup was written, shown again otherwise.
    void Command1_Click();

private:
    Services& m_services;
};

} // namespace vako::gui
