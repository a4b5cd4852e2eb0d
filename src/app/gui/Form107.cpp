/*
 * Builds a titled dialog whose form layout shows two labels, "Table :" and "Champ :", for the
 * table and field under check. open() wraps a new one in a WindowProgress, so callers see only a
 * ProgressWindow.
 */
#include "app/gui/Form107.h"

#include "app/gui/WindowProgress.h"

#include <QFormLayout>
#include <QLabel>

namespace vako::gui {

Form107::Form107(const QString& caption, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("Form107"));
    setWindowTitle(caption);
    table = new QLabel(this);
    table->setObjectName(QStringLiteral("table"));
    Champ = new QLabel(this);
    Champ->setObjectName(QStringLiteral("Champ"));
    auto* form = new QFormLayout(this);
    form->addRow(QStringLiteral("Table :"), table);
    form->addRow(QStringLiteral("Champ :"), Champ);
    setMinimumWidth(360);
}

std::unique_ptr<ProgressWindow> Form107::open(QWidget* parent, const QString& caption)
{
    return std::make_unique<WindowProgress>(new Form107(caption, parent));
}

} // namespace vako::gui
