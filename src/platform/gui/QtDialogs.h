#pragma once
// The Qt side of the dialogs seam: message boxes, input boxes, file and
// printer dialogs, the status line, the hourglass, progress windows and the
// program's own modal dialogs, reached by window name.
//
// Program dialogs: each window that the logic opens with
// dialogs.dialog("<name>", in) registers a handler under its name (see
// app/gui/ProgramDialogs.cpp for the list the program registers at first
// use). The handler runs the window modally and returns what the caller of
// that dialog expects. Progress windows are registered the same way.

#include "platform/dialogs/Dialogs.h"

#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <functional>
#include <memory>

class QWidget;

namespace vako {

class QtDialogs : public Dialogs {
public:
    using DialogHandler = std::function<QVariant(QWidget* parent, const QVariantMap& in)>;
    using ProgressFactory =
        std::function<std::unique_ptr<ProgressWindow>(QWidget* parent, const QString& caption)>;

    QtDialogs() = default;
    ~QtDialogs() override;

    // Registers (or replaces) the handler of a program dialog.
    static void registerDialog(const QString& name, DialogHandler handler);
    static bool hasDialog(const QString& name);
    // Registers (or replaces) the factory of a progress window.
    static void registerProgress(const QString& name, ProgressFactory factory);

    // Where status() writes: the status bar of the club main window.
    void setStatusSink(std::function<void(QString)> sink) { m_statusSink = std::move(sink); }

    // The window the dialogs open over: the active window, if any.
    static QWidget* dialogParent();

    MsgResult message(const QString& text, MsgIcon icon = MsgIcon::None,
                      MsgButtons buttons = MsgButtons::Ok,
                      const QString& title = QString()) override;
    QString input(const QString& prompt, const QString& title = QString(),
                  const QString& defaultText = QString()) override;
    QString fileName(const FileDialogRequest& request) override;
    std::shared_ptr<Printer> choosePrinter(int flags = 64) override;
    QVariant dialog(const QString& name, const QVariantMap& in = {}) override;
    void status(const QString& text) override;
    void busy(bool on) override;
    std::unique_ptr<ProgressWindow> progress(const QString& name, const QString& caption) override;
    bool openUrl(const QString& url) override;

private:
    std::function<void(QString)> m_statusSink;
    int m_busyDepth = 0;
};

} // namespace vako
