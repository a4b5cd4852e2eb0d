#pragma once
// InfosSysteme: the system information window of the about box: operating
// system, Qt version and database engine version.

#include <QDialog>

class QLabel;

namespace vako::gui {

class InfosSysteme : public QDialog {
    Q_OBJECT
public:
    explicit InfosSysteme(QWidget* parent = nullptr);

    QLabel* lblSysteme = nullptr;
    QLabel* lblQt = nullptr;
    QLabel* lblMoteur = nullptr;

    // "SQLCipher x.y.z (SQLite a.b.c)", read from the linked engine.
    static QString engineVersion();
};

} // namespace vako::gui
