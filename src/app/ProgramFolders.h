#pragma once
// The program folder tree. The root is $VAKO_ROOT when set, else ~/vako;
// every fixed path of the program lies below it, in small letters.

#include <QString>
#include <QStringList>

namespace vako {

class ProgramFolders {
public:
    static QString root();                 // c:\vako
    static QString program();              // c:\vako\program
    static QString path(const QString& relative); // root + "/" + relative in small letters
    static QString settingsFile();         // program/settings.ini
    static QString logoFile();             // program/logo.bmp
    static QString clubDatabase();         // program/club/club.vak
    static QString floppy();               // $VAKO_FLOPPY, else root/disquette

    // The eight folders of the tree, in the order start-up creates them.
    static QStringList tree();
    // Creates each missing folder of the tree, in order; a folder that
    // cannot be created is passed over. Answers the folders it created.
    static QStringList create();
};

} // namespace vako
