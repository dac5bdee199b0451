# The typing engine alone is tested with the core (tests/core/tst_typingengine.cpp).
# The engine's input-method names, for the install and package tests.
add_executable(inputmethod_names inputmethodnames.cpp)
target_link_libraries(inputmethod_names PRIVATE mirong_typing)

# The input methods load no Qt library: the engine they link is standard C++.
set(toolkit_free_binaries "")
foreach(input_method mirong_fcitx5 mirong-ibus-engine)
  if(TARGET ${input_method})
    list(APPEND toolkit_free_binaries "$<TARGET_FILE:${input_method}>")
  endif()
endforeach()
if(toolkit_free_binaries)
  add_test(NAME inputmethods_without_qt
    COMMAND ${CMAKE_COMMAND} "-DFILES=${toolkit_free_binaries}" -P ${CMAKE_CURRENT_SOURCE_DIR}/noqt_check.cmake)
  set_tests_properties(inputmethods_without_qt PROPERTIES LABELS unit)
endif()

# Nor do they export the core's symbols (or any but those named here) into
# the programs that load them: they are built with hidden visibility.
set(core_libraries "")
foreach(library mirong_texts mirong_script mirong_typing)
  list(APPEND core_libraries "$<TARGET_FILE:${library}>")
endforeach()
if(TARGET mirong_fcitx5)
  add_test(NAME inputmethod_exports_fcitx5
    COMMAND ${CMAKE_COMMAND} -DFILE=$<TARGET_FILE:mirong_fcitx5> "-DCORE_LIBRARIES=${core_libraries}"
      "-DALLOWED=^(fcitx_addon_factory_instance|_ZT[ISV]N5fcitx.*)$" -DREQUIRED=fcitx_addon_factory_instance
      -P ${CMAKE_CURRENT_SOURCE_DIR}/exports_check.cmake)
  set_tests_properties(inputmethod_exports_fcitx5 PROPERTIES LABELS unit)
endif()
if(TARGET mirong-ibus-engine)
  add_test(NAME inputmethod_exports_ibus
    COMMAND ${CMAKE_COMMAND} -DFILE=$<TARGET_FILE:mirong-ibus-engine> "-DCORE_LIBRARIES=${core_libraries}"
      -P ${CMAKE_CURRENT_SOURCE_DIR}/exports_check.cmake)
  set_tests_properties(inputmethod_exports_ibus PROPERTIES LABELS unit)
endif()
