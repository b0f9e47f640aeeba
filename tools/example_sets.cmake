# The example sets of each program, "a, b and c" as the message of a program
# started in a folder without an input set names them, written as two string
# literals into a header: KALDU_EXAMPLE_SETS and KALMI_EXAMPLE_SETS. A set of
# KALMI is a folder of examples/ holding PARAD.TXT, one of KALDU a folder
# holding PARA.TXT; a folder holding neither is passed over.
#
# CMakeLists.txt includes this file at configure time and runs it at every build
# (cmake -DEXAMPLES_DIR=... -DHEADER=... -P tools/example_sets.cmake), so that a
# set added, renamed or removed is named at the next build with no configure.
# A folder's name may hold any byte but "/": no name is ever part of CMake code
# or a CMake list. The glob's paths are parted where ";" is followed by the
# folder's path, the names sorted byte for byte by their hexadecimal form, and
# in the literals every byte that is no printable character, and " and \, is an
# octal escape. The header is written only when it changes, so that only a
# change of the sets rebuilds the frames.

if(CMAKE_SCRIPT_MODE_FILE)
  cmake_minimum_required(VERSION 3.20)
endif()

# The string literal's text of the bytes given in hexadecimal.
function(example_sets_c_text hex out)
  set(text "")
  string(LENGTH "${hex}" length)
  set(i 0)
  while(i LESS length)
    string(SUBSTRING "${hex}" ${i} 2 pair)
    math(EXPR byte "0x${pair}")
    if(byte GREATER_EQUAL 32 AND byte LESS 127 AND NOT byte EQUAL 34 AND NOT byte EQUAL 92)
      string(ASCII ${byte} char)
      string(APPEND text "${char}")
    else()
      math(EXPR d1 "${byte} / 64")
      math(EXPR d2 "${byte} / 8 % 8")
      math(EXPR d3 "${byte} % 8")
      string(APPEND text "\\${d1}${d2}${d3}")
    endif()
    math(EXPR i "${i} + 2")
  endwhile()
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

function(example_sets_header examples header)
  set(KALDU_SETS "")
  set(KALMI_SETS "")
  file(GLOB paths LIST_DIRECTORIES true "${examples}/*")
  if(NOT "${paths}" STREQUAL "")
    string(LENGTH "${examples}/" prefix)
    string(SUBSTRING "${paths}" ${prefix} -1 rest)
    string(REPLACE ";${examples}/" "/" rest "${rest}")
    while(TRUE)
      string(FIND "${rest}" "/" at)
      if(at EQUAL -1)
        set(name "${rest}")
      else()
        string(SUBSTRING "${rest}" 0 ${at} name)
      endif()
      string(HEX "${name}" hex)
      set(dir "${examples}/${name}")
      if(EXISTS "${dir}/PARAD.TXT" AND NOT IS_DIRECTORY "${dir}/PARAD.TXT")
        list(APPEND KALMI_SETS ${hex})
      elseif(EXISTS "${dir}/PARA.TXT" AND NOT IS_DIRECTORY "${dir}/PARA.TXT")
        list(APPEND KALDU_SETS ${hex})
      endif()
      if(at EQUAL -1)
        break()
      endif()
      math(EXPR at "${at} + 1")
      string(SUBSTRING "${rest}" ${at} -1 rest)
    endwhile()
  endif()

  set(text "// Generated from the folders of examples/ by tools/example_sets.cmake.\n")
  foreach(program KALDU KALMI)
    set(names ${${program}_SETS})
    list(LENGTH names count)
    if(count EQUAL 0)
      message(FATAL_ERROR "examples/ holds no example set of ${program}")
    endif()
    list(SORT names)
    set(joined "")
    set(k 0)
    foreach(hex IN LISTS names)
      math(EXPR k "${k} + 1")
      if(k GREATER 1 AND k EQUAL count)
        string(APPEND joined " and ")
      elseif(k GREATER 1)
        string(APPEND joined ", ")
      endif()
      example_sets_c_text(${hex} name)
      string(APPEND joined "${name}")
    endforeach()
    string(APPEND text "#define ${program}_EXAMPLE_SETS \"${joined}\"\n")
  endforeach()

  set(before "")
  if(EXISTS "${header}")
    file(READ "${header}" before)
  endif()
  if(NOT "${before}" STREQUAL "${text}")
    file(WRITE "${header}" "${text}")
  endif()
endfunction()

if(CMAKE_SCRIPT_MODE_FILE)
  example_sets_header("${EXAMPLES_DIR}" "${HEADER}")
endif()
