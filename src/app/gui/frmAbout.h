#pragma once
// frmAbout: the about box, with the program's version, the club name and
// access to the system information window.

#include <QDialog>

class QLabel;
class QPushButton;

namespace vako {
class ClubIdentity;
}

namespace vako::gui {

class frmAbout : public QDialog {
    Q_OBJECT
public:
    explicit frmAbout(QWidget* parent = nullptr);
    frmAbout(const ClubIdentity& identity, QWidget* parent = nullptr);

    QLabel* lblTitle = nullptr;
    QLabel* lblVersion = nullptr;
    QLabel* lblDisclaimer = nullptr;
    QLabel* lblClub = nullptr;
    QLabel* lblDescription = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdSysInfo = nullptr;  // "&Infos système..."

public slots:
    void cmdSysInfo_Click();
};

} // namespace vako::gui
