#pragma once
// A drop-down list that is filled again from the database each time it is
// opened, keeping the text shown.

#include <QComboBox>
#include <functional>

namespace vako::gui {

class ListeDeroulante : public QComboBox {
    Q_OBJECT
public:
    using QComboBox::QComboBox;
    // Called just before the list opens.
    std::function<void()> avantOuverture;

    void showPopup() override
    {
        if (avantOuverture)
            avantOuverture();
        QComboBox::showPopup();
    }
};

} // namespace vako::gui
