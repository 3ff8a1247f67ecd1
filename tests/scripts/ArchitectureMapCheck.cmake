# docs/architecture.md maps every folder of src/, tools/, bench/ and tests/ that has a CMakeLists.txt:
# one table row per folder, `folder` in its first cell and the folder's targets, in backticks, in its
# third, the tree's targets that the folder's targets link, comma-separated, in its fifth. The check
# fails when such a folder has no row, when a row stands for a folder without a CMakeLists.txt, when
# a row names a target its folder does not define, when a row leaves out one of its folder's
# libraries or programs (the test programs under tests/ may go unnamed), or when a row's links cell
# is not the set of the tree's targets that its folder's targets link directly, leaving out the
# folder's own targets; that fault gives the cell to write.
#
# The targets come from the configured tree: tests/scripts/CMakeLists.txt writes one line per target,
# "folder|target|type|link,link...", and "folder||" for every folder CMake read. A folder this tree
# did not read, or read without making any of its targets (the fuzz targets without KESTREL_FUZZ),
# keeps its row unchecked: the tree that builds them checks it.
#
#   cmake -DKESTREL_MAP_ROOT=<source root> -DKESTREL_MAP_DOC=<map> -DKESTREL_MAP_TARGETS=<list>
#         -P ArchitectureMapCheck.cmake                        fails naming every fault
#   cmake -DKESTREL_CHECK_SELFTEST=<scratch> -P ArchitectureMapCheck.cmake   checks the check on fixtures

cmake_minimum_required(VERSION 3.20)

set(_mapped_tops src tools bench tests)

# The folders below root's mapped tops that hold a CMakeLists.txt, relative to root.
function(kestrel_map_folders root out)
  get_filename_component(root "${root}" ABSOLUTE)
  set(folders "")
  foreach(top IN LISTS _mapped_tops)
    file(GLOB_RECURSE lists RELATIVE ${root} ${root}/${top}/CMakeLists.txt)
    foreach(list IN LISTS lists)
      get_filename_component(folder ${list} DIRECTORY)
      list(APPEND folders ${folder})
    endforeach()
  endforeach()
  list(SORT folders)
  set(${out} "${folders}" PARENT_SCOPE)
endfunction()

# The fault of the links cell of folder's row, or "": the cell must list, in any order, the targets
# of the tree (all_targets) that the folder's targets link, its own targets left out. Reads the
# caller's _links_of_<folder> and _targets_of_<folder>.
function(kestrel_map_links_fault folder cell all_targets out)
  set(actual "")
  foreach(link IN LISTS _links_of_${folder})
    if(link IN_LIST all_targets AND NOT link IN_LIST _targets_of_${folder})
      list(APPEND actual "${link}")
    endif()
  endforeach()
  list(REMOVE_DUPLICATES actual)
  list(SORT actual CASE INSENSITIVE)
  string(REPLACE "," ";" written "${cell}")
  list(TRANSFORM written STRIP)
  list(TRANSFORM written REPLACE "`" "")
  list(FILTER written EXCLUDE REGEX "^$")
  set(missing "")
  foreach(link IN LISTS actual)
    if(NOT link IN_LIST written)
      list(APPEND missing "${link}")
    endif()
  endforeach()
  set(extra "")
  foreach(link IN LISTS written)
    if(NOT link IN_LIST actual)
      list(APPEND extra "${link}")
    endif()
  endforeach()
  set(fault "")
  if(missing OR extra)
    list(JOIN actual ", " should)
    list(JOIN missing ", " missing)
    list(JOIN extra ", " extra)
    if(NOT missing)
      set(missing "-")
    endif()
    if(NOT extra)
      set(extra "-")
    endif()
    string(CONCAT fault "row `${folder}`: the links cell is not its targets' links (linked, not in the cell: ${missing} / "
                  "in the cell, not linked: ${extra}), write its cell as: | ${should} |")
  endif()
  set(${out} "${fault}" PARENT_SCOPE)
endfunction()

# The faults of the map doc against the folders under root and the targets listed in targets_file.
function(kestrel_map_faults root doc targets_file out)
  kestrel_map_folders(${root} folders)

  # The configured folders and their targets.
  file(READ ${targets_file} listing)
  string(REPLACE ";" "" listing "${listing}")
  string(REPLACE "\n" ";" listing "${listing}")
  set(configured "")
  set(all_targets "")
  foreach(entry IN LISTS listing)
    if(NOT entry MATCHES "^([^|]*)\\|([^|]*)\\|([^|]*)(\\|([^|]*))?$")
      continue()
    endif()
    set(folder "${CMAKE_MATCH_1}")
    set(target "${CMAKE_MATCH_2}")
    set(type "${CMAKE_MATCH_3}")
    string(REPLACE "," ";" links "${CMAKE_MATCH_5}")
    list(APPEND configured "${folder}")
    if(target STREQUAL "")
      continue()
    endif()
    list(APPEND all_targets "${target}")
    set(_folder_of_${target} "${folder}")
    list(APPEND _links_of_${folder} ${links})
    list(APPEND _targets_of_${folder} "${target}")
    # Libraries and programs must be named; test programs and utilities may be.
    if(type MATCHES "LIBRARY$" OR (type STREQUAL "EXECUTABLE" AND NOT folder MATCHES "^tests(/|$)"))
      list(APPEND _required_of_${folder} "${target}")
    endif()
  endforeach()

  # The map's rows: a table line whose first cell is a mapped folder in backticks.
  file(READ ${doc} text)
  # One list entry a line: a line's own ";" would split it, and an open "[" would join lines.
  string(REPLACE ";" "," text "${text}")
  string(REPLACE "[" "(" text "${text}")
  string(REPLACE "]" ")" text "${text}")
  string(REPLACE "\n" ";" lines "${text}")
  set(faults "")
  set(rowed "")
  string(REPLACE ";" "|" tops "${_mapped_tops}")
  foreach(line IN LISTS lines)
    if(NOT line MATCHES "^\\|[ \t]*`((${tops})(/[^`]*)?)/?`[ \t]*\\|([^|]*)\\|([^|]*)\\|")
      continue()
    endif()
    set(folder "${CMAKE_MATCH_1}")
    set(names_cell "${CMAKE_MATCH_5}")
    # The links cell is the fifth; a row that ends before it has an empty one.
    set(links_cell "")
    if(line MATCHES "^\\|[^|]*\\|[^|]*\\|[^|]*\\|[^|]*\\|([^|]*)\\|")
      set(links_cell "${CMAKE_MATCH_1}")
    endif()
    string(REGEX REPLACE "/$" "" folder "${folder}")
    list(APPEND rowed "${folder}")
    if(NOT folder IN_LIST folders)
      list(APPEND faults "row for `${folder}`, which has no CMakeLists.txt")
      continue()
    endif()
    # Checked where this tree made the folder's targets.
    set(checked FALSE)
    if(folder IN_LIST configured AND DEFINED _targets_of_${folder})
      set(checked TRUE)
    endif()
    string(REGEX MATCHALL "`[^`]+`" names "${names_cell}")
    foreach(name IN LISTS names)
      string(REPLACE "`" "" name "${name}")
      list(APPEND _named_of_${folder} "${name}")
      if(NOT checked)
        continue()
      endif()
      if(NOT name IN_LIST all_targets)
        list(APPEND faults "row `${folder}` names `${name}`, which is no target")
      elseif(NOT _folder_of_${name} STREQUAL folder)
        list(APPEND faults "row `${folder}` names `${name}`, a target of `${_folder_of_${name}}`")
      endif()
    endforeach()
    if(checked)
      kestrel_map_links_fault("${folder}" "${links_cell}" "${all_targets}" fault)
      if(fault)
        list(APPEND faults "${fault}")
      endif()
    endif()
  endforeach()

  foreach(folder IN LISTS folders)
    if(NOT folder IN_LIST rowed)
      list(APPEND faults "no row for `${folder}`")
      continue()
    endif()
    foreach(target IN LISTS _required_of_${folder})
      if(NOT target IN_LIST _named_of_${folder})
        list(APPEND faults "row `${folder}` leaves out its target `${target}`")
      endif()
    endforeach()
  endforeach()
  set(${out} "${faults}" PARENT_SCOPE)
endfunction()

if(DEFINED KESTREL_MAP_ROOT)
  kestrel_map_faults(${KESTREL_MAP_ROOT} ${KESTREL_MAP_DOC} ${KESTREL_MAP_TARGETS} faults)
  if(faults)
    list(JOIN faults "\n  " listed)
    message(FATAL_ERROR "${KESTREL_MAP_DOC} does not map the tree (a row per folder with a CMakeLists.txt: "
                        "| `folder` | floor | `target` ... | holds | may link |):\n  ${listed}")
  endif()
  message(STATUS "${KESTREL_MAP_DOC} maps every folder and names their targets")
elseif(DEFINED KESTREL_CHECK_SELFTEST)
  string(RANDOM LENGTH 8 tag)
  set(scratch ${KESTREL_CHECK_SELFTEST}/run-${tag})
  file(REMOVE_RECURSE ${scratch})
  # The fixture tree: two libraries in src/a, one in src/b, a tool, a test folder with a program,
  # and a fuzz folder this tree read without making its targets. Links to outside libraries
  # (Qt6::Core) and to a folder's own targets stay out of its cell.
  set(tree src src/a src/b tools/t tests tests/a tests/fuzz)
  string(CONCAT listing "src||\nsrc/a|lib_a|STATIC_LIBRARY|Qt6::Core,lib_a2\nsrc/a|lib_a2|INTERFACE_LIBRARY|\n"
              "src/b|lib_b|STATIC_LIBRARY|lib_a,Qt6::Core\nsrc/b|lib_b_autogen|UTILITY|\ntools/t|tool_t|EXECUTABLE|lib_b,lib_a\n"
              "tests||\ntests/a|test_a|EXECUTABLE|lib_a\ntests/fuzz||\n")
  set(head "# Map\n\n| folder | floor | target | holds | may link |\n|---|---|---|---|---|\n")
  string(CONCAT rows_src "| `src` | - | - | the floors |  |\n| `src/a` | core | `lib_a`, `lib_a2` | a@ b | |\n"
               "| `src/b/` | core | `lib_b` | b | `lib_a` |\n")
  string(CONCAT rows_rest "| `tools/t` | tool | `tool_t` | t | lib_a, lib_b |\n| `tests` | tests | - | tests |  |\n"
                "| `tests/a` | tests | (its test programs) | a's tests | lib_a |\n"
                "| `tests/fuzz` | tests | `fuzz_x` | fuzzing | lib_b |\n")
  # name | doc text after the head, "@" standing for ";" | faults | a word the report holds
  set(cases
      "whole|${rows_src}${rows_rest}Prose naming `src/gone` and `lib_x` counts for nothing.\n|0|"
      "test_program_named|${rows_src}${rows_rest}| `tests/a` | tests | `test_a` | again | lib_a |\n|0|"
      "missing_row|| `src` | - | - | the floors | |\n| `src/a` | core | `lib_a`, `lib_a2` | a | |\n${rows_rest}|1|`src/b`"
      "unknown_target|${rows_src}${rows_rest}| `src/b` | core | `lib_bee` | b | lib_a |\n|1|`lib_bee`"
      "foreign_target|${rows_src}${rows_rest}| `src/b` | core | `lib_a` | b | lib_a |\n|1|`src/a`"
      "left_out_library|| `src` | | | | |\n| `src/a` | core | `lib_a` | a | |\n| `src/b` | core | `lib_b` | b | lib_a |\n${rows_rest}|1|`lib_a2`"
      "left_out_tool|${rows_src}| `tools/t` | tool | the tool | t | lib_b, lib_a |\n| `tests` | | | | |\n| `tests/a` | | | | lib_a |\n| `tests/fuzz` | | | | |\n|1|`tool_t`"
      "stale_row|${rows_src}${rows_rest}| `src/gone` | core | `lib_a` | gone | |\n|1|`src/gone`"
      "link_left_out|${rows_src}${rows_rest}| `tools/t` | tool | `tool_t` | again | lib_b |\n|1|not in the cell: lib_a / in the cell, not linked: -"
      "link_not_linked|${rows_src}${rows_rest}| `tests/a` | tests | - | again | lib_a, lib_b |\n|1|in the cell, not linked: lib_b"
      "own_target_as_link|${rows_src}${rows_rest}| `src/a` | core | `lib_a` | again | lib_a2 |\n|1|in the cell, not linked: lib_a2"
      "links_cell_missing|${rows_src}${rows_rest}| `src/b` | core | `lib_b` |\n|1|not in the cell: lib_a /")
  set(failures "")
  foreach(entry IN LISTS cases)
    string(REPLACE "|" ";" parts "${entry}")
    # The doc text holds "|" itself: the name is the first part, faults and word the last two.
    list(GET parts 0 name)
    list(GET parts -2 expected)
    list(GET parts -1 word)
    string(REGEX REPLACE "^[^|]*\\|(.*)\\|[^|]*\\|[^|]*$" "\\1" body "${entry}")
    string(REPLACE "@" ";" body "${body}")
    set(root ${scratch}/${name})
    foreach(folder IN LISTS tree)
      file(WRITE ${root}/${folder}/CMakeLists.txt "")
    endforeach()
    file(WRITE ${root}/docs/map.md "${head}${body}")
    file(WRITE ${root}/targets.txt "${listing}")
    kestrel_map_faults(${root} ${root}/docs/map.md ${root}/targets.txt faults)
    list(LENGTH faults count)
    if(NOT count EQUAL expected)
      string(APPEND failures "\n  ${name}: expected ${expected} fault(s), got ${count}: ${faults}")
    elseif(word AND NOT faults MATCHES "${word}")
      string(APPEND failures "\n  ${name}: the report does not name ${word}: ${faults}")
    endif()
  endforeach()
  file(REMOVE_RECURSE ${scratch})
  if(failures)
    message(FATAL_ERROR "The architecture map check misjudged:${failures}")
  endif()
  message(STATUS "The architecture map check judged every fixture right")
else()
  message(FATAL_ERROR "Give -DKESTREL_MAP_ROOT, -DKESTREL_MAP_DOC and -DKESTREL_MAP_TARGETS, "
                      "or -DKESTREL_CHECK_SELFTEST=<scratch folder>")
endif()
