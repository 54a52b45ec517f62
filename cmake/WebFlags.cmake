# Settings every target of the browser edition is made with.

# The layout loader throws: without this emscripten's default drops every catch.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)

# An optimised link runs emscripten's JavaScript tools, which need Debian's acorn.
set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs)
