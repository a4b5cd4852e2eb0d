#pragma once
// List results of the competition database class: one row of texts per
// record. The columns are numbered from 1 as the windows name them:
// column n is row[n - 1] (col(row, n)).

#include <QList>
#include <QStringList>

namespace vako {

using TextRow = QStringList;
using TextRows = QList<QStringList>;

inline QString col(const TextRow& row, int n)
{
    return n >= 1 && n <= row.size() ? row.at(n - 1) : QString();
}

} // namespace vako
