#pragma once
// The one seam through which the logic talks to the user: message boxes,
// questions, input boxes, file and printer dialogs, the program's own small
// modal dialogs (one typed operation each), the status line, progress
// windows, the clipboard and the bell. The program uses the Qt
// implementation (gui library); tests use a scripted one.

#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

namespace vako {

class Printer;

enum class MsgIcon { None, Critical, Question, Exclamation, Information };
// YesAllNoAllCancel: "Oui", "Oui pour tous", "Non", "Non pour tous", "Annuler".
enum class MsgButtons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel, AbortRetryIgnore, YesAllNoAllCancel };
enum class MsgResult { Ok, Cancel, Yes, No, Retry, Abort, Ignore, YesToAll, NoToAll };

// What a file dialog is asked for.
struct FileDialogRequest {
    QString title;
    QString filter;          // Qt filter text, e.g. "Fichier compétition (*.cmp)"
    QString defaultSuffix;   // without the dot
    QString directory;       // starting folder, may be empty
    bool save = false;       // true: a name that does not exist yet is accepted
    // Save dialog only: choosing a file that exists asks whether to replace
    // it (answering no goes back to the dialog).
    bool confirmOverwrite = false;
};

// What the password change dialog (frmLogin1) hands back.
struct PasswordChange {
    bool accepted = false;   // "OK" with the new password typed twice alike
    QString oldPassword;
    QString newPassword;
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

    // Printer set-up ("Imprimante" of the club main window): the printer
    // chosen becomes the current printer for the rest of the run. False
    // when the user cancelled (the current printer stays as it was).
    virtual bool setUpPrinter() = 0;

    // "The printer", for printouts made without a dialog: the printer chosen
    // with setUpPrinter() during the run, else the system's default printer;
    // when the machine has no printer at all, the printer dialog (which can
    // print to a PDF file). A new document each call; nullptr when that
    // dialog was cancelled.
    virtual std::shared_ptr<Printer> currentPrinter() = 0;

    // ---- The program's own modal dialogs -------------------------------------

    // inputpwd: a masked password entry; the password typed, or nothing when
    // the user cancelled.
    virtual std::optional<QString> askPassword(const QString& title, const QString& label) = 0;

    // ConfimSuppression: a deletion that cannot be undone, confirmed by
    // typing "OUI"; true when confirmed.
    virtual bool confirmDeletion(const QString& title, const QString& message) = 0;

    // frmLogin1: the old password and the new one typed twice.
    virtual PasswordChange changePassword() = 0;

    // frmLogin ("Connexion"): the club password, asked with `caption` ("Mot
    // de passe de " and the file). The text typed on "OK", the empty text on
    // "Annuler".
    virtual QString login(const QString& caption) = 0;

    // frmLogin2 ("Enregistrement du mot de passe"): the password of a new
    // club database, typed twice alike (the window refuses two different
    // or empty texts itself); nothing when the user chose "Annuler".
    virtual std::optional<QString> registerPassword(const QString& caption) = 0;

    // Form46 ("Catégories d'age"): the years of birth of the age groups,
    // saved by the window itself.
    virtual void ageCategories() = 0;

    // Form105: before an automatic pool creation of `nbJudokas` judokas, the
    // pool size and pools per table can be changed (and are saved) while a
    // simulation shows what they give.
    virtual void confirmPoolCreation(const QString& caption, int nbJudokas) = 0;

    // Form103: the pool-creation parameters, saved by the window.
    virtual void poolParameters() = 0;

    // ---- Status, pointer, progress, desktop ------------------------------------

    // Status line of the club main window (and of the competition window
    // while it is shown over it).
    virtual void status(const QString& text) = 0;

    // Hourglass pointer on or off.
    virtual void busy(bool on) = 0;

    // Shows a progress window (by window name: "Form107", "Form13") with a caption.
    virtual std::unique_ptr<ProgressWindow> progress(const QString& name, const QString& caption) = 0;

    // Opens a web page or a file with the desktop's default application.
    virtual bool openUrl(const QString& url) = 0;

    // Puts a plain text on the system clipboard.
    virtual void setClipboardText(const QString& text) = 0;

    // Sounds the bell.
    virtual void beep() = 0;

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
