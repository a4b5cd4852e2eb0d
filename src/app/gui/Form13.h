#pragma once
// Form13: the shared "Recherche...." progress window of long searches.

#include <QDialog>
#include <memory>

class QProgressBar;

namespace vako {
class ProgressWindow;
}

namespace vako::gui {

class Form13 : public QDialog {
    Q_OBJECT
public:
    static const QString Caption; // "Recherche...."

    explicit Form13(QWidget* parent = nullptr);

    QProgressBar* ProgressBar1 = nullptr;

    // Shows the window as a progress window of the logic; an empty caption
    // keeps "Recherche....".
    static std::unique_ptr<ProgressWindow> open(QWidget* parent, const QString& caption);
};

} // namespace vako::gui
