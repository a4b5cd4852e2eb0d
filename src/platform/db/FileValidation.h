#pragma once
// Checks run on a file as soon as it is open, before the program reads or
// writes anything in it: a damaged file, or one holding SQL the layer did not
// write (a trigger, view or virtual table made with another tool), is
// refused and left untouched.

namespace vako::dao::detail {

class Connection;

// Throws ErrNotADatabase, naming the file, for a foreign or damaged file.
void refuseForeignOrDamagedFile(const Connection& c);

} // namespace vako::dao::detail
