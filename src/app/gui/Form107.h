#pragma once
// Form107: progress of a database structure check, naming the table and the
// field being checked.

#include <QDialog>
#include <memory>

class QLabel;

namespace vako {
class ProgressWindow;
}

namespace vako::gui {

class Form107 : public QDialog {
    Q_OBJECT
public:
    explicit Form107(const QString& caption, QWidget* parent = nullptr);

    QLabel* table = nullptr;
    QLabel* Champ = nullptr;

    // Shows the window as a progress window of the logic.
    static std::unique_ptr<ProgressWindow> open(QWidget* parent, const QString& caption);
};

} // namespace vako::gui
