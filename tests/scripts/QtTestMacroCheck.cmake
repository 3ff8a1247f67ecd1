# QtTest's checking macros record a miss in QtTest's own result and return from the function; in a
# GoogleTest body nobody reads that result, so the rest of the case is skipped and it passes. They
# belong only in QtTest files (a Q_OBJECT test class run by QTEST_MAIN or its variants).
#
#   cmake -DKESTREL_CHECK_ROOT=<folder> -P QtTestMacroCheck.cmake     fails naming each stray use
#   cmake -DKESTREL_CHECK_SELFTEST=<scratch> -P QtTestMacroCheck.cmake checks the check on fixtures

cmake_minimum_required(VERSION 3.20)

set(_macro "(QTRY_[A-Z_]+|QVERIFY[A-Z0-9_]*|QCOMPARE[A-Z_]*|QFAIL|QSKIP|QEXPECT_FAIL)[ \t]*\\(")
set(_use "[^A-Za-z0-9_]${_macro}")

# The source files under root that use one of the macros outside a QtTest file, each followed by
# its offending lines.
function(kestrel_stray_qtest_macros root out)
  file(GLOB_RECURSE files ${root}/*.cpp ${root}/*.cc ${root}/*.cxx ${root}/*.h ${root}/*.hpp ${root}/*.inl)
  list(SORT files)
  set(found "")
  foreach(file ${files})
    file(READ ${file} text)
    string(PREPEND text "\n")
    if(NOT text MATCHES "${_use}")
      continue()
    endif()
    if(text MATCHES "[^A-Za-z0-9_]QTEST_(GUILESS_|APPLESS_)?MAIN[ \t]*\\(" AND text MATCHES "[^A-Za-z0-9_]Q_OBJECT")
      continue()
    endif()
    file(RELATIVE_PATH name ${root} ${file})
    # One list entry a line; a line's own ";" would split it.
    string(REPLACE ";" " " text "${text}")
    string(REPLACE "\n" ";" lines "${text}")
    set(shown "")
    foreach(line IN LISTS lines)
      if(line MATCHES "(^|[^A-Za-z0-9_])${_macro}")
        string(STRIP "${line}" line)
        string(APPEND shown "\n    ${line}")
      endif()
    endforeach()
    list(APPEND found "${name}:${shown}")
  endforeach()
  set(${out} "${found}" PARENT_SCOPE)
endfunction()

if(DEFINED KESTREL_CHECK_ROOT)
  kestrel_stray_qtest_macros(${KESTREL_CHECK_ROOT} stray)
  if(stray)
    list(JOIN stray "\n" listed)
    message(FATAL_ERROR "QtTest macros outside a QtTest file (use a gtest assertion over a condition "
                        "wait, e.g. ASSERT_TRUE(KestrelTest::WaitFor(...))):\n${listed}")
  endif()
  message(STATUS "No QtTest macro outside a QtTest file under ${KESTREL_CHECK_ROOT}")
elseif(DEFINED KESTREL_CHECK_SELFTEST)
  string(RANDOM LENGTH 8 tag)
  set(scratch ${KESTREL_CHECK_SELFTEST}/run-${tag})
  file(REMOVE_RECURSE ${scratch})
  # name | file | contents, "@" standing for ";" | files flagged
  set(qtest "class CThing : public QObject\n{\n    Q_OBJECT\nprivate slots:\n    void Case() { QVERIFY(true)@ }\n}@\nQTEST_MAIN(CThing)\n")
  set(cases
      "gtest_qtry|Case.cpp|TEST(A, B)\n{\n    QTRY_VERIFY_WITH_TIMEOUT(ready, 100)@\n}\n|1"
      "gtest_spaced_compare|Case.cpp|TEST(A, B)\n{\n    QCOMPARE (a, 1)@\n}\n|1"
      "first_line|Case.cpp|QVERIFY(x)@\n|1"
      "helper_header|Helper.h|inline void Wait() { QTRY_COMPARE(n, 2)@ }\n|1"
      "gtest_qfail|Case.cpp|TEST(A, B) { QFAIL(\"no\")@ }\n|1"
      "main_without_class|Case.cpp|QTEST_MAIN(CThing)\nvoid f() { QVERIFY(x)@ }\n|1"
      "qtest_file|Case.cpp|${qtest}|0"
      "gtest_condition_wait|Case.cpp|TEST(A, B)\n{\n    ASSERT_TRUE(KestrelTest::WaitFor([] { return true@ })) << \"why\"@\n}\n|0"
      "named_only|Case.cpp|// the QVERIFY macro would return silently here\nint MyQVERIFY(int)@\nint KQCOMPARE_x(int)@\n|0")
  set(failures "")
  foreach(entry IN LISTS cases)
    string(REPLACE "|" ";" parts "${entry}")
    list(GET parts 0 name)
    list(GET parts 1 leaf)
    list(GET parts 2 body)
    list(GET parts 3 flagged)
    string(REPLACE "@" ";" body "${body}")
    set(folder ${scratch}/${name})
    file(WRITE ${folder}/sub/${leaf} "${body}")
    kestrel_stray_qtest_macros(${folder} stray)
    list(LENGTH stray count)
    if(NOT count EQUAL flagged)
      string(APPEND failures "\n  ${name}: expected ${flagged} flagged file(s), got ${count}: ${stray}")
    elseif(flagged AND NOT stray MATCHES "^sub/${leaf}:\n    [^\n]*${_macro}")
      string(APPEND failures "\n  ${name}: the report lacks the file or its line: ${stray}")
    endif()
  endforeach()
  file(REMOVE_RECURSE ${scratch})
  if(failures)
    message(FATAL_ERROR "The QtTest macro check misjudged:${failures}")
  endif()
  message(STATUS "The QtTest macro check judged every fixture right")
else()
  message(FATAL_ERROR "Give -DKESTREL_CHECK_ROOT=<folder> or -DKESTREL_CHECK_SELFTEST=<scratch folder>")
endif()
