# Which folder may include which: one line per folder, so that a new folder
# (an input method, a typing library) is added by a line here and one in
# docs/architecture.md. "qt" means any Qt header; "core" means QtCore's only
# (no widgets, windows, events or painting).
set(MIRONG_LAYERS
  "platform|platform|qt"
  "keyset|keyset platform|core"
  "typing|typing keyset platform|core"
  "commands|commands keyset platform|core"
  "window|window commands typing keyset platform|qt"
  "main|main window platform|qt"
  "fcitx5|fcitx5 typing keyset platform|core"
  "ibus|ibus typing keyset platform|core"
)

# The input methods are checked whether or not this machine builds them.
file(GLOB input_method_sources ${PROJECT_SOURCE_DIR}/fcitx5/*.cpp ${PROJECT_SOURCE_DIR}/fcitx5/*.h
  ${PROJECT_SOURCE_DIR}/ibus/*.cpp ${PROJECT_SOURCE_DIR}/ibus/*.h)
string(JOIN "\n" input_method_lines ${input_method_sources})
file(GENERATE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/layer_sources.lst
  CONTENT "$<JOIN:$<TARGET_PROPERTY:mirong_base,SOURCES>;$<TARGET_PROPERTY:mirong_typing,SOURCES>;$<TARGET_PROPERTY:mirong_core,SOURCES>;$<TARGET_PROPERTY:mirong,SOURCES>,\n>\n${input_method_lines}\n")
add_test(NAME layers
  COMMAND ${CMAKE_COMMAND}
    "-DLAYERS=${MIRONG_LAYERS}"
    -DSOURCE_DIR=${PROJECT_SOURCE_DIR}
    -DBINARY_DIR=${PROJECT_BINARY_DIR}
    -DSOURCE_LIST=${CMAKE_CURRENT_BINARY_DIR}/layer_sources.lst
    "-DQT_CORE_INCLUDES=$<TARGET_PROPERTY:Qt6::Core,INTERFACE_INCLUDE_DIRECTORIES>"
    -P ${CMAKE_CURRENT_SOURCE_DIR}/layers_check.cmake)
set_tests_properties(layers PROPERTIES LABELS unit)
