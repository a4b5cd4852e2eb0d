#pragma once
// The one seam through which the logic talks to the user: message boxes,
// questions, input boxes, file and printer dialogs, the program's own small
// modal dialogs, the status line and progress windows. The program uses the
// Qt implementation (gui library); tests use a scripted one.

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>
#include <memory>

namespace vako {

class Printer;

enum class MsgIcon { None, Critical, Question, Exclamation, Information };
enum class MsgButtons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel, AbortRetryIgnore };
enum class MsgResult { Ok, Cancel, Yes, No, Retry, Abort, Ignore };

// What a file dialog is asked for.
struct FileDialogRequest {
    QString title;
    QString filter;          // Qt filter text, e.g. "Fichier compétition (*.cmp)"
    QString defaultSuffix;   // without the dot
    QString directory;       // starting folder, may be empty
    bool save = false;       // true: a name that does not exist yet is accepted
};

// A progress window shown during a long operation (the structure check
// window, the "Recherche...." window). Closed when the object is destroyed.
class ProgressWindow {
public:
    virtual ~ProgressWindow() = default;
    // Sets the text of a named label of the window ("table", "Champ", ...).
    virtual void setLabel(const QString& label, const QString& text) = 0;
    virtual void setRange(int minimum, int maximum) = 0;
    virtual void setValue(int value) = 0;
};

class Dialogs {
public:
    virtual ~Dialogs() = default;

    // MsgBox: shows a message and returns the button pressed.
    virtual MsgResult message(const QString& text, MsgIcon icon = MsgIcon::None,
                              MsgButtons buttons = MsgButtons::Ok,
                              const QString& title = QString()) = 0;

    // InputBox: the typed text, or an empty text when cancelled.
    virtual QString input(const QString& prompt, const QString& title = QString(),
                          const QString& defaultText = QString()) = 0;

    // Open or save file dialog: the chosen path, or an empty text when cancelled.
    virtual QString fileName(const FileDialogRequest& request) = 0;

    // Printer dialog: a printer ready to draw on, or nullptr when the user
    // cancelled (the callers report that as error 32755). `flags` are the
    // dialog flags the caller asks for.
    virtual std::shared_ptr<Printer> choosePrinter(int flags = 64) = 0;

    // One of the program's own modal dialogs (inputpwd, frmLogin1,
    // ConfimSuppression, Form105, ...), named by its window name. `in` carries
    // what the dialog is initialised with; the result is what the dialog hands
    // back, as the caller of that dialog documents it.
    virtual QVariant dialog(const QString& name, const QVariantMap& in = {}) = 0;

    // Status line of the club main window.
    virtual void status(const QString& text) = 0;

    // Hourglass pointer on or off.
    virtual void busy(bool on) = 0;

    // Shows a progress window (by window name: "Form107", "Form13") with a caption.
    virtual std::unique_ptr<ProgressWindow> progress(const QString& name, const QString& caption) = 0;

    // Opens a web page or a file with the desktop's default application.
    virtual bool openUrl(const QString& url) = 0;

    // Convenience wrappers over message().
    void inform(const QString& text, MsgIcon icon = MsgIcon::None, const QString& title = QString())
    {
        message(text, icon, MsgButtons::Ok, title);
    }
    bool askYesNo(const QString& text, MsgIcon icon = MsgIcon::Question, const QString& title = QString())
    {
        return message(text, icon, MsgButtons::YesNo, title) == MsgResult::Yes;
    }
};

// Keeps the hourglass on for the lifetime of the object.
class BusyCursor {
public:
    explicit BusyCursor(Dialogs& d) : m_d(d) { m_d.busy(true); }
    ~BusyCursor() { m_d.busy(false); }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
private:
    Dialogs& m_d;
};

} // namespace vako
