/*
 * Builds a dialog holding one progress bar, ranging 0 to 100 and starting at 0, titled Caption.
 * open() wraps a new one in a WindowProgress and replaces the title only when a non-empty caption
 * is given.
 */
#include "app/gui/Form13.h"

#include "app/gui/WindowProgress.h"

#include <QProgressBar>
#include <QVBoxLayout>

namespace vako::gui {

const QString Form13::Caption = QStringLiteral("Recherche....");

Form13::Form13(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("Form13"));
    setWindowTitle(Caption);
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(0);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(ProgressBar1);
    setMinimumWidth(320);
}

std::unique_ptr<ProgressWindow> Form13::open(QWidget* parent, const QString& caption)
{
    auto* window = new Form13(parent);
    if (!caption.isEmpty())
        window->setWindowTitle(caption);
    return std::make_unique<WindowProgress>(window);
}

} // namespace vako::gui
