#include "app/gui/Application.h"

#include <QApplication>

namespace vako::gui {

int runApplication(int argc, char** argv)
{
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("VAKO"));
    return 0;
}

} // namespace vako::gui
