// VAKO: the judo club's program. Starts the application and shows the
// start-up window.
#include "app/gui/Application.h"

int main(int argc, char** argv)
{
    return vako::gui::runApplication(argc, argv);
}
