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

# kestrel_add_test(<name> SOURCES files... [LIBS libs...] [GUI] [XVFB] [TIME] [OWN_MAIN] [PROPERTIES props...])
# One test executable of an area. Every test case runs with its own temporary program folder
# (made by the test main), with the offscreen Qt platform. GUI links the Qt application main. TIME labels
# the cases "time": they read the clock or the local zone, and scripts/datecheck.sh runs them at other
# dates and in other zones. OWN_MAIN: the sources bring main (which calls SetUpProgramDir). PROPERTIES: more
# CTest properties of every case (after the defaults, so they win).
function(kestrel_add_test name)
  cmake_parse_arguments(ARG "GUI;XVFB;TIME;OWN_MAIN" "" "SOURCES;LIBS;PROPERTIES" ${ARGN})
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
    set_target_properties(${name} PROPERTIES CROSSCOMPILING_EMULATOR "xvfb-run;-a")
    set(properties TIMEOUT 120)
  endif()
  if(ARG_TIME)
    list(APPEND properties LABELS time)
  endif()
  list(APPEND properties ${ARG_PROPERTIES})
  kestrel_discover_tests(${name} PROPERTIES ${properties})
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
      get_target_property(imported ${current} IMPORTED)
      get_target_property(kind ${current} TYPE)
      set(links)
      if(NOT imported AND NOT kind STREQUAL "INTERFACE_LIBRARY")
        get_target_property(direct ${current} LINK_LIBRARIES)
        if(direct)
          list(APPEND links ${direct})
        endif()
      endif()
      get_target_property(interface ${current} INTERFACE_LINK_LIBRARIES)
      if(interface)
        list(APPEND links ${interface})
      endif()
      foreach(link ${links})
        string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" link "${link}")
        if(NOT link MATCHES "^\\$<")
          list(APPEND queue ${link})
        endif()
      endforeach()
    endwhile()
  endforeach()
endfunction()
