include(CMakePackageConfigHelpers)

set(package_dir ${CMAKE_INSTALL_LIBDIR}/cmake/vornproto)

install(TARGETS vornproto vorn_net vorn_core EXPORT vornproto)
install(DIRECTORY vornproto TYPE INCLUDE FILES_MATCHING PATTERN *.h)
install(EXPORT vornproto NAMESPACE vornproto:: FILE vornprotoConfig.cmake DESTINATION ${package_dir})

write_basic_package_version_file(vornprotoConfigVersion.cmake COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/vornprotoConfigVersion.cmake DESTINATION ${package_dir})
