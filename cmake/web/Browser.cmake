# The browser build: WebAssembly through emscripten (scripts/web configures
# it with emcmake and the libraries it built into its cache).
#
# The compiler is Debian's emscripten 3.1.6 (clang 14), older than the
# desktop's tool chain:
# - its libc++ keeps coroutines in <experimental/coroutine> and lacks
#   std::bit_cast: cmake/web/compat supplies the standard names;
# - the sequences' coroutines hand over to each other by symmetric transfer,
#   which needs WebAssembly tail calls (-mtail-call) to run without growing
#   the stack: Chrome and Edge 112, Firefox 121, Safari 18.2 and later;
# - CLI11 reports a bad command line by throwing, so exceptions are on, as
#   WebAssembly's own exceptions (in the same browsers).
# - the physics solves its contacts four at a time in WebAssembly's 128-bit
#   SIMD (-msimd128), which every one of those browsers has.
# Everything the game runs is on one thread: no SharedArrayBuffer, so the
# page needs no cross-origin isolation from its host.

set(ZORVEX_TESTS OFF CACHE BOOL "No unit tests in the browser build" FORCE)
set(ZORVEX_BENCH OFF CACHE BOOL "No benchmarks in the browser build" FORCE)
set(ZORVEX_SAMPLES OFF CACHE BOOL "No samples in the browser build" FORCE)
set(ZORVEX_FUZZ OFF CACHE BOOL "No fuzzing in the browser build" FORCE)
set(ZORVEX_WEB_HOST_HEADERS "" CACHE PATH
    "A folder of links to Debian's header-only libraries (stb, cli11, json), made by scripts/web")
if(NOT IS_DIRECTORY "${ZORVEX_WEB_HOST_HEADERS}")
  message(FATAL_ERROR "The browser build is made by scripts/web (ZORVEX_WEB_HOST_HEADERS is not set)")
endif()

include_directories(BEFORE SYSTEM ${CMAKE_CURRENT_LIST_DIR}/compat)
add_compile_options(-fwasm-exceptions -mtail-call -msimd128 -Wno-deprecated-experimental-coroutine)
add_link_options(-fwasm-exceptions -mtail-call)

# Fonts the pictures are drawn with, at the paths the desktop reads them from.
set(ZORVEX_WEB_FONTS DejaVuSans.ttf DejaVuSans-Bold.ttf DejaVuSansMono-Bold.ttf DejaVuSerif-Bold.ttf)
set(ZORVEX_WEB_FONT_DIR /usr/share/fonts/truetype/dejavu)

# The game's executable as the page loads it: zorvex.js, zorvex.wasm and
# zorvex.data (the fonts), next to the page of web/.
function(zorvex_browser_executable target)
  set(preload "")
  foreach(font ${ZORVEX_WEB_FONTS})
    list(APPEND preload "--preload-file=${ZORVEX_WEB_FONT_DIR}/${font}@${ZORVEX_WEB_FONT_DIR}/${font}")
  endforeach()
  target_link_options(${target} PRIVATE
    ${preload}
    -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2
    -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=128MB
    -sEXIT_RUNTIME=0
    -lidbfs.js
    "-sEXPORTED_RUNTIME_METHODS=['FS','IDBFS','callMain','UTF8ToString']"
    # SDL's Web Audio backend calls two JavaScript helpers without asking
    # for them; their names start with '$', which a command line mangles.
    -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_CURRENT_FUNCTION_LIST_DIR}/library-functions.json
    "-sEXPORTED_FUNCTIONS=['_main','_zorvex_probe','_zorvex_layout']")
  set_target_properties(${target} PROPERTIES SUFFIX ".js")
endfunction()

# Clang 14 crashes splitting one coroutine in each of these files at -O2
# (LottaryField::CountUpAnimation, TreasureGame::StartTreasureGame,
# BGM::VolumeMin); -O1 builds them.
function(zorvex_browser_compiler_quirks)
  set_source_files_properties(
    ${PROJECT_SOURCE_DIR}/src/game/bonus/LottaryField.cpp
    ${PROJECT_SOURCE_DIR}/src/game/bonus/TreasureGame.cpp
    ${PROJECT_SOURCE_DIR}/src/game/presentation/BGM.cpp
    TARGET_DIRECTORY zorvex_game PROPERTIES COMPILE_OPTIONS -O1)
endfunction()

# The game as a node program (zorvex-node.js): headless runs with the
# machine's own files, for measuring the WebAssembly build.
function(zorvex_node_executable target)
  target_link_options(${target} PRIVATE -sENVIRONMENT=node -sNODERAWFS=1 -sALLOW_MEMORY_GROWTH=1 -sMAX_WEBGL_VERSION=2
    -sINITIAL_MEMORY=128MB -sEXIT_RUNTIME=1
    -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_CURRENT_FUNCTION_LIST_DIR}/library-functions.json)
  set_target_properties(${target} PROPERTIES SUFFIX ".js")
endfunction()
