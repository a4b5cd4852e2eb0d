# Include layering of the sources, run at every build where a source
# changed (and as the ctest "layering"): a file may include only headers of
# its own layer or of the layers below it.
#
#   cmake -DSRC=<src folder> [-DSTAMP=<file>] -P CheckLayering.cmake
#
# Rules: "<folder of the including file> :: <forbidden include, regex> :: <why>".
cmake_minimum_required(VERSION 3.22)

set(rules
  "platform/ :: ^(settings|common|app|competition|club)/ :: the platform layer sits below everything"
  "common/ :: ^(app|competition|club)/ :: the shared core serves both sides"
  "competition/ :: ^club/ :: the competition and club sides are independent"
  "club/ :: ^competition/ :: the competition and club sides are independent"
  "competition/db/ :: ^competition/(entries|pools|scoring|session)/ :: competition layers: db <- entries <- pools <- scoring <- session"
  "competition/entries/ :: ^competition/(pools|scoring|session)/ :: competition layers: db <- entries <- pools <- scoring <- session"
  "competition/pools/ :: ^competition/(scoring|session)/ :: competition layers: db <- entries <- pools <- scoring <- session"
  "competition/scoring/ :: ^competition/session/ :: competition layers: db <- entries <- pools <- scoring <- session"
  "competition/ :: ^app/gui/ :: side windows do not know the application's windows"
  "club/ :: ^app/gui/ :: side windows do not know the application's windows"
)

# Known exceptions, each "<file>|<include>" (none today).
set(exceptions)

file(GLOB_RECURSE files RELATIVE "${SRC}" "${SRC}/*.cpp" "${SRC}/*.h")
set(violations "")
foreach(file IN LISTS files)
  file(STRINGS "${SRC}/${file}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
  foreach(line IN LISTS includes)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]*)\".*" "\\1" inc "${line}")
    if("${file}|${inc}" IN_LIST exceptions)
      continue()
    endif()
    # A core file (outside any gui/ folder) never includes a window header.
    if(NOT file MATCHES "(^|/)gui/" AND NOT file STREQUAL "main.cpp" AND inc MATCHES "(^|/)gui/")
      list(APPEND violations "${file}: includes ${inc} (a core folder includes no gui/ header)")
    endif()
    foreach(rule IN LISTS rules)
      string(REPLACE " :: " ";" parts "${rule}")
      list(GET parts 0 folder)
      list(GET parts 1 forbidden)
      list(GET parts 2 why)
      string(FIND "${file}" "${folder}" at)
      if(at EQUAL 0 AND inc MATCHES "${forbidden}")
        list(APPEND violations "${file}: includes ${inc} (${why})")
      endif()
    endforeach()
  endforeach()
endforeach()

if(violations)
  list(JOIN violations "\n  " text)
  message(FATAL_ERROR "Include layering violated:\n  ${text}")
endif()
if(STAMP)
  file(TOUCH "${STAMP}")
endif()
