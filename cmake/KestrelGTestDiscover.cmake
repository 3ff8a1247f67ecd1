# Test discovery at test time, included by CTest for every test program (see kestrel_add_test).
# A program that cannot list its tests becomes one failing test named <program>.ListTests, which
# shows the listing's output, and the rest of the run goes on: CMake's own discovery stops the whole
# CTest run instead. The failing entry removes itself once read, so the next run lists again.
# The cases of a program added with TIME_CASES (kestrel_add_test) whose names match the expression
# beside the program (<program>.time-cases) get the label "time".
macro(kestrel_label_time_cases)
  if(EXISTS "${__TEST_EXECUTABLE}.time-cases")
    file(READ "${__TEST_EXECUTABLE}.time-cases" time_cases)
    string(STRIP "${time_cases}" time_cases)
    file(READ "${__CTEST_FILE}" listed)
    string(REGEX MATCHALL "add_test\\(\\[=\\[[^]]+\\]=\\]" added "${listed}")
    set(labels "")
    foreach(entry IN LISTS added)
      string(REGEX REPLACE "^add_test\\(\\[=\\[" "" case "${entry}")
      string(REGEX REPLACE "\\]=\\]$" "" case "${case}")
      if(case MATCHES "${time_cases}")
        string(APPEND labels "set_tests_properties([=[${case}]=] PROPERTIES LABELS time)\n")
      endif()
    endforeach()
    file(APPEND "${__CTEST_FILE}" "${labels}")
  endif()
endmacro()

function(gtest_discover_tests_impl)
  cmake_parse_arguments(_ "" "TEST_EXECUTABLE;TEST_WORKING_DIR;CTEST_FILE;TEST_DISCOVERY_TIMEOUT"
                        "TEST_EXECUTOR;TEST_PROPERTIES" ${ARGN})
  set(listing_ok FALSE)
  if(EXISTS "${__TEST_EXECUTABLE}")
    execute_process(
      COMMAND ${__TEST_EXECUTOR} "${__TEST_EXECUTABLE}" --gtest_list_tests
      WORKING_DIRECTORY "${__TEST_WORKING_DIR}"
      TIMEOUT ${__TEST_DISCOVERY_TIMEOUT}
      OUTPUT_VARIABLE output
      ERROR_VARIABLE output
      RESULT_VARIABLE result)
    if(result EQUAL 0)
      set(listing_ok TRUE)
    endif()
  else()
    set(result "the program does not exist")
  endif()
  if(listing_ok)
    include("${KESTREL_STOCK_GTEST_DISCOVER_SCRIPT}")
    gtest_discover_tests_impl(${ARGN})
    kestrel_label_time_cases()
    return()
  endif()
  get_filename_component(program "${__TEST_EXECUTABLE}" NAME_WE)
  message(WARNING "${program} could not list its tests (${result}); it runs as the failing test ${program}.ListTests")
  set(args "")
  foreach(arg ${__TEST_EXECUTOR} "${__TEST_EXECUTABLE}" --gtest_list_tests)
    string(APPEND args " [==[${arg}]==]")
  endforeach()
  set(props "")
  foreach(prop ${__TEST_PROPERTIES})
    string(APPEND props " [==[${prop}]==]")
  endforeach()
  file(WRITE "${__CTEST_FILE}"
    "add_test([==[${program}.ListTests]==]${args})\n"
    "set_tests_properties([==[${program}.ListTests]==] PROPERTIES WORKING_DIRECTORY [==[${__TEST_WORKING_DIR}]==]${props})\n"
    "file(REMOVE \"\${CMAKE_CURRENT_LIST_FILE}\")\n")
endfunction()
