# Runs one benchmark program as a test: every benchmark three times, briefly,
# in a fresh program root. Fails when the program does not end normally or a
# benchmark reports an error.
#   cmake -DPROGRAM=<path> -DROOT=<folder> -P RunRepeated.cmake
file(REMOVE_RECURSE "${ROOT}")
file(MAKE_DIRECTORY "${ROOT}")
set(ENV{VAKO_ROOT} "${ROOT}")
set(ENV{QT_QPA_PLATFORM} offscreen)
execute_process(COMMAND "${PROGRAM}" --benchmark_repetitions=3 --benchmark_min_time=0.01
                        --benchmark_report_aggregates_only=true
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
message("${out}")
if(err)
  message("${err}")
endif()
file(REMOVE_RECURSE "${ROOT}")
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${PROGRAM} ended with ${rc}")
endif()
if(out MATCHES "ERROR OCCURRED" OR err MATCHES "ERROR OCCURRED")
  message(FATAL_ERROR "a benchmark of ${PROGRAM} reported an error")
endif()
