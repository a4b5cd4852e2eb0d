#pragma once
// Checks run on a file as soon as it is open, before the program reads or
// writes anything in it: a damaged file, or one holding SQL the layer did not
// write (a trigger, view or virtual table made with another tool), is
// refused and left untouched.

#include <QString>

namespace vako::dao::detail {

class Connection;

// Throws ErrNotADatabase, naming the file, for a foreign or damaged file.
// Both checks are skipped for a file this run found sound and that nobody
// changed since the program closed it (same inode, size, times and first
// page): the club side reopens its file at every action.
void refuseForeignOrDamagedFile(const Connection& c);

// Called as the program closes a file it had found whole, once it has
// written its last change into it.
void rememberWholeFile(const Connection& c);

} // namespace vako::dao::detail
