# Compiler settings and output folders shared by every target.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -g1 -DNDEBUG")
set(CMAKE_CXX_FLAGS_SANITIZED "-O1 -g1 -fno-omit-frame-pointer")

set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/lib)
# What an Android package would hold under assets/: "fassets/", "bins/" and the tutorial pictures.
set(RUBITINT_ASSETS_DIR ${PROJECT_BINARY_DIR}/share/assets)
file(MAKE_DIRECTORY ${RUBITINT_ASSETS_DIR})
# What a content server would hold: the catalogue and every picture.
set(RUBITINT_CONTENT_DIR ${PROJECT_BINARY_DIR}/share/content)
set(RUBITINT_JAR ${PROJECT_BINARY_DIR}/share/rubitint.jar)

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
endif()

include_directories(${PROJECT_SOURCE_DIR})
add_compile_options(-Wall -Wextra -fno-semantic-interposition)
# Source paths that end up in the library, as assertion reports name them, are relative to the root on every
# machine. The second form is how the compiler sees them when ccache has a base directory.
file(RELATIVE_PATH RUBITINT_SOURCE_FROM_BUILD ${PROJECT_BINARY_DIR} ${PROJECT_SOURCE_DIR})
add_compile_options(-fmacro-prefix-map=${PROJECT_SOURCE_DIR}/= -fmacro-prefix-map=${RUBITINT_SOURCE_FROM_BUILD}=)
if(RUBITINT_WERROR)
    add_compile_options(-Werror)
endif()
if(RUBITINT_SANITIZE)
    add_compile_options(-fsanitize=${RUBITINT_SANITIZE} -fno-sanitize-recover=all)
    add_link_options(-fsanitize=${RUBITINT_SANITIZE})
endif()

# Editors look for the compilation database in the root.
if(CMAKE_BUILD_TYPE STREQUAL "Release")
    file(CREATE_LINK ${PROJECT_BINARY_DIR}/compile_commands.json ${PROJECT_SOURCE_DIR}/compile_commands.json SYMBOLIC)
endif()
