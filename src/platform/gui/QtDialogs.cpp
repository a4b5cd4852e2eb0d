#include "platform/gui/QtDialogs.h"

#include "app/ProgramInfo.h"
#include "app/gui/ProgramDialogs.h"
#include "platform/gui/PrinterChooser.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QHash>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QUrl>
#include <QtDebug>

namespace vako {

namespace {

struct Registry {
    QHash<QString, QtDialogs::DialogHandler> dialogs;
    QHash<QString, QtDialogs::ProgressFactory> progress;
};

// The registry, filled with the program's dialogs at first use.
Registry& registry()
{
    static Registry r;
    static bool filled = false;
    if (!filled) {
        filled = true;
        gui::registerProgramDialogs();
    }
    return r;
}

// A progress window that shows nothing (unknown window name).
class NoProgress : public ProgressWindow {
public:
    void setLabel(const QString&, const QString&) override {}
    void setRange(int, int) override {}
    void setValue(int) override {}
};

QMessageBox::Icon qtIcon(MsgIcon icon)
{
    switch (icon) {
    case MsgIcon::Critical: return QMessageBox::Critical;
    case MsgIcon::Question: return QMessageBox::Question;
    case MsgIcon::Exclamation: return QMessageBox::Warning;
    case MsgIcon::Information: return QMessageBox::Information;
    case MsgIcon::None: break;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons qtButtons(MsgButtons buttons)
{
    switch (buttons) {
    case MsgButtons::Ok: return QMessageBox::Ok;
    case MsgButtons::OkCancel: return QMessageBox::Ok | QMessageBox::Cancel;
    case MsgButtons::YesNo: return QMessageBox::Yes | QMessageBox::No;
    case MsgButtons::YesNoCancel: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case MsgButtons::RetryCancel: return QMessageBox::Retry | QMessageBox::Cancel;
    case MsgButtons::AbortRetryIgnore:
        return QMessageBox::Abort | QMessageBox::Retry | QMessageBox::Ignore;
    }
    return QMessageBox::Ok;
}

// The answer of a box closed without a button (window closed, Escape).
MsgResult closedAnswer(MsgButtons buttons)
{
    switch (buttons) {
    case MsgButtons::Ok: return MsgResult::Ok;
    case MsgButtons::YesNo: return MsgResult::No;
    case MsgButtons::AbortRetryIgnore: return MsgResult::Abort;
    default: return MsgResult::Cancel;
    }
}

MsgResult fromQt(QMessageBox::StandardButton b, MsgButtons buttons)
{
    switch (b) {
    case QMessageBox::Ok: return MsgResult::Ok;
    case QMessageBox::Cancel: return MsgResult::Cancel;
    case QMessageBox::Yes: return MsgResult::Yes;
    case QMessageBox::No: return MsgResult::No;
    case QMessageBox::Retry: return MsgResult::Retry;
    case QMessageBox::Abort: return MsgResult::Abort;
    case QMessageBox::Ignore: return MsgResult::Ignore;
    default: return closedAnswer(buttons);
    }
}

// The button texts in French, whatever translations are installed.
void frenchButtons(QMessageBox& box)
{
    static const std::pair<QMessageBox::StandardButton, const char*> texts[] = {
        {QMessageBox::Ok, "OK"},          {QMessageBox::Cancel, "Annuler"},
        {QMessageBox::Yes, "&Oui"},       {QMessageBox::No, "&Non"},
        {QMessageBox::Retry, "&Réessayer"}, {QMessageBox::Abort, "&Abandonner"},
        {QMessageBox::Ignore, "&Ignorer"},
    };
    for (const auto& [button, text] : texts)
        if (QAbstractButton* b = box.button(button))
            b->setText(QString::fromUtf8(text));
}

QString titleOr(const QString& title)
{
    return title.isEmpty() ? ProgramInfo::title() : title;
}

} // namespace

QtDialogs::~QtDialogs()
{
    while (m_busyDepth > 0)
        busy(false);
}

void QtDialogs::registerDialog(const QString& name, DialogHandler handler)
{
    registry().dialogs.insert(name, std::move(handler));
}

bool QtDialogs::hasDialog(const QString& name)
{
    return registry().dialogs.contains(name);
}

void QtDialogs::registerProgress(const QString& name, ProgressFactory factory)
{
    registry().progress.insert(name, std::move(factory));
}

QWidget* QtDialogs::dialogParent()
{
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    return QApplication::activeWindow();
}

MsgResult QtDialogs::message(const QString& text, MsgIcon icon, MsgButtons buttons, const QString& title)
{
    QMessageBox box(qtIcon(icon), titleOr(title), text, qtButtons(buttons), dialogParent());
    frenchButtons(box);
    box.exec();
    return fromQt(box.standardButton(box.clickedButton()), buttons);
}

QString QtDialogs::input(const QString& prompt, const QString& title, const QString& defaultText)
{
    QInputDialog dlg(dialogParent());
    dlg.setWindowTitle(titleOr(title));
    dlg.setLabelText(prompt);
    dlg.setTextValue(defaultText);
    dlg.setOkButtonText(QStringLiteral("OK"));
    dlg.setCancelButtonText(QStringLiteral("Annuler"));
    return dlg.exec() == QDialog::Accepted ? dlg.textValue() : QString();
}

QString QtDialogs::fileName(const FileDialogRequest& request)
{
    QFileDialog dlg(dialogParent(), request.title, request.directory, request.filter);
    if (request.save) {
        // A new name is accepted as it is; an existing file is simply chosen.
        dlg.setAcceptMode(QFileDialog::AcceptSave);
        dlg.setFileMode(QFileDialog::AnyFile);
        dlg.setOption(QFileDialog::DontConfirmOverwrite, true);
        // The competition file is opened or created through this dialog.
        dlg.setLabelText(QFileDialog::Accept, QStringLiteral("Ouvrir"));
    } else {
        dlg.setAcceptMode(QFileDialog::AcceptOpen);
        dlg.setFileMode(QFileDialog::ExistingFile);
    }
    if (!request.defaultSuffix.isEmpty())
        dlg.setDefaultSuffix(request.defaultSuffix);
    // Shows the filter's own description ("Fichier compétition (*.CMP)"),
    // not the patterns Qt matches with.
    dlg.setOption(QFileDialog::HideNameFilterDetails, true);
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty())
        return QString();
    return dlg.selectedFiles().constFirst();
}

std::shared_ptr<Printer> QtDialogs::choosePrinter(int flags)
{
    return PrinterChooser::choose(dialogParent(), flags);
}

QVariant QtDialogs::dialog(const QString& name, const QVariantMap& in)
{
    const auto it = registry().dialogs.constFind(name);
    if (it == registry().dialogs.constEnd() || !*it) {
        qWarning("QtDialogs: no dialog registered under the name \"%s\"", qPrintable(name));
        return QVariant();
    }
    const DialogHandler handler = *it; // the handler may register others
    return handler(dialogParent(), in);
}

void QtDialogs::status(const QString& text)
{
    if (m_statusSink)
        m_statusSink(text);
}

void QtDialogs::busy(bool on)
{
    if (on) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        ++m_busyDepth;
    } else if (m_busyDepth > 0) {
        QApplication::restoreOverrideCursor();
        --m_busyDepth;
    }
}

std::unique_ptr<ProgressWindow> QtDialogs::progress(const QString& name, const QString& caption)
{
    const auto it = registry().progress.constFind(name);
    if (it == registry().progress.constEnd() || !*it) {
        qWarning("QtDialogs: no progress window registered under the name \"%s\"", qPrintable(name));
        return std::make_unique<NoProgress>();
    }
    const ProgressFactory factory = *it;
    std::unique_ptr<ProgressWindow> window = factory(dialogParent(), caption);
    return window ? std::move(window) : std::make_unique<NoProgress>();
}

bool QtDialogs::openUrl(const QString& url)
{
    return QDesktopServices::openUrl(QUrl::fromUserInput(url));
}

} // namespace vako
