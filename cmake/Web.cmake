# The game as a web page: build/web/index.html with index.js, index.wasm and the data
# folder as one preloaded package (index.data). The page's shell and its start-up script
# live in packaging/web/.
set(hd_web ${CMAKE_SOURCE_DIR}/packaging/web)
set_target_properties(hundred-days PROPERTIES OUTPUT_NAME index SUFFIX ".html")
target_link_options(hundred-days PRIVATE
  -fexceptions
  -sALLOW_MEMORY_GROWTH=1
  -sINITIAL_MEMORY=67108864
  -sENVIRONMENT=web
  -sMINIFY_HTML=0
  -sEXPORTED_RUNTIME_METHODS=[addRunDependency,removeRunDependency]
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=[hd_page_runtime]
  "SHELL:--js-library ${hd_web}/library.js"
  -lidbfs.js
  "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/data@/data"
  "SHELL:--exclude-file *README.md"
  "SHELL:--shell-file ${hd_web}/shell.html"
  "SHELL:--pre-js ${hd_web}/pre.js")
# Emscripten's JS tools want Debian's node modules (acorn), whichever node runs them.
set_target_properties(hundred-days PROPERTIES
  CXX_LINKER_LAUNCHER "${CMAKE_COMMAND};-E;env;NODE_PATH=/usr/share/nodejs")
set_property(TARGET hundred-days APPEND PROPERTY LINK_DEPENDS
  ${hd_web}/shell.html ${hd_web}/pre.js ${hd_web}/library.js)
# The data package is remade when anything in data/ changes.
file(GLOB_RECURSE hd_web_data CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/data/*)
set_property(TARGET hundred-days APPEND PROPERTY LINK_DEPENDS ${hd_web_data})
