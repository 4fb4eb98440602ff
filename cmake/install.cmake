# An installation runs from any prefix: the programs find their assets at ../share/quorbly.
install(TARGETS quorbly quorbly-server RUNTIME DESTINATION bin)
install(DIRECTORY assets/ DESTINATION share/quorbly)
install(FILES packaging/quorbly.desktop DESTINATION share/applications)
install(FILES assets/Art/app_icon.svg DESTINATION share/icons/hicolor/scalable/apps RENAME quorbly.svg)
install(FILES README.md docs/word-list-notices.md DESTINATION share/doc/quorbly)
install(FILES packaging/quorbly-remind.timer DESTINATION share/systemd/user)

# systemd does not search the user's PATH, so the service names the program in full, once the prefix is known.
install(CODE "configure_file(${PROJECT_SOURCE_DIR}/packaging/quorbly-remind.service.in
                             ${PROJECT_BINARY_DIR}/quorbly-remind.service)")
install(FILES ${PROJECT_BINARY_DIR}/quorbly-remind.service DESTINATION share/systemd/user)
