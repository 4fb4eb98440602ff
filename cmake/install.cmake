# An installation runs from any prefix: the programs find their assets at ../share/quorbly.
install(TARGETS quorbly quorbly-server RUNTIME DESTINATION bin)
install(DIRECTORY assets/ DESTINATION share/quorbly)
install(FILES packaging/quorbly.desktop DESTINATION share/applications)
install(FILES assets/Art/app_icon.svg DESTINATION share/icons/hicolor/scalable/apps RENAME quorbly.svg)
install(FILES README.md docs/word-list-notices.md DESTINATION share/doc/quorbly)
install(FILES packaging/quorbly-remind.service packaging/quorbly-remind.timer DESTINATION share/systemd/user)
