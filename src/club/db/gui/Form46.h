#pragma once
// Form46: "Catégories d'age", the years of birth of the age groups, all
// computed from the first Baby year.

#include "club/db/CategoriesAge.h"
#include "platform/dialogs/Dialogs.h"

#include <QDialog>
#include <array>

class QLineEdit;
class QPushButton;

namespace vako::gui {

class Form46 : public QDialog {
    Q_OBJECT
public:
    explicit Form46(Dialogs& ui, QWidget* parent = nullptr);

    // The seventeen year boxes, Baby 1 first; only Baby 1 takes typing.
    std::array<QLineEdit*, CategoriesAge::NbBoites> Text1{};
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdAnnuler = nullptr;

    // The program dialog: runs the window modally.
    static void run(Dialogs& ui, QWidget* parent);

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void cmdOK_Click();

private:
    // Baby 1 has lost the focus: a four-digit year fills the other boxes.
    void Baby1_LostFocus();

    Dialogs& m_ui;
    CategoriesAge m_categories;
};

} // namespace vako::gui
