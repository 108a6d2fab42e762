#include "common/xdg.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

std::string xdg_ordner(const char* variable, const char* unter_heim) {
    // A relative path there is ignored, as desktops do.
    const char* xdg = std::getenv(variable);
    if (xdg && xdg[0] == '/') return xdg;
    const char* heim = std::getenv("HOME");
    if (!heim || heim[0] != '/') {
        const passwd* pw = getpwuid(getuid());
        heim = pw ? pw->pw_dir : nullptr;
    }
    if (!heim || heim[0] != '/') return "";
    return std::string(heim) + "/" + unter_heim;
}
