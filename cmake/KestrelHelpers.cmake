# Build helpers shared by every folder.

# Adds every direct child folder that holds a CMakeLists.txt, in name order.
function(kestrel_add_subdirs)
  cmake_parse_arguments(ARG "" "" "EXCLUDE" ${ARGN})
  file(GLOB children LIST_DIRECTORIES true RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/*)
  list(SORT children)
  foreach(child ${children})
    if(child IN_LIST ARG_EXCLUDE)
      continue()
    endif()
    if(IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/${child} AND EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${child}/CMakeLists.txt)
      add_subdirectory(${child})
    endif()
  endforeach()
endfunction()

# kestrel_add_library(<name> [SOURCES files...] [GLOB] [PUBLIC_LIBS libs...] [PRIVATE_LIBS libs...])
# A static library of one folder. With GLOB, every .cpp/.h of the folder (not its children) is a source.
function(kestrel_add_library name)
  cmake_parse_arguments(ARG "GLOB;GLOB_RECURSE" "" "SOURCES;PUBLIC_LIBS;PRIVATE_LIBS" ${ARGN})
  set(sources ${ARG_SOURCES})
  if(ARG_GLOB)
    file(GLOB globbed CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
    list(APPEND sources ${globbed})
  endif()
  if(ARG_GLOB_RECURSE)
    file(GLOB_RECURSE globbed CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
    list(APPEND sources ${globbed})
  endif()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_PUBLIC_LIBS} PRIVATE ${ARG_PRIVATE_LIBS})
  # Headers that include a generated form (ui_<name>.h) are usable by whoever links the library.
  if(CMAKE_AUTOUIC)
    target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_BINARY_DIR}/${name}_autogen/include)
  endif()
endfunction()

# kestrel_add_test_support(<name> SOURCES files... [LIBS libs...] [PRIVATE_LIBS libs...] [WHOLE])
# What several test programs share (fixtures, fakes, helpers): a static library of the folder that
# owns the sources, compiled once and linked by name through kestrel_add_test's LIBS. The folder is on
# its users' include path, and LIBS come with it. WHOLE: an object library instead, whose objects every
# user links whole (for sources that act through their static initialisers alone).
function(kestrel_add_test_support name)
  cmake_parse_arguments(ARG "WHOLE" "" "SOURCES;LIBS;PRIVATE_LIBS" ${ARGN})
  if(ARG_WHOLE)
    add_library(${name} OBJECT ${ARG_SOURCES})
  else()
    add_library(${name} STATIC ${ARG_SOURCES})
  endif()
  target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC kestrel_test_support ${ARG_LIBS} PRIVATE ${ARG_PRIVATE_LIBS})
  # The clock-label check reads a program's sources with those of the support it links.
  set_property(GLOBAL APPEND PROPERTY KESTREL_TEST_SUPPORT_LIBS ${name})
  set_property(TARGET ${name} PROPERTY KESTREL_TEST_SOURCES_READ ${ARG_SOURCES})
  set_property(TARGET ${name} PROPERTY KESTREL_TEST_SOURCE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
  set_property(TARGET ${name} PROPERTY KESTREL_TEST_LINKS ${ARG_LIBS} ${ARG_PRIVATE_LIBS})
endfunction()

# The discovery script that every test program's CTest file includes: ours, which calls CMake's.
include(GoogleTest)
set(KESTREL_GTEST_DISCOVER_SCRIPT "${CMAKE_BINARY_DIR}/KestrelGTestDiscover.cmake")
file(READ "${CMAKE_CURRENT_LIST_DIR}/KestrelGTestDiscover.cmake" _kestrel_discover)
file(WRITE "${KESTREL_GTEST_DISCOVER_SCRIPT}"
     "set(KESTREL_STOCK_GTEST_DISCOVER_SCRIPT [==[${_GOOGLETEST_DISCOVER_TESTS_SCRIPT}]==])\n${_kestrel_discover}")

# kestrel_discover_tests(<target> [PROPERTIES props...]): the target's tests, listed by CTest before
# it runs them (gtest discovery at test time, through the script above).
function(kestrel_discover_tests name)
  cmake_parse_arguments(ARG "" "" "PROPERTIES" ${ARGN})
  set(_GOOGLETEST_DISCOVER_TESTS_SCRIPT "${KESTREL_GTEST_DISCOVER_SCRIPT}")
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    PROPERTIES ${ARG_PROPERTIES})
endfunction()

# kestrel_add_test(<name> SOURCES files... [LIBS libs...] [GUI] [XVFB] [TIME] [TIME_CASES regex] [OWN_MAIN]
#                  [PROPERTIES props...])
# One test executable of an area. Every test case runs with its own temporary program folder
# (made by the test main), with the offscreen Qt platform. GUI links the Qt application main. TIME
# labels the cases "time": they read the clock or the local zone, and scripts/datecheck.sh runs them
# at other dates and in other zones; TIME_CASES labels only the cases whose names match the
# expression (check_time_labels fails when a program that reads the clock has neither). OWN_MAIN: the
# sources bring main (which calls SetUpProgramDir). PROPERTIES: more CTest properties of every case
# (after the defaults, so they win). Besides its cases, the program runs once whole (<name>.WholeProgram).
function(kestrel_add_test name)
  cmake_parse_arguments(ARG "GUI;XVFB;TIME;OWN_MAIN" "TIME_CASES" "SOURCES;LIBS;PROPERTIES" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests-bin)
  if(ARG_OWN_MAIN)
    target_link_libraries(${name} PRIVATE kestrel_test_support ${ARG_LIBS})
  elseif(ARG_GUI)
    target_link_libraries(${name} PRIVATE kestrel_test_main_gui ${ARG_LIBS})
  else()
    target_link_libraries(${name} PRIVATE kestrel_test_main ${ARG_LIBS})
  endif()
  # The folders the tests need are compiled into the test support library; the environment carries
  # only the platform (one value: CTest's property lists cannot hold several).
  set(properties ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 120)
  if(ARG_XVFB)
    # Each program gets a display of its own, chosen by Xvfb (xvfb-run -a races for its number).
    set_target_properties(${name} PROPERTIES CROSSCOMPILING_EMULATOR "${PROJECT_SOURCE_DIR}/tests/support/own-x-display.sh")
    set(properties TIMEOUT 120)
  endif()
  if(ARG_TIME)
    list(APPEND properties LABELS time)
  endif()
  # TIME_CASES: only the cases whose names match the expression read the clock; they alone get the
  # label, through the expression beside the program that the discovery reads.
  set(cases_file ${CMAKE_BINARY_DIR}/tests-bin/${name}.time-cases)
  if(DEFINED ARG_TIME_CASES)
    set(old "")
    if(EXISTS ${cases_file})
      file(READ ${cases_file} old)
    endif()
    if(NOT old STREQUAL "${ARG_TIME_CASES}")
      file(WRITE ${cases_file} "${ARG_TIME_CASES}")
    endif()
  else()
    file(REMOVE ${cases_file})
  endif()
  set_property(GLOBAL APPEND PROPERTY KESTREL_TEST_PROGRAMS ${name})
  if(ARG_TIME OR DEFINED ARG_TIME_CASES)
    set_property(TARGET ${name} PROPERTY KESTREL_TEST_TIME TRUE)
  endif()
  set_property(TARGET ${name} PROPERTY KESTREL_TEST_SOURCES_READ ${ARG_SOURCES})
  set_property(TARGET ${name} PROPERTY KESTREL_TEST_SOURCE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
  set_property(TARGET ${name} PROPERTY KESTREL_TEST_LINKS ${ARG_LIBS})
  list(APPEND properties ${ARG_PROPERTIES})
  kestrel_discover_tests(${name} PROPERTIES ${properties})
  # The whole program once more as one process (<name>.WholeProgram, label whole_program): what a case
  # leaves behind for the next (a singleton's state, files in the program folder, the pointer) shows
  # here, while the one process per case above hides it. It reads the clock as its cases do, but the
  # date checks run the cases alone, so it carries no time label. Whole programs are the longest
  # tests: their cost makes a run without recorded times (a fresh clone) start them first, so that
  # none of them is left to run alone at the end.
  set(whole ${properties} LABELS whole_program TIMEOUT 900 COST 100)
  add_test(NAME ${name}.WholeProgram COMMAND ${name})
  set_tests_properties(${name}.WholeProgram PROPERTIES ${whole})
endfunction()

# The targets defined in a folder and all folders below it.
function(kestrel_targets_below dir out)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(children DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(child ${children})
    kestrel_targets_below(${child} below)
    list(APPEND targets ${below})
  endforeach()
  set(${out} ${targets} PARENT_SCOPE)
endfunction()

# kestrel_links_of(<target> <out>): the targets and libraries the target links, privately or in
# its interface, without generator expressions other than $<LINK_ONLY:...>.
function(kestrel_links_of target out)
  get_target_property(imported ${target} IMPORTED)
  get_target_property(kind ${target} TYPE)
  set(links)
  if(NOT imported AND NOT kind STREQUAL "INTERFACE_LIBRARY")
    get_target_property(direct ${target} LINK_LIBRARIES)
    if(direct)
      list(APPEND links ${direct})
    endif()
  endif()
  get_target_property(interface ${target} INTERFACE_LINK_LIBRARIES)
  if(interface)
    list(APPEND links ${interface})
  endif()
  set(result)
  foreach(link ${links})
    string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" link "${link}")
    if(NOT link MATCHES "^\\$<")
      list(APPEND result ${link})
    endif()
  endforeach()
  set(${out} ${result} PARENT_SCOPE)
endfunction()

# kestrel_forbid_link(<forbidden> DIRS folders... [EXCEPT targets...]): fails the configuration
# when a target below the folders links `forbidden`, directly or through the libraries it links.
# The excepted targets may link it, and the walk does not go through them.
function(kestrel_forbid_link forbidden)
  cmake_parse_arguments(ARG "" "" "DIRS;EXCEPT" ${ARGN})
  set(pending)
  foreach(dir ${ARG_DIRS})
    kestrel_targets_below(${dir} found)
    list(APPEND pending ${found})
  endforeach()
  foreach(root ${pending})
    if(root IN_LIST ARG_EXCEPT)
      continue()
    endif()
    set(queue ${root})
    set(seen)
    while(queue)
      list(POP_FRONT queue current)
      if(current IN_LIST seen OR current IN_LIST ARG_EXCEPT)
        continue()
      endif()
      list(APPEND seen ${current})
      if(current STREQUAL forbidden)
        message(FATAL_ERROR "${root} links ${forbidden}; the core stays without it")
      endif()
      if(NOT TARGET ${current})
        continue()
      endif()
      kestrel_links_of(${current} links)
      list(APPEND queue ${links})
    endwhile()
  endforeach()
endfunction()

# kestrel_forbid_cycles(DIRS folders...): fails the configuration when a library below the folders
# links itself again through the libraries it links (two static libraries that need each other).
function(kestrel_forbid_cycles)
  cmake_parse_arguments(ARG "" "" "DIRS" ${ARGN})
  set(roots)
  foreach(dir ${ARG_DIRS})
    kestrel_targets_below(${dir} found)
    list(APPEND roots ${found})
  endforeach()
  foreach(root ${roots})
    kestrel_links_of(${root} queue)
    set(seen)
    while(queue)
      list(POP_FRONT queue current)
      if(current STREQUAL root)
        message(FATAL_ERROR "${root} links itself again through the libraries it links; the core has no library cycle")
      endif()
      if(current IN_LIST seen OR NOT TARGET ${current})
        continue()
      endif()
      list(APPEND seen ${current})
      kestrel_links_of(${current} links)
      list(APPEND queue ${links})
    endwhile()
  endforeach()
endfunction()

# kestrel_ui_family(<family> libraries...): the screen family the libraries belong to. A family is
# one screen, or a few folders that make one screen together; "shared" names the toolkit that every
# screen may link, "app" the application that puts the screens together.
function(kestrel_ui_family family)
  foreach(library ${ARGN})
    if(NOT TARGET ${library})
      message(FATAL_ERROR "kestrel_ui_family(${family}): no target ${library}")
    endif()
    set_property(TARGET ${library} PROPERTY KESTREL_UI_FAMILY ${family})
  endforeach()
endfunction()

# kestrel_forbid_screen_links(DIRS folders...): fails the configuration when a library below the
# folders has no family (kestrel_ui_family), or links a library below them that it may not link: a
# screen links its own family and the shared toolkit, a shared library only the shared toolkit, and
# the application anything. One screen reaches another through the makers, openers and seams the
# application registers.
function(kestrel_forbid_screen_links)
  cmake_parse_arguments(ARG "" "" "DIRS" ${ARGN})
  set(roots)
  set(refused)
  foreach(dir ${ARG_DIRS})
    kestrel_targets_below(${dir} found)
    list(APPEND roots ${found})
  endforeach()
  foreach(root ${roots})
    get_target_property(family ${root} KESTREL_UI_FAMILY)
    if(NOT family)
      message(FATAL_ERROR "${root} has no screen family: name it in a kestrel_ui_family line of src/ui/CMakeLists.txt")
    endif()
  endforeach()
  foreach(root ${roots})
    get_target_property(family ${root} KESTREL_UI_FAMILY)
    if(family STREQUAL "app")
      continue()
    endif()
    kestrel_links_of(${root} links)
    list(REMOVE_DUPLICATES links)
    foreach(link ${links})
      if(NOT link IN_LIST roots)
        continue()
      endif()
      get_target_property(linked ${link} KESTREL_UI_FAMILY)
      if(linked STREQUAL "shared" OR linked STREQUAL family)
        continue()
      endif()
      list(APPEND refused "  ${root} (screen family ${family}) links ${link} (screen family ${linked})")
    endforeach()
  endforeach()
  if(refused)
    list(JOIN refused "\n" refused)
    message(FATAL_ERROR "Screen libraries link other screens' libraries; a screen reaches another through a "
                        "maker, opener or seam that the application registers:\n${refused}")
  endif()
endfunction()
