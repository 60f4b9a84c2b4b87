# Lists a GoogleTest program's suites and writes one CTest test per suite, run with --gtest_filter=Suite.*:
# a test program starts (Qt, the window system's offscreen platform, the shared libraries) once a suite
# rather than once a test. Run after each link of the program.
#   TEST_EXECUTABLE, CTEST_FILE, TEST_ENVIRONMENT (entries apart by |), TIMEOUT
#   LEFT_OUT: suites (a regular expression) this build does not run; LONG: suites that take far longer than
#   the rest, started first (their COST), so that a parallel run on a fresh build folder, which knows no
#   times yet, does not end waiting on one of them.
#   GERMAN: suites that run a second time, as German/<Suite>, under German settings (LANG de_DE.UTF-8, a
#   comma before the decimals); the test entry skips them with a line where the machine lacks the locale.
#   FIXTURE: the CTest fixture each suite requires (the check that the tests leave the build's folders as they
#   found them), if any.
string(REPLACE "|" ";" TEST_ENVIRONMENT "${TEST_ENVIRONMENT}")
execute_process(COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen ${TEST_EXECUTABLE} --gtest_list_tests
    OUTPUT_VARIABLE _out RESULT_VARIABLE _rc TIMEOUT ${TIMEOUT})
if(NOT _rc EQUAL 0)
    message(FATAL_ERROR "${TEST_EXECUTABLE} could not list its tests (${_rc}):\n${_out}")
endif()
string(REPLACE ";" "\\;" _out "${_out}")
string(REPLACE "\n" ";" _lines "${_out}")
set(_script "")
set(_suite "")
foreach(_line IN LISTS _lines)
    # A suite's line starts in the first column and ends its name with a dot (a typed or parameterised
    # suite's line may carry a comment); its tests follow, indented. A suite of disabled tests only (the
    # programs other tests start) is not listed.
    if(_line MATCHES "^([^ #][^ ]*)\\.( .*)?$")
        set(_suite "${CMAKE_MATCH_1}")
        if(_suite MATCHES "^DISABLED_" OR (LEFT_OUT AND _suite MATCHES "${LEFT_OUT}"))
            set(_suite "")
        endif()
    elseif(_suite AND _line MATCHES "^  ([^ ]+)" AND NOT CMAKE_MATCH_1 MATCHES "^DISABLED_")
        string(APPEND _script "add_test([==[${_suite}]==] [==[${TEST_EXECUTABLE}]==] [==[--gtest_filter=${_suite}.*]==])\n")
        string(APPEND _script "set_tests_properties([==[${_suite}]==] PROPERTIES SKIP_RETURN_CODE 77 ENVIRONMENT "
            "[==[${TEST_ENVIRONMENT};VTX_ALL_SKIPPED_EXIT_CODE=77]==])\n")
        if(FIXTURE)
            string(APPEND _script "set_tests_properties([==[${_suite}]==] PROPERTIES FIXTURES_REQUIRED [==[${FIXTURE}]==])\n")
        endif()
        if(LONG AND _suite MATCHES "${LONG}")
            string(APPEND _script "set_tests_properties([==[${_suite}]==] PROPERTIES COST 1000)\n")
        endif()
        if(GERMAN AND _suite MATCHES "${GERMAN}")
            string(APPEND _script "add_test([==[German/${_suite}]==] [==[${TEST_EXECUTABLE}]==] [==[--gtest_filter=${_suite}.*]==])\n")
            string(APPEND _script "set_tests_properties([==[German/${_suite}]==] PROPERTIES SKIP_RETURN_CODE 77 ENVIRONMENT "
                "[==[${TEST_ENVIRONMENT};VTX_ALL_SKIPPED_EXIT_CODE=77;LANG=de_DE.UTF-8;LC_ALL=de_DE.UTF-8;LANGUAGE=de;\
VTX_TEST_LOCALE=de_DE.UTF-8]==])\n")
            if(FIXTURE)
                string(APPEND _script "set_tests_properties([==[German/${_suite}]==] PROPERTIES FIXTURES_REQUIRED "
                    "[==[${FIXTURE}]==])\n")
            endif()
        endif()
        set(_suite "")
    endif()
endforeach()
file(WRITE "${CTEST_FILE}" "${_script}")
