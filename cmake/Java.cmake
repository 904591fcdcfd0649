# rubitint_jar(<target> <jar> [CLASS_PATH <jar>] [DEPENDS <target>])
#
# Compiles the calling folder's java/ into <jar>. It is stored uncompressed, and joins strings without invokedynamic,
# because both shorten the start of the VM.
function(rubitint_jar target jar)
    cmake_parse_arguments(PARSE_ARGV 2 arg "" "CLASS_PATH;DEPENDS" "")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS java/*.java)
    set(classes ${CMAKE_CURRENT_BINARY_DIR}/${target}-classes)
    set(quick_vm -J-XX:TieredStopAtLevel=1 -J-XX:+UseSerialGC)
    set(options -encoding UTF-8 -XDstringConcat=inline -Xlint:all,-serial)
    if(RUBITINT_WERROR)
        list(APPEND options -Werror)
    endif()
    if(arg_CLASS_PATH)
        list(APPEND options -classpath ${arg_CLASS_PATH})
    endif()
    add_custom_command(OUTPUT ${jar}
        COMMAND ${CMAKE_COMMAND} -E rm -rf ${classes} ${jar}
        COMMAND ${RUBITINT_JAVAC} ${quick_vm} ${options} -d ${classes} ${sources}
        COMMAND ${RUBITINT_JDK}/bin/jar ${quick_vm} --create --no-compress --file ${jar} -C ${classes} .
        DEPENDS ${sources} ${arg_CLASS_PATH} ${arg_DEPENDS}
        COMMENT "Compiling ${target}"
        VERBATIM)
    add_custom_target(${target} DEPENDS ${jar})
endfunction()
