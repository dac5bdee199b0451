# Which folder may include which: one line per folder, so that a new folder
# (an input method, a part of the core) is added by a line here and one in
# docs/architecture.md. The last field says which Qt headers the folder may
# include: "qt" any, "core" QtCore's only (no widgets, windows, events or
# painting), "none" no Qt header at all (the core, the input methods).
set(MIRONG_LAYERS
  "core/texts|core/texts|none"
  "core/script|core/script core/texts|none"
  "core/typing|core/typing core/script core/texts|none"
  "core/editing|core/editing core/script core/texts|none"
  "core/document|core/document core/typing core/texts|none"
  "qt|qt core/typing core/script core/editing core/document core/texts|qt"
  "fcitx5|fcitx5 core/typing core/script core/texts|none"
  "ibus|ibus core/typing core/script core/texts|none"
  "win32|win32 core/typing core/script core/editing core/document core/texts|none"
)

# The input methods and the Windows program are checked whether or not this
# build makes them, and every file of the core whether or not a library
# lists it.
file(GLOB sources_checked_anyway ${PROJECT_SOURCE_DIR}/fcitx5/*.cpp ${PROJECT_SOURCE_DIR}/fcitx5/*.h
  ${PROJECT_SOURCE_DIR}/ibus/*.cpp ${PROJECT_SOURCE_DIR}/ibus/*.h
  ${PROJECT_SOURCE_DIR}/win32/*.cpp ${PROJECT_SOURCE_DIR}/win32/*.h)
file(GLOB_RECURSE core_sources ${PROJECT_SOURCE_DIR}/core/*.cpp ${PROJECT_SOURCE_DIR}/core/*.h)
list(APPEND sources_checked_anyway ${core_sources})
string(JOIN "\n" sources_checked_anyway_lines ${sources_checked_anyway})
set(layered_sources "")
foreach(target mirong_texts mirong_script mirong_typing mirong_editing mirong_document mirong_qt mirong)
  list(APPEND layered_sources "$<TARGET_PROPERTY:${target},SOURCES>")
endforeach()
file(GENERATE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/layer_sources.lst
  CONTENT "$<JOIN:${layered_sources},\n>\n${sources_checked_anyway_lines}\n")
add_test(NAME layers
  COMMAND ${CMAKE_COMMAND}
    "-DLAYERS=${MIRONG_LAYERS}"
    -DSOURCE_DIR=${PROJECT_SOURCE_DIR}
    -DBINARY_DIR=${PROJECT_BINARY_DIR}
    -DSOURCE_LIST=${CMAKE_CURRENT_BINARY_DIR}/layer_sources.lst
    -DCOMPILE_COMMANDS=${PROJECT_BINARY_DIR}/compile_commands.json
    "-DQT_INCLUDES=$<TARGET_PROPERTY:Qt6::Core,INTERFACE_INCLUDE_DIRECTORIES>"
    -P ${CMAKE_CURRENT_SOURCE_DIR}/layers_check.cmake)
set_tests_properties(layers PROPERTIES LABELS unit)
