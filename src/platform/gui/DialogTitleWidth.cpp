#include "platform/gui/DialogTitleWidth.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QFontMetrics>
#include <QLayout>
#include <QMessageBox>
#include <QPointer>

namespace vako {

namespace {

// Room besides the text: the window icon, three title bar buttons and the
// frame, counted in text lines so that it follows the font size.
constexpr int ButtonsAndIconInLines = 6;

class TitleWidthFilter : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && watched->isWidgetType()) {
            auto* dialog = qobject_cast<QDialog*>(watched);
            // Message boxes size themselves when shown.
            if (dialog && dialog->isWindow() && !qobject_cast<QMessageBox*>(dialog))
                fitTitle(*dialog);
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

int titleBarWidth(const QString& title)
{
    QFont font = QApplication::font();
    font.setBold(true);
    const QFontMetrics metrics(font);
    return metrics.horizontalAdvance(title) + ButtonsAndIconInLines * metrics.height();
}

void fitTitle(QDialog& dialog)
{
    const QString title = dialog.windowTitle();
    if (title.isEmpty())
        return;
    if (QLayout* layout = dialog.layout())
        layout->activate();  // the size the controls ask for, before comparing
    const int needed = titleBarWidth(title);
    if (dialog.width() >= needed)
        return;
    QLayout* layout = dialog.layout();
    if (layout && layout->sizeConstraint() == QLayout::SetFixedSize) {
        // The layout would set its own fixed size again: the dialog's
        // explicit size is kept from now on.
        layout->setSizeConstraint(QLayout::SetDefaultConstraint);
        dialog.setFixedSize(needed, dialog.height());
        return;
    }
    if (dialog.minimumWidth() == dialog.maximumWidth())
        dialog.setMaximumWidth(needed);
    dialog.setMinimumWidth(needed);
    dialog.resize(needed, dialog.height());
}

void installDialogTitleWidth()
{
    static QPointer<TitleWidthFilter> filter;
    if (!filter) {
        filter = new TitleWidthFilter(qApp);
        qApp->installEventFilter(filter);
    }
}

} // namespace vako
