# The installed game finds its content in ../share/quoril, counted from the program.

install(TARGETS quoril DESTINATION bin)
install(DIRECTORY content DESTINATION share/quoril)
install(DIRECTORY "${QUORIL_BAKED_DIR}/" DESTINATION share/quoril/baked PATTERN ".*" EXCLUDE)
install(FILES cmake/quoril.desktop DESTINATION share/applications)
install(FILES content/Boot/Emblem.svg DESTINATION share/icons/hicolor/scalable/apps RENAME quoril.svg)
