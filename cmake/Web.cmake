# The browser build's libraries and its page; CMakeLists.txt includes this under emscripten only.
# SQLite is compiled from the amalgamation that web/'s npm packages ship, nlohmann-json is Debian's
# (header-only), and nothing else from outside is linked: the backend talks to the browser itself.
set(SIZZLEMOOR_TESTS OFF) # the tests are desktop programs; the browser tests drive the page instead
enable_language(C)

set(SQLITE_AMALGAMATION_DIR ${CMAKE_SOURCE_DIR}/web/node_modules/better-sqlite3/deps/sqlite3 CACHE PATH
    "Folder holding sqlite3.c and sqlite3.h (installed by 'npm ci' in web/)")
if(NOT EXISTS ${SQLITE_AMALGAMATION_DIR}/sqlite3.c)
  message(FATAL_ERROR "no sqlite3.c in ${SQLITE_AMALGAMATION_DIR}: run 'npm ci --ignore-scripts' in web/ "
                      "(scripts/web.sh does)")
endif()
add_library(sqlite3_amalgamation STATIC ${SQLITE_AMALGAMATION_DIR}/sqlite3.c)
target_include_directories(sqlite3_amalgamation SYSTEM PUBLIC ${SQLITE_AMALGAMATION_DIR})
# One thread, no extensions to load, and the features the profile store never uses left out.
target_compile_definitions(sqlite3_amalgamation PRIVATE SQLITE_THREADSAFE=0 SQLITE_OMIT_LOAD_EXTENSION
  SQLITE_DEFAULT_MEMSTATUS=0 SQLITE_OMIT_DEPRECATED SQLITE_OMIT_SHARED_CACHE SQLITE_DQS=0)
target_compile_options(sqlite3_amalgamation PRIVATE -O2 -w)
add_library(SQLite::SQLite3 ALIAS sqlite3_amalgamation)

# emcc must not see the rest of the system's headers, so the JSON headers are copied into a folder
# of their own.
find_path(NLOHMANN_JSON_INCLUDE_DIR nlohmann/json.hpp PATHS /usr/include /usr/local/include
          NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
if(NOT NLOHMANN_JSON_INCLUDE_DIR)
  message(FATAL_ERROR "nlohmann/json.hpp not found (Debian's nlohmann-json3-dev; scripts/setup.sh installs it)")
endif()
set(WEB_JSON_INCLUDE ${CMAKE_BINARY_DIR}/json-include)
file(COPY ${NLOHMANN_JSON_INCLUDE_DIR}/nlohmann DESTINATION ${WEB_JSON_INCLUDE})
add_library(web_json INTERFACE)
target_include_directories(web_json SYSTEM INTERFACE ${WEB_JSON_INCLUDE})
add_library(nlohmann_json::nlohmann_json ALIAS web_json)

# Exceptions are caught where content or a profile is read, so the module keeps them.
add_compile_options(-fexceptions -Wno-deprecated-experimental-coroutine) # the coroutine stand-in warns each use
add_link_options(-fexceptions)

set(WEB_SITE_DIR ${CMAKE_BINARY_DIR}/site)
# Where the module's file system holds the content (preloaded) and the list of the page's assets.
set(GAME_FILES_ROOT /game)

# What only the backend needs: the browser's side of it, in a JS library of its own.
function(web_backend_settings)
  target_link_options(platform_web INTERFACE
    "SHELL:--js-library ${CMAKE_SOURCE_DIR}/src/platform/web/library_sizzlemoor.js")
  set_property(TARGET platform_web APPEND PROPERTY INTERFACE_LINK_DEPENDS
               ${CMAKE_SOURCE_DIR}/src/platform/web/library_sizzlemoor.js)
endfunction()

# The page in build-web/site: the module, the content in its preloaded file system, the pictures and
# sounds as files the browser fetches and decodes itself, the fonts, and the page's own files.
function(add_web_page)
  file(GLOB_RECURSE asset_files CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR}/assets
       ${CMAKE_SOURCE_DIR}/assets/*.svg ${CMAKE_SOURCE_DIR}/assets/*.png
       ${CMAKE_SOURCE_DIR}/assets/*.wav ${CMAKE_SOURCE_DIR}/assets/*.ogg)
  list(SORT asset_files)
  list(TRANSFORM asset_files PREPEND ${CMAKE_SOURCE_DIR}/assets/ OUTPUT_VARIABLE asset_files_abs)
  # The module asks this list whether a picture or a sound exists; the files themselves are fetched.
  string(REPLACE ";" "\n" asset_list "${asset_files}")
  file(WRITE ${CMAKE_BINARY_DIR}/asset-list.txt.new "${asset_list}\n")
  file(COPY_FILE ${CMAKE_BINARY_DIR}/asset-list.txt.new ${CMAKE_BINARY_DIR}/asset-list.txt ONLY_IF_DIFFERENT)
  file(GLOB_RECURSE content_files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/content/*)

  add_executable(sizzlemoor_web src/app/WebMain.cpp)
  target_compile_options(sizzlemoor_web PRIVATE ${WARNINGS})
  target_link_libraries(sizzlemoor_web PRIVATE app)
  set_target_properties(sizzlemoor_web PROPERTIES OUTPUT_NAME sizzlemoor SUFFIX .js
                        RUNTIME_OUTPUT_DIRECTORY ${WEB_SITE_DIR})
  target_link_options(sizzlemoor_web PRIVATE
    -sENVIRONMENT=web -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB -sFORCE_FILESYSTEM=1 -lidbfs.js
    "-sEXPORTED_FUNCTIONS=_main,_malloc,_free"
    "-sEXPORTED_RUNTIME_METHODS=ccall,cwrap,FS,UTF8ToString,addRunDependency,removeRunDependency"
    "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/content@/game/content"
    "SHELL:--preload-file ${CMAKE_BINARY_DIR}/asset-list.txt@/game/asset-list.txt")
  set_property(TARGET sizzlemoor_web APPEND PROPERTY LINK_DEPENDS ${content_files}
               ${CMAKE_BINARY_DIR}/asset-list.txt)

  find_file(DEJAVU_SANS DejaVuSans.ttf PATHS /usr/share/fonts/truetype/dejavu NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
  find_file(DEJAVU_SANS_BOLD DejaVuSans-Bold.ttf PATHS /usr/share/fonts/truetype/dejavu
            NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
  if(NOT DEJAVU_SANS OR NOT DEJAVU_SANS_BOLD)
    message(FATAL_ERROR "the DejaVu fonts are missing (Debian's fonts-dejavu-core; scripts/setup.sh installs it)")
  endif()
  set(page_files ${CMAKE_SOURCE_DIR}/web/index.html ${CMAKE_SOURCE_DIR}/web/page.js)
  set(stamp ${CMAKE_BINARY_DIR}/site-files.stamp)
  add_custom_command(OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${WEB_SITE_DIR}/fonts
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${page_files} ${WEB_SITE_DIR}
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${DEJAVU_SANS} ${DEJAVU_SANS_BOLD} ${WEB_SITE_DIR}/fonts
    COMMAND ${CMAKE_COMMAND} -E copy_directory ${CMAKE_SOURCE_DIR}/assets ${WEB_SITE_DIR}/assets
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS ${page_files} ${CMAKE_BINARY_DIR}/asset-list.txt ${asset_files_abs}
    COMMENT "Copying the page, its fonts and the game's pictures and sounds into ${WEB_SITE_DIR}")
  add_custom_target(web_site_files DEPENDS ${stamp})
  add_dependencies(sizzlemoor_web web_site_files)
endfunction()
