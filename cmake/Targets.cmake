# A library made of every source under FOLDER. Its users also get what it USES, but not what it WRAPS.
function(tiptoe_library name)
    cmake_parse_arguments(arg "" FOLDER "USES;WRAPS" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${arg_FOLDER}/*.cpp)
    if(NOT sources)
        add_library(${name} INTERFACE)
        target_link_libraries(${name} INTERFACE ${arg_USES})
        return()
    endif()
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${arg_USES} PRIVATE ${arg_WRAPS})
endfunction()

# A program made of every source under FOLDER.
function(tiptoe_program name)
    cmake_parse_arguments(arg "" FOLDER USES ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${arg_FOLDER}/*.cpp)
    if(NOT sources)
        return()
    endif()
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE ${arg_USES})
endfunction()

# Every include starts at the root, so the compiler would let a file reach any module. This does not.
function(tiptoe_check_includes folder)
    cmake_parse_arguments(arg "" "" MAY_USE ${ARGN})
    file(GLOB_RECURSE files ${folder}/*.h ${folder}/*.cpp)
    foreach(file ${files})
        file(STRINGS ${file} includes REGEX "^#include \"")
        foreach(include ${includes})
            string(REGEX REPLACE "^#include \"(Engine/[A-Za-z]+|[A-Za-z]+).*" "\\1" module "${include}")
            string(REPLACE "/" "" module ${module})
            if(NOT module IN_LIST arg_MAY_USE)
                message(SEND_ERROR "${file} may not ${include}")
            endif()
        endforeach()
    endforeach()
endfunction()

# Gives a program the doc comments of the classes in the headers under FOLDERS, for its component reference
# (`ProgramClassPurposes`). The comments are written once, in the headers.
function(tiptoe_class_purposes target)
    cmake_parse_arguments(arg "" "" FOLDERS ${ARGN})
    set(headers "")
    foreach(folder ${arg_FOLDERS})
        file(GLOB_RECURSE found CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.h)
        list(APPEND headers ${found})
    endforeach()
    set(output ${CMAKE_CURRENT_BINARY_DIR}/${target}-purposes.cpp)
    add_custom_command(
        OUTPUT ${output}
        COMMAND tiptoe-purposes ${output} ${PROJECT_SOURCE_DIR} ${arg_FOLDERS}
        DEPENDS tiptoe-purposes ${headers}
        VERBATIM)
    target_sources(${target} PRIVATE ${output})
endfunction()
