# A test program that reads the wall clock or the local zone without the label "time" runs at no
# other date and in no other zone: the date sweep never sees it fail at midnight, at a year's end or
# when the clocks change. The check reads each unlabelled program's sources (and its test support's)
# for the calls that read the clock or the zone.
#
#   cmake -DKESTREL_CLOCK_SOURCES=<clock-sources.txt> -P TimeLabelCheck.cmake  fails naming each program
#   cmake -DKESTREL_CHECK_SELFTEST=<scratch> -P TimeLabelCheck.cmake         checks the check on fixtures

cmake_minimum_required(VERSION 3.20)

# Reads of the wall clock (Qt's, the C library's, the standard library's) and of the local zone.
set(_clock "(currentDateTime(Utc)?|currentDate|currentTime|currentMSecsSinceEpoch|currentSecsSinceEpoch|system_clock|gettimeofday|CLOCK_REALTIME|localtime(_r)?|mktime|systemTimeZone(Id)?|toLocalTime|Qt::LocalTime)[^A-Za-z0-9_]|[^A-Za-z0-9_:.>]time[ \t]*\\([ \t]*(nullptr|NULL|0)?[ \t]*\\)")

# The first line of the file that reads the clock, or "" when none does. Comment lines are skipped.
function(kestrel_clock_line file out)
  set(${out} "" PARENT_SCOPE)
  if(NOT EXISTS ${file})
    return()
  endif()
  file(STRINGS ${file} lines REGEX "${_clock}")
  foreach(line IN LISTS lines)
    string(STRIP "${line}" stripped)
    if(stripped MATCHES "^(//|\\*|/\\*)")
      continue()
    endif()
    set(${out} "${stripped}" PARENT_SCOPE)
    return()
  endforeach()
endfunction()

# Each unlabelled program of the listing that reads the clock, with the file and line that do.
function(kestrel_unlabelled_clock_readers listing out)
  file(STRINGS ${listing} entries)
  set(found "")
  foreach(entry IN LISTS entries)
    string(REPLACE "|" ";" parts "${entry}")
    list(LENGTH parts count)
    if(count LESS 2)
      continue()
    endif()
    list(GET parts 0 program)
    list(GET parts 1 label)
    if(label STREQUAL "time" OR count LESS 3)
      continue()
    endif()
    list(GET parts 2 joined)
    string(REPLACE "," ";" files "${joined}")
    foreach(file IN LISTS files)
      kestrel_clock_line(${file} line)
      if(NOT line STREQUAL "")
        get_filename_component(leaf ${file} NAME)
        list(APPEND found "${program} (${leaf}: ${line})")
        break()
      endif()
    endforeach()
  endforeach()
  set(${out} "${found}" PARENT_SCOPE)
endfunction()

if(DEFINED KESTREL_CLOCK_SOURCES)
  kestrel_unlabelled_clock_readers(${KESTREL_CLOCK_SOURCES} found)
  if(found)
    list(JOIN found "\n  " listed)
    message(FATAL_ERROR "Test programs that read the clock or the local zone without the TIME flag of "
                        "kestrel_add_test (the date sweep never runs them):\n  ${listed}")
  endif()
elseif(DEFINED KESTREL_CHECK_SELFTEST)
  set(scratch ${KESTREL_CHECK_SELFTEST})
  file(REMOVE_RECURSE ${scratch})
  # name|label|source text (@ stands for a line break)|flagged
  set(cases
      "qt_date|-|const QDate today = QDate::currentDate()@|1"
      "qt_stamp|-|auto s = QDateTime::currentSecsSinceEpoch()@|1"
      "c_time|-|const time_t now = time(nullptr)@|1"
      "local_zone|-|struct tm parts@localtime_r(&t, &parts)@|1"
      "std_clock|-|auto t = std::chrono::system_clock::now()@|1"
      "labelled|time|const QDate today = QDate::currentDate()@|0"
      "steady_only|-|auto t = std::chrono::steady_clock::now()@QElapsedTimer timer@|0"
      "in_a_comment|-|// QDate::currentDate() would make this depend on the day@|0"
      "other_names|-|int runtime(int)@int m_time(0)@obj.time()@|0")
  set(listing "")
  set(expected "")
  foreach(entry IN LISTS cases)
    string(REPLACE "|" ";" parts "${entry}")
    list(GET parts 0 name)
    list(GET parts 1 label)
    list(GET parts 2 body)
    list(GET parts 3 flagged)
    string(REPLACE "@" "\n" body "${body}")
    file(WRITE ${scratch}/${name}/Case.cpp "${body}")
    string(APPEND listing "${name}|${label}|${scratch}/${name}/Helper.h,${scratch}/${name}/Case.cpp\n")
    if(flagged)
      list(APPEND expected ${name})
    endif()
  endforeach()
  file(WRITE ${scratch}/clock-sources.txt "${listing}")
  kestrel_unlabelled_clock_readers(${scratch}/clock-sources.txt found)
  set(names "")
  foreach(item IN LISTS found)
    string(REGEX REPLACE " .*" "" name "${item}")
    list(APPEND names ${name})
  endforeach()
  file(REMOVE_RECURSE ${scratch})
  if(NOT names STREQUAL expected)
    message(FATAL_ERROR "The clock-label check misjudged: flagged [${names}], expected [${expected}]")
  endif()
  message(STATUS "The clock-label check judged every fixture right")
else()
  message(FATAL_ERROR "Give -DKESTREL_CLOCK_SOURCES=<listing> or -DKESTREL_CHECK_SELFTEST=<scratch folder>")
endif()
