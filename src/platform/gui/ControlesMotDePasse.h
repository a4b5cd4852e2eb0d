#pragma once
// The controls the password dialogs share: masked boxes and the "OK" /
// "Annuler" pair, OK answering Enter, right-aligned in a row.

class QHBoxLayout;
class QLineEdit;
class QPushButton;
class QString;
class QWidget;

namespace vako::gui {

QLineEdit* boiteMotDePasse(const QString& nom, QWidget* parent);

struct BoutonsOkAnnuler {
    QPushButton* ok;
    QPushButton* annuler;
    QHBoxLayout* rangee; // to be added to the dialog's layout
};
BoutonsOkAnnuler boutonsOkAnnuler(QWidget* parent);

} // namespace vako::gui
