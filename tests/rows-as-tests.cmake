# Read by CTest as it starts (a TEST_INCLUDE_FILES script, see CMakeLists.txt):
# adds one test for each row of a Qt Test executable's tables, and one for
# each of its test functions without a table, as the executable lists them
# (-datatags), so that the rows of a long test run side by side and each
# within its own limit. A row added to the test is run without a word here.
# Where the executable cannot list them, it runs whole, as one test, and
# shows there why it fails.
#
# Set by the including script: ROWS_TEST (the test's name), ROWS_EXECUTABLE,
# ROWS_CMAKE (the cmake program), ROWS_TIMEOUT and ROWS_ENVIRONMENT.

execute_process(
    COMMAND "${ROWS_CMAKE}" -E env QT_QPA_PLATFORM=offscreen "${ROWS_EXECUTABLE}" -datatags
    OUTPUT_VARIABLE listing
    ERROR_QUIET
    RESULT_VARIABLE listed)

set(rows)
if(listed EQUAL 0)
    string(REPLACE "\n" ";" lines "${listing}")
    foreach(line IN LISTS lines)
        # "<class> <function>" or "<class> <function> <row, spaces and all>"
        if(line MATCHES "^[^ ]+ ([^ ]+)( (.+))?$")
            if(CMAKE_MATCH_3)
                list(APPEND rows "${CMAKE_MATCH_1}:${CMAKE_MATCH_3}")
            else()
                list(APPEND rows "${CMAKE_MATCH_1}")
            endif()
        endif()
    endforeach()
endif()

if(NOT rows)
    add_test("${ROWS_TEST}" "${ROWS_EXECUTABLE}")
    set_tests_properties("${ROWS_TEST}" PROPERTIES
        TIMEOUT ${ROWS_TIMEOUT}
        ENVIRONMENT "${ROWS_ENVIRONMENT}")
endif()
foreach(row IN LISTS rows)
    set(name "${ROWS_TEST}:${row}")
    add_test("${name}" "${ROWS_EXECUTABLE}" "${row}")
    set_tests_properties("${name}" PROPERTIES
        TIMEOUT ${ROWS_TIMEOUT}
        ENVIRONMENT "${ROWS_ENVIRONMENT}")
endforeach()
