#pragma once
// How the club printouts of a whole batch end: a document with a part
// missing (a page break or a write that failed) is never sent but
// abandoned, with "Une erreur s'est produite, essayez de nouveau." and the
// printer's reason; a complete one is sent.

#include <QString>

namespace vako {

class Dialogs;
class Printer;

// "Une erreur s'est produite, essayez de nouveau."
QString texteErreurImpression();

// Abandons the document and shows the message with the printer's reason.
void abandonneImpression(Dialogs& ui, Printer& p);

// Sends the document, or abandons it when the printer failed during the
// run; false, after the message, when it was not sent whole.
bool termineImpression(Dialogs& ui, Printer& p);

} // namespace vako
