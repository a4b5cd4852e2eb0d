#pragma once
// Steps of the program start that belong to other subjects. The start-up
// window runs them in their place; the subject concerned installs its
// operation here when the program starts.

#include <functional>

namespace vako {

class StartupHooks {
public:
    // Start-up step 6: when the settings file does not exist yet, the pool
    // parameters kept by earlier versions are copied into it
    // (Init_Reg_As_File of Class10). Nothing is installed by default.
    static void setInitRegAsFile(std::function<void()> operation);
    // Runs the installed operation when the settings file does not exist.
    static void Init_Reg_As_File();
};

} // namespace vako
