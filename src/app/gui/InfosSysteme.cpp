/*
 * Builds the system information dialog: a form of three mouse-selectable labels showing the
 * operating system with its kernel and CPU architecture, the Qt version the program runs on, and
 * the database engine version, over an OK button that accepts the dialog. The engine version is
 * probed at run time by engineVersion, which queries a throwaway in-memory database.
 */
#include "app/gui/InfosSysteme.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QSysInfo>
#include <QVBoxLayout>

#include <sqlite3.h>

namespace vako::gui {

QString InfosSysteme::engineVersion()
{
    QString cipher;
    sqlite3* db = nullptr;
    if (sqlite3_open(":memory:", &db) == SQLITE_OK) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, "PRAGMA cipher_version;", -1, &st, nullptr) == SQLITE_OK) {
            if (sqlite3_step(st) == SQLITE_ROW)
                cipher = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
            sqlite3_finalize(st);
        }
    }
    // Runs even when the open failed: sqlite3_open can hand back a handle that must still be
    // closed, and closing a null handle does nothing.
    sqlite3_close(db);
    const QString sqlite = QStringLiteral("SQLite %1").arg(QString::fromLatin1(sqlite3_libversion()));
    // With an empty cipher the text is "SQLite x.y.z"; with one it becomes "SQLCipher a.b.c
    // (SQLite x.y.z)".
    if (cipher.isEmpty())
        return sqlite;
    return QStringLiteral("SQLCipher %1 (%2)").arg(cipher, sqlite);
}

InfosSysteme::InfosSysteme(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("InfosSysteme"));
    setWindowTitle(QStringLiteral("Informations système"));
    lblSysteme = new QLabel(QStringLiteral("%1 (noyau %2 %3, %4)")
                                .arg(QSysInfo::prettyProductName(), QSysInfo::kernelType(),
                                     QSysInfo::kernelVersion(), QSysInfo::currentCpuArchitecture()),
                            this);
    lblSysteme->setObjectName(QStringLiteral("lblSysteme"));
    lblQt = new QLabel(QStringLiteral("Qt %1").arg(QString::fromLatin1(qVersion())), this);
    lblQt->setObjectName(QStringLiteral("lblQt"));
    lblMoteur = new QLabel(engineVersion(), this);
    lblMoteur->setObjectName(QStringLiteral("lblMoteur"));
    for (QLabel* l : {lblSysteme, lblQt, lblMoteur})
        l->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Système :"), lblSysteme);
    form->addRow(QStringLiteral("Bibliothèque Qt :"), lblQt);
    form->addRow(QStringLiteral("Base de données :"), lblMoteur);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
}

} // namespace vako::gui
