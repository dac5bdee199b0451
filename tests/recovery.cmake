# The recovery copy: programs killed with SIGKILL after they wrote one, then
# a new window that offers, restores and saves the text; copies of running
# programs, damaged copies, Discard. The killed program is recovery_child.
add_executable(recovery_child recovery_child.cpp)
target_link_libraries(recovery_child PRIVATE mirong_qt)
mirong_add_test(tst_recovery tst_recovery.cpp)
add_dependencies(tst_recovery recovery_child)
target_compile_definitions(tst_recovery PRIVATE MIRONG_RECOVERY_CHILD="$<TARGET_FILE:recovery_child>")
