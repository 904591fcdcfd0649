# rubitint_module(<name> [FOLDERS <subfolder>...] [USES <target>...])
#
# Makes the calling folder's sources, and those of the named subfolders, one floor of librubitint.so.
# USES lists the floors below it and the installed libraries it calls.
function(rubitint_module name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "FOLDERS;USES")
    list(TRANSFORM arg_FOLDERS APPEND /*.cpp)
    file(GLOB sources CONFIGURE_DEPENDS *.cpp ${arg_FOLDERS})
    add_library(${name} OBJECT ${sources})
    target_link_libraries(${name} PUBLIC ${arg_USES})
    target_link_libraries(rubitint PUBLIC ${name})
endfunction()
