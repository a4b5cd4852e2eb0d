#pragma once
// Form93: the settings of the personalised backup. Per club table, the
// fields kept (Enreg) and not kept (Dispo) for a separable table, or all or
// none (Tout) for another; "Enregistrer" writes them into perso.vak.

#include "club/backup/ParametresPerso.h"
#include "platform/dialogs/Services.h"

#include <QWidget>

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QRadioButton;

namespace vako::gui {

class Form93 : public QWidget {
    Q_OBJECT
public:
    Form93(Services& services, ParametresPerso parametres, QWidget* parent = nullptr);

    QLineEdit* Text1 = nullptr;       // in the frame "Utilisateur"
    QListWidget* List1 = nullptr;     // the club's tables
    QPushButton* Command2 = nullptr;  // "Rechercher"
    QGroupBox* Frame2 = nullptr;      // captioned with the chosen table
    QRadioButton* Separable = nullptr;
    QListWidget* Dispo = nullptr;
    QListWidget* Enreg = nullptr;
    QCheckBox* Tout = nullptr;
    QPushButton* Command1 = nullptr;  // "Enregistrer"

    const ParametresPerso& parametres() const { return m_p; }

public slots:
    void List1_Click();
    void Command1_Click(); // Sauv_Perso
    void Command2_Click(); // reads the settings again

private:
    void charge(const QString& tableChoisie);
    void montreListes();
    void deplace(QListWidgetItem* item);
    ChoixTable* choisie();

    Services& m_services;
    ParametresPerso m_p;
};

} // namespace vako::gui
