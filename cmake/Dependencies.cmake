# The installed libraries that librubitint.so stands on; scripts/packages.txt names their packages.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

# Makes the target PkgConfig::<name> for each name.
function(rubitint_require)
    foreach(name IN LISTS ARGN)
        pkg_check_modules(${name} REQUIRED QUIET IMPORTED_TARGET GLOBAL ${name})
    endforeach()
endfunction()

rubitint_require(sqlite3 jsoncpp libmd zlib liblzma libpng libjpeg libwebp freetype2 glesv2 libcurl tinygltf)

# javac, jni.h and libjvm must come from one JDK, and a machine may hold several: follow the compiler to its home.
file(GLOB debian_jdks /usr/lib/jvm/java-17-openjdk-*/bin)
find_program(RUBITINT_JAVAC javac HINTS ${debian_jdks} REQUIRED)
file(REAL_PATH ${RUBITINT_JAVAC} javac_file)
cmake_path(GET javac_file PARENT_PATH jdk_bin)
cmake_path(GET jdk_bin PARENT_PATH RUBITINT_JDK)

add_library(jni_headers INTERFACE)
target_include_directories(jni_headers SYSTEM INTERFACE ${RUBITINT_JDK}/include ${RUBITINT_JDK}/include/linux)
