#include "app/gui/VakoApplication.h"

#include "platform/db/DaoError.h"

#include <QMessageBox>

namespace vako::gui {

bool VakoApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const dao::DaoError& e) {
        QMessageBox::critical(activeWindow(), QStringLiteral("Erreur"),
                              QStringLiteral("Erreur n°%1 :\n%2").arg(e.number()).arg(e.description()));
    } catch (const std::exception& e) {
        QMessageBox::critical(activeWindow(), QStringLiteral("Erreur"),
                              QStringLiteral("Une erreur inattendue s'est produite :\n%1")
                                  .arg(QString::fromLocal8Bit(e.what())));
    }
    return false;
}

} // namespace vako::gui
