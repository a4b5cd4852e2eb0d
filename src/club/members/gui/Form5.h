#pragma once
// Form5 ("Liste des judokas sans certificat médical"): lists the members
// whose medical certificate is missing, and prints that list. The work is
// SansCertificat's; the window shows.

#include "club/members/OuvreBaseClub.h"

#include <QDialog>

class QListWidget;
class QPushButton;

namespace vako {
class ClubIdentity;
struct Services;
}

namespace vako::gui {

class Form5 : public QDialog {
    Q_OBJECT
public:
    Form5(Services& services, OuvreBaseClub ouvre, const ClubIdentity& club, QWidget* parent = nullptr);

    QListWidget* List1 = nullptr;
    QPushButton* cmdImprimer = nullptr;

    void Imprimer_Click();

private:
    Services& m_services;
    OuvreBaseClub m_ouvre;
    const ClubIdentity& m_club;
};

} // namespace vako::gui
