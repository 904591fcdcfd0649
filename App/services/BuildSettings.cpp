#include "App/services/BuildSettings.h"

const char BuildSettings::contentServer[] = RUBITINT_CONTENT_SERVER;
const char BuildSettings::webSite[] = RUBITINT_WEB_SITE;
const char BuildSettings::supportAddress[] = RUBITINT_SUPPORT_ADDRESS;
