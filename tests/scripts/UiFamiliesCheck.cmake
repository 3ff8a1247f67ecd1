# The configure-time check that keeps the screens apart (kestrel_ui_family and
# kestrel_forbid_screen_links of cmake/KestrelHelpers.cmake), checked on a small project of its own:
# screens of two families, a two-library family, the shared toolkit, the application and a library
# outside the screens. The project configures as it stands, and refuses each planted link: a screen
# to another family's library (in its interface or privately), the toolkit to a screen, and a
# library with no family.
#
#   cmake -DKESTREL_HELPERS=<cmake/KestrelHelpers.cmake> -DKESTREL_CHECK_SELFTEST=<scratch>
#         -P UiFamiliesCheck.cmake

cmake_minimum_required(VERSION 3.20)

set(fixture ${KESTREL_CHECK_SELFTEST}/project)
file(REMOVE_RECURSE ${KESTREL_CHECK_SELFTEST})
file(MAKE_DIRECTORY ${fixture}/ui)
file(WRITE ${fixture}/CMakeLists.txt "cmake_minimum_required(VERSION 3.20)
project(ui_families_fixture NONE)
include(\"${KESTREL_HELPERS}\")
add_library(core_store INTERFACE)
add_subdirectory(ui)
kestrel_forbid_screen_links(DIRS \${CMAKE_SOURCE_DIR}/ui)
")
file(WRITE ${fixture}/ui/CMakeLists.txt [=[
add_library(ui_toolkit INTERFACE)
add_library(ui_devices INTERFACE)
add_library(ui_devices_page INTERFACE)
add_library(ui_servers INTERFACE)
add_library(ui_shell INTERFACE)
target_link_libraries(ui_toolkit INTERFACE core_store)
target_link_libraries(ui_devices_page INTERFACE ui_devices ui_toolkit core_store)
target_link_libraries(ui_servers INTERFACE ui_toolkit)
target_link_libraries(ui_shell INTERFACE ui_devices_page ui_servers ui_toolkit)
if(PLANT STREQUAL "screen_to_screen")
  target_link_libraries(ui_servers INTERFACE ui_devices)
elseif(PLANT STREQUAL "private_screen_to_screen")
  add_library(ui_alarms STATIC)
  target_link_libraries(ui_alarms PRIVATE ui_toolkit ui_servers)
elseif(PLANT STREQUAL "toolkit_to_screen")
  target_link_libraries(ui_toolkit INTERFACE ui_servers)
elseif(PLANT STREQUAL "no_family")
  add_library(ui_maps INTERFACE)
endif()
kestrel_ui_family(shared ui_toolkit)
kestrel_ui_family(app ui_shell)
kestrel_ui_family(devices ui_devices ui_devices_page)
kestrel_ui_family(servers ui_servers)
if(TARGET ui_alarms)
  kestrel_ui_family(alarms ui_alarms)
endif()
]=])

# case|expected fault in the output ("" when the project configures)
set(cases
  "as_it_stands|"
  "screen_to_screen|ui_servers (screen family servers) links ui_devices (screen family devices)"
  "private_screen_to_screen|ui_alarms (screen family alarms) links ui_servers (screen family servers)"
  "toolkit_to_screen|ui_toolkit (screen family shared) links ui_servers (screen family servers)"
  "no_family|ui_maps has no screen family")
set(faults "")
foreach(case IN LISTS cases)
  string(REPLACE "|" ";" parts "${case}")
  list(GET parts 0 name)
  list(GET parts 1 expected)
  execute_process(COMMAND ${CMAKE_COMMAND} -S ${fixture} -B ${KESTREL_CHECK_SELFTEST}/${name} -DPLANT=${name}
                  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  # CMake wraps long messages; the fault is matched on one line.
  string(REGEX REPLACE "[ \t\r\n]+" " " output "${output}")
  if(expected STREQUAL "")
    if(NOT result EQUAL 0)
      list(APPEND faults "${name}: refused: ${output}")
    endif()
  elseif(result EQUAL 0)
    list(APPEND faults "${name}: configured; expected the fault \"${expected}\"")
  else()
    string(FIND "${output}" "${expected}" at)
    if(at LESS 0)
      list(APPEND faults "${name}: refused without \"${expected}\": ${output}")
    endif()
  endif()
endforeach()
if(faults)
  list(JOIN faults "\n" faults)
  message(FATAL_ERROR "The screen family check misjudged its fixtures:\n${faults}")
endif()
message(STATUS "The screen family check judged its fixtures right")
