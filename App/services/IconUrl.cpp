/*
 * Names an icon's task: pid 7 gives "local-7", a remote icon the hash of its path.
 */
#include "App/services/IconUrl.h"

#include "App/services/AppUtils.h"

std::string IconUrl::assid() const {
    return remote ? AppUtils::hash(path) : "local-" + std::to_string(pid);
}
