/*
 * Implements the program's Dialogs seam with Qt widgets: message boxes with French buttons, text
 * input, file dialogs, printers, status text, the busy cursor and progress windows. What the
 * application installs at start-up (the handlers for its own dialogs, progress factories, the
 * default title and the folder memory) lives in one static Registry that every QtDialogs object
 * shares. Each object keeps its own printer set-up, busy depth and status sinks. Every dialog is
 * parented to dialogParent(), and a program dialog that was never installed is logged and answered
 * as if cancelled.
 */
#include "platform/gui/QtDialogs.h"

#include "platform/dialogs/PdfFileName.h"
#include "platform/dialogs/PrintoutTitle.h"
#include "platform/gui/PrinterChooser.h"
#include "platform/gui/QtPrinter.h"

#include <QApplication>
#include <QClipboard>
#include <QDate>
#include <QDir>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QHash>
#include <QInputDialog>
#include <QMessageBox>
#include <QPrinter>
#include <QPushButton>
#include <QUrl>
#include <QtDebug>

namespace vako {

namespace {

// What the application layer installed at start-up.
struct Registry {
    // Handlers for the program's own dialogs; they stay empty until setProgramDialogs installs
    // them.
    ProgramDialogHandlers dialogs;
    QHash<QString, QtDialogs::ProgressFactory> progress;
    QString defaultTitle;
    // Read and write callbacks that keep the last folder across runs; either one may be empty.
    FolderMemory folders;
    QString lastFolder;  // of the run; empty until a file is chosen or read back
};

Registry& registry()
{
    // As a function-local static, the registry is built on first use and shared by every
    // QtDialogs.
    static Registry r;
    return r;
}

// A program dialog the application did not install: logged, and answered
// as if cancelled.
template <class Handler>
bool installed(const Handler& handler, const char* name)
{
    // An empty handler logs its name and gives false, so each caller falls back to its cancel
    // answer.
    if (!handler)
        qWarning("QtDialogs: the program dialog \"%s\" is not installed", name);
    return bool(handler);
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
    // None breaks out to NoIcon, and so does any value the switch does not list.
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
    case MsgButtons::YesAllNoAllCancel:
        return QMessageBox::Yes | QMessageBox::YesToAll | QMessageBox::No | QMessageBox::NoToAll | QMessageBox::Cancel;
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
    // Boxes that have a Cancel button answer Cancel; the others answer their Ok, No or Abort
    // button, e.g. Yes/No closed with Escape gives No.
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
    case QMessageBox::YesToAll: return MsgResult::YesToAll;
    case QMessageBox::NoToAll: return MsgResult::NoToAll;
    // When no standard button was clicked, e.g. the box was closed, the result comes from
    // closedAnswer.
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
        {QMessageBox::YesToAll, "Oui pour tous"}, {QMessageBox::NoToAll, "Non pour tous"},
    };
    // Only the buttons the box actually has are renamed; the & marks each keyboard accelerator.
    for (const auto& [button, text] : texts)
        if (QAbstractButton* b = box.button(button))
            b->setText(QString::fromUtf8(text));
}

QString titleOr(const QString& title)
{
    // An empty title takes the default from setDefaultTitle, which is itself empty until it is
    // set.
    return title.isEmpty() ? registry().defaultTitle : title;
}

} // namespace

QtDialogs::QtDialogs() = default;

QtDialogs::~QtDialogs()
{
    // Pops every wait cursor still pushed by busy(true), so the application is not left showing a
    // wait cursor.
    while (m_busyDepth > 0)
        busy(false);
}

void QtDialogs::setProgramDialogs(ProgramDialogHandlers handlers)
{
    registry().dialogs = std::move(handlers);
}

void QtDialogs::setDefaultTitle(const QString& title)
{
    registry().defaultTitle = title;
}

void QtDialogs::setFolderMemory(FolderMemory memory)
{
    registry().folders = std::move(memory);
    // Cleared so that the next startFolder reads from the new memory and not from the folder of
    // the old one.
    registry().lastFolder.clear();
}

QString QtDialogs::startFolder(const QString& requested)
{
    // A folder or file path given by the caller wins and is passed on without any check.
    if (!requested.isEmpty())
        return requested;
    Registry& r = registry();
    // The memory is read only while no folder is known for the run, so normally once.
    if (r.lastFolder.isEmpty() && r.folders.read)
        r.lastFolder = r.folders.read();
    // A folder removed or renamed since is not offered.
    if (!r.lastFolder.isEmpty() && QFileInfo(r.lastFolder).isDir())
        return r.lastFolder;
    // Reached with no remembered folder, or with one that is no longer a folder, e.g. one deleted
    // since.
    return QDir::homePath();
}

void QtDialogs::rememberChosen(const QString& file)
{
    Registry& r = registry();
    // The absolute folder of the chosen file is kept for the run and also written to the memory
    // when it has a writer.
    r.lastFolder = QFileInfo(file).absolutePath();
    if (r.folders.write)
        r.folders.write(r.lastFolder);
}

void QtDialogs::registerProgress(const QString& name, ProgressFactory factory)
{
    registry().progress.insert(name, std::move(factory));
}

QWidget* QtDialogs::dialogParent()
{
    // A modal dialog on screen comes first, so a box asked from within it stays above it;
    // otherwise the active window is used, which may be null.
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    return QApplication::activeWindow();
}

MsgResult QtDialogs::message(const QString& text, MsgIcon icon, MsgButtons buttons, const QString& title)
{
    QMessageBox box(qtIcon(icon), titleOr(title), text, qtButtons(buttons), dialogParent());
    frenchButtons(box);
    // A box shown during a long operation waits for the user: normal pointer.
    const bool busy = m_busyDepth > 0;
    if (busy)
        QApplication::setOverrideCursor(Qt::ArrowCursor);
    box.exec();
    if (busy)
        QApplication::restoreOverrideCursor();
    // standardButton maps the clicked button back to its standard value, and fromQt turns that
    // into a MsgResult or the closed answer.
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
    // Cancel gives a null QString; acceptance gives the edited text, which may be empty.
    return dlg.exec() == QDialog::Accepted ? dlg.textValue() : QString();
}

QString QtDialogs::fileName(const FileDialogRequest& request)
{
    // startFolder supplies the remembered folder or the home folder when the request names none.
    QFileDialog dlg(dialogParent(), request.title, startFolder(request.directory), request.filter);
    if (request.save) {
        // A new name is accepted as it is; an existing file is chosen as it
        // is too, unless the caller wants the replacement confirmed (asked
        // below, in French, through message()).
        dlg.setAcceptMode(QFileDialog::AcceptSave);
        dlg.setFileMode(QFileDialog::AnyFile);
        // Qt's own overwrite question is turned off; when confirmOverwrite is set, the French
        // question asked below takes its place.
        dlg.setOption(QFileDialog::DontConfirmOverwrite, true);
        // The competition file is opened or created through this dialog.
        if (!request.confirmOverwrite)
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
    for (;;) {
        // Cancelling, or accepting with nothing selected, returns an empty string and remembers no
        // folder.
        if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty())
            return QString();
        const QString chosen = dlg.selectedFiles().constFirst();
        // Opening a file, saving without confirmation, or saving under a new name ends at once and
        // remembers the folder.
        if (!request.save || !request.confirmOverwrite || !QFileInfo::exists(chosen)) {
            rememberChosen(chosen);
            return chosen;
        }
        const QString question = QStringLiteral("Le fichier %1 existe déjà.\nVoulez-vous le remplacer ?")
                                     .arg(QFileInfo(chosen).fileName());
        if (message(question, MsgIcon::Exclamation, MsgButtons::YesNo, request.title) == MsgResult::Yes) {
            rememberChosen(chosen);
            return chosen;
        }
        // On No the dialog reopens with the same file selected, so the user can pick another name.
        dlg.selectFile(chosen);
    }
}

namespace {

// A failed end of document (a PDF file that could not be written, a printer
// error) is told to the user: the document is not printed.
std::shared_ptr<Printer> reporting(std::shared_ptr<QtPrinter> printer, Dialogs& dialogs)
{
    // A null printer is passed through unchanged, so a cancelled choice stays nullptr.
    if (printer)
        printer->setFailureReport([&dialogs](const QString& text) {
            dialogs.message(text, MsgIcon::Critical, MsgButtons::Ok, QStringLiteral("Erreur"));
        });
    return printer;
}

} // namespace

std::shared_ptr<Printer> QtDialogs::choosePrinter(int flags)
{
    return reporting(PrinterChooser::choose(dialogParent(), flags), *this);
}

bool QtDialogs::setUpPrinter()
{
    std::unique_ptr<QPrinter> chosen = PrinterChooser::setUp(dialogParent(), m_chosen.get());
    // On cancel the previous set-up, if there is one, stays in force.
    if (!chosen)
        return false;
    m_chosen = std::move(chosen);
    return true;
}

std::shared_ptr<Printer> QtDialogs::currentPrinter()
{
    // Three cases are tried in order: a PDF set-up asks for a new file each time, any other set-up
    // is copied, and with no set-up the system default is used or, failing that, the printer
    // dialog.
    if (m_chosen && m_chosen->outputFormat() == QPrinter::PdfFormat) {
        // Each printout gets a file of its own: the next one would else
        // replace this one without a word.
        const QString chosenFile = m_chosen->outputFileName();
        // With no earlier file no folder is given, and askPdfFile then offers the bare name.
        const QString folder = chosenFile.isEmpty() ? QString() : QFileInfo(chosenFile).absolutePath();
        const QString path = askPdfFile(*this, folder, PrintoutTitle::current(), QDate::currentDate());
        // Cancelling the file question cancels the printout, which gives nullptr as a cancelled
        // printer dialog does.
        if (path.isEmpty())
            return nullptr;
        m_chosen->setOutputFileName(path);  // the next printout starts in its folder
        return reporting(PrinterChooser::printerLike(*m_chosen), *this);
    }
    if (m_chosen)
        return reporting(PrinterChooser::printerLike(*m_chosen), *this);
    if (std::shared_ptr<QtPrinter> p = PrinterChooser::systemDefault())
        return reporting(std::move(p), *this);
    // No printer on this machine: the dialog offers printing to a PDF file.
    return choosePrinter(64);
}

std::optional<QString> QtDialogs::askPassword(const QString& title, const QString& label)
{
    // The handler is copied out of the registry, so the call runs on its own copy even if
    // setProgramDialogs replaces the handlers meanwhile.
    const auto handler = registry().dialogs.askPassword;
    if (!installed(handler, "inputpwd"))
        return std::nullopt;
    return handler(*this, dialogParent(), title, label);
}

bool QtDialogs::confirmDeletion(const QString& title, const QString& message)
{
    const auto handler = registry().dialogs.confirmDeletion;
    // A handler that is not installed reads as not confirmed.
    return installed(handler, "ConfimSuppression") && handler(*this, dialogParent(), title, message);
}

PasswordChange QtDialogs::changePassword()
{
    const auto handler = registry().dialogs.changePassword;
    if (!installed(handler, "frmLogin1"))
        return {};
    return handler(*this, dialogParent());
}

QString QtDialogs::login(const QString& caption)
{
    const auto handler = registry().dialogs.login;
    // A handler that is not installed gives an empty string.
    if (!installed(handler, "frmLogin"))
        return {};
    return handler(*this, dialogParent(), caption);
}

std::optional<QString> QtDialogs::registerPassword(const QString& caption)
{
    const auto handler = registry().dialogs.registerPassword;
    if (!installed(handler, "frmLogin2"))
        return std::nullopt;
    return handler(*this, dialogParent(), caption);
}

void QtDialogs::ageCategories()
{
    const auto handler = registry().dialogs.ageCategories;
    if (installed(handler, "Form46"))
        handler(*this, dialogParent());
}

void QtDialogs::confirmPoolCreation(const QString& caption, int nbJudokas)
{
    const auto handler = registry().dialogs.confirmPoolCreation;
    if (installed(handler, "Form105"))
        handler(*this, dialogParent(), caption, nbJudokas);
}

void QtDialogs::poolParameters()
{
    const auto handler = registry().dialogs.poolParameters;
    if (installed(handler, "Form103"))
        handler(*this, dialogParent());
}

void QtDialogs::addStatusSink(QObject* owner, std::function<void(QString)> sink)
{
    // Each owner has one sink: adding again replaces that owner's earlier sink.
    removeStatusSink(owner);
    m_statusSinks.append({owner, std::move(sink)});
}

void QtDialogs::removeStatusSink(QObject* owner)
{
    // This also drops every sink whose owner reads as null, so sinks of destroyed owners do not
    // pile up.
    m_statusSinks.removeIf([owner](const StatusSink& s) { return !s.owner || s.owner == owner; });
}

void QtDialogs::status(const QString& text)
{
    // Looping over the copy keeps the loop valid even when a sink adds or removes sinks while it
    // runs.
    const QList<StatusSink> sinks = m_statusSinks; // a sink may remove itself
    for (const StatusSink& s : sinks)
        if (s.owner && s.write)
            s.write(text);
}

void QtDialogs::busy(bool on)
{
    // Calls nest: each busy(true) pushes one wait cursor and each busy(false) pops one, and a
    // busy(false) with nothing pushed is ignored.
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
    // An unknown name or an empty factory gives a window that shows nothing, with a log line, so
    // callers never get null.
    if (it == registry().progress.constEnd() || !*it) {
        qWarning("QtDialogs: no progress window registered under the name \"%s\"", qPrintable(name));
        return std::make_unique<NoProgress>();
    }
    const ProgressFactory factory = *it;
    std::unique_ptr<ProgressWindow> window = factory(dialogParent(), caption);
    // A factory that returns null also falls back to NoProgress.
    return window ? std::move(window) : std::make_unique<NoProgress>();
}

bool QtDialogs::openUrl(const QString& url)
{
    // fromUserInput also accepts a local path or an address written without a scheme.
    return QDesktopServices::openUrl(QUrl::fromUserInput(url));
}

void QtDialogs::setClipboardText(const QString& text)
{
    QApplication::clipboard()->setText(text);
}

void QtDialogs::beep()
{
    QApplication::beep();
}

} // namespace vako
