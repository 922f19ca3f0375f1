# The browser build: the same layers compiled by emscripten, linked against the libraries that
# scripts/web-libs.sh built from Debian's sources (CB_WEB_PREFIX), into one page in the build folder.
set(CB_WEB_PREFIX "" CACHE PATH "The libraries built by scripts/web-libs.sh")
set(CB_WEB_FONT "" CACHE FILEPATH "The interface font, already cut to the game's characters")
if(NOT CB_WEB_PREFIX OR NOT EXISTS "${CB_WEB_PREFIX}/lib/libSDL2.a")
  message(FATAL_ERROR "CB_WEB_PREFIX must name the folder scripts/web-libs.sh printed")
endif()

# emscripten's JavaScript tools need Debian's node modules (acorn) when the game is linked.
set(CMAKE_CXX_LINKER_LAUNCHER "${CMAKE_COMMAND}" -E env NODE_PATH=/usr/share/nodejs)

# WebAssembly's own exceptions: emscripten's older JavaScript-based ones route every call that may
# unwind through JavaScript and made the game step about twice as slow.
add_compile_options(-fwasm-exceptions)
# The browser's coroutines are the experimental ones (platform/core/coroutine.h), which it warns about.
add_compile_options(-Wno-deprecated-experimental-coroutine)
add_link_options(-fwasm-exceptions)

# Header-only libraries come from the installed Debian headers. Only their own folders are put on
# the include path: the rest of /usr/include is the host's C library, which must not mix with
# emscripten's.
set(host_headers "${CMAKE_BINARY_DIR}/host-headers")
file(MAKE_DIRECTORY "${host_headers}")
foreach(dir glm nlohmann)
  file(CREATE_LINK "/usr/include/${dir}" "${host_headers}/${dir}" SYMBOLIC)
endforeach()
file(CREATE_LINK "/usr/include/stb/stb_image_write.h" "${host_headers}/stb_image_write.h" SYMBOLIC)

add_library(cb_web_libraries INTERFACE)
target_include_directories(cb_web_libraries SYSTEM INTERFACE "${host_headers}" "${CB_WEB_PREFIX}/include"
  "${CB_WEB_PREFIX}/include/SDL2" "${CB_WEB_PREFIX}/include/bullet" "${CB_WEB_PREFIX}/include/imgui")
target_compile_definitions(cb_web_libraries INTERFACE IMGUI_IMPL_OPENGL_ES3)
foreach(lib BulletDynamics BulletCollision LinearMath sqlite3)
  target_link_libraries(cb_web_libraries INTERFACE "${CB_WEB_PREFIX}/lib/lib${lib}.a")
endforeach()

# The same layers as the desktop build, less what the browser does its own way: fontconfig's font
# search and the system browser launcher.
cb_layer(cb_platform platform EXCLUDE platform/sdl platform/core/system_browser.cpp)
target_link_libraries(cb_platform PUBLIC cb_web_libraries)
cb_layer(cb_game game)
target_link_libraries(cb_game PUBLIC cb_platform)
cb_layer(cb_content content)
target_link_libraries(cb_content PUBLIC cb_game)
target_compile_definitions(cb_content PUBLIC CB_CONTENT_DIR="/content")
cb_layer(cb_sdl platform/sdl EXCLUDE platform/sdl/font_finder.cpp)
target_link_libraries(cb_sdl PUBLIC cb_platform "${CB_WEB_PREFIX}/lib/libSDL2_mixer.a"
  "${CB_WEB_PREFIX}/lib/libimgui.a" "${CB_WEB_PREFIX}/lib/libSDL2.a")

add_executable(citybuilder
  app/automation_driver.cpp app/automation_state.cpp app/element_looks.cpp app/screen_probe_json.cpp
  web/src/web_main.cpp web/src/web_bridge.cpp web/src/web_bench.cpp web/src/web_font_finder.cpp web/src/web_screen_turn.cpp
  web/src/web_system_browser.cpp web/src/stb_image_write.c)
target_link_libraries(citybuilder PRIVATE cb_content cb_sdl)
set_target_properties(citybuilder PROPERTIES SUFFIX ".js")
# What SDL's browser backend calls in emscripten's JavaScript library (emscripten's own SDL port
# adds the same). Their names start with "$", which no build tool passes on unharmed: a file does.
file(WRITE "${CMAKE_BINARY_DIR}/sdl-library-functions.json" "[\"$autoResumeAudioContext\", \"$dynCall\"]\n")
set(web_exports _main,_cb_automation,_cb_flush,_cb_probe,_cb_bench_start,_cb_bench_result,_malloc,_free)
target_link_options(citybuilder PRIVATE
  -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2 -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=67108864
  -sENVIRONMENT=web -sEXPORTED_FUNCTIONS=${web_exports}
  "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_BINARY_DIR}/sdl-library-functions.json"
  -sEXPORTED_RUNTIME_METHODS=ccall,cwrap,UTF8ToString,FS
  "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/content/data@/content/data"
  "SHELL:--preload-file ${CB_WEB_FONT}@/fonts/interface.ttf")
set_property(TARGET citybuilder APPEND PROPERTY LINK_DEPENDS "${CB_WEB_FONT}")

# The page around the game: loading screen, manifest, service worker and icon.
file(GLOB page_files CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/web/page/*")
foreach(f IN LISTS page_files)
  get_filename_component(name "${f}" NAME)
  configure_file("${f}" "${CMAKE_BINARY_DIR}/${name}" COPYONLY)
endforeach()
