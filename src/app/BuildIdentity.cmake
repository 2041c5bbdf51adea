# Writes the header that names this build (app/BuildIdentity.h reads it):
# the commit of the source, marked when the tree had changes, the build type
# and the compiler. Run at every build, and rewritten only when the name
# changes, so an unchanged tree rebuilds nothing.
execute_process(COMMAND git -C "${SOURCE_DIR}" describe --always --dirty --abbrev=12
                OUTPUT_VARIABLE commit OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET RESULT_VARIABLE failed)
if(failed OR commit STREQUAL "")
  set(commit "unknown-commit")
endif()
set(text "// Made by src/app/BuildIdentity.cmake at build time.\n#pragma once\n#define ZORVEX_BUILD_NAME \"zorvex ${commit} ${BUILD_TYPE} ${COMPILER}\"\n")
if(EXISTS "${OUT}")
  file(READ "${OUT}" old)
endif()
if(NOT old STREQUAL text)
  file(WRITE "${OUT}" "${text}")
endif()
