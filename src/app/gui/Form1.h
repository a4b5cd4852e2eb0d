#pragma once
// Form1: start-up window. Creates the program folders, loads the logos and
// the club identity, lets the user check the identity, then opens Form4.

#include <QPointer>
#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

namespace vako {
class ClubIdentity;
struct Services;
}

namespace vako::gui {

class ClickableLabel;
class Form4;

class Form1 : public QWidget {
    Q_OBJECT
public:
    // Builds the window and runs the start-up steps (Form_Load).
    explicit Form1(Services& services, QWidget* parent = nullptr);
    Form1(Services& services, ClubIdentity& identity, QWidget* parent = nullptr);
    ~Form1() override;

    QLabel* Image1 = nullptr;          // club logo
    QLabel* lblVersion = nullptr;
    QLineEdit* Text1 = nullptr;        // "Nom du club"
    QLineEdit* Text3 = nullptr;        // "Ville"
    QLineEdit* Text4 = nullptr;        // "Numéro licenceFFJDA"
    QPushButton* Command1 = nullptr;   // "OK", shown after the animation
    ClickableLabel* Image2 = nullptr;  // the small moving picture
    ClickableLabel* Image3 = nullptr;  // program logo, opens the maker's page
    QTimer* Timer1 = nullptr;
    QLabel* Label6 = nullptr;          // hidden tick counter

    // The club window opened by "OK".
    Form4* form4() const;

    // Message shown when logo.bmp is missing ({path} filled in).
    static QString missingLogoMessage(const QString& path);

public slots:
    void Timer1_Timer();
    void Command1_Click();
    void Image2_MouseMove();
    void Image3_Click();

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void buildControls();
    void Form_Load();
    void moveImage2();
    int counter() const;

    Services& m_services;
    ClubIdentity& m_identity;
    QPointer<Form4> m_form4;
    bool m_firstTick = true;
    bool m_identityTaken = false;  // "OK" has set the identity of the run
};

} // namespace vako::gui
