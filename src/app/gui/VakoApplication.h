#pragma once
// VakoApplication: the Qt application of the program, with a last guard
// that turns an error escaping from a window's action into a message
// instead of ending the program with the user's work in the air.

#include <QApplication>

namespace vako::gui {

class VakoApplication : public QApplication {
public:
    VakoApplication(int& argc, char** argv) : QApplication(argc, argv) {}
    bool notify(QObject* receiver, QEvent* event) override;
};

} // namespace vako::gui
