# Per-target settings shared by every Vantrel target, and the one place tests are registered.

# Warnings, Qt's string hygiene (no silent conversion to 8-bit text, string builders
# for concatenation), and sanitizers when asked for, for one target.
function(vantrel_target_defaults target)
    target_compile_options(${target} PRIVATE -Wall -Wextra)
    target_compile_definitions(${target} PRIVATE QT_NO_CAST_TO_ASCII QT_USE_QSTRINGBUILDER)
    if(VANTREL_SANITIZE)
        target_compile_options(${target} PRIVATE -fsanitize=address,undefined -fno-omit-frame-pointer
                                                 -fno-sanitize-recover=undefined)
        target_link_options(${target} PRIVATE -fsanitize=address,undefined)
    endif()
endfunction()

# The one library of a folder: vantrel_library(NAME SOURCES ... [PUBLIC_LIBS ...] [PRIVATE_LIBS ...])
# PUBLIC_LIBS are the ones its headers expose. Every header is included by its path from
# the project root ("radio/windows/read_dialog.h").
function(vantrel_library name)
    cmake_parse_arguments(ARG "" "" "SOURCES;PUBLIC_LIBS;PRIVATE_LIBS" ${ARGN})
    add_library(${name} STATIC ${ARG_SOURCES})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${ARG_PUBLIC_LIBS} PRIVATE ${ARG_PRIVATE_LIBS})
    vantrel_target_defaults(${name})
endfunction()

# Every test is registered here, with CTest:
#   vantrel_add_test(NAME SOURCES ... LIBS ... [WIDGETS] [COST seconds]
#                    [APART function|function:row ... [APART_COST seconds]])
#                                                           a QtTest executable
#   vantrel_add_test(NAME SCRIPT file.py [ARGS ...])        a check in Python (given the
#                                                           project root, then ARGS)
# Widget tests run on the offscreen platform so they need no display.
# The functions or rows named APART (slow ones: a radio that never answers costs its
# waits) are CTest entries of their own, NAME.function_row, so that `ctest -j` runs them
# beside the rest; NAME runs every other function and row (tools/run_other_rows.sh).
# COST and APART_COST are the seconds each entry takes, so that the long ones start
# first on a fresh build, before CTest has timed them.
function(vantrel_add_test name)
    cmake_parse_arguments(ARG "WIDGETS" "SCRIPT;COST;APART_COST" "SOURCES;LIBS;ARGS;APART" ${ARGN})
    if(ARG_SCRIPT)
        find_package(Python3 REQUIRED COMPONENTS Interpreter)
        add_test(NAME ${name} COMMAND Python3::Interpreter ${ARG_SCRIPT} ${PROJECT_SOURCE_DIR} ${ARG_ARGS})
        return()
    endif()
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE Qt6::Test ${ARG_LIBS})
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
    target_compile_definitions(${name} PRIVATE
        VANTREL_TEST_DATA="${PROJECT_SOURCE_DIR}/tests/data"
        VANTREL_BIN_DIR="${CMAKE_RUNTIME_OUTPUT_DIRECTORY}")
    vantrel_target_defaults(${name})
    set(env "LC_ALL=C.UTF-8")
    if(ARG_WIDGETS)
        list(APPEND env "QT_QPA_PLATFORM=offscreen")
    endif()
    if(VANTREL_SANITIZE)
        list(APPEND env "ASAN_OPTIONS=detect_leaks=1" "UBSAN_OPTIONS=print_stacktrace=1")
    endif()
    if(ARG_APART)
        add_test(NAME ${name} COMMAND bash ${PROJECT_SOURCE_DIR}/tools/run_other_rows.sh
                                      $<TARGET_FILE:${name}> ${ARG_APART})
        foreach(apart IN LISTS ARG_APART)
            string(MAKE_C_IDENTIFIER "${apart}" suffix)
            add_test(NAME ${name}.${suffix} COMMAND ${name} "${apart}")
            set_tests_properties(${name}.${suffix} PROPERTIES ENVIRONMENT "${env}" TIMEOUT 120)
            if(ARG_APART_COST)
                set_tests_properties(${name}.${suffix} PROPERTIES COST ${ARG_APART_COST})
            endif()
        endforeach()
    else()
        add_test(NAME ${name} COMMAND ${name})
    endif()
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "${env}" TIMEOUT 120)
    if(ARG_COST)
        set_tests_properties(${name} PROPERTIES COST ${ARG_COST})
    endif()
endfunction()
