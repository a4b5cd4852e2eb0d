#pragma once
// The Qt side of the dialogs seam: message boxes, input boxes, file and
// printer dialogs, the current printer of the run, the status line, the
// hourglass, progress windows, the clipboard, the bell and the program's own
// modal dialogs.
//
// The program's own dialogs and progress windows are windows of the
// application layer, which hands them over at start-up: one typed handler
// per dialog, each receiving these dialogs (for the messages it shows) and
// the window to open over; progress windows by window name. A dialog
// without a handler is logged and answers "cancelled".

#include "platform/dialogs/Dialogs.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <functional>
#include <memory>

class QObject;
class QPrinter;
class QWidget;

namespace vako {

// The handlers of the program's own modal dialogs.
struct ProgramDialogHandlers {
    std::function<std::optional<QString>(Dialogs&, QWidget* parent, const QString& title, const QString& label)>
        askPassword;
    std::function<bool(Dialogs&, QWidget* parent, const QString& title, const QString& message)> confirmDeletion;
    std::function<PasswordChange(Dialogs&, QWidget* parent)> changePassword;
    std::function<QString(Dialogs&, QWidget* parent, const QString& caption)> login;
    std::function<std::optional<QString>(Dialogs&, QWidget* parent, const QString& caption)> registerPassword;
    std::function<void(Dialogs&, QWidget* parent)> ageCategories;
    std::function<void(Dialogs&, QWidget* parent, const QString& caption, int nbJudokas)> confirmPoolCreation;
    std::function<void(Dialogs&, QWidget* parent)> poolParameters;
};

// Where the folder of the file chosen last is kept between runs.
struct FolderMemory {
    std::function<QString()> read;
    std::function<void(const QString&)> write;
};

class QtDialogs : public Dialogs {
public:
    using ProgressFactory =
        std::function<std::unique_ptr<ProgressWindow>(QWidget* parent, const QString& caption)>;

    QtDialogs();
    ~QtDialogs() override;

    // What the application layer installs once, at start-up, for every
    // instance: its dialog handlers, and the title of a message box shown
    // without one.
    static void setProgramDialogs(ProgramDialogHandlers handlers);
    static void setDefaultTitle(const QString& title);
    // Installs where the last folder is kept (forgetting the one of the run).
    static void setFolderMemory(FolderMemory memory);
    // The folder a file dialog starts in: the one asked for, else the folder
    // of the file chosen last, else the user's home folder.
    static QString startFolder(const QString& requested);
    // Keeps the folder of a chosen file for the next file dialogs.
    static void rememberChosen(const QString& file);
    // Registers (or replaces) the factory of a progress window.
    static void registerProgress(const QString& name, ProgressFactory factory);

    // Where status() writes, besides the other sinks, for as long as
    // `owner` lives (the status bars of the club and competition windows).
    // A sink added again for the same owner replaces the former one.
    void addStatusSink(QObject* owner, std::function<void(QString)> sink);
    void removeStatusSink(QObject* owner);

    // The window the dialogs open over: the active window, if any.
    static QWidget* dialogParent();

    // The set-up chosen with setUpPrinter(), nullptr before.
    const QPrinter* chosenPrinter() const { return m_chosen.get(); }

    MsgResult message(const QString& text, MsgIcon icon = MsgIcon::None,
                      MsgButtons buttons = MsgButtons::Ok,
                      const QString& title = QString()) override;
    QString input(const QString& prompt, const QString& title = QString(),
                  const QString& defaultText = QString()) override;
    QString fileName(const FileDialogRequest& request) override;
    std::shared_ptr<Printer> choosePrinter(int flags = 64) override;
    bool setUpPrinter() override;
    std::shared_ptr<Printer> currentPrinter() override;
    std::optional<QString> askPassword(const QString& title, const QString& label) override;
    bool confirmDeletion(const QString& title, const QString& message) override;
    PasswordChange changePassword() override;
    QString login(const QString& caption) override;
    std::optional<QString> registerPassword(const QString& caption) override;
    void ageCategories() override;
    void confirmPoolCreation(const QString& caption, int nbJudokas) override;
    void poolParameters() override;
    void status(const QString& text) override;
    void busy(bool on) override;
    std::unique_ptr<ProgressWindow> progress(const QString& name, const QString& caption) override;
    bool openUrl(const QString& url) override;
    void setClipboardText(const QString& text) override;
    void beep() override;

private:
    struct StatusSink {
        QPointer<QObject> owner;
        std::function<void(QString)> write;
    };
    QList<StatusSink> m_statusSinks;
    std::unique_ptr<QPrinter> m_chosen;
    int m_busyDepth = 0;
};

} // namespace vako
