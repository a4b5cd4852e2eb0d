#pragma once
// inputpwd: masked password entry with "OK" and "Annuler"; refuses an empty
// password and the characters ? , . ; ! # / \.

#include <QDialog>
#include <QVariantMap>

class QLabel;
class QLineEdit;
class QPushButton;

namespace vako::gui {

class inputpwd : public QDialog {
    Q_OBJECT
public:
    static const QString Annule;  // "-0": what "Annuler" hands back

    explicit inputpwd(QWidget* parent = nullptr);

    void setLabel(const QString& text);
    // The entry after "OK", or "-0" after "Annuler".
    QString pwd;

    QLabel* Label1 = nullptr;
    QLineEdit* Text1 = nullptr;
    QPushButton* Command1 = nullptr;  // "OK"
    QPushButton* Command2 = nullptr;  // "Annuler"

    // True when the password holds one of the refused characters.
    static bool hasForbiddenCharacter(const QString& password);

    // Program dialog "inputpwd": in "title", "label"; answers the typed
    // text, or "-0" for "Annuler".
    static QVariant run(QWidget* parent, const QVariantMap& in);

private slots:
    void Command1_Click();
    void Command2_Click();

protected:
    void reject() override;
};

} // namespace vako::gui
