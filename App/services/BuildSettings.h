#pragma once

/// The addresses that are chosen when the app is built; App/services/CMakeLists.txt holds their CMake settings.
namespace BuildSettings {

/// The content server. Ends in "/".
extern const char contentServer[];
/// The maker's web site, without a closing "/".
extern const char webSite[];
/// Where feedback mails go.
extern const char supportAddress[];

}  // namespace BuildSettings
